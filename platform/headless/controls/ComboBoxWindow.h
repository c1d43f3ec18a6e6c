// The combo box in the drop-down-list style, the system window class
// "ComboBox": its styles, messages and notifications, and the procedures of
// the control and of its drop-down list window of the class "ComboLBox".
// Every style behaves as CBS_DROPDOWNLIST; there is no edit field.
#pragma once

#include "platform/headless/Window.h"

#define WC_COMBOBOX "ComboBox"
#define WC_COMBOLBOX "ComboLBox"

// Combo box styles.
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L

// Combo box messages.
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// Combo box notifications, in the high word of WM_COMMAND's wParam.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// The procedures of the "ComboBox" class and of its drop-down list.
AFX_EXT_API LRESULT CALLBACK AfxComboBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
AFX_EXT_API LRESULT CALLBACK AfxComboListWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers the classes; the window system does so with its own
// classes.
AFX_EXT_API BOOL AFXAPI AfxRegisterComboBoxClasses();
// The drop-down list window of a combo box, or null.
AFX_EXT_API HWND AFXAPI AfxGetComboListWindow(HWND hWndCombo);
