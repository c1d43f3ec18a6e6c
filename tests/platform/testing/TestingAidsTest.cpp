// The input driver's events, the spy's record and the window snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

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
  driver.TypeText("aB;\xC3");
  std::vector<CString> lines;
  for (const CSpiedMessage& message : spy.Messages()) {
    CString line;
    line.Format("%s %u", static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<UINT>(message.wParam));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<CString>{"WM_KEYDOWN 65", "WM_CHAR 97", "WM_KEYUP 65",    // a
                                         "WM_KEYDOWN 16", "WM_KEYDOWN 66", "WM_CHAR 66",  // Shift, B
                                         "WM_KEYUP 66", "WM_KEYUP 16",                    //
                                         "WM_KEYDOWN 186", "WM_CHAR 59", "WM_KEYUP 186",  // ;
                                         "WM_CHAR 195"}));                                // no key
  EXPECT_EQ(spy.Messages()[1].lParam, 0x001E0001);
  EXPECT_EQ(static_cast<DWORD>(spy.Messages()[2].lParam), 0xC01E0001u);
}

TEST_F(TestingAidsTest, ModifiersGoDownBeforeAndUpAfterTheKey) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  CMessageSpy spy;
  spy.OnlyMessages({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR});
  CInputDriver driver;
  driver.TapKey('X', kControl | kShift);
  // Alt and F4 would close the window on the real system.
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
  EXPECT_NE(spy.Messages()[8].lParam & (1 << 29), 0);
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
// A window of a class without state of its own that paints the texts it
// is given.
class CTextPainter : public CWnd {
 public:
  std::vector<CString> texts;

 protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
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
  EXPECT_EQ(AfxSnapshotWindowTree(tip.m_hWnd).Find(" painted="), -1);
  AfxPumpMessages();
  EXPECT_EQ(AfxSnapshotWindowTree(tip.m_hWnd),
            CString("Afx:400000:800 \"\" (10,20)-(110,36) style=0x90800000 ex=0x00000088 visible focus active "
                    "painted=\"Range: 0 to 50\"\n"));

  // Only the latest paint counts; texts drawn outside a paint do not.
  tip.texts = {"Default: 7", "two\nlines"};
  tip.Invalidate();
  AfxPumpMessages();
  {
    CClientDC dc(&tip);
    dc.TextOut(0, 0, "hover");
  }
  EXPECT_EQ(AfxGetPaintedTexts(tip.m_hWnd), (std::vector<CString>{"Default: 7", "two\nlines"}));
  EXPECT_NE(AfxSnapshotWindowTree(tip.m_hWnd).Find(" active painted=\"Default: 7\",\"two\\nlines\"\n"), -1);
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
  const HWND hWnd = frame->m_hWnd;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  AfxResetPlatform();
  EXPECT_FALSE(IsWindow(hWnd));
  GTEST_SKIP() << "the real system's metrics, clock and beeps are not the program's to reset";
#else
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
  EXPECT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
#endif
}

}  // namespace
