// The windows in the terminal's grid of cells, made from the windows'
// drawing records by a fixed mapping of pixels to cells (one column per
// average character width of the host's font, one line per row height).
//
// Fills colour the cells they cover; texts put their characters from the
// cell of their start (CellGrid::PutText); a frame smaller than a cell line
// is a check box, drawn "[ ]", and the lines of its mark make it "[x]" (or
// "[-]" when the mark is grey, the indeterminate state); larger frames are
// drawn with '+', '-' and '|'. A window that lies over the rows (a tip, an
// opened list: see IsLyingOver) gets a frame just outside it: '|' on its
// left and right side, and '-' under it when it is taller than one line, so
// that it stands out from the rows under it; an editor in its cell gets
// none.
#pragma once

#include <vector>

#include "platform/afx.h"
#include "tools/edit/CellGrid.h"
#include "tools/edit/WindowDrawing.h"

namespace mmlkit_tool {

// The cells a pixel rectangle covers: its left and right edges rounded to
// the nearest column edge, its top and bottom taken to the line they fall in
// (counting a fifth of a line above it as its own).
CRect CellsOf(const CRect& pixels, const CellMetrics& metrics);

// Draws the windows into the grid, in their order.
void RenderWindows(const std::vector<DrawnWindow>& windows, const CellMetrics& metrics, CellGrid& grid);

}  // namespace mmlkit_tool
