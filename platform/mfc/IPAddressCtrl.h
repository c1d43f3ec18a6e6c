// CIPAddressCtrl: MFC's class over the IP address control.
#pragma once

#include "platform/mfc/Win32.h"
#include "platform/mfc/Wnd.h"

class AFX_EXT_CLASS CIPAddressCtrl : public CWnd {
  DECLARE_DYNAMIC(CIPAddressCtrl)
 public:
  CIPAddressCtrl() = default;
  ~CIPAddressCtrl() override;

  using CWnd::Create;
  // Initializes the common controls' internet classes, then creates the
  // control; FALSE when either fails.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  BOOL IsBlank() const;
  void ClearAddress();
  // The number of fields that are not blank; blank fields read as 0.
  int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3);
  int GetAddress(DWORD& dwAddress);
  void SetAddress(DWORD dwAddress);
  void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3);
  void SetFieldFocus(WORD nField);
  void SetFieldRange(int nField, BYTE nLower, BYTE nUpper);
};
