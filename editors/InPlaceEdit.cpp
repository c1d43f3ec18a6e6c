// The text and number editor: creation over the cell, the character filter,
// the range correction while typing, the hint tip and the end of editing.
#include "editors/InPlaceEdit.h"

#include "editors/InPlaceEditing.h"
#include "editors/TextEditing.h"
#include "host/HostContract.h"
#include "model/TextPara.h"
#include "model/TypedValue.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CObject)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
ON_WM_KILLFOCUS()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CREATE()
ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

namespace {

constexpr int kTextLimit = 100;
// Hint tips wrap at this many average characters.
constexpr int kHintWidthChars = 35;
// The room added to the measured text when the editor widens.
constexpr int kWidthMargin = 5;

}  // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int /*nColumn*/, UINT nFirstChar,
                           CParaItem* pItem, int bCompareOrigin)
    : m_nRow(nRow), m_pItem(pItem), m_bCompareOrigin(bCompareOrigin) {
  const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  if (!InPlaceEditing::CreateControl(*this, [&] { return Create(style, rect, pParent, nID); })) return;
  SendMessage(EM_LIMITTEXT, kTextLimit, 0);

  m_nMaxValue = m_pItem->m_AttributeItem.m_nMax;
  m_nMinValue = m_pItem->m_AttributeItem.m_nMin;
  m_bHasRange = TypedValue::HasRange(m_nMinValue, m_nMaxValue) ? 1 : 0;
  m_bNoLiveCheck = m_nMinValue > 1 ? 1 : 0;

  m_strInitText = m_pItem->GetDisplayValue();
  SetParentFont();

  // Only the replace list rewrites the value shown: a number outside its
  // limits stays, so that the correction while typing or the check at the
  // end of editing deals with it, and opening and leaving never blanks it.
  CString shown = m_strInitText;
  m_pItem->GetReplaceListValue(m_strInitText, shown);
  SetWindowText(shown);
  m_nLastValue = m_strInitText.IsEmpty() ? -1 : TextEditing::LeadingDecimal(m_strInitText);

  SetFocus();
  SendMessage(EM_SETSEL, 0xFF00, 0);
  SendMessage(EM_SCROLLCARET, 0, 0);
  SendMessage(WM_CHAR, nFirstChar, 0);

  // A start character of Enter or Escape has ended the edit already: a hint
  // for it would only stand over the list until the close request is seen.
  if (m_bEnding) return;
  m_tip.Create(this);
  if (m_tip.GetSafeHwnd() != nullptr) ShowHint();
}

CInPlaceEdit::~CInPlaceEdit() = default;

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg) {
  return InPlaceEditing::PreTranslateKey(pMsg, [&] { return CEdit::PreTranslateMessage(pMsg); });
}

void CInPlaceEdit::PostNcDestroy() {
  CEdit::PostNcDestroy();
  InPlaceEditing::DeleteEditor(this);
}

void CInPlaceEdit::SetParentFont() { InPlaceEditing::SetParentFont(*this, m_font); }

void CInPlaceEdit::ShowHint() {
  const CString hint =
      TextEditing::HintText(m_pItem->GetLimitText(), m_pItem->GetDefaultText(), m_pItem->GetFormatText());
  if (hint.IsEmpty()) return;
  CRect client;
  GetClientRect(&client);
  const int height = client.Height();
  // One pixel wide, so that the tip shows whatever the text's length; just
  // below the cell, slightly indented.
  m_tip.Show(CRect(10, height + 10, 11, 2 * height + 10), hint, 0, kHintWidthChars, nullptr, nullptr);
}

void CInPlaceEdit::PlaceCaret(int nStart, int nEnd) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(nStart), static_cast<LPARAM>(nEnd));
  SendMessage(EM_SCROLLCARET, 0, 0);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE) m_bEscape = 1;
  if (InPlaceEditing::IsNavigationKey(nChar)) {
    InPlaceEditing::ForwardNavigationKey(*this, nChar, nFlags);
    return;
  }
  CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
    if (nChar == VK_ESCAPE) m_bEscape = 1;
    InPlaceEditing::FocusList(*this);
    return;
  }
  FitToText();
  if (!TypedValue::PassesCharacterFilter(m_pItem->m_nParaType, nChar)) return;
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::FitToText() {
  CWnd* pList = InPlaceEditing::ListWindow(*this);
  if (pList == nullptr) return;
  CString text;
  GetWindowText(text);
  CClientDC dc(this);
  CFont* pListFont = pList->GetFont();
  CFont* pPrevious = pListFont != nullptr ? dc.SelectObject(pListFont) : nullptr;
  const int width = dc.GetTextExtent(text).cx + kWidthMargin;
  if (pPrevious != nullptr) dc.SelectObject(pPrevious);

  CRect client;
  GetClientRect(&client);
  if (width <= client.Width()) return;
  CRect rect;
  GetWindowRect(&rect);
  pList->ScreenToClient(&rect);
  CRect listClient;
  pList->GetClientRect(&listClient);
  rect.right = rect.left + width;
  if (rect.right > listClient.right) rect.right = listClient.right;
  MoveWindow(&rect, TRUE);
}

void CInPlaceEdit::OnUpdate() {
  if (!m_bHasRange || m_pItem->m_nParaType != MML_TYPE_DECIMAL || m_bNoLiveCheck) return;
  CString text;
  GetWindowText(text);
  const TextEditing::TypingCorrection correction =
      TextEditing::CorrectWhileTyping(text, m_nMinValue, m_nMaxValue, m_nLastValue);
  if (correction.action == TextEditing::TypingCorrection::Action::Accept) {
    m_nLastValue = correction.nValue;
    return;
  }
  // The new text raises the next update, which accepts the replacement.
  SetWindowText(correction.szText);
  const int length = correction.szText.GetLength();
  PlaceCaret(length, length);
  MessageBeep(static_cast<UINT>(-1));
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  EndEdit();
}

void CInPlaceEdit::EndEdit() {
  if (m_bEnding) return;
  m_bEnding = 1;
  HideTip();

  CString typed;
  GetWindowText(typed);
  const TypedValue::EndOfEditText text =
      TypedValue::ConvertAtEndOfEdit(typed, m_pItem->m_nParaType, m_nMinValue, m_nMaxValue);
  bool rejected = false;
  if (text.range == TypedValue::EndOfEditText::Range::Outside && m_bHasRange && !m_bEscape) {
    DisplayMsg(m_pItem->GetLimitText(), 0);
    m_bEscape = 1;
    rejected = true;
  }
  // Only the text family carries a text value; a host's parameter of another
  // class edited as text keeps its value.
  if (!m_bEscape) {
    if (auto* pText = dynamic_cast<CTextPara*>(m_pItem)) {
      pText->m_bModified = TextEditing::TextGivenFlag(text.szText, pText->m_szOriginValue,
                                                      pText->m_AttributeItem.m_szDefault, m_bCompareOrigin);
      pText->m_szRealValue = text.szText;
    }
  }

  InPlaceEditing::NotifyOwner(*this, *m_pItem, m_nRow);
  if (rejected) {
    if (CWnd* pList = InPlaceEditing::ListWindow(*this)) {
      pList->PostMessage(WM_INPLACE_REJECTED, static_cast<WPARAM>(m_nRow), 0);
    }
  }
  InPlaceEditing::Close(*this, m_font);
}

void CInPlaceEdit::RemoveLeadingZeros() {
  CString text;
  GetWindowText(text);
  const TextEditing::LeadingZeroRemoval removal = TextEditing::RemoveLeadingZeros(text);
  switch (removal.action) {
    case TextEditing::LeadingZeroRemoval::Action::None:
      break;
    case TextEditing::LeadingZeroRemoval::Action::Clear:
      SetWindowText("");
      break;
    case TextEditing::LeadingZeroRemoval::Action::Replace:
      SetWindowText(removal.szText);
      PlaceCaret(0, 0);
      break;
  }
}

void CInPlaceEdit::HideTip() {
  if (m_tip.GetSafeHwnd() == nullptr) return;
  m_tip.Hide();
  CWnd* pParent = GetParent();
  if (pParent != nullptr && ::IsWindow(pParent->m_hWnd)) pParent->PostMessage(WM_INPLACE_TIPHIDDEN, 0, 0);
}

void CInPlaceEdit::DisplayMsg(CString strMsg, UINT nKind) {
  if (CWnd* pMessage = InPlaceEditing::MessageWindow(*this)) {
    pMessage->SendMessage(WM_INPLACE_SHOWMSG, reinterpret_cast<WPARAM>(&strMsg), static_cast<LPARAM>(nKind));
  }
}
