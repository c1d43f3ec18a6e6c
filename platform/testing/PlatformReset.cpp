// The platform's reset for tests.
#include "platform/testing/PlatformReset.h"

#include <vector>

#include "platform/controls/CommonControls.h"
#include "platform/win/Faults.h"
#include "platform/win/Focus.h"
#include "platform/win/Gdi.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Metrics.h"
#include "platform/win/Timers.h"
#include "platform/win/WinApp.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"
#include "platform/win/WndClass.h"

// Destroys every window and then resets the platform's parts one by one. The windows go first
// because destroying them runs their handlers, which can still post messages, move the focus or
// use their class; clearing the queue and the other state afterwards removes those traces too.
void AFXAPI AfxResetPlatform() {
  // Owned windows go with their owners, children with their parents.
  for (int pass = 0; pass < 2; ++pass) {
    for (HWND hWnd : AfxAllWindows()) {
      // IsWindow skips handles that an earlier DestroyWindow in this loop already took down.
      if (IsWindow(hWnd) && GetParent(hWnd) == nullptr) DestroyWindow(hWnd);
    }
  }
  // Takes whatever the two passes left, with or without a parent.
  for (HWND hWnd : AfxAllWindows()) DestroyWindow(hWnd);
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
