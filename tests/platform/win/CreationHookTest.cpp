// The creation hook and the objects it attaches: hooks are told of a new
// window before its first message, newest first, and may refuse it; CWnd
// attaches its object through the same hook, nested creations and a host's
// own hook included; an object attached without its messages lets go of a
// dead window.
#include "WinTestSupport.h"

namespace {

// What the hooks and the window procedure saw, in order.
std::vector<CString> g_events;
HHOOK g_hNewer = nullptr;
HHOOK g_hOlder = nullptr;
LRESULT g_olderAnswer = 0;

// The real system makes an input-method window of its own ("IME") with a
// thread's first window; the hooks hear of it too, and the tests leave it out.
bool IsInputMethodWindow(WPARAM wParam) {
  char name[8] = "";
  GetClassName(reinterpret_cast<HWND>(wParam), name, static_cast<int>(sizeof name));
  return CString(name) == "IME";
}

LRESULT CALLBACK NewerHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND && !IsInputMethodWindow(wParam)) {
    const auto* create = reinterpret_cast<const CBT_CREATEWND*>(lParam);
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    g_events.push_back(CString("newer ") + create->lpcs->lpszName + (IsWindow(hWnd) ? " live" : " dead"));
  }
  return CallNextHookEx(g_hNewer, nCode, wParam, lParam);
}

LRESULT CALLBACK OlderHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND && !IsInputMethodWindow(wParam)) g_events.push_back("older");
  const LRESULT next = CallNextHookEx(g_hOlder, nCode, wParam, lParam);
  return g_olderAnswer != 0 ? g_olderAnswer : next;
}

LRESULT CALLBACK LoggingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) g_events.push_back("WM_NCCREATE");
  if (message == WM_DESTROY) g_events.push_back("WM_DESTROY");
  if (message == WM_NCDESTROY) g_events.push_back("WM_NCDESTROY");
  return DefWindowProc(hWnd, message, wParam, lParam);
}

class CreationHookTest : public WinTest {
 protected:
  void SetUp() override {
    g_events.clear();
    g_olderAnswer = 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = &LoggingProc;
    wc.lpszClassName = "XLogging";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    g_hOlder = SetWindowsHookEx(WH_CBT, &OlderHook, nullptr, GetCurrentThreadId());
    g_hNewer = SetWindowsHookEx(WH_CBT, &NewerHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hOlder, nullptr);
    ASSERT_NE(g_hNewer, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(g_hNewer);
    UnhookWindowsHookEx(g_hOlder);
    WinTest::TearDown();
  }
  static HWND CreateLogging(LPCTSTR name) {
    return CreateWindowEx(0, "XLogging", name, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
};

TEST_F(CreationHookTest, HooksHearOfTheLiveWindowBeforeItsFirstMessageNewestFirst) {
  const HWND hWnd = CreateLogging("a");
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(g_events, (std::vector<CString>{"newer a live", "older", "WM_NCCREATE"}));
}

TEST_F(CreationHookTest, ARefusingHookFailsTheCreationWithoutWmDestroy) {
  if (RunningUnderWine()) {
    GTEST_SKIP() << "Wine sends no WM_NCDESTROY to a window that a CBT hook refused; the documented system "
                    "leaves out only WM_DESTROY";
  }
  g_olderAnswer = 1;
  EXPECT_EQ(CreateLogging("a"), nullptr);
  EXPECT_EQ(g_events, (std::vector<CString>{"newer a live", "older", "WM_NCDESTROY"}));
  // No window of the class is left: the class can be removed.
  EXPECT_TRUE(UnregisterClass("XLogging", nullptr));
}

TEST_F(CreationHookTest, RemovedHooksAreNotCalledAndOnlyTheCbtHookIsKept) {
  EXPECT_TRUE(UnhookWindowsHookEx(g_hNewer));
  EXPECT_FALSE(UnhookWindowsHookEx(g_hNewer));
  EXPECT_EQ(CallNextHookEx(g_hNewer, HCBT_CREATEWND, 0, 0), 0);
  ASSERT_NE(CreateLogging("a"), nullptr);
  EXPECT_EQ(g_events, (std::vector<CString>{"older", "WM_NCCREATE"}));
#ifndef MMLKIT_SYSTEM_WINDOW_API
  // Our headless system keeps only the CBT hook; the real one has them all.
  const int kKeyboardHook = 2;
  EXPECT_EQ(SetWindowsHookEx(kKeyboardHook, &OlderHook, nullptr, GetCurrentThreadId()), nullptr);
#endif
  EXPECT_EQ(SetWindowsHookEx(WH_CBT, nullptr, nullptr, GetCurrentThreadId()), nullptr);
}

// A window that creates a child of its own while it is being created.
class CNestingWnd : public CWnd {
 public:
  CWnd m_child;
  bool m_childAttachedInCreate = false;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 5, 5), this, 1)) return -1;
    m_childAttachedInCreate = CWnd::FromHandlePermanent(m_child.m_hWnd) == &m_child;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNestingWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(CreationHookTest, ObjectsAreAttachedThroughTheHostsHooksAndInNestedCreations) {
  CNestingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "outer", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  EXPECT_TRUE(wnd.m_childAttachedInCreate);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  EXPECT_EQ(wnd.GetDlgItem(1), &wnd.m_child);
  // The host's hooks heard of both windows, the outer one first.
  EXPECT_EQ(g_events, (std::vector<CString>{"newer outer live", "older", "newer child live", "older"}));
  // Windows made afterwards without an object get none.
  const HWND raw = CreateLogging("raw");
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
}

TEST_F(CreationHookTest, AnObjectAttachedAloneLetsGoOfItsDeadWindow) {
  const HWND hWnd = CreateLogging("a");
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(hWnd));
  EXPECT_FALSE(CWnd().Attach(hWnd));
  // Its messages still go to the class's procedure.
  g_events.clear();
  DestroyWindow(hWnd);
  EXPECT_EQ(g_events, (std::vector<CString>{"WM_DESTROY", "WM_NCDESTROY"}));
  // It learns of the end when the handle is next looked up.
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

}  // namespace
