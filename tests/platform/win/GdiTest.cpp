// Fonts and their metrics, text measurement and layout, the record of what
// is drawn, device capabilities, system colours and metrics.
#include <algorithm>
#include <cstring>
#include <iostream>

#include "WinTestSupport.h"

namespace {

using GdiTest = WinTest;

LOGFONT Font(LONG height, LONG weight = FW_NORMAL, LONG width = 0) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfWidth = width;
  std::strcpy(font.lfFaceName, "MS Shell Dlg");
  return font;
}

struct MetricsCase {
  const char* name;
  LOGFONT font;
  LONG height, ascent, descent, internal, external, average, maximum;
};

// The metrics of a font as a screen context reports them.
TEXTMETRIC MetricsOf(const LOGFONT& logFont) {
  CFont font;
  EXPECT_TRUE(font.CreateFontIndirect(&logFont));
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font.m_hObject);
  TEXTMETRIC metrics{};
  EXPECT_TRUE(GetTextMetrics(screen, &metrics));
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return metrics;
}

TEST_F(GdiTest, FontMetricsFollowTheDocumentedRule) {
  const MetricsCase cases[] = {
      {"default GUI font", Font(-11), 13, 10, 3, 2, 1, 5, 10},
      {"height 0 is the default", Font(0), 13, 10, 3, 2, 1, 5, 10},
      {"character height 16", Font(-16), 19, 15, 4, 3, 2, 8, 16},
      {"cell height 16 bold", Font(16, FW_BOLD), 16, 13, 3, 2, 2, 7, 14},
      {"explicit width", Font(-11, FW_NORMAL, 9), 13, 10, 3, 2, 1, 9, 18},
  };
  for (const MetricsCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A negative height asks for the character height, a positive one for
    // the cell height; the cell is the ascent and the descent.
    const TEXTMETRIC real = MetricsOf(test.font);
    EXPECT_EQ(real.tmHeight, real.tmAscent + real.tmDescent);
    if (test.font.lfHeight < 0 && RunningUnderWine()) {
      // Wine's scalable fonts may come a pixel short of the character
      // height asked for; the documented mapper matches it.
      EXPECT_LE(real.tmHeight - real.tmInternalLeading, -test.font.lfHeight);
      EXPECT_GE(real.tmHeight - real.tmInternalLeading, -test.font.lfHeight - 1);
    } else if (test.font.lfHeight < 0) {
      EXPECT_EQ(real.tmHeight - real.tmInternalLeading, -test.font.lfHeight);
    } else if (test.font.lfHeight > 0) {
      EXPECT_EQ(real.tmHeight, test.font.lfHeight);
    }
    EXPECT_GT(real.tmAveCharWidth, 0);
    EXPECT_GE(real.tmMaxCharWidth, real.tmAveCharWidth);
#ifdef MMLKIT_SYSTEM_WINDOW_API
    static_cast<void>(test.height);
  }
  std::cout << "[   NOTE   ] the sizes of the system's fonts are its own: only the documented relations are checked\n";
  if (RunningUnderWine()) {
    std::cout << "[   NOTE   ] Wine's fonts may come a pixel short of the character height asked for, where the "
                 "documented mapper matches a scalable font's: checked within that pixel\n";
  }
#else
    TEXTMETRIC metrics;
    AfxFontMetrics(test.font, metrics);
    EXPECT_EQ(metrics.tmHeight, real.tmHeight);
    EXPECT_EQ(metrics.tmHeight, test.height);
    EXPECT_EQ(metrics.tmAscent, test.ascent);
    EXPECT_EQ(metrics.tmDescent, test.descent);
    EXPECT_EQ(metrics.tmInternalLeading, test.internal);
    EXPECT_EQ(metrics.tmExternalLeading, test.external);
    EXPECT_EQ(metrics.tmAveCharWidth, test.average);
    EXPECT_EQ(metrics.tmMaxCharWidth, test.maximum);
  }
  TEXTMETRIC huge;
  AfxFontMetrics(Font(INT32_MIN), huge);
  EXPECT_GT(huge.tmHeight, 0);
#endif
}

class DrawingFixture : public WinTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    LOGFONT logFont = Font(-11);
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    AfxPumpMessages();
#ifndef MMLKIT_SYSTEM_WINDOW_API
    AfxClearDrawCalls();
#endif
  }
#ifndef MMLKIT_SYSTEM_WINDOW_API
  std::vector<CString> Drawn() const {
    std::vector<CString> lines;
    for (const CDrawCall& call : AfxGetDrawCalls(wnd.m_hWnd)) lines.push_back(AfxDescribeDrawCall(call));
    return lines;
  }
#endif
  CWnd wnd;
  CFont font;
};

TEST_F(DrawingFixture, TextIsMeasuredInTheSelectedFont) {
  CClientDC dc(&wnd);
  // Without a selection a device context has the system font.
  TEXTMETRIC system;
  ASSERT_TRUE(dc.GetTextMetrics(&system));
  const CSize systemExtent = dc.GetTextExtent("abc");
  EXPECT_EQ(systemExtent.cy, system.tmHeight);
  CFont* previous = dc.SelectObject(&font);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->m_hObject, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC metrics;
  ASSERT_TRUE(dc.GetTextMetrics(&metrics));
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 11);
  EXPECT_EQ(dc.GetTextExtent("abc").cy, metrics.tmHeight);
  EXPECT_GT(dc.GetTextExtent("abc").cx, dc.GetTextExtent("ab").cx);
  EXPECT_EQ(dc.GetTextExtent("").cx, 0);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the widths of the system's fonts are its own, and it measures text in its code page, "
               "where our layer reads UTF-8: the exact extents are not checked\n";
#else
  EXPECT_EQ(systemExtent, CSize(21, 16));
  EXPECT_EQ(dc.GetTextExtent("abc"), CSize(15, 13));
  EXPECT_EQ(dc.GetTextExtent(""), CSize(0, 13));
  // A multibyte character is as wide as a single-byte one, a wide one
  // twice that, and a combining mark adds nothing.
  EXPECT_EQ(dc.GetTextExtent("a\xC3\xA9"), CSize(10, 13));
  EXPECT_EQ(dc.GetTextExtent("a\xE4\xB8\xAD"), CSize(15, 13));
  EXPECT_EQ(dc.GetTextExtent("e\xCC\x81"), CSize(5, 13));
  // A lead byte whose character is cut off counts as a character alone.
  EXPECT_EQ(dc.GetTextExtent("\xE4\xB8"), CSize(10, 13));
  EXPECT_EQ(metrics.tmHeight, 13);
#endif
  EXPECT_EQ(dc.SelectObject(previous)->m_hObject, font.m_hObject);
}

struct LayoutCase {
  const char* name;
  const char* text;
  // The width of the rectangle: that of the text given, or a number.
  const char* widthOf;
  int width;
  UINT format;
  std::vector<CString> lines;
  CRect calculated;  // in our layer's fonts
  // Whether the blanks at a break count in the line's width, and where a
  // word is cut, are left to the system by its documentation.
  bool systemsOwn;
};

TEST_F(DrawingFixture, DrawTextBreaksLinesAsTheSystemDoes) {
  const UINT edit = DT_WORDBREAK | DT_EDITCONTROL;
  const LayoutCase cases[] = {
      {"one line", "abc def", nullptr, 100, DT_SINGLELINE, {"abc def"}, CRect(0, 0, 35, 13), false},
      {"line feeds", "ab\ncd\r\nefg", nullptr, 100, 0, {"ab", "cd", "efg"}, CRect(0, 0, 15, 39), false},
      {"single line keeps line feeds", "ab\ncd", nullptr, 100, DT_SINGLELINE, {"ab\ncd"}, CRect(0, 0, 25, 13), false},
      {"break after the last blank that fits",
       "abc def ghi",
       "abc defg",
       0,
       DT_WORDBREAK,
       {"abc def", "ghi"},
       CRect(0, 0, 35, 26),
       true},
      {"blanks at a break are dropped",
       "abc    def",
       "abcd",
       0,
       DT_WORDBREAK,
       {"abc", "def"},
       CRect(0, 0, 15, 26),
       true},
      {"a long word stays whole", "abcdefghij", nullptr, 20, DT_WORDBREAK, {"abcdefghij"}, CRect(0, 0, 50, 13), false},
      {"a long word stays whole on its own line",
       "ab cdefghij k",
       "ab cd",
       0,
       DT_WORDBREAK,
       {"ab", "cdefghij", "k"},
       CRect(0, 0, 40, 39),
       false},
      {"an edit control breaks a long word where it stops fitting",
       "abcdefghij",
       nullptr,
       20,
       edit,
       {"abcd", "efgh", "ij"},
       CRect(0, 0, 20, 39),
       true},
      {"an edit control shows one character a line at least", "abc", nullptr, 1, edit, {"a", "b", "c"},
       CRect(0, 0, 5, 39), false},
      {"no word break without the flag", "abc def ghi", "abcd", 0, 0, {"abc def ghi"}, CRect(0, 0, 55, 13), false},
      {"an ampersand underlines and is not shown", "&File", nullptr, 100, 0, {"File"}, CRect(0, 0, 20, 13), false},
      {"a doubled ampersand shows one", "a&&b", nullptr, 100, 0, {"a&b"}, CRect(0, 0, 15, 13), false},
      {"ampersands stay without prefixes", "&File", nullptr, 100, DT_NOPREFIX, {"&File"}, CRect(0, 0, 25, 13), false},
      {"external leading", "a\nb", nullptr, 100, DT_EXTERNALLEADING, {"a", "b"}, CRect(0, 0, 5, 28), false},
  };
  CClientDC dc(&wnd);
  dc.SelectObject(&font);
  TEXTMETRIC metrics;
  ASSERT_TRUE(dc.GetTextMetrics(&metrics));
  for (const LayoutCase& test : cases) {
    SCOPED_TRACE(test.name);
    const int width = test.widthOf != nullptr ? dc.GetTextExtent(test.widthOf).cx : test.width;
#ifdef MMLKIT_SYSTEM_WINDOW_API
    if (test.systemsOwn) continue;
#else
    // Ampersands are taken out before the lines are broken.
    if ((test.format & DT_NOPREFIX) != 0 || std::strchr(test.text, '&') == nullptr) {
      EXPECT_EQ(AfxBreakTextLines(dc.m_hDC, test.text, -1, width, test.format), test.lines);
    }
#endif
    // The calculated rectangle holds the widest line, each line as high as
    // the font (and its external leading when asked).
    int widest = 0;
    for (const CString& line : test.lines) widest = std::max(widest, static_cast<int>(dc.GetTextExtent(line).cx));
    const int lineHeight = metrics.tmHeight + ((test.format & DT_EXTERNALLEADING) != 0 ? metrics.tmExternalLeading : 0);
    CRect rect(0, 0, width, 0);
    const int height = dc.DrawText(test.text, -1, &rect, test.format | DT_CALCRECT);
    EXPECT_EQ(rect, CRect(0, 0, widest, lineHeight * static_cast<int>(test.lines.size())));
    EXPECT_EQ(height, rect.Height());
#ifndef MMLKIT_SYSTEM_WINDOW_API
    EXPECT_EQ(rect, test.calculated);
#endif
  }
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] whether the blanks at a break count in a line's width, and where a long word is "
               "cut, are the system's own: those cases are not checked\n";
#else
  // Measuring draws nothing.
  EXPECT_TRUE(Drawn().empty());
#endif
}

TEST_F(DrawingFixture, DrawingCallsAreRecordedWithTheirColours) {
  CClientDC dc(&wnd);
  dc.SelectObject(&font);
  dc.SetTextColor(RGB(255, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  CRect text(5, 5, 105, 50);
  dc.DrawText("hello", &text, DT_SINGLELINE | DT_VCENTER);
  dc.FillSolidRect(CRect(0, 0, 10, 4), RGB(1, 2, 3));
  // MFC's fill leaves its colour as the background colour.
  EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
  dc.Draw3dRect(CRect(0, 0, 20, 10), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(dc.GetBkColor(), GetSysColor(COLOR_BTNSHADOW));
  CBrush brush(RGB(9, 9, 9));
  dc.FrameRect(CRect(1, 1, 2, 2), &brush);
  dc.FillRect(CRect(1, 1, 2, 2), CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
  dc.TextOut(1, 2, CString("t"));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of what a window drew: the calls are not checked\n";
#else
  EXPECT_EQ(Drawn(),
            (std::vector<CString>{"DrawText (5,21)-(105,34) \"hello\" #FF0000", "FillSolidRect (0,0)-(10,4) #010203",
                                  "Draw3dRect (0,0)-(20,10) #FFFFFF #808080", "FrameRect (1,1)-(2,2) #090909",
                                  "TextOut (1,2)-(6,15) \"t\" #FF0000"}));
  EXPECT_EQ(AfxGetDrawCalls(wnd.m_hWnd)[0].hFont, static_cast<HFONT>(font.m_hObject));
  AfxClearDrawCalls(wnd.m_hWnd);
  EXPECT_TRUE(Drawn().empty());
#endif
}

// A host that runs for long keeps drawing: the record must not grow without
// end, yet what a window drew last, and what a window just destroyed drew,
// stay readable.
TEST_F(DrawingFixture, TheRecordKeepsTheLatestCallsAndForgetsLongGoneWindows) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of what a window drew";
#else
  {
    CClientDC dc(&wnd);
    for (int i = 0; i < 20000; ++i) dc.FillSolidRect(CRect(0, 0, 1, 1), static_cast<COLORREF>(i));
  }
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(wnd.m_hWnd);
  EXPECT_LE(calls.size(), 8192u);
  EXPECT_GE(calls.size(), 4096u);
  EXPECT_EQ(calls.back().colour, static_cast<COLORREF>(19999));

  std::vector<HWND> gone;
  for (int i = 0; i < 100; ++i) {
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 1));
    CClientDC(&child).FillSolidRect(CRect(0, 0, 1, 1), RGB(1, 2, 3));
    gone.push_back(child.m_hWnd);
  }
  EXPECT_TRUE(AfxGetDrawCalls(gone.front()).empty());
  EXPECT_EQ(AfxGetDrawCalls(gone.back()).size(), 1u);
#endif
}

class CPaintingWnd : public CWnd {
 public:
  // The area that the last paint covered.
  CRect painted;

 protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    painted = dc.m_ps.rcPaint;
    dc.FillSolidRect(painted, RGB(0, 0, 255));
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(GdiTest, PaintContextsCoverTheInvalidAreaAndValidateIt) {
  CPaintingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  AfxPumpMessages();
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxClearDrawCalls();
#endif
  wnd.InvalidateRect(CRect(10, 10, 20, 20));
  EXPECT_EQ(AfxPumpMessages(), 1);
  EXPECT_EQ(wnd.painted, CRect(10, 10, 20, 20));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of what a window drew: the fill is not checked\n";
#else
  ASSERT_EQ(AfxGetDrawCalls(wnd.m_hWnd).size(), 1u);
  EXPECT_EQ(AfxDescribeDrawCall(AfxGetDrawCalls(wnd.m_hWnd)[0]), "FillSolidRect (10,10)-(20,20) #0000FF");
#endif
  EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
}

TEST_F(GdiTest, AFontsDescriptionCanBeRead) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
  LOGFONT read{};
  EXPECT_EQ(font.GetLogFont(&read), static_cast<int>(sizeof(LOGFONT)));
  EXPECT_EQ(read.lfHeight, -12);
  EXPECT_STREQ(read.lfFaceName, "Tahoma");
  // A buffer too small gets no more than it holds; a deleted font has no
  // description.
  EXPECT_LE(GetObject(font.m_hObject, 4, &read), 4);
  const HGDIOBJ handle = font.m_hObject;
  font.DeleteObject();
  EXPECT_EQ(GetObject(handle, sizeof(LOGFONT), &read), 0);
}

TEST_F(GdiTest, ScreenSizeMetricsAndColoursHaveDefaultsThatTestsCanChange) {
  auto wnd = NewTopLevel(CRect(0, 0, 10, 10));
  CClientDC dc(wnd.get());
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), GetSystemMetrics(SM_CYSCREEN));
  // Unknown indexes have no metric and no colour.
  EXPECT_EQ(GetSystemMetrics(-1), 0);
  EXPECT_EQ(GetSystemMetrics(1000), 0);
  EXPECT_EQ(GetSysColor(99), 0u);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system's metrics and colours are its own, and changing them changes every "
               "program's: their defaults and changes are not checked\n";
#else
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 1024);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 768);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
  const std::pair<int, int> metrics[] = {{SM_CXSCREEN, 1024}, {SM_CYHSCROLL, 16}, {SM_CXHTHUMB, 16},
                                         {SM_CXBORDER, 1},    {SM_CYCAPTION, 19}, {SM_CXEDGE, 2}};
  for (const auto& metric : metrics) {
    SCOPED_TRACE(metric.first);
    EXPECT_EQ(GetSystemMetrics(metric.first), metric.second);
  }
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));

  AfxSetSystemMetric(SM_CXSCREEN, 800);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 800);
  CMessageSpy spy;
  spy.OnlyMessages({WM_SYSCOLORCHANGE});
  const int index = COLOR_BTNFACE;
  const COLORREF colour = RGB(1, 1, 1);
  EXPECT_TRUE(SetSysColors(1, &index, &colour));
  EXPECT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(AfxGetBrushColor(GetSysColorBrush(COLOR_BTNFACE)), colour);
  AfxResetSystemDefaults();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(AfxGetBrushColor(GetSysColorBrush(COLOR_BTNFACE)), RGB(212, 208, 200));
#endif
}

TEST_F(GdiTest, RectanglesPointsAndSizes) {
  CRect rect(10, 20, 30, 60);
  EXPECT_EQ(rect.Width(), 20);
  EXPECT_EQ(rect.Height(), 40);
  EXPECT_EQ(rect.CenterPoint(), CPoint(20, 40));
  EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(rect.PtInRect(CPoint(30, 20)));
  CRect moved = rect + CPoint(1, 2);
  EXPECT_EQ(moved, CRect(11, 22, 31, 62));
  moved.DeflateRect(1, 2);
  EXPECT_EQ(moved, CRect(12, 24, 30, 60));
  EXPECT_EQ(rect & CRect(25, 50, 100, 100), CRect(25, 50, 30, 60));
  EXPECT_EQ(rect & CRect(100, 100, 200, 200), CRect());
  EXPECT_EQ(rect | CRect(0, 0, 1, 1), CRect(0, 0, 30, 60));
  EXPECT_EQ(rect | CRect(), rect);
  CRect reversed(5, 5, 1, 1);
  EXPECT_TRUE(reversed.IsRectEmpty());
  reversed.NormalizeRect();
  EXPECT_EQ(reversed, CRect(1, 1, 5, 5));
  EXPECT_EQ(CPoint(MAKELPARAM(-2, -3)), CPoint(-2, -3));
  EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
  EXPECT_EQ(CSize(1, 2) + CSize(3, 4), CSize(4, 6));
  EXPECT_EQ(MulDiv(10, 96, 72), 13);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
