// CInPlaceIPEdit: the IP editor's placement, key pre-translation, focus rule
// and end of editing; the rest is the shared editing protocol.
#include "editors/InPlaceIPEdit.h"

#include "editors/IPAddressText.h"
#include "editors/InPlaceEditing.h"
#include "editors/TextEditing.h"
#include "model/TextPara.h"

namespace {

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

void TranslateAndDispatch(MSG* pMsg) {
  ::TranslateMessage(pMsg);
  ::DispatchMessage(pMsg);
}

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceIPEdit, CIPAddressCtrl)
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnFieldsKillFocus)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CInPlaceIPEdit::CInPlaceIPEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int /*nColumn*/, UINT /*nFirstChar*/,
                               CParaItem* pItem, int bCompareOrigin)
    : m_pItem(pItem), m_nRow(nRow), m_bCompareOrigin(bCompareOrigin) {
  rect.bottom += 2 * GetSystemMetrics(SM_CXBORDER);
  if (!InPlaceEditing::CreateControl(*this, [&] { return Create(kStyle, rect, pParent, nID); })) return;
  SetFieldRange(0, IPAddressText::kFirstFieldLowest, IPAddressText::kFieldHighest);
  const CString text = m_pItem->GetDisplayValue();
  if (!text.IsEmpty()) {
    const IPAddressText::AddressFields fields = IPAddressText::ParseAddress(text);
    SetAddress(fields[0], fields[1], fields[2], fields[3]);
  }
  SetParentFont();
  SetFocus();
}

CInPlaceIPEdit::~CInPlaceIPEdit() = default;

BOOL CInPlaceIPEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN) return CIPAddressCtrl::PreTranslateMessage(pMsg);
  // The key-downs arrive addressed to the field that has the focus. The keys
  // that end the edit go to the editor's own key handler; the list sees one
  // Tab, from that handler, so the key is handled here.
  const WPARAM key = pMsg->wParam;
  if (key == VK_TAB || key == VK_UP || key == VK_DOWN || key == VK_ESCAPE || key == VK_RETURN) {
    pMsg->hwnd = m_hWnd;
    TranslateAndDispatch(pMsg);
    return TRUE;
  }
  // The field's own editing keys, kept from host accelerators and dialog keys.
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (key == VK_LEFT || key == VK_DELETE || key == VK_RIGHT || control) {
    TranslateAndDispatch(pMsg);
    return TRUE;
  }
  return CIPAddressCtrl::PreTranslateMessage(pMsg);
}

void CInPlaceIPEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (InPlaceEditing::IsNavigationKey(nChar)) {
    // No cancel mark: Escape ends and stores like any other end.
    InPlaceEditing::ForwardNavigationKey(*this, nChar, nFlags);
    return;
  }
  if (nChar == VK_RETURN) {
    // Enter ends the edit as in the text editor; the list takes an Enter of
    // its own as a request to open the row, so it is not forwarded.
    InPlaceEditing::FocusList(*this);
    return;
  }
  CIPAddressCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceIPEdit::OnKillFocus(CWnd* pNewWnd) {
  CIPAddressCtrl::OnKillFocus(pNewWnd);
  if (!IsRelatedWnd(pNewWnd)) EndEdit();
}

// The control keeps the focus in its fields, so the control window itself
// loses the focus only to one of them; a field that loses it to another
// window tells the control's parent, which reflects it here.
void CInPlaceIPEdit::OnFieldsKillFocus() {
  CWnd* pFocus = CWnd::GetFocus();
  if (pFocus != this && !IsRelatedWnd(pFocus)) EndEdit();
}

int CInPlaceIPEdit::IsRelatedWnd(CWnd* pWnd) const {
  if (pWnd == nullptr) return 0;
  for (CWnd* pParent = pWnd->GetParent(); pParent != nullptr; pParent = pParent->GetParent()) {
    if (pParent->m_hWnd == m_hWnd) return 1;
  }
  return 0;
}

void CInPlaceIPEdit::EndEdit() {
  CTextPara& item = static_cast<CTextPara&>(*m_pItem);
  if (IsBlank()) {
    ClearAddress();
    item.m_szRealValue.Empty();
  }
  // On a blank control this is the definition's default.
  CString text = item.GetDisplayValue();
  IPAddressText::AddressFields fields{};
  if (GetAddress(fields[0], fields[1], fields[2], fields[3]) == 4) text = IPAddressText::FormatAddress(fields);
  item.m_bModified =
      TextEditing::TextGivenFlag(text, item.m_szOriginValue, item.m_AttributeItem.m_szDefault, m_bCompareOrigin);
  item.m_szRealValue = text;
  InPlaceEditing::NotifyOwner(*this, item, m_nRow);
  InPlaceEditing::Close(*this, m_font);
}

void CInPlaceIPEdit::SetParentFont() { InPlaceEditing::SetParentFont(*this, m_font); }

void CInPlaceIPEdit::PostNcDestroy() {
  CIPAddressCtrl::PostNcDestroy();
  InPlaceEditing::DeleteEditor(this);
}
