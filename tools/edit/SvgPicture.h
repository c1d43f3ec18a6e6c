// A picture of the windows as SVG, drawn from their drawing records in
// pixels: fills as rectangles, 3-D frames as their two-coloured edges,
// lines, texts in a monospace font stretched to the layer's character
// widths, and a thin frame around each bordered window. Each window draws
// within its clipping rectangle.
#pragma once

#include <string>
#include <vector>

#include "tools/edit/WindowDrawing.h"

namespace mmlkit_tool {

std::string SvgOfWindows(const std::vector<DrawnWindow>& windows, const CSize& size);

// A text with the characters that XML reserves written as entities.
std::string XmlEscaped(const std::string& text);

}  // namespace mmlkit_tool
