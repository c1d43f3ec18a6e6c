// Injected faults: the next window creations or class registrations fail,
// so that the failure paths of their callers can be tested.
#pragma once

#include "platform/core/Types.h"

// The next nCount window creations fail before any message is sent. With a
// class name, only creations of that class (ignoring case) count.
void AFXAPI AfxFailWindowCreation(int nCount = 1, LPCTSTR lpszClassName = nullptr);
// The next nCount calls of RegisterClass fail.
void AFXAPI AfxFailClassRegistration(int nCount = 1);
// The next nCount calls of InitCommonControlsEx fail.
void AFXAPI AfxFailCommonControls(int nCount = 1);
// Removes every pending injected fault.
void AFXAPI AfxClearInjectedFaults();

// Consumed by the platform at each attempt: TRUE when this attempt fails.
BOOL AFXAPI AfxTakeWindowCreationFault(LPCTSTR lpszClassName);
BOOL AFXAPI AfxTakeClassRegistrationFault();
BOOL AFXAPI AfxTakeCommonControlsFault();
