// CCheckListBox: check boxes drawn and toggled over the list box's owner
// drawing. The states live in our headless list box window, item by item;
// over the system's list box, in the object.
//
// An item shows its box in a column at its left, then its text. Clicks on
// the column and Space toggle the box under the automatic styles:
// BS_AUTOCHECKBOX alternates unchecked and checked (an indeterminate box
// becomes unchecked), BS_AUTO3STATE goes unchecked, checked, indeterminate
// and round again. Disabled items ignore clicks.
#include "platform/mfc/CheckListBox.h"

#include <algorithm>

#include "platform/mfc/Dc.h"

// Turns a plain list box into one with a check box per item. Clicks and Space arrive through the
// message map, CheckFromPoint or the caret picks the item, and Toggle stores the next state and
// tells the parent. Painting takes another path: WM_DRAWITEM reaches OnChildNotify, which draws
// the box and then passes DrawItem the narrower rectangle left for the text. SetCheck, GetCheck,
// Enable and IsEnabled have two forms, one over m_states, which WindowProc must keep aligned with
// the items, the other over the headless window's own records.
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

bool IsCheckStyle(UINT nStyle) {
  return nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE || nStyle == BS_AUTO3STATE;
}

bool IsAutomatic(UINT nStyle) { return nStyle == BS_AUTOCHECKBOX || nStyle == BS_AUTO3STATE; }

}  // namespace

// Leaves a pixel above and below the box, within 1 to 13: an item height of 20 gives 13, a height
// of 10 gives 8, and a height of 2 still gives 1.
int CCheckListBox::CheckBoxSize(int nItemHeight) { return std::max(1, std::min(13, nItemHeight - 2)); }

// The 4 pixels are the margins, 2 on each side of the box as DrawCheck places it, so a height of
// 20 gives a column of 17.
int CCheckListBox::CheckColumnWidth(int nItemHeight) { return CheckBoxSize(nItemHeight) + 4; }

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if ((dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0) dwStyle |= LBS_OWNERDRAWFIXED;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // A new window starts with no items.
  m_states.clear();
#endif
  if (!CListBox::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
#ifndef MMLKIT_SYSTEM_WINDOW_API
  // m_nStyle may have been chosen before there was a window, so the new window is given it here.
  AfxListBoxSetCheckStyle(m_hWnd, m_nStyle);
#endif
  return TRUE;
}

void CCheckListBox::SetCheckStyle(UINT nStyle) {
  if (!IsCheckStyle(nStyle)) return;
  m_nStyle = nStyle;
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxListBoxSetCheckStyle(m_hWnd, m_nStyle);
#endif
}

#ifdef MMLKIT_SYSTEM_WINDOW_API

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
  if (nCheck < 0 || nCheck > 2 || nIndex < 0 || nIndex >= static_cast<int>(m_states.size())) return;
  m_states[static_cast<size_t>(nIndex)].check = nCheck;
  // Only the check column depends on the check state, so the text is not repainted.
  InvalidateCheck(nIndex);
}

int CCheckListBox::GetCheck(int nIndex) const {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_states.size())) return 0;
  return m_states[static_cast<size_t>(nIndex)].check;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled) {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_states.size())) return;
  m_states[static_cast<size_t>(nIndex)].enabled = bEnabled != FALSE;
  CRect rect;
  // The whole item is repainted, since the enabled flag changes the text colour as well as the
  // box.
  if (GetItemRect(nIndex, &rect) != LB_ERR) InvalidateRect(&rect, FALSE);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_states.size())) return FALSE;
  return m_states[static_cast<size_t>(nIndex)].enabled;
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The list box acts first because its answer decides what happens to the states. If a sorted box
  // with three items answers 1 to LB_ADDSTRING, a fresh state goes in at 1 and the old states 1
  // and 2 become 2 and 3. Negative answers are errors and leave the states alone.
  const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
      // The index the item went to; a sorted box may place it anywhere.
      if (result >= 0 && static_cast<size_t>(result) <= m_states.size()) {
        m_states.insert(m_states.begin() + result, CItemState{});
      }
      break;
    case LB_DELETESTRING:
      // wParam is unsigned, so an index of -1 arrives as a huge value and fails the size test.
      if (result != LB_ERR && wParam < m_states.size()) m_states.erase(m_states.begin() + static_cast<long>(wParam));
      break;
    case LB_RESETCONTENT:
      m_states.clear();
      break;
    default:
      break;
  }
  return result;
}

#else

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
  // The window answers whether it took the state; nothing is repainted when it refuses.
  if (AfxListBoxSetCheck(m_hWnd, nIndex, nCheck)) InvalidateCheck(nIndex);
}

int CCheckListBox::GetCheck(int nIndex) const { return AfxListBoxGetCheck(m_hWnd, nIndex); }

void CCheckListBox::Enable(int nIndex, BOOL bEnabled) {
  if (!AfxListBoxEnableItem(m_hWnd, nIndex, bEnabled)) return;
  CRect rect;
  if (GetItemRect(nIndex, &rect) != LB_ERR) InvalidateRect(&rect, FALSE);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const { return AfxListBoxIsItemEnabled(m_hWnd, nIndex); }

#endif

void CCheckListBox::InvalidateCheck(int nIndex) {
  CRect rect;
  if (GetItemRect(nIndex, &rect) == LB_ERR) return;
  rect.right = rect.left + CheckColumnWidth(rect.Height());
  InvalidateRect(&rect, FALSE);
}

int CCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck) const {
  bInCheck = FALSE;
  BOOL outside = TRUE;
  const int index = static_cast<int>(ItemFromPoint(point, outside));
  // ItemFromPoint can name the nearest item for a point beyond the items, so the flag decides, not
  // the index.
  if (outside) return -1;
  CRect rect;
  if (GetItemRect(index, &rect) == LB_ERR) return -1;
  // The right edge is excluded: with rect.left 0 and a height of 20, x from 0 to 16 is on the
  // column and 17 is on the text.
  bInCheck = point.x >= rect.left && point.x < rect.left + CheckColumnWidth(rect.Height());
  return index;
}

int CCheckListBox::NextCheck(int nCheck) const {
  const int modulus = m_nStyle == BS_AUTO3STATE ? 3 : 2;
  // A state the style does not have is first lowered to its highest one. Under BS_AUTOCHECKBOX, 2
  // becomes 1 and then 0; under BS_AUTO3STATE, 2 is kept and wraps to 0.
  if (nCheck >= modulus) nCheck = modulus - 1;
  return (nCheck + 1) % modulus;
}

void CCheckListBox::Toggle(int nIndex) {
  // The new state is stored before the parent is told, so a CLBN_CHKCHANGE handler that calls
  // GetCheck reads the new value.
  SetCheck(nIndex, NextCheck(GetCheck(nIndex)));
  const HWND hWnd = m_hWnd;
  const HWND parent = ::GetParent(hWnd);
  if (parent != nullptr) {
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(hWnd));
  }
}

void CCheckListBox::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  SetFocus();
  BOOL inCheck = FALSE;
  const int index = CheckFromPoint(point, inCheck);
  // Returning before Default keeps the click from the list box too, so a disabled item is not
  // selected by it, though the focus has already moved.
  if (index >= 0 && !IsEnabled(index)) return;
  const HWND hWnd = m_hWnd;
  Default();
  if (index >= 0 && inCheck && IsAutomatic(m_nStyle) && ::IsWindow(hWnd)) Toggle(index);
}

void CCheckListBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
  BOOL inCheck = FALSE;
  CheckFromPoint(point, inCheck);
  if (inCheck) {
    // The second press of a quick pair arrives as a double click. Handling it as a press makes two
    // quick clicks toggle twice; Default still hands the list box the original double-click
    // message.
    OnLButtonDown(nFlags, point);
  } else {
    Default();
  }
}

void CCheckListBox::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  const int index = GetCaretIndex();
  // The range test covers an empty list, whatever caret index it reports. A Space that toggles is
  // not passed on, while under the other styles or on a disabled item it goes to the list box.
  if (nChar == VK_SPACE && IsAutomatic(m_nStyle) && index >= 0 && index < GetCount() && IsEnabled(index)) {
    Toggle(index);
    return;
  }
  Default();
}

void CCheckListBox::DrawCheck(const DRAWITEMSTRUCT& drawItem) {
  CDC* pDC = CDC::FromHandle(drawItem.hDC);
  const CRect item(drawItem.rcItem);
  const int size = CheckBoxSize(item.Height());
  // Centres the box vertically: at an item height of 20 the size is 13, and the box starts (20 -
  // 13) / 2 = 3 pixels below the item's top.
  const CRect box(item.left + 2, item.top + (item.Height() - size) / 2, item.left + 2 + size,
                  item.top + (item.Height() - size) / 2 + size);
  const int index = static_cast<int>(drawItem.itemID);
  const int check = GetCheck(index);
  const bool enabled = IsEnabled(index) && IsWindowEnabled();
  pDC->FillSolidRect(&box, ::GetSysColor(enabled && check != 2 ? COLOR_WINDOW : COLOR_BTNFACE));
  pDC->Draw3dRect(&box, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  if (check == 0) return;
  // The mark: a tick in the text colour, grey when indeterminate.
  CPen pen(PS_SOLID, 1, ::GetSysColor(check == 2 || !enabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  CPen* oldPen = pDC->SelectObject(&pen);
  // For a box of 13 the tick runs from (2, 6) down to (6, 10) and up to (11, 2), relative to the
  // box's corner.
  pDC->MoveTo(box.left + 2, box.top + size / 2);
  pDC->LineTo(box.left + size / 2, box.bottom - 3);
  pDC->LineTo(box.right - 2, box.top + 2);
  // The pen is destroyed on return and must not still be selected in the device context then.
  pDC->SelectObject(oldPen);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct == nullptr) return;
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  const int index = static_cast<int>(lpDrawItemStruct->itemID);
  const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  const bool enabled = IsEnabled(index) && (lpDrawItemStruct->itemState & ODS_DISABLED) == 0;
  const COLORREF back = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  COLORREF fore = ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  // Grey replaces the highlight text colour too, so a disabled item looks disabled even when
  // selected.
  if (!enabled) fore = ::GetSysColor(COLOR_GRAYTEXT);
  const CRect rect(lpDrawItemStruct->rcItem);
  // Fills only the rectangle received, so the selection colour does not cover the check column.
  pDC->FillSolidRect(&rect, back);
  CString text;
  GetText(index, text);
  const COLORREF oldText = pDC->SetTextColor(fore);
  const COLORREF oldBack = pDC->SetBkColor(back);
  pDC->TextOut(rect.left + 1, rect.top, text);
  pDC->SetTextColor(oldText);
  pDC->SetBkColor(oldBack);
}

BOOL CCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM || lParam == 0) return CListBox::OnChildNotify(message, wParam, lParam, pResult);
  const DRAWITEMSTRUCT& drawItem = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  // The text rectangle is narrowed in a copy, leaving the sender's structure as it was.
  DRAWITEMSTRUCT text = drawItem;
  // An itemID of -1 means that there is no item to draw, as in an empty list; no box is drawn and
  // DrawItem gets the full width.
  if (static_cast<int>(drawItem.itemID) >= 0) {
    DrawCheck(drawItem);
    text.rcItem.left += CheckColumnWidth(CRect(drawItem.rcItem).Height());
  }
  DrawItem(&text);
  if (pResult != nullptr) *pResult = TRUE;
  return TRUE;
}
