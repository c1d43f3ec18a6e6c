// CInplaceDTEdit: the date-time editor's picker settings, its keys and its
// end of editing; the rest is the shared editing protocol.
#include "editors/InplaceDTEdit.h"

#include "editors/InPlaceEditing.h"
#include "model/DTPara.h"

namespace {

bool IsControlHeld() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// With Control held, these keys leave the picker for the list.
bool IsLeavingKey(UINT nChar) {
  return nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT ||
         nChar == VK_DOWN;
}

}  // namespace

BEGIN_MESSAGE_MAP(CInplaceDTEdit, CInPlaceDT)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CInplaceDTEdit::CInplaceDTEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int /*nColumn*/, UINT /*nFirstChar*/,
                               CParaItem* pItem)
    : m_nRow(nRow), m_pItem(pItem) {
  const bool date = m_pItem->m_nParaType == MML_TYPE_DATE;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | (date ? DTS_LONGDATEFORMAT | DTS_UPDOWN : DTS_TIMEFORMAT);
  LPCTSTR format = date ? "yyyy'-'M'-'d" : "HH:mm";
  rect.bottom += 2 * GetSystemMetrics(SM_CXBORDER);
  if (!InPlaceEditing::CreateControl(*this, [&] { return Create(style, rect, pParent, nID); })) return;
  SetFormat(format);
  // A null value asks for the no-date state; with an invalid one the picker
  // keeps the value it starts with.
  const COleDateTime& value = static_cast<CDTPara&>(*m_pItem).m_dtValue;
  if (value.GetStatus() != COleDateTime::invalid) SetTime(value);
  SetParentFont();
  SetFocus();
}

CInplaceDTEdit::~CInplaceDTEdit() = default;

BOOL CInplaceDTEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return CInPlaceDT::OnNotify(wParam, lParam, pResult);
}

void CInplaceDTEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (IsControlHeld() && IsLeavingKey(nChar)) {
    InPlaceEditing::FocusList(*this);
    return;
  }
  CInPlaceDT::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInplaceDTEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
    InPlaceEditing::FocusList(*this);
    return;
  }
  CInPlaceDT::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CInplaceDTEdit::OnKillFocus(CWnd* pNewWnd) {
  CInPlaceDT::OnKillFocus(pNewWnd);
  if (pNewWnd == nullptr || pNewWnd->m_hWnd != m_hWnd) EndEdit();
}

void CInplaceDTEdit::EndEdit() {
  CDTPara& item = static_cast<CDTPara&>(*m_pItem);
  // Valid, null for no date, or invalid when the picker fails.
  GetTime(item.m_dtValue);
  item.m_bModified = 1;
  InPlaceEditing::NotifyOwner(*this, item, m_nRow);
  InPlaceEditing::Close(*this, m_font);
}

void CInplaceDTEdit::SetParentFont() { InPlaceEditing::SetParentFont(*this, m_font); }

void CInplaceDTEdit::PostNcDestroy() {
  CInPlaceDT::PostNcDestroy();
  InPlaceEditing::DeleteEditor(this);
}
