// Drawing records as SVG.
#include "tools/edit/SvgPicture.h"

#include <cstdio>

#include "tools/edit/CellGrid.h"

namespace mmlkit_tool {
namespace {

// Turns the windows' drawing records into the text of one SVG picture. SvgOfWindows writes the
// header and a white ground, then takes the windows in the order given, so a later window covers
// an earlier one. For each window it writes a shadow if the window lies over others, then its
// records clipped to its own area, then its border. Drawing chooses the shape for a record, and
// the helpers return SVG elements as strings and share no state. Coordinates stay in screen pixels
// from the records to the output.
std::string Colour(COLORREF colour) {
  // Holds "#", six hex digits and the ending null. Each part is one byte, so two digits suffice:
  // RGB(10, 36, 106) gives "#0A246A".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

std::string Number(long value) { return std::to_string(value); }

// The attributes go into the element as they are, so the caller passes them already quoted and
// escaped.
std::string Rect(const CRect& rect, const std::string& attributes) {
  return "<rect x=\"" + Number(rect.left) + "\" y=\"" + Number(rect.top) + "\" width=\"" + Number(rect.Width()) +
         "\" height=\"" + Number(rect.Height()) + "\" " + attributes + "/>\n";
}

std::string Line(long x1, long y1, long x2, long y2, COLORREF colour) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
         "\" stroke=\"" + Colour(colour) + "\" stroke-width=\"1\"/>\n";
}

// Lines of one pixel sit on pixel centres.
std::string Frame(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  std::string out;
  // The right and bottom of a CRect lie just outside it, hence the minus there: edges 10 and 20
  // give 10.5 and 19.5, and the strokes fill pixels 10 and 19.
  const double left = rect.left + 0.5;
  const double top = rect.top + 0.5;
  const double right = rect.right - 0.5;
  const double bottom = rect.bottom - 0.5;
  char text[256];
  // The first path is the left and top edges, the second the bottom and right ones.
  std::snprintf(text, sizeof text,
                "<path d=\"M%.1f %.1fV%.1fM%.1f %.1fH%.1f\" stroke=\"%s\" fill=\"none\"/>\n"
                "<path d=\"M%.1f %.1fH%.1fV%.1f\" stroke=\"%s\" fill=\"none\"/>\n",
                left, bottom, top, left, top, right, Colour(topLeft).c_str(), left, bottom, right, top,
                Colour(bottomRight).c_str());
  out += text;
  return out;
}

std::string Text(const CDrawCall& call) {
  std::string out;
  // Comes before the test for empty text, so an opaque record without text still paints its
  // ground.
  if (call.bkMode == OPAQUE) out += Rect(call.rect, "fill=\"" + Colour(call.bkColour) + "\"");
  const std::string text = call.text.Str();
  if (text.empty()) return out;
  // The baseline at four fifths of the line, as the layer's fonts have it.
  const long baseline = call.rect.top + (call.rect.Height() * 4 + 2) / 5;
  // The baseline is rounded to a whole pixel: a height of 13 gives (52 + 2) / 5 = 10 below the
  // top. textLength makes the viewer fit the glyphs to the recorded width, whichever font it
  // finds.
  out += "<text x=\"" + Number(call.rect.left) + "\" y=\"" + Number(baseline) + "\" fill=\"" + Colour(call.textColour) +
         "\" textLength=\"" + Number(call.rect.Width()) + "\" lengthAdjust=\"spacingAndGlyphs\">" + XmlEscaped(text) +
         "</text>\n";
  return out;
}

std::string Drawing(const CDrawCall& call) {
  switch (call.kind) {
    case CDrawKind::FillSolidRect:
    case CDrawKind::FillRect:
      return Rect(call.rect, "fill=\"" + Colour(call.colour) + "\"");
    case CDrawKind::FrameRect:
      return Frame(call.rect, call.colour, call.colour);
    case CDrawKind::Draw3dRect:
      return Frame(call.rect, call.colour, call.colour2);
    case CDrawKind::Rectangle: {
      std::string out;
      // CLR_INVALID leaves out the fill or the outline on its own. The fill goes first, or it
      // would hide the outline.
      if (call.colour != CLR_INVALID) out += Rect(call.rect, "fill=\"" + Colour(call.colour) + "\"");
      if (call.colour2 != CLR_INVALID) out += Frame(call.rect, call.colour2, call.colour2);
      return out;
    }
    case CDrawKind::Line:
      return call.colour == CLR_INVALID
                 ? std::string()
                 : Line(call.rect.left, call.rect.top, call.rect.right, call.rect.bottom, call.colour);
    case CDrawKind::TextOut:
    case CDrawKind::DrawText:
      return Text(call);
  }
  return std::string();
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char character : text) {
    switch (character) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default: {
        const unsigned char code = static_cast<unsigned char>(character);
        out += code < 32 || code > 126 ? '?' : character;
      }
    }
  }
  return out;
}

std::string SvgOfWindows(const std::vector<DrawnWindow>& windows, const CSize& size) {
  const std::string width = Number(size.cx);
  const std::string height = Number(size.cy);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"11\">\n";
  out += Rect(CRect(0, 0, size.cx, size.cy), "fill=\"#FFFFFF\"");
  for (const DrawnWindow& window : windows) {
    const CRect& clip = window.clipRect;
    // A window over the rows (a tip, an opened list) casts a shadow on
    // what is under it, so that it reads as lying above them.
    if (IsLyingOver(window, CellMetrics().lineHeight)) {
      // Written before the window's own content, which covers all but a strip of 3 pixels at the
      // right and bottom.
      CRect shadow = window.windowRect;
      shadow.OffsetRect(3, 3);
      out += Rect(shadow, "fill=\"#808080\" fill-opacity=\"0.5\"");
    }
    if (!clip.IsRectEmpty()) {
      // The viewBox starts at the same point as x and y, so records need no shift: with a clip at
      // 40, 20, a record at 45, 25 still lands at 45, 25.
      out += "<svg x=\"" + Number(clip.left) + "\" y=\"" + Number(clip.top) + "\" width=\"" + Number(clip.Width()) +
             "\" height=\"" + Number(clip.Height()) + "\" viewBox=\"" + Number(clip.left) + " " + Number(clip.top) +
             " " + Number(clip.Width()) + " " + Number(clip.Height()) + "\" overflow=\"hidden\">\n";
      for (const CDrawCall& call : window.calls) out += Drawing(call);
      out += "</svg>\n";
    }
    // Drawn outside the clipped element, because the border belongs to the window's rectangle and
    // may lie beyond clipRect.
    if (window.bordered) {
      out += Frame(window.windowRect, RGB(0, 0, 0), RGB(0, 0, 0));
    }
  }
  out += "</svg>\n";
  return out;
}

}  // namespace mmlkit_tool
