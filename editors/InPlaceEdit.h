// CInPlaceEdit: the in-place editor for parameters typed in as text
// (decimal, text, Pn, hexadecimal and any other type the host edits as
// text). A single-line edit over the value cell that filters what is typed,
// keeps decimal numbers within their limits while they are typed, shows a
// hint tip under the cell, and on ending stores the text into the parameter.
#pragma once

#include "platform/afx.h"
#include "widgets/TitleTip.h"

class CParaItem;

class AFX_EXT_CLASS CInPlaceEdit : public CEdit {
  DECLARE_DYNAMIC(CInPlaceEdit)
 public:
  // Creates the editor over rect in pParent, the list window; nColumn is not
  // used. Without a window when the control could not be created.
  CInPlaceEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int nColumn, UINT nFirstChar, CParaItem* pItem,
               int bCompareOrigin);
  ~CInPlaceEdit() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;

  void EndEdit();
  void RemoveLeadingZeros();
  void HideTip();
  void DisplayMsg(CString strMsg, UINT nKind);

 protected:
  void PostNcDestroy() override;

  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnUpdate();
  DECLARE_MESSAGE_MAP()

  CTitleTip m_tip;
  CFont m_font;
  int m_bEnding = 0;
  int m_nRow;
  CString m_strInitText;
  CParaItem* m_pItem;
  int m_nMaxValue = 0;
  int m_nMinValue = 0;
  int m_bHasRange = 0;
  int m_bNoLiveCheck = 0;
  int m_bEscape = 0;
  int m_bCompareOrigin;
  int m_nLastValue = -1;

 private:
  void SetParentFont();
  // Widens the editor to its text when the text no longer fits.
  void FitToText();
  // The limit, default and format texts in the tip under the cell.
  void ShowHint();
  // Sets the selection and scrolls the caret into view.
  void PlaceCaret(int nStart, int nEnd);
};
