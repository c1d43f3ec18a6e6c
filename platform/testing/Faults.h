// Injected faults: the next window creations, class registrations or
// common control initializations fail, so that the failure paths of their
// callers can be tested. On the system's window API a window creation is
// refused through the thread's creation hook.
#pragma once

#include "platform/core/Types.h"

// The next nCount window creations fail. With a class name, only creations
// of that class (ignoring case) count. Our headless system fails them before
// any message is sent; the real system refuses them from its creation hook,
// after which it sends the window only WM_NCDESTROY.
AFX_EXT_API void AFXAPI AfxFailWindowCreation(int nCount = 1, LPCTSTR lpszClassName = nullptr);
// The next nCount registrations of a new window class fail.
AFX_EXT_API void AFXAPI AfxFailClassRegistration(int nCount = 1);
// The next nCount calls of InitCommonControlsEx fail.
AFX_EXT_API void AFXAPI AfxFailCommonControls(int nCount = 1);
// Removes every pending injected fault.
AFX_EXT_API void AFXAPI AfxClearInjectedFaults();

// Consumed by the platform at each attempt: TRUE when this attempt fails.
AFX_EXT_API BOOL AFXAPI AfxTakeWindowCreationFault(LPCTSTR lpszClassName);
AFX_EXT_API BOOL AFXAPI AfxTakeClassRegistrationFault();
AFX_EXT_API BOOL AFXAPI AfxTakeCommonControlsFault();
