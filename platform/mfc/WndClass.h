// MFC's window class registration over the system's RegisterClass.
#pragma once

#include "platform/mfc/Win32.h"

// MFC's own window class, with the default window procedure. Our headless
// system registers it with its system classes; on the real system MFC
// registers it on first use.
#ifdef MMLKIT_SYSTEM_WINDOW_API
#define AFX_WND "AfxWnd42"
AFX_EXT_API BOOL AFXAPI AfxRegisterDefaultWndClass();
#endif

// MFC's registration: TRUE when the class exists already or has now been
// registered.
AFX_EXT_API BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// The common control classes of the ICC_ flags in dwICC, registered as a
// control class does before it creates its first window: TRUE when they
// can be created.
AFX_EXT_API BOOL AFXAPI AfxInitCommonControls(DWORD dwICC);

// MFC's generated class: the name of a class with the default window
// procedure and these fields, registered for the application's instance on
// first use ("Afx:400000:8:10003:19:0" style: instance, class style, cursor,
// brush and icon in hexadecimal; "Afx:400000:8" when the last three are
// null). The name stays valid for the life of the process. Throws the
// resource exception when the class cannot be registered.
AFX_EXT_API LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                               HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
