// Pending injected faults, counted down as the platform meets them.
#include "platform/testing/Faults.h"

#include "platform/core/String.h"
#ifdef MMLKIT_SYSTEM_WINDOW_API
#include "platform/mfc/Win32.h"
#endif

namespace {

struct Faults {
  int creations = 0;
  CString creationClass;
  int registrations = 0;
  int commonControls = 0;
};

Faults& Pending() {
  static Faults faults;
  return faults;
}

BOOL Take(int& count) {
  if (count <= 0) return FALSE;
  --count;
  return TRUE;
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
// The creation hook that refuses the failing creations of the thread that
// asked for them, installed until the faults are cleared.
HHOOK g_hHookFault = nullptr;

LRESULT CALLBACK FaultHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND) {
    // The window's own class name: the creation may have named an atom.
    char className[256] = {};
    ::GetClassName(reinterpret_cast<HWND>(wParam), className, sizeof(className));
    if (AfxTakeWindowCreationFault(className)) return 1;
  }
  return ::CallNextHookEx(g_hHookFault, nCode, wParam, lParam);
}

void HookCreations() {
  if (g_hHookFault == nullptr)
    g_hHookFault = ::SetWindowsHookEx(WH_CBT, &FaultHook, nullptr, ::GetCurrentThreadId());
}

void UnhookCreations() {
  if (g_hHookFault != nullptr) ::UnhookWindowsHookEx(g_hHookFault);
  g_hHookFault = nullptr;
}
#endif

}  // namespace

void AFXAPI AfxFailWindowCreation(int nCount, LPCTSTR lpszClassName) {
  Pending().creations = nCount;
  Pending().creationClass = lpszClassName;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  if (nCount > 0) HookCreations();
#endif
}

void AFXAPI AfxFailClassRegistration(int nCount) { Pending().registrations = nCount; }

void AFXAPI AfxFailCommonControls(int nCount) { Pending().commonControls = nCount; }

void AFXAPI AfxClearInjectedFaults() {
  Pending() = Faults();
#ifdef MMLKIT_SYSTEM_WINDOW_API
  UnhookCreations();
#endif
}

BOOL AFXAPI AfxTakeWindowCreationFault(LPCTSTR lpszClassName) {
  Faults& faults = Pending();
  if (!faults.creationClass.IsEmpty() &&
      (lpszClassName == nullptr || faults.creationClass.CompareNoCase(lpszClassName) != 0)) {
    return FALSE;
  }
  return Take(faults.creations);
}

BOOL AFXAPI AfxTakeClassRegistrationFault() { return Take(Pending().registrations); }

BOOL AFXAPI AfxTakeCommonControlsFault() { return Take(Pending().commonControls); }
