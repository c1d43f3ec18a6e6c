// The property list's windows: opening the editors, the end-edit
// notification and the editors' messages to the host.
#include "examples/host/PropertyList.h"

#include <cstdio>

#include "platform/testing/Testing.h"

BEGIN_MESSAGE_MAP(CFontWnd, CWnd)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

// wParam: the font; LOWORD(lParam): whether to redraw.
LRESULT CFontWnd::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  if (LOWORD(lParam) != 0) Invalidate();
  return 0;
}

LRESULT CFontWnd::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hFont); }

BEGIN_MESSAGE_MAP(CPropertyListWnd, CFontWnd)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_MESSAGE(WM_INPLACE_REJECTED, OnInplaceRejected)
ON_MESSAGE(WM_INPLACE_TIPHIDDEN, OnInplaceTipHidden)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CPropertyListWnd::AddRow(CParaItem* pItem) {
  m_rows.push_back(Row{pItem, pItem->GetDisplayValue()});
  Invalidate();
}

CWnd* CPropertyListWnd::OpenEditor(int nRow, UINT nFirstChar) {
  if (nRow < 0 || nRow >= static_cast<int>(m_rows.size())) return nullptr;
  m_nSelected = nRow;
  CRect cell = ValueCellRect(nRow);
  CWnd* editor = CreateEditor(cell, nRow, nFirstChar, m_rows[nRow].item);
  if (editor->m_hWnd == nullptr) {
    // Its window could not be created, so it will not delete itself.
    delete editor;
    return nullptr;
  }
  // From here on the editor deletes itself; the host keeps no pointer.
  return editor;
}

// The editor that fits the parameter's type code.
CWnd* CPropertyListWnd::CreateEditor(CRect& cell, int nRow, UINT nFirstChar, CParaItem* pItem) {
  const int bCompareOrigin = 0;
  switch (pItem->m_nParaType) {
    case 3:
      return new CInPlaceList(this, cell, kEditorID, nRow, 1, nFirstChar, pItem, bCompareOrigin);
    case 4:
      return new CInplaceCheck(this, cell, kEditorID, nRow, 1, static_cast<int>(nFirstChar), pItem, bCompareOrigin);
    case 7:
    case 8:
      return new CInplaceDTEdit(this, cell, kEditorID, nRow, 1, nFirstChar, pItem);
    case 9:
      return new CInPlaceIPEdit(this, cell, kEditorID, nRow, 1, nFirstChar, pItem, bCompareOrigin);
    default:
      // Decimal (0), text (1), Pn (5) and hexadecimal (6).
      return new CInPlaceEdit(this, cell, kEditorID, nRow, 1, nFirstChar, pItem, bCompareOrigin);
  }
}

void CPropertyListWnd::SetValueText(int nRow, const CString& text) {
  if (nRow < 0 || nRow >= static_cast<int>(m_rows.size())) return;
  m_rows[nRow].value = text;
  Invalidate();
}

CRect CPropertyListWnd::ValueCellRect(int nRow) const {
  return CRect(kNameWidth, nRow * kRowHeight, kWidth, (nRow + 1) * kRowHeight);
}

void CPropertyListWnd::PrintRows() const {
  for (const Row& row : m_rows) {
    std::printf("  %-16s \"%s\"\n", static_cast<LPCTSTR>(row.item->GetDisplayMMLName()),
                static_cast<LPCTSTR>(row.value));
  }
}

// A click on a row opens its editor. Taking the focus first ends an edit
// in progress, so that its notification comes before the new editor opens.
void CPropertyListWnd::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  if (point.x >= 0 && point.y >= 0) OpenEditor(point.y / kRowHeight, 1);
}

// Up, Down and Tab move the selection (editors forward them here); Enter
// opens the selected row.
void CPropertyListWnd::OnKeyDown(UINT nChar, UINT, UINT) {
  const int last = static_cast<int>(m_rows.size()) - 1;
  if (nChar == VK_UP && m_nSelected > 0) --m_nSelected;
  if ((nChar == VK_DOWN || nChar == VK_TAB) && m_nSelected < last) ++m_nSelected;
  if (nChar == VK_RETURN) OpenEditor(m_nSelected, 1);
}

// A character typed on the list opens the selected row with it.
void CPropertyListWnd::OnChar(UINT nChar, UINT, UINT) {
  if (nChar != VK_RETURN && nChar != VK_ESCAPE && nChar != VK_TAB) OpenEditor(m_nSelected, nChar);
}

// wParam: the row whose number the text editor rejected (posted, after the
// notification). The user gets the editor back.
LRESULT CPropertyListWnd::OnInplaceRejected(WPARAM wParam, LPARAM) {
  std::printf("list: 2532 row %d rejected, reopened\n", static_cast<int>(wParam));
  OpenEditor(static_cast<int>(wParam), 1);
  return 0;
}

// No arguments: the text editor hid its hint tip (posted).
LRESULT CPropertyListWnd::OnInplaceTipHidden(WPARAM, LPARAM) {
  std::printf("list: 2534 tip hidden\n");
  return 0;
}

void CPropertyListWnd::OnPaint() {
  CPaintDC dc(this);
  CFont* previous = dc.SelectObject(GetFont());
  for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
    dc.TextOut(2, row * kRowHeight + 2, m_rows[row].item->GetDisplayMMLName());
    dc.TextOut(kNameWidth + 2, row * kRowHeight + 2, m_rows[row].value);
  }
  dc.SelectObject(previous);
}

// The end-edit notification: sent while the editor still exists. The
// owner may read the parameter, but must not destroy the editor, the list
// or the parameter here.
BOOL CPropertyOwnerWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code != LVN_ENDLABELEDIT) return CWnd::OnNotify(wParam, lParam, pResult);
  const LV_ITEM& item = reinterpret_cast<const LV_DISPINFO*>(lParam)->item;
  const CString text = item.pszText != nullptr ? CString(item.pszText) : CString();
  std::printf("owner: row %d is \"%s\"\n", item.iItem, static_cast<LPCTSTR>(text));
  m_list.SetValueText(item.iItem, text);
  *pResult = 0;
  return TRUE;
}

BEGIN_MESSAGE_MAP(CPropertyMessageWnd, CWnd)
ON_MESSAGE(WM_INPLACE_SHOWMSG, OnInplaceShowMsg)
END_MESSAGE_MAP()

// wParam: CString* text, valid during the send; lParam: the kind, 0.
LRESULT CPropertyMessageWnd::OnInplaceShowMsg(WPARAM wParam, LPARAM lParam) {
  const CString& text = *reinterpret_cast<const CString*>(wParam);
  std::printf("message: 2625 \"%s\" kind %d\n", static_cast<LPCTSTR>(text), static_cast<int>(lParam));
  return 0;
}

CPropertyList::CPropertyList() {
  m_message.CreateEx(0, nullptr, "Signalling link", WS_POPUP | WS_VISIBLE, CRect(0, 0, 480, 240), nullptr, 0);
  m_owner.Create(nullptr, "Properties", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 240), &m_message, 1);
  m_list.Create(nullptr, "List", WS_CHILD | WS_VISIBLE,
                CRect(10, 10, 10 + CPropertyListWnd::kWidth, 10 + CPropertyListWnd::kHeight), &m_owner, 100);
  // The editors take the owner's font.
  m_font.CreatePointFont(80, "MS Sans Serif");
  m_owner.SetFont(&m_font, FALSE);
  m_list.SetFont(&m_font, FALSE);
  m_list.SetFocus();
}

CPropertyList::~CPropertyList() {
  // An open editor, a child of the list, goes with the windows.
  m_message.DestroyWindow();
  AfxPumpMessages();
}

CPoint CPropertyList::ValueCellPoint(int nRow) const {
  return CInputDriver::ScreenPoint(&m_list, m_list.ValueCellRect(nRow).CenterPoint());
}
