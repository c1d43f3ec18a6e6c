// MFC's window class registration: the classes a program names, and the
// generated classes with the default window procedure.
#include "platform/mfc/WndClass.h"

#include <algorithm>
#include <deque>

#include "platform/core/Resources.h"
#include "platform/mfc/WinApp.h"
#include "platform/testing/Faults.h"

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
  if (lpWndClass == nullptr) return FALSE;
  HINSTANCE hInstance = lpWndClass->hInstance;
  // A class registered with no instance belongs to the program's module;
  // GetClassInfo reads a null instance as the system's own classes.
#ifdef MMLKIT_SYSTEM_WINDOW_API
  if (hInstance == nullptr) hInstance = ::GetModuleHandle(nullptr);
#else
  if (hInstance == nullptr) hInstance = AfxGetInstanceHandle();
#endif
  WNDCLASS existing{};
  if (GetClassInfo(hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // Our headless RegisterClass meets its injected faults itself.
  if (AfxTakeClassRegistrationFault()) return FALSE;
#endif
  return RegisterClass(lpWndClass) != 0;
}

BOOL AFXAPI AfxInitCommonControls(DWORD dwICC) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // Our headless InitCommonControlsEx meets its injected faults itself.
  if (AfxTakeCommonControlsFault()) return FALSE;
#endif
  const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), dwICC};
  return InitCommonControlsEx(&init);
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
BOOL AFXAPI AfxRegisterDefaultWndClass() {
  WNDCLASS wndClass{};
  wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wndClass.lpfnWndProc = &DefWindowProc;
  wndClass.hInstance = AfxGetInstanceHandle();
  wndClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wndClass.lpszClassName = AFX_WND;
  return AfxRegisterClass(&wndClass);
}
#endif

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  // Every name handed out is kept, so that a caller may hold it.
  static std::deque<CString> names;
  const HINSTANCE hInstance = AfxGetInstanceHandle();
  auto hex = [](const void* handle) { return static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(handle)); };
  CString name;
  if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr) {
    name.Format("Afx:%lx:%x", hex(hInstance), nClassStyle);
  } else {
    name.Format("Afx:%lx:%x:%lx:%lx:%lx", hex(hInstance), nClassStyle, hex(hCursor), hex(hbrBackground), hex(hIcon));
  }
  auto kept = std::find(names.begin(), names.end(), name);
  if (kept == names.end()) kept = names.insert(names.end(), name);
  WNDCLASS wndClass{};
  wndClass.style = nClassStyle;
  wndClass.lpfnWndProc = &DefWindowProc;
  wndClass.hInstance = hInstance;
  wndClass.hIcon = hIcon;
  wndClass.hCursor = hCursor;
  wndClass.hbrBackground = hbrBackground;
  wndClass.lpszClassName = *kept;
  if (!AfxRegisterClass(&wndClass)) AfxThrowResourceException();
  return *kept;
}
