// The keyboard focus and the active window.
//
// Moving the focus sends WM_KILLFOCUS (with the window that receives the
// focus) to the old focus, then WM_SETFOCUS (with the window that lost it)
// to the new one; during WM_KILLFOCUS GetFocus already answers the new
// focus. The focus may go to another application: then no window of ours
// has it, and the old focus gets WM_KILLFOCUS with a null window.
#pragma once

#include "platform/core/Types.h"

AFX_EXT_API HWND WINAPI SetFocus(HWND hWnd);
AFX_EXT_API HWND WINAPI GetFocus();
// Activates a top-level window: WM_ACTIVATE with WA_INACTIVE to the old
// active window, then WM_ACTIVATE with WA_ACTIVE to the new one, whose
// default handling gives it the focus.
AFX_EXT_API HWND WINAPI SetActiveWindow(HWND hWnd);
AFX_EXT_API HWND WINAPI GetActiveWindow();
AFX_EXT_API HWND AFXAPI AfxActivateWindow(HWND hWnd, UINT nState);

// Another application takes the focus: the active window is deactivated,
// every top-level window hears WM_ACTIVATEAPP with FALSE, and the focus
// leaves our windows.
AFX_EXT_API void AFXAPI AfxMoveFocusToOtherApplication();
// TRUE while one of our windows is active.
AFX_EXT_API BOOL AFXAPI AfxIsApplicationActive();
// Called as a window is hidden or destroyed: if it holds the focus, or
// contains it, the focus moves to its parent (to no window for a top-level
// window); the active window is given up likewise.
AFX_EXT_API void AFXAPI AfxFocusLeavingWindow(HWND hWnd);
AFX_EXT_API void AFXAPI AfxResetFocus();
