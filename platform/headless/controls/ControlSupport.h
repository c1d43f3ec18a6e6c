// Small services that every standard control's window procedure uses.
#pragma once

#include "platform/headless/Gdi.h"
#include "platform/headless/Window.h"

// Sends the control's parent a WM_COMMAND notification with the control's id.
AFX_EXT_API void AFXAPI AfxNotifyParent(HWND hWnd, UINT code);
// The font a window draws with (WM_GETFONT), as its LOGFONT; the default
// font's when it has none.
AFX_EXT_API LOGFONT AFXAPI AfxWindowLogFont(HWND hWnd);
// The height of a text line in the window's font.
AFX_EXT_API int AFXAPI AfxFontCellHeight(HWND hWnd);
