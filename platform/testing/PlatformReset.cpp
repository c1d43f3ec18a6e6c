// The platform's reset for tests.
#include "platform/testing/PlatformReset.h"

#include <vector>

#include "platform/headless/Faults.h"
#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/Input.h"
#include "platform/headless/MessageQueue.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Timers.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/CommonControls.h"
#include "platform/mfc/WinApp.h"

void AFXAPI AfxResetPlatform() {
  // Owned windows go with their owners, children with their parents.
  for (int pass = 0; pass < 2; ++pass) {
    for (HWND hWnd : AfxAllWindows()) {
      if (IsWindow(hWnd) && GetParent(hWnd) == nullptr) DestroyWindow(hWnd);
    }
  }
  for (HWND hWnd : AfxAllWindows()) DestroyWindow(hWnd);
  AfxResetHooks();
  AfxResetMessageQueue();
  AfxResetTimers();
  AfxResetFocus();
  AfxResetInputState();
  AfxResetSystemDefaults();
  AfxResetGdi();
  AfxResetWindowClasses();
  AfxResetReportedWndProcExceptions();
  AfxClearInjectedFaults();
  AfxResetCommonControls();
}
