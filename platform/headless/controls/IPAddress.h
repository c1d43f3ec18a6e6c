// The IP address control, window class "SysIPAddress32": four numeric
// fields, each a child window of the control, separated by dots.
//
// A field takes digits only, at most three. The focus moves to the next
// field on '.', when the third digit fills a field, and with Right at a
// field's end; Left at a field's start and Backspace there move it to the
// previous field. A field entered by '.', by the third digit or by the
// focus given to the control has its text selected, so that typed digits
// replace it (a click puts the caret where it is). A '.' in a blank field,
// or in one whose text is still all selected, does not move on: the '.'
// typed after a third digit ends that full field, so that the user may
// type the dots or not. When a field loses the focus its value is
// corrected into the field's range (a blank field stays blank) and the
// control's parent hears IPN_FIELDCHANGED; when the focus
// leaves the control altogether, the control itself then gets WM_KILLFOCUS
// with the window that receives the focus, so that a class over the
// control learns that its edit ended.
#pragma once

#include "platform/core/Types.h"
#include "platform/headless/Messages.h"

#define WC_IPADDRESS "SysIPAddress32"
// The class of the four field windows.
#define AFX_WC_IPADDRESSFIELD "IPAddressField"

#define IPM_CLEARADDRESS (WM_USER + 100)
#define IPM_SETADDRESS (WM_USER + 101)
#define IPM_GETADDRESS (WM_USER + 102)
#define IPM_SETRANGE (WM_USER + 103)
#define IPM_SETFOCUS (WM_USER + 104)
#define IPM_ISBLANK (WM_USER + 105)

#define IPN_FIRST (0U - 860U)
#define IPN_LAST (0U - 879U)
#define IPN_FIELDCHANGED (IPN_FIRST - 0)

// The first field in the top byte down to the fourth in the low byte.
#define MAKEIPADDRESS(b1, b2, b3, b4) \
  ((LPARAM)(((DWORD)(b1) << 24) + ((DWORD)(b2) << 16) + ((DWORD)(b3) << 8) + ((DWORD)(b4))))
#define FIRST_IPADDRESS(x) (((x) >> 24) & 0xff)
#define SECOND_IPADDRESS(x) (((x) >> 16) & 0xff)
#define THIRD_IPADDRESS(x) (((x) >> 8) & 0xff)
#define FOURTH_IPADDRESS(x) ((x)&0xff)
// The lower bound in the low byte, the upper bound in the next.
#define MAKEIPRANGE(low, high) ((LPARAM)(WORD)(((BYTE)(high) << 8) + (BYTE)(low)))

// IPN_FIELDCHANGED: iValue is the field's value after the correction, -1
// for a blank field. A handler may change iValue; a value within the
// field's range is then put into the field.
struct NMIPADDRESS {
  NMHDR hdr;
  int iField;
  int iValue;
};
typedef NMIPADDRESS* LPNMIPADDRESS;

// Registers the control's classes; InitCommonControlsEx does so for
// ICC_INTERNET_CLASSES.
AFX_EXT_API BOOL AFXAPI AfxRegisterIPAddressClass();
