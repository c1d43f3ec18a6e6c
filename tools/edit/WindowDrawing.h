// What the windows draw, collected for a picture of them: every visible
// window is repainted in full, bottom to top, and its drawing records are
// taken with their rectangles on the screen. A terminal grid and an SVG
// picture are both made from this one collection.
#pragma once

#include <vector>

#include "platform/afx.h"

namespace mmlkit_tool {

struct DrawnWindow {
  HWND hWnd;
  CRect windowRect;  // on the screen
  CRect clipRect;    // the part of the screen the window may draw on
  bool bordered;     // WS_BORDER: a thin frame around the window
  // The records of one full paint, rectangles on the screen. A DrawText
  // comes as one TextOut per line it lays out.
  std::vector<CDrawCall> calls;
  bool popup = false;  // WS_POPUP: lies over the windows under it (a tip, a dropped list)
};

// Whether a window lies over the rows under it and is drawn apart from
// them: a bordered pop-up, or a bordered child more than one and a half
// lines of lineHeight tall (an opened check list); not a bordered editor in
// its cell.
bool IsLyingOver(const DrawnWindow& window, int lineHeight);

// Repaints every visible window and answers the drawings, in painting
// order: top-level windows from the bottom of the z-order up, each window
// before its children, children from the bottom up.
std::vector<DrawnWindow> RepaintWindows();

}  // namespace mmlkit_tool
