// CIPAddressCtrl: each member sends the control its IPM_ message.
#include "platform/mfc/IPAddressCtrl.h"

#include "platform/mfc/WndClass.h"

IMPLEMENT_DYNAMIC(CIPAddressCtrl, CWnd)

CIPAddressCtrl::~CIPAddressCtrl() { DestroyWindow(); }

BOOL CIPAddressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if (!AfxInitCommonControls(ICC_INTERNET_CLASSES)) return FALSE;
  return CWnd::Create(WC_IPADDRESS, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CIPAddressCtrl::IsBlank() const { return static_cast<BOOL>(::SendMessage(m_hWnd, IPM_ISBLANK, 0, 0)); }

void CIPAddressCtrl::ClearAddress() { SendMessage(IPM_CLEARADDRESS); }

int CIPAddressCtrl::GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) {
  DWORD address = 0;
  const int filled = GetAddress(address);
  nField0 = static_cast<BYTE>(FIRST_IPADDRESS(address));
  nField1 = static_cast<BYTE>(SECOND_IPADDRESS(address));
  nField2 = static_cast<BYTE>(THIRD_IPADDRESS(address));
  nField3 = static_cast<BYTE>(FOURTH_IPADDRESS(address));
  return filled;
}

int CIPAddressCtrl::GetAddress(DWORD& dwAddress) {
  dwAddress = 0;
  return static_cast<int>(SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&dwAddress)));
}

void CIPAddressCtrl::SetAddress(DWORD dwAddress) { SendMessage(IPM_SETADDRESS, 0, static_cast<LPARAM>(dwAddress)); }

void CIPAddressCtrl::SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3) {
  SendMessage(IPM_SETADDRESS, 0, MAKEIPADDRESS(nField0, nField1, nField2, nField3));
}

void CIPAddressCtrl::SetFieldFocus(WORD nField) { SendMessage(IPM_SETFOCUS, nField); }

void CIPAddressCtrl::SetFieldRange(int nField, BYTE nLower, BYTE nUpper) {
  SendMessage(IPM_SETRANGE, static_cast<WPARAM>(nField), MAKEIPRANGE(nLower, nUpper));
}
