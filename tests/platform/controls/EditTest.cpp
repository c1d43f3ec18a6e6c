// The edit control driven as a person uses it: typing, the caret keys,
// selection and its clamping, the text limit, pasting, the notifications
// in their order, horizontal scrolling, creation faults and its snapshot.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/mfc/Edit.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

using controls_test::ControlsTest;
using controls_test::OnOurLayer;

// Types into, clicks and sends messages to an edit control, then checks its text, selection,
// clipboard effects and the notifications its parent records. SetUp adds the edit to the parent
// window of ControlsTest as control 7 and gives it the focus, because the input driver's keys name
// no window. It then empties the parent's record, so that creation and focus leave nothing in it.
// Text and Sel read the control back, and tests clear the record again where their own preparation
// would add to it.
class EditTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 210, 30), parent.get(), 7));
    edit.SetFocus();
    parent->received.clear();
  }

  CString Text() const {
    CString text;
    edit.GetWindowText(text);
    return text;
  }
  std::pair<int, int> Sel() const {
    // No position is negative, so a GetSel that wrote nothing would show as -1.
    int start = -1, end = -1;
    edit.GetSel(start, end);
    return {start, end};
  }

  CEdit edit;
};

TEST_F(EditTest, TypedCharactersReplaceTheSelectionAndEachChangeNotifiesUpdateThenChange) {
  input.TypeText("abc");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Sel(), std::make_pair(3, 3));
  EXPECT_EQ(parent->Notifications(),
            (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  for (const controls_test::CReceived& entry : parent->received) {
    // The parent also records colour requests, which carry the id 0 and would fail the checks
    // below.
    if (entry.message != WM_COMMAND) continue;
    EXPECT_EQ(entry.id, 7u);
    EXPECT_EQ(entry.hWndFrom, edit.m_hWnd);
  }

  edit.SetSel(0, 2);
  parent->received.clear();
  // Replacing "ab" by "Z" is one change with one pair of notifications, not a removal followed by
  // an insertion.
  input.TypeText("Z");
  EXPECT_EQ(Text(), "Zc");
  EXPECT_EQ(Sel(), std::make_pair(1, 1));
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
}

// The system caret is the edit's while it has the focus, at the caret's
// distance from the first visible character.
TEST_F(EditTest, TheSystemCaretFollowsTheCaretWhileTheEditHasTheFocus) {
  input.TypeText("abc");
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  const int three = caret.x;
  EXPECT_GT(three, 0);
  EXPECT_EQ(caret.y, 0);
  input.TapKey(VK_LEFT);
  GetCaretPos(&caret);
  EXPECT_LT(caret.x, three);
  input.TapKey(VK_HOME);
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 0);
  edit.SetSel(0, -1);
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, three);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of whose caret shows: those assertions are skipped\n";
#else
  EXPECT_EQ(AfxGetVisibleCaretWindow(), edit.m_hWnd);
  parent->SetFocus();
  EXPECT_EQ(AfxGetVisibleCaretWindow(), nullptr);
  edit.SetFocus();
  EXPECT_EQ(AfxGetVisibleCaretWindow(), edit.m_hWnd);
  HideCaret(edit.m_hWnd);
  EXPECT_EQ(AfxGetVisibleCaretWindow(), nullptr);
  ShowCaret(nullptr);
  EXPECT_EQ(AfxGetVisibleCaretWindow(), edit.m_hWnd);
#endif
}

TEST_F(EditTest, ControlCharactersTypeNothingAndSendNothing) {
  edit.SetWindowText("ab");
  parent->received.clear();
  // Control-A, return, tab, escape and delete as character codes. They are sent as WM_CHAR
  // directly, so no key handling takes part.
  const UINT characters[] = {1, '\r', '\t', 0x1B, 0x7F};
  for (UINT character : characters) edit.SendMessage(WM_CHAR, character, 0);
  EXPECT_EQ(Text(), "ab");
  EXPECT_TRUE(parent->Notifications().empty());
}

TEST_F(EditTest, SetSelClampsToTheTextAndKeepsTheCaretAtTheEndGiven) {
  struct Case {
    const char* name;
    int start;
    int end;
    int wantStart;
    int wantEnd;
    // Where Shift+Left then leaves the selection: it shows the caret.
    int afterShiftLeftStart;
    int afterShiftLeftEnd;
  };
  // The end given is where the caret goes, and Shift+Left moves the caret while the other end
  // stays. For 4 to 1 the caret is at 1, so the selection grows to 0-4; for 0 to -1 it is at 5, so
  // the selection shrinks to 0-4. With 0xFF00 to 0 the start is cut to 5 and the caret is already
  // at 0, so nothing moves.
  const Case cases[] = {
      {"all with -1", 0, -1, 0, 5, 0, 4},
      {"empty inside", 2, 2, 2, 2, 1, 2},
      {"reversed: caret at the start", 4, 1, 1, 4, 0, 4},
      {"0xFF00 to 0 selects all, caret at 0", 0xFF00, 0, 0, 5, 0, 5},
      {"past the end", 10, 20, 5, 5, 4, 5},
      {"negative end: to the end", 3, -5, 3, 5, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit.SetWindowText("hello");
    // The message carries the two numbers in the order given, while reading the selection back
    // gives the smaller first.
    edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(c.start), static_cast<LPARAM>(c.end));
    EXPECT_EQ(Sel(), std::make_pair(c.wantStart, c.wantEnd));
    // The same selection packed into one value: the start in the low word, the end in the high
    // word.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(c.wantStart, c.wantEnd)));
    input.TapKey(VK_LEFT, kShift);
    EXPECT_EQ(Sel(), std::make_pair(c.afterShiftLeftStart, c.afterShiftLeftEnd));
  }
}

TEST_F(EditTest, StartOfMinusOneOnlyRemovesTheSelection) {
  edit.SetWindowText("hello");
  edit.SetSel(1, 4);
  // The end passed here, 0, is not used: the selection 1-4 collapses to its caret at 4.
  edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Sel(), std::make_pair(4, 4));
}

TEST_F(EditTest, CaretKeysMoveAndExtendTheSelection) {
  edit.SetWindowText("abcdef");
  input.TapKey(VK_END);
  EXPECT_EQ(Sel(), std::make_pair(6, 6));
  input.TapKey(VK_LEFT);
  input.TapKey(VK_LEFT);
  EXPECT_EQ(Sel(), std::make_pair(4, 4));
  input.TapKey(VK_HOME, kShift);
  EXPECT_EQ(Sel(), std::make_pair(0, 4));
  // Without Shift a selection collapses to the side of the arrow; the
  // system's edit moves on from the caret instead.
  const bool collapses = OnOurLayer("where an arrow without Shift leaves a selection is the control's own");
  input.TapKey(VK_RIGHT);
  EXPECT_EQ(Sel(), collapses ? std::make_pair(4, 4) : std::make_pair(1, 1));
  edit.SetSel(1, 3);
  input.TapKey(VK_LEFT);
  EXPECT_EQ(Sel(), collapses ? std::make_pair(1, 1) : std::make_pair(2, 2));
  input.TapKey(VK_HOME);
  input.TapKey(VK_LEFT);
  EXPECT_EQ(Sel(), std::make_pair(0, 0));
  input.TapKey(VK_END);
  input.TapKey(VK_RIGHT);
  EXPECT_EQ(Sel(), std::make_pair(6, 6));
  EXPECT_TRUE(parent->NotificationsExcept({EN_UPDATE, EN_CHANGE}).empty());
}

TEST_F(EditTest, BackspaceAndDeleteRemoveTheSelectionOrOneCharacter) {
  edit.SetWindowText("abcdef");
  parent->received.clear();
  input.TapKey(VK_HOME);
  input.TapKey(VK_DELETE);
  EXPECT_EQ(Text(), "bcdef");
  input.TapKey(VK_END);
  input.TapKey(VK_BACK);
  EXPECT_EQ(Text(), "bcde");
  EXPECT_EQ(Sel(), std::make_pair(4, 4));
  // With a selection, Backspace removes just that: "cd" goes from "bcde", and the "b" before it
  // stays.
  edit.SetSel(1, 3);
  input.TapKey(VK_BACK);
  EXPECT_EQ(Text(), "be");
  EXPECT_EQ(Sel(), std::make_pair(1, 1));
  edit.SetSel(0, 1);
  input.TapKey(VK_DELETE);
  EXPECT_EQ(Text(), "e");
  // Four removals, each with one EN_UPDATE and one EN_CHANGE, whatever the number of characters
  // removed.
  EXPECT_EQ(parent->Notifications().size(), 8u);

  // Nothing to remove: no change and no notification.
  parent->received.clear();
  input.TapKey(VK_HOME);
  input.TapKey(VK_BACK);
  input.TapKey(VK_END);
  input.TapKey(VK_DELETE);
  EXPECT_EQ(Text(), "e");
  EXPECT_TRUE(parent->Notifications().empty());
}

TEST_F(EditTest, TheLimitStopsTypingAndPastingButNotSetText) {
  edit.LimitText(4);
  EXPECT_EQ(edit.GetLimitText(), 4u);
  input.TypeText("abcde");
  EXPECT_EQ(Text(), "abcd");
  EXPECT_EQ(parent->NotificationsExcept({EN_UPDATE, EN_CHANGE}), (std::vector<UINT>{EN_MAXTEXT}));

  // A selection makes room for what replaces it.
  edit.SetSel(1, 3);
  input.TypeText("X");
  EXPECT_EQ(Text(), "aXd");
  testhost::PutTextOnClipboard("12345");
  input.TapKey('V', kControl);
  EXPECT_EQ(Text(), "aX1d");

  edit.SetWindowText("longer than four");
  EXPECT_EQ(Text(), "longer than four");
  edit.LimitText(0);
  // A single-line edit's largest limit.
  EXPECT_EQ(edit.GetLimitText(), 0x7FFFFFFEu);
}

// UTF-8 text: a character typed as several bytes goes in whole, and the
// caret keys, Backspace, Delete, the limit and positions inside a
// character never split one.
TEST_F(EditTest, MultibyteCharactersAreTypedEditedAndLimitedWhole) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the system's edit reads bytes in the system's code page, which is not UTF-8";
#endif
  input.TypeText("Z\xC3\xBCrich");
  EXPECT_EQ(Text(), "Z\xC3\xBCrich");
  // One change per character, not per byte.
  EXPECT_EQ(parent->Notifications().size(), 12u);
  input.TapKey(VK_HOME);
  input.TapKey(VK_RIGHT);
  input.TapKey(VK_RIGHT);
  EXPECT_EQ(Sel(), std::make_pair(3, 3));
  input.TapKey(VK_BACK);
  EXPECT_EQ(Text(), "Zrich");
  input.TypeText("\xE4\xB8\xAD");
  input.TapKey(VK_LEFT);
  input.TapKey(VK_DELETE);
  EXPECT_EQ(Text(), "Zrich");
  input.TapKey(VK_RIGHT, kShift);
  EXPECT_EQ(Sel(), std::make_pair(1, 2));

  // A position inside a character is taken as its start.
  edit.SetWindowText("a\xC3\xBC");
  edit.SetSel(2, 2);
  EXPECT_EQ(Sel(), std::make_pair(1, 1));

  // A character whose bytes do not all fit is refused whole.
  edit.SetWindowText("abc");
  edit.LimitText(4);
  edit.SetSel(3, 3);
  parent->received.clear();
  input.TypeText("\xC3\xBC");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_MAXTEXT}));

  // A byte that starts or continues no character is dropped, and a lead
  // byte that another character follows starts nothing.
  edit.LimitText(0);
  edit.SetWindowText("");
  input.TypeText("\xBC" "a" "\xC3" "b" "\xFF");
  EXPECT_EQ(Text(), "ab");
}

TEST_F(EditTest, PasteInsertsTheFirstLineOfTheClipboard) {
  edit.SetWindowText("ab");
  edit.SetSel(1, 1);
  testhost::PutTextOnClipboard("xy\r\nz");
  parent->received.clear();
  input.TapKey('V', kControl);
  EXPECT_EQ(Text(), "axyb");
  EXPECT_EQ(Sel(), std::make_pair(3, 3));
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));

  edit.SetSel(0, -1);
  testhost::PutTextOnClipboard("q");
  edit.SendMessage(WM_PASTE);
  EXPECT_EQ(Text(), "q");

  testhost::EmptyTheClipboard();
  parent->received.clear();
  edit.Paste();
  EXPECT_EQ(Text(), "q");
  EXPECT_TRUE(parent->Notifications().empty());
}

TEST_F(EditTest, CopyAndCutPutTheSelectionOnTheClipboard) {
  edit.SetWindowText("hello");
  edit.SetSel(1, 3);
  input.TapKey('C', kControl);
  CString clip;
  ASSERT_TRUE(testhost::TextOnClipboard(&clip));
  EXPECT_EQ(clip, "el");
  edit.SetSel(3, 5);
  input.TapKey('X', kControl);
  ASSERT_TRUE(testhost::TextOnClipboard(&clip));
  EXPECT_EQ(clip, "lo");
  EXPECT_EQ(Text(), "hel");
}

// What a host does to the text without the keyboard: the editing calls
// act on the selection as the keys do, and mark the text modified.
TEST_F(EditTest, TheEditingCallsActOnTheSelectionAsTheKeysDo) {
  edit.SetWindowText("hello world");
  EXPECT_FALSE(edit.GetModify());
  edit.SetSel(MAKELONG(0, 5));
  EXPECT_EQ(Sel(), std::make_pair(0, 5));
  edit.Copy();
  CString clip;
  ASSERT_TRUE(testhost::TextOnClipboard(&clip));
  EXPECT_EQ(clip, "hello");
  EXPECT_EQ(Text(), "hello world");

  parent->received.clear();
  edit.ReplaceSel("goodbye");
  EXPECT_EQ(Text(), "goodbye world");
  EXPECT_EQ(Sel(), std::make_pair(7, 7));
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(edit.GetModify());
  edit.SetModify(FALSE);
  EXPECT_FALSE(edit.GetModify());

  edit.SetSel(7, 13);
  edit.Cut();
  ASSERT_TRUE(testhost::TextOnClipboard(&clip));
  EXPECT_EQ(clip, " world");
  EXPECT_EQ(Text(), "goodbye");
  edit.SetSel(0, 4);
  edit.Clear();
  EXPECT_EQ(Text(), "bye");
  // Clear leaves the clipboard alone.
  ASSERT_TRUE(testhost::TextOnClipboard(&clip));
  EXPECT_EQ(clip, " world");

  // The limit holds for what a host inserts, as for what is typed.
  edit.SetLimitText(5);
  EXPECT_EQ(edit.GetLimitText(), 5u);
  edit.SetSel(3, 3);
  parent->received.clear();
  edit.ReplaceSel("12345");
  EXPECT_EQ(Text(), "bye12");
  EXPECT_EQ(parent->NotificationsExcept({EN_UPDATE, EN_CHANGE}), (std::vector<UINT>{EN_MAXTEXT}));
  edit.SetModify(TRUE);
  EXPECT_TRUE(edit.GetModify());
}

TEST_F(EditTest, SetTextNotifiesAndPutsTheCaretAtTheStart) {
  input.TypeText("abc");
  parent->received.clear();
  edit.SetWindowText("xyz");
  EXPECT_EQ(Sel(), std::make_pair(0, 0));
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
  // Typing had marked the text modified; setting the whole text removes that mark.
  EXPECT_FALSE(edit.GetModify());
  input.TypeText("1");
  EXPECT_TRUE(edit.GetModify());
}

// An edit that corrects its own text from the reflected EN_UPDATE, as the
// number editors do: the inner change is notified inside the outer one.
class CCorrectingEdit : public CEdit {
 public:
  std::vector<CString> seen;

 protected:
  afx_msg void OnUpdate() {
    CString text;
    GetWindowText(text);
    seen.push_back(text);
    // SetWindowText sends EN_UPDATE again and so calls this handler from within itself. The nested
    // call reads "5", which is not "9", and that ends the nesting after one level.
    if (text == "9") SetWindowText("5");
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCorrectingEdit, CEdit)
ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

TEST_F(EditTest, ReflectedUpdateSeesTheNewTextAndMayReplaceIt) {
  CCorrectingEdit correcting;
  ASSERT_TRUE(correcting.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 100, 60), parent.get(), 8));
  correcting.SetFocus();
  parent->received.clear();
  // The order is: update with "9", the correction, update with "5", its change, then the change of
  // the typed character.
  input.TypeText("9");
  CString text;
  correcting.GetWindowText(text);
  EXPECT_EQ(text, "5");
  EXPECT_EQ(correcting.seen, (std::vector<CString>{"9", "5"}));
  // The reflected updates stay with the control; the parent hears the two
  // changes, the inner one first.
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_CHANGE, EN_CHANGE}));
}

TEST_F(EditTest, WithoutAutoHScrollTextStopsAtTheWidthAndWithItScrolls) {
  // Our layer's default font advances 5 pixels a character: 6 fit in 30
  // pixels. The system's font is its own.
  CEdit fixed;
  ASSERT_TRUE(fixed.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 30, 60), parent.get(), 8));
  fixed.SetFocus();
  parent->received.clear();
  input.TypeText("abcdefghij");
  CString text;
  fixed.GetWindowText(text);
  const int fitting = text.GetLength();
  EXPECT_GT(fitting, 0);
  EXPECT_LT(fitting, 10);
  EXPECT_EQ(text, CString("abcdefghij").Left(fitting));
  if (OnOurLayer("how many characters fit is the system font's")) {
    EXPECT_EQ(fitting, 6);
  }
  EXPECT_EQ(parent->NotificationsExcept({EN_UPDATE, EN_CHANGE, EN_KILLFOCUS, EN_SETFOCUS}),
            (std::vector<UINT>(static_cast<std::size_t>(10 - fitting), EN_MAXTEXT)));

  CEdit scrolling;
  ASSERT_TRUE(scrolling.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 70, 30, 90), parent.get(), 9));
  scrolling.SetFocus();
  input.TypeText("abcdefghij");
  scrolling.GetWindowText(text);
  EXPECT_EQ(text, "abcdefghij");
  const CString snapshot = AfxSnapshotWindowTree(scrolling.m_hWnd);
  EXPECT_NE(snapshot.Find(" scroll="), -1) << static_cast<LPCTSTR>(snapshot);
  if (OnOurLayer("how far the text scrolls is the system font's")) {
    EXPECT_NE(snapshot.Find(" scroll=4"), -1) << static_cast<LPCTSTR>(snapshot);
  }
  input.TapKey(VK_HOME);
  EXPECT_EQ(AfxSnapshotWindowTree(scrolling.m_hWnd).Find(" scroll="), -1);
}

TEST_F(EditTest, AClickTakesTheFocusAndPutsTheCaretAtTheNearestCharacter) {
  edit.SetWindowText("abcdef");
  CWnd other;
  ASSERT_TRUE(other.Create(nullptr, "other", WS_CHILD | WS_VISIBLE, CRect(0, 100, 50, 120), parent.get(), 2));
  // The focus has to be elsewhere first, or the click would have no EN_SETFOCUS to cause. The
  // record is cleared after this so that leaving the edit is not counted.
  other.SetFocus();
  parent->received.clear();
  // Characters are 5 pixels wide: x = 12 is nearest to the boundary at 10.
  input.Click(OnScreen(edit, 12, 5));
  EXPECT_EQ(CWnd::GetFocus(), &edit);
  EXPECT_EQ(Sel(), std::make_pair(2, 2));
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{EN_SETFOCUS}));
  // A tab key press reaches the edit without typing a tab into it.
  input.TapKey(VK_TAB);
  EXPECT_EQ(Text(), "abcdef");
}

TEST_F(EditTest, CreationFailsWhereTheFaultIsInjected) {
  // Fails the next creation of this class only; the fixture's own edit exists already, and the
  // second attempt below succeeds with the same object.
  AfxFailWindowCreation(1, WC_EDIT);
  CEdit failing;
  EXPECT_FALSE(failing.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), parent.get(), 3));
  EXPECT_EQ(failing.m_hWnd, nullptr);
  EXPECT_TRUE(failing.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), parent.get(), 3));
}

TEST_F(EditTest, SnapshotShowsTextSelectionCaretAndLimit) {
  edit.LimitText(100);
  input.TypeText("abc");
  edit.SetSel(3, 1);
  const CString snapshot = AfxSnapshotWindowTree(edit.m_hWnd);
  // The caret's end of the selection is a record of our layer's.
  const CString caret = OnOurLayer("the real system keeps no record of the selection's caret end") ? " caret=1" : "";
  EXPECT_EQ(snapshot,
            "Edit \"abc\" id=7 (10,10)-(210,30) style=0x50000080 visible focus sel=1-3" + caret + " limit=100\n");
  edit.SetSel(0, 2);
  EXPECT_NE(AfxSnapshotWindowTree(edit.m_hWnd).Find("focus sel=0-2 limit=100\n"), -1);
}

}  // namespace
