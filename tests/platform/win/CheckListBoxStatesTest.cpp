// A check-list box keeps each item's check and enabled state with its item
// as items are added, inserted (a sorted box puts them where they sort),
// deleted and emptied, over either list box window.
#include "WinTestSupport.h"

namespace {

using CheckListBoxStatesTest = WinTest;

// Each item's text, check and enabled state, as "Alpha 1", "Beta 0 off".
std::vector<CString> States(const CCheckListBox& list) {
  std::vector<CString> states;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    CString state;
    state.Format("%s %d%s", static_cast<LPCTSTR>(text), list.GetCheck(i), list.IsEnabled(i) ? "" : " off");
    states.push_back(state);
  }
  return states;
}

TEST_F(CheckListBoxStatesTest, StatesMoveWithTheirItems) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 200));
  CCheckListBox list;
  ASSERT_TRUE(
      list.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED, CRect(0, 0, 150, 150), parent.get(), 5));
  list.SetCheckStyle(BS_AUTO3STATE);
  list.AddString("Alpha");
  list.AddString("Beta");
  list.AddString("Gamma");
  list.SetCheck(0, 1);
  list.SetCheck(2, 2);
  list.Enable(1, FALSE);
  list.InsertString(1, "New");
  EXPECT_EQ(States(list), (std::vector<CString>{"Alpha 1", "New 0", "Beta 0 off", "Gamma 2"}));
  list.DeleteString(0);
  EXPECT_EQ(States(list), (std::vector<CString>{"New 0", "Beta 0 off", "Gamma 2"}));
  // Out-of-range indexes and states change nothing.
  list.SetCheck(3, 1);
  list.SetCheck(0, 3);
  EXPECT_EQ(list.GetCheck(3), 0);
  EXPECT_FALSE(list.IsEnabled(3));
  EXPECT_EQ(list.DeleteString(7), LB_ERR);
  EXPECT_EQ(States(list), (std::vector<CString>{"New 0", "Beta 0 off", "Gamma 2"}));
  list.ResetContent();
  list.AddString("Again");
  EXPECT_EQ(States(list), (std::vector<CString>{"Again 0"}));
}

TEST_F(CheckListBoxStatesTest, ASortedBoxKeepsTheStateWithTheItemWhereverItSorts) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 200));
  CCheckListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(0, 0, 150, 150),
                          parent.get(), 5));
  list.AddString("Delta");
  list.SetCheck(0, 1);
  EXPECT_EQ(list.AddString("Alpha"), 0);
  EXPECT_EQ(States(list), (std::vector<CString>{"Alpha 0", "Delta 1"}));
}

}  // namespace
