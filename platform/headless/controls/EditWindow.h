// The edit control, the system window class "Edit": its styles, messages
// and notifications, and its window procedure (a single-line edit with its
// text, selection, caret, text limit, keyboard and clipboard handling).
#pragma once

#include "platform/headless/Window.h"

#define WC_EDIT "Edit"

// Edit styles.
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L

// Edit messages.
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETLIMITTEXT 0x00D5

// Edit notifications, in the high word of WM_COMMAND's wParam.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// The limit of a single-line edit that has not been given one.
#define AFX_EDIT_DEFAULT_LIMIT 0x7FFFFFFE

// The procedure of the "Edit" class.
AFX_EXT_API LRESULT CALLBACK AfxEditWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers the class; the window system does so with its own classes.
AFX_EXT_API BOOL AFXAPI AfxRegisterEditClass();
