// The common controls library's initialization: InitCommonControlsEx
// registers the classes of the controls this platform has.
#pragma once

#include "platform/core/Types.h"
#include "platform/headless/CommCtrl.h"

// FALSE for a record of the wrong size or when a failure was injected
// (AfxFailCommonControls); otherwise the classes are marked initialized and
// those of the IP address control (ICC_INTERNET_CLASSES) and the date-time
// picker (ICC_DATE_CLASSES) are registered.
AFX_EXT_API BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);
// The ICC_ flags initialized so far.
AFX_EXT_API DWORD AFXAPI AfxGetInitializedCommonControls();
AFX_EXT_API void AFXAPI AfxResetCommonControls();
