// The list box and the check-list box: items, heights, item rectangles and
// the item under a point, the horizontal extent and the scroll bars,
// owner drawing reflected to DrawItem, LBS_NOSEL, and the check boxes
// toggled by clicks and Space as their style says, with their snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/ListBox.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

using controls_test::ControlsTest;
using controls_test::NotUnderWine;
using controls_test::OnOurLayer;

// Creates list windows inside the parent supplied by ControlsTest, drives them with calls and with
// simulated clicks and keys, and checks the results together with the messages the parent
// recorded. A typical test creates a list with the styles in question, fills it, acts on it and
// compares. parent->received keeps growing, so a test clears it after its setup when just the
// later messages matter. CheckListBoxTest builds on the same helpers with a check-list box already
// filled. Expectations that belong to one implementation of the control stand behind OnOurLayer or
// NotUnderWine.
class ListBoxTest : public ControlsTest {
 protected:
  // 100 x 70 pixels: 5 rows of our layer's default 13-pixel height, and a
  // bit; the system's font may be taller.
  void Create(CListBox& list, DWORD dwStyle, UINT nID = 5) {
    // A failed ASSERT returns from this helper alone, so the calling test would still run on after
    // it.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | dwStyle, CRect(10, 10, 110, 80), parent.get(), nID));
  }
  // The middle of an item's row, in the list's client area.
  static int ItemMiddle(const CListBox& list, int nIndex) {
    CRect rect;
    // The rectangle is relative to the current top row, so an item must be scrolled into view for
    // a click at this height to reach it.
    list.GetItemRect(nIndex, &rect);
    return rect.CenterPoint().y;
  }
  // Numbering restarts at "item 0" on each call, so a second Fill appends repeated texts.
  static void Fill(CListBox& list, int count) {
    for (int i = 0; i < count; ++i) {
      CString text;
      text.Format("item %d", i);
      list.AddString(text);
    }
  }
};

TEST_F(ListBoxTest, ItemsAreAddedInsertedDeletedAndRead) {
  CListBox list;
  // LBS_NOTIFY is set so that the empty notification list at the end proves something: without the
  // style, selection changes would not be reported anyway.
  Create(list, LBS_NOTIFY);
  EXPECT_EQ(list.AddString("one"), 0);
  EXPECT_EQ(list.AddString("three"), 1);
  EXPECT_EQ(list.InsertString(1, "two"), 1);
  // Index -1 means append, so the new item lands at 3, while an index past the end such as 9 is
  // refused and the count stays 4.
  EXPECT_EQ(list.InsertString(-1, "four"), 3);
  EXPECT_EQ(list.InsertString(9, "none"), LB_ERR);
  EXPECT_EQ(list.GetCount(), 4);
  CString text;
  list.GetText(1, text);
  EXPECT_EQ(text, "two");
  EXPECT_EQ(list.GetTextLen(2), 5);
  // The valid indexes are 0 to 3 here, so an index equal to the count is already an error.
  EXPECT_EQ(list.GetTextLen(4), LB_ERR);
  // text still holds "two" from the read above, so the empty result shows that a bad index clears
  // the string.
  list.GetText(7, text);
  EXPECT_EQ(text, "");
  // The whole text must match, in any case: "THREE" finds "three", but the prefix "thr" finds
  // nothing. Starting after -1 searches from the first item.
  EXPECT_EQ(list.FindStringExact(-1, "THREE"), 2);
  EXPECT_EQ(list.FindStringExact(-1, "thr"), LB_ERR);

  EXPECT_EQ(list.SetCurSel(2), 2);
  // DeleteString returns the number of items left. Removing an item before the selected one moves
  // the selection from 2 to 1, so it stays on "three".
  EXPECT_EQ(list.DeleteString(0), 3);
  EXPECT_EQ(list.GetCurSel(), 1);
  // This deletes the selected item itself, which leaves no selection rather than passing it to a
  // neighbour.
  EXPECT_EQ(list.DeleteString(1), 2);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.DeleteString(5), LB_ERR);
  EXPECT_EQ(list.SetCurSel(7), LB_ERR);
  EXPECT_NE(list.SetItemData(0, 42), LB_ERR);
  EXPECT_EQ(list.GetItemData(0), 42u);
  // Setting the selection by program sends nothing.
  EXPECT_TRUE(parent->Notifications().empty());
}

TEST_F(ListBoxTest, SortedListsKeepAlphabeticalOrderIgnoringCase) {
  CListBox list;
  Create(list, LBS_SORT);
  list.AddString("pear");
  list.AddString("Apple");
  // The return value is the sorted position, not the end: "banana" goes between "Apple" and
  // "pear", at 1.
  EXPECT_EQ(list.AddString("banana"), 1);
  CString text;
  list.GetText(0, text);
  EXPECT_EQ(text, "Apple");
}

TEST_F(ListBoxTest, ItemRectanglesAndTheItemUnderAPointFollowTheHeightAndTheTop) {
  CListBox list;
  Create(list, WS_VSCROLL);
  Fill(list, 10);
  EXPECT_GT(list.GetItemHeight(0), 0);
  // Without variable-height rows one height serves the whole list, so setting it through item 0
  // also moves row 2 to 40..60 below.
  EXPECT_EQ(list.SetItemHeight(0, 20), LB_OKAY);
  // A refused height must leave the earlier 20 in force.
  EXPECT_EQ(list.SetItemHeight(0, 300), LB_ERR);
  EXPECT_EQ(list.GetItemHeight(0), 20);
  CRect rect;
  ASSERT_NE(list.GetItemRect(2, &rect), LB_ERR);
  CRect client;
  list.GetClientRect(&client);
  // The right edge comes from the client rectangle because ten rows do not fit and the vertical
  // bar takes some of the width.
  EXPECT_EQ(rect, CRect(0, 40, client.right, 60));
  EXPECT_EQ(list.GetItemRect(10, &rect), LB_ERR);

  struct Case {
    const char* name;
    int x;
    int y;
    UINT item;
    BOOL outside;
  };
  // Below the client area the answer is the last row the client shows,
  // whole or in part.
  const UINT lastShown = static_cast<UINT>((client.Height() - 1) / 20);
  const Case cases[] = {
      {"first row", 5, 0, 0, FALSE},        {"row boundary", 5, 20, 1, FALSE},
      {"third row", 50, 59, 2, FALSE},      {"above: first", 5, -3, 0, TRUE},
      {"right of client", 500, 5, 0, TRUE}, {"below client: last shown", 5, 90, lastShown, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from the opposite of the expected value makes the check fail if the call does not
    // write its output.
    BOOL outside = !c.outside;
    EXPECT_EQ(list.ItemFromPoint(CPoint(c.x, c.y), outside), c.item);
    EXPECT_EQ(outside, c.outside);
  }

  list.SetTopIndex(4);
  EXPECT_EQ(list.GetTopIndex(), 4);
  ASSERT_NE(list.GetItemRect(5, &rect), LB_ERR);
  // Rectangles count from the top row: item 5 with item 4 on top starts at (5 - 4) * 20 = 20.
  EXPECT_EQ(rect.top, 20);
  BOOL outside = TRUE;
  // The reverse mapping adds the top index: 25 / 20 = 1, plus 4 gives item 5.
  EXPECT_EQ(list.ItemFromPoint(CPoint(5, 25), outside), 5u);
  EXPECT_FALSE(outside);
}

TEST_F(ListBoxTest, BelowTheLastItemIsOutside) {
  CListBox list;
  Create(list, 0);
  Fill(list, 2);
  BOOL outside = FALSE;
  // Two rows of 13 pixels end at 26, so 40 is inside the client area but below the items. The
  // answer is the last item, flagged as outside.
  EXPECT_EQ(list.ItemFromPoint(CPoint(5, 40), outside), 1u);
  EXPECT_TRUE(outside);
}

TEST_F(ListBoxTest, HorizontalExtentSetsTheScrollRangeAndShowsTheBarOnlyWhenWider) {
  CListBox list;
  Create(list, WS_HSCROLL);
  // The style asks for a bar, yet the bit is clear until the extent exceeds the width, so the bit
  // tells whether the bar is showing.
  EXPECT_EQ(list.GetStyle() & WS_HSCROLL, 0u);
  list.SetHorizontalExtent(250);
  EXPECT_EQ(list.GetHorizontalExtent(), 250);
  EXPECT_NE(list.GetStyle() & WS_HSCROLL, 0u);
  int low = -1, high = -1;
  ASSERT_TRUE(GetScrollRange(list.m_hWnd, SB_HORZ, &low, &high));
  EXPECT_EQ(low, 0);
  // The upper end of a scroll range is inclusive, so an extent of 250 runs from 0 to 249.
  EXPECT_EQ(high, 249);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(list.m_hWnd, SB_HORZ, &info));
  // The page is the client width, which lets the thumb show how much of the extent is visible.
  EXPECT_EQ(info.nPage, 100u);
  list.AddString("x");
  CRect rect;
  list.GetItemRect(0, &rect);
  if (OnOurLayer("whether an item's rectangle spans the horizontal extent is the control's own")) {
    EXPECT_EQ(rect.Width(), 250);
  }

  // 80 is less than the 100 pixels of the client, so the bar has to go away again.
  list.SetHorizontalExtent(80);
  EXPECT_EQ(list.GetStyle() & WS_HSCROLL, 0u);
}

// An owner that sets the extent while it draws its items must not make
// the list paint again and again.
TEST_F(ListBoxTest, SettingTheExtentItAlreadyHasPaintsNothing) {
  CListBox list;
  Create(list, WS_HSCROLL);
  Fill(list, 2);
  list.SetHorizontalExtent(250);
  // Paints whatever the setup left pending, so that an update region found later can come just
  // from the calls that follow.
  list.UpdateWindow();
  CRect update;
  ASSERT_FALSE(list.GetUpdateRect(&update));
  list.SetHorizontalExtent(250);
  EXPECT_FALSE(list.GetUpdateRect(&update));
  list.SetHorizontalExtent(260);
  if (OnOurLayer("whether a new extent repaints the items is the control's own")) {
    EXPECT_TRUE(list.GetUpdateRect(&update));
  }
}

TEST_F(ListBoxTest, TheVerticalBarShowsWhenTheItemsDoNotFit) {
  CListBox list;
  Create(list, WS_VSCROLL);
  CRect client;
  list.GetClientRect(&client);
  // The item height can be read while the list is still empty; it gives the number of whole rows
  // that fit.
  const int rows = client.Height() / list.GetItemHeight(0);
  Fill(list, rows);
  // Rows that fill the client exactly still fit, so the bar appears with the first one beyond
  // them.
  EXPECT_EQ(list.GetStyle() & WS_VSCROLL, 0u);
  Fill(list, 3);
  EXPECT_NE(list.GetStyle() & WS_VSCROLL, 0u);
  int low = -1, high = -1;
  GetScrollRange(list.m_hWnd, SB_VERT, &low, &high);
  // The list now holds rows + 3 items and the range ends at the last index, hence rows + 2.
  EXPECT_EQ(high, rows + 2);
  list.ResetContent();
  EXPECT_EQ(list.GetStyle() & WS_VSCROLL, 0u);
}

TEST_F(ListBoxTest, ClicksAndArrowKeysSelectAndNotify) {
  CListBox list;
  Create(list, LBS_NOTIFY);
  Fill(list, 4);
  parent->received.clear();
  input.Click(OnScreen(list, 5, ItemMiddle(list, 1)));
  EXPECT_EQ(CWnd::GetFocus(), &list);
  EXPECT_EQ(list.GetCurSel(), 1);
  input.TapKey(VK_DOWN);
  input.TapKey(VK_DOWN);
  // The selection is already on the last item, 3, so this press changes nothing and must not be
  // notified.
  input.TapKey(VK_DOWN);
  EXPECT_EQ(list.GetCurSel(), 3);
  input.TapKey(VK_HOME);
  EXPECT_EQ(list.GetCurSel(), 0);
  if (NotUnderWine("Wine's list box notifies a selection change for an arrow key that leaves the selection as it is")) {
    // The four changes are the click, two of the three Down presses, and Home. The focus
    // notification comes first because the click focuses the list before it selects.
    EXPECT_EQ(parent->Notifications(),
              (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
  }
}

// LBS_NOTIFY asks for the selection and click notifications; the focus
// ones reach the parent without it.
TEST_F(ListBoxTest, WithoutNotifyStyleTheParentStillHearsOfTheFocus) {
  CListBox list;
  Create(list, 0);
  Fill(list, 3);
  parent->received.clear();
  input.Click(OnScreen(list, 5, ItemMiddle(list, 1)));
  EXPECT_EQ(list.GetCurSel(), 1);
  parent->SetFocus();
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}

TEST_F(ListBoxTest, NoSelStyleNeverSelects) {
  CListBox list;
  Create(list, LBS_NOSEL | LBS_NOTIFY);
  Fill(list, 3);
  // With LBS_NOSEL even a valid index is refused.
  EXPECT_EQ(list.SetCurSel(1), LB_ERR);
  input.Click(OnScreen(list, 5, ItemMiddle(list, 1)));
  input.TapKey(VK_DOWN);
  if (NotUnderWine("Wine's list box with LBS_NOSEL selects the items clicked and moved to")) {
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(parent->NotificationsExcept({LBN_SETFOCUS}), std::vector<UINT>{});
  }
  // The caret moves although nothing is selected: the click puts it on 1 and Down on 2.
  EXPECT_EQ(list.GetCaretIndex(), 2);
}

// An owner-drawn list that records what it was asked to draw.
class CDrawnList : public CListBox {
 public:
  std::vector<std::pair<UINT, CRect>> drawn;
  // Paints nothing; it keeps the item and its rectangle in drawing order for the test to compare.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    drawn.emplace_back(lpDrawItemStruct->itemID, CRect(lpDrawItemStruct->rcItem));
  }
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override { lpMeasureItemStruct->itemHeight = 18; }
};

TEST_F(ListBoxTest, WithoutNoIntegralHeightTheListShrinksToWholeItems) {
  struct Case {
    const char* name;
    DWORD style;
    int frame;  // the borders' share of the height
    bool whole;
  };
  const Case cases[] = {
      {"plain", 0, 0, true},
      {"border", WS_BORDER, 2, true},
      {"no integral height", LBS_NOINTEGRALHEIGHT, 0, false},
  };
  UINT id = 10;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CListBox list;
    Create(list, test.style, id++);
    const int item = list.GetItemHeight(0);
    ASSERT_GT(item, 0);
    CRect window;
    list.GetWindowRect(&window);
    const int client = 70 - test.frame;
    // Integer division drops the partial row: with 13-pixel items, 70 gives 65, and a bordered
    // list gives 68 / 13 * 13 + 2 = 67.
    EXPECT_EQ(window.Height(), test.whole ? client / item * item + test.frame : 70);
    // A new item height fits the list again.
    if (OnOurLayer("whether a new item height sizes the list again is the control's own")) {
      list.SetItemHeight(0, 20);
      list.GetWindowRect(&window);
      // The flag is compared both ways: a list that keeps its 70 pixels must leave a remainder, 70
      // % 20 = 10.
      EXPECT_EQ((window.Height() - test.frame) % 20 == 0, test.whole);
      // Fitting whole rows may cost less than one row of height, never more.
      EXPECT_GT(window.Height(), 70 - 20);
    }
  }
  // A list no taller than one item keeps its height.
  CListBox low;
  ASSERT_TRUE(low.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 5), parent.get(), 20));
  CRect window;
  low.GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 5);
}

TEST_F(ListBoxTest, OwnerDrawnFixedItemsAreMeasuredOnceAndDrawnThroughTheParent) {
  CDrawnList list;
  Create(list, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
  // The height comes from the MeasureItem override, so the measuring request has already been
  // answered by the time Create returns.
  EXPECT_EQ(list.GetItemHeight(0), 18);
  Fill(list, 5);
  input.Pump();
  // 70 pixels show rows 0 to 3, the last one in part.
  ASSERT_EQ(list.drawn.size(), 4u);
  EXPECT_EQ(list.drawn[3].first, 3u);
  // Row 3 runs from 3 * 18 = 54 to 72; its rectangle is not cut off at the client's bottom edge,
  // 70.
  EXPECT_EQ(list.drawn[3].second, CRect(0, 54, 100, 72));
  int measured = 0, drawItems = 0;
  for (const controls_test::CReceived& entry : parent->received) {
    measured += entry.message == WM_MEASUREITEM;
    drawItems += entry.message == WM_DRAWITEM;
  }
  // Rows of a fixed owner-drawn list share one height, so adding five items asks for no further
  // measuring.
  EXPECT_EQ(measured, 1);
  EXPECT_EQ(drawItems, 4);
}

TEST_F(ListBoxTest, CreationFailsWhereTheFaultIsInjected) {
  // The fault is set for the list box window class, and the check-list box is expected to meet it
  // too.
  AfxFailWindowCreation(1, WC_LISTBOX);
  CCheckListBox list;
  EXPECT_FALSE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), parent.get(), 3));
  EXPECT_EQ(list.m_hWnd, nullptr);
}

class CheckListBoxTest : public ListBoxTest {
 protected:
  void SetUp() override {
    // The base setup has to run first, because Create needs the parent window.
    ListBoxTest::SetUp();
    Create(checks, LBS_NOSEL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED);
    checks.AddString("Alpha");
    checks.AddString("Beta");
    checks.AddString("Gamma");
    // Drops what creating and filling the list sent, so tests see just the messages they cause.
    parent->received.clear();
  }
  // A click on the box column or the text of an item, with time between
  // clicks so that none is a double click.
  void ClickBox(int nIndex) {
    input.AdvanceClock(1000);
    input.Click(OnScreen(checks, 4, ItemMiddle(checks, nIndex)));
  }
  void ClickText(int nIndex) {
    input.AdvanceClock(1000);
    input.Click(OnScreen(checks, 60, ItemMiddle(checks, nIndex)));
  }

  CCheckListBox checks;
};

TEST_F(CheckListBoxTest, ClicksOnTheBoxCycleTheStateAsTheStyleSays) {
  struct Case {
    const char* name;
    UINT style;
    int start;
    // The state read after each of the three clicks, in order.
    std::vector<int> states;
    int notifications;
  };
  // Two-state boxes treat indeterminate as set, so 2 goes to 0 and then alternates; three-state
  // ones go 0, 1, 2, 0. The styles that are not automatic neither change the box nor notify.
  const Case cases[] = {
      {"automatic two-state", BS_AUTOCHECKBOX, 0, {1, 0, 1}, 3},
      {"automatic two-state from indeterminate", BS_AUTOCHECKBOX, 2, {0, 1, 0}, 3},
      {"automatic three-state", BS_AUTO3STATE, 0, {1, 2, 0}, 3},
      {"plain two-state", BS_CHECKBOX, 0, {0, 0, 0}, 0},
      {"plain three-state", BS_3STATE, 2, {2, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    checks.SetCheckStyle(c.style);
    EXPECT_EQ(checks.GetCheckStyle(), c.style);
    // The same list serves all the cases, so each one sets its own starting state.
    checks.SetCheck(1, c.start);
    parent->received.clear();
    std::vector<int> states;
    for (int click = 0; click < 3; ++click) {
      ClickBox(1);
      states.push_back(checks.GetCheck(1));
    }
    EXPECT_EQ(states, c.states);
    // Builds a list of that many equal notifications, which is empty for the styles that are not
    // automatic.
    EXPECT_EQ(parent->NotificationsExcept({LBN_SETFOCUS}), std::vector<UINT>(c.notifications, CLBN_CHKCHANGE));
  }
}

TEST_F(CheckListBoxTest, TextClicksDisabledItemsAndOtherStylesLeaveTheBoxAlone) {
  checks.SetCheckStyle(BS_AUTO3STATE);
  ClickText(0);
  EXPECT_EQ(checks.GetCheck(0), 0);
  checks.Enable(2, FALSE);
  EXPECT_FALSE(checks.IsEnabled(2));
  EXPECT_TRUE(checks.IsEnabled(1));
  // An index past the end counts as not enabled.
  EXPECT_FALSE(checks.IsEnabled(9));
  ClickBox(2);
  EXPECT_EQ(checks.GetCheck(2), 0);
  // 7 is not a check style the box accepts, so the earlier style must stay.
  checks.SetCheckStyle(7);
  EXPECT_EQ(checks.GetCheckStyle(), static_cast<UINT>(BS_AUTO3STATE));
  // States run from 0 to 2, and there are just three items. Both calls are ignored, and reading
  // the missing item 5 gives 0.
  checks.SetCheck(0, 3);
  checks.SetCheck(5, 1);
  EXPECT_EQ(checks.GetCheck(0), 0);
  EXPECT_EQ(checks.GetCheck(5), 0);
  EXPECT_EQ(parent->NotificationsExcept({LBN_SETFOCUS}), std::vector<UINT>{});
}

TEST_F(CheckListBoxTest, ADoubleClickOnTheBoxAdvancesItTwice) {
  checks.SetCheckStyle(BS_AUTO3STATE);
  input.DoubleClick(OnScreen(checks, 4, 6));
  // Both presses count, the second one arriving as a double click: 0 to 1 to 2.
  EXPECT_EQ(checks.GetCheck(0), 2);
}

TEST_F(CheckListBoxTest, SpaceTogglesTheCaretItem) {
  checks.SetFocus();
  input.TapKey(VK_DOWN);
  // Where the caret starts in a list with the focus is the control's own.
  const int caret = checks.GetCaretIndex();
  ASSERT_GE(caret, 0);
  input.TapKey(VK_SPACE);
  // Looks at every item, so a Space that also toggled a neighbour would be caught.
  for (int item = 0; item < checks.GetCount(); ++item) EXPECT_EQ(checks.GetCheck(item), item == caret ? 1 : 0) << item;
}

TEST_F(CheckListBoxTest, CheckFromPointTellsTheItemAndWhetherThePointIsOnItsBox) {
  struct Case {
    const char* name;
    int x;
    int y;
    int item;
    BOOL inCheck;
  };
  // The box column is as wide as the rows are high, and a little.
  const int row = checks.GetItemHeight(0);
  const int column = CCheckListBox::CheckColumnWidth(row);
  // The column's right edge is exclusive: column - 1 is still on the box, and column is already on
  // the text. Below the items the index is -1, unlike ItemFromPoint, which gives the nearest item.
  const Case cases[] = {
      {"box of the first", 3, 5, 0, TRUE},
      {"last pixel of the column", column - 1, row + 7, 1, TRUE},
      {"text of the second", column, row + 7, 1, FALSE},
      {"below the items", 5, 3 * row + 8, -1, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BOOL inCheck = !c.inCheck;
    EXPECT_EQ(checks.CheckFromPoint(CPoint(c.x, c.y), inCheck), c.item);
    EXPECT_EQ(inCheck, c.inCheck);
  }
}

TEST_F(CheckListBoxTest, ChecksFollowInsertionsAndShowInTheSnapshot) {
  checks.SetCheckStyle(BS_AUTO3STATE);
  checks.SetCheck(0, 1);
  checks.SetCheck(2, 2);
  checks.InsertString(1, "New");
  // Gamma has moved from 2 to 3 because of the insertion, so the new index is the one to disable;
  // its state 2 must have moved with it.
  checks.Enable(3, FALSE);
  EXPECT_EQ(checks.GetCheck(3), 2);
  const CString snapshot = AfxSnapshotWindowTree(checks.m_hWnd);
  // The marks are [x] for checked, [ ] for clear and [-] for indeterminate. The inserted item
  // starts clear.
  EXPECT_NE(snapshot.Find("items: [x] \"Alpha\", [ ] \"New\", [ ] \"Beta\", [-] \"Gamma\" (disabled)\n"), -1)
      << static_cast<LPCTSTR>(snapshot);
}

TEST_F(CheckListBoxTest, EachItemIsDrawnAsABoxAndItsText) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of what a window drew";
#else
  checks.SetCheck(1, 1);
  // Forgets earlier painting, so the counts below cover one repaint.
  AfxClearDrawCalls();
  checks.Invalidate();
  input.Pump();
  int boxes = 0, marks = 0;
  std::vector<CString> texts;
  for (const CDrawCall& call : AfxGetDrawCalls(checks.m_hWnd)) {
    if (call.kind == CDrawKind::Draw3dRect) ++boxes;
    if (call.kind == CDrawKind::Line) ++marks;
    if (call.kind == CDrawKind::TextOut) {
      texts.push_back(call.text);
      // 13 is our layer's default row height; no text may start inside the box column.
      EXPECT_GE(call.rect.left, CCheckListBox::CheckColumnWidth(13));
    }
  }
  EXPECT_EQ(boxes, 3);
  // A check mark is drawn as two lines, and Beta is the one checked item.
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(texts, (std::vector<CString>{"Alpha", "Beta", "Gamma"}));
#endif
}

}  // namespace
