// The drop-down-list combo box: its entries and selection, the drop-down
// list window with its colours, the keyboard, clicks on entries and
// elsewhere, the notifications in their order, creation faults and its
// snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/mfc/ComboBox.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

using controls_test::ControlsTest;
using controls_test::NotUnderWine;
using controls_test::OnOurLayer;

// Codes in the order of their values: the documented control does not fix
// the order of a closing list's selection change and its close.
std::vector<UINT> Sorted(std::vector<UINT> codes) {
  // Sorting keeps duplicates, so a notification sent twice still fails the comparison. The codes
  // come in by value and the caller's own order is untouched.
  std::sort(codes.begin(), codes.end());
  return codes;
}

// A combo box that records the colour requests that reach its own map.
class CColouredCombo : public CComboBox {
 public:
  // The kind of colour asked for and the window it is for. The handle is kept rather than the
  // CWnd, which may be a temporary object of the framework.
  std::vector<std::pair<UINT, HWND>> asked;

 protected:
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    asked.emplace_back(nCtlColor, AfxGetSafeHwnd(pWnd));
    // The base's brush is returned unchanged, so recording does not alter the painting. The check
    // that requests are passed on to the parent depends on this call.
    return CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouredCombo, CComboBox)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ComboBoxTest : public ControlsTest {
 protected:
  // The base comes first because it provides the parent window that the combo box is created in.
  void SetUp() override {
    ControlsTest::SetUp();
    // The 100 pixels of height are for the control with its list dropped; closed, it is only one
    // entry and its frame high. Without CBS_SORT the entries keep the order they are added in;
    // sorted, "three" would come before "two".
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 160, 110), parent.get(), 4));
    combo.AddString("one");
    combo.AddString("two");
    combo.AddString("three");
    // Whatever creating and filling the control sent is dropped, so each test sees only the
    // notifications it causes.
    parent->received.clear();
  }
  HWND List() const { return testhost::ComboListWindow(combo.m_hWnd); }
  // The focus codes are left out so that the expected lists need not say when the focus moved. A
  // test that cares about them asks the parent directly.
  std::vector<UINT> Notifications() const { return parent->NotificationsExcept({CBN_SETFOCUS, CBN_KILLFOCUS}); }
  // The middle of an entry of the dropped list, on the screen.
  CPoint Entry(int nIndex) const {
    CRect list;
    ::GetWindowRect(List(), &list);
    // One pixel for the list's border, the entries above, then 6 pixels into the entry. With
    // entries 13 pixels high, entry 2 is aimed at top + 33, inside its rows 27 to 39.
    return CPoint(list.left + 20, list.top + 1 + nIndex * combo.GetItemHeight(0) + 6);
  }

  CColouredCombo combo;
};

TEST_F(ComboBoxTest, EntriesAndTheSelectionAreReadAndSetWithoutNotifications) {
  EXPECT_EQ(combo.GetCount(), 3);
  CString text;
  combo.GetLBText(2, text);
  EXPECT_EQ(text, "three");
  char buffer[16] = {};
  // The length returned leaves out the terminating null: 3 for "two".
  EXPECT_EQ(combo.GetLBText(1, buffer), 3);
  EXPECT_STREQ(buffer, "two");
  EXPECT_EQ(combo.GetLBText(3, buffer), CB_ERR);
  // The text still holds "three" from above; a missing entry empties it instead of leaving the old
  // value.
  combo.GetLBText(-1, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(combo.GetLBTextLen(0), 3);

  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  combo.GetWindowText(text);
  EXPECT_EQ(text, "two");
  // Selecting past the end reports an error and also clears the selection, as the next checks show
  // where they apply.
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  if (NotUnderWine("Wine's combo box keeps its selection when told to select past its entries")) {
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.GetWindowText(text);
    EXPECT_EQ(text, "");
  }
  EXPECT_EQ(combo.InsertString(0, "zero"), 0);
  // Sets "one" in the list zero, one, two, three, whatever selection the step above left on the
  // system in use.
  combo.SetCurSel(1);
  // DeleteString returns the number of entries left, 3. The selection stays with "one", whose
  // index drops from 1 to 0.
  EXPECT_EQ(combo.DeleteString(0), 3);
  EXPECT_EQ(combo.GetCurSel(), 0);
  // -1 starts the search at the first entry, and the case of the letters is ignored.
  EXPECT_EQ(combo.FindStringExact(-1, "TWO"), 1);
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ComboBoxTest, EachEntryKeepsTheDataItIsGivenAndTheEntriesShareOneHeight) {
  EXPECT_NE(combo.SetItemData(1, 0xBEEF), CB_ERR);
  EXPECT_EQ(combo.GetItemData(1), 0xBEEFu);
  EXPECT_EQ(combo.GetItemData(0), 0u);
  // The data moves with its entry.
  combo.InsertString(0, "zero");
  // "two" went from index 1 to 2 and took its data along; index 1 is now "one", which was given
  // none.
  EXPECT_EQ(combo.GetItemData(2), 0xBEEFu);
  EXPECT_EQ(combo.GetItemData(1), 0u);
  // With four entries the last valid index is 3, so 4 is the first one past the end.
  const int missing[] = {-1, 4, 100};
  for (int index : missing) {
    SCOPED_TRACE(index);
    EXPECT_EQ(combo.SetItemData(index, 1), CB_ERR);
    // The error comes back in the same type as the data, so an entry whose data is -1 could not be
    // told from a missing one.
    EXPECT_EQ(combo.GetItemData(index), static_cast<DWORD_PTR>(CB_ERR));
  }

  // The entries are one line of the font high.
  EXPECT_GT(combo.GetItemHeight(0), 0);
  if (NotUnderWine("Wine's combo box refuses a new height for the entries of a list that is not owner-drawn")) {
    EXPECT_EQ(combo.SetItemHeight(0, 20), CB_OKAY);
    EXPECT_EQ(combo.GetItemHeight(0), 20);
    // The height was set through entry 0 and is read through entry 3: there is one height for the
    // whole list.
    EXPECT_EQ(combo.GetItemHeight(3), 20);
  }
  // Read only now, because it is 20 where the block above ran and the font's height elsewhere.
  const int height = combo.GetItemHeight(0);
  // The values just outside the accepted heights of 1 to 255.
  const UINT refused[] = {0, 256};
  for (UINT value : refused) {
    SCOPED_TRACE(value);
    EXPECT_EQ(combo.SetItemHeight(0, value), CB_ERR);
    EXPECT_EQ(combo.GetItemHeight(0), height);
  }
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ComboBoxTest, TheControlIsOneEntryHighAndItsListDropsBelowIt) {
  const int item = combo.GetItemHeight(0);
  CRect window;
  // Screen coordinates: the parent's client area begins at (100, 100), so the control created at
  // (10, 10) is found at (110, 110). With entries of 13 pixels it is 21 high.
  combo.GetWindowRect(&window);
  // The selection field is one entry high and its frame.
  EXPECT_EQ(window, CRect(110, 110, 260, 110 + item + 8));
  CRect dropped;
  combo.GetDroppedControlRect(&dropped);
  if (NotUnderWine("Wine's dropped rectangle is not the one the control was created with")) {
    EXPECT_EQ(dropped, CRect(110, 110, 260, 210));
  }
  // The list is a window of its own that exists while closed and is only hidden.
  EXPECT_FALSE(::IsWindowVisible(List()));

  combo.ShowDropDown();
  EXPECT_TRUE(combo.GetDroppedState());
  EXPECT_TRUE(::IsWindowVisible(List()));
  CRect list;
  ::GetWindowRect(List(), &list);
  // Three entries and the list's border.
  EXPECT_EQ(list, CRect(110, window.bottom, 260, window.bottom + 3 * item + 2));
  // The list never takes the focus or the activation.
  EXPECT_EQ(CWnd::GetFocus(), parent.get());
  EXPECT_EQ(CWnd::GetActiveWindow(), parent.get());
  // Closing the list from code counts as a cancel, so CBN_SELENDCANCEL comes before CBN_CLOSEUP.
  combo.ShowDropDown(FALSE);
  EXPECT_FALSE(::IsWindowVisible(List()));
  EXPECT_EQ(Notifications(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, ItsEntriesAreOneLineOfTheFontItIsGivenHigh) {
  LOGFONT logFont{};
  // A positive lfHeight is the height of the character cell, which is why the entries are expected
  // to be exactly 20 pixels high.
  logFont.lfHeight = 20;
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&logFont));
  combo.SetFont(&font, FALSE);
  combo.ShowDropDown();
  CRect list;
  ::GetWindowRect(List(), &list);
  // Three entries of the font's 20 pixels and the list's border.
  EXPECT_EQ(list.Height(), 3 * 20 + 2);
  combo.ShowDropDown(FALSE);
  // The font is a local object that deletes its GDI font when the test returns, while the combo
  // box lives on in the fixture, so the control must let go of it first.
  combo.SetFont(nullptr, FALSE);
}

// A parent that fills the list when it is about to drop.
class CFillingParent : public controls_test::CRecordingParent {
 public:
  CComboBox* pCombo = nullptr;
  // Starts as TRUE so that the test passes only if the notification arrived and found the list
  // hidden.
  BOOL listVisibleAtDropDown = TRUE;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == CBN_DROPDOWN && pCombo != nullptr) {
      listVisibleAtDropDown = ::IsWindowVisible(testhost::ComboListWindow(pCombo->m_hWnd));
      pCombo->AddString("late");
    }
    // The base records the notification; without this call the test's list of received codes would
    // stay empty.
    return CRecordingParent::OnCommand(wParam, lParam);
  }
};

TEST_F(ComboBoxTest, DropDownIsNotifiedBeforeTheListOpens) {
  CFillingParent filling;
  ASSERT_TRUE(filling.CreateEx(0, nullptr, "filling", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  // Declared after its parent and therefore destroyed before it.
  CComboBox late;
  ASSERT_TRUE(late.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &filling, 1));
  filling.pCombo = &late;
  late.ShowDropDown();
  EXPECT_FALSE(filling.listVisibleAtDropDown);
  CRect list;
  ::GetWindowRect(testhost::ComboListWindow(late.m_hWnd), &list);
  // The entry added in the handler already counts: the list is sized after the parent has been
  // told, one entry and the border high.
  EXPECT_EQ(list.Height(), late.GetItemHeight(0) + 2);
  // A second request while open changes nothing.
  late.ShowDropDown();
  EXPECT_EQ(filling.Notifications(), std::vector<UINT>{CBN_DROPDOWN});
}

TEST_F(ComboBoxTest, TheControlAsksItselfForTheColoursOfItsListAndOfItsFace) {
  combo.ShowDropDown();
  // The requests come with the painting, which happens once the pending messages are handled.
  input.Pump();
  bool listAsked = false, faceAsked = false;
  // The requests may repeat and come in any order, so the loop only notes whether each kind turned
  // up for the right window.
  for (const auto& request : combo.asked) {
    listAsked = listAsked || (request.first == CTLCOLOR_LISTBOX && request.second == List());
    faceAsked = faceAsked || (request.first == CTLCOLOR_EDIT && request.second == combo.m_hWnd);
  }
  EXPECT_TRUE(listAsked);
  // A drop-down list has no edit: whether its face asks for a colour is
  // the control's own.
  if (OnOurLayer("whether the face of a drop-down list asks for its colours is the control's own")) {
    EXPECT_TRUE(faceAsked);
  }
  // The default handling passes the requests on to the parent.
  int forwarded = 0;
  for (const controls_test::CReceived& entry : parent->received) {
    forwarded += entry.message == WM_CTLCOLORLISTBOX && entry.hWndFrom == List();
  }
  // How often the list paints is not fixed, so one forwarded request is enough.
  EXPECT_GE(forwarded, 1);
}

TEST_F(ComboBoxTest, UpAndDownMoveTheSelectionAndEnterAndEscapeCloseTheList) {
  // Nothing is selected yet, so the first Down selects entry 0. The selection then goes 1, 2,
  // stays at 2 for the fourth Down, and returns to 1 with Up.
  combo.SetFocus();
  input.TapKey(VK_DOWN);
  EXPECT_EQ(combo.GetCurSel(), 0);
  input.TapKey(VK_DOWN);
  input.TapKey(VK_DOWN);
  input.TapKey(VK_DOWN);
  EXPECT_EQ(combo.GetCurSel(), 2);
  input.TapKey(VK_UP);
  EXPECT_EQ(combo.GetCurSel(), 1);
  if (NotUnderWine("Wine's combo box notifies a selection change for an arrow key that leaves the selection as it is")) {
    // Five keys but four codes: the Down at the last entry changes nothing and is not notified.
    EXPECT_EQ(Notifications(), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
  }

  parent->received.clear();
  input.TapKey(VK_F4);
  EXPECT_TRUE(combo.GetDroppedState());
  input.TapKey(VK_DOWN);
  input.TapKey(VK_RETURN);
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 2);
  // With Alt held, Down opens the list instead of moving the selection.
  input.TapKey(VK_DOWN, kAlt);
  EXPECT_TRUE(combo.GetDroppedState());
  input.TapKey(VK_ESCAPE);
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(CWnd::GetFocus(), &combo);
  // The first four codes belong to F4, Down and Enter, the last three to Alt+Down and Escape.
  // Enter ends with CBN_SELENDOK, Escape with CBN_SELENDCANCEL.
  EXPECT_EQ(Notifications(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_DROPDOWN,
                                                CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, ATypedLetterSelectsTheNextEntryBeginningWithIt) {
  combo.SetFocus();
  // The search begins after the current selection and ignores case: "t" finds "two", "T" goes on
  // to "three", and "x", which matches nothing, leaves the selection alone.
  input.TypeText("t");
  EXPECT_EQ(combo.GetCurSel(), 1);
  input.TypeText("T");
  EXPECT_EQ(combo.GetCurSel(), 2);
  input.TypeText("x");
  EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(ComboBoxTest, AClickOpensTheListAndAClickOnAnEntryChoosesItAndCloses) {
  input.Click(OnScreen(combo, 20, 5));
  EXPECT_EQ(CWnd::GetFocus(), &combo);
  EXPECT_TRUE(combo.GetDroppedState());
  input.AdvanceClock(1000);
  input.Click(Entry(2));
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 2);
  // Both sides are sorted, so the codes and their number are checked but not their order.
  EXPECT_EQ(Sorted(Notifications()), Sorted({CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  EXPECT_EQ(CWnd::GetFocus(), &combo);
}

// A combo box that records the releases that reach its own map.
class CReleaseCombo : public CComboBox {
 public:
  std::vector<CPoint> releases;

 protected:
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point) {
    releases.push_back(point);
    // The control must still handle the release itself: the checks on the capture and on the
    // chosen entry depend on what it does then.
    CComboBox::OnLButtonUp(nFlags, point);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReleaseCombo, CComboBox)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

TEST_F(ComboBoxTest, TheControlKeepsTheCaptureFromThePressThatDropsTheListToTheRelease) {
  // A second combo box with id 5, so that its notifications can be told from those of the
  // fixture's, which has id 4.
  CReleaseCombo released;
  ASSERT_TRUE(released.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(200, 10, 350, 110),
                              parent.get(), 5));
  released.AddString("one");
  released.AddString("two");
  const HWND list = testhost::ComboListWindow(released.m_hWnd);

  // A release over the control reaches it and leaves the list open, which
  // then has the capture.
  input.PressButton(OnScreen(released, 20, 5));
  EXPECT_TRUE(released.GetDroppedState());
  EXPECT_EQ(CWnd::GetCapture(), &released);
  input.ReleaseButton(OnScreen(released, 22, 6));
  // The point arrives in the control's client coordinates, although the release was given in
  // screen coordinates.
  EXPECT_EQ(released.releases, std::vector<CPoint>{CPoint(22, 6)});
  EXPECT_TRUE(released.GetDroppedState());
  EXPECT_EQ(::GetCapture(), list);
  // The next click on the control only closes the list.
  input.AdvanceClock(1000);
  input.Click(OnScreen(released, 20, 5));
  EXPECT_FALSE(released.GetDroppedState());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  // Pressed on the control and released over an entry: the entry is chosen.
  released.releases.clear();
  // Keeps this press apart from the click just made at the same point, with which it could
  // otherwise form a double click.
  input.AdvanceClock(1000);
  input.PressButton(OnScreen(released, 20, 5));
  CRect rect;
  ::GetWindowRect(list, &rect);
  // The same arithmetic as Entry(1), but for this control's own list.
  const CPoint entry(rect.left + 20, rect.top + 1 + released.GetItemHeight(0) + 6);
  input.MoveMouse(entry);
  input.ReleaseButton(entry);
  if (!OnOurLayer("choosing an entry by the release that ends the press which dropped the list is not documented")) {
    return;
  }
  // The control had the capture, so it received the release although the mouse was over the list.
  EXPECT_EQ(released.releases.size(), 1u);
  EXPECT_FALSE(released.GetDroppedState());
  EXPECT_EQ(released.GetCurSel(), 1);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // The parent's record was not cleared between the two rounds, so the codes of both are gathered
  // here, the focus codes left out.
  std::vector<UINT> codes;
  for (const controls_test::CReceived& received : parent->received) {
    if (received.message == WM_COMMAND && received.id == 5 && received.code != CBN_SETFOCUS &&
        received.code != CBN_KILLFOCUS) {
      codes.push_back(received.code);
    }
  }
  // Three codes from the round that was cancelled and four from the one that chose an entry. The
  // test must stop on a wrong count, because the ranges below begin at the fourth code.
  ASSERT_EQ(codes.size(), 7u);
  EXPECT_EQ(std::vector<UINT>(codes.begin(), codes.begin() + 3),
            (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_EQ(Sorted(std::vector<UINT>(codes.begin() + 3, codes.end())),
            Sorted({CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, LosingTheCaptureWhileTheButtonIsHeldClosesTheList) {
  input.PressButton(OnScreen(combo, 20, 5));
  ASSERT_EQ(CWnd::GetCapture(), &combo);
  // Taking the capture for another window ends the press without a release, and the control treats
  // that as a cancel.
  parent->SetCapture();
  if (OnOurLayer("whether a list whose capture is taken closes is the control's own")) {
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(Notifications(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  }
}

TEST_F(ComboBoxTest, AClickElsewhereOnlyClosesTheList) {
  CEdit other;
  // Placed at 200, well below the dropped list, so that the click lands outside both the control
  // and its list.
  ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 200, 100, 220), parent.get(), 9));
  combo.SetFocus();
  combo.ShowDropDown();
  parent->received.clear();
  input.Click(OnScreen(other, 5, 5));
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  // The click was used up by closing the list: the edit did not get it and so did not take the
  // focus.
  EXPECT_EQ(CWnd::GetFocus(), &combo);
  EXPECT_EQ(Notifications(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  // Once closed, the next click reaches the other window.
  input.AdvanceClock(1000);
  input.Click(OnScreen(other, 5, 5));
  EXPECT_EQ(CWnd::GetFocus(), &other);
}

TEST_F(ComboBoxTest, LosingTheFocusClosesTheList) {
  combo.SetFocus();
  combo.ShowDropDown();
  parent->received.clear();
  parent->SetFocus();
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_FALSE(::IsWindowVisible(List()));
  // Unfiltered here, to show that the list closes before the parent hears of the lost focus.
  EXPECT_EQ(parent->Notifications(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, SnapshotShowsTheEntriesTheSelectionAndWhetherTheListIsOpen) {
  combo.SetCurSel(1);
  // The height follows the font, and the scroll bar's style is the list's.
  if (OnOurLayer("the control's height and whether it keeps WS_VSCROLL are the system's own")) {
    // The asterisk marks the selected entry. The style is WS_CHILD, WS_VISIBLE, WS_VSCROLL and
    // CBS_DROPDOWNLIST together, and the height of 21 is one 13-pixel entry plus 8.
    EXPECT_EQ(AfxSnapshotWindowTree(combo.m_hWnd),
              "ComboBox \"two\" id=4 (10,10)-(160,31) style=0x50200003 visible entries=[\"one\",*\"two\",\"three\"]\n");
  }
  // The line break in the search text makes sure that nothing follows the entries, "dropped"
  // included.
  EXPECT_NE(AfxSnapshotWindowTree(combo.m_hWnd).Find(" entries=[\"one\",*\"two\",\"three\"]\n"), -1);
  combo.ShowDropDown();
  EXPECT_NE(AfxSnapshotWindowTree(combo.m_hWnd).Find(" entries=[\"one\",*\"two\",\"three\"] dropped\n"), -1);
  combo.ShowDropDown(FALSE);
  combo.SetCurSel(-1);
  combo.ResetContent();
  EXPECT_NE(AfxSnapshotWindowTree(combo.m_hWnd).Find(" entries=[]\n"), -1);
}

// Frames the drop-down button from a device context of the window, as a
// control drawn flat does over the platform's painting.
void FrameButton(CWnd& wnd, COLORREF clrTopLeft, COLORREF clrBottomRight, bool windowDC) {
  CRect rect;
  wnd.GetClientRect(&rect);
  rect.DeflateRect(2, 2);
  // The button is as wide as a scroll bar's thumb and sits at the right edge. For a client area of
  // 150 by 21 and a thumb of 17, the frame runs from (131, 1) to (148, 20).
  rect.left = rect.right - GetSystemMetrics(SM_CXHTHUMB);
  rect.InflateRect(0, 1);
  HDC hDC = windowDC ? ::GetWindowDC(wnd.m_hWnd) : ::GetDC(wnd.m_hWnd);
  CDC::FromHandle(hDC)->Draw3dRect(&rect, clrTopLeft, clrBottomRight);
  ::ReleaseDC(wnd.m_hWnd, hDC);
}

struct LookCase {
  const char* name;
  int topLeft;  // system colours
  int bottomRight;
  const char* look;  // null: none shown
};

TEST_F(ComboBoxTest, SnapshotShowsTheLookOfTheButtonAsLastFramedOverTheControl) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of what was drawn over the control";
#endif
  const LookCase cases[] = {
      {"flat", COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, " look=flat"},
      {"raised", COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, " look=raised"},
      {"sunk", COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, " look=sunk"},
      {"plain", COLOR_BTNFACE, COLOR_BTNFACE, nullptr},
  };
  // The control is not repainted between the cases, so each frame has to replace the one before
  // it; "plain" has to remove the look that "sunk" left.
  for (bool windowDC : {false, true}) {
    for (const LookCase& test : cases) {
      SCOPED_TRACE(test.name);
      SCOPED_TRACE(windowDC ? "window device context" : "client device context");
      FrameButton(combo, GetSysColor(test.topLeft), GetSysColor(test.bottomRight), windowDC);
      const CString snapshot = AfxSnapshotWindowTree(combo.m_hWnd);
      // If another look is shown, the general search finds it and the specific one gives -1, so
      // they differ. Both give -1 if no look is shown at all, which the next check rules out; for
      // "plain" it asks that the line end right after the entries.
      EXPECT_EQ(snapshot.Find(" look="), test.look != nullptr ? snapshot.Find(test.look) : -1);
      EXPECT_NE(snapshot.Find(test.look != nullptr ? test.look : "]\n"), -1);
    }
  }
  // A frame around the whole control says nothing of the button.
  FrameButton(combo, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), false);
  {
    // The inner block releases the device context before the snapshot is taken.
    CClientDC dc(&combo);
    CRect client;
    combo.GetClientRect(&client);
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  EXPECT_NE(AfxSnapshotWindowTree(combo.m_hWnd).Find(" look=sunk"), -1);
  // The control's own painting covers the button again.
  combo.Invalidate();
  // Invalidate only marks the control for painting; handling the messages does the painting.
  AfxPumpMessages();
  EXPECT_EQ(AfxSnapshotWindowTree(combo.m_hWnd).Find(" look="), -1);
}

TEST_F(ComboBoxTest, CreationFailsWhereTheFaultIsInjectedOnTheControlOrItsList) {
  const char* classes[] = {WC_COMBOBOX, "ComboLBox"};
  for (const char* className : classes) {
    SCOPED_TRACE(className);
    AfxFailWindowCreation(1, className);
    CComboBox failing;
    EXPECT_FALSE(failing.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 50, 80), parent.get(), 3));
    // The handle must be null in the second round too, where it is the list and not the control
    // that fails: no control without its list is left behind.
    EXPECT_EQ(failing.m_hWnd, nullptr);
  }
}

TEST_F(ComboBoxTest, DestroyingTheControlDestroysItsList) {
  // Taken beforehand, because List() goes through the control's handle, which is gone once the
  // control is destroyed.
  const HWND list = List();
  combo.ShowDropDown();
  combo.DestroyWindow();
  EXPECT_FALSE(::IsWindow(list));
  // The control is destroyed with its list open, and the capture must not outlive it.
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

}  // namespace
