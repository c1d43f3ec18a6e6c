// The message spy's record and the window snapshot, on either window API.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

#ifdef MMLKIT_SYSTEM_WINDOW_API
// The value is an ordinary constant, so a test can branch on it with a plain if and both branches
// are compiled in either build.
const bool kSystemWindows = true;
#else
const bool kSystemWindows = false;
#endif


// Windows held by locals of a test body are gone before TearDown runs, while those held by members
// of a derived fixture still exist then and are destroyed by the reset. The reset keeps one test's
// windows and platform state from leaking into the next.
class SpyAndSnapshotTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }
};

// Formats a pointer-sized argument as the trace prints it, in upper-case digits without padding.
// The step through ULONG_PTR matters where LPARAM is 32 bits wide: a value with its top bit set
// would otherwise be sign-extended, 80001000 becoming FFFFFFFF80001000.
CString Hex(LPARAM value) {
  CString text;
  text.Format("%llX", static_cast<unsigned long long>(static_cast<ULONG_PTR>(value)));
  return text;
}

// Answers WM_USER by sending WM_SETTEXT to hWndOther before it returns, which gives a spy one
// delivery nested in another. hWndOther has to be set before the first WM_USER arrives.
class CNestingWnd : public CWnd {
 public:
  HWND hWndOther = nullptr;

 protected:
  afx_msg LRESULT OnOuter(WPARAM, LPARAM) {
    // A writable local array, so that the handler can spoil the text after the send. A spy that
    // kept just the pointer could not show "passed" later.
    char text[] = "passed";
    ::SendMessage(hWndOther, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // The text is gone once the handler returns; the spy kept a copy.
    text[0] = 'X';
    // An unusual result, so that the tests can tell it from the 0 of default handling, both at the
    // sender and in the spy's lResult.
    return 11;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNestingWnd, CWnd)
ON_MESSAGE(WM_USER, OnOuter)
END_MESSAGE_MAP()

// Two watched windows, the outer one sending the other a message from its
// handler.
class NestedSpyTest : public SpyAndSnapshotTest {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes the test framework skip the test body, so the tests may rely
    // on both windows. They are created before the calls below because Watch and Name take their
    // handles.
    ASSERT_TRUE(outer.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    outer.hWndOther = other.m_hWnd;
    spy.Watch(outer.m_hWnd);
    spy.Watch(other.m_hWnd);
    spy.Name(outer.m_hWnd, "outer");
    spy.Name(other.m_hWnd, "other");
    // It recorded every window while none was watched: the creations.
    spy.Clear();
  }

  CNestingWnd outer;
  CWnd other;
  // Declared last and so destroyed first, before the two window objects it watches.
  CMessageSpy spy;
};

TEST_F(NestedSpyTest, TheSpyKeepsOrderNestingResultsAndCopiesOfPointedData) {
  EXPECT_EQ(outer.SendMessage(WM_USER, 3, 4), 11);
  ASSERT_EQ(spy.Messages().size(), 2u);
  // The second line is indented by two spaces for its depth of 1. Its lParam is the address of a
  // stack array and differs from run to run, so the expected text takes it from the record itself;
  // the payload is what proves the copy, as the array read "Xassed" by the time the send returned.
  EXPECT_EQ(spy.Trace(), (std::vector<CString>{"outer WM_USER w=0x3 l=0x4", "  other WM_SETTEXT w=0x0 l=0x" +
                                                   Hex(spy.Messages()[1].lParam) + " {\"passed\"}"}));
  EXPECT_EQ(spy.Messages()[0].nDepth, 0);
  EXPECT_EQ(spy.Messages()[1].nDepth, 1);
  for (const CSpiedMessage& message : spy.Messages()) {
    EXPECT_FALSE(message.bPosted);
    EXPECT_TRUE(message.bReturned);
  }
  EXPECT_EQ(spy.Messages()[0].lResult, 11);
  EXPECT_EQ(spy.Messages()[1].lResult, TRUE);
  EXPECT_EQ(spy.MessagesOf(other.m_hWnd).size(), 1u);
}

TEST_F(SpyAndSnapshotTest, TheSpyStopsWithItsLifetimeAndFiltersByMessage) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // Held by pointer so that this spy can end in the middle of the test. It was created before the
  // inner one and goes first, so the spies do not end in the reverse order of their creation.
  auto spy = std::make_unique<CMessageSpy>();
  CMessageSpy inner;
  inner.Watch(wnd.m_hWnd);
  inner.OnlyMessages({WM_SETTEXT});
  wnd.SetWindowText("one");
  // Sent to the watched window but not in the filter: with the two WM_SETTEXT it would make three
  // records, and the test expects two.
  wnd.SendMessage(WM_GETTEXTLENGTH);
  spy.reset();
  // The other spy still records once the first has gone.
  wnd.SetWindowText("two");
  ASSERT_EQ(inner.Messages().size(), 2u);
  EXPECT_EQ(inner.Messages()[0].payload, "\"one\"");
  EXPECT_EQ(inner.Messages()[1].payload, "\"two\"");
  inner.Clear();
  EXPECT_TRUE(inner.Messages().empty());
}

TEST_F(NestedSpyTest, APostedMessageIsRecordedWhenTakenWithWhatItsHandlerSends) {
  // Posting returns before the handler runs; the pump below takes the message from the queue, and
  // the nested WM_SETTEXT is sent from there.
  outer.PostMessage(WM_USER, 1, 2);
  AfxPumpMessages();
  ASSERT_EQ(spy.Messages().size(), 2u);
  EXPECT_EQ(spy.Trace()[0], "outer WM_USER w=0x1 l=0x2");
  EXPECT_EQ(spy.Messages()[1].payload, "\"passed\"");
  if (kSystemWindows) {
    std::cout << "[   NOTE   ] the system reports no dispatch of a posted message: no result, no nesting in it\n";
  } else {
    // The 19 characters are two of indentation, "other", a space, "WM_SETTEXT" and a space; the
    // cut leaves out the arguments, whose address varies.
    EXPECT_EQ(spy.Trace()[1].Left(19), CString("  other WM_SETTEXT "));
    EXPECT_EQ(spy.Messages()[1].nDepth, 1);
    EXPECT_TRUE(spy.Messages()[0].bReturned);
    EXPECT_EQ(spy.Messages()[0].lResult, 11);
  }
  EXPECT_TRUE(spy.Messages()[0].bPosted);
  EXPECT_FALSE(spy.Messages()[1].bPosted);
  EXPECT_EQ(spy.MessagesOf(other.m_hWnd).size(), 1u);
  CString text;
  // The window took its text during the send, before the handler overwrote the first character.
  other.GetWindowText(text);
  EXPECT_EQ(text, "passed");
}

TEST_F(SpyAndSnapshotTest, TheSnapshotShowsTheTreeWithStateAndFocus) {
  CWnd top, child, hidden;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "Main", WS_POPUP | WS_VISIBLE | WS_BORDER, CRect(10, 20, 110, 120), nullptr, 0));
  ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, nullptr, "Name", WS_CHILD | WS_VISIBLE, CRect(1, 2, 51, 22), &top, 3));
  ASSERT_TRUE(hidden.Create(nullptr, "", WS_DISABLED, CRect(0, 0, 5, 5), &top, 4));
  child.SetFocus();
  // The styles hold more than the test passed in. The main window's 0x90800000 gains
  // WS_CLIPSIBLINGS (0x04000000), and the hidden child's WS_DISABLED (0x08000000) gains WS_CHILD
  // (0x40000000) from Create. Children are given in the parent's client coordinates. The focus is
  // marked on the child and the activation on its top-level window.
  EXPECT_EQ(AfxSnapshotWindowTree(),
            "AfxWnd42 \"Main\" (10,20)-(110,120) style=0x94800000 visible active\n"
            "  AfxWnd42 \"Name\" id=3 (1,2)-(51,22) style=0x50000000 ex=0x00000200 visible focus\n"
            "  AfxWnd42 \"\" id=4 (0,0)-(5,5) style=0x48000000 hidden disabled\n");
  // A snapshot that starts at a child gives it no indentation, though it sits one level down in
  // the tree.
  EXPECT_EQ(AfxSnapshotWindowTree(hidden.m_hWnd), "AfxWnd42 \"\" id=4 (0,0)-(5,5) style=0x48000000 hidden disabled\n");
}

TEST_F(SpyAndSnapshotTest, TheSnapshotReadsEachControlsStateThroughItsOwnMessages) {
  // The date picker and address classes must be registered before the controls below can be
  // created.
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&init));
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "Main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 100, 20), &top, 1));
  edit.SetWindowText("abcdef");
  edit.SetSel(1, 4);
  edit.SetLimitText(12);
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS, CRect(0, 30, 100, 90), &top, 2));
  list.AddString("first");
  list.AddString("second");
  list.SetCurSel(1);
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(0, 100, 100, 200), &top, 3));
  combo.AddString("yes");
  combo.AddString("no");
  combo.SetCurSel(1);
  CCheckListBox checks;
  ASSERT_TRUE(checks.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED, CRect(110, 0, 210, 60), &top, 4));
  // The third state has to be allowed before SetCheck(2, 2) can give the last item the
  // undetermined mark, shown as [-].
  checks.SetCheckStyle(BS_AUTO3STATE);
  checks.AddString("a");
  checks.AddString("b");
  checks.AddString("c");
  checks.SetCheck(0, 1);
  checks.SetCheck(2, 2);
  checks.Enable(1, FALSE);
  CIPAddressCtrl address;
  ASSERT_TRUE(address.Create(WS_CHILD | WS_VISIBLE, CRect(110, 70, 250, 90), &top, 5));
  CIPAddressCtrl blank;
  ASSERT_TRUE(blank.Create(WS_CHILD | WS_VISIBLE, CRect(110, 100, 250, 120), &top, 6));
  address.SetAddress(192, 168, 1, 20);
  CWnd picker;
  // DTS_SHOWNONE is what lets the picker hold no date; the GDT_NONE message below then puts it in
  // that state.
  ASSERT_TRUE(picker.Create(DATETIMEPICK_CLASS, nullptr, WS_CHILD | WS_VISIBLE | DTS_SHOWNONE,
                            CRect(110, 130, 250, 150), &top, 7));
  picker.SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, 0);

  // Each control is paired with the part of its line that carries its state. The asterisk in the
  // combo box's list marks the current entry, here index 1.
  const struct {
    HWND hWnd;
    const char* shows;
  } cases[] = {
      {edit.m_hWnd, " sel=1-4 limit=12"},
      {list.m_hWnd, " sel=1 items: \"first\", \"second\""},
      {combo.m_hWnd, " entries=[\"yes\",*\"no\"]"},
      {checks.m_hWnd, " items: [x] \"a\", [ ] \"b\" (disabled), [-] \"c\""},
      {address.m_hWnd, " address=192.168.1.20"},
      {blank.m_hWnd, " blank"},
      {picker.m_hWnd, " no-date"},
  };
  for (const auto& control : cases) {
    const CString snapshot = AfxSnapshotWindowTree(control.hWnd);
    // Cut at the first line break, so that a line for a child window inside the control cannot
    // satisfy the search.
    const CString firstLine = snapshot.Left(snapshot.Find('\n'));
    EXPECT_NE(firstLine.Find(control.shows), -1) << firstLine;
  }
  edit.SetFocus();
  const CString snapshot = AfxSnapshotWindowTree(top.m_hWnd);
  EXPECT_EQ(snapshot.Left(snapshot.Find('\n')), "AfxWnd42 \"Main\" (0,0)-(300,300) style=0x94000000 visible active");
  // The leading line break and two spaces show the edit as a direct child of the main window. Its
  // style is WS_CHILD and WS_VISIBLE plus ES_AUTOHSCROLL (0x80), and the selection set earlier is
  // still there after SetFocus.
  EXPECT_NE(snapshot.Find("\n  Edit \"abcdef\" id=1 (0,0)-(100,20) style=0x50000080 visible focus sel=1-4"), -1)
      << snapshot;
}

TEST_F(SpyAndSnapshotTest, TheSnapshotMarksAnMdiClientWithAnActiveChild) {
  CWinApp app;
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Main"));
  // The MDI child below is created without a parent and finds its frame through the application's
  // main window.
  app.m_pMainWnd = frame;
  const CString before = AfxSnapshotWindowTree(frame->m_hWnd);
  // The class's name is written in either case.
  CString upper = before;
  upper.MakeUpper();
  EXPECT_NE(upper.Find("  MDICLIENT "), -1) << before;
  // The client window exists as soon as the frame does, but the mark needs a child; the second
  // snapshot differs in having one.
  EXPECT_EQ(before.Find("active-child"), -1) << before;
  auto* child = new CMDIChildWnd;
  ASSERT_TRUE(child->Create(nullptr, "one"));
  const CString after = AfxSnapshotWindowTree(frame->m_hWnd);
  EXPECT_NE(after.Find("active-child"), -1) << after;
  // The frame and the child were made with new and are not deleted here: such frame objects delete
  // themselves once their windows are destroyed.
  frame->DestroyWindow();
}

}  // namespace
