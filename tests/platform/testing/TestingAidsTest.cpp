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
  driver.TapKey(VK_F4, kAlt);
  std::vector<CString> lines;
  for (const CSpiedMessage& message : spy.Messages()) {
    CString line;
    line.Format("%s %u", static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<UINT>(message.wParam));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<CString>{"WM_KEYDOWN 17", "WM_KEYDOWN 16", "WM_KEYDOWN 88", "WM_CHAR 24", "WM_KEYUP 88",
                                         "WM_KEYUP 16", "WM_KEYUP 17", "WM_SYSKEYDOWN 18", "WM_SYSKEYDOWN 115",
                                         "WM_SYSKEYUP 115", "WM_SYSKEYUP 18"}));
  EXPECT_NE(spy.Messages()[8].lParam & (1 << 29), 0);
}

class CNestingWnd : public CWnd {
 public:
  HWND hWndOther = nullptr;

 protected:
  afx_msg LRESULT OnOuter(WPARAM, LPARAM) {
    char text[] = "passed";
    ::SendMessage(hWndOther, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // The text is gone once the handler returns; the spy kept a copy.
    text[0] = 'X';
    return 11;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNestingWnd, CWnd)
ON_MESSAGE(WM_USER, OnOuter)
END_MESSAGE_MAP()

TEST_F(TestingAidsTest, TheSpyKeepsOrderNestingResultsAndCopiesOfPointedData) {
  CNestingWnd outer;
  CWnd other;
  ASSERT_TRUE(outer.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  outer.hWndOther = other.m_hWnd;
  CMessageSpy spy;
  spy.Watch(outer.m_hWnd);
  spy.Watch(other.m_hWnd);
  spy.Name(outer.m_hWnd, "outer");
  spy.Name(other.m_hWnd, "other");
  outer.PostMessage(WM_USER, 1, 2);
  AfxPumpMessages();
  ASSERT_EQ(spy.Messages().size(), 2u);
  EXPECT_EQ(spy.Trace()[0], "outer WM_USER w=0x1 l=0x2");
  EXPECT_EQ(spy.Trace()[1].Left(19), CString("  other WM_SETTEXT "));
  EXPECT_EQ(spy.Messages()[1].nDepth, 1);
  EXPECT_EQ(spy.Messages()[1].payload, "\"passed\"");
  EXPECT_TRUE(spy.Messages()[0].bPosted);
  EXPECT_TRUE(spy.Messages()[0].bReturned);
  EXPECT_EQ(spy.Messages()[0].lResult, 11);
  EXPECT_FALSE(spy.Messages()[1].bPosted);
  EXPECT_EQ(spy.MessagesOf(other.m_hWnd).size(), 1u);
  CString text;
  other.GetWindowText(text);
  EXPECT_EQ(text, "passed");
}

TEST_F(TestingAidsTest, TheSnapshotShowsTheTreeWithStateAndFocus) {
  CWnd top, child, hidden;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "Main", WS_POPUP | WS_VISIBLE | WS_BORDER, CRect(10, 20, 110, 120), nullptr, 0));
  ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, nullptr, "Name", WS_CHILD | WS_VISIBLE, CRect(1, 2, 51, 22), &top, 3));
  ASSERT_TRUE(hidden.Create(nullptr, "", WS_DISABLED, CRect(0, 0, 5, 5), &top, 4));
  child.SetFocus();
  EXPECT_EQ(AfxSnapshotWindowTree(),
            "AfxWnd42 \"Main\" (10,20)-(110,120) style=0x90800000 visible active\n"
            "  AfxWnd42 \"Name\" id=3 (1,2)-(51,22) style=0x50000000 ex=0x00000200 visible focus\n"
            "  AfxWnd42 \"\" id=4 (0,0)-(5,5) style=0x48000000 hidden disabled\n");
  EXPECT_EQ(AfxSnapshotWindowTree(hidden.m_hWnd), "AfxWnd42 \"\" id=4 (0,0)-(5,5) style=0x48000000 hidden disabled\n");
}

TEST_F(TestingAidsTest, TheResetDestroysEveryWindowAndRestoresTheDefaults) {
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Main"));
  const HWND hWnd = frame->m_hWnd;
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
}

}  // namespace
