// The list box, the system window class "ListBox": items with texts and
// data, one selection, item height, the item under a point, horizontal
// extent with its scroll bar, owner-drawn fixed items, the LBS_NOSEL style.
//
// The class also keeps a check state and an enabled flag per item for the
// check-list box (platform/mfc/CheckListBox.h), so that they follow
// insertions and deletions and show in the window snapshot.
#pragma once

#include "platform/headless/Window.h"

#define WC_LISTBOX "ListBox"

// List box styles.
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_NODATA 0x2000L
#define LBS_NOSEL 0x4000L

// List box messages.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_GETTOPINDEX 0x018E
#define LB_GETHORIZONTALEXTENT 0x0193
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SETCARETINDEX 0x019E
#define LB_GETCARETINDEX 0x019F
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_ITEMFROMPOINT 0x01A9

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// List box notifications, in the high word of WM_COMMAND's wParam.
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// The procedure of the "ListBox" class.
AFX_EXT_API LRESULT CALLBACK AfxListBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class; the window system does so with its own
// classes.
AFX_EXT_API BOOL AFXAPI AfxRegisterListBoxClass();
// The check-list state the list box keeps per item. A check style of 0
// marks a plain list box; the others are the BS_ check-box styles.
AFX_EXT_API void AFXAPI AfxListBoxSetCheckStyle(HWND hWnd, UINT nStyle);
AFX_EXT_API BOOL AFXAPI AfxListBoxSetCheck(HWND hWnd, int nIndex, int nCheck);
// 0 for an index with no item.
AFX_EXT_API int AFXAPI AfxListBoxGetCheck(HWND hWnd, int nIndex);
AFX_EXT_API BOOL AFXAPI AfxListBoxEnableItem(HWND hWnd, int nIndex, BOOL bEnabled);
// FALSE for an index with no item.
AFX_EXT_API BOOL AFXAPI AfxListBoxIsItemEnabled(HWND hWnd, int nIndex);
