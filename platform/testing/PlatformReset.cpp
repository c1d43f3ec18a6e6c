// The platform's reset for tests.
#include "platform/testing/PlatformReset.h"

#include <vector>

#include "platform/testing/Faults.h"

#ifdef MMLKIT_SYSTEM_WINDOW_API

#include "platform/mfc/Win32.h"
#include "platform/mfc/WinApp.h"
#include "platform/testing/InputDriver.h"

namespace {

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
  return TRUE;
}

// Keys and buttons that a test left down go up, and the cursor goes back to
// the screen's corner, through the input path that the tests use.
void ReleaseInput() {
  CInputDriver driver;
  const POINT corner{0, 0};
  const struct {
    int nVirtKey;
    CMouseButton button;
  } buttons[] = {{VK_LBUTTON, CMouseButton::Left}, {VK_RBUTTON, CMouseButton::Right}, {VK_MBUTTON, CMouseButton::Middle}};
  for (const auto& held : buttons) {
    if (GetAsyncKeyState(held.nVirtKey) < 0) driver.ReleaseButton(corner, held.button);
  }
  for (UINT key = VK_BACK; key <= 0xFE; ++key) {
    if (GetAsyncKeyState(static_cast<int>(key)) < 0) driver.ReleaseKey(key);
  }
  driver.MoveMouse(corner);
}

}  // namespace

// On the real system a test can put back only what its thread owns: its
// windows, its queue, the capture, the reported exceptions, the injected
// faults and the input that it gave.
void AFXAPI AfxResetPlatform() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND hWnd : windows) {
    if (IsWindow(hWnd)) DestroyWindow(hWnd);
  }
  ReleaseCapture();
  ReleaseInput();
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
