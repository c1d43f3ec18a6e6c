// CInplaceCheck: the check-list editor of a bit field (three-state boxes:
// on, off, not given) or of a multi-choice enumeration (two-state boxes),
// one box per item, opened over and next to the value cell. The boxes show
// the parameter's item states and become them when the edit ends.
#pragma once

#include "platform/afx.h"

class CParaItem;

class AFX_EXT_CLASS CInplaceCheck : public CCheckListBox {
 public:
  // The rectangle is moved and enlarged in place to the opened control.
  CInplaceCheck(CWnd* pParent, CRect& rect, UINT nID, int nRow, int nColumn, int nFirstChar, CParaItem* pItem,
                int bCompareOrigin);
  ~CInplaceCheck() override;
  CInplaceCheck(const CInplaceCheck&) = delete;
  CInplaceCheck& operator=(const CInplaceCheck&) = delete;

  void EndEdit();
  // The width of the widest item in the control's font; 0 without a font.
  long GetExtentForEntireControl();
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void PostNcDestroy() override;

  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  int m_nExtraRows = 0;
  int m_nRow = 0;
  int m_bListType = 0;
  CParaItem* m_pItem = nullptr;
  int m_bCompareOrigin = 0;
  CFont m_font;

 private:
  void SetParentFont();
  // Moves and enlarges the cell rectangle to the opened control's.
  void PlaceOverCell(CWnd* pParent, CRect& rect) const;
};
