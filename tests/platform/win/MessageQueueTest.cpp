// Posting, the pump with its bound, the pre-translation walk, translation
// of keys into characters, and timers on the virtual clock.
#include "WinTestSupport.h"

namespace {

using QueueTest = WinTest;

// Whether one message waits in the thread's queue. Our layer counts them;
// the real system tells only that some wait, so there the answer is
// whether any does.
bool OneMessageWaits() {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The high word tells which kinds of message are in the queue now; the low word would tell only
  // what was added since the last call.
  return HIWORD(GetQueueStatus(QS_POSTMESSAGE)) != 0;
#else
  return AfxGetQueueLength() == 1;
#endif
}


// Posts to itself while handling, and records the order of events.
class CPostingWnd : public CWnd {
 public:
  std::vector<CString> events;
  int reposts = 0;
  // Which key-downs pre-translation claims.
  UINT claimedKey = 0;

  // Records key-downs alone, which is why characters show up in the event lists without a "pre"
  // entry. TRUE claims the message, so it is neither offered to further windows nor dispatched.
  // The initial claimedKey of 0 matches none of the keys that the tests press.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) {
      events.push_back(Label("pre"));
      return pMsg->wParam == claimedKey;
    }
    return FALSE;
  }

 protected:
  // The two records enclose the post. Were the second message delivered at once, "second" would
  // stand between them.
  afx_msg LRESULT OnFirst(WPARAM, LPARAM) {
    events.push_back("first begins");
    PostMessage(WM_USER + 2);
    events.push_back("first ends");
    return 0;
  }
  afx_msg LRESULT OnSecond(WPARAM, LPARAM) {
    events.push_back("second");
    return 0;
  }
  // Leaves a new message for each one handled, so the queue never runs empty and only the pump's
  // bound can end the loop.
  afx_msg LRESULT OnRepost(WPARAM, LPARAM) {
    ++reposts;
    PostMessage(WM_USER + 3);
    return 0;
  }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { events.push_back(Label("keydown")); }
  afx_msg void OnChar(UINT nChar, UINT, UINT) {
    CString event;
    event.Format("char %c", static_cast<char>(nChar));
    events.push_back(Label(event));
  }

  // Puts the window's title in front, so that events of several windows can be told apart.
  CString Label(LPCTSTR what) const {
    CString text;
    GetWindowText(text);
    return text + " " + what;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPostingWnd, CWnd)
ON_MESSAGE(WM_USER + 1, OnFirst)
ON_MESSAGE(WM_USER + 2, OnSecond)
ON_MESSAGE(WM_USER + 3, OnRepost)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(QueueTest, APostedMessageArrivesAfterTheCurrentOneHasReturned) {
  CPostingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // Sent and not posted, so OnFirst runs before this call returns and the queue then holds just
  // the message that it posted.
  wnd.SendMessage(WM_USER + 1);
  EXPECT_TRUE(OneMessageWaits());
  EXPECT_EQ(AfxPumpMessages(), 1);
  EXPECT_EQ(wnd.events, (std::vector<CString>{"first begins", "first ends", "second"}));
}

TEST_F(QueueTest, PostedMessagesKeepTheirOrderAndThoseOfDestroyedWindowsAreDropped) {
  CMessageSpy spy;
  spy.OnlyMessages({WM_USER});
  auto one = NewTopLevel(CRect(0, 0, 1, 1), WS_POPUP);
  auto two = NewTopLevel(CRect(0, 0, 1, 1), WS_POPUP);
  // The posts alternate between the windows: 0, 10, 1, 11, 2, 12. Once the second window is gone,
  // 0, 1 and 2 must remain in that order, and the pump's count must leave out the dropped ones.
  // The windows are hidden, so no painting adds to it.
  for (WPARAM i = 0; i < 3; ++i) {
    one->PostMessage(WM_USER, i);
    two->PostMessage(WM_USER, 10 + i);
  }
  two->DestroyWindow();
  EXPECT_EQ(AfxPumpMessages(), 3);
  ASSERT_EQ(spy.Messages().size(), 3u);
  for (WPARAM i = 0; i < 3; ++i) {
    EXPECT_EQ(spy.Messages()[i].wParam, i);
    EXPECT_TRUE(spy.Messages()[i].bPosted);
  }
}

TEST_F(QueueTest, ThePumpStopsAtItsBound) {
  CPostingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  wnd.PostMessage(WM_USER + 3);
  // Fifty messages are handled and each posts its successor, so the fifty-first is still waiting
  // afterwards.
  EXPECT_EQ(AfxPumpMessages(50), 50);
  EXPECT_EQ(wnd.reposts, 50);
  EXPECT_TRUE(OneMessageWaits());
}

TEST_F(QueueTest, PreTranslationWalksFromTheTargetUpAndAClaimStopsDispatch) {
  CPostingWnd top, middle, leaf;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  ASSERT_TRUE(middle.Create(nullptr, "middle", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
  ASSERT_TRUE(leaf.Create(nullptr, "leaf", WS_VISIBLE, CRect(0, 0, 10, 10), &middle, 2));
  std::vector<CString> events;
  // Keys go to the window with the focus, so this sets where the walk begins.
  leaf.SetFocus();
  CInputDriver driver;
  driver.TapKey(VK_LEFT);
  EXPECT_EQ(leaf.events, (std::vector<CString>{"leaf pre", "leaf keydown"}));
  EXPECT_EQ(middle.events, std::vector<CString>{"middle pre"});
  EXPECT_EQ(top.events, std::vector<CString>{"top pre"});

  // The claim comes from the middle of the walk: the leaf has been asked already, the top no
  // longer is, and the leaf gets no key-down.
  middle.claimedKey = VK_RIGHT;
  leaf.events.clear(), middle.events.clear(), top.events.clear();
  driver.TapKey(VK_RIGHT);
  EXPECT_EQ(leaf.events, std::vector<CString>{"leaf pre"});
  EXPECT_EQ(middle.events, std::vector<CString>{"middle pre"});
  EXPECT_TRUE(top.events.empty());
}

TEST_F(QueueTest, TheApplicationStopsTheWalkAtTheMainWindowAndAsksItForOtherWindows) {
  CWinApp app;
  CPostingWnd main, child, other;
  ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 50, 50), &main, 1));
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 9, 9), nullptr, 0));
  app.m_pMainWnd = &main;
  CInputDriver driver;
  child.SetFocus();
  driver.TapKey(VK_UP);
  EXPECT_EQ(main.events, std::vector<CString>{"main pre"});
  main.events.clear();
  // This window has no parent, so the walk upwards ends with it. The main window is asked all the
  // same, after the window's own chain, and the key is still dispatched because nobody claims it.
  other.SetFocus();
  driver.TapKey(VK_UP);
  EXPECT_EQ(other.events, (std::vector<CString>{"other pre", "other keydown"}));
  EXPECT_EQ(main.events, std::vector<CString>{"main pre"});
  // The windows were declared after the application and are destroyed before it, so the pointer is
  // cleared while both still exist.
  app.m_pMainWnd = nullptr;
}

TEST_F(QueueTest, CharacterKeysAreTranslatedIntoCharactersAfterTheirKeyDown) {
  CPostingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  wnd.SetFocus();
  CInputDriver driver;
  // With a modifier the driver presses Shift as well, which accounts for the extra pair of "pre"
  // and "keydown" ahead of the letter's own.
  driver.TapKey('A', kShift);
  driver.TapKey('B');
  driver.TapKey(VK_DELETE);
  driver.TapKey('1', kShift);
  // Shift is a key of its own; only character keys give WM_CHAR.
  EXPECT_EQ(wnd.events, (std::vector<CString>{"w pre", "w keydown", "w pre", "w keydown", "w char A",  // Shift+A
                                              "w pre", "w keydown", "w char b",                        // B
                                              "w pre", "w keydown",                                    // Delete
                                              "w pre", "w keydown", "w pre", "w keydown", "w char !"}));
}

TEST_F(QueueTest, TimersPostWhenDueOnceHoweverLongTheClockRuns) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system's timers run on its own clock, which a test cannot move";
#else
  auto wnd = NewTopLevel(CRect(0, 0, 1, 1), WS_POPUP);
  CMessageSpy spy;
  spy.OnlyMessages({WM_TIMER});
  EXPECT_EQ(wnd->SetTimer(1, 10, nullptr), 1u);
  EXPECT_EQ(wnd->SetTimer(2, 25, nullptr), 2u);
  // One millisecond short of the first timer's period, to show that nothing is posted early.
  AfxAdvanceVirtualTime(9);
  AfxPumpMessages();
  EXPECT_TRUE(spy.Messages().empty());
  AfxAdvanceVirtualTime(1);
  AfxPumpMessages();
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].wParam, 1u);
  // 90 more milliseconds: timer 1 is due nine times, timer 2 three times,
  // but a timer message waiting in the queue is not repeated.
  AfxAdvanceVirtualTime(90);
  AfxPumpMessages();
  // The message from before and one more for each timer.
  ASSERT_EQ(spy.Messages().size(), 3u);
  EXPECT_EQ(spy.Messages()[1].wParam, 1u);
  EXPECT_EQ(spy.Messages()[2].wParam, 2u);
  // 9 + 1 + 90, which also requires the virtual clock to start from 0 in this test.
  EXPECT_EQ(GetTickCount(), 100u);

  EXPECT_TRUE(wnd->KillTimer(1));
  EXPECT_FALSE(wnd->KillTimer(1));
  UINT elapse = 0;
  EXPECT_TRUE(AfxIsTimerRunning(wnd->m_hWnd, 2, &elapse));
  EXPECT_EQ(elapse, 25u);
  // Makes the second timer due again, so that a message of it waits when the window is destroyed.
  // The pump's 0 then shows that the message went with the window.
  AfxAdvanceVirtualTime(25);
  // Kept aside because the object loses its handle when the window is destroyed.
  const HWND hWnd = wnd->m_hWnd;
  wnd->DestroyWindow();
  EXPECT_FALSE(AfxIsTimerRunning(hWnd, 2));
  EXPECT_EQ(AfxPumpMessages(), 0);
#endif
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
// A timer callback has no parameter for a test's own data, so the count is global and is reset
// before use.
int g_timerCalls = 0;
void CALLBACK CountTimer(HWND, UINT, UINT_PTR, DWORD) { ++g_timerCalls; }
#endif

TEST_F(QueueTest, KillingATimerRemovesItsWaitingMessageAndCallbacksAreCalled) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system's timers run on its own clock, which a test cannot move";
#else
  auto wnd = NewTopLevel(CRect(0, 0, 1, 1), WS_POPUP);
  wnd->SetTimer(1, 10, nullptr);
  AfxAdvanceVirtualTime(10);
  EXPECT_EQ(AfxGetQueueLength(), 1);
  wnd->KillTimer(1);
  EXPECT_EQ(AfxGetQueueLength(), 0);
  g_timerCalls = 0;
  // Without a window the id passed in is ignored and a new one is returned, which must be kept to
  // stop the timer. The period of 1 is raised to USER_TIMER_MINIMUM, so the clock is moved by that
  // much.
  const UINT_PTR id = SetTimer(nullptr, 0, 1, &CountTimer);
  EXPECT_NE(id, 0u);
  AfxAdvanceVirtualTime(USER_TIMER_MINIMUM);
  AfxPumpMessages();
  EXPECT_EQ(g_timerCalls, 1);
  // No window owns this timer, so destroying the test's window would not stop it.
  KillTimer(nullptr, id);
#endif
}

}  // namespace
