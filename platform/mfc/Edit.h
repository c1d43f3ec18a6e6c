// CEdit: MFC's class over the "Edit" window class.
#pragma once

#include "platform/mfc/Wnd.h"

class AFX_EXT_CLASS CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() = default;
  ~CEdit() override = default;

  using CWnd::Create;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // The selection as MAKELONG(start, end), start never after end.
  DWORD GetSel() const;
  void GetSel(int& nStartChar, int& nEndChar) const;
  // The caret goes to nEndChar; the caret is scrolled into view unless
  // bNoScroll.
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  // 0 gives the default limit.
  void LimitText(int nChars = 0);
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  void Clear();
  void Copy();
  void Cut();
  void Paste();
};
