// The input driver's events, the spy's record and the window snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

// The tests keep their windows and spies as locals, which end before TearDown. The reset then
// undoes what outlasts them, such as the clock, the metrics and the input state, so that each test
// starts from the defaults.
class TestingAidsTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }
};

TEST_F(TestingAidsTest, TypingGivesKeyDownCharacterAndKeyUpWithShiftAsAKeyOfItsOwn) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  CMessageSpy spy;
  spy.OnlyMessages({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  CInputDriver driver;
  // The four characters cover a plain key, a key that needs Shift, a punctuation key and a
  // character without a key. The last one, 0xC3, arrives as WM_CHAR 195 alone.
  driver.TypeText("aB;\xC3");
  std::vector<CString> lines;
  for (const CSpiedMessage& message : spy.Messages()) {
    CString line;
    // Format is variadic, so the casts hand it exactly the types that %s and %u read; a WPARAM may
    // be wider than a UINT.
    line.Format("%s %u", static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<UINT>(message.wParam));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<CString>{"WM_KEYDOWN 65", "WM_CHAR 97", "WM_KEYUP 65",    // a
                                         "WM_KEYDOWN 16", "WM_KEYDOWN 66", "WM_CHAR 66",  // Shift, B
                                         "WM_KEYUP 66", "WM_KEYUP 16",                    //
                                         "WM_KEYDOWN 186", "WM_CHAR 59", "WM_KEYUP 186",  // ;
                                         "WM_CHAR 195"}));                                // no key
  // The low word is the repeat count of 1 and 0x1E is the scan code of the A key. The release also
  // sets bits 30 and 31, for a key that was down and is now going up, which gives 0xC01E0001; the
  // cast to DWORD there keeps the sign bit from spreading in a 64-bit LPARAM.
  EXPECT_EQ(spy.Messages()[1].lParam, 0x001E0001);
  EXPECT_EQ(static_cast<DWORD>(spy.Messages()[2].lParam), 0xC01E0001u);
}

TEST_F(TestingAidsTest, ModifiersGoDownBeforeAndUpAfterTheKey) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  CMessageSpy spy;
  spy.OnlyMessages({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR});
  CInputDriver driver;
  // Control goes down before Shift and comes up after it. With Control held, X yields the control
  // character 24, its place in the alphabet, instead of a letter.
  driver.TapKey('X', kControl | kShift);
  // Alt and F4 would close the window.
  driver.TapKey(VK_F5, kAlt);
  std::vector<CString> lines;
  for (const CSpiedMessage& message : spy.Messages()) {
    CString line;
    line.Format("%s %u", static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<UINT>(message.wParam));
    lines.push_back(line);
  }
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system sends Alt's own release as a system key only when no other
  // key came while it was down, so that only a lone Alt opens the menu.
  const CString altUp = "WM_KEYUP 18";
#else
  const CString altUp = "WM_SYSKEYUP 18";
#endif
  EXPECT_EQ(lines, (std::vector<CString>{"WM_KEYDOWN 17", "WM_KEYDOWN 16", "WM_KEYDOWN 88", "WM_CHAR 24", "WM_KEYUP 88",
                                         "WM_KEYUP 16", "WM_KEYUP 17", "WM_SYSKEYDOWN 18", "WM_SYSKEYDOWN 116",
                                         "WM_SYSKEYUP 116", altUp}));
  // Index 8 is F5's WM_SYSKEYDOWN, after seven messages of the first tap and Alt's own press. Bit
  // 29 says that Alt was down at the time.
  EXPECT_NE(spy.Messages()[8].lParam & (1 << 29), 0);
}

// The messages of the kinds given, as "name x,y" (the client point of a
// mouse message) or "name wParam".
std::vector<CString> Lines(const CMessageSpy& spy) {
  std::vector<CString> lines;
  for (const CSpiedMessage& message : spy.Messages()) {
    CString line;
    // The range runs over the move and the left, right and middle button messages. The wheel
    // message lies above it and would be printed with its wParam.
    const bool mouse = message.message >= WM_MOUSEMOVE && message.message <= WM_MBUTTONDBLCLK;
    if (mouse) {
      // The casts to short keep the sign of a coordinate left of or above the client area: a low
      // word of 0xFFFB prints as -5, not 65531.
      line.Format("%s %d,%d", static_cast<LPCTSTR>(AfxMessageName(message.message)),
                  static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam)));
    } else {
      line.Format("%s %u", static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<UINT>(message.wParam));
    }
    lines.push_back(line);
  }
  return lines;
}

TEST_F(TestingAidsTest, MouseEventsReachTheWindowUnderTheScreenPointAtThatPixel) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 120, 300, 220), nullptr, 0));
  CMessageSpy spy;
  spy.Watch(wnd.m_hWnd);
  // WM_MOUSEMOVE is left out, so moving the cursor to a point adds nothing to the expected list.
  spy.OnlyMessages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP});
  CInputDriver driver;
  const CPoint corner = CInputDriver::ScreenPoint(&wnd, CPoint(0, 0));
  // A popup without border or caption has its client area at the window's own corner, so client
  // and screen points differ by exactly (100,120).
  EXPECT_EQ(corner, CPoint(100, 120));
  driver.Click(CInputDriver::ScreenPoint(&wnd, CPoint(5, 7)));
  POINT cursor{};
  ::GetCursorPos(&cursor);
  EXPECT_EQ(CPoint(cursor), CPoint(105, 127));
  // Far enough from the click before for a double click of its own; the
  // window's class takes double clicks.
  driver.DoubleClick(CInputDriver::ScreenPoint(&wnd, CPoint(199, 99)));
  // The double click before this one hit (199,99), the last pixel of the 200 by 100 client area,
  // as the right and bottom edges of a rectangle lie outside it. Its second press arrives as
  // WM_LBUTTONDBLCLK in place of a second WM_LBUTTONDOWN.
  driver.Click(CInputDriver::ScreenPoint(&wnd, CPoint(60, 40)), CMouseButton::Right);
  EXPECT_EQ(Lines(spy), (std::vector<CString>{"WM_LBUTTONDOWN 5,7", "WM_LBUTTONUP 5,7", "WM_LBUTTONDOWN 199,99",
                                              "WM_LBUTTONUP 199,99", "WM_LBUTTONDBLCLK 199,99", "WM_LBUTTONUP 199,99",
                                              "WM_RBUTTONDOWN 60,40", "WM_RBUTTONUP 60,40"}));
}

TEST_F(TestingAidsTest, InManualModeTheInputWaitsForThePump) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  CMessageSpy spy;
  spy.OnlyMessages({WM_CHAR, WM_LBUTTONDOWN});
  // A driver made without an argument delivers its input by itself, as the other tests rely on; in
  // this mode the input stays queued until Pump is called.
  CInputDriver driver(CPumpMode::Manual);
  driver.TypeText("ab");
  driver.Click(CInputDriver::ScreenPoint(&wnd, CPoint(2, 3)));
  EXPECT_TRUE(spy.Messages().empty());
  // Checked just for being above zero, because the pump also handles messages that the spy filters
  // out, such as the key presses and releases around each character.
  EXPECT_GT(driver.Pump(), 0);
  EXPECT_EQ(Lines(spy), (std::vector<CString>{"WM_CHAR 97", "WM_CHAR 98", "WM_LBUTTONDOWN 2,3"}));
  EXPECT_EQ(driver.Pump(), 0);
}

TEST_F(TestingAidsTest, AdvancingTheClockDeliversTheTimersThatFallDue) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CMessageSpy spy;
  spy.OnlyMessages({WM_TIMER});
  ASSERT_NE(wnd.SetTimer(7, 100, nullptr), 0u);
  CInputDriver driver;
  // With a period of 100 the timer falls due at 100 and at 200. The test asks for at least one
  // message, since Windows may fold several due ticks of a timer into one WM_TIMER.
  driver.AdvanceClock(250);
  ASSERT_FALSE(spy.Messages().empty());
  EXPECT_EQ(spy.Messages()[0].wParam, 7u);
  // A timer killed falls due no more.
  wnd.KillTimer(7);
  spy.Clear();
  // Longer than a full period, so a timer that was still running would have to show up here.
  driver.AdvanceClock(150);
  EXPECT_TRUE(spy.Messages().empty());
}

TEST_F(TestingAidsTest, AnotherApplicationTakesTheActivationAndAClickBringsItBack) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 50), &wnd, 1));
  child.SetFocus();
  CMessageSpy spy;
  spy.OnlyMessages({WM_ACTIVATEAPP, WM_KILLFOCUS});
  CInputDriver driver;
  // The loss reaches two windows: the child that had the focus gets WM_KILLFOCUS, and its
  // top-level window gets WM_ACTIVATEAPP with FALSE.
  driver.MoveFocusToOtherApplication();
  EXPECT_EQ(::GetFocus(), nullptr);
  EXPECT_EQ(::GetActiveWindow(), nullptr);
  ASSERT_EQ(spy.MessagesOf(child.m_hWnd).size(), 1u);
  EXPECT_EQ(spy.MessagesOf(child.m_hWnd)[0].message, static_cast<UINT>(WM_KILLFOCUS));
  ASSERT_EQ(spy.MessagesOf(wnd.m_hWnd).size(), 1u);
  EXPECT_EQ(spy.MessagesOf(wnd.m_hWnd)[0].message, static_cast<UINT>(WM_ACTIVATEAPP));
  EXPECT_EQ(spy.MessagesOf(wnd.m_hWnd)[0].wParam, static_cast<WPARAM>(FALSE));
  // Keys now go to the other application.
  spy.Clear();
  // WM_KEYDOWN is in the filter so that a key wrongly delivered to this program would show in the
  // check for an empty record.
  spy.OnlyMessages({WM_KEYDOWN, WM_ACTIVATEAPP});
  driver.TapKey('A');
  EXPECT_TRUE(spy.Messages().empty());
  // The point lies outside the child's (10,10)-(50,50), so the click lands on the top-level window
  // itself.
  driver.Click(CInputDriver::ScreenPoint(&wnd, CPoint(80, 80)));
  EXPECT_EQ(::GetActiveWindow(), wnd.m_hWnd);
  ASSERT_EQ(spy.MessagesOf(wnd.m_hWnd).size(), 1u);
  EXPECT_EQ(spy.MessagesOf(wnd.m_hWnd)[0].wParam, static_cast<WPARAM>(TRUE));
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
// A window of a class without state of its own that paints the texts it
// is given.
class CTextPainter : public CWnd {
 public:
  std::vector<CString> texts;

 protected:
  afx_msg void OnPaint() {
    // The paint lasts as long as this object, and the texts drawn through it are the ones reported
    // as painted.
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // DT_NOPREFIX keeps an ampersand in a text as it is. The measuring call has to follow the loop
    // because DT_CALCRECT changes the rectangle that the texts are drawn in.
    for (const CString& text : texts) dc.DrawText(text, &rect, DT_WORDBREAK | DT_NOPREFIX);
    // Measuring draws nothing.
    dc.DrawText("measured", &rect, DT_CALCRECT);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTextPainter, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()
#endif

TEST_F(TestingAidsTest, TheSnapshotOfAWindowWithoutStateShowsWhatItsLastPaintWrote) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of what a window drew";
#else
  CTextPainter tip;
  tip.texts = {"Range: 0 to 50"};
  ASSERT_TRUE(tip.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(CS_SAVEBITS), "",
                           WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(10, 20, 110, 36), nullptr, 0));
  // The window is visible, but its WM_PAINT waits for the pump, so there is nothing painted to
  // show yet.
  EXPECT_EQ(AfxSnapshotWindowTree(tip.m_hWnd).Find(" painted="), -1);
  AfxPumpMessages();
  EXPECT_EQ(AfxSnapshotWindowTree(tip.m_hWnd),
            CString("Afx:400000:800 \"\" (10,20)-(110,36) style=0x94800000 ex=0x00000088 visible focus active "
                    "painted=\"Range: 0 to 50\"\n"));

  // Only the latest paint counts; texts drawn outside a paint do not.
  tip.texts = {"Default: 7", "two\nlines"};
  tip.Invalidate();
  AfxPumpMessages();
  {
    // Drawn through a client DC, outside WM_PAINT. The list checked below holds the two painted
    // texts and no "hover".
    CClientDC dc(&tip);
    dc.TextOut(0, 0, "hover");
  }
  EXPECT_EQ(AfxGetPaintedTexts(tip.m_hWnd), (std::vector<CString>{"Default: 7", "two\nlines"}));
  // The snapshot writes the line break inside a text as a backslash and an n, which keeps the
  // window on one line; AfxGetPaintedTexts above returns the text with its real line break.
  EXPECT_NE(AfxSnapshotWindowTree(tip.m_hWnd).Find(" active painted=\"Default: 7\",\"two\\nlines\"\n"), -1);
  // With no texts the handler still runs and still measures "measured". The missing entry shows
  // both that an empty paint replaces the one before and that measuring does not count.
  tip.texts.clear();
  tip.Invalidate();
  AfxPumpMessages();
  EXPECT_EQ(AfxSnapshotWindowTree(tip.m_hWnd).Find(" painted="), -1);

  // Clearing the window's drawing record forgets its paint too.
  tip.texts = {"x"};
  tip.Invalidate();
  AfxPumpMessages();
  AfxClearDrawCalls(tip.m_hWnd);
  EXPECT_TRUE(AfxGetPaintedTexts(tip.m_hWnd).empty());
#endif
}

TEST_F(TestingAidsTest, TheResetDestroysEveryWindowAndRestoresTheDefaults) {
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Main"));
  // Kept apart because the frame object deletes itself with its window, so the pointer must not be
  // used after the reset.
  const HWND hWnd = frame->m_hWnd;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  AfxResetPlatform();
  EXPECT_FALSE(IsWindow(hWnd));
  // Skipped here and not at the top, so that the check that the window is gone still runs on the
  // real system.
  GTEST_SKIP() << "the real system's metrics, clock and beeps are not the program's to reset";
#else
  // These four calls each move one piece of platform state away from its default, and the checks
  // after the reset go through them in the same order: the screen width, the clock, the beeps and
  // the failing window creation.
  AfxSetSystemMetric(SM_CXSCREEN, 10);
  AfxAdvanceVirtualTime(100);
  MessageBeep(0);
  AfxFailWindowCreation(3);
  AfxResetPlatform();
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetTickCount(), 0u);
  EXPECT_TRUE(AfxGetBeeps().empty());
  CWnd wnd;
  // Creation succeeds again, so the failure requested before the reset is no longer pending.
  EXPECT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
#endif
}

}  // namespace
