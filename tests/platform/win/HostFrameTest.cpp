// Frames and window relations as a host uses them: the MDI operations of
// the frame and its children, finding a control's frame, messages to every
// descendant, owners, control numbers, texts, the non-client hit test and
// the scroll bars.
#include <cstring>
#include <iostream>

#include "WinTestSupport.h"

namespace {

// A window that counts one message.
class CCountingWnd : public CWnd {
 public:
  UINT counted = WM_USER;
  int count = 0;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == counted) ++count;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

using HostFrameTest = WinTest;

class HostFrameFixture : public WinTest {
 protected:
  void SetUp() override {
    frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Main"));
    app.m_pMainWnd = frame;
  }
  void TearDown() override {
    if (app.m_pMainWnd != nullptr) app.m_pMainWnd->DestroyWindow();
    WinTest::TearDown();
  }
  // A child of the main window's MDI client, found without naming the frame.
  CMDIChildWnd* AddChild(const char* name) {
    auto* child = new CMDIChildWnd;
    EXPECT_TRUE(child->Create(nullptr, name));
    return child;
  }

  CWinApp app;
  CMDIFrameWnd* frame = nullptr;
};

TEST_F(HostFrameFixture, ChildrenAreActivatedInTurnAndDestroyedThroughTheClient) {
  EXPECT_EQ(AfxGetMainWnd(), frame);
  EXPECT_EQ(frame->GetActiveFrame(), frame);
  CMDIChildWnd* one = AddChild("one");
  CMDIChildWnd* two = AddChild("two");
  CMDIChildWnd* three = AddChild("three");
  EXPECT_EQ(one->GetMDIFrame(), frame);
  EXPECT_EQ(frame->MDIGetActive(), three);
  EXPECT_EQ(frame->GetActiveFrame(), three);
  EXPECT_EQ(three->GetActiveFrame(), three);
  // The picture of the tree says that the client has an active child.
  EXPECT_NE(AfxSnapshotWindowTree(frame->m_hWnd).Find("active-child"), -1);

  // The next child in z-order, and after the last the first again.
  std::vector<CMDIChildWnd*> order;
  for (int i = 0; i < 4; ++i) {
    frame->MDINext();
    order.push_back(frame->MDIGetActive());
  }
  std::vector<CMDIChildWnd*> siblings;
  for (CWnd* child = one->GetParent()->GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow()) {
    siblings.push_back(static_cast<CMDIChildWnd*>(child));
  }
  ASSERT_EQ(siblings.size(), 3u);
  const auto next = [&siblings](CMDIChildWnd* child) {
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == child) return siblings[(i + 1) % siblings.size()];
    }
    return static_cast<CMDIChildWnd*>(nullptr);
  };
  EXPECT_EQ(order[0], next(three));
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], next(order[i - 1]));

  two->MDIActivate();
  EXPECT_EQ(frame->MDIGetActive(), two);
  // Destroying the active child activates another; the others stay.
  const HWND twoHandle = two->m_hWnd;
  two->MDIDestroy();
  EXPECT_FALSE(IsWindow(twoHandle));
  CMDIChildWnd* active = frame->MDIGetActive();
  EXPECT_TRUE(active == one || active == three);
  const HWND oneHandle = one->m_hWnd;
  one->MDIDestroy();
  three->MDIDestroy();
  EXPECT_FALSE(IsWindow(oneHandle));
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  // With no children, the next child is none.
  frame->MDINext();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
}

TEST_F(HostFrameFixture, AChildNeedsAnMdiFrame) {
  // Without a parent the main window is the frame; a main window that is
  // not an MDI frame is none.
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, "Plain"));
  EXPECT_EQ(plain->GetActiveFrame(), plain);
  app.m_pMainWnd = plain;
  CMDIChildWnd child;
  EXPECT_FALSE(child.Create(nullptr, "orphan"));
  EXPECT_EQ(child.m_hWnd, nullptr);
  // The frame's form of Create makes an MDI child too, of an MDI frame only.
  EXPECT_FALSE(child.Create(nullptr, "orphan", WS_CHILD, CFrameWnd::rectDefault, plain, nullptr, 0, nullptr));
  CWnd* asFrame = frame;
  auto* framed = new CMDIChildWnd;
  EXPECT_TRUE(
      framed->Create(nullptr, "framed", WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault, asFrame, nullptr, 0, nullptr));
  EXPECT_EQ(frame->MDIGetActive(), framed);
  app.m_pMainWnd = frame;
  plain->DestroyWindow();

  // A window that is a child of something other than an MDI client has no
  // MDI frame.
  auto* stray = new CMDIChildWnd;
  ASSERT_TRUE(stray->CreateEx(0, nullptr, "stray", WS_CHILD, CRect(0, 0, 10, 10), frame, 0));
  EXPECT_EQ(stray->GetMDIFrame(), nullptr);
  stray->DestroyWindow();
}

TEST_F(HostFrameFixture, AControlFindsTheFrameAroundIt) {
  CMDIChildWnd* child = AddChild("child");
  auto control = NewChild(child, CRect(0, 0, 10, 10));
  auto inner = NewChild(control.get(), CRect(0, 0, 5, 5));
  EXPECT_EQ(inner->GetParentFrame(), child);
  EXPECT_EQ(control->GetParentFrame(), child);
  // The child's own frame is the MDI frame; the client between is no frame.
  EXPECT_EQ(child->GetParentFrame(), frame);
  EXPECT_EQ(frame->GetParentFrame(), nullptr);
  auto loose = NewTopLevel(CRect(0, 0, 10, 10));
  auto looseChild = NewChild(loose.get(), CRect(0, 0, 5, 5));
  EXPECT_EQ(looseChild->GetParentFrame(), nullptr);
}

TEST_F(HostFrameTest, MessagesReachEveryDescendantOrOnlyTheChildren) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  CCountingWnd first, second, grandchild, greatGrandchild;
  ASSERT_TRUE(first.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), top.get(), 1));
  ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), top.get(), 2));
  ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &first, 3));
  ASSERT_TRUE(greatGrandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &grandchild, 4));
  CCountingWnd* all[] = {&first, &second, &grandchild, &greatGrandchild};

  top->SendMessageToDescendants(WM_USER, 1, 2);
  for (CCountingWnd* wnd : all) EXPECT_EQ(wnd->count, 1);
  top->SendMessageToDescendants(WM_USER, 1, 2, FALSE);
  const int shallow[] = {2, 2, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i]->count, shallow[i]);
  // A dead window has no descendants to reach.
  CWnd dead;
  dead.SendMessageToDescendants(WM_USER);
}

TEST_F(HostFrameTest, OwnersControlNumbersAndTexts) {
  auto parent = NewTopLevel(CRect(0, 0, 100, 100));
  auto owner = NewTopLevel(CRect(0, 0, 10, 10));
  auto child = NewChild(parent.get(), CRect(0, 0, 10, 10), 5);
  // Without an owner of its own, a window's owner is its parent.
  EXPECT_EQ(child->GetOwner(), parent.get());
  child->SetOwner(owner.get());
  EXPECT_EQ(child->GetOwner(), owner.get());
  child->SetOwner(nullptr);
  EXPECT_EQ(child->GetOwner(), parent.get());
  EXPECT_EQ(GetWindowLongPtr(child->m_hWnd, GWL_HWNDPARENT), reinterpret_cast<LONG_PTR>(parent->m_hWnd));

  EXPECT_EQ(child->SetDlgCtrlID(9), 5);
  EXPECT_EQ(child->GetDlgCtrlID(), 9);
  EXPECT_EQ(GetWindowLong(child->m_hWnd, GWL_ID), 9);
  EXPECT_EQ(parent->GetDlgItem(9), child.get());
  EXPECT_EQ(parent->GetDlgItem(5), nullptr);

  EXPECT_EQ(SetWindowLongPtr(child->m_hWnd, GWL_USERDATA, 42), 0);
  EXPECT_EQ(GetWindowLongPtr(child->m_hWnd, GWL_USERDATA), 42);
  EXPECT_EQ(GetWindowLongPtr(child->m_hWnd, 1000), 0);
  EXPECT_EQ(SetWindowLongPtr(child->m_hWnd, 1000, 1), 0);

  child->SetWindowText("abcdef");
  EXPECT_EQ(child->GetWindowTextLength(), 6);
  char buffer[4];
  std::memset(buffer, 'x', sizeof buffer);
  // A short buffer gets what fits and its terminator.
  EXPECT_EQ(child->GetWindowText(buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  CWnd dead;
  EXPECT_EQ(dead.GetWindowTextLength(), 0);
  EXPECT_EQ(dead.GetWindowText(buffer, sizeof buffer), 0);
  EXPECT_EQ(dead.GetOwner(), nullptr);
}

TEST_F(HostFrameTest, OnlyATopLevelWindowBecomesActiveAndNoneDeactivatesTheActiveOne) {
  auto first = NewTopLevel(CRect(0, 0, 10, 10));
  auto second = NewTopLevel(CRect(0, 0, 10, 10));
  auto control = NewChild(first.get(), CRect(0, 0, 5, 5));
  EXPECT_EQ(CWnd::GetActiveWindow(), second.get());
  // A control is never the active window: asking changes nothing.
  EXPECT_EQ(control->SetActiveWindow(), second.get());
  EXPECT_EQ(CWnd::GetActiveWindow(), second.get());
  EXPECT_EQ(first->SetActiveWindow(), second.get());
  EXPECT_EQ(CWnd::GetActiveWindow(), first.get());
  control->SetFocus();
  ASSERT_EQ(CWnd::GetFocus(), control.get());
  // No window: the active one is deactivated and the focus goes with it.
  EXPECT_EQ(SetActiveWindow(nullptr), first->m_hWnd);
  EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

struct HitCase {
  const char* name;
  CPoint point;
  LRESULT expected;
};

TEST_F(HostFrameTest, EveryPartOfAResizableWindowHasItsHitTestCode) {
  auto wnd = NewTopLevel(CRect(100, 100, 300, 300), WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
  CRect window, client;
  wnd->GetWindowRect(&window);
  wnd->GetClientRect(&client);
  wnd->ClientToScreen(&client);
  const int frame = GetSystemMetrics(SM_CYFRAME);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  const CSize corner(GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXSIZE),
                     GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSIZE));
  const HitCase cases[] = {
      {"outside", CPoint(window.left - 1, window.top), HTNOWHERE},
      {"client", client.TopLeft(), HTCLIENT},
      {"vertical bar", CPoint(client.right, client.top), HTVSCROLL},
      {"horizontal bar", CPoint(client.left, client.bottom), HTHSCROLL},
      {"between the bars", CPoint(client.right, client.bottom), HTGROWBOX},
      {"caption", CPoint(window.CenterPoint().x, client.top - GetSystemMetrics(SM_CYCAPTION) / 2), HTCAPTION},
      {"top-left corner", window.TopLeft(), HTTOPLEFT},
      {"top edge", CPoint(window.CenterPoint().x, window.top), HTTOP},
      {"top-right corner", CPoint(window.right - 1, window.top), HTTOPRIGHT},
      {"left edge", CPoint(window.left, window.CenterPoint().y), HTLEFT},
      {"right edge", CPoint(window.right - 1, window.CenterPoint().y), HTRIGHT},
      {"bottom-left corner", CPoint(window.left, window.bottom - 1), HTBOTTOMLEFT},
      {"bottom edge", CPoint(window.CenterPoint().x, window.bottom - 1), HTBOTTOM},
      {"bottom-right corner", CPoint(window.right - 1, window.bottom - 1), HTBOTTOMRIGHT},
      // A corner reaches along its edges past the frame by as much as a
      // caption button is wide or tall.
      {"top edge by the left corner", CPoint(window.left + corner.cx - 1, window.top), HTTOPLEFT},
      {"top edge past the left corner", CPoint(window.left + corner.cx, window.top), HTTOP},
      {"bottom edge by the right corner", CPoint(window.right - corner.cx, window.bottom - 1), HTBOTTOMRIGHT},
      {"left edge by the bottom corner", CPoint(window.left, window.bottom - corner.cy), HTBOTTOMLEFT},
      {"left edge past the bottom corner", CPoint(window.left, window.bottom - corner.cy - 1), HTLEFT},
      {"right edge by the top corner", CPoint(window.right - 1, window.top + corner.cy - 1), HTTOPRIGHT},
      {"inside the frame's width", CPoint(client.left - 1, client.top + 10), HTLEFT},
  };
  EXPECT_EQ(client.right + bar, window.right - frame);
  for (const HitCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(wnd->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(test.point.x, test.point.y)), test.expected);
  }
  // A thin border is a border wherever it is hit.
  auto thin = NewTopLevel(CRect(0, 0, 50, 50), WS_POPUP | WS_VISIBLE | WS_BORDER);
  EXPECT_EQ(thin->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(0, 0)), HTBORDER);
}

TEST_F(HostFrameTest, ShowingAndHidingScrollBarsChangesTheClientArea) {
  auto wnd = NewTopLevel(CRect(0, 0, 100, 100));
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  struct Step {
    const char* name;
    int nBar;
    BOOL bShow;
    DWORD style;
    CRect client;
  };
  const Step steps[] = {
      {"both", SB_BOTH, TRUE, WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 100 - bar, 100 - bar)},
      {"hide horizontal", SB_HORZ, FALSE, WS_VSCROLL, CRect(0, 0, 100 - bar, 100)},
      {"hide vertical", SB_VERT, FALSE, 0, CRect(0, 0, 100, 100)},
      {"show horizontal", SB_HORZ, TRUE, WS_HSCROLL, CRect(0, 0, 100, 100 - bar)},
      {"hide both", SB_BOTH, FALSE, 0, CRect(0, 0, 100, 100)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(ShowScrollBar(wnd->m_hWnd, step.nBar, step.bShow));
    EXPECT_EQ(wnd->GetStyle() & (WS_VSCROLL | WS_HSCROLL), step.style);
    CRect client;
    wnd->GetClientRect(&client);
    EXPECT_EQ(client, step.client);
  }
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 95, 0};
  SetScrollInfo(wnd->m_hWnd, SB_VERT, &info, FALSE);
  // The position stops where the last page begins.
  EXPECT_EQ(GetScrollPos(wnd->m_hWnd, SB_VERT), 91);
  EXPECT_EQ(GetScrollPos(wnd->m_hWnd, SB_HORZ), 0);
  const HWND dead = wnd->m_hWnd;
  wnd.reset();
  EXPECT_EQ(GetScrollPos(dead, SB_VERT), 0);
  if (RunningUnderWine()) {
    std::cout << "[   NOTE   ] Wine's ShowScrollBar reports success for a destroyed window, where the documented "
                 "function fails: not checked\n";
  } else {
    EXPECT_FALSE(ShowScrollBar(dead, SB_BOTH, TRUE));
  }
}

}  // namespace
