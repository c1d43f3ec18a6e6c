// The clipboard: one text that copying puts there and pasting takes from
// it, shared by every window of the process.
#pragma once

#include "platform/core/String.h"

#define CF_TEXT 1

// Whether the clipboard holds data of the format; only CF_TEXT exists.
AFX_EXT_API BOOL WINAPI IsClipboardFormatAvailable(UINT format);
// Puts a text on the clipboard, replacing what it held.
AFX_EXT_API void AFXAPI AfxSetClipboardText(LPCTSTR lpszText);
// The clipboard's text; FALSE, with rText emptied, when it holds none.
AFX_EXT_API BOOL AFXAPI AfxGetClipboardText(CString& rText);
// Leaves the clipboard empty.
AFX_EXT_API void AFXAPI AfxEmptyClipboard();
