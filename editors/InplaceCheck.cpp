// The check-list editor: placement next to the cell, the click cycle of the
// boxes, the keys that end the edit, and how the boxes are stored.
#include "editors/InplaceCheck.h"

#include <algorithm>

#include "editors/EntryExtent.h"
#include "editors/InPlaceEditing.h"
#include "model/ListPara.h"

namespace {

// At most this many rows are added to the cell.
constexpr int kMaxExtraRows = 7;
// The part of the owner's client area at its bottom that the control leaves free.
constexpr int kOwnerBottomMargin = 44;
// How much a control that would end on that free part is shortened.
constexpr int kBottomShortening = 10;
// Room beyond the widest item for the horizontal scroll bar's extent.
constexpr int kExtentMargin = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CInplaceCheck, CCheckListBox)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_KILLFOCUS()
ON_WM_CTLCOLOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CInplaceCheck::CInplaceCheck(CWnd* pParent, CRect& rect, UINT nID, int nRow, int /*nColumn*/, int /*nFirstChar*/,
                             CParaItem* pItem, int bCompareOrigin)
    : m_nRow(nRow), m_pItem(pItem), m_bCompareOrigin(bCompareOrigin) {
  const CStringArray& names = m_pItem->m_AttributeItem.m_aEnumName;
  const int count = names.GetSize();
  m_nExtraRows = count <= kMaxExtraRows + 1 ? count - 1 : kMaxExtraRows;
  const int height = rect.Height();
  PlaceOverCell(pParent, rect);

  // LBS_NOINTEGRALHEIGHT: the rows were counted to fit, and the system
  // would otherwise cut the list to whole rows of the font's height before
  // the items take the cell's, losing a row.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOSEL | LBS_HASSTRINGS |
                      LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
  if (!InPlaceEditing::CreateControl(*this, [&] { return Create(style, rect, pParent, nID); })) return;
  for (int i = 0; i < count; ++i) AddString(names.GetAt(i));
  if (m_pItem->m_nParaType == MML_TYPE_ENUM) {
    SetCheckStyle(BS_AUTOCHECKBOX);
    m_bListType = 1;
  } else {
    SetCheckStyle(BS_AUTO3STATE);
    m_bListType = 0;
  }
  SetParentFont();
  SetItemHeight(0, static_cast<UINT>(std::max(height, 0)));
  if (auto* list = dynamic_cast<CListPara*>(m_pItem)) {
    const CDWordArray& real = list->m_arrRealValue;
    for (int i = 0; i < real.GetSize(); ++i) SetCheck(i, static_cast<int>(real.GetAt(i)));
  }
  SetFocus();
}

CInplaceCheck::~CInplaceCheck() = default;

void CInplaceCheck::PlaceOverCell(CWnd* pParent, CRect& rect) const {
  const int height = rect.Height();
  const int added = m_nExtraRows * height;
  CRect owner(0, 0, 0, 0);
  if (CWnd* pOwner = pParent != nullptr ? pParent->GetParent() : nullptr) pOwner->GetClientRect(&owner);
  owner.bottom -= kOwnerBottomMargin;
  const int top = owner.top;
  const int bottom = owner.bottom;
  if (bottom >= rect.bottom + added) {
    rect.bottom += added;
  } else if (bottom - rect.bottom < rect.top - top) {
    // More room above: grow upwards, whole rows at a time, inside the owner.
    rect.top -= added;
    while (height > 0 && rect.top < top) rect.top += height;
  } else {
    rect.bottom += added;
    while (height > 0 && rect.bottom > bottom) rect.bottom -= height;
  }
  rect.bottom += height;
  if (rect.bottom == bottom) rect.bottom -= kBottomShortening;
}

long CInplaceCheck::GetExtentForEntireControl() {
  return InPlaceEditing::WidestEntryExtent(*this, GetCount(),
                                           [this](int nIndex, CString& text) { GetText(nIndex, text); });
}

void CInplaceCheck::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct == nullptr) return;
  // The horizontal scroll bar covers the longest name in the drawing's font.
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  long widest = 0;
  CString text;
  for (int i = 0; i < GetCount(); ++i) {
    GetText(i, text);
    widest = std::max(widest, static_cast<long>(pDC->GetTextExtent(text).cx));
  }
  SetHorizontalExtent(static_cast<int>(widest) + kExtentMargin);
  CCheckListBox::DrawItem(lpDrawItemStruct);
}

BOOL CInplaceCheck::PreTranslateMessage(MSG* pMsg) {
  return InPlaceEditing::PreTranslateKey(pMsg, [&] { return CCheckListBox::PreTranslateMessage(pMsg); });
}

void CInplaceCheck::SetParentFont() { InPlaceEditing::SetParentFont(*this, m_font); }

void CInplaceCheck::PostNcDestroy() {
  CCheckListBox::PostNcDestroy();
  InPlaceEditing::DeleteEditor(this);
}

void CInplaceCheck::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT nFlags) {
  // Every other key is dropped: no key changes a box or moves in the list.
  if (InPlaceEditing::IsNavigationKey(nChar)) InPlaceEditing::ForwardNavigationKey(*this, nChar, nFlags);
}

void CInplaceCheck::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
    InPlaceEditing::FocusList(*this);
    return;
  }
  CCheckListBox::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CInplaceCheck::OnKillFocus(CWnd* pNewWnd) {
  CCheckListBox::OnKillFocus(pNewWnd);
  if (pNewWnd != nullptr && pNewWnd->m_hWnd == m_hWnd) return;
  EndEdit();
}

HBRUSH CInplaceCheck::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  return CCheckListBox::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CInplaceCheck::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  SetFocus();
  BOOL inCheck = FALSE;
  const int index = CheckFromPoint(point, inCheck);
  if (index >= 0 && !IsEnabled(index)) return;
  const UINT style = GetCheckStyle();
  if (style == BS_CHECKBOX || style == BS_3STATE || !inCheck) {
    Default();
    return;
  }
  // A bit goes off, not given, on, off; a two-state box alternates.
  const int modulus = style == BS_AUTO3STATE ? 3 : 2;
  int check = GetCheck(index);
  if (check == modulus) check = modulus - 1;
  const int next = modulus == 2 ? (check + 1) % 2 : check == 0 ? 2 : check == 2 ? 1 : 0;
  SetCheck(index, next);
  InvalidateCheck(index);
  const HWND hWnd = m_hWnd;
  Default();
  CWnd* pList = ::IsWindow(hWnd) ? InPlaceEditing::ListWindow(*this) : nullptr;
  if (pList != nullptr) {
    pList->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(hWnd));
  }
}

void CInplaceCheck::OnLButtonDblClk(UINT nFlags, CPoint point) {
  BOOL inCheck = FALSE;
  CheckFromPoint(point, inCheck);
  if (inCheck) {
    OnLButtonDown(nFlags, point);
  } else {
    Default();
  }
}

void CInplaceCheck::EndEdit() {
  // The boxes become the states; a state beyond the last box is dropped.
  if (auto* list = dynamic_cast<CListPara*>(m_pItem)) {
    CDWordArray& real = list->m_arrRealValue;
    const CDWordArray& origin = list->m_arrOriginValue;
    const int count = GetCount();
    real.RemoveAll();
    int changed = 0;
    for (int i = 0; i < count; ++i) {
      real.Add(0);
      const DWORD check = static_cast<DWORD>(GetCheck(i));
      const DWORD originState = i < origin.GetSize() ? origin.GetAt(i) : 0;
      if ((m_bListType == 0 && check != 2) || (m_bListType == 1 && check != originState)) changed = 1;
      real.SetAt(i, check);
    }
    m_pItem->m_bModified = changed;
  }
  InPlaceEditing::NotifyOwner(*this, *m_pItem, m_nRow);
  InPlaceEditing::Close(*this, m_font);
}
