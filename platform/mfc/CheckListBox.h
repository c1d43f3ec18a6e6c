// MFC's CCheckListBox: an owner-drawn list box whose items carry a check
// box with the state 0 (unchecked), 1 (checked) or 2 (indeterminate), and
// an enabled flag. The check style decides what a click on a box does: the
// automatic styles change the state and tell the parent (CLBN_CHKCHANGE),
// the others leave it to the program.
#pragma once

#include <vector>

#include "platform/mfc/ListBox.h"

// Check-box styles (the button styles of the same names, which the
// system's headers have).
#ifndef MMLKIT_SYSTEM_WINDOW_API
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#endif

// The check-list box's notification that a click or Space changed a box.
#define CLBN_CHKCHANGE 40

class AFX_EXT_CLASS CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)
 public:
  CCheckListBox() = default;
  ~CCheckListBox() override = default;

  using CListBox::Create;
  // An owner-drawn style is required; LBS_OWNERDRAWFIXED is added when the
  // style has neither.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

  // Only the four check-box styles are taken; others are ignored.
  void SetCheckStyle(UINT nStyle);
  UINT GetCheckStyle() const { return m_nStyle; }
  // States other than 0, 1 and 2, and indexes with no item, are ignored.
  void SetCheck(int nIndex, int nCheck);
  // 0 for an index with no item.
  int GetCheck(int nIndex) const;
  void Enable(int nIndex, BOOL bEnabled = TRUE);
  BOOL IsEnabled(int nIndex) const;
  // Repaints the check box of one item.
  void InvalidateCheck(int nIndex);
  // The item under a client point, or -1; bInCheck is set when the point
  // is on the item's check box column.
  int CheckFromPoint(CPoint point, BOOL& bInCheck) const;

  // Draws the text of an item; the check box has been drawn before, and
  // the rectangle begins after it.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  // The width of the check box column at the left of every item, and the
  // side of the box within it, for an item height.
  static int CheckColumnWidth(int nItemHeight);
  static int CheckBoxSize(int nItemHeight);

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // Keeps the items' states in step with the items the list box adds,
  // inserts, deletes and empties.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
#endif
  DECLARE_MESSAGE_MAP()

 private:
  // The next state of a box that the user toggles, by the check style.
  int NextCheck(int nCheck) const;
  void Toggle(int nIndex);
  void DrawCheck(const DRAWITEMSTRUCT& drawItem);

  UINT m_nStyle = BS_AUTOCHECKBOX;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's list box knows no check boxes: the object keeps each
  // item's state, by index.
  struct CItemState {
    int check = 0;
    bool enabled = true;
  };
  std::vector<CItemState> m_states;
#endif
};
