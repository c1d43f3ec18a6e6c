// A small in-place editor proves the order of events of the editing
// protocol end to end: the editor ends on focus loss, notifies its owner,
// posts itself a close request and deletes itself after its window is
// destroyed. The spy shows the order: the notification first, the
// destruction after the current message, the deletion last.
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

#define SAMPLE_END_EDIT 1

struct CSampleNotification {
  NMHDR hdr;
  const char* pszText;
};

// Where the test records what happens outside the window procedures.
std::vector<CString> g_events;

class CSampleEditor : public CWnd {
 public:
  CSampleEditor(CWnd* pList, const CRect& rect, UINT nID, LPCTSTR lpszText) : m_strText(lpszText) {
    if (!Create(nullptr, lpszText, WS_VISIBLE | WS_BORDER, rect, pList, nID)) return;
    SetFocus();
  }
  ~CSampleEditor() override { g_events.push_back("editor deleted"); }

 protected:
  afx_msg void OnKillFocus(CWnd* pNewWnd) {
    CWnd::OnKillFocus(pNewWnd);
    EndEdit();
  }
  afx_msg void OnChar(UINT nChar, UINT, UINT) { m_strText += static_cast<char>(nChar); }
  void PostNcDestroy() override {
    CWnd::PostNcDestroy();
    delete this;
  }

 private:
  void EndEdit() {
    CWnd* pList = GetParent();
    CWnd* pOwner = pList->GetParent();
    CSampleNotification notification{{pList->m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), SAMPLE_END_EDIT},
                                     m_strText};
    pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(pList->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notification));
    PostMessage(WM_CLOSE);
  }

  CString m_strText;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSampleEditor, CWnd)
ON_WM_KILLFOCUS()
ON_WM_CHAR()
END_MESSAGE_MAP()

// The host's property list: it takes the focus when clicked.
class CSampleList : public CWnd {
 protected:
  afx_msg void OnLButtonDown(UINT, CPoint) { SetFocus(); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSampleList, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The owner reads the notification while the editor still exists.
class CSampleOwner : public CWnd {
 public:
  CString text;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* notification = reinterpret_cast<const CSampleNotification*>(lParam);
    if (notification->hdr.code == SAMPLE_END_EDIT) {
      text = notification->pszText;
      const HWND hWndEditor = ::GetDlgItem(notification->hdr.hwndFrom, static_cast<int>(notification->hdr.idFrom));
      g_events.push_back(IsWindow(hWndEditor) ? "owner notified, editor alive" : "owner notified, editor gone");
      CString list;
      list.Format("list id %u", static_cast<UINT>(wParam));
      g_events.push_back(list);
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
  }
};

class InPlaceEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(nullptr, "list", WS_VISIBLE, CRect(10, 10, 290, 190), &owner, 77));
    spy.OnlyMessages({WM_SETFOCUS, WM_KILLFOCUS, WM_NOTIFY, WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
    spy.Name(owner.m_hWnd, "owner");
    spy.Name(list.m_hWnd, "list");
    spy.SetPayloadCopier(WM_NOTIFY, [](WPARAM, LPARAM lParam) {
      const auto* notification = reinterpret_cast<const CSampleNotification*>(lParam);
      CString copy;
      copy.Format("code=%u text=%s", notification->hdr.code, notification->pszText);
      return copy;
    });
  }
  void TearDown() override { AfxResetPlatform(); }

  CSampleEditor* Open() {
    auto* editor = new CSampleEditor(&list, CRect(20, 20, 120, 40), 5, "ab");
    hWndEditor = editor->m_hWnd;
    spy.Name(hWndEditor, "editor");
    spy.Clear();
    return editor;
  }
  // The trace against the expected one. The system's hooks report no
  // dispatch of a posted or input message, so there the nesting inside one
  // is not known and only the order counts.
  void ExpectTrace(std::vector<CString> expected) const {
    std::vector<CString> actual = Trace();
#ifdef MMLKIT_SYSTEM_WINDOW_API
    std::cout << "[   NOTE   ] the system reports no dispatch of a posted message: the order without the nesting\n";
    for (std::vector<CString>* lines : {&actual, &expected}) {
      for (CString& line : *lines) line.TrimLeft();
    }
#endif
    EXPECT_EQ(actual, expected);
  }
  std::vector<CString> Trace() const {
    std::vector<CString> lines;
    for (const CSpiedMessage& message : spy.Messages()) {
      CString line = spy.Describe(message);
      // The window and the message, with the payload but without the raw
      // arguments, indented by the nesting.
      const int arguments = line.Find(" w=");
      const int payload = line.Find(" {");
      CString shown = line.Left(arguments) + (payload >= 0 ? line.Mid(payload) : CString());
      lines.push_back(CString(' ', 2 * message.nDepth) + shown + (message.bPosted ? " (posted)" : ""));
    }
    return lines;
  }

  CMessageSpy spy;
  CSampleOwner owner;
  CSampleList list;
  HWND hWndEditor = nullptr;
  CInputDriver driver;
};

TEST_F(InPlaceEditorTest, AClickElsewhereNotifiesFirstDestroysLaterAndDeletesLast) {
  Open();
  driver.TypeText("c");
  driver.Click(CInputDriver::ScreenPoint(&list, CPoint(200, 150)));
  EXPECT_FALSE(IsWindow(hWndEditor));
  EXPECT_EQ(owner.text, "abc");
  // The focus moves inside the list's handling of the click, one level
  // down; the close request comes after that handling has returned.
  ExpectTrace((std::vector<CString>{
                         "  editor WM_KILLFOCUS",
                         "    owner WM_NOTIFY {code=1 text=abc}",
                         "  list WM_SETFOCUS",
                         "editor WM_CLOSE (posted)",
                         "  editor WM_DESTROY",
                         "  editor WM_NCDESTROY",
                     }));
  EXPECT_EQ(g_events, (std::vector<CString>{"owner notified, editor alive", "list id 77", "editor deleted"}));
  // The deletion came while WM_NCDESTROY was being handled; its delivery
  // then returned without touching the object.
  EXPECT_TRUE(spy.Messages().back().bReturned);
  EXPECT_EQ(CWnd::GetFocus(), &list);
}

TEST_F(InPlaceEditorTest, FocusMovingToAnotherApplicationEndsTheEditToo) {
  Open();
  driver.MoveFocusToOtherApplication();
  EXPECT_FALSE(IsWindow(hWndEditor));
  ExpectTrace((std::vector<CString>{
                         "editor WM_KILLFOCUS",
                         "  owner WM_NOTIFY {code=1 text=ab}",
                         "editor WM_CLOSE (posted)",
                         "  editor WM_DESTROY",
                         "  editor WM_NCDESTROY",
                     }));
  EXPECT_EQ(g_events.back(), "editor deleted");
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(InPlaceEditorTest, TheOwnersWindowGoingFirstTakesTheEditorWithIt) {
  Open();
  const HWND hWndOwner = owner.m_hWnd;
  owner.DestroyWindow();
  EXPECT_FALSE(IsWindow(hWndOwner));
  EXPECT_FALSE(IsWindow(hWndEditor));
  EXPECT_EQ(g_events.back(), "editor deleted");
  // The close request the editor posted on its way out went nowhere.
  EXPECT_EQ(AfxPumpMessages(), 0);
}

}  // namespace
