// CInplaceDTEdit: the in-place editor of a date (type code 7) or time
// (type code 8) parameter, a date-time picker with spin buttons placed over
// the value cell. Every end of editing stores the picker's value.
#pragma once

#include "editors/InPlaceDT.h"

class CParaItem;

class AFX_EXT_CLASS CInplaceDTEdit : public CInPlaceDT {
 public:
  // pItem is a CDTPara; it is never owned and must outlive the editor.
  CInplaceDTEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int nColumn, UINT nFirstChar, CParaItem* pItem);
  ~CInplaceDTEdit() override;

  void EndEdit();

 protected:
  DECLARE_MESSAGE_MAP()
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void PostNcDestroy() override;
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);

 private:
  void SetParentFont();

  int m_nRow;
  CParaItem* m_pItem;
  CFont m_font;
};
