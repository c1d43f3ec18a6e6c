// Text measurement and DrawText's line layout.
#include <algorithm>
#include <cstring>

#include "platform/headless/GdiObjectTable.h"

namespace {

// Measures text with the font selected in a device context and splits it into the lines that
// DrawText lays out. DrawText strips the prefixes, has AfxBreakTextLines cut the text into
// paragraphs and BreakParagraph wrap them, then takes the widest line and the total height. It
// then either answers the size or records a draw call; no pixels are touched. Measuring and
// drawing share SelectedFont and the same metrics, so the calculated size matches the layout that
// is recorded.
LOGFONT SelectedFont(HDC hdc) {
  LOGFONT font{};
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  const CGdiObjectState* object = state != nullptr ? AfxLookUpGdiObject(state->hFont) : nullptr;
  // A dead device context or a font handle with no record falls back to the system font, so
  // callers still get a font to measure with.
  if (object == nullptr) object = AfxLookUpGdiObject(GetStockObject(SYSTEM_FONT));
  if (object != nullptr) font = object->font;
  return font;
}

int CountOf(LPCTSTR text, int count) {
  if (text == nullptr) return 0;
  // A negative count means the text ends at its terminator; any other count is taken as given.
  return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

// The width of part of a line, with tabs expanded to stops eight average
// characters apart when asked.
int LineWidth(const LOGFONT& font, const char* text, int length, bool expandTabs) {
  if (!expandTabs) return AfxTextWidth(font, text, length);
  TEXTMETRIC metrics;
  AfxFontMetrics(font, metrics);
  // At least 1, as the stop is a divisor below.
  const int stop = std::max<int>(1, 8 * metrics.tmAveCharWidth);
  int width = 0, start = 0;
  for (int i = 0; i <= length; ++i) {
    // The extra round at i == length measures the run after the last tab.
    if (i == length || text[i] == '\t') {
      width += AfxTextWidth(font, text + start, i - start);
      // Moves on to the next stop, even from a width exactly on one: with stops 56 apart, 60
      // becomes (60 / 56 + 1) * 56 = 112, and 56 becomes 112 too.
      if (i < length) width = (width / stop + 1) * stop;
      start = i + 1;
    }
  }
  return width;
}

// The length of the multibyte character at text[i].
int CharacterLength(const char* text, int i, int length) {
  int next = i + 1;
  // A lead byte of 0xC0 or more takes the continuation bytes (0x80 to 0xBF) after it, up to the
  // end of the text: C3 A9 counts as 2. Any other byte counts as 1.
  if (static_cast<unsigned char>(text[i]) >= 0xC0) {
    while (next < length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  }
  return next - i;
}

// Breaks a paragraph between words. A word longer than the line is broken
// where it stops fitting only as an edit control breaks it; otherwise it
// stays whole on a line of its own.
void BreakParagraph(const LOGFONT& font, const char* text, int length, int width, bool expandTabs, bool breakWords,
                    std::vector<CString>& lines) {
  int start = 0;
  do {
    // With room for 8 equal characters, "hello world" stops at end = 8 with lastBlank = 5. The
    // line becomes "hello", resume is 6, and "world" fits in the next round.
    int end = start;
    int lastBlank = -1;
    while (end < length) {
      const int next = end + CharacterLength(text, end, length);
      // The test end > start lets the first character through however narrow the width is, so each
      // round moves forward and a width of 0 still ends.
      if (LineWidth(font, text + start, next - start, expandTabs) > width && end > start) break;
      if (text[end] == ' ') lastBlank = end;
      end = next;
    }
    if (end >= length) {
      lines.push_back(CString(text + start, length - start));
      return;
    }
    int lineEnd = end;
    int resume = end;
    // A break at a blank: the blanks end the line and are not carried over.
    if (text[end] == ' ') {
      lastBlank = end;
    }
    // No blank to break at: the word runs on to the next blank or the end of the text. With
    // breakWords this is skipped, and the line is cut at end, between whole characters.
    if (lastBlank < start && !breakWords) {
      lastBlank = end;
      while (lastBlank < length && text[lastBlank] != ' ') ++lastBlank;
    }
    if (lastBlank >= start) {
      lineEnd = lastBlank;
      while (lineEnd > start && text[lineEnd - 1] == ' ') --lineEnd;
      resume = lastBlank;
      while (resume < length && text[resume] == ' ') ++resume;
      // Blanks at the end of the paragraph are dropped and do not start another line.
      if (resume >= length) {
        lines.push_back(CString(text + start, lineEnd - start));
        return;
      }
    }
    lines.push_back(CString(text + start, lineEnd - start));
    start = resume;
  } while (start < length);
}

// The text as DrawText shows it with prefixes: an ampersand only
// underlines the character after it, and a doubled one shows one.
CString WithoutPrefixes(const char* text, int length) {
  CString shown;
  for (int i = 0; i < length; ++i) {
    // The increment steps onto the character after the ampersand, which is copied as it is:
    // "&File" gives "File" and "A&&B" gives "A&B". A lone ampersand at the end is dropped.
    if (text[i] == '&' && ++i == length) break;
    shown += text[i];
  }
  return shown;
}

}  // namespace

BOOL WINAPI GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, LPSIZE psizl) {
  // On failure the caller's size is left untouched.
  if (psizl == nullptr || AfxLookUpDeviceContext(hdc) == nullptr || c < 0 || (lpString == nullptr && c > 0)) {
    return FALSE;
  }
  const LOGFONT font = SelectedFont(hdc);
  TEXTMETRIC metrics;
  AfxFontMetrics(font, metrics);
  *psizl = SIZE{AfxTextWidth(font, lpString, c), metrics.tmHeight};
  return TRUE;
}

BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC lptm) {
  if (lptm == nullptr || AfxLookUpDeviceContext(hdc) == nullptr) return FALSE;
  AfxFontMetrics(SelectedFont(hdc), *lptm);
  return TRUE;
}

std::vector<CString> AFXAPI AfxBreakTextLines(HDC hdc, LPCTSTR lpchText, int cchText, int nWidth, UINT format) {
  std::vector<CString> lines;
  const int length = CountOf(lpchText, cchText);
  const LOGFONT font = SelectedFont(hdc);
  const bool expandTabs = (format & DT_EXPANDTABS) != 0;
  if ((format & DT_SINGLELINE) != 0) {
    // Line breaks inside the text do not split it here; the whole text is one line.
    lines.push_back(CString(lpchText != nullptr ? lpchText : "", length));
    return lines;
  }
  int start = 0;
  // The round at i == length closes the last paragraph, so "a\nb" gives two lines, "a\n" gives "a"
  // and an empty line, and empty text gives one empty line.
  for (int i = 0; i <= length; ++i) {
    if (i < length && lpchText[i] != '\n' && lpchText[i] != '\r') continue;
    const char* paragraph = lpchText + start;
    const int paragraphLength = i - start;
    if ((format & DT_WORDBREAK) != 0 && paragraphLength > 0) {
      BreakParagraph(font, paragraph, paragraphLength, std::max(nWidth, 0), expandTabs, (format & DT_EDITCONTROL) != 0,
                     lines);
    } else {
      lines.push_back(CString(paragraph, paragraphLength));
    }
    // A carriage return followed by a line feed is one break; without this step it would add an
    // empty line.
    if (i < length && lpchText[i] == '\r' && i + 1 < length && lpchText[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

int WINAPI DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr || lprc == nullptr) return 0;
  const int length = CountOf(lpchText, cchText);
  const LOGFONT font = SelectedFont(hdc);
  TEXTMETRIC metrics;
  AfxFontMetrics(font, metrics);
  const int lineHeight = metrics.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? metrics.tmExternalLeading : 0);
  const CRect rect(*lprc);
  const char* text = lpchText != nullptr ? lpchText : "";
  // Text without ampersands, or told to show them, is laid out as it is.
  const bool prefixes = (format & DT_NOPREFIX) == 0 && std::memchr(text, '&', static_cast<std::size_t>(length)) != nullptr;
  // Widths are measured on the text without its prefixes, since an ampersand that is not shown
  // must not widen a line or move a break.
  const CString shown = prefixes ? WithoutPrefixes(text, length) : CString();
  const std::vector<CString> lines = prefixes ? AfxBreakTextLines(hdc, shown, shown.GetLength(), rect.Width(), format)
                                              : AfxBreakTextLines(hdc, text, length, rect.Width(), format);
  int widest = 0;
  for (const CString& line : lines) {
    widest = std::max(widest, LineWidth(font, line, line.GetLength(), (format & DT_EXPANDTABS) != 0));
  }
  const int height = lineHeight * static_cast<int>(lines.size());
  // Only the right and bottom edges are changed, and nothing is recorded.
  if ((format & DT_CALCRECT) != 0) {
    lprc->right = lprc->left + widest;
    lprc->bottom = lprc->top + height;
    return height;
  }
  CRect drawn = rect;
  // Vertical alignment applies to single lines only, and DT_BOTTOM wins over DT_VCENTER. With top
  // 10, height 40 and line height 16, centring puts the line at 10 + 12 = 22.
  if ((format & DT_SINGLELINE) != 0) {
    if ((format & DT_VCENTER) != 0) drawn.top = rect.top + (rect.Height() - lineHeight) / 2;
    if ((format & DT_BOTTOM) != 0) drawn.top = rect.bottom - lineHeight;
    drawn.bottom = drawn.top + lineHeight;
  }
  // The record keeps the caller's text with its ampersands and the full format, not the broken
  // lines.
  CDrawCall call{CDrawKind::DrawText,
                 drawn,
                 0,
                 0,
                 CString(lpchText != nullptr ? lpchText : "", length),
                 format,
                 state->hFont,
                 state->textColour,
                 state->bkColour,
                 state->bkMode,
                 state->bWindowDC};
  AfxRecordDrawCall(hdc, std::move(call));
  // For an aligned line the answer is the distance from the rectangle's top to the bottom of the
  // text: 38 - 10 = 28 in the centred example.
  if ((format & DT_SINGLELINE) != 0 && (format & (DT_VCENTER | DT_BOTTOM)) != 0) return drawn.bottom - rect.top;
  return height;
}
