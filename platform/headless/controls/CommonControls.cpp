// The common controls' initialization and the classes it registers.
#include "platform/headless/controls/CommonControls.h"

#include "platform/headless/controls/DateTimePicker.h"
#include "platform/headless/controls/IPAddress.h"
#include "platform/testing/Faults.h"

namespace {
DWORD g_initialized = 0;
}  // namespace

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  if (picce == nullptr || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  if (AfxTakeCommonControlsFault()) return FALSE;
  g_initialized |= picce->dwICC;
  // The classes of the controls that this platform has.
  if ((picce->dwICC & ICC_INTERNET_CLASSES) != 0) AfxRegisterIPAddressClass();
  if ((picce->dwICC & ICC_DATE_CLASSES) != 0) AfxRegisterDateTimePickClass();
  return TRUE;
}

DWORD AFXAPI AfxGetInitializedCommonControls() { return g_initialized; }

void AFXAPI AfxResetCommonControls() { g_initialized = 0; }
