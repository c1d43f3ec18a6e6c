// The title tip through real windows: its class and window, when it shows,
// where it goes and how it wraps, what it paints, and the clicks and keys it
// passes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "module.h"
#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/support/PlatformRecords.h"
#include "widgets/TitleTip.h"

namespace {

using testhost::kHeadlessPlatform;
using testhost::NoteLeftOut;

// A window that keeps the font it is given, as a control does: the
// system's default window procedure keeps none.
class CFontWnd : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETFONT) {
      m_hFont = reinterpret_cast<HFONT>(wParam);
      return 0;
    }
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(m_hFont);
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  HFONT m_hFont = nullptr;
};

// A window whose hit test answers a fixed code, or the default one for 0.
class CHitTestWnd : public CWnd {
 public:
  // HTNOWHERE is 0 as well, so that one code cannot be forced through this field.
  LRESULT m_nHit = 0;

 protected:
  // Falling back to the base class keeps ordinary client area hits working, which the cases with a
  // code of 0 rely on.
  afx_msg LRESULT OnNcHitTest(CPoint point) { return m_nHit != 0 ? m_nHit : CWnd::OnNcHitTest(point); }
  DECLARE_MESSAGE_MAP()
};
// The map is what routes WM_NCHITTEST to the handler; without the entry m_nHit would have no
// effect.
BEGIN_MESSAGE_MAP(CHitTestWnd, CWnd)
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CString Repeated(LPCTSTR lpszPiece, int nCount) {
  CString text;
  for (int i = 0; i < nCount; ++i) text += lpszPiece;
  return text;
}

// The rectangle is in screen coordinates and includes the border, unlike the client rectangles
// passed to Show.
CRect WindowRect(const CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  return rect;
}

// The screen's size less the tip's margin of eight pixels.
CSize UsableScreen() {
  const HDC hDC = ::GetDC(nullptr);
  const CSize size(::GetDeviceCaps(hDC, HORZRES) - 8, ::GetDeviceCaps(hDC, VERTRES) - 8);
  ::ReleaseDC(nullptr, hDC);
  return size;
}

// Whether the first window is above the second in the z-order.
bool Above(HWND hWndUpper, HWND hWndLower) {
  for (HWND hWnd = ::GetTopWindow(nullptr); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (hWnd == hWndUpper) return true;
    if (hWnd == hWndLower) return false;
  }
  return false;
}

// The sizes of texts in a font, as the tip measures them.
class CFontMeasure {
 public:
  explicit CFontMeasure(CFont& font) : m_dc(nullptr), m_previous(m_dc.SelectObject(&font)) {
    m_dc.GetTextMetrics(&m_metrics);
  }
  ~CFontMeasure() { m_dc.SelectObject(m_previous); }
  CFontMeasure(const CFontMeasure&) = delete;
  CFontMeasure& operator=(const CFontMeasure&) = delete;

  int LineHeight() const { return m_metrics.tmHeight; }
  int AverageCharWidth() const { return m_metrics.tmAveCharWidth; }
  // A text's width with the tip's blank on either side.
  int PaddedWidth(const CString& text) { return m_dc.GetTextExtent(" " + text + " ").cx + m_metrics.tmOverhang; }
  // The height of a text wrapped at a width, as the tip wraps it.
  int WrappedHeight(const CString& text, int nWidth) {
    CRect rect(0, 0, nWidth, 0);
    return m_dc.DrawText(text, &rect, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_NOCLIP | DT_CALCRECT);
  }
  // The fewest letters "a" whose padded width is more than nPixels.
  int LettersWiderThan(int nPixels) {
    int count = 1;
    while (PaddedWidth(Repeated("a", count)) <= nPixels) ++count;
    return count;
  }
  CDC& DC() { return m_dc; }

 private:
  CClientDC m_dc;
  CFont* m_previous;
  TEXTMETRIC m_metrics{};
};

// The parent is a borderless top-level window with the focus; the tip's
// title rectangles are given in its client coordinates.
class TitleTipTest : public ::testing::Test {
 protected:
  // The font has to exist before MakeParent, which gives it to the parent window. A height of -11
  // yields the 13 by 5 pixel metrics of the constants above.
  void SetUp() override {
    LOGFONT logFont{};
    logFont.lfHeight = -11;
    ASSERT_TRUE(m_parentFont.CreateFontIndirect(&logFont));
    MakeParent(CRect(100, 100, 500, 300));
  }
  // The order matters: the tip keeps a pointer to its parent, so it goes first, and the font is
  // deleted only after the window that uses it. The platform is reset last, when no window or font
  // of the fixture is left.
  void TearDown() override {
    m_tip.reset();
    m_parent.reset();
    m_parentFont.DeleteObject();
    AfxResetPlatform();
  }

  void MakeParent(const CRect& rect) {
    m_tip.reset();
    m_parent = std::make_unique<CFontWnd>();
    ASSERT_TRUE(m_parent->CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, rect, nullptr, 0));
    m_parent->SetFont(&m_parentFont, FALSE);
    m_parent->SetFocus();
    m_tip = std::make_unique<CTitleTip>();
    ASSERT_TRUE(m_tip->Create(m_parent.get()));
  }

  bool TipShown() const { return m_tip->IsWindowVisible() != FALSE; }

#ifndef MMLKIT_SYSTEM_WINDOW_API
  // The drawing of the tip's next paint.
  std::vector<CDrawCall> Paint() {
    AfxClearDrawCalls(m_tip->GetSafeHwnd());
    m_tip->Invalidate();
    m_tip->UpdateWindow();
    return AfxGetDrawCalls(m_tip->GetSafeHwnd());
  }
  static const CDrawCall* FindText(const std::vector<CDrawCall>& calls) {
    for (const CDrawCall& call : calls) {
      if (call.kind == CDrawKind::DrawText) return &call;
    }
    return nullptr;
  }
#endif

  CFont m_parentFont;
  std::unique_ptr<CFontWnd> m_parent;
  std::unique_ptr<CTitleTip> m_tip;
  CInputDriver m_driver;
};

TEST_F(TitleTipTest, RegistersItsClassOnceWithTheTooltipFields) {
  const HINSTANCE hInstance = MmlkitGetExtensionModule().hModule;
  WNDCLASS wndClass{};
  ASSERT_TRUE(GetClassInfo(hInstance, "XTitleTip", &wndClass));
  EXPECT_EQ(static_cast<UINT>(CS_SAVEBITS), wndClass.style);
  EXPECT_EQ(&DefWindowProc, wndClass.lpfnWndProc);
  EXPECT_EQ(0, wndClass.cbClsExtra);
  EXPECT_EQ(0, wndClass.cbWndExtra);
  EXPECT_EQ(hInstance, wndClass.hInstance);
  EXPECT_EQ(nullptr, wndClass.hIcon);
  EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), wndClass.hCursor);
  EXPECT_EQ(reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(25)), wndClass.hbrBackground);
  EXPECT_EQ(nullptr, wndClass.lpszMenuName);

  // A second tip finds the class and registers nothing.
  AfxFailClassRegistration(1);
  EXPECT_NO_THROW(CTitleTip());
  AfxClearInjectedFaults();
}

TEST_F(TitleTipTest, FailedRegistrationThrowsTheResourceException) {
  const HINSTANCE hInstance = MmlkitGetExtensionModule().hModule;
  m_tip.reset();
  ASSERT_TRUE(UnregisterClass("XTitleTip", hInstance));
  WNDCLASS wndClass{};
  ASSERT_FALSE(GetClassInfo(hInstance, "XTitleTip", &wndClass));
  AfxFailClassRegistration(1);
  bool thrown = false;
  try {
    CTitleTip tip;
  } catch (CResourceException* pException) {
    thrown = true;
    pException->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(GetClassInfo(hInstance, "XTitleTip", &wndClass));
  // The next construction registers the class after all.
  CTitleTip tip;
  EXPECT_TRUE(GetClassInfo(hInstance, "XTitleTip", &wndClass));
}

TEST_F(TitleTipTest, CreateMakesAHiddenTopmostPopupWithoutParent) {
  EXPECT_EQ(m_parent.get(), m_tip->m_pParentWnd);
  char className[32] = {};
  GetClassName(m_tip->GetSafeHwnd(), className, sizeof className);
  EXPECT_STREQ("XTitleTip", className);
  // The system adds WS_CLIPSIBLINGS to every top-level window.
  EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS), m_tip->GetStyle());
  EXPECT_EQ(static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST), m_tip->GetExStyle());
  EXPECT_EQ(nullptr, ::GetParent(m_tip->GetSafeHwnd()));
  EXPECT_EQ(nullptr, ::GetWindow(m_tip->GetSafeHwnd(), GW_OWNER));
  EXPECT_FALSE(TipShown());

  const HWND hWnd = m_tip->GetSafeHwnd();
  m_tip.reset();
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(TitleTipTest, ShowsOnlyWhenTheTextDoesNotFit) {
  // The text fits when the title is at least the width of " abc " and
  // 3 * xOffset - 1 pixels more.
  const int text = CFontMeasure(m_parentFont).PaddedWidth("abc");
  struct Case {
    int width, xOffset;
    bool shown;
  } const cases[] = {{text - 1, 0, false}, {text - 2, 0, true}, {text + 5, 2, false},
                     {text + 4, 2, true},  {1, 0, true},         {1, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " offset " << c.xOffset);
    m_tip->Hide();
    m_tip->Show(CRect(10, 20, 10 + c.width, 40), "abc", c.xOffset);
    EXPECT_EQ(c.shown, TipShown());
  }
}

TEST_F(TitleTipTest, OnePixelTitleShowsJustBelowItWithoutTakingTheFocus) {
  m_tip->Show(CRect(10, 30, 11, 50), "x", 0, 35);
  ASSERT_TRUE(TipShown());
  CFontMeasure font(m_parentFont);
  const int width = font.PaddedWidth("x");
  const int line = font.LineHeight();
  // Display rectangle: left 100 + 10 - 1, top 100 + 30 + 2, width " x ".
  EXPECT_EQ(CRect(109 - 3, 132 - 1, 109 + width, 132 - 1 + line), WindowRect(*m_tip));
  EXPECT_EQ(CString("x"), m_tip->m_strTitle);
  EXPECT_EQ(CRect(109, 132, 109 + width, 132 + line), m_tip->m_rectDisplay);
  EXPECT_EQ(m_parent.get(), CWnd::GetFocus());
  EXPECT_EQ(m_parent.get(), CWnd::GetActiveWindow());
  EXPECT_TRUE(Above(m_tip->GetSafeHwnd(), m_parent->GetSafeHwnd()));
}

TEST_F(TitleTipTest, EmptyTitleRectangleShowsNothing) {
  // No width, no height, and right before left. All three are narrower than the 24 pixels \"abc\"
  // needs, the second being 20 wide, so the width test alone would let the tip appear.
  for (const CRect& rect : {CRect(10, 10, 10, 30), CRect(10, 10, 30, 10), CRect(30, 10, 10, 30)}) {
    m_tip->Show(rect, "abc");
    EXPECT_FALSE(TipShown());
  }
}

TEST_F(TitleTipTest, MaximumWidthWrapsALongTextOntoSeveralLines) {
  const CString text = Repeated("word ", 40);
  m_tip->Show(CRect(10, 30, 11, 50), text, 0, 35);
  ASSERT_TRUE(TipShown());
  CFontMeasure font(m_parentFont);
  const int limit = 35 * font.AverageCharWidth();
  EXPECT_EQ(limit, m_tip->m_rectDisplay.Width());

  const CString trimmed = Repeated("word ", 39) + "word";
  const int height = font.WrappedHeight(trimmed, limit);
  ASSERT_GT(height, font.LineHeight());
  EXPECT_EQ(height, WindowRect(*m_tip).Height());
#ifndef MMLKIT_SYSTEM_WINDOW_API
  const std::vector<CString> lines = AfxBreakTextLines(font.DC(), trimmed, trimmed.GetLength(), limit,
                                                       DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
  EXPECT_EQ(static_cast<int>(lines.size()) * font.LineHeight(), height);
  for (const CString& line : lines) EXPECT_LE(font.DC().GetTextExtent(line).cx, limit) << line;

  const std::vector<CDrawCall> calls = Paint();
  const CDrawCall* pText = FindText(calls);
  ASSERT_NE(nullptr, pText);
  EXPECT_EQ(trimmed, pText->text);
  EXPECT_EQ(CRect(2, 0, 2 + limit, height), pText->rect);
#else
  NoteLeftOut(testhost::kNoDrawingRecords);
#endif
}

TEST_F(TitleTipTest, NoLimitKeepsTheTextOnOneLine) {
  for (int nMaxChars : {0, -3}) {
    SCOPED_TRACE(nMaxChars);
    m_tip->Hide();
    m_tip->Show(CRect(10, 30, 11, 50), Repeated("word ", 20), 0, nMaxChars);
    CFontMeasure font(m_parentFont);
    EXPECT_EQ(font.PaddedWidth(Repeated("word ", 20)), m_tip->m_rectDisplay.Width());
    EXPECT_EQ(font.LineHeight(), m_tip->m_rectDisplay.Height());
  }
}

// Where the tip goes near the screen's edges; the parent's client area
// starts at its window's left edge. The text's width is chosen for each
// case: a tip whose width is w starts one pixel left of its title.
TEST_F(TitleTipTest, KeepsWithinTheScreenAndTheParentsLeftEdge) {
  const int usable = UsableScreen().cx;
  struct Case {
    const char* name;
    CRect parent;
    int titleLeft;  // client coordinates, one pixel wide
    int minWidth;   // the text is the first one wider than this
    std::function<int(int)> left, right;  // of the width
  };
  const Case cases[] = {
      // Starts at 899 and runs past the edge by less than the 299 pixels
      // to the parent's left edge: moves left by as much.
      {"moves left", CRect(600, 100, 1000, 300), 300, usable - 899 + 50, [=](int w) { return usable - w; },
       [=](int) { return usable; }},
      // Runs past by more than those 299 pixels: moves up to the parent,
      // then is cut.
      {"moves left up to the parent", CRect(600, 100, 1000, 300), 300, usable - 899 + 310, [](int) { return 600; },
       [=](int) { return usable; }},
      // Starts 51 left of the parent's client area.
      {"moves right", CRect(100, 100, 500, 300), -50, 10, [](int) { return 100; }, [](int w) { return 100 + w; }},
      // Starts at 9 with less than 91 pixels of screen to the right: moves
      // those, then is cut at the left.
      {"moves right up to the screen", CRect(100, 100, 500, 300), -90, usable - 9 - 60, [](int) { return 100; },
       [=](int) { return usable; }},
      {"stays", CRect(100, 100, 500, 300), 10, 40, [](int) { return 109; }, [](int w) { return 109 + w; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeParent(c.parent);
    CFontMeasure font(m_parentFont);
    const CString text = Repeated("a", font.LettersWiderThan(c.minWidth));
    const int width = font.PaddedWidth(text);
    m_tip->Show(CRect(c.titleLeft, 0, c.titleLeft + 1, 20), text);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(c.left(width), m_tip->m_rectDisplay.left);
    EXPECT_EQ(c.right(width), m_tip->m_rectDisplay.right);
    const CRect window = WindowRect(*m_tip);
    EXPECT_EQ(c.left(width) - 3, window.left);
    EXPECT_EQ(c.right(width), window.right);
  }
}

TEST_F(TitleTipTest, TallerThanTheScreenIsCutAtItsHeightLessEight) {
  std::vector<int> heights = {0};  // the screen's own
  if (kHeadlessPlatform) {
    heights.push_back(600);
  } else {
    NoteLeftOut(testhost::kNoSetMetrics);
  }
  for (int height : heights) {
    SCOPED_TRACE(height);
#ifndef MMLKIT_SYSTEM_WINDOW_API
    if (height != 0) AfxSetSystemMetric(SM_CYSCREEN, height);
#endif
    m_tip->Hide();
    m_tip->Show(CRect(10, 30, 11, 50), Repeated("abcd ", 400), 0, 10);
    ASSERT_TRUE(TipShown());
    const int usable = UsableScreen().cy;
    EXPECT_EQ(usable, m_tip->m_rectDisplay.bottom);
    EXPECT_EQ(usable - 1, WindowRect(*m_tip).bottom);
  }
}

TEST_F(TitleTipTest, SecondShowWhileVisibleChangesNothing) {
  m_tip->Show(CRect(10, 30, 11, 50), "first text");
  ASSERT_TRUE(TipShown());
  const CRect window = WindowRect(*m_tip);
  const CRect display = m_tip->m_rectDisplay;
  CMessageSpy spy;
  spy.Watch(m_tip->GetSafeHwnd());
  // Rectangle, text, offset and limit all differ from the first call, so using any of them would
  // show. An empty spy also rules out that the tip was hidden and shown again.
  m_tip->Show(CRect(50, 60, 51, 80), "a second and longer text", 4, 5);
  EXPECT_TRUE(spy.Messages().empty());
  EXPECT_EQ(window, WindowRect(*m_tip));
  EXPECT_EQ(display, m_tip->m_rectDisplay);
  EXPECT_EQ(CString("first text"), m_tip->m_strTitle);

  // Hidden first, it takes the new text.
  m_tip->Hide();
  m_tip->Show(CRect(50, 60, 51, 80), "second");
  EXPECT_EQ(CString("second"), m_tip->m_strTitle);
}

TEST_F(TitleTipTest, ShowsNothingWhileNoWindowHasTheFocus) {
  // With the focus in another application GetFocus gives null here, which is the condition Show
  // checks.
  m_driver.MoveFocusToOtherApplication();
  ASSERT_EQ(nullptr, CWnd::GetFocus());
  CMessageSpy spy;
  spy.Watch(m_tip->GetSafeHwnd());
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  EXPECT_FALSE(TipShown());
  // No message at all means the tip was not even shown for a moment and hidden again.
  EXPECT_TRUE(spy.Messages().empty());
}

TEST_F(TitleTipTest, ATipWithoutWindowDoesNothing) {
  // Only constructed, never created, so both the window handle and the parent are still null and
  // every call has to cope with that.
  CTitleTip tip;
  tip.Show(CRect(10, 30, 11, 50), "abc");
  tip.Hide();
  EXPECT_EQ(nullptr, tip.GetSafeHwnd());
  EXPECT_EQ(nullptr, tip.m_pParentWnd);
}

TEST_F(TitleTipTest, PaintsTheTextInTheParentsFontOnTheTooltipColour) {
  m_tip->Show(CRect(10, 30, 11, 50), "a && b");
  ASSERT_TRUE(TipShown());
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << testhost::kNoDrawingRecords;
#else
  CFontMeasure font(m_parentFont);
  const std::vector<CDrawCall> calls = Paint();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(CDrawKind::FillRect, calls.front().kind);
  EXPECT_EQ(RGB(255, 255, 225), calls.front().colour);
  const CDrawCall* pText = FindText(calls);
  ASSERT_NE(nullptr, pText);
  EXPECT_EQ(CString("a && b"), pText->text);
  EXPECT_EQ(static_cast<HFONT>(m_parentFont.GetSafeHandle()), pText->hFont);
  EXPECT_EQ(TRANSPARENT, pText->bkMode);
  EXPECT_EQ(static_cast<UINT>(DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX), pText->format);
  // The display rectangle in the tip's client coordinates.
  EXPECT_EQ(CRect(2, 0, 2 + font.PaddedWidth("a && b"), font.LineHeight()), pText->rect);
#endif
}

TEST_F(TitleTipTest, MeasuresWrapsAndPaintsInTheFontItWasGiven) {
  LOGFONT logFont{};
  logFont.lfHeight = -20;
  CFont given;
  ASSERT_TRUE(given.CreateFontIndirect(&logFont));
  CFontMeasure font(given);
  const CString text = Repeated("abcd ", 10);
  m_tip->Show(CRect(10, 30, 11, 50), text, 0, 12, nullptr, &logFont);
  ASSERT_TRUE(TipShown());
  const int limit = 12 * font.AverageCharWidth();
  EXPECT_EQ(limit, m_tip->m_rectDisplay.Width());
  // The trimmed text wraps in the given font.
  const int height = font.WrappedHeight(Repeated("abcd ", 9) + "abcd", limit);
  ASSERT_GT(height, font.LineHeight());
  EXPECT_EQ(height, m_tip->m_rectDisplay.Height());

#ifdef MMLKIT_SYSTEM_WINDOW_API
  NoteLeftOut(testhost::kNoDrawingRecords);
#else
  std::vector<CDrawCall> calls = Paint();
  const CDrawCall* pText = FindText(calls);
  ASSERT_NE(nullptr, pText);
  LOGFONT painted{};
  ASSERT_NE(0, GetObject(pText->hFont, sizeof painted, &painted));
  EXPECT_EQ(-20, painted.lfHeight);
  const HFONT hGiven = pText->hFont;

  // Without a font the next tip uses the parent's again, and the one made
  // for the last tip is gone.
  m_tip->Hide();
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  calls = Paint();
  pText = FindText(calls);
  ASSERT_NE(nullptr, pText);
  EXPECT_EQ(static_cast<HFONT>(m_parentFont.GetSafeHandle()), pText->hFont);
  EXPECT_EQ(0u, GetObjectType(hGiven));
#endif
}

TEST_F(TitleTipTest, HideReleasesTheTipsCapture) {
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  m_tip->SetCapture();
  m_tip->Hide();
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(nullptr, CWnd::GetCapture());

  // Another window's capture stays.
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  // ReleaseCapture would end the capture of whichever window of the thread holds it, so Hide may
  // call it only when the tip is the holder.
  m_parent->SetCapture();
  m_tip->Hide();
  EXPECT_EQ(m_parent.get(), CWnd::GetCapture());
}

TEST_F(TitleTipTest, KeyDownsArePostedToTheParentAndHideTheTip) {
  struct Case {
    UINT message;
    // Key downs are passed on and hide the tip; the other two do neither.
    bool passed;
  } const cases[] = {{WM_KEYDOWN, true}, {WM_SYSKEYDOWN, true}, {WM_KEYUP, false}, {WM_CHAR, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<LPCTSTR>(AfxMessageName(c.message)));
    m_tip->Hide();
    m_tip->Show(CRect(10, 30, 11, 50), "abc");
    CMessageSpy spy;
    spy.Watch(m_parent->GetSafeHwnd());
    spy.OnlyMessages({c.message});
    // The focus is still with the parent, so the message is put in the tip's own queue and Pump
    // delivers it.
    m_tip->PostMessage(c.message, 0x41, 0x001E0001);
    m_driver.Pump();
    EXPECT_EQ(!c.passed, TipShown());
    if (c.passed) {
      ASSERT_EQ(1u, spy.Messages().size());
      const CSpiedMessage& message = spy.Messages()[0];
      // The parent has to get the message through the queue, with both parameters unchanged.
      EXPECT_TRUE(message.bPosted);
      EXPECT_EQ(static_cast<WPARAM>(0x41), message.wParam);
      EXPECT_EQ(static_cast<LPARAM>(0x001E0001), message.lParam);
    } else {
      EXPECT_TRUE(spy.Messages().empty());
    }
  }
}

TEST_F(TitleTipTest, AKeyTypedIntoTheTipGoesToTheParent) {
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  m_tip->SetFocus();
  CMessageSpy spy;
  spy.Watch(m_parent->GetSafeHwnd());
  spy.OnlyMessages({WM_KEYDOWN});
  m_driver.PressKey(VK_DOWN);
  EXPECT_FALSE(TipShown());
  ASSERT_EQ(1u, spy.Messages().size());
  EXPECT_EQ(static_cast<WPARAM>(VK_DOWN), spy.Messages()[0].wParam);
  const LPARAM keyData = spy.Messages()[0].lParam;
  // One press of a key that was up.
  EXPECT_EQ(1, LOWORD(keyData));
  EXPECT_EQ(0, keyData & 0xC0000000);
#ifndef MMLKIT_SYSTEM_WINDOW_API
  EXPECT_EQ(AfxMakeKeyData(VK_DOWN, TRUE, FALSE), keyData);
#endif
}

TEST_F(TitleTipTest, AnyMessageWhileNoWindowHasTheFocusHidesTheTip) {
  m_tip->Show(CRect(10, 30, 11, 50), "abc");
  const CPoint onTip = WindowRect(*m_tip).CenterPoint();
  // The same kind of move while the parent has the focus leaves the tip alone, which shows that
  // the lost focus and not the mouse hides it.
  m_driver.MoveMouse(onTip);
  EXPECT_TRUE(TipShown());
  m_driver.MoveFocusToOtherApplication();
  // One pixel further is a real move and still lies on the tip, so the tip gets the message.
  m_driver.MoveMouse(onTip + CPoint(1, 0));
  EXPECT_FALSE(TipShown());
}

// A host window with a list under the tip's parent, a cell, as the text
// editor places its tip.
class TitleTipClickTest : public TitleTipTest {
 protected:
  // The base fixture supplies the font, but its parent window overlaps the host and is removed,
  // tip first. From here on m_parent is null and m_cell stands in its place.
  void SetUp() override {
    TitleTipTest::SetUp();
    m_tip.reset();
    m_parent.reset();
    ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0));
    // The list fills the host's client area, so its client origin is at 100, 100 on the screen.
    // The cell inside it covers 110, 110 to 310, 130.
    ASSERT_TRUE(m_list.Create(nullptr, "list", WS_VISIBLE, CRect(0, 0, 600, 400), &m_host, 1));
    ASSERT_TRUE(m_cell.Create(nullptr, "cell", WS_VISIBLE, CRect(10, 10, 210, 30), &m_list, 2));
    m_cell.SetFont(&m_parentFont, FALSE);
    m_cell.SetFocus();
    m_tip = std::make_unique<CTitleTip>();
    ASSERT_TRUE(m_tip->Create(&m_cell));
  }
  // Destroying the host also destroys its children, the list and the cell. This has to happen
  // before the base class deletes the font the cell uses and resets the platform, and the three
  // members outlive both steps.
  void TearDown() override {
    m_tip.reset();
    m_host.DestroyWindow();
    TitleTipTest::TearDown();
  }

  CWnd m_host;
  CHitTestWnd m_list;
  CFontWnd m_cell;
};

TEST_F(TitleTipClickTest, AClickOnTheTipReachesTheWindowBelowIt) {
  struct Case {
    CMouseButton button;
    LRESULT hit;  // the list's answer; 0 for its client area
    UINT message;
  } const cases[] = {
      {CMouseButton::Left, 0, WM_LBUTTONDOWN},
      {CMouseButton::Right, 0, WM_RBUTTONDOWN},
      {CMouseButton::Middle, 0, WM_MBUTTONDOWN},
      {CMouseButton::Left, HTCAPTION, WM_NCLBUTTONDOWN},
      {CMouseButton::Right, HTVSCROLL, WM_NCRBUTTONDOWN},
      {CMouseButton::Middle, HTBORDER, WM_NCMBUTTONDOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<LPCTSTR>(AfxMessageName(c.message)));
    m_list.m_nHit = c.hit;
    m_tip->Hide();
    m_tip->Show(CRect(10, 30, 11, 50), "a hint below the cell");
    ASSERT_TRUE(TipShown());
    // The tip's window starts at 116, 141, so the click is at 123, 146. That is below the cell,
    // which ends at 130, and leaves the list as the window under the tip.
    const CPoint point = WindowRect(*m_tip).TopLeft() + CPoint(7, 5);
    CMessageSpy spy;
    // The spy is not tied to one window, so it can tell which window gets the click. The tip's own
    // share is filtered out below.
    spy.OnlyMessages(
        {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN});
    m_driver.Click(point, c.button);

    EXPECT_FALSE(TipShown());
    EXPECT_EQ(&m_cell, CWnd::GetFocus());
    std::vector<CSpiedMessage> posted;
    for (const CSpiedMessage& message : spy.Messages()) {
      if (message.hWnd != m_tip->GetSafeHwnd()) posted.push_back(message);
    }
    // Exactly one message, so the click reaches the list and is not given to the cell as well.
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(m_list.GetSafeHwnd(), posted[0].hWnd);
    EXPECT_EQ(c.message, posted[0].message);
    EXPECT_TRUE(posted[0].bPosted);
    if (c.hit == 0) {
      // A client area message carries client coordinates: 123, 146 on the screen is 23, 46 in the
      // list. The other kind below keeps screen coordinates and has the hit code in wParam.
      const CPoint client = point - CPoint(100, 100);
      EXPECT_EQ(MAKELPARAM(client.x, client.y), posted[0].lParam);
    } else {
      EXPECT_EQ(static_cast<WPARAM>(c.hit), posted[0].wParam);
      EXPECT_EQ(MAKELPARAM(point.x, point.y), posted[0].lParam);
    }
  }
}

TEST_F(TitleTipClickTest, AClickWhereOnlyTheTipIsGoesToTheParent) {
  // Below the host window, where no other window is.
  m_tip->Show(CRect(10, 420, 11, 440), "a hint outside the host");
  ASSERT_TRUE(TipShown());
  const CPoint point = WindowRect(*m_tip).TopLeft() + CPoint(7, 5);
  ASSERT_GT(point.y, 500);
  CMessageSpy spy;
  spy.OnlyMessages({WM_LBUTTONDOWN, WM_NCLBUTTONDOWN});
  m_driver.Click(point);

  EXPECT_FALSE(TipShown());
  std::vector<CSpiedMessage> posted;
  for (const CSpiedMessage& message : spy.Messages()) {
    if (message.hWnd != m_tip->GetSafeHwnd()) posted.push_back(message);
  }
  ASSERT_EQ(1u, posted.size());
  EXPECT_EQ(m_cell.GetSafeHwnd(), posted[0].hWnd);
  // With no window below, the parent gets the non-client message with HTNOWHERE and the point in
  // screen coordinates.
  EXPECT_EQ(static_cast<UINT>(WM_NCLBUTTONDOWN), posted[0].message);
  EXPECT_EQ(static_cast<WPARAM>(HTNOWHERE), posted[0].wParam);
  EXPECT_EQ(MAKELPARAM(point.x, point.y), posted[0].lParam);
  EXPECT_TRUE(posted[0].bPosted);
  EXPECT_EQ(&m_cell, CWnd::GetFocus());
}

}  // namespace
