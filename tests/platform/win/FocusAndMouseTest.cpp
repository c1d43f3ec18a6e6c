// The focus and its messages, the key state, the mouse with capture, hit
// testing and double clicks, and beeps.
#include "WinTestSupport.h"

namespace {

using FocusTest = WinTest;

// Writes its focus changes and key presses as text to a list shared with the other windows of the
// fixture, so that the order between windows can be checked. The list must be set before the
// window is created.
class CFocusWnd : public CWnd {
 public:
  std::vector<CString>* pEvents = nullptr;
  CString name;

 protected:
  afx_msg void OnSetFocus(CWnd* pOldWnd) { Log("SetFocus", pOldWnd); }
  // A focus that has not moved yet adds a line of its own, which makes the exact comparison of the
  // events in a test fail.
  afx_msg void OnKillFocus(CWnd* pNewWnd) {
    Log("KillFocus", pNewWnd);
    // The focus has already moved when the old focus hears of it.
    if (CWnd::GetFocus() != pNewWnd) pEvents->push_back(name + " focus not yet moved");
  }
  // GetKeyState is negative while a key is down. It tells the state that belongs to the message
  // being handled, not that of the keyboard right now.
  afx_msg void OnKeyDown(UINT nChar, UINT, UINT) {
    CString event;
    event.Format("%s KeyDown %u control=%d shift=%d", static_cast<LPCTSTR>(name), nChar, GetKeyState(VK_CONTROL) < 0,
                 GetKeyState(VK_SHIFT) < 0);
    pEvents->push_back(event);
  }
  // A null pointer fails the cast as well, so "none" stands for no window and for a window that is
  // not a CFocusWnd.
  void Log(LPCTSTR what, CWnd* pOther) {
    CString other = "none";
    if (auto* focus = dynamic_cast<CFocusWnd*>(pOther)) other = focus->name;
    pEvents->push_back(name + " " + what + " " + other);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFocusWnd, CWnd)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class FocusFixture : public WinTest {
 protected:
  // Leaves the focus on the top-level window and then empties the list, so that each test starts
  // from a known focus without the messages of the creation.
  void SetUp() override {
    Make(top, "top", nullptr);
    Make(first, "first", &top);
    Make(second, "second", &top);
    top.SetFocus();
    events.clear();
  }
  // Sets the list and the name before creating the window, because a visible window may get focus
  // messages during its creation, and the handlers write through the pointer.
  void Make(CFocusWnd& wnd, LPCTSTR name, CWnd* pParent) {
    wnd.pEvents = &events;
    wnd.name = name;
    if (pParent == nullptr) {
      ASSERT_TRUE(wnd.CreateEx(0, nullptr, name, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    } else {
      ASSERT_TRUE(wnd.Create(nullptr, name, WS_VISIBLE, CRect(0, 0, 10, 10), pParent, 1));
    }
  }

  // Declared ahead of the windows, so that it is destroyed after them and a focus message sent
  // while they go still finds the list.
  std::vector<CString> events;
  CFocusWnd top, first, second;
};

TEST_F(FocusFixture, TheOldFocusHearsFirstWithTheNewOneThenTheNewWithTheOld) {
  first.SetFocus();
  second.SetFocus();
  EXPECT_EQ(events, (std::vector<CString>{"top KillFocus first", "first SetFocus top", "first KillFocus second",
                                          "second SetFocus first"}));
  // Giving the focus to the window that has it already sends no message at all.
  events.clear();
  second.SetFocus();
  EXPECT_TRUE(events.empty());
}

TEST_F(FocusFixture, TheFocusCanLeaveForAnotherApplicationAndComeBack) {
  first.SetFocus();
  events.clear();
  CInputDriver driver;
  driver.MoveFocusToOtherApplication();
  EXPECT_EQ(events, std::vector<CString>{"first KillFocus none"});
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
  EXPECT_EQ(::GetActiveWindow(), nullptr);
  // Keys go nowhere while another application has the focus.
  driver.TapKey(VK_DOWN);
  // The one event is still the loss of the focus from before; a delivered key would have added a
  // "KeyDown" line.
  EXPECT_EQ(events.size(), 1u);
  first.SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &first);
  EXPECT_NE(::GetActiveWindow(), nullptr);
}

TEST_F(FocusFixture, DestroyingOrHidingTheFocusGivesTheFocusToTheParent) {
  first.SetFocus();
  events.clear();
  first.ShowWindow(SW_HIDE);
  EXPECT_EQ(events, (std::vector<CString>{"first KillFocus top", "top SetFocus first"}));
  second.SetFocus();
  events.clear();
  second.DestroyWindow();
  // The parent hears the name "second", so the dying window was still attached to its object when
  // the focus moved; otherwise the line would end in "none".
  EXPECT_EQ(events, (std::vector<CString>{"second KillFocus top", "top SetFocus second"}));
  EXPECT_EQ(CWnd::GetFocus(), &top);
}

TEST_F(FocusFixture, KeysGoToTheFocusWithTheKeyStateOfTheirMoment) {
  second.SetFocus();
  events.clear();
  // In manual mode the keys wait until Pump, which lets the test look at the time between the
  // press and its delivery.
  CInputDriver driver(CPumpMode::Manual);
  driver.PressKey(VK_CONTROL);
  driver.PressKey('C');
  driver.ReleaseKey('C');
  driver.ReleaseKey(VK_CONTROL);
  driver.PressKey(VK_SHIFT);
  // Nothing is delivered yet, but the keyboard is already in its new state.
  EXPECT_TRUE(events.empty());
  // The asynchronous state follows the keyboard at once, while GetKeyState changes as the thread
  // takes the key messages out of its queue.
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  driver.Pump();
  // The codes are 17 for Control, 67 for C and 16 for Shift. Each modifier already counts as down
  // in its own message, and Control is up again by the time Shift arrives.
  EXPECT_EQ(events, (std::vector<CString>{"second KeyDown 17 control=1 shift=0", "second KeyDown 67 control=1 shift=0",
                                          "second KeyDown 16 control=0 shift=1"}));
  driver.ReleaseKey(VK_SHIFT);
  driver.Pump();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(FocusTest, KeyDataCarriesScanCodesAndTransitionBits) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system makes the key data itself, without a function of ours";
#else
  // The low word is the repeat count 1 and the next byte the scan code, 0x1E for A. A release adds
  // the two top bits, for "was down before" and "is going up", which gives 0xC01E0001.
  EXPECT_EQ(AfxMakeKeyData('A', TRUE, FALSE), 0x001E0001);
  EXPECT_EQ(static_cast<DWORD>(AfxMakeKeyData('A', FALSE, TRUE)), 0xC01E0001u);
  // Arrows and the editing keys are extended keys.
  EXPECT_EQ(AfxMakeKeyData(VK_LEFT, TRUE, FALSE), 0x014B0001);
  // A Return that was already down is a repeat: bit 30 is set and bit 31 is not.
  EXPECT_EQ(AfxMakeKeyData(VK_RETURN, TRUE, TRUE), 0x401C0001);
  EXPECT_EQ(AfxMakeKeyData(VK_ESCAPE, TRUE, FALSE), 0x00010001);
#endif
}

TEST_F(FocusTest, BeepsAreRecorded) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of beeps";
#else
  MessageBeep(0xFFFFFFFF);
  MessageBeep(MB_ICONEXCLAMATION);
  EXPECT_EQ(AfxGetBeeps(), (std::vector<UINT>{0xFFFFFFFF, MB_ICONEXCLAMATION}));
  AfxClearBeeps();
  EXPECT_TRUE(AfxGetBeeps().empty());
#endif
}

// Records the mouse messages it gets as text.
class CMouseWnd : public CWnd {
 public:
  std::vector<CString> events;
  // HTCLIENT leaves the hit test to the default handling, which can still find the border; another
  // value is given as the answer for the whole window.
  LRESULT hitTest = HTCLIENT;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCHITTEST && hitTest != HTCLIENT) return hitTest;
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
        (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) || message == WM_CAPTURECHANGED) {
      CString event;
      // Coordinates are signed 16-bit halves, and without the SHORT cast -1 would read as 65535.
      // The number before them is wParam: the buttons held for a client message, the hit-test code
      // for a non-client one.
      event.Format("%s %u (%d,%d)", static_cast<LPCTSTR>(AfxMessageName(message)), static_cast<UINT>(wParam),
                   static_cast<int>(static_cast<SHORT>(LOWORD(lParam))),
                   static_cast<int>(static_cast<SHORT>(HIWORD(lParam))));
      events.push_back(event);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class MouseFixture : public WinTest {
 protected:
  // The child lies at (110,110)-(160,140) on the screen. Its border is one pixel wide, so its
  // client area starts at (111,111), and the tests' coordinates follow from that.
  void SetUp() override {
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE | WS_BORDER, CRect(10, 10, 60, 40), &top, 1));
    top.events.clear();
  }
  CMouseWnd top, child;
  CInputDriver driver;
};

TEST_F(MouseFixture, ButtonsGoToTheWindowUnderTheCursorInClientCoordinates) {
  driver.Click(CPoint(120, 115));
  // (120,115) less the client origin (111,111) is (9,4). The press carries 1 for the left button
  // held, and the release 0.
  EXPECT_EQ(child.events,
            (std::vector<CString>{"WM_MOUSEMOVE 0 (9,4)", "WM_LBUTTONDOWN 1 (9,4)", "WM_LBUTTONUP 0 (9,4)"}));
  EXPECT_EQ(top.events.size(), 0u);
  driver.Click(CPoint(200, 200), CMouseButton::Right);
  EXPECT_EQ(top.events, (std::vector<CString>{"WM_MOUSEMOVE 0 (100,100)", "WM_RBUTTONDOWN 2 (100,100)",
                                              "WM_RBUTTONUP 0 (100,100)"}));
  CPoint cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor, CPoint(200, 200));
}

TEST_F(MouseFixture, TheBorderIsNonClientAndAHitTestAnswerMakesNonClientMessages) {
  // This is the corner pixel of the child, part of its border. Non-client messages carry screen
  // coordinates, so the point is logged unchanged, after 18 for HTBORDER.
  driver.PressButton(CPoint(110, 110));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's cursor moves to the point before the press.
  EXPECT_EQ(child.events, (std::vector<CString>{"WM_NCMOUSEMOVE 18 (110,110)", "WM_NCLBUTTONDOWN 18 (110,110)"}));
#else
  EXPECT_EQ(child.events, std::vector<CString>{"WM_NCLBUTTONDOWN 18 (110,110)"});
#endif
  driver.ReleaseButton(CPoint(110, 110));
  child.events.clear();
  // The next click falls inside the client area, so it is this answer alone that turns it into
  // caption messages, logged with 2 for HTCAPTION.
  child.hitTest = HTCAPTION;
  driver.Click(CPoint(130, 120));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // A press on a caption starts the system's moving of the window, which
  // takes the capture and the release.
  const CString release = "WM_CAPTURECHANGED 0 (0,0)";
#else
  const CString release = "WM_NCLBUTTONUP 2 (130,120)";
#endif
  EXPECT_EQ(child.events, (std::vector<CString>{"WM_NCMOUSEMOVE 2 (130,120)", "WM_NCLBUTTONDOWN 2 (130,120)", release}));
}

TEST_F(MouseFixture, TheCaptureGetsTheMouseWhereverItIs) {
  child.SetCapture();
  driver.Click(CPoint(250, 250));
  // The point is outside the child, yet still told in its client coordinates: 250 less 111 is 139.
  EXPECT_EQ(child.events, (std::vector<CString>{"WM_MOUSEMOVE 0 (139,139)", "WM_LBUTTONDOWN 1 (139,139)",
                                                "WM_LBUTTONUP 0 (139,139)"}));
  ReleaseCapture();
  EXPECT_EQ(child.events.back(), "WM_CAPTURECHANGED 0 (0,0)");
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(MouseFixture, DoubleClicksNeedTheClassStyleAndTheTimeAndPlace) {
  // MFC's default class asks for double clicks.
  driver.DoubleClick(CPoint(200, 200));
  // The double-click message takes the place of the second press, so there are five messages and
  // not six.
  EXPECT_EQ(top.events,
            (std::vector<CString>{"WM_MOUSEMOVE 0 (100,100)", "WM_LBUTTONDOWN 1 (100,100)", "WM_LBUTTONUP 0 (100,100)",
                                  "WM_LBUTTONDBLCLK 1 (100,100)", "WM_LBUTTONUP 0 (100,100)"}));
  top.events.clear();
  // Three presses that must not pair up: the first follows a finished double click, the second
  // comes too late, and the third is in time but ten pixels away.
  driver.Click(CPoint(200, 200));
  driver.AdvanceClock(GetDoubleClickTime() + 1);
  driver.Click(CPoint(200, 200));
  driver.Click(CPoint(210, 200));
  for (const CString& event : top.events) EXPECT_EQ(event.Find("DBLCLK"), -1);

  // The class has no CS_DBLCLKS style, so its windows get a second quick press as an ordinary one.
  WNDCLASS wc{};
  wc.lpszClassName = "NoDoubleClicks";
  ASSERT_TRUE(AfxRegisterClass(&wc));
  CMouseWnd plain;
  ASSERT_TRUE(plain.CreateEx(0, "NoDoubleClicks", "", WS_POPUP | WS_VISIBLE, CRect(400, 400, 450, 450), nullptr, 0));
  driver.DoubleClick(CPoint(410, 410));
  // Entries 0 to 2 are the move, the press and the release of the first click; entry 3 is the
  // second press.
  EXPECT_EQ(plain.events[3], "WM_LBUTTONDOWN 1 (10,10)");
}

// Deletes itself once its window is gone, so it must be made with new, and pointers to it are dead
// after the first press.
class CSelfDestroyingOnClick : public CWnd {
 protected:
  afx_msg void OnLButtonDown(UINT, CPoint) { DestroyWindow(); }
  void PostNcDestroy() override { delete this; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSelfDestroyingOnClick, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST_F(MouseFixture, ATargetThatDestroysItselfEndsOnlyItsOwnDelivery) {
  auto* pWnd = new CSelfDestroyingOnClick;
  ASSERT_TRUE(pWnd->CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(500, 500, 520, 520), nullptr, 0));
  // Kept apart from the object, which no longer exists when the handle is checked after the click.
  const HWND hWnd = pWnd->m_hWnd;
  driver.DoubleClick(CPoint(505, 505));
  EXPECT_FALSE(IsWindow(hWnd));
  // The rest of the clicks went nowhere; the next click goes to the window
  // that is there now.
  top.events.clear();
  driver.Click(CPoint(200, 200));
  EXPECT_EQ(top.events.size(), 3u);
}

// Answers WM_MOUSEACTIVATE as told (0: the default handling).
class CActivatingWnd : public CMouseWnd {
 public:
  int answer = 0;

 protected:
  // The default handling passes the question on to the parent, so with an answer of 0 the child
  // reports what its parent says.
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    return answer != 0 ? answer : CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CActivatingWnd, CMouseWnd)
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

class MouseActivationTest : public WinTest {
 protected:
  // Ends with the focus on a separate top-level window, so that top is inactive and a press on its
  // child has something to activate.
  void SetUp() override {
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE | WS_BORDER, CRect(10, 10, 60, 40), &top, 1));
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(400, 400, 450, 450), nullptr, 0));
    other.SetFocus();
  }
  // The button messages the child received.
  std::vector<CString> ChildButtons() const {
    std::vector<CString> buttons;
    for (const CString& event : child.events) {
      if (event.Find("BUTTON") != -1) buttons.push_back(event);
    }
    return buttons;
  }
  CActivatingWnd top, child;
  CWnd other;
  CInputDriver driver;
};

TEST_F(MouseActivationTest, APressAsksTheWindowAndThroughItsDefaultHandlingItsParentFirst) {
  top.SetFocus();
  CMessageSpy spy;
  spy.OnlyMessages({WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_NCLBUTTONDOWN});
  driver.Click(CPoint(120, 115));
  // The top-level window is active already; its child is still asked.
  ASSERT_EQ(spy.Messages().size(), 3u);
  const CSpiedMessage& asked = spy.Messages()[0];
  EXPECT_EQ(asked.hWnd, child.m_hWnd);
  EXPECT_EQ(asked.message, static_cast<UINT>(WM_MOUSEACTIVATE));
  // wParam names the top-level window that would be activated, not the child pressed. lParam joins
  // the hit test and the button message.
  EXPECT_EQ(asked.wParam, reinterpret_cast<WPARAM>(top.m_hWnd));
  EXPECT_EQ(asked.lParam, static_cast<LPARAM>(MAKELONG(HTCLIENT, WM_LBUTTONDOWN)));
  EXPECT_EQ(spy.Messages()[1].hWnd, top.m_hWnd);
  // One level deeper means that the parent was asked from within the child's handling of the same
  // message, not by a second message from outside.
  EXPECT_EQ(spy.Messages()[1].nDepth, asked.nDepth + 1);
  EXPECT_EQ(spy.Messages()[1].lParam, asked.lParam);
  EXPECT_EQ(spy.Messages()[2].message, static_cast<UINT>(WM_LBUTTONDOWN));

  // The parent's answer is the child's; the hit test and the button are
  // those of the press. A press on the active window itself asks nothing.
  top.answer = MA_NOACTIVATEANDEAT;
  spy.Clear();
  driver.AdvanceClock(1000);
  driver.PressButton(CPoint(110, 110), CMouseButton::Right);
  driver.ReleaseButton(CPoint(110, 110), CMouseButton::Right);
  ASSERT_EQ(spy.Messages().size(), 2u);
  EXPECT_EQ(spy.Messages()[0].lParam, static_cast<LPARAM>(MAKELONG(HTBORDER, WM_RBUTTONDOWN)));
  // The child's own answer is still 0, so this value came up from the parent through the default
  // handling.
  EXPECT_EQ(spy.Messages()[0].lResult, MA_NOACTIVATEANDEAT);
  spy.Clear();
  // The point is in top's own area, outside the child. Top would still answer that the press be
  // eaten, but it is not asked, and the press arrives.
  driver.Click(CPoint(250, 250));
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

struct ActivationCase {
  const char* name;
  int answer;
  bool activates;
  bool buttonArrives;
};

TEST_F(MouseActivationTest, TheAnswerDecidesActivationFocusAndWhetherTheClickArrives) {
  const ActivationCase cases[] = {
      {"default", 0, true, true},
      {"MA_ACTIVATE", MA_ACTIVATE, true, true},
      {"MA_ACTIVATEANDEAT", MA_ACTIVATEANDEAT, true, false},
      {"MA_NOACTIVATE", MA_NOACTIVATE, false, true},
      {"MA_NOACTIVATEANDEAT", MA_NOACTIVATEANDEAT, false, false},
  };
  for (const ActivationCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Makes top inactive again; without it the result of the case before would decide what is seen
    // here.
    other.SetFocus();
    child.events.clear();
    child.answer = test.answer;
    // Each case clicks on the same point. Without the second in between, a press could count as a
    // double click and arrive as WM_LBUTTONDBLCLK.
    driver.AdvanceClock(1000);
    driver.Click(CPoint(120, 115));
    // Activation gives the focus to the top-level window, not to the child that was clicked.
    EXPECT_EQ(CWnd::GetActiveWindow(), test.activates ? &top : &other);
    EXPECT_EQ(CWnd::GetFocus(), test.activates ? &top : &other);
    // The release always arrives; only the press may be eaten.
    const std::vector<CString> expected = test.buttonArrives
                                              ? std::vector<CString>{"WM_LBUTTONDOWN 1 (9,4)", "WM_LBUTTONUP 0 (9,4)"}
                                              : std::vector<CString>{"WM_LBUTTONUP 0 (9,4)"};
    EXPECT_EQ(ChildButtons(), expected);
  }
}

}  // namespace
