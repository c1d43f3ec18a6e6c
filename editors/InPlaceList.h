// CInPlaceList: the drop-down list editor of an enumerated parameter. A
// blank entry, then the enumeration's display names; choosing an entry
// selects exactly that item, the blank clears the value or, when the editor
// compares with the origin, restores the value the parameter started from.
// The list opens at once.
#pragma once

#include "platform/afx.h"

class CParaItem;

class AFX_EXT_CLASS CInPlaceList : public CComboBox {
 public:
  // The rectangle is enlarged in place to the height of the opened control.
  CInPlaceList(CWnd* pParent, CRect& rect, UINT nID, int nRow, int nColumn, UINT nFirstChar, CParaItem* pItem,
               int bCompareOrigin);
  ~CInPlaceList() override;
  CInPlaceList(const CInPlaceList&) = delete;
  CInPlaceList& operator=(const CInPlaceList&) = delete;

  // The width of the widest entry in the control's font; 0 without a font.
  long GetExtentForEntireControl();
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void EndEdit();
  void PostNcDestroy() override;

  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  CFont m_font;
  int m_nDropItems = 0;
  int m_nRow = 0;
  CParaItem* m_pItem = nullptr;
  int m_nExtent = 0;
  int m_bEscape = 0;
  int m_bCompareOrigin = 0;

 private:
  void SetParentFont();
  // Brings a dynamic enumeration up to date before the entries are made.
  void RefreshEnumeration();
  // Stores the chosen entry into the parameter and sets its given flag.
  void StoreSelection();
};
