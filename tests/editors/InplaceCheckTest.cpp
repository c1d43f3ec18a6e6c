// The check-list editor through the property-list host: the boxes it opens
// with and what it stores, the given-flag rules of bit fields and
// multi-choice enumerations, the click cycle, its placement next to the
// cell, the keys, the horizontal extent, and the order of the end.
#include <gtest/gtest.h>

#include <vector>

#include "editors/InplaceCheck.h"
#include "model/BitPara.h"
#include "model/ListPara.h"
#include "tests/editors/EnumerationTestSupport.h"
#include "tests/support/PropertyListHost.h"

namespace {

using enumtest::Enumeration;
using enumtest::NumberedEnumeration;
using enumtest::SetStates;
using enumtest::States;
using testhost::ControlCommand;
using testhost::CPropertyListHost;
using testhost::RowEditor;

// Opens the check-list editor on a row of a property-list host, drives it with simulated clicks
// and keys, and compares the boxes, the stored states and the host's records. States travel from
// m_arrRealValue into the boxes at opening and back when the edit ends: 0 is an empty box, 1 a
// checked one and 2 the grayed "[-]", which for a bit means not given. The usual order is to fill
// the parameter, add its row, open the editor, act, and then end the edit by moving the focus or
// pressing a key. The helpers work through the live window, so they have to be called before that
// end.
class InplaceCheckTest : public enumtest::EditorTest {
 protected:
  // The cast relies on the handle belonging to a live editor object; for a window without one,
  // FromHandle returns a temporary plain CWnd.
  static CCheckListBox* Boxes(HWND hWndEditor) { return static_cast<CCheckListBox*>(CWnd::FromHandle(hWndEditor)); }

  // The boxes as the window snapshot shows them: [x] "A", [ ] "B", ...
  static CString Picture(HWND hWndEditor) {
    const CString picture = AfxSnapshotWindowTree(hWndEditor);
    const int items = picture.Find(" items: ");
    // Without the marker the result is empty, so a window that shows no items fails the comparison
    // instead of matching by accident.
    if (items < 0) return CString();
    // The marker " items: " is 8 characters long, and Find gives the position of its leading
    // space, so 8 more lands on the first box.
    const CString boxes = picture.Mid(items + 8);
    const int end = boxes.Find('\n');
    return end < 0 ? boxes : boxes.Left(end);
  }

  // The check-change commands the list window got; a list box tells its
  // parent of its focus too.
  static std::vector<ControlCommand> CheckChanges(const CPropertyListHost& host) {
    // Built anew from the host's whole record at each call, so the counts add up over a test and
    // do not restart after a click.
    std::vector<ControlCommand> changes;
    for (const ControlCommand& command : host.Commands()) {
      if (command.code == CLBN_CHKCHANGE) changes.push_back(command);
    }
    return changes;
  }

  // A screen point on item nIndex: on its check box, or on its text.
  static CPoint ItemPoint(HWND hWndEditor, int nIndex, bool onBox) {
    CCheckListBox* boxes = Boxes(hWndEditor);
    CRect item;
    boxes->GetItemRect(nIndex, &item);
    // Three pixels in from the left lies on the check box; 10 pixels past the check column, whose
    // width follows from the item's height, lies on the text.
    const int x = onBox ? item.left + 3 : item.left + CCheckListBox::CheckColumnWidth(item.Height()) + 10;
    return CInputDriver::ScreenPoint(boxes, CPoint(x, item.CenterPoint().y));
  }
};

TEST_F(InplaceCheckTest, ABitFieldOpensWithItsStatesAndStoresThemAgain) {
  CBitPara bits(Enumeration(4, {"A", "B", "C"}, {2, 2, 2}));
  SetStates(bits.m_arrRealValue, {1, 0, 2});
  // The origin differs from the real states, so the picture below shows that the boxes are filled
  // from the real ones.
  SetStates(bits.m_arrOriginValue, {2, 2, 2});
  CPropertyListHost host;
  const int row = host.AddRow(&bits);
  CInputDriver driver;
  driver.Click(host.ValueCellPoint(row));
  const HWND editor = host.EditorWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Picture(editor), "[x] \"A\", [ ] \"B\", [-] \"C\"");
  EXPECT_EQ(::GetFocus(), editor);
  EXPECT_EQ(Boxes(editor)->GetCheckStyle(), static_cast<UINT>(BS_AUTO3STATE));
  // Its height is the rows it was given, not cut down to whole rows of the
  // font's height before the items get the cell's.
  const DWORD fixedStyle =
      WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOSEL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
  // The mask leaves other style bits out of the comparison but requires each listed one to be set.
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLong(editor, GWL_STYLE)) & fixedStyle, fixedStyle);
  // Clicking elsewhere takes the focus from the editor, and that ends the edit and stores the
  // boxes.
  driver.Click(host.OutsidePoint());
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(States(bits.m_arrRealValue), (std::vector<DWORD>{1, 0, 2}));
  EXPECT_EQ(bits.m_bModified, 1);
  ASSERT_EQ(host.Notifications().size(), 1u);
  EXPECT_EQ(host.Notifications()[0].text, bits.GetDisplayValue());
  EXPECT_EQ(host.Rows()[row].value, bits.GetDisplayValue());
}

// Closing without a click: which end states count as given.
TEST_F(InplaceCheckTest, TheGivenFlagFollowsTheParameterKind) {
  struct Case {
    const char* name;
    int type;
    std::vector<DWORD> real;
    std::vector<DWORD> origin;
    int clickedBox;  // -1: none
    std::vector<DWORD> stored;
    int modified;
  };
  // A bit field counts as given when a stored state is not 2, whatever the origin: {2, 0, 2} gives
  // 1, {2, 2, 2} gives 0 even against {1, 0, 2}. A multi-choice enumeration counts as given when
  // it differs from its origin, with missing origin entries read as 0: {1, 0, 0} equals {1}, but
  // {1, 0, 1} does not. Storing writes one state per box, so five states over three boxes come
  // back as three.
  const Case cases[] = {
      {"bits all not given", 4, {2, 2, 2}, {1, 0, 2}, -1, {2, 2, 2}, 0},
      {"a bit set off", 4, {2, 0, 2}, {2, 2, 2}, -1, {2, 0, 2}, 1},
      {"a bit clicked to not given", 4, {0, 2, 2}, {0, 2, 2}, 0, {2, 2, 2}, 0},
      {"choices equal to the origin", 3, {1, 0, 1}, {1, 0, 1}, -1, {1, 0, 1}, 0},
      {"one choice changed", 3, {1, 0, 1}, {1, 0, 1}, 1, {1, 1, 1}, 1},
      {"a short origin reads as unchecked", 3, {1, 0, 0}, {1}, -1, {1, 0, 0}, 0},
      {"a short origin, a box checked past it", 3, {1, 0, 0}, {1}, 2, {1, 0, 1}, 1},
      {"states longer than the boxes", 4, {1, 0, 2, 1, 1}, {2, 2, 2}, -1, {1, 0, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBitPara bits(Enumeration(4, {"A", "B", "C"}, {2, 2, 2}));
    CListPara choices(Enumeration(3, {"A", "B", "C"}, {0, 0, 0}));
    CListPara& para = c.type == 4 ? static_cast<CListPara&>(bits) : choices;
    SetStates(para.m_arrRealValue, c.real);
    SetStates(para.m_arrOriginValue, c.origin);
    // Seven is neither expected result, so a flag of 0 afterwards proves that the end wrote it and
    // did not just leave it alone.
    para.m_bModified = 7;
    CPropertyListHost host;
    // The check list is asked for by name because the same call serves both parameter kinds; the
    // tests with bit fields alone get it without asking.
    const int row = host.AddRow(&para, RowEditor::CheckList);
    ASSERT_NE(host.Open(row), nullptr);
    const HWND editor = host.EditorWindow();
    EXPECT_EQ(Boxes(editor)->GetCount(), 3);
    CInputDriver driver;
    if (c.clickedBox >= 0) driver.Click(ItemPoint(editor, c.clickedBox, true));
    driver.Click(host.OutsidePoint());
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(States(para.m_arrRealValue), c.stored);
    EXPECT_EQ(para.m_bModified, c.modified);
    // A bit field with no bit given has an empty text. An unmodified enumeration still holds its
    // origin's choices, so it is left out here.
    if (c.type == 4 && c.modified == 0) {
      EXPECT_EQ(para.Format(0), "");
    }
  }
}

TEST_F(InplaceCheckTest, ClicksOnABitsBoxCycleNotGivenOnOffAndClicksOnItsTextDoNothing) {
  CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
  SetStates(bits.m_arrRealValue, {0, 0});
  CPropertyListHost host;
  ASSERT_NE(host.Open(host.AddRow(&bits)), nullptr);
  const HWND editor = host.EditorWindow();
  CInputDriver driver;
  // From off, the clicks on A lead through 2, 1 and back to 0, while B keeps its state.
  const char* const pictures[] = {"[-] \"A\", [ ] \"B\"", "[x] \"A\", [ ] \"B\"", "[ ] \"A\", [ ] \"B\""};
  for (const char* picture : pictures) {
    driver.Click(ItemPoint(editor, 0, true));
    EXPECT_EQ(Picture(editor), picture);
  }
  // One command for each of the three clicks; the click on the text further down must leave this
  // count unchanged.
  ASSERT_EQ(CheckChanges(host).size(), 3u);
  EXPECT_EQ(CheckChanges(host)[0].id, CPropertyListHost::kEditorID);
  EXPECT_EQ(CheckChanges(host)[0].hWndControl, editor);
  driver.Click(ItemPoint(editor, 1, false));
  EXPECT_EQ(Picture(editor), "[ ] \"A\", [ ] \"B\"");
  EXPECT_EQ(CheckChanges(host).size(), 3u);
  // A double click on a box advances it by two states.
  driver.DoubleClick(ItemPoint(editor, 1, true));
  // B started at 0 and moved by two states, 0 to 2 to 1, so it ends checked.
  EXPECT_EQ(Picture(editor), "[ ] \"A\", [x] \"B\"");
  EXPECT_TRUE(::IsWindow(editor));
  // Changing boxes only sends commands; the owner's notification waits for the end of the edit.
  EXPECT_TRUE(host.Notifications().empty());
}

TEST_F(InplaceCheckTest, AMultiChoiceEnumerationHasTwoStateBoxes) {
  CListPara choices(Enumeration(3, {"A", "B"}, {0, 0}));
  choices.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&choices, RowEditor::CheckList);
  ASSERT_NE(host.Open(row), nullptr);
  const HWND editor = host.EditorWindow();
  EXPECT_EQ(Boxes(editor)->GetCheckStyle(), static_cast<UINT>(BS_AUTOCHECKBOX));
  CInputDriver driver;
  // A is clicked once and goes from 0 to 1; B is clicked twice and returns to 0, with no third
  // state between.
  driver.Click(ItemPoint(editor, 0, true));
  driver.Click(ItemPoint(editor, 1, true));
  driver.Click(ItemPoint(editor, 1, true));
  EXPECT_EQ(Picture(editor), "[x] \"A\", [ ] \"B\"");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(States(choices.m_arrRealValue), (std::vector<DWORD>{1, 0}));
  EXPECT_EQ(choices.m_bModified, 1);
  EXPECT_EQ(host.Rows()[row].value, "A");
}

// The owner's client area is 640 x 480, so the control stays above 436.
TEST_F(InplaceCheckTest, TheControlOpensBelowOrAboveTheCellInsideTheOwner) {
  struct Case {
    const char* name;
    int items;
    CRect cell;
    CRect opened;
    bool verticalBar;
  };
  // With room enough the height is one cell row plus one row per item, up to eight: 3 items at 20
  // give 80, and both 8 and 20 items give 180. Opened upwards, the control ends one row below the
  // cell, as 300 + 20 = 320. The scroll bar depends on whether the items fit: 170 pixels hold
  // eight rows of 20, but 360 hold only six rows of 60.
  const Case cases[] = {
      {"3 items below", 3, CRect(150, 0, 500, 20), CRect(150, 0, 500, 80), false},
      {"8 items add 7 rows", 8, CRect(150, 0, 500, 20), CRect(150, 0, 500, 180), false},
      {"20 items add 7 rows too", 20, CRect(150, 0, 500, 20), CRect(150, 0, 500, 180), true},
      {"more room above", 8, CRect(150, 280, 500, 300), CRect(150, 140, 500, 320), false},
      {"above, kept inside the owner", 8, CRect(150, 200, 500, 260), CRect(150, 20, 500, 320), true},
      {"below, shortened to the owner", 8, CRect(150, 100, 500, 160), CRect(150, 100, 500, 460), true},
      {"ending on the free part", 8, CRect(150, 256, 500, 276), CRect(150, 256, 500, 426), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBitPara bits(NumberedEnumeration(4, c.items));
    bits.Init();
    CPropertyListHost host;
    const int row = host.AddRow(&bits);
    // Replacing the rectangle before the ordinary creation places the cell anywhere in the list
    // without filling it with rows.
    host.SetEditorFactory([&](testhost::EditorRequest& request) {
      request.rect = c.cell;
      return testhost::CreateEditor(request);
    });
    ASSERT_NE(host.Open(row), nullptr);
    EXPECT_EQ(host.LastEditorRect(), c.opened);
    CRect window;
    ::GetWindowRect(host.EditorWindow(), &window);
    // The window rectangle is in screen coordinates and the expected one in the list's, so it is
    // converted before the comparison.
    host.ListWindow()->ScreenToClient(&window);
    EXPECT_EQ(window, c.opened);
    EXPECT_EQ(Boxes(host.EditorWindow())->GetItemHeight(0), c.cell.Height());
    EXPECT_EQ((::GetWindowLong(host.EditorWindow(), GWL_STYLE) & WS_VSCROLL) != 0, c.verticalBar);
  }
}

TEST_F(InplaceCheckTest, SpaceAndTheArrowsChangeNothingUpAndDownEndTheEdit) {
  struct Case {
    UINT key;
    int selectedAfter;
  };
  // The edit opens on row 1 of three, so there is a neighbour both ways: Down must select row 2
  // and Up row 0.
  const Case cases[] = {{VK_DOWN, 2}, {VK_UP, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CBitPara first(Enumeration(4, {"A", "B"}, {2, 2})), second(Enumeration(4, {"A", "B"}, {2, 2})),
        third(Enumeration(4, {"A", "B"}, {2, 2}));
    first.Init();
    second.Init();
    third.Init();
    CPropertyListHost host;
    host.AddRow(&first);
    const int row = host.AddRow(&second);
    host.AddRow(&third);
    ASSERT_NE(host.Open(row), nullptr);
    const HWND editor = host.EditorWindow();
    CInputDriver driver;
    for (UINT key : {VK_SPACE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_NEXT, VK_PRIOR, VK_DELETE}) {
      driver.TapKey(key);
    }
    EXPECT_TRUE(::IsWindow(editor));
    EXPECT_EQ(Picture(editor), "[-] \"A\", [-] \"B\"");
    // An empty log shows that none of these keys was passed on to the list or ended the edit with
    // a notification.
    EXPECT_TRUE(host.Log().empty());
    driver.TapKey(c.key);
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(host.SelectedRow(), c.selectedAfter);
    CString forwarded;
    forwarded.Format("list WM_KEYDOWN key=%u", c.key);
    // This has to stop the test on an empty log, since front() on an empty vector is undefined.
    ASSERT_FALSE(host.Log().empty());
    // The forwarded key comes first in the log, ahead of anything the end of the edit adds.
    EXPECT_EQ(host.Log().front(), forwarded);
    EXPECT_EQ(second.m_bModified, 0);
  }
}

TEST_F(InplaceCheckTest, EscapeEnterAndTabEndTheEditAndStoreTheBoxes) {
  for (UINT key : {VK_ESCAPE, VK_RETURN, VK_TAB}) {
    SCOPED_TRACE(key);
    CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
    bits.Init();
    CPropertyListHost host;
    const int row = host.AddRow(&bits);
    ASSERT_NE(host.Open(row), nullptr);
    const HWND editor = host.EditorWindow();
    CInputDriver driver;
    // One click takes B from 2 to 1. Escape then stores {2, 1} just as Enter and Tab do, so it
    // does not cancel the edit.
    driver.Click(ItemPoint(editor, 1, true));
    driver.TapKey(key);
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(States(bits.m_arrRealValue), (std::vector<DWORD>{2, 1}));
    EXPECT_EQ(bits.m_bModified, 1);
    // Only the given bit appears in the text, with its state after the name; A is still 2 and is
    // left out.
    EXPECT_EQ(host.Rows()[row].value, "B-1");
  }
}

TEST_F(InplaceCheckTest, FocusMovingToAnotherApplicationStoresTheBoxes) {
  CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
  bits.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&bits);
  ASSERT_NE(host.Open(row), nullptr);
  const HWND editor = host.EditorWindow();
  CInputDriver driver;
  // Two clicks take A from 2 through 1 to 0. Off is a given state, so the flag below becomes 1.
  driver.Click(ItemPoint(editor, 0, true));
  driver.Click(ItemPoint(editor, 0, true));
  driver.MoveFocusToOtherApplication();
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(States(bits.m_arrRealValue), (std::vector<DWORD>{0, 2}));
  EXPECT_EQ(bits.m_bModified, 1);
  EXPECT_EQ(host.Notifications().size(), 1u);
}

TEST_F(InplaceCheckTest, DrawingSetsTheExtentToTheWidestNamePlusTwenty) {
  CBitPara bits(Enumeration(4, {"A", "A rather longer name", "B"}, {2, 2, 2}));
  bits.Init();
  CPropertyListHost host;
  CWnd* editor = host.Open(host.AddRow(&bits));
  ASSERT_NE(editor, nullptr);
  // The extent is set while drawing, so the paint has to be handled first. The upper limit catches
  // drawing that keeps causing new messages.
  EXPECT_LT(AfxPumpMessages(), 20);
  CDC* pDC = editor->GetDC();
  // A fresh device context carries the system font, so the editor's own font must be selected or
  // the measured widths would not match.
  CFont* pPrevious = pDC->SelectObject(editor->GetFont());
  const CSize widest = pDC->GetTextExtent("A rather longer name");
  TEXTMETRIC metrics{};
  pDC->GetTextMetrics(&metrics);
  pDC->SelectObject(pPrevious);
  editor->ReleaseDC(pDC);
  auto* boxes = static_cast<CInplaceCheck*>(editor);
  EXPECT_EQ(boxes->GetHorizontalExtent(), widest.cx + 20);
  // This width is separate from the scrolling extent: in place of the fixed 20 it adds the font's
  // widest character and its external leading.
  EXPECT_EQ(boxes->GetExtentForEntireControl(), widest.cx + metrics.tmMaxCharWidth + metrics.tmExternalLeading);
}

TEST_F(InplaceCheckTest, WithoutAFontTheExtentForTheControlIsZero) {
  CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
  bits.Init();
  CPropertyListHost host(testhost::HostFonts::None);
  CWnd* editor = host.Open(host.AddRow(&bits));
  ASSERT_NE(editor, nullptr);
  // With no font to measure by, the result is zero and not a width taken from some default font.
  EXPECT_EQ(static_cast<CInplaceCheck*>(editor)->GetExtentForEntireControl(), 0);
}

// Records its own deletion, so that its place among the messages shows.
class CRecordedCheck : public CInplaceCheck {
 public:
  CRecordedCheck(testhost::EditorRequest& request, const CMessageSpy& spy, std::size_t& deletedAfter)
      : CInplaceCheck(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                      static_cast<int>(request.nFirstChar), request.item, request.bCompareOrigin),
        m_spy(spy),
        m_deletedAfter(deletedAfter) {}
  // The number of messages seen so far marks the moment of deletion; if it equals the final total,
  // no watched message came later.
  ~CRecordedCheck() override { m_deletedAfter = m_spy.Messages().size(); }

 private:
  // Both members are references, so the spy and the counter must live until the editor is deleted.
  const CMessageSpy& m_spy;
  std::size_t& m_deletedAfter;
};

TEST_F(InplaceCheckTest, TheEndNotifiesThenIsDestroyedAndDeletedLastWithoutARedraw) {
  CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
  bits.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&bits);
  CMessageSpy spy;
  // The redraw message is on the list so that one sent at the end would show up as a fourth
  // message and fail the count.
  spy.OnlyMessages({WM_NOTIFY, LVM_REDRAWITEMS, WM_DESTROY, WM_NCDESTROY});
  std::size_t deletedAfter = 0;
  host.SetEditorFactory(
      [&](testhost::EditorRequest& request) -> CWnd* { return new CRecordedCheck(request, spy, deletedAfter); });
  ASSERT_NE(host.Open(row), nullptr);
  const HWND editor = host.EditorWindow();
  // Watching starts after the editor has opened, so messages from its creation are not counted.
  spy.Watch(host.OwnerWindow()->m_hWnd);
  spy.Watch(host.ListWindow()->m_hWnd);
  spy.Watch(editor);
  CInputDriver driver;
  driver.Click(host.OutsidePoint());
  const std::vector<CSpiedMessage>& messages = spy.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].message, static_cast<UINT>(WM_NOTIFY));
  EXPECT_EQ(messages[0].hWnd, host.OwnerWindow()->m_hWnd);
  EXPECT_EQ(messages[1].message, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(messages[1].hWnd, editor);
  EXPECT_EQ(messages[2].message, static_cast<UINT>(WM_NCDESTROY));
  // Three messages had been recorded when the destructor ran, so the object was deleted after
  // WM_NCDESTROY. Had it not been deleted, the counter would still be 0.
  EXPECT_EQ(deletedAfter, messages.size());
  ASSERT_EQ(host.Notifications().size(), 1u);
  // The owner is told while the window still exists, so it can still reach the editor from its
  // handler.
  EXPECT_TRUE(host.Notifications()[0].editorAlive);
  EXPECT_EQ(host.Notifications()[0].iSubItem, 1);
}

TEST_F(InplaceCheckTest, AFailedCreationSendsNothingAndLeavesNoEditor) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the fault switches do not reach the system's window creation yet";
#else
  CBitPara bits(Enumeration(4, {"A", "B"}, {2, 2}));
  // These states and the flag of 7 are marks that a failed creation must leave untouched.
  SetStates(bits.m_arrRealValue, {1, 0});
  bits.m_bModified = 7;
  CPropertyListHost host;
  const int row = host.AddRow(&bits);
  AfxFailWindowCreation(1, "ListBox");
  EXPECT_EQ(host.Open(row), nullptr);
  EXPECT_EQ(host.EditorWindow(), nullptr);
  // The rectangle is worked out before the window is created, so it is known despite the failure:
  // two items and a 20-pixel cell give 3 x 20 = 60.
  EXPECT_EQ(host.LastEditorRect(), CRect(150, 0, 500, 60));
  // Posted messages are delivered here first, so the empty records below cover them too.
  AfxPumpMessages();
  EXPECT_TRUE(host.Log().empty());
  EXPECT_TRUE(host.Commands().empty());
  EXPECT_TRUE(host.Notifications().empty());
  EXPECT_EQ(States(bits.m_arrRealValue), (std::vector<DWORD>{1, 0}));
  EXPECT_EQ(bits.m_bModified, 7);
#endif
}

}  // namespace
