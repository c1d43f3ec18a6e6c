// What a host's window classes rely on: a handler that calls CWnd's own
// gets the message's default handling (here the subclassed control's own
// procedure, with the message as it came), every handler signature decodes
// its arguments, and owner-drawing messages reach the control that draws.
#include "WinTestSupport.h"

namespace {

using HostHandlersTest = WinTest;

// The control's own procedure: remembers the last message and answers 7.
MSG g_lastReceived{};
LRESULT CALLBACK RecordingControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // SendMessage supplies no time or cursor position, so these stay zero. The test compares only
  // the window, the message and its two arguments.
  g_lastReceived = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
  // Neither 0 nor 1, the usual answers of default handling, so a 7 at the sender shows that the
  // answer came from this procedure.
  return 7;
}

HWND NewRecordingControl(CWnd& parent, int nID) {
  WNDCLASS control{};
  control.lpfnWndProc = &RecordingControlProc;
  control.lpszClassName = "RecordingControl";
  EXPECT_TRUE(AfxRegisterClass(&control));
  return CreateWindowEx(0, control.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent.m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr, nullptr);
}

// A host's class over the control: each handler records what it was given
// and leaves the rest to CWnd's.
class CHostControl : public CWnd {
 public:
  // The text of the latest handler call. The test empties it before each message, so an empty text
  // means that no handler ran.
  CString last;
  // Set by the test before it sends anything, since Name can tell the parent from other windows
  // only by this pointer.
  CWnd* pParentObject = nullptr;

 protected:
  // Turns a window pointer into a word, so the expected texts don't depend on addresses. The
  // parent is recognized by object identity, so a handler that got a different wrapper for the
  // same handle would record "other".
  CString Name(const CWnd* pWnd) const {
    if (pWnd == nullptr) return "null";
    if (pWnd == this) return "self";
    return pWnd == pParentObject ? "parent" : "other";
  }
  // Numbers a handler doesn't pass are written as 0, so each text of this form ends in three
  // numbers. Widening to long long keeps both negative coordinates and large flags as they are.
  void Record(const char* name, long long a = 0, long long b = 0, long long c = 0) {
    last.Format("%s %lld %lld %lld", name, a, b, c);
  }
  // Chosen when the second argument is a window; a call with the name alone can only take the
  // other overload. The cast is needed because a CString object can't go through the variable
  // arguments of Format, and the temporary lives until the call ends.
  void Record(const char* name, const CWnd* pWnd, long long a = 0, long long b = 0) {
    last.Format("%s %s %lld %lld", name, static_cast<LPCTSTR>(Name(pWnd)), a, b);
  }

  afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs) {
    // -1 would show that the pointer was lost on the way; otherwise the width proves that the
    // handler got the sender's own structure.
    Record("NcCreate", lpcs != nullptr ? lpcs->cx : -1);
    return CWnd::OnNcCreate(lpcs);
  }
  // The comma keeps the order: record first, then pass on. The CWnd handler forwards the message
  // to the control's procedure, which is how g_lastReceived gets filled.
  afx_msg void OnDestroy() { Record("Destroy"), CWnd::OnDestroy(); }
  afx_msg void OnClose() { Record("Close"), CWnd::OnClose(); }
  afx_msg void OnPaint() { Record("Paint"), CWnd::OnPaint(); }
  afx_msg void OnNcPaint() { Record("NcPaint"), CWnd::OnNcPaint(); }
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    // Records 1 only if the handle arrived as an object with a real context inside.
    Record("EraseBkgnd", pDC != nullptr && pDC->GetSafeHdc() != nullptr);
    return CWnd::OnEraseBkgnd(pDC);
  }
  afx_msg void OnMove(int x, int y) { Record("Move", x, y), CWnd::OnMove(x, y); }
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) {
    Record("ShowWindow", bShow, nStatus), CWnd::OnShowWindow(bShow, nStatus);
  }
  afx_msg void OnEnable(BOOL bEnable) { Record("Enable", bEnable), CWnd::OnEnable(bEnable); }
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    Record("WindowPosChanging", lpwndpos->cx, lpwndpos->cy), CWnd::OnWindowPosChanging(lpwndpos);
  }
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    Record("WindowPosChanged", lpwndpos->cx, lpwndpos->cy), CWnd::OnWindowPosChanged(lpwndpos);
  }
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    // The window is written first here although it is the handler's second argument, because of
    // the order of Record's parameters.
    Record("Activate", pWndOther, nState, bMinimized), CWnd::OnActivate(nState, pWndOther, bMinimized);
  }
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    Record("ActivateApp", bActive, dwThreadID), CWnd::OnActivateApp(bActive, dwThreadID);
  }
  afx_msg BOOL OnNcActivate(BOOL bActive) {
    Record("NcActivate", bActive);
    // Handlers that return a value pass on what CWnd's returned, so the control's 7 reaches the
    // sender.
    return CWnd::OnNcActivate(bActive);
  }
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    Record("SetCursor", pWnd, nHitTest, message);
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
  }
  afx_msg void OnSetFocus(CWnd* pOldWnd) { Record("SetFocus", pOldWnd), CWnd::OnSetFocus(pOldWnd); }
  afx_msg void OnCaptureChanged(CWnd* pWnd) { Record("CaptureChanged", pWnd), CWnd::OnCaptureChanged(pWnd); }
  afx_msg void OnCancelMode() { Record("CancelMode"), CWnd::OnCancelMode(); }
  afx_msg void OnSysColorChange() { Record("SysColorChange"), CWnd::OnSysColorChange(); }
  afx_msg UINT OnGetDlgCode() {
    Record("GetDlgCode");
    return CWnd::OnGetDlgCode();
  }
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point) {
    Record("ContextMenu", pWnd, point.x, point.y), CWnd::OnContextMenu(pWnd, point);
  }
  afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    // Two windows fit neither Record overload, so the text is formatted here: the flag, the window
    // being activated, then the one being deactivated.
    last.Format("MDIActivate %d %s %s", bActivate, static_cast<LPCTSTR>(Name(pActivateWnd)),
                static_cast<LPCTSTR>(Name(pDeactivateWnd)));
    CWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  }
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The two counts come from one LPARAM: the repeat count in its low word, the flags in its high
    // word.
    Record("Char", nChar, nRepCnt, nFlags), CWnd::OnChar(nChar, nRepCnt, nFlags);
  }
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    Record("SysKeyDown", nChar, nRepCnt, nFlags), CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
  }
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    Record("SysKeyUp", nChar, nRepCnt, nFlags), CWnd::OnSysKeyUp(nChar, nRepCnt, nFlags);
  }
  afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    Record("SysChar", nChar, nRepCnt, nFlags), CWnd::OnSysChar(nChar, nRepCnt, nFlags);
  }
// The mouse handlers share one signature, so the macro writes them all. #Handler gives the
// recorded name and On##Handler both the method and the CWnd method it calls, so the two can't
// differ.
#define HOST_MOUSE_HANDLER(Handler)                                               \
  afx_msg void On##Handler(UINT nFlags, CPoint point) {                           \
    Record(#Handler, nFlags, point.x, point.y), CWnd::On##Handler(nFlags, point); \
  }
  HOST_MOUSE_HANDLER(LButtonDblClk)
  HOST_MOUSE_HANDLER(RButtonDown)
  HOST_MOUSE_HANDLER(RButtonUp)
  HOST_MOUSE_HANDLER(RButtonDblClk)
  HOST_MOUSE_HANDLER(MButtonDown)
  HOST_MOUSE_HANDLER(MButtonUp)
  HOST_MOUSE_HANDLER(MButtonDblClk)
  HOST_MOUSE_HANDLER(NcMouseMove)
  HOST_MOUSE_HANDLER(NcLButtonDown)
  HOST_MOUSE_HANDLER(NcLButtonUp)
  HOST_MOUSE_HANDLER(NcLButtonDblClk)
  HOST_MOUSE_HANDLER(NcRButtonDown)
  HOST_MOUSE_HANDLER(NcRButtonUp)
  HOST_MOUSE_HANDLER(NcMButtonDown)
  HOST_MOUSE_HANDLER(NcMButtonUp)
#undef HOST_MOUSE_HANDLER
  DECLARE_MESSAGE_MAP()
};
// A handler runs only if its entry is here. Without one the message would still reach the control,
// but the recorded text would stay empty and the control's 7 would come back where the test
// expects 0.
BEGIN_MESSAGE_MAP(CHostControl, CWnd)
ON_WM_NCCREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_PAINT()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_WM_MOVE()
ON_WM_SHOWWINDOW()
ON_WM_ENABLE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_WINDOWPOSCHANGED()
ON_WM_ACTIVATE()
ON_WM_ACTIVATEAPP()
ON_WM_NCACTIVATE()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_CAPTURECHANGED()
ON_WM_CANCELMODE()
ON_WM_SYSCOLORCHANGE()
ON_WM_GETDLGCODE()
ON_WM_CONTEXTMENU()
ON_WM_MDIACTIVATE()
ON_WM_CHAR()
ON_WM_SYSKEYDOWN()
ON_WM_SYSKEYUP()
ON_WM_SYSCHAR()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_RBUTTONDBLCLK()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MBUTTONDBLCLK()
ON_WM_NCMOUSEMOVE()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONUP()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_NCRBUTTONDOWN()
ON_WM_NCRBUTTONUP()
ON_WM_NCMBUTTONDOWN()
ON_WM_NCMBUTTONUP()
END_MESSAGE_MAP()

struct HandlerCase {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // Serves both as the text the handler must record and as the trace that names the failing row.
  const char* expected;
  // What the handler returns: the control's own answer where the handler
  // returns CWnd's, 0 where it returns nothing.
  LRESULT result;
};

TEST_F(HostHandlersTest, CWndsHandlersGiveTheMessageAsItCameToTheSubclassedControl) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 100));
  const HWND hWndControl = NewRecordingControl(*parent, 5);
  ASSERT_NE(hWndControl, nullptr);
  CHostControl control;
  control.pParentObject = parent.get();
  // The window exists before it is subclassed, so its real creation messages have passed and the
  // WM_NCCREATE in the table is the first one the class sees.
  ASSERT_TRUE(control.SubclassDlgItem(5, parent.get()));
  ASSERT_EQ(control.m_hWnd, hWndControl);

  CREATESTRUCT create{};
  create.cx = 33;
  WINDOWPOS position{};
  position.cx = 40, position.cy = 50;
  CClientDC dc(parent.get());
  // The same handle in both argument types, because some messages carry the window in WPARAM and
  // others in LPARAM.
  const WPARAM parentHandle = reinterpret_cast<WPARAM>(parent->m_hWnd);
  const LPARAM parentArgument = reinterpret_cast<LPARAM>(parent->m_hWnd);
  // Words are split and signed as the handlers need: MAKELPARAM(-5, 6) must come back as -5, not
  // 65531. Key flags are the high word, so 0x20380001 gives 0x2038, or 8248, with a repeat count
  // of 1. WM_MDIACTIVATE carries the deactivated window first and the activated one second; the
  // flag is 1 when the activated one is this control. WM_DESTROY and WM_CLOSE are sent by hand to
  // a procedure that only records, so the window lives on for the later rows.
  const HandlerCase cases[] = {
      {WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create), "NcCreate 33 0 0", 7},
      {WM_DESTROY, 0, 0, "Destroy 0 0 0", 0},
      {WM_CLOSE, 0, 0, "Close 0 0 0", 0},
      {WM_PAINT, 0, 0, "Paint 0 0 0", 0},
      {WM_NCPAINT, 1, 0, "NcPaint 0 0 0", 0},
      {WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0, "EraseBkgnd 1 0 0", 7},
      {WM_MOVE, 0, MAKELPARAM(-5, 6), "Move -5 6 0", 0},
      {WM_SHOWWINDOW, TRUE, 3, "ShowWindow 1 3 0", 0},
      {WM_ENABLE, FALSE, 0, "Enable 0 0 0", 0},
      {WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position), "WindowPosChanging 40 50 0", 0},
      {WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position), "WindowPosChanged 40 50 0", 0},
      {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), parentArgument, "Activate parent 2 1", 0},
      {WM_ACTIVATEAPP, TRUE, 42, "ActivateApp 1 42 0", 0},
      {WM_NCACTIVATE, TRUE, 0, "NcActivate 1 0 0", 7},
      {WM_SETCURSOR, parentHandle, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "SetCursor parent 1 512", 7},
      {WM_SETFOCUS, parentHandle, 0, "SetFocus parent 0 0", 0},
      {WM_SETFOCUS, 0, 0, "SetFocus null 0 0", 0},
      {WM_CAPTURECHANGED, 0, parentArgument, "CaptureChanged parent 0 0", 0},
      {WM_CANCELMODE, 0, 0, "CancelMode 0 0 0", 0},
      {WM_SYSCOLORCHANGE, 0, 0, "SysColorChange 0 0 0", 0},
      {WM_GETDLGCODE, 0, 0, "GetDlgCode 0 0 0", 7},
      {WM_CONTEXTMENU, parentHandle, MAKELPARAM(30, -40), "ContextMenu parent 30 -40", 0},
      {WM_MDIACTIVATE, parentHandle, reinterpret_cast<LPARAM>(hWndControl), "MDIActivate 1 self parent", 0},
      {WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWndControl), parentArgument, "MDIActivate 0 parent self", 0},
      {WM_CHAR, 'x', 0x002D0001, "Char 120 1 45", 0},
      {WM_SYSKEYDOWN, VK_MENU, 0x20380001, "SysKeyDown 18 1 8248", 0},
      {WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0380001u), "SysKeyUp 18 1 49208", 0},
      {WM_SYSCHAR, 'f', 0x20210001, "SysChar 102 1 8225", 0},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 2), "LButtonDblClk 1 1 2", 0},
      {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 4), "RButtonDown 2 3 4", 0},
      {WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(-3, 4), "RButtonUp 8 -3 4", 0},
      {WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(5, 6), "RButtonDblClk 2 5 6", 0},
      {WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(7, 8), "MButtonDown 16 7 8", 0},
      {WM_MBUTTONUP, 0, MAKELPARAM(7, -8), "MButtonUp 0 7 -8", 0},
      {WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(9, 10), "MButtonDblClk 16 9 10", 0},
      {WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(100, 200), "NcMouseMove 2 100 200", 0},
      {WM_NCLBUTTONDOWN, HTLEFT, MAKELPARAM(-100, 200), "NcLButtonDown 10 -100 200", 0},
      {WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(1, 1), "NcLButtonUp 2 1 1", 0},
      {WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(2, 2), "NcLButtonDblClk 2 2 2", 0},
      {WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(3, 3), "NcRButtonDown 2 3 3", 0},
      {WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(4, 4), "NcRButtonUp 2 4 4", 0},
      {WM_NCMBUTTONDOWN, HTCAPTION, MAKELPARAM(5, 5), "NcMButtonDown 2 5 5", 0},
      {WM_NCMBUTTONUP, HTCAPTION, MAKELPARAM(6, 6), "NcMButtonUp 2 6 6", 0},
  };
  for (const HandlerCase& test : cases) {
    SCOPED_TRACE(test.expected);
    control.last.Empty();
    // Emptied along with the text, so that what an earlier row left behind can't make this one
    // pass.
    g_lastReceived = MSG{};
    // A handler without a return value answers 0, even though the control's procedure answered 7
    // to the call inside it.
    EXPECT_EQ(::SendMessage(hWndControl, test.message, test.wParam, test.lParam), test.result);
    EXPECT_EQ(control.last, test.expected);
    EXPECT_EQ(g_lastReceived.hwnd, hWndControl);
    EXPECT_EQ(g_lastReceived.message, test.message);
    // The arguments are compared as raw values, so the control must get them bit for bit. This
    // covers parts the handler never sees, such as the 1 in WM_NCPAINT's WPARAM.
    EXPECT_EQ(g_lastReceived.wParam, test.wParam);
    EXPECT_EQ(g_lastReceived.lParam, test.lParam);
  }

  // Unsubclassed, the control gets its messages directly again.
  EXPECT_EQ(control.UnsubclassWindow(), hWndControl);
  // Unsubclassing empties the object but leaves the window alive, which the message sent next
  // depends on.
  EXPECT_EQ(control.m_hWnd, nullptr);
  control.last.Empty();
  // With CHostControl in between, WM_CANCELMODE answered 0; now the control's own 7 comes straight
  // back.
  EXPECT_EQ(::SendMessage(hWndControl, WM_CANCELMODE, 0, 0), 7);
  EXPECT_EQ(g_lastReceived.message, static_cast<UINT>(WM_CANCELMODE));
  EXPECT_TRUE(control.last.IsEmpty());
  // No object holds the window any more, so it is destroyed through its handle.
  EXPECT_TRUE(::DestroyWindow(hWndControl));
}

TEST_F(HostHandlersTest, SubclassDlgItemRefusesAMissingOrTakenControl) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 100));
  const HWND hWndControl = NewRecordingControl(*parent, 5);
  CHostControl missing;
  // The parent has a control numbered 5 but none numbered 6. The failed call must leave the object
  // empty.
  EXPECT_FALSE(missing.SubclassDlgItem(6, parent.get()));
  EXPECT_EQ(missing.m_hWnd, nullptr);
  // Without a parent there is nowhere to look for the number.
  EXPECT_FALSE(missing.SubclassDlgItem(5, nullptr));
  CHostControl first, second;
  ASSERT_TRUE(first.SubclassDlgItem(5, parent.get()));
  // A window can belong to one permanent object at a time, so the second one is refused and the
  // first stays attached, as the lookup below confirms.
  EXPECT_FALSE(second.SubclassDlgItem(5, parent.get()));
  EXPECT_EQ(second.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWndControl), &first);
  // Destroying through the attached object ends the control's window as well, although the object
  // didn't create it.
  EXPECT_TRUE(first.DestroyWindow());
  EXPECT_FALSE(::IsWindow(hWndControl));
}

// An owner-drawn control that sorts, measures and deletes its own items.
class COwnerDrawnControl : public CWnd {
 public:
  // The data of the last deleted item. It stays 0 until a delete message gets here.
  ULONG_PTR deleted = 0;

 protected:
  // Called through the map's reflect entry when the parent gets the message. The height is written
  // into the sender's own structure, where the test reads it back.
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) { lpMeasureItemStruct->itemHeight = 17; }
  int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
    // Never answers 0, so a 0 at the sender can't have come from this method. Equal items would
    // count as 1.
    return lpCompareItemStruct->itemData1 < lpCompareItemStruct->itemData2 ? -1 : 1;
  }
  void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) { deleted = lpDeleteItemStruct->itemData; }
  DECLARE_MESSAGE_MAP()
};
// The reflect entries handle messages that were sent to the parent and handed back to the control;
// the parent needs no handler of its own.
BEGIN_MESSAGE_MAP(COwnerDrawnControl, CWnd)
ON_WM_MEASUREITEM_REFLECT()
ON_WM_COMPAREITEM_REFLECT()
ON_WM_DELETEITEM_REFLECT()
END_MESSAGE_MAP()

TEST_F(HostHandlersTest, OwnerDrawingMessagesToTheParentReachTheControl) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 100));
  COwnerDrawnControl control;
  ASSERT_TRUE(control.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), parent.get(), 9));

  // The items hold 10 and 20, so the first sorts before the second and the answer is -1. With 30
  // in its place the answer becomes 1, which also shows that the result travels back through the
  // parent.
  COMPAREITEMSTRUCT compare{ODT_LISTBOX, 9, control.m_hWnd, 0, 10, 1, 20, 0};
  EXPECT_EQ(parent->SendMessage(WM_COMPAREITEM, 9, reinterpret_cast<LPARAM>(&compare)), -1);
  compare.itemData1 = 30;
  EXPECT_EQ(parent->SendMessage(WM_COMPAREITEM, 9, reinterpret_cast<LPARAM>(&compare)), 1);

  // This structure has no field for a window, so the control can be found only by its number, 9.
  // The compare and delete structures also carry its handle.
  MEASUREITEMSTRUCT measure{ODT_LISTBOX, 9, 0, 0, 0, 0};
  parent->SendMessage(WM_MEASUREITEM, 9, reinterpret_cast<LPARAM>(&measure));
  EXPECT_EQ(measure.itemHeight, 17u);

  DELETEITEMSTRUCT deleteItem{ODT_LISTBOX, 9, 0, control.m_hWnd, 77};
  parent->SendMessage(WM_DELETEITEM, 9, reinterpret_cast<LPARAM>(&deleteItem));
  // Item data of 77 arrived unchanged in the control.
  EXPECT_EQ(control.deleted, 77u);

  // A record naming no control of this parent gets the default handling.
  COMPAREITEMSTRUCT stray{ODT_LISTBOX, 8, nullptr, 0, 10, 1, 20, 0};
  // No child is numbered 8 and the handle is null, so no control compares the items. The 0 is the
  // default answer, where COwnerDrawnControl would have given -1 for 10 and 20.
  EXPECT_EQ(parent->SendMessage(WM_COMPAREITEM, 8, reinterpret_cast<LPARAM>(&stray)), 0);
  DELETEITEMSTRUCT strayDelete{ODT_LISTBOX, 8, 0, nullptr, 55};
  parent->SendMessage(WM_DELETEITEM, 8, reinterpret_cast<LPARAM>(&strayDelete));
  // Still 77 and not 55: a message for an unknown control isn't given to whichever control happens
  // to be there.
  EXPECT_EQ(control.deleted, 77u);
}

}  // namespace
