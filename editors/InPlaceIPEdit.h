// CInPlaceIPEdit: the in-place editor of an IP address parameter, the IP
// address control placed over the value cell. Its four fields hold the
// focus; the editor takes their navigation keys and ends when the focus
// leaves the control.
#pragma once

#include "platform/afx.h"

class CParaItem;

class AFX_EXT_CLASS CInPlaceIPEdit : public CIPAddressCtrl {
 public:
  // pItem is a CIPPara; it is never owned and must outlive the editor.
  CInPlaceIPEdit(CWnd* pParent, CRect& rect, UINT nID, int nRow, int nColumn, UINT nFirstChar, CParaItem* pItem,
                 int bCompareOrigin);
  ~CInPlaceIPEdit() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  // The focus left the four fields (EN_KILLFOCUS, reflected by the list).
  afx_msg void OnFieldsKillFocus();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  void EndEdit();
  // Non-zero when one of the window's ancestors is the editor.
  int IsRelatedWnd(CWnd* pWnd) const;
  void SetParentFont();

  CParaItem* m_pItem;
  int m_nRow;
  CFont m_font;
  int m_bCompareOrigin;
};
