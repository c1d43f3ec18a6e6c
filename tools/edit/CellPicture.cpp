// Drawing records into character cells.
#include "tools/edit/CellPicture.h"

#include <algorithm>

namespace mmlkit_tool {
namespace {

int Nearest(int pixels, int size) {
  // Rounds half up, also for negative pixels.
  const int doubled = 2 * pixels + size;
  const int step = 2 * size;
  return doubled >= 0 ? doubled / step : -((-doubled + step - 1) / step);
}

// The line of a vertical pixel position: a fifth of a line above a line's
// top still counts as that line, so texts and fills placed a few pixels
// below a row edge (a tip under a cell) keep to the row they start in.
int LineOf(int pixels, const CellMetrics& metrics) {
  const int shifted = pixels + metrics.lineHeight / 5;
  return shifted >= 0 ? shifted / metrics.lineHeight : -((-shifted + metrics.lineHeight - 1) / metrics.lineHeight);
}

const COLORREF kGreyText = RGB(128, 128, 128);

// A line's rectangle holds its two ends in drawing order.
CRect Normalized(const CRect& rect) {
  return CRect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
               std::max(rect.top, rect.bottom));
}

// A check box is a frame less than a line high and at most three cells wide.
bool IsCheckBox(const CRect& pixels, const CellMetrics& metrics) {
  return pixels.Height() < metrics.lineHeight && pixels.Width() <= 3 * metrics.cellWidth && pixels.Width() > 0;
}

struct Box {
  CRect pixels;
  int column;
  int line;
};

void DrawFrame(const CRect& cells, const CRect& clip, CellGrid& grid) {
  if (cells.Width() < 2 || cells.Height() < 2) return;
  for (int column = cells.left; column < cells.right; ++column) {
    const bool corner = column == cells.left || column == cells.right - 1;
    grid.PutCharacter(column, cells.top, corner ? '+' : '-', clip);
    grid.PutCharacter(column, cells.bottom - 1, corner ? '+' : '-', clip);
  }
  for (int line = cells.top + 1; line < cells.bottom - 1; ++line) {
    grid.PutCharacter(cells.left, line, '|', clip);
    grid.PutCharacter(cells.right - 1, line, '|', clip);
  }
}

void RenderWindow(const DrawnWindow& window, const CellMetrics& metrics, CellGrid& grid) {
  const CRect clip = CellsOf(window.clipRect, metrics);
  std::vector<Box> boxes;
  for (const CDrawCall& call : window.calls) {
    switch (call.kind) {
      case CDrawKind::FillSolidRect:
      case CDrawKind::FillRect: {
        CRect cells;
        cells.IntersectRect(CellsOf(call.rect, metrics), clip);
        grid.Fill(cells, call.colour);
        break;
      }
      case CDrawKind::Rectangle:
      case CDrawKind::FrameRect:
      case CDrawKind::Draw3dRect: {
        const CRect rect = Normalized(call.rect);
        if (call.kind == CDrawKind::Rectangle && call.colour != CLR_INVALID) {
          CRect cells;
          cells.IntersectRect(CellsOf(rect, metrics), clip);
          grid.Fill(cells, call.colour);
        }
        if (IsCheckBox(rect, metrics)) {
          // The three cells end where the box ends, before the item's text.
          const int column = Nearest(rect.right, metrics.cellWidth) - 3;
          const int line = (rect.top + rect.bottom) / 2 / metrics.lineHeight;
          grid.PutCharacter(column, line, '[', clip);
          grid.PutCharacter(column + 1, line, ' ', clip);
          grid.PutCharacter(column + 2, line, ']', clip);
          boxes.push_back(Box{rect, column, line});
        } else {
          DrawFrame(CellsOf(rect, metrics), clip, grid);
        }
        break;
      }
      case CDrawKind::Line: {
        const CPoint middle((call.rect.left + call.rect.right) / 2, (call.rect.top + call.rect.bottom) / 2);
        const auto box = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Box& candidate) {
          CRect inside = candidate.pixels;
          inside.InflateRect(1, 1);
          return inside.PtInRect(middle) != FALSE;
        });
        if (box != boxes.rend()) {
          grid.PutCharacter(box->column + 1, box->line, call.colour == kGreyText ? '-' : 'x', clip);
          break;
        }
        const CRect rect = Normalized(call.rect);
        const CRect cells = CellsOf(rect, metrics);
        if (rect.Height() == 0) {
          for (int column = cells.left; column < cells.right; ++column) grid.PutCharacter(column, cells.top, '-', clip);
        } else if (rect.Width() == 0) {
          for (int line = cells.top; line < cells.bottom; ++line) grid.PutCharacter(cells.left, line, '|', clip);
        }
        break;
      }
      case CDrawKind::TextOut:
      case CDrawKind::DrawText: {
        const int column = Nearest(call.rect.left, metrics.cellWidth);
        const int line = LineOf(call.rect.top, metrics);
        const COLORREF background = call.bkColour;
        grid.PutText(column, line, call.text.Str(), call.textColour, call.bkMode == OPAQUE ? &background : nullptr,
                     clip);
        break;
      }
    }
  }
}

// The frame outside a window that lies over the rows (a tip, a dropped
// list, a check list), so that no one reads it as the rows under it: '|' on
// the left and the right, and for a window taller than a line '-' under it,
// with '+' at the corners.
void RenderEdge(const DrawnWindow& window, const CellMetrics& metrics, CellGrid& grid) {
  if (!IsLyingOver(window, metrics.lineHeight)) return;
  const CRect cells = CellsOf(window.windowRect, metrics);
  if (cells.Height() < 1 || cells.Width() < 1) return;
  const CRect everywhere(0, 0, grid.Columns(), grid.Lines());
  for (int line = cells.top; line < cells.bottom; ++line) {
    grid.PutCharacter(cells.left - 1, line, '|', everywhere);
    grid.PutCharacter(cells.right, line, '|', everywhere);
  }
  if (cells.Height() < 2) return;
  for (int column = cells.left; column < cells.right; ++column) {
    grid.PutCharacter(column, cells.bottom, '-', everywhere);
  }
  grid.PutCharacter(cells.left - 1, cells.bottom, '+', everywhere);
  grid.PutCharacter(cells.right, cells.bottom, '+', everywhere);
}

}  // namespace

CRect CellsOf(const CRect& pixels, const CellMetrics& metrics) {
  return CRect(Nearest(pixels.left, metrics.cellWidth), LineOf(pixels.top, metrics),
               Nearest(pixels.right, metrics.cellWidth), LineOf(pixels.bottom, metrics));
}

void RenderWindows(const std::vector<DrawnWindow>& windows, const CellMetrics& metrics, CellGrid& grid) {
  for (const DrawnWindow& window : windows) {
    RenderWindow(window, metrics, grid);
    RenderEdge(window, metrics, grid);
  }
}

}  // namespace mmlkit_tool
