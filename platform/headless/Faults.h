// Injected faults: the next window creations or class registrations fail,
// so that the failure paths of their callers can be tested.
#pragma once

#include "platform/core/Types.h"

// The next nCount window creations fail before any message is sent. With a
// class name, only creations of that class (ignoring case) count.
AFX_EXT_API void AFXAPI AfxFailWindowCreation(int nCount = 1, LPCTSTR lpszClassName = nullptr);
// The next nCount calls of RegisterClass fail.
AFX_EXT_API void AFXAPI AfxFailClassRegistration(int nCount = 1);
// The next nCount calls of InitCommonControlsEx fail.
AFX_EXT_API void AFXAPI AfxFailCommonControls(int nCount = 1);
// Removes every pending injected fault.
AFX_EXT_API void AFXAPI AfxClearInjectedFaults();

// Consumed by the platform at each attempt: TRUE when this attempt fails.
AFX_EXT_API BOOL AFXAPI AfxTakeWindowCreationFault(LPCTSTR lpszClassName);
AFX_EXT_API BOOL AFXAPI AfxTakeClassRegistrationFault();
AFX_EXT_API BOOL AFXAPI AfxTakeCommonControlsFault();
