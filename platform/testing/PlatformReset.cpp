// The platform's reset for tests.
#include "platform/testing/PlatformReset.h"

#include <vector>

#include "platform/testing/Faults.h"

#ifdef MMLKIT_SYSTEM_WINDOW_API

#include "platform/mfc/Win32.h"
#include "platform/mfc/WinApp.h"

namespace {

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
  return TRUE;
}

}  // namespace

// On the real system a test can put back only what its thread owns: its
// windows, its queue, the capture, the reported exceptions and the
// injected faults.
void AFXAPI AfxResetPlatform() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND hWnd : windows) {
    if (IsWindow(hWnd)) DestroyWindow(hWnd);
  }
  ReleaseCapture();
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  AfxResetReportedWndProcExceptions();
  AfxClearInjectedFaults();
}

#else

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

#endif
