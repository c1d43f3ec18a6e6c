// The drop-down list editor through the property-list host: its entries and
// opened size, the entry it opens with, the given-flag rules of each way an
// entry is chosen, Escape, dynamic enumerations, the keys, the widths it
// gives the list and its face, and the order of the end of an edit.
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "editors/InPlaceList.h"
#include "model/ListPara.h"
#include "tests/editors/EnumerationTestSupport.h"
#include "tests/support/PlatformAids.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/Wine.h"

namespace {

using enumtest::Enumeration;
using enumtest::NumberedEnumeration;
using enumtest::SetStates;
using enumtest::States;
using testhost::CPropertyListHost;

class InPlaceListTest : public enumtest::EditorTest {
 protected:
  // The cast is unchecked and passes null through, so the result of a failed Open stays null and
  // the caller's ASSERT_NE still catches it.
  static CComboBox* Combo(CWnd* editor) { return static_cast<CComboBox*>(editor); }

  // Clicks an entry of the opened list; the list closes on the release.
  static void ChooseEntry(CInputDriver& driver, HWND hWndEditor, int nEntry) {
    const HWND hWndList = testhost::ComboListWindow(hWndEditor);
    ASSERT_NE(hWndList, nullptr);
    const int height = static_cast<int>(::SendMessage(hWndEditor, CB_GETITEMHEIGHT, 0, 0));
    driver.Click(CInputDriver::ScreenPoint(CWnd::FromHandle(hWndList), CPoint(5, nEntry * height + height / 2)));
  }
};

TEST_F(InPlaceListTest, EntriesAreTheBlankThenTheNamesAndTheOpenedListIsAtMostTenHigh) {
  struct Case {
    int items;
    int dropItems;
  };
  const Case cases[] = {{3, 4}, {9, 10}, {12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    CListPara para(NumberedEnumeration(3, c.items));
    para.Init();
    CPropertyListHost host;
    const int row = host.AddRow(&para);
    CComboBox* combo = Combo(host.Open(row));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), c.items + 1);
    CString text;
    combo->GetLBText(0, text);
    EXPECT_EQ(text, " ");
    combo->GetLBText(c.items, text);
    EXPECT_EQ(text, para.m_AttributeItem.m_aEnumName.GetAt(c.items - 1));
    EXPECT_TRUE(combo->GetDroppedState());
    EXPECT_EQ(::GetFocus(), combo->m_hWnd);
    // The caller's rectangle is the control with its list opened.
    const CRect cell = host.ValueCellRect(row);
    const CRect opened = host.LastEditorRect();
    EXPECT_EQ(opened.TopLeft(), cell.TopLeft());
    EXPECT_EQ(opened.right, cell.right);
    EXPECT_EQ(opened.Height(), cell.Height() * (1 + c.dropItems) + ::GetSystemMetrics(SM_CYHSCROLL));
    CRect dropped;
    combo->GetDroppedControlRect(&dropped);
    if (RunningUnderWine()) {
      // Even with CBS_NOINTEGRALHEIGHT Wine answers 24 pixels less than the
      // height the combo box was created with.
      std::cout << "[   NOTE   ] Wine's dropped rectangle is not the one created: that assertion is skipped\n";
    } else {
      EXPECT_EQ(dropped.Height(), opened.Height());
    }
  }
}

// Several states may be set while the combo can select one entry, so the last state equal to 1
// wins. The star in the snapshot text marks the selected entry.
TEST_F(InPlaceListTest, OpensWithTheLastSelectedItemOrNone) {
  struct Case {
    std::vector<DWORD> real;
    int entry;
    const char* entries;
  };
  // {1, 0, 1} sets items 0 and 2, and the later one gives entry 2 + 1 = 3. A state of 2 does not
  // count as selected, and an empty array selects nothing, just as all zeros do. With no selection
  // the result is CB_ERR, not the blank entry 0.
  const Case cases[] = {
      {{1, 0, 1}, 3, R"(entries=[" ","Fast","Slow",*"Auto"] dropped)"},
      {{0, 1, 0}, 2, R"(entries=[" ","Fast",*"Slow","Auto"] dropped)"},
      {{0, 0, 0}, CB_ERR, R"(entries=[" ","Fast","Slow","Auto"] dropped)"},
      {{}, CB_ERR, R"(entries=[" ","Fast","Slow","Auto"] dropped)"},
      {{2, 2, 2}, CB_ERR, R"(entries=[" ","Fast","Slow","Auto"] dropped)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.real));
    CListPara para(Enumeration(3, {"Fast", "Slow", "Auto"}, {0, 0, 0}));
    // Replaces the states directly instead of calling Init, so that arrays which no default would
    // produce, such as the empty one, can be tried.
    SetStates(para.m_arrRealValue, c.real);
    CPropertyListHost host;
    CComboBox* combo = Combo(host.Open(host.AddRow(&para)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCurSel(), c.entry);
    const CString picture = AfxSnapshotWindowTree(combo->m_hWnd);
    EXPECT_NE(picture.Find(c.entries), -1) << picture;
  }
}

// Choosing an entry with the mouse, then a click elsewhere on the list.
TEST_F(InPlaceListTest, TheChosenEntryIsStoredWithTheGivenFlagOfItsRule) {
  // Each row gives the starting arrays, the entry to click, and what must be left behind: the
  // stored states, the given flag and the text shown in the list.
  struct Case {
    const char* name;
    int compareOrigin;
    std::vector<DWORD> defaults;
    const char* defaultText;
    std::vector<DWORD> origin;
    std::vector<DWORD> real;
    int entry;
    std::vector<DWORD> stored;
    int modified;
    const char* shown;
  };
  // Without compare, the third row picks item 2, which is set in the origin while the default text
  // is empty, so the flag is 0. With compare, the origin alone decides: the seventh row picks item
  // 0, set in the defaults but not in the origin, and the flag is 1. The blank clears all states
  // and counts as given without compare; with compare it copies the origin back and counts as not
  // given.
  const Case cases[] = {
      {"the default item", 0, {0, 1, 0}, "Slow", {0, 1, 0}, {1, 0, 0}, 2, {0, 1, 0}, 0, "Slow"},
      {"another item, default text", 0, {0, 1, 0}, "Slow", {0, 1, 0}, {0, 1, 0}, 1, {1, 0, 0}, 1, "Fast"},
      {"the origin, no default text", 0, {0, 0, 0}, "", {0, 0, 1}, {1, 0, 0}, 3, {0, 0, 1}, 0, "Auto"},
      {"not the origin, no default text", 0, {0, 0, 0}, "", {0, 0, 1}, {0, 0, 1}, 1, {1, 0, 0}, 1, "Fast"},
      {"the blank", 0, {0, 1, 0}, "Slow", {0, 1, 0}, {0, 1, 0}, 0, {0, 0, 0}, 1, ""},
      {"compare: the origin", 1, {1, 0, 0}, "Fast", {0, 0, 1}, {1, 0, 0}, 3, {0, 0, 1}, 0, "Auto"},
      {"compare: the default, not the origin", 1, {1, 0, 0}, "Fast", {0, 0, 1}, {0, 0, 1}, 1, {1, 0, 0}, 1, "Fast"},
      {"compare: the blank restores the origin", 1, {1, 0, 0}, "Fast", {0, 0, 1}, {1, 0, 0}, 0, {0, 0, 1}, 0, "Auto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CListPara para(Enumeration(3, {"Fast", "Slow", "Auto"}, {}, c.defaultText));
    SetStates(para.m_AttributeItem.m_aEnumDefault, c.defaults);
    SetStates(para.m_arrOriginValue, c.origin);
    SetStates(para.m_arrRealValue, c.real);
    // 7 is neither of the two results the editor writes, so a flag that was never set cannot pass
    // for a correct 0 or 1.
    para.m_bModified = 7;
    CPropertyListHost host;
    host.SetCompareOrigin(c.compareOrigin);
    const int row = host.AddRow(&para);
    CInputDriver driver;
    driver.Click(host.ValueCellPoint(row));
    const HWND editor = host.EditorWindow();
    ASSERT_NE(editor, nullptr);
    ChooseEntry(driver, editor, c.entry);
    // Checked while the editor is still open: the click has moved the selection and closed the
    // list, but the edit has not ended yet.
    EXPECT_EQ(Combo(CWnd::FromHandle(editor))->GetCurSel(), c.entry);
    EXPECT_FALSE(Combo(CWnd::FromHandle(editor))->GetDroppedState());
    // One click is enough here because choosing an entry has already closed the list. While the
    // list is dropped, the first click outside would merely close it.
    driver.Click(host.OutsidePoint());
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(States(para.m_arrRealValue), c.stored);
    EXPECT_EQ(para.m_bModified, c.modified);
    ASSERT_EQ(host.Notifications().size(), 1u);
    // The text at notification time is already the new value, so the states must be stored before
    // the owner is told.
    EXPECT_EQ(host.Notifications()[0].text, c.shown);
    EXPECT_EQ(host.Rows()[row].value, c.shown);
  }
}

// A definition without default states leaves the arrays empty; the choice
// still stores one state per item, and a missing state reads as 0.
TEST_F(InPlaceListTest, ArraysShorterThanTheItemsAreNeitherReadNorWrittenPastTheirEnd) {
  // There is no column for the starting value: it is emptied for each row, so the stored array
  // shows what the editor itself has written.
  struct Case {
    const char* name;
    int compareOrigin;
    std::vector<DWORD> defaults;
    std::vector<DWORD> origin;
    int entry;
    std::vector<DWORD> stored;
    int modified;
  };
  // Choosing an entry grows the empty value to one state per item: entry 3 gives {0, 0, 1}. In the
  // third and fourth rows item 2 lies past the single state there is, reads as 0, and so counts as
  // given. The blank does not grow anything: with compare it takes over the origin's length of 1,
  // and without compare the empty value stays empty.
  const Case cases[] = {
      {"no states at all", 0, {}, {}, 3, {0, 0, 1}, 1},
      {"a short default, the item it has", 0, {1}, {}, 1, {1, 0, 0}, 0},
      {"a short default, an item past it", 0, {1}, {}, 3, {0, 0, 1}, 1},
      {"compare, a short origin", 1, {}, {0}, 3, {0, 0, 1}, 1},
      {"compare, the blank copies the short origin", 1, {}, {1}, 0, {1}, 0},
      {"the blank keeps the short value's length", 0, {}, {}, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CListPara para(Enumeration(3, {"A", "B", "C"}, {}));
    SetStates(para.m_AttributeItem.m_aEnumDefault, c.defaults);
    SetStates(para.m_arrOriginValue, c.origin);
    // Makes sure the value starts shorter than the three items, whatever the construction has put
    // there.
    para.m_arrRealValue.RemoveAll();
    CPropertyListHost host;
    host.SetCompareOrigin(c.compareOrigin);
    const int row = host.AddRow(&para);
    CInputDriver driver;
    driver.Click(host.ValueCellPoint(row));
    const HWND editor = host.EditorWindow();
    ASSERT_NE(editor, nullptr);
    ChooseEntry(driver, editor, c.entry);
    driver.Click(host.OutsidePoint());
    EXPECT_EQ(States(para.m_arrRealValue), c.stored);
    EXPECT_EQ(para.m_bModified, c.modified);
  }
}

// Escape drops the choice but ends the edit in the usual way, with one notification. The
// check-list editor differs here: its Escape stores the boxes.
TEST_F(InPlaceListTest, EscapeStoresNothingAndStillNotifies) {
  CListPara para(Enumeration(3, {"Fast", "Slow", "Auto"}, {0, 1, 0}, "Slow"));
  para.Init();
  para.m_bModified = 7;
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  CInputDriver driver;
  driver.Click(host.ValueCellPoint(row));
  const HWND editor = host.EditorWindow();
  // Selects "Fast" in the combo while the stored value is still "Slow". Without this step the test
  // could not tell a dropped choice from an unchanged one.
  ChooseEntry(driver, editor, 1);
  driver.TapKey(VK_ESCAPE);
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{0, 1, 0}));
  EXPECT_EQ(para.m_bModified, 7);
  ASSERT_EQ(host.Notifications().size(), 1u);
  // The notification carries the old text, since nothing was stored before it was sent.
  EXPECT_EQ(host.Notifications()[0].text, "Slow");
  // 27 is VK_ESCAPE. The key is passed on to the list, and this is the first thing the list logs.
  EXPECT_EQ(host.Log().front(), "list WM_KEYDOWN key=27");
}

// Losing the focus to another program ends the edit just as a click on the list does, so the
// choice is kept and not dropped as with Escape.
TEST_F(InPlaceListTest, FocusMovingToAnotherApplicationStoresTheChoice) {
  CListPara para(Enumeration(3, {"Fast", "Slow"}, {1, 0}, "Fast"));
  para.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  CInputDriver driver;
  driver.Click(host.ValueCellPoint(row));
  const HWND editor = host.EditorWindow();
  ChooseEntry(driver, editor, 2);
  driver.MoveFocusToOtherApplication();
  EXPECT_FALSE(::IsWindow(editor));
  // Entry 2 is item 1, so its state becomes 1 and the default item's state is cleared to 0.
  EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{0, 1}));
  EXPECT_EQ(para.m_bModified, 1);
  EXPECT_EQ(host.Rows()[row].value, "Slow");
}

// No selection is not the same as the blank. The blank is entry 0 and is stored as a choice; with
// CB_ERR both the value and the given flag stay as they were.
TEST_F(InPlaceListTest, NoEntrySelectedStoresNothing) {
  CListPara para(Enumeration(3, {"Fast", "Slow"}, {0, 0}));
  para.Init();
  para.m_bModified = 7;
  CPropertyListHost host;
  CWnd* editor = host.Open(host.AddRow(&para));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(Combo(editor)->GetCurSel(), CB_ERR);
  // The handle is taken while the editor exists. After the second click the object behind the
  // pointer has been deleted, and the handle alone can still be asked about.
  const HWND hWndEditor = editor->m_hWnd;
  // The first click elsewhere only closes the opened list; the second ends the edit.
  CInputDriver driver;
  driver.Click(host.OutsidePoint());
  EXPECT_TRUE(::IsWindow(hWndEditor));
  EXPECT_TRUE(host.Notifications().empty());
  driver.Click(host.OutsidePoint());
  EXPECT_FALSE(::IsWindow(hWndEditor));
  EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{0, 0}));
  // Still 7, so the flag was not written at all, not even with 0. The notification is sent all the
  // same.
  EXPECT_EQ(para.m_bModified, 7);
  EXPECT_EQ(host.Notifications().size(), 1u);
}

// The parameter subscribes to an event but has no event ID, so the host cannot be asked for items.
// The definition's own names, values and defaults are gone by the time the list is open.
TEST_F(InPlaceListTest, AnUnregisteredSubscriptionOpensWithTheBlankOnlyAndItsDefinitionEmptied) {
  testhost::ScopedMDIHost mdi;
  // The host does have items to offer. That the list stays blank therefore shows that no request
  // was made, not that the answer was empty.
  mdi.SetEnumItems("42", {"Fast mode", "Slow mode"});
  CListPara para(Enumeration(3, {"Fast", "Slow"}, {1, 0}, "Fast"));
  para.m_AttributeItem.m_szEventSubscribe = "LinkEvent";
  para.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  CComboBox* combo = Combo(host.Open(row));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 1);
  // Two rows: the face and the single blank entry.
  EXPECT_EQ(host.LastEditorRect().Height(), 2 * CPropertyListHost::kRowHeight + ::GetSystemMetrics(SM_CYHSCROLL));
  const CAttributeItem& definition = para.m_AttributeItem;
  EXPECT_EQ(definition.m_aEnumName.GetSize(), 0);
  EXPECT_EQ(definition.m_aEnumValue.GetSize(), 0);
  EXPECT_EQ(definition.m_aEnumDefault.GetSize(), 0);
  EXPECT_TRUE(definition.m_szDefault.IsEmpty());
  EXPECT_TRUE(para.m_arrRealValue.IsEmpty());
  EXPECT_TRUE(mdi.Messages().empty());
  CInputDriver driver;
  ChooseEntry(driver, combo->m_hWnd, 0);
  driver.Click(host.OutsidePoint());
  // With no items there is no state to store, so the array stays empty, yet choosing the blank
  // still marks the value as given.
  EXPECT_TRUE(para.m_arrRealValue.IsEmpty());
  EXPECT_EQ(para.m_bModified, 1);
}

// With an event ID the items come from the host and replace those of the definition: "Old" gives
// way to the two names registered under "42".
TEST_F(InPlaceListTest, ARegisteredSubscriptionAsksTheHostForItsItemsAtOpening) {
  testhost::ScopedMDIHost mdi;
  mdi.SetEnumItems("42", {"Fast mode", "Slow mode"});
  CListPara para(Enumeration(3, {"Old"}, {1}, "Old"));
  para.m_AttributeItem.m_szEventSubscribe = "LinkEvent";
  para.m_szEventID = "42";
  para.m_szMMLName = "MODE";
  para.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  CInputDriver driver;
  driver.Click(host.ValueCellPoint(row));
  const HWND editor = host.EditorWindow();
  ASSERT_NE(editor, nullptr);
  // One request in all, from Init up to the opened editor. The last check of the test shows that
  // choosing and displaying an entry do not ask again.
  ASSERT_EQ(mdi.Messages().size(), 1u);
  EXPECT_EQ(mdi.Messages()[0].message, static_cast<UINT>(WM_PARA_GETENUMDATA));
  EXPECT_EQ(mdi.Messages()[0].eventID, "42");
  CComboBox* combo = Combo(CWnd::FromHandle(editor));
  ASSERT_EQ(combo->GetCount(), 3);
  CString text;
  combo->GetLBText(2, text);
  EXPECT_EQ(text, "Slow mode");
  // The old item's default of 1 selects none of the new entries.
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  ChooseEntry(driver, editor, 2);
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{0, 1}));
  EXPECT_EQ(host.Rows()[row].value, "Slow mode");
  EXPECT_EQ(mdi.Messages().size(), 1u);
}

// The edit starts on the middle one of three rows, so that Up and Down both have a row to go to.
// Tab ends the edit too but leaves the selected row where it is.
TEST_F(InPlaceListTest, NavigationKeysGoToTheListAndEndTheEdit) {
  struct Case {
    UINT key;
    int selectedAfter;
  };
  const Case cases[] = {{VK_DOWN, 2}, {VK_UP, 0}, {VK_TAB, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CListPara first(Enumeration(3, {"A", "B"}, {1, 0})), second(Enumeration(3, {"A", "B"}, {1, 0})),
        third(Enumeration(3, {"A", "B"}, {1, 0}));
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
    // The list of the combo is still dropped at this moment; the key must end the edit even so and
    // not walk through the entries.
    driver.TapKey(c.key);
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(host.SelectedRow(), c.selectedAfter);
    CString forwarded;
    forwarded.Format("list WM_KEYDOWN key=%u", c.key);
    ASSERT_FALSE(host.Log().empty());
    EXPECT_EQ(host.Log().front(), forwarded);
    EXPECT_EQ(host.Notifications().size(), 1u);
    // Entry "A" is stored again. Had the combo handled Down itself, "B" would have been selected
    // and {0, 1} stored.
    EXPECT_EQ(States(second.m_arrRealValue), (std::vector<DWORD>{1, 0}));
  }
}

TEST_F(InPlaceListTest, ATypedCharacterChoosesByItsFirstLetterAndTheReleaseTellsTheList) {
  CListPara para(Enumeration(3, {"Fast", "Slow", "Auto"}, {1, 0, 0}));
  para.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  ASSERT_NE(host.Open(row), nullptr);
  const HWND editor = host.EditorWindow();
  // Clears what the opening has logged, leaving the log to the keys that follow.
  host.ClearLog();
  CInputDriver driver;
  driver.TypeText("s");
  // The lower-case letter matches "Slow", which is item 1 and so entry 2.
  EXPECT_EQ(Combo(CWnd::FromHandle(editor))->GetCurSel(), 2);
  const std::vector<testhost::ControlCommand>& commands = host.Commands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().id, 10);
  // Letting the key go reports CBN_CLOSEUP to the list in the combo's name, while the edit itself
  // goes on.
  EXPECT_EQ(commands.back().code, CBN_CLOSEUP);
  EXPECT_EQ(commands.back().hWndControl, editor);
  EXPECT_TRUE(::IsWindow(editor));
  // Enter closes the list and its release ends the edit.
  driver.TapKey(VK_RETURN);
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{0, 1, 0}));
  EXPECT_EQ(host.Rows()[row].value, "Slow");
}

TEST_F(InPlaceListTest, TheOpenedListIsAsWideAsItsWidestEntryAndTheFaceTwentyHigh) {
  CListPara para(Enumeration(3,
                             {"Short",
                              "A name far longer than the value cell of the property list is wide, "
                              "so that the opened list must grow to show it whole"},
                             {1, 0}));
  para.Init();
  CPropertyListHost host;
  const int row = host.AddRow(&para);
  CWnd* editor = host.Open(row);
  ASSERT_NE(editor, nullptr);
  AfxPumpMessages();
  const long extent = static_cast<CInPlaceList*>(editor)->GetExtentForEntireControl();
  const CRect cell = host.ValueCellRect(row);
  ASSERT_GT(extent, cell.Width());
  CRect dropped;
  ::GetWindowRect(testhost::ComboListWindow(editor->m_hWnd), &dropped);
  EXPECT_EQ(dropped.Width(), extent);
  // The face keeps its place in the list and is 20 pixels high.
  CRect face;
  editor->GetWindowRect(&face);
  host.ListWindow()->ScreenToClient(&face);
  EXPECT_EQ(face, CRect(cell.left, cell.top, cell.right, cell.top + 20));
  // Painting again moves nothing and paints nothing more.
  editor->Invalidate();
  EXPECT_LT(AfxPumpMessages(), 10);
  editor->GetWindowRect(&face);
  host.ListWindow()->ScreenToClient(&face);
  EXPECT_EQ(face, CRect(cell.left, cell.top, cell.right, cell.top + 20));
}

TEST_F(InPlaceListTest, WithoutAFontTheExtentIsZeroAndTheListKeepsItsWidth) {
  CListPara para(Enumeration(3, {"A name far longer than the value cell of the property list is wide, so long"}, {0}));
  para.Init();
  CPropertyListHost host(testhost::HostFonts::None);
  CWnd* editor = host.Open(host.AddRow(&para));
  ASSERT_NE(editor, nullptr);
  AfxPumpMessages();
  EXPECT_EQ(static_cast<CInPlaceList*>(editor)->GetExtentForEntireControl(), 0);
  CRect dropped;
  ::GetWindowRect(testhost::ComboListWindow(editor->m_hWnd), &dropped);
  EXPECT_EQ(dropped.Width(), host.ValueCellRect(0).Width());
}

// Records its own deletion, so that its place among the messages shows.
class CRecordedList : public CInPlaceList {
 public:
  // Passes the request on unchanged, so the editor behaves as the plain one does. Only the
  // destructor adds something.
  CRecordedList(testhost::EditorRequest& request, const CMessageSpy& spy, std::size_t& deletedAfter)
      : CInPlaceList(request.list, request.rect, request.nID, request.nRow, request.nColumn, request.nFirstChar,
                     request.item, request.bCompareOrigin),
        m_spy(spy),
        m_deletedAfter(deletedAfter) {}
  // Runs before the base destructor and notes how many messages had been recorded by then.
  ~CRecordedList() override { m_deletedAfter = m_spy.Messages().size(); }

 private:
  // Both references point to locals of the test, so the editor must be deleted while those are
  // still alive.
  const CMessageSpy& m_spy;
  std::size_t& m_deletedAfter;
};

// The owner may still read from the editor during the notification, so the window has to outlive
// it. The object goes last, because its window's final messages still pass through it.
TEST_F(InPlaceListTest, TheEndNotifiesThenRedrawsTheRowThenIsDestroyedAndDeletedLast) {
  CListPara para(Enumeration(3, {"Fast", "Slow"}, {1, 0}));
  para.Init();
  CPropertyListHost host;
  // A row in front puts the edited one at index 1, so the row numbers checked below cannot be
  // right merely by being zero.
  host.AddRow(&para);
  const int row = host.AddRow(&para);
  CMessageSpy spy;
  spy.OnlyMessages({WM_NOTIFY, LVM_REDRAWITEMS, WM_DESTROY, WM_NCDESTROY});
  std::size_t deletedAfter = 0;
  host.SetEditorFactory(
      [&](testhost::EditorRequest& request) -> CWnd* { return new CRecordedList(request, spy, deletedAfter); });
  ASSERT_NE(host.Open(row), nullptr);
  const HWND editor = host.EditorWindow();
  // Watching starts after the editor has opened, which keeps the messages of its creation out of
  // the count.
  spy.Watch(host.OwnerWindow()->m_hWnd);
  spy.Watch(host.ListWindow()->m_hWnd);
  spy.Watch(editor);
  CInputDriver driver;
  driver.Click(host.OutsidePoint());
  // The first click has closed the dropped list and nothing more: no notification, no redraw, no
  // destruction.
  ASSERT_TRUE(spy.Messages().empty());
  driver.Click(host.OutsidePoint());
  const std::vector<CSpiedMessage>& messages = spy.Messages();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].message, static_cast<UINT>(WM_NOTIFY));
  EXPECT_EQ(messages[0].hWnd, host.OwnerWindow()->m_hWnd);
  EXPECT_EQ(messages[1].message, static_cast<UINT>(LVM_REDRAWITEMS));
  // First and last row are the same, so just the edited row is redrawn.
  EXPECT_EQ(messages[1].wParam, static_cast<WPARAM>(row));
  EXPECT_EQ(messages[1].lParam, static_cast<LPARAM>(row));
  // The redraw is sent, not posted, and is therefore finished before the destruction begins.
  EXPECT_FALSE(messages[1].bPosted);
  EXPECT_EQ(messages[2].message, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(messages[2].hWnd, editor);
  EXPECT_EQ(messages[3].message, static_cast<UINT>(WM_NCDESTROY));
  // Equal to 4: the object was deleted after WM_NCDESTROY had been recorded. Any earlier deletion
  // would leave a smaller number.
  EXPECT_EQ(deletedAfter, messages.size());
  ASSERT_EQ(host.Notifications().size(), 1u);
  EXPECT_TRUE(host.Notifications()[0].editorAlive);
  EXPECT_EQ(host.Notifications()[0].iItem, row);
  EXPECT_EQ(host.Notifications()[0].iSubItem, 1);
  EXPECT_EQ(host.Notifications()[0].idFrom, CPropertyListHost::kEditorID);
  CString redraw;
  redraw.Format("list LVM_REDRAWITEMS first=%d last=%d", row, row);
  EXPECT_EQ(host.Log().back(), redraw);
}

TEST_F(InPlaceListTest, AFailedCreationSendsNothingAndLeavesNoEditor) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the fault switches do not reach the system's window creation yet";
#else
  // The combo itself, or its drop-down list, which the combo makes while it
  // is being created and without which it destroys itself inside Create.
  for (const char* failing : {"ComboBox", "ComboLBox"}) {
    SCOPED_TRACE(failing);
    CListPara para(Enumeration(3, {"Fast", "Slow"}, {1, 0}));
    para.Init();
    para.m_bModified = 7;
    CPropertyListHost host;
    const int row = host.AddRow(&para);
    AfxFailWindowCreation(1, failing);
    EXPECT_EQ(host.Open(row), nullptr);
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_GT(host.LastEditorRect().Height(), CPropertyListHost::kRowHeight);
    AfxPumpMessages();
    EXPECT_TRUE(host.Log().empty());
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_TRUE(host.Notifications().empty());
    EXPECT_EQ(States(para.m_arrRealValue), (std::vector<DWORD>{1, 0}));
    EXPECT_EQ(para.m_bModified, 7);
    AfxClearInjectedFaults();
  }
#endif
}

}  // namespace
