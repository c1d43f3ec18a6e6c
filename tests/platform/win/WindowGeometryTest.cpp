// Rectangles, coordinates, placement, visibility, activation, hit testing,
// enabling and the invalid area.
#include <iostream>

#include "WinTestSupport.h"

namespace {

using GeometryTest = WinTest;

struct FrameCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  // The metrics that make the frame on each side, the caption's and
  // whether the scroll bars take their widths.
  std::vector<int> frame;
  // A GetSystemMetrics index, or -1 for no caption. The test is for >= 0, since 0 is itself a
  // valid index.
  int caption;
  bool scrollBars;
};

// The client rectangle of a 200 x 200 window at (0, 0), from the system's
// metrics: their sizes are the system's to choose. The window is larger
// than the smallest one that a person can make.
CRect ExpectedClient(const FrameCase& test) {
  // The frame is equally wide on the four sides, so the horizontal metrics serve for both
  // directions. A border of 1 and an edge of 2, for example, would give an inset of 3 and a client
  // area from (3, 3) to (197, 197), before the caption lowers the top and the scroll bars take
  // from the right and bottom.
  int inset = 0;
  for (int metric : test.frame) inset += GetSystemMetrics(metric);
  CRect client(inset, inset, 200 - inset, 200 - inset);
  if (test.caption >= 0) client.top += GetSystemMetrics(test.caption);
  if (test.scrollBars) {
    client.right -= GetSystemMetrics(SM_CXVSCROLL);
    client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  }
  return client;
}

TEST_F(GeometryTest, ClientAreaFollowsBordersCaptionsAndScrollBars) {
  const FrameCase cases[] = {
      {"plain", WS_POPUP, 0, {}, -1, false},
      {"border", WS_POPUP | WS_BORDER, 0, {SM_CXBORDER}, -1, false},
      {"dialog frame", WS_POPUP | WS_DLGFRAME, 0, {SM_CXDLGFRAME}, -1, false},
      {"caption", WS_POPUP | WS_CAPTION, 0, {SM_CXDLGFRAME}, SM_CYCAPTION, false},
      {"sizing frame and caption", WS_OVERLAPPEDWINDOW, 0, {SM_CXFRAME}, SM_CYCAPTION, false},
      {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, {SM_CXEDGE}, -1, false},
      {"border and client edge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {SM_CXBORDER, SM_CXEDGE}, -1, false},
      {"tool window caption", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, {SM_CXDLGFRAME}, SM_CYSMCAPTION, false},
      {"scroll bars", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {}, -1, true},
      {"static edge", WS_POPUP, WS_EX_STATICEDGE, {SM_CXBORDER}, -1, false},
  };
  for (const FrameCase& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect expected = ExpectedClient(test);
#ifndef MMLKIT_SYSTEM_WINDOW_API
    EXPECT_EQ(AfxClientRectFromStyle(test.style, test.exStyle, CRect(0, 0, 200, 200)), expected);
#endif
    auto wnd = NewTopLevel(CRect(0, 0, 200, 200), test.style, test.exStyle);
    CRect client;
    wnd->GetClientRect(&client);
    // GetClientRect reports from (0, 0) whatever the frame, so this compares the size alone. The
    // place is checked through the origin below: the window stands at (0, 0), so screen
    // coordinates equal offsets within the window.
    EXPECT_EQ(client, CRect(0, 0, expected.Width(), expected.Height()));
    CPoint origin(0, 0);
    wnd->ClientToScreen(&origin);
    EXPECT_EQ(origin, expected.TopLeft());
  }
  // A window too small for its frame has an empty client area.
  auto tiny = NewTopLevel(CRect(0, 0, 4, 4), WS_POPUP | WS_CAPTION);
  CRect client;
  tiny->GetClientRect(&client);
  EXPECT_TRUE(client.IsRectEmpty());
}

TEST_F(GeometryTest, CoordinatesMapThroughNestedChildren) {
  auto top = NewTopLevel(CRect(100, 50, 400, 300), WS_POPUP | WS_VISIBLE | WS_BORDER);
  auto child = NewChild(top.get(), CRect(10, 20, 110, 70), 1, WS_VISIBLE | WS_BORDER);
  auto inner = NewChild(child.get(), CRect(5, 5, 15, 15));
  CRect rect;
  // Vertically the sum is 50 + 1 + 20 + 1 + 5 = 77. The inner window has no border, so its client
  // origin is its corner.
  inner->GetWindowRect(&rect);
  // 100 + 1 (top border) + 10 + 1 (child border) + 5
  EXPECT_EQ(rect, CRect(117, 77, 127, 87));
  CPoint point(0, 0);
  inner->ClientToScreen(&point);
  inner->ScreenToClient(&point);
  EXPECT_EQ(point, CPoint(0, 0));
  CRect mapped(0, 0, 2, 2);
  // Both sides are client coordinates, so the top window's border does not count: 10 + 1 + 5 = 16
  // across and 20 + 1 + 5 = 26 down.
  inner->MapWindowPoints(top.get(), &mapped);
  EXPECT_EQ(mapped, CRect(16, 26, 18, 28));
}

TEST_F(GeometryTest, MoveWindowReportsThePositionAndSizeAndInvalidates) {
  auto top = NewTopLevel(CRect(0, 0, 300, 300));
  auto child = NewChild(top.get(), CRect(0, 0, 10, 10));
  // Takes care of the painting due from creation, so that the update rectangle read at the end
  // stems from the move.
  AfxPumpMessages();
  CMessageSpy spy;
  spy.Watch(child->m_hWnd);
  spy.OnlyMessages({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE});
  child->MoveWindow(20, 30, 40, 50);
  ASSERT_EQ(spy.Messages().size(), 4u);
  EXPECT_EQ(spy.Messages()[0].message, static_cast<UINT>(WM_WINDOWPOSCHANGING));
  EXPECT_EQ(spy.Messages()[1].message, static_cast<UINT>(WM_WINDOWPOSCHANGED));
  EXPECT_NE(spy.Messages()[1].payload.Find("x=20 y=30 cx=40 cy=50"), -1);
  // The child has no border, so the client origin and size in WM_MOVE and WM_SIZE equal the
  // rectangle given to MoveWindow.
  EXPECT_EQ(spy.Messages()[2].lParam, MAKELPARAM(20, 30));
  EXPECT_EQ(spy.Messages()[3].lParam, MAKELPARAM(40, 50));
  CRect update;
  EXPECT_TRUE(child->GetUpdateRect(&update));
  EXPECT_EQ(update, CRect(0, 0, 40, 50));
}

struct PlacementCase {
  const char* name;
  CRect rect;  // in the parent's client coordinates
  UINT flags;
  // An empty list means that the request was announced but changed nothing.
  std::vector<UINT> messages;  // after WM_WINDOWPOSCHANGING
  bool repainted;
};

TEST_F(GeometryTest, PlacingAChildWhereItIsChangesAndPaintsNothing) {
  auto top = NewTopLevel(CRect(100, 100, 400, 400), WS_POPUP | WS_VISIBLE | WS_BORDER);
  auto child = NewChild(top.get(), CRect(20, 30, 60, 80), 1, WS_VISIBLE | WS_BORDER);
  // The order matters, as each case starts from where the one before left the child. "only the
  // size" widens it from 40 to 50, so "only the place" must keep a width of 50, from 25 to 75, and
  // "the frame" repeats that rectangle to change nothing but the frame.
  const PlacementCase cases[] = {
      {"the same rectangle", CRect(20, 30, 60, 80), SWP_NOZORDER, {}, false},
      {"the same rectangle, already on top", CRect(20, 30, 60, 80), 0, {}, false},
      {"shown when visible", CRect(20, 30, 60, 80), SWP_NOZORDER | SWP_SHOWWINDOW, {}, false},
      {"only the size", CRect(20, 30, 70, 80), SWP_NOZORDER, {WM_WINDOWPOSCHANGED, WM_SIZE}, true},
      // The system keeps the contents of a window that only moves.
      {"only the place", CRect(25, 30, 75, 80), SWP_NOZORDER, {WM_WINDOWPOSCHANGED, WM_MOVE}, false},
      {"the frame", CRect(25, 30, 75, 80), SWP_NOZORDER | SWP_FRAMECHANGED, {WM_WINDOWPOSCHANGED}, true},
      {"the place, the contents dropped",
       CRect(30, 30, 80, 80),
       SWP_NOZORDER | SWP_NOCOPYBITS,
       {WM_WINDOWPOSCHANGED, WM_MOVE},
       true},
  };
  for (const PlacementCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears the painting left by the case before, so that the update rectangle tells of this case
    // alone.
    AfxPumpMessages();
    CMessageSpy spy;
    spy.Watch(child->m_hWnd);
    spy.OnlyMessages({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE});
    // A null window to insert after means the top of the order, so the case with flags 0 does ask
    // for a place there. The child has no siblings and is on top already. With SWP_NOZORDER the
    // argument is ignored.
    child->SetWindowPos(nullptr, test.rect.left, test.rect.top, test.rect.Width(), test.rect.Height(), test.flags);
    ASSERT_FALSE(spy.Messages().empty());
    EXPECT_EQ(spy.Messages()[0].message, static_cast<UINT>(WM_WINDOWPOSCHANGING));
    std::vector<UINT> after;
    for (std::size_t i = 1; i < spy.Messages().size(); ++i) after.push_back(spy.Messages()[i].message);
    EXPECT_EQ(after, test.messages);
    CRect update;
    EXPECT_EQ(child->GetUpdateRect(&update), test.repainted ? TRUE : FALSE);
    // The offset of 101 is the parent's position of 100 and its border of 1, so a child at (20,
    // 30) is at (121, 131) on the screen.
    CRect window;
    child->GetWindowRect(&window);
    // The child's rectangle is in the client coordinates of its bordered
    // parent.
    EXPECT_EQ(window, test.rect + CPoint(101, 101));
  }
  CMessageSpy spy;
  spy.Watch(child->m_hWnd);
  // The last case left the child in exactly this rectangle. The spy has no message filter here, so
  // the count of 1 also rules out messages other than the request. In the flags, 0x17 is
  // SWP_NOSIZE, SWP_NOMOVE, SWP_NOZORDER and SWP_NOACTIVATE together: 1 + 2 + 4 + 16.
  child->MoveWindow(30, 30, 50, 50);
  ASSERT_EQ(spy.Messages().size(), 1u);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] whether the system marks what does not change in the request that the window hears "
               "is undocumented: only the place and size are checked\n";
  EXPECT_EQ(spy.Messages()[0].payload.Find("x=30 y=30 cx=50 cy=50 flags="), 0);
#else
  // What does not change is taken out of the request that the window hears.
  EXPECT_EQ(spy.Messages()[0].payload, "x=30 y=30 cx=50 cy=50 flags=0x17");
#endif
}

TEST_F(GeometryTest, AWindowWhoseClassDoesNotRedrawPaintsOnlyTheAreaThatItsNewSizeAdds) {
  // Zeroed, so the style has neither CS_HREDRAW nor CS_VREDRAW. With those a change of size would
  // invalidate the whole client area and the smaller update rectangles expected below would not
  // come about.
  WNDCLASS wc{};
  wc.lpfnWndProc = &DefWindowProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.lpszClassName = "XTestKeeping";
  ASSERT_TRUE(AfxRegisterClass(&wc));
  auto top = NewTopLevel(CRect(0, 0, 300, 300));
  const HWND child = CreateWindowEx(0, "XTestKeeping", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, top->m_hWnd,
                                    nullptr, AfxGetInstanceHandle(), nullptr);
  ASSERT_NE(child, nullptr);
  AfxPumpMessages();
  // Each case grows or shrinks the result of the one before, and the update is in the child's own
  // client coordinates. From 40 x 20 to 60 x 20 adds the strip from x = 40 to 60; from there to 60
  // x 35 adds y = 20 to 35, whatever the move; shrinking to 30 x 20 adds nothing.
  const struct {
    const char* name;
    CRect rect;  // in the parent's client coordinates
    CRect update;
  } cases[] = {
      {"wider", CRect(10, 10, 70, 30), CRect(40, 0, 60, 20)},
      {"taller and moved", CRect(20, 20, 80, 55), CRect(0, 20, 60, 35)},
      {"smaller", CRect(20, 20, 50, 40), CRect()},
  };
  // Each round ends by validating the child, so that the next finds only the area which its own
  // change adds.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ::MoveWindow(child, test.rect.left, test.rect.top, test.rect.Width(), test.rect.Height(), TRUE);
    CRect update;
    EXPECT_EQ(::GetUpdateRect(child, &update, FALSE), test.update.IsRectEmpty() ? FALSE : TRUE);
    EXPECT_EQ(update, test.update);
    ::ValidateRect(child, nullptr);
  }
  // A class cannot be unregistered while a window of it exists, so the child goes first instead of
  // waiting for its parent.
  DestroyWindow(child);
  EXPECT_TRUE(UnregisterClass("XTestKeeping", AfxGetInstanceHandle()));
}

// Puts itself where it is each time it paints.
class CReplacingWnd : public CWnd {
 public:
  int paints = 0;

 protected:
  // CPaintDC validates the window first. If the move to the same place invalidated it again, each
  // WM_PAINT would bring about the next one and the painting would not end.
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    CRect rect;
    GetWindowRect(&rect);
    // MoveWindow takes a child's rectangle in the parent's client coordinates while GetWindowRect
    // gives screen coordinates. Without this step the window would really move, by the parent's
    // position and border.
    GetParent()->ScreenToClient(&rect);
    MoveWindow(rect);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReplacingWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(GeometryTest, AWindowThatPutsItselfWhereItIsWhilePaintingPaintsOnce) {
  auto top = NewTopLevel(CRect(0, 0, 300, 300), WS_POPUP | WS_VISIBLE | WS_BORDER);
  CReplacingWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, "", WS_VISIBLE | WS_BORDER, CRect(10, 10, 50, 30), top.get(), 1));
  AfxPumpMessages();
  EXPECT_EQ(wnd.paints, 1);
  // Nothing at all is left to dispatch, so the move during painting has not queued another
  // WM_PAINT.
  EXPECT_EQ(AfxPumpMessages(), 0);
  EXPECT_EQ(wnd.paints, 1);
}

TEST_F(GeometryTest, WmMoveGivesTheClientOriginInTheParentsClientCoordinates) {
  auto top = NewTopLevel(CRect(100, 100, 400, 400), WS_POPUP | WS_VISIBLE | WS_BORDER);
  auto child = NewChild(top.get(), CRect(0, 0, 40, 40), 1, WS_VISIBLE | WS_BORDER);
  CMessageSpy spy;
  spy.OnlyMessages({WM_MOVE});
  child->MoveWindow(20, 30, 40, 40);
  // The spy watches no particular window, so the count of 2 also shows that the child gets no
  // WM_MOVE when its parent moves. Both points include the border of 1: 20 + 1 and 30 + 1 for the
  // child, 50 + 1 and 60 + 1 for the top window, whose coordinates are the screen's.
  top->MoveWindow(50, 60, 300, 300);
  ASSERT_EQ(spy.Messages().size(), 2u);
  EXPECT_EQ(spy.Messages()[0].lParam, MAKELPARAM(21, 31));
  EXPECT_EQ(spy.Messages()[1].lParam, MAKELPARAM(51, 61));
}

TEST_F(GeometryTest, ShowingWithoutActivationKeepsTheActiveWindowAndTheFocus) {
  auto main = NewTopLevel(CRect(0, 0, 300, 300), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  auto edit = NewChild(main.get(), CRect(0, 0, 50, 20));
  edit->SetFocus();
  auto tip = NewTopLevel(CRect(0, 0, 50, 20), WS_POPUP);
  CMessageSpy spy;
  spy.OnlyMessages({WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS, WM_SHOWWINDOW});

  // Being first in the order and being active are separate things: the tip goes to the top while
  // the main window stays active and its child keeps the focus.
  tip->SetWindowPos(&CWnd::wndTop, 10, 10, 60, 20, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  EXPECT_TRUE(tip->IsWindowVisible());
  EXPECT_EQ(GetTopWindow(nullptr), tip->m_hWnd);
  tip->ShowWindow(SW_HIDE);
  tip->ShowWindow(SW_SHOWNA);
  EXPECT_EQ(CWnd::GetActiveWindow(), main.get());
  EXPECT_EQ(CWnd::GetFocus(), edit.get());
  // WM_ACTIVATE and the focus messages are let through by the filter as well, so seeing none of
  // them shows that the focus did not go away and come back in between.
  for (const CSpiedMessage& message : spy.Messages()) EXPECT_EQ(message.message, static_cast<UINT>(WM_SHOWWINDOW));

  // Showing with activation makes the tip active and gives it the focus.
  // Whether showing a window already visible activates it is left open by
  // the documentation, so the tip is hidden first.
  tip->ShowWindow(SW_HIDE);
  tip->ShowWindow(SW_SHOW);
  EXPECT_EQ(CWnd::GetActiveWindow(), tip.get());
  EXPECT_EQ(CWnd::GetFocus(), tip.get());
}

TEST_F(GeometryTest, TopmostWindowsStayAboveOthers) {
  auto topmost = NewTopLevel(CRect(0, 0, 10, 10), WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST);
  auto plain = NewTopLevel(CRect(0, 0, 10, 10), WS_POPUP);
  // wndTop raises a window only within its own group, so the plain one stays below the topmost
  // window although it is placed later. Both cover the same area, so the hit test sees the same
  // order.
  plain->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  EXPECT_EQ(GetTopWindow(nullptr), topmost->m_hWnd);
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(5, 5)), topmost.get());
  // This moves the window into the topmost group, and to the front of it, past the one that was
  // there before.
  plain->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetTopWindow(nullptr), plain->m_hWnd);
}

class CTransparentWnd : public CWnd {
 protected:
  afx_msg LRESULT OnNcHitTest(CPoint) { return HTTRANSPARENT; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTransparentWnd, CWnd)
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

TEST_F(GeometryTest, WindowFromPointFindsTheDeepestVisibleEnabledWindow) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  auto lower = NewChild(top.get(), CRect(0, 0, 50, 50), 1);
  auto upper = NewChild(top.get(), CRect(0, 0, 50, 50), 2);
  // Children made later lie below those made earlier.
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), lower.get());
  auto inner = NewChild(lower.get(), CRect(0, 0, 20, 20), 3);
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), inner.get());
  // The hit test passes over a disabled child and finds its parent at the same point; hiding that
  // parent in turn uncovers the sibling below.
  inner->EnableWindow(FALSE);
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), lower.get());
  lower->ShowWindow(SW_HIDE);
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), upper.get());
  CTransparentWnd glass;
  ASSERT_TRUE(glass.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 100), top.get(), 4));
  top->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  ::SetWindowPos(glass.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The glass covers the point and lies on top, but its HTTRANSPARENT sends the search on to the
  // sibling beneath it.
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), upper.get());
  // Where none of the program's windows is, the point belongs to none of
  // them: the real system answers with its desktop or a shell's window.
  const CWnd* pNone = CWnd::WindowFromPoint(CPoint(500, 500));
  EXPECT_TRUE(pNone == nullptr || (pNone != top.get() && !::IsChild(top->m_hWnd, pNone->m_hWnd)));
}

TEST_F(GeometryTest, NewTopLevelWindowsGoOnTopAndNewChildrenBelowTheirSiblings) {
  auto first = NewTopLevel(CRect(0, 0, 100, 100));
  auto second = NewTopLevel(CRect(0, 0, 100, 100));
  // Both windows cover the same area, so the answer depends on their order alone.
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(50, 50)), second.get());
  EXPECT_EQ(GetTopWindow(nullptr), second->m_hWnd);

  // Children are made in tab order, the first on top.
  auto older = NewChild(second.get(), CRect(0, 0, 50, 50), 1);
  auto newer = NewChild(second.get(), CRect(0, 0, 50, 50), 2);
  EXPECT_EQ(::GetWindow(second->m_hWnd, GW_CHILD), older->m_hWnd);
  EXPECT_EQ(::GetWindow(older->m_hWnd, GW_HWNDNEXT), newer->m_hWnd);
  EXPECT_EQ(second->ChildWindowFromPoint(CPoint(10, 10)), older.get());
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), older.get());
  const CString before = AfxSnapshotWindowTree(second->m_hWnd);
  // The snapshot lists siblings from the top down, so the position of the text gives the order.
  // The blanks around the id keep " id=1 " from matching a longer number.
  EXPECT_LT(before.Find(" id=1 "), before.Find(" id=2 "));

  // Raised, the newer child is the one under the point and first in the
  // snapshot.
  newer->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(second->ChildWindowFromPoint(CPoint(10, 10)), newer.get());
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), newer.get());
  const CString snapshot = AfxSnapshotWindowTree(second->m_hWnd);
  EXPECT_LT(snapshot.Find(" id=2 "), snapshot.Find(" id=1 "));
}

TEST_F(GeometryTest, InvalidatingGivesOneWmPaintOnTheNextPumpForVisibleWindows) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  // The style 0 leaves out WS_VISIBLE, so this child may be invalidated but must not be painted.
  auto hidden = NewChild(top.get(), CRect(0, 0, 10, 10), 1, 0);
  AfxPumpMessages();
  CMessageSpy spy;
  spy.OnlyMessages({WM_PAINT, WM_ERASEBKGND});
  // Two separate areas, neither asking for erasing, must be joined into a single WM_PAINT without
  // a WM_ERASEBKGND. Nothing is sent before the pump runs.
  top->InvalidateRect(CRect(5, 5, 10, 10), FALSE);
  top->InvalidateRect(CRect(20, 20, 30, 30), FALSE);
  hidden->Invalidate();
  EXPECT_TRUE(spy.Messages().empty());
  AfxPumpMessages();
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].hWnd, top->m_hWnd);
  AfxPumpMessages();
  EXPECT_EQ(spy.Messages().size(), 1u);

  // Painting what asks for erasing sends WM_ERASEBKGND within WM_PAINT.
  top->Invalidate(TRUE);
  AfxPumpMessages();
  ASSERT_EQ(spy.Messages().size(), 3u);
  EXPECT_EQ(spy.Messages()[2].message, static_cast<UINT>(WM_ERASEBKGND));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the system's hooks do not tell when a message taken from the queue has been handled: "
               "the nesting of WM_ERASEBKGND within WM_PAINT is not checked\n";
#else
  // One level deeper means that the erasing was sent while WM_PAINT was still being handled, and
  // not after it.
  EXPECT_EQ(spy.Messages()[2].nDepth, spy.Messages()[1].nDepth + 1);
#endif
}

TEST_F(GeometryTest, EnablingSendsWmEnableAndADisabledWindowLosesTheFocus) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  auto child = NewChild(top.get(), CRect(0, 0, 10, 10));
  child->SetFocus();
  CMessageSpy spy;
  spy.OnlyMessages({WM_ENABLE, WM_KILLFOCUS});
  // EnableWindow returns whether the window was disabled before, not whether the call succeeded:
  // FALSE here, and TRUE when it is enabled again below.
  EXPECT_FALSE(child->EnableWindow(FALSE));
  EXPECT_FALSE(child->IsWindowEnabled());
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
  EXPECT_TRUE(child->EnableWindow(TRUE));
  ASSERT_EQ(spy.Messages().size(), 3u);
  // The focus is lost before WM_ENABLE arrives. Enabling the window again does not give it back,
  // as no further focus message is among the three.
  EXPECT_EQ(spy.Messages()[0].message, static_cast<UINT>(WM_KILLFOCUS));
  EXPECT_EQ(spy.Messages()[1].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(spy.Messages()[2].wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(GeometryTest, DefaultPlacementUsesThreeQuartersOfTheScreen) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "x", WS_OVERLAPPED, CFrameWnd::rectDefault, nullptr, 0));
  CRect rect;
  wnd.GetWindowRect(&rect);
  // Three quarters of a screen of 1024 x 768: 1024 * 3 / 4 = 768 and 768 * 3 / 4 = 576. The
  // numbers hold for that screen size alone.
  EXPECT_EQ(rect, CRect(0, 0, 768, 576));
}

}  // namespace
