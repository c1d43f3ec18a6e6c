// Drawing records into character cells.
#include "tools/edit/CellGrid.h"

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

CellGrid::CellGrid(int columns, int lines)
    : m_columns(std::max(0, columns)),
      m_lines(std::max(0, lines)),
      m_cells(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_lines)) {}

const Cell& CellGrid::At(int column, int line) const {
  static const Cell kOutside;
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return kOutside;
  return m_cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(m_columns) +
                 static_cast<std::size_t>(column)];
}

Cell* CellGrid::CellAt(int column, int line) {
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return nullptr;
  return &m_cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(m_columns) +
                  static_cast<std::size_t>(column)];
}

std::string CellGrid::LineText(int line) const {
  std::string text;
  for (int column = 0; column < m_columns; ++column) text += At(column, line).character;
  return text;
}

std::string CellGrid::Text() const {
  std::string text;
  for (int line = 0; line < m_lines; ++line) {
    std::string row = LineText(line);
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  return text;
}

void CellGrid::Put(Cell& cell, int column, int line, std::string character) {
  if (cell.character.empty()) {
    if (Cell* wide = CellAt(column - 1, line)) wide->character = " ";
  } else if (Cell* right = CellAt(column + 1, line); right != nullptr && right->character.empty()) {
    right->character = " ";
  }
  cell.character = std::move(character);
}

void CellGrid::PutText(int column, int line, const std::string& text, COLORREF foreground, const COLORREF* background,
                       const CRect& clip) {
  int at = column;
  for (std::size_t i = 0; i < text.size();) {
    int bytes = 1;
    const int width = AfxCharacterColumns(text.c_str() + i, static_cast<int>(text.size() - i), &bytes);
    std::string character = text.substr(i, static_cast<std::size_t>(bytes));
    i += static_cast<std::size_t>(bytes);
    const unsigned char first = static_cast<unsigned char>(character[0]);
    const bool shown = bytes > 1 || (first >= 32 && first < 127);
    if (width == 0) {
      // A combining mark goes with the character of the cell before it.
      Cell* base = CellAt(at - 1, line);
      if (shown && base != nullptr && clip.PtInRect(CPoint(at - 1, line)) && !base->character.empty()) {
        base->character += character;
      }
      continue;
    }
    const int start = at;
    at += width;
    if (!clip.PtInRect(CPoint(start, line))) continue;
    Cell* cell = CellAt(start, line);
    if (cell == nullptr) continue;
    // A wide character whose second half the clip or the grid cuts off is
    // not drawn in half.
    Cell* second = width == 2 ? CellAt(start + 1, line) : nullptr;
    if (width == 2 && (second == nullptr || !clip.PtInRect(CPoint(start + 1, line)))) character = " ";
    Put(*cell, start, line, shown ? std::move(character) : std::string("?"));
    cell->foreground = foreground;
    if (background != nullptr) cell->background = *background;
    if (width == 2 && cell->character != " " && second != nullptr) {
      Put(*second, start + 1, line, std::string());
      second->foreground = foreground;
      if (background != nullptr) second->background = *background;
    }
  }
}

void CellGrid::Fill(const CRect& cells, COLORREF background) {
  for (int line = cells.top; line < cells.bottom; ++line) {
    for (int column = cells.left; column < cells.right; ++column) {
      Cell* cell = CellAt(column, line);
      if (cell == nullptr) continue;
      Put(*cell, column, line, " ");
      cell->background = background;
    }
  }
}

void CellGrid::PutCharacter(int column, int line, char character, const CRect& clip) {
  if (!clip.PtInRect(CPoint(column, line))) return;
  Cell* cell = CellAt(column, line);
  if (cell == nullptr) return;
  Put(*cell, column, line, std::string(1, character));
  cell->foreground = RGB(0, 0, 0);
}

void CellGrid::SetCaret(int column, int line) {
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return;
  m_caretColumn = column;
  m_caretLine = line;
}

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
