// The drop-down list editor: its entries, the opened list's size, the keys
// that end the edit, and how the chosen entry is stored.
#include "editors/InPlaceList.h"

#include "editors/EntryExtent.h"
#include "editors/InPlaceEditing.h"
#include "model/ListPara.h"

namespace {

// At most this many entries show in the opened list.
constexpr int kMaxDropItems = 10;
// Height of the control's own face after it has been painted once.
constexpr int kFaceHeight = 20;
// WM_COMMAND's wParam of the close-up notice to the list: control 10, CBN_CLOSEUP.
constexpr WPARAM kCloseUpCommand = 0x0008000A;

// The state of item nIndex; an item the array does not reach counts as 0.
DWORD StateOrZero(const CDWordArray& states, int nIndex) {
  return nIndex >= 0 && nIndex < states.GetSize() ? states.GetAt(nIndex) : 0;
}

// A window's rectangle as MoveWindow takes it: in its parent's client
// coordinates for a child, on the screen for a pop-up.
CRect PlacementRect(CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  CWnd* pParent = wnd.GetParent();
  if ((wnd.GetStyle() & WS_CHILD) != 0 && pParent != nullptr) pParent->ScreenToClient(&rect);
  return rect;
}

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CWnd* pParent, CRect& rect, UINT nID, int nRow, int /*nColumn*/, UINT /*nFirstChar*/,
                           CParaItem* pItem, int bCompareOrigin)
    : m_nRow(nRow), m_pItem(pItem), m_bCompareOrigin(bCompareOrigin) {
  RefreshEnumeration();
  CStringArray names;
  names.Copy(m_pItem->m_AttributeItem.m_aEnumName);
  const int count = names.GetSize();
  m_nDropItems = count + 1 > kMaxDropItems ? kMaxDropItems : count + 1;

  // For a drop-down list the rectangle is the control with its list opened.
  const int height = rect.Height();
  rect.bottom += m_nDropItems * height + ::GetSystemMetrics(SM_CYHSCROLL);
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
  if (!InPlaceEditing::CreateControl(*this, [&] { return Create(style, rect, pParent, nID); })) return;

  m_nExtent = 0;
  AddString(" ");
  for (int i = 0; i < count; ++i) AddString(names.GetAt(i));
  SetParentFont();
  m_nExtent = static_cast<int>(GetExtentForEntireControl());

  if (auto* list = dynamic_cast<CListPara*>(m_pItem)) {
    const CDWordArray& real = list->m_arrRealValue;
    for (int i = 0; i < real.GetSize(); ++i) {
      if (real.GetAt(i) == 1) SetCurSel(i + 1);
    }
  }
  SetFocus();
  SendMessage(CB_SHOWDROPDOWN, TRUE, 0);
}

CInPlaceList::~CInPlaceList() = default;

void CInPlaceList::RefreshEnumeration() {
  CAttributeItem& definition = m_pItem->m_AttributeItem;
  if (definition.m_szEventSubscribe.IsEmpty()) return;
  if (!m_pItem->m_szEventID.IsEmpty()) {
    m_pItem->FillEventSubscribeData();
    return;
  }
  // A subscription the host has not registered has no items.
  definition.m_szDefault.Empty();
  definition.m_aEnumDefault.RemoveAll();
  definition.m_aEnumValue.RemoveAll();
  definition.m_aEnumName.RemoveAll();
  m_pItem->Init();
}

long CInPlaceList::GetExtentForEntireControl() {
  return InPlaceEditing::WidestEntryExtent(*this, GetCount(),
                                           [this](int nIndex, CString& text) { GetLBText(nIndex, text); });
}

BOOL CInPlaceList::PreTranslateMessage(MSG* pMsg) {
  return InPlaceEditing::PreTranslateKey(pMsg, [&] { return CComboBox::PreTranslateMessage(pMsg); });
}

void CInPlaceList::SetParentFont() { InPlaceEditing::SetParentFont(*this, m_font); }

void CInPlaceList::PostNcDestroy() {
  CComboBox::PostNcDestroy();
  InPlaceEditing::DeleteEditor(this);
}

void CInPlaceList::OnKillFocus(CWnd* pNewWnd) {
  CComboBox::OnKillFocus(pNewWnd);
  if (pNewWnd != nullptr && pNewWnd->m_hWnd == m_hWnd) return;
  EndEdit();
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (InPlaceEditing::IsNavigationKey(nChar)) {
    if (nChar == VK_ESCAPE) m_bEscape = 1;
    InPlaceEditing::ForwardNavigationKey(*this, nChar, nFlags);
    return;
  }
  CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == VK_UP || nChar == VK_DOWN) {
    InPlaceEditing::FocusList(*this);
    return;
  }
  CComboBox::OnKeyUp(nChar, nRepCnt, nFlags);
  if (CWnd* pList = InPlaceEditing::ListWindow(*this)) {
    pList->SendMessage(WM_COMMAND, kCloseUpCommand, reinterpret_cast<LPARAM>(m_hWnd));
  }
}

HBRUSH CInPlaceList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
  if (pWnd == nullptr) return brush;
  CRect rect = PlacementRect(*pWnd);
  if (nCtlColor == CTLCOLOR_LISTBOX) {
    // The opened list is never narrower than its widest entry.
    if (m_nExtent > 0 && rect.Width() < m_nExtent) {
      rect.right = rect.left + m_nExtent;
      pWnd->MoveWindow(&rect, TRUE);
    }
    return brush;
  }
  rect.bottom = rect.top + kFaceHeight;
  pWnd->MoveWindow(&rect, TRUE);
  return brush;
}

void CInPlaceList::StoreSelection() {
  auto* list = dynamic_cast<CListPara*>(m_pItem);
  const int selection = GetCurSel();
  if (m_bEscape || selection == CB_ERR || list == nullptr) return;
  CDWordArray& real = list->m_arrRealValue;
  const CDWordArray& origin = list->m_arrOriginValue;
  if (selection == 0) {
    // The blank: the origin value back, or no item selected.
    if (m_bCompareOrigin) {
      m_pItem->m_bModified = 0;
      real.Copy(origin);
    } else {
      m_pItem->m_bModified = 1;
      const int count = real.GetSize();
      real.RemoveAll();
      real.SetSize(count);
    }
    return;
  }
  const int item = selection - 1;
  const CAttributeItem& definition = m_pItem->m_AttributeItem;
  const int changedFromOrigin = StateOrZero(origin, item) != 1 ? 1 : 0;
  if (m_bCompareOrigin) {
    m_pItem->m_bModified = changedFromOrigin;
  } else if (StateOrZero(definition.m_aEnumDefault, item) == 1) {
    m_pItem->m_bModified = 0;
  } else if (definition.m_szDefault.IsEmpty()) {
    m_pItem->m_bModified = changedFromOrigin;
  } else {
    m_pItem->m_bModified = 1;
  }
  // One state per entry after the blank, so the chosen one always has its element.
  real.RemoveAll();
  real.SetSize(GetCount() - 1);
  real.SetAt(item, 1);
}

void CInPlaceList::EndEdit() {
  StoreSelection();
  InPlaceEditing::NotifyOwner(*this, *m_pItem, m_nRow);
  if (CWnd* pList = InPlaceEditing::ListWindow(*this)) pList->SendMessage(LVM_REDRAWITEMS, m_nRow, m_nRow);
  InPlaceEditing::Close(*this, m_font);
}
