// Creation and destruction of windows: the messages and their order, the
// failures, self-deletion, dead handles, and the window tree.
#include <iostream>
#include <utility>

#include "WinTestSupport.h"

namespace {

using LifecycleTest = WinTest;

// Keeps one name per message in the order recorded, so comparing it with a literal list checks
// order and count together.
std::vector<CString> Names(const std::vector<CSpiedMessage>& messages) {
  std::vector<CString> names;
  for (const CSpiedMessage& message : messages) names.push_back(AfxMessageName(message.message));
  return names;
}

TEST_F(LifecycleTest, CreationSendsTheCreationMessagesInOrderThenShows) {
  // The parent is created before the spy, so its own creation messages stay out of the list.
  auto parent = NewTopLevel(CRect(0, 0, 200, 100));
  CMessageSpy spy;
  spy.OnlyMessages({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "name", WS_VISIBLE, CRect(5, 6, 25, 16), parent.get(), 42));
  EXPECT_EQ(Names(spy.Messages()), (std::vector<CString>{"WM_NCCREATE", "WM_CREATE", "WM_SIZE", "WM_MOVE", "WM_SHOWWINDOW"}));
  // Index 2 is WM_SIZE in the order checked above. The rectangle (5,6)-(25,16) is 25-5=20 wide and
  // 16-6=10 high, with the width in the low word.
  EXPECT_EQ(spy.Messages()[2].lParam, MAKELPARAM(20, 10));
  EXPECT_EQ(spy.Messages()[3].lParam, MAKELPARAM(5, 6));
  // The call passes WS_VISIBLE alone and Create adds WS_CHILD: 0x10000000 | 0x40000000 =
  // 0x50000000.
  EXPECT_NE(spy.Messages()[0].payload.Find("style=0x50000000"), -1);
  EXPECT_EQ(child.GetStyle(), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(child.GetDlgCtrlID(), 42);
  CString text;
  child.GetWindowText(text);
  EXPECT_EQ(text, "name");
}

TEST_F(LifecycleTest, TopLevelWindowsClipTheirSiblingsAndOverlappedOnesHaveACaption) {
  auto parent = NewTopLevel(CRect(0, 0, 100, 100));
  struct Case {
    const char* name;
    DWORD style, expected;
  };
  // WS_OVERLAPPED is zero, so both bits expected of the second case are added by the creation
  // itself. The pop-up gains WS_CLIPSIBLINGS but no caption, and the child keeps exactly what it
  // asked for.
  const Case cases[] = {
      {"pop-up", WS_POPUP | WS_BORDER, WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS},
      {"overlapped", WS_OVERLAPPED, WS_CLIPSIBLINGS | WS_CAPTION},
      {"child", WS_CHILD | WS_BORDER, WS_CHILD | WS_BORDER},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CWnd wnd;
    CWnd* pParent = (test.style & WS_CHILD) != 0 ? parent.get() : nullptr;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "x", test.style, CRect(0, 0, 20, 20), pParent, 0));
    EXPECT_EQ(wnd.GetStyle(), test.expected);
  }
}

TEST_F(LifecycleTest, InjectedCreationFailureSendsNoCreationMessageAndLeavesTheObjectToItsCreator) {
  // The flag lives in the test and not in the object, so it can still be read after the object has
  // deleted itself.
  bool deleted = false;
  auto* pWnd = new CSelfDeletingWnd(&deleted);
  CMessageSpy spy;
  // A null class name in CreateEx stands for AFX_WND, so this single fault hits the next creation
  // below.
  AfxFailWindowCreation(1, AFX_WND);
  EXPECT_FALSE(pWnd->CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  EXPECT_EQ(pWnd->m_hWnd, nullptr);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The real system refuses the creation from its creation hook and then
  // sends the window only WM_NCDESTROY, which its object never sees.
  if (RunningUnderWine()) {
    std::cout << "[   NOTE   ] Wine sends no WM_NCDESTROY to a window that a CBT hook refused; the documented "
                 "system does, so the messages of the refused window are not checked\n";
  } else {
    EXPECT_EQ(Names(spy.Messages()), (std::vector<CString>{"WM_NCDESTROY"}));
  }
#else
  EXPECT_TRUE(spy.Messages().empty());
#endif
  // A refused creation must not delete the object: the creator still holds pWnd and uses it again
  // for the second attempt.
  EXPECT_FALSE(deleted);
  // The fault was used up: the next creation succeeds.
  EXPECT_TRUE(pWnd->CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // Destroying the window also deletes the object, so pWnd must not be touched or deleted after
  // this call.
  pWnd->DestroyWindow();
  EXPECT_TRUE(deleted);
}

TEST_F(LifecycleTest, FaultsOfAnotherClassAndUnknownClassesOrParents) {
  // This fault stays unused, because neither of the classes named below is OtherClass.
  AfxFailWindowCreation(1, "OtherClass");
  CWnd first;
  EXPECT_TRUE(first.CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  CWnd unknown;
  EXPECT_FALSE(unknown.CreateEx(0, "NoSuchClass", "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  CWnd orphan;
  // Create makes a child window even when the style passed is 0, and a child cannot exist without
  // a parent.
  EXPECT_FALSE(orphan.Create(nullptr, "x", 0, CRect(0, 0, 1, 1), nullptr, 1));
}

TEST_F(LifecycleTest, AClassFaultCountsOnlyTheCreationsOfItsClassByNameInAnyCaseOrByAtom) {
  WNDCLASS wc{};
  wc.lpfnWndProc = &DefWindowProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.lpszClassName = "XFaulty";
  const ATOM atom = RegisterClass(&wc);
  ASSERT_NE(atom, 0);
  // Calls the system directly with no CWnd involved, and takes either a class name or an atom made
  // with MAKEINTATOM.
  auto create = [](LPCTSTR lpszClassName, DWORD dwStyle = WS_POPUP) {
    return CreateWindowEx(0, lpszClassName, "", dwStyle, 0, 0, 1, 1, nullptr, nullptr, AfxGetInstanceHandle(),
                          nullptr);
  };
  AfxFailWindowCreation(2, "xFAULTY");
  // Another class, an unknown class and a child without a parent use up
  // none of the faults.
  CWnd other;
  EXPECT_TRUE(other.CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  EXPECT_EQ(create("NoSuchClass"), nullptr);
  EXPECT_EQ(create("XFaulty", WS_CHILD), nullptr);
  // The class's next two creations fail, by atom and through an object.
  EXPECT_EQ(create(MAKEINTATOM(atom)), nullptr);
  CWnd wnd;
  EXPECT_FALSE(wnd.CreateEx(0, "XFAULTY", "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  // Both faults are spent by now, one on the atom and one on the object, so the same call
  // succeeds.
  EXPECT_TRUE(wnd.CreateEx(0, "XFaulty", "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  const HWND byAtom = create(MAKEINTATOM(atom));
  ASSERT_NE(byAtom, nullptr);
  // The window was created by atom, yet it reports the name in the spelling used at registration.
  char name[16] = {};
  GetClassName(byAtom, name, sizeof(name));
  EXPECT_STREQ(name, "XFaulty");
  // Both windows of the class must be gone before UnregisterClass, which fails while one still
  // exists.
  DestroyWindow(byAtom);
  wnd.DestroyWindow();
  // No refused window of the class is left behind.
  EXPECT_TRUE(UnregisterClass("XFaulty", AfxGetInstanceHandle()));
}

// Returning -1 from WM_CREATE makes the system destroy the half-made window and the creation call
// return null.
class CRefusingWnd : public CWnd {
 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRefusingWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(LifecycleTest, AWindowThatRefusesCreationIsDestroyed) {
  CMessageSpy spy;
  spy.OnlyMessages({WM_CREATE, WM_DESTROY, WM_NCDESTROY});
  CRefusingWnd wnd;
  EXPECT_FALSE(wnd.CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // The real system makes windows of its own for the thread (its input
  // method's): only the refusing window's messages count.
  ASSERT_FALSE(spy.Messages().empty());
  // By now wnd.m_hWnd is null again, so the window's handle has to come from the first recorded
  // message.
  EXPECT_EQ(Names(spy.MessagesOf(spy.Messages().front().hWnd)),
            (std::vector<CString>{"WM_CREATE", "WM_DESTROY", "WM_NCDESTROY"}));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST_F(LifecycleTest, DestructionOrderOwnedFirstThenDestroyDownAndNcDestroyUp) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  auto child = NewChild(top.get(), CRect(0, 0, 50, 50));
  auto grandchild = NewChild(child.get(), CRect(0, 0, 10, 10));
  auto popup = std::make_unique<CWnd>();
  // The owner passed is a child window. A child cannot own a window, so the system takes its
  // top-level ancestor instead, as the next check shows.
  ASSERT_TRUE(popup->CreateEx(0, nullptr, "popup", WS_POPUP, CRect(0, 0, 5, 5), child.get(), 0));
  EXPECT_EQ(GetWindow(popup->m_hWnd, GW_OWNER), top->m_hWnd);

  CMessageSpy spy;
  spy.OnlyMessages({WM_DESTROY, WM_NCDESTROY});
  // Only these four: the real system may keep windows of its own among them.
  const std::pair<CWnd*, LPCTSTR> named[] = {
      {top.get(), "top"}, {child.get(), "child"}, {grandchild.get(), "grandchild"}, {popup.get(), "popup"}};
  for (const auto& window : named) {
    // Watching and naming need the handles, so both happen while the windows are alive; the
    // destruction sets m_hWnd to null.
    spy.Watch(window.first->m_hWnd);
    spy.Name(window.first->m_hWnd, window.second);
  }
  // This one call destroys all four windows. The owned popup gets both of its messages before top
  // gets its first; then WM_DESTROY runs from parent to child and WM_NCDESTROY from child to
  // parent.
  EXPECT_TRUE(top->DestroyWindow());
  std::vector<CString> order;
  // Cuts each description before its parameters, which leaves the window's name and the message,
  // such as "popup WM_DESTROY".
  for (const CSpiedMessage& message : spy.Messages())
    order.push_back(spy.Describe(message).Left(spy.Describe(message).Find(" w=")));
  EXPECT_EQ(order, (std::vector<CString>{"popup WM_DESTROY", "popup WM_NCDESTROY", "top WM_DESTROY", "child WM_DESTROY",
                                         "grandchild WM_DESTROY", "grandchild WM_NCDESTROY", "child WM_NCDESTROY",
                                         "top WM_NCDESTROY"}));
  EXPECT_EQ(top->m_hWnd, nullptr);
  EXPECT_EQ(grandchild->m_hWnd, nullptr);
  EXPECT_EQ(popup->m_hWnd, nullptr);
}

// Deletes itself in PostNcDestroy, so it must be made with new and not be used once its window is
// destroyed.
class CTracingWnd : public CWnd {
 public:
  // Must be set before the window is destroyed, and the list must outlive the object, because the
  // handlers write through it unchecked.
  std::vector<CString>* pEvents = nullptr;

 protected:
  afx_msg void OnDestroy() { pEvents->push_back("OnDestroy"); }
  afx_msg void OnNcDestroy() {
    pEvents->push_back("OnNcDestroy");
    // The base handler detaches the handle and then calls PostNcDestroy, which deletes this
    // object. The event is therefore recorded first, and no member may be used after this call.
    CWnd::OnNcDestroy();
  }
  void PostNcDestroy() override {
    pEvents->push_back(m_hWnd == nullptr ? "PostNcDestroy detached" : "PostNcDestroy attached");
    delete this;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTracingWnd, CWnd)
ON_WM_DESTROY()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST_F(LifecycleTest, CloseDestroysByDefaultAndPostNcDestroyRunsLastDetached) {
  std::vector<CString> events;
  auto* pWnd = new CTracingWnd;
  pWnd->pEvents = &events;
  ASSERT_TRUE(pWnd->CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // The handle is copied because WM_CLOSE ends in the object's deletion, after which pWnd cannot
  // be read.
  const HWND hWnd = pWnd->m_hWnd;
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), pWnd);
  ::SendMessage(hWnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(events, (std::vector<CString>{"OnDestroy", "OnNcDestroy", "PostNcDestroy detached"}));
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
}

TEST_F(LifecycleTest, DeadHandlesAreNeverReusedAndEveryOperationOnThemFails) {
  std::vector<HWND> dead;
  for (int i = 0; i < 20; ++i) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    // The destructor of wnd destroys its window at the end of each round, so the handles in the
    // list are dead when the next one is compared with them.
    for (HWND old : dead) EXPECT_NE(wnd.m_hWnd, old);
    dead.push_back(wnd.m_hWnd);
  }
  const HWND hWnd = dead.back();
  // Known starting values show that a failed call leaves its output alone: rect.left stays 1 and
  // point.x stays 5.
  RECT rect{1, 2, 3, 4};
  POINT point{5, 6};
  char buffer[8] = "keep";
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(::SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_FALSE(::PostMessage(hWnd, WM_USER, 0, 0));
  EXPECT_FALSE(::DestroyWindow(hWnd));
  EXPECT_FALSE(::GetWindowRect(hWnd, &rect));
  EXPECT_EQ(rect.left, 1);
  EXPECT_FALSE(::ClientToScreen(hWnd, &point));
  EXPECT_EQ(point.x, 5);
  EXPECT_EQ(::GetWindowText(hWnd, buffer, 8), 0);
  EXPECT_FALSE(::ShowWindow(hWnd, SW_SHOW));
  EXPECT_FALSE(::MoveWindow(hWnd, 0, 0, 1, 1, TRUE));
  EXPECT_EQ(::SetFocus(hWnd), nullptr);
  EXPECT_EQ(::SetTimer(hWnd, 1, 10, nullptr), 0u);
  EXPECT_EQ(::GetDC(hWnd), nullptr);
  EXPECT_EQ(::GetParent(hWnd), nullptr);
}

TEST_F(LifecycleTest, ParentsOwnersAndTheWindowTree) {
  auto top = NewTopLevel(CRect(0, 0, 100, 100));
  auto child = NewChild(top.get(), CRect(0, 0, 50, 50), 7);
  auto grandchild = NewChild(child.get(), CRect(0, 0, 10, 10), 8);
  CWnd popup;
  ASSERT_TRUE(popup.CreateEx(0, nullptr, "popup", WS_POPUP, CRect(0, 0, 5, 5), grandchild.get(), 0));

  EXPECT_EQ(child->GetParent(), top.get());
  EXPECT_TRUE(top->IsChild(grandchild.get()));
  EXPECT_FALSE(grandchild->IsChild(top.get()));
  // A popup is owned by the top-level window of the one it was given.
  EXPECT_EQ(popup.GetParent(), top.get());
  // Ownership is not parenthood: GetParent returns a popup's owner, but IsChild follows child
  // windows only.
  EXPECT_FALSE(top->IsChild(&popup));
  EXPECT_EQ(top->GetDlgItem(7), child.get());
  // GetDlgItem looks at direct children only, and 8 belongs to the grandchild.
  EXPECT_EQ(top->GetDlgItem(8), nullptr);
  EXPECT_EQ(grandchild->GetTopLevelParent(), top.get());
  EXPECT_EQ(GetAncestor(grandchild->m_hWnd, GA_ROOT), top->m_hWnd);
}

TEST_F(LifecycleTest, TemporaryObjectsLiveAsLongAsTheirWindow) {
  const HWND hWnd = CreateWindowEx(0, AFX_WND, "raw", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  // No object was attached to this raw window, so FromHandle makes a temporary one and returns the
  // same one on the next call.
  CWnd* temporary = CWnd::FromHandle(hWnd);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(CWnd::FromHandle(hWnd), temporary);
  EXPECT_EQ(temporary->m_hWnd, hWnd);
  DestroyWindow(hWnd);
  EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
}

TEST_F(LifecycleTest, DeletingAnObjectDestroysItsWindowAndSubclassingRoutesThroughTheObject) {
  const HWND hWnd = CreateWindowEx(0, AFX_WND, "raw", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    wnd.SetWindowText("through the object");
  }
  // The destructor of wnd ran at the end of the block and destroyed the window, although the
  // object had subclassed it and not created it.
  EXPECT_FALSE(IsWindow(hWnd));
}

}  // namespace
