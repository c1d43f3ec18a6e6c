// The host-window services: the application and its main window, the MDI
// frame's active child, and messages reaching a window procedure.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx.h"

namespace {

// A host window that records what reaches its window procedure.
class CRecordingChild : public CMDIChildWnd {
 public:
  struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Borrowed from the test, which must keep the vector alive while the window can still receive
  // messages. With null, messages from WM_USER up go to the base class as well.
  std::vector<Received>* pLog = nullptr;
  LRESULT answer = 0;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // WM_USER is 1024, so the 2531 used below is logged and answered here. Lower numbers go on to
    // the base, which needs them for creation, activation and destruction.
    if (message >= WM_USER && pLog != nullptr) {
      pLog->push_back(Received{message, wParam, lParam});
      return answer;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

// What library code does to reach the host: the active child of the
// thread's MDI main window.
LRESULT SendToActiveChild(UINT message, WPARAM wParam, LPARAM lParam, bool* pSent) {
  CWinThread* thread = AfxGetThread();
  CWnd* main = thread ? thread->GetMainWnd() : nullptr;
  // The cast is unchecked, so a main window that exists has to be a CMDIFrameWnd. Each null on the
  // way ends in a null child, and pSent then tells "nothing sent" from an answer of 0.
  CMDIFrameWnd* frame = (CMDIFrameWnd*)main;
  CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
  *pSent = child != nullptr;
  return child ? child->SendMessage(message, wParam, lParam) : 0;
}

TEST(HostWindowTest, WithoutAnApplicationThereIsNoThreadAndNothingIsSent) {
  EXPECT_EQ(AfxGetThread(), nullptr);
  EXPECT_EQ(AfxGetApp(), nullptr);
  bool sent = true;
  EXPECT_EQ(SendToActiveChild(2531, 0, 0, &sent), 0);
  EXPECT_FALSE(sent);
}

TEST(HostWindowTest, ApplicationIsTheCurrentThreadWhileItExists) {
  {
    CWinApp app("Host");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_EQ(app.GetMainWnd(), nullptr);
    EXPECT_STREQ(app.m_pszAppName, "Host");
  }
  EXPECT_EQ(AfxGetThread(), nullptr);
}

class HostWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Main"));
    app.m_pMainWnd = frame;
  }
  void TearDown() override {
    // Asks the application for the handle rather than reading frame: a test may have destroyed the
    // frame already, and in MFC a frame window deletes itself then. The main window is null by
    // that time, so IsWindow gets a null handle and nothing is destroyed twice.
    if (IsWindow(frameHandle())) frame->DestroyWindow();
  }
  HWND frameHandle() const { return app.m_pMainWnd != nullptr ? app.m_pMainWnd->m_hWnd : nullptr; }

  CRecordingChild* AddChild(std::vector<CRecordingChild::Received>* pLog) {
    auto* child = new CRecordingChild;
    child->pLog = pLog;
    // An ASSERT_ macro needs a function returning void, so a failure here is recorded and the
    // child is returned anyway.
    EXPECT_TRUE(
        child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
    return child;
  }

  CWinApp app;
  CMDIFrameWnd* frame = nullptr;
};

TEST_F(HostWindowFixture, MessagesReachTheActiveChildsWindowProcedure) {
  std::vector<CRecordingChild::Received> first, second;
  CRecordingChild* one = AddChild(&first);
  CRecordingChild* two = AddChild(&second);
  EXPECT_EQ(frame->MDIGetActive(), two);

  frame->MDIActivate(one);
  // Starts as TRUE so that the check below fails unless MDIGetActive writes to it.
  BOOL maximized = TRUE;
  EXPECT_EQ(frame->MDIGetActive(&maximized), one);
  EXPECT_FALSE(maximized);

  one->answer = 7;
  bool sent = false;
  EXPECT_EQ(SendToActiveChild(2531, 11, 22, &sent), 7);
  EXPECT_TRUE(sent);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].message, 2531u);
  EXPECT_EQ(first[0].wParam, 11u);
  EXPECT_EQ(first[0].lParam, 22);
  EXPECT_TRUE(second.empty());
}

TEST_F(HostWindowFixture, DestroyingTheActiveChildActivatesTheNextOrNone) {
  CRecordingChild* one = AddChild(nullptr);
  CRecordingChild* two = AddChild(nullptr);
  // Copied first, because the child object may be gone once its window is destroyed.
  const HWND oneHandle = one->m_hWnd;
  two->DestroyWindow();
  EXPECT_EQ(frame->MDIGetActive(), one);
  one->DestroyWindow();
  EXPECT_FALSE(IsWindow(oneHandle));
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
}

TEST_F(HostWindowFixture, DestroyingTheMainWindowClearsTheThreadsMainWindow) {
  AddChild(nullptr);
  frame->DestroyWindow();
  EXPECT_EQ(app.GetMainWnd(), nullptr);
  bool sent = true;
  SendToActiveChild(2531, 0, 0, &sent);
  EXPECT_FALSE(sent);
}

}  // namespace
