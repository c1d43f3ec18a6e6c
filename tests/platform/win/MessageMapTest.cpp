// Message maps: handler signatures, chaining to the base map, the default
// handling, and reflection of notifications and colours to the child.
#include "WinTestSupport.h"

namespace {

using MessageMapTest = WinTest;

// Records the decoded arguments of the handlers it has.
class CDecodingWnd : public CWnd {
 public:
  // Each handled message overwrites this record, so a test must read it before sending the next
  // message.
  CString last;

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Record("KeyDown", nChar, nRepCnt, nFlags); }
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { Record("KeyUp", nChar, nRepCnt, nFlags); }
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { Record("Char", nChar, nRepCnt, nFlags); }
  afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Record("MouseMove", nFlags, point.x, point.y); }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Record("LButtonDown", nFlags, point.x, point.y); }
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { Record("LButtonUp", nFlags, point.x, point.y); }
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { Record("LButtonDblClk", nFlags, point.x, point.y); }
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point) { Record("NcLButtonDown", nHitTest, point.x, point.y); }
  afx_msg void OnTimer(UINT_PTR nIDEvent) { Record("Timer", static_cast<long long>(nIDEvent), 0, 0); }
  afx_msg void OnSize(UINT nType, int cx, int cy) { Record("Size", nType, cx, cy); }
  // Two flags stand in for the pointer, whose value could not be written into an expected string:
  // "0 1" means that no window takes the focus, "1 0" that this very object does.
  afx_msg void OnKillFocus(CWnd* pNewWnd) { Record("KillFocus", pNewWnd == this, pNewWnd == nullptr, 0); }
  // Answers by itself instead of calling the base, so a result of HTCAPTION from SendMessage shows
  // that the handler's return value reached the sender.
  afx_msg LRESULT OnNcHitTest(CPoint point) {
    Record("NcHitTest", point.x, point.y, 0);
    return HTCAPTION;
  }
  afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
    Record("User", static_cast<long long>(wParam), lParam, 0);
    return 99;
  }

  // The arguments are widened to long long so that one format fits unsigned flags, signed
  // coordinates and pointer-sized values. Handlers with fewer than three values pass 0 for the
  // rest, and the expected strings have to contain those zeros.
  void Record(const char* name, long long a, long long b, long long c) {
    last.Format("%s %lld %lld %lld", name, a, b, c);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDecodingWnd, CWnd)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_NCLBUTTONDOWN()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_KILLFOCUS()
ON_WM_NCHITTEST()
ON_MESSAGE(WM_USER + 5, OnUser)
END_MESSAGE_MAP()

struct DecodeCase {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // Also serves as the trace label, so a failing row is named by the text it should have produced.
  const char* expected;
  // 0 for the handlers that return void, and the handler's own value for the two that return an
  // LRESULT.
  LRESULT result;
};

TEST_F(MessageMapTest, HandlersGetTheArgumentsInMfcsShapes) {
  CDecodingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // For the key messages the low word of lParam is the repeat count and the high word the flags:
  // 0x014B0001 gives 1 and 0x014B, which is 331. Mouse coordinates are signed 16-bit halves, so
  // the -3 packed by MAKELPARAM must come back as -3 and not as 65533. MK_LBUTTON | MK_SHIFT is 1
  // + 4, hence the 5.
  const DecodeCase cases[] = {
      {WM_KEYDOWN, VK_LEFT, static_cast<LPARAM>(0x014B0001), "KeyDown 37 1 331", 0},
      {WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u), "KeyUp 27 1 49153", 0},
      {WM_CHAR, 'a', 0x001E0003, "Char 97 3 30", 0},
      {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3, 7), "MouseMove 1 -3 7", 0},
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(4, 5), "LButtonDown 5 4 5", 0},
      {WM_LBUTTONUP, 0, MAKELPARAM(4, 5), "LButtonUp 0 4 5", 0},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 2), "LButtonDblClk 1 1 2", 0},
      {WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(300, 400), "NcLButtonDown 2 300 400", 0},
      {WM_TIMER, 17, 0, "Timer 17 0 0", 0},
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480), "Size 0 640 480", 0},
      {WM_NCHITTEST, 0, MAKELPARAM(-10, 20), "NcHitTest -10 20 0", HTCAPTION},
      {WM_USER + 5, 8, 9, "User 8 9 0", 99},
  };
  for (const DecodeCase& test : cases) {
    SCOPED_TRACE(test.expected);
    EXPECT_EQ(wnd.SendMessage(test.message, test.wParam, test.lParam), test.result);
    EXPECT_EQ(wnd.last, test.expected);
  }
  // Without a window in wParam the handler must get a null pointer. These two checks stand outside
  // the table because the second needs the handle of the live window.
  wnd.SendMessage(WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(wnd.last, "KillFocus 0 1 0");
  // The handle has to be turned back into the object that owns it: the handler compares the
  // pointer with this, so a temporary wrapper around the same handle would fail.
  wnd.SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd.m_hWnd), 0);
  EXPECT_EQ(wnd.last, "KillFocus 1 0 0");
}

// A base class handles text; its derived class adds a handler and
// overrides one of the base's.
class CBaseWnd : public CWnd {
 public:
  // Shared by both classes, so one list shows the order of calls across the two levels.
  std::vector<CString> calls;

 protected:
  afx_msg void OnKeyDown(UINT, UINT, UINT) { calls.push_back("base KeyDown"); }
  afx_msg void OnChar(UINT, UINT, UINT) { calls.push_back("base Char"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 protected:
  // The derived map is searched first and the search ends at its entry, so the base's handler runs
  // only through the explicit call below. One WM_CHAR therefore leaves two records, the derived
  // one first.
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    calls.push_back("derived Char");
    CBaseWnd::OnChar(nChar, nRepCnt, nFlags);
  }
  // Replaces the text, then lets the default handling store it.
  afx_msg LRESULT OnSetText(WPARAM, LPARAM lParam) {
    calls.push_back(CString("SetText ") + reinterpret_cast<LPCTSTR>(lParam));
    // Default() passes on the message being handled with its original parameters, so none are
    // given here. Without this call the new text would never be stored and GetWindowText would not
    // return it.
    return Default();
  }
  DECLARE_MESSAGE_MAP()
};
// The second argument links this map to the next one searched. WM_KEYDOWN has no entry here and
// reaches its handler through CBaseWnd; naming CWnd instead would skip that map.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_WM_CHAR()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, MapsChainToTheBaseAndUnhandledMessagesGetTheDefault) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // Drops whatever creation may have recorded, so that the list compared below starts with the
  // messages sent here.
  wnd.calls.clear();
  wnd.SendMessage(WM_KEYDOWN, 'A', 0);
  wnd.SendMessage(WM_CHAR, 'a', 0);
  wnd.SetWindowText("new");
  EXPECT_EQ(wnd.calls, (std::vector<CString>{"base KeyDown", "derived Char", "base Char", "SetText new"}));
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, "new");
  // Neither map has an entry for this message, so the length of "new" comes from the default
  // handling.
  EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), 3);
}

class COverridingWnd : public CWnd {
 public:
  std::vector<UINT> seen;
  // Runs ahead of the map lookup, which CWnd::WindowProc does. Returning early for WM_USER
  // therefore keeps that message from both the map and the default handling, while the others must
  // be passed on or creation would not work normally.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    seen.push_back(message);
    if (message == WM_USER) return 5;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(MessageMapTest, AnOverriddenWindowProcedureSeesEveryMessageFirst) {
  COverridingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // The object must already be tied to its window while CreateEx is still running, or this early
  // message would miss the override.
  EXPECT_EQ(wnd.seen.front(), static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(wnd.SendMessage(WM_USER), 5);
  EXPECT_EQ(wnd.seen.back(), static_cast<UINT>(WM_USER));
}

#define NOTIFY_CODE 0x0400
#define NOTIFY_CODE_BOTH 0x0401
// NMHDR holds its code as an unsigned number, which is why the tests cast this value on the way in
// and the handler casts it back before printing.
#define LIST_CODE (-106)

// A control that handles some of its own notifications.
class CReflectingControl : public CWnd {
 public:
  // Points to the parent's list so that child and parent write into one sequence. The handlers use
  // it unchecked, so it must be set before a reflected message can arrive.
  std::vector<CString>* pCalls = nullptr;
  // What the _EX handler answers: TRUE keeps the notification from the parent.
  BOOL handled = FALSE;

  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
    CString call;
    call.Format("child CtlColor %u", nCtlColor);
    pCalls->push_back(call);
    // Leaves a mark on the device context, by which the test can tell that the child was given the
    // sender's context and not another one.
    pDC->SetTextColor(RGB(1, 2, 3));
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  }
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CString call;
    call.Format("child DrawItem %u", lpDrawItemStruct->itemID);
    pCalls->push_back(call);
  }

 protected:
  // A plain reflected handler returns nothing and so always keeps the notification: the parent
  // does not hear of it. The _EX form below lets the handler decide each time.
  afx_msg void OnUpdate() { pCalls->push_back("child OnUpdate"); }
  afx_msg BOOL OnBoth() {
    pCalls->push_back("child OnBoth");
    return handled;
  }
  afx_msg void OnEndEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    CString call;
    // As an unsigned number the code would print as 4294967190 instead of -106.
    call.Format("child OnEndEdit %d", static_cast<int>(pNMHDR->code));
    pCalls->push_back(call);
    *pResult = 3;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectingControl, CWnd)
ON_CONTROL_REFLECT(NOTIFY_CODE, OnUpdate)
ON_CONTROL_REFLECT_EX(NOTIFY_CODE_BOTH, OnBoth)
ON_NOTIFY_REFLECT(LIST_CODE, OnEndEdit)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

class CNotifiedParent : public CWnd {
 public:
  std::vector<CString> calls;
  // Starts outside the kinds 0 to 6, so a colour message that never reached OnCtlColor could not
  // pass for one of them.
  UINT lastKind = 99;

 protected:
  afx_msg void OnControlBoth() { calls.push_back("parent OnControlBoth"); }
  afx_msg void OnControlOther() { calls.push_back("parent OnControlOther"); }
  afx_msg void OnOtherNotify(NMHDR*, LRESULT* pResult) {
    calls.push_back("parent OnOtherNotify");
    *pResult = 4;
  }
  // Notes the kind and then leaves the answer to CWnd, whose OnCtlColor offers the message to the
  // child first. Returning a brush here without that call would end the reflection.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    lastKind = nCtlColor;
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNotifiedParent, CWnd)
ON_CONTROL(NOTIFY_CODE_BOTH, 5, OnControlBoth)
ON_CONTROL(NOTIFY_CODE + 2, 5, OnControlOther)
ON_NOTIFY(LIST_CODE + 1, 5, OnOtherNotify)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ReflectionTest : public WinTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // Set before the child is created, so that a notification sent during creation would already
    // find the list.
    child.pCalls = &parent.calls;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 5));
  }
  // Builds what a control sends its parent: the control's id in the low word, the code in the high
  // word and the control's handle in lParam. The id 5 must agree with the one given in SetUp and
  // in the parent's map.
  void Command(UINT code) {
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(5, code), reinterpret_cast<LPARAM>(child.m_hWnd));
  }

  // Declared before the child and so destroyed after it, which keeps the list behind pCalls alive
  // as long as the child.
  CNotifiedParent parent;
  CReflectingControl child;
};

TEST_F(ReflectionTest, CommandNotificationsReachTheChildFirst) {
  // The first code ends at the child. The second stops there only when handled is TRUE, so of its
  // two sendings one reaches the parent. The last, 0x0402, has no reflected entry and goes
  // straight to the parent's map.
  Command(NOTIFY_CODE);
  child.handled = FALSE;
  Command(NOTIFY_CODE_BOTH);
  child.handled = TRUE;
  Command(NOTIFY_CODE_BOTH);
  Command(NOTIFY_CODE + 2);
  EXPECT_EQ(parent.calls, (std::vector<CString>{"child OnUpdate", "child OnBoth", "parent OnControlBoth",
                                                "child OnBoth", "parent OnControlOther"}));
}

TEST_F(ReflectionTest, NotifyMessagesReachTheSendersObjectOrTheParentsMap) {
  NMHDR header{child.m_hWnd, 5, static_cast<UINT>(LIST_CODE)};
  EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header)), 3);
  // One above the reflected code, -105 has no entry in the child's map, so the parent's handler
  // answers. The results 3 and 4 show which of the two wrote through pResult.
  header.code = static_cast<UINT>(LIST_CODE + 1);
  EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header)), 4);
  EXPECT_EQ(parent.calls, (std::vector<CString>{"child OnEndEdit -106", "parent OnOtherNotify"}));
}

TEST_F(ReflectionTest, ControlColoursReachOnCtlColorWithTheirKindAndReflect) {
  // Ordered by the CTLCOLOR_ kinds, so that the index of a message is the kind that OnCtlColor
  // must receive: WM_CTLCOLOREDIT at 1 for CTLCOLOR_EDIT, WM_CTLCOLORSTATIC at 6 for
  // CTLCOLOR_STATIC.
  const UINT messages[] = {WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT,      WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN,
                           WM_CTLCOLORDLG,    WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC};
  CClientDC dc(&child);
  for (UINT kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kind);
    parent.calls.clear();
    const LRESULT brush =
        parent.SendMessage(messages[kind], reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(parent.lastKind, kind);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH)));
    CString expected;
    expected.Format("child CtlColor %u", kind);
    EXPECT_EQ(parent.calls, std::vector<CString>{expected});
  }
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
}

TEST_F(ReflectionTest, ControlColoursOfWindowsWithoutObjectsGetTheDefaultBrush) {
  // Made through the system call, this window has no CWnd object of its own to reflect to. The
  // parent's handler still runs, as lastKind shows, but the brush then comes from the default
  // handling.
  const HWND plain = CreateWindowEx(0, AFX_WND, "", WS_CHILD, 0, 0, 5, 5, parent.m_hWnd, nullptr, nullptr, nullptr);
  HDC hDC = GetDC(plain);
  EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(plain)),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
  EXPECT_EQ(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(plain)),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
  EXPECT_EQ(GetBkColor(hDC), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(parent.lastKind, static_cast<UINT>(CTLCOLOR_STATIC));
  ReleaseDC(plain, hDC);
}

TEST_F(ReflectionTest, OwnerDrawingIsReflectedToTheControl) {
  // The 5 is the control's id and the 3 the item's number, which the child prints. The device
  // context may stay null because the child's DrawItem does not draw.
  DRAWITEMSTRUCT item{ODT_LISTBOX, 5, 3, ODA_DRAWENTIRE, 0, child.m_hWnd, nullptr, RECT{0, 0, 1, 1}, 0};
  parent.SendMessage(WM_DRAWITEM, 5, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(parent.calls, std::vector<CString>{"child DrawItem 3"});
}

}  // namespace

namespace {

// A handler that throws, as a constructor may (a title tip whose class cannot
// be registered throws a resource exception): the exception goes no further
// than the window procedure, as in MFC.
#ifdef MMLKIT_SYSTEM_WINDOW_API
TEST_F(MessageMapTest, AnExceptionFromAHandlerStopsAtTheWindowProcedure) {
  GTEST_SKIP() << "needs the input driver, which the system build does not have yet";
}
#else
class CThrowingWnd : public CWnd {
 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // WM_CREATE is sent from within CreateEx, so the flag has to be set before that call.
    if (failCreation) AfxThrowResourceException();
    return CWnd::OnCreate(lpCreateStruct);
  }
  afx_msg void OnLButtonDown(UINT, CPoint) { AfxThrowResourceException(); }
  DECLARE_MESSAGE_MAP()

 public:
  bool failCreation = false;
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CHandlingApp : public CWinApp {
 public:
  // Passes the exception on to CWinApp after noting the message. The test counts on this, since
  // the reported total must also rise for exceptions that went through the application.
  LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override {
    messages.push_back(pMsg->message);
    return CWinApp::ProcessWndProcException(e, pMsg);
  }
  std::vector<UINT> messages;
};

TEST_F(MessageMapTest, AnExceptionFromAHandlerStopsAtTheWindowProcedure) {
  // Other tests may have raised the count already, so the checks compare against this starting
  // value.
  const int before = AfxGetReportedWndProcExceptionCount();
  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  // Without an application the default handling applies.
  EXPECT_EQ(wnd.SendMessage(WM_LBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(AfxGetReportedWndProcExceptionCount(), before + 1);
  {
    // The block limits the application's life: the first exception has to be met without one, the
    // next two with it.
    CHandlingApp app;
    CInputDriver driver;
    driver.Click(CInputDriver::ScreenPoint(&wnd, CPoint(5, 5)));
    CThrowingWnd failing;
    failing.failCreation = true;
    // An exception during WM_CREATE must make creation fail as a handler's refusal would, leaving
    // no window behind and the object without a handle.
    EXPECT_FALSE(failing.CreateEx(0, nullptr, "f", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    EXPECT_EQ(app.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_CREATE}));
  }
  // One exception without an application, then one from the click and one from the failed
  // creation.
  EXPECT_EQ(AfxGetReportedWndProcExceptionCount(), before + 3);
}
#endif

}  // namespace
