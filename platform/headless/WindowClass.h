// Window classes: the WNDCLASS record, registration and look-up.
//
// A class is found by its name, ignoring case, whatever instance handle is
// passed. System classes (the MDI client, MFC's default window class, and
// the controls' classes) are registered by the platform itself and survive
// AfxResetWindowClasses; application classes do not.
#pragma once

#include "platform/core/String.h"
#include "platform/headless/Messages.h"

struct WNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCTSTR lpszMenuName;
  LPCTSTR lpszClassName;
};
typedef WNDCLASS* LPWNDCLASS;

// A resource number in place of a resource name.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPTSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
// A class atom in place of its name.
#define MAKEINTATOM(i) (reinterpret_cast<LPTSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))

// The system's cursors.
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_HAND MAKEINTRESOURCE(32649)

// A system cursor for a null instance; null for any other cursor, since no
// module of ours has cursor resources. The same cursor gives the same
// handle each time.
AFX_EXT_API HCURSOR WINAPI LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);

// Names of the system classes.
#define WC_MDICLIENT "MDICLIENT"
#define AFX_WND "AfxWnd42"

AFX_EXT_API ATOM WINAPI RegisterClass(const WNDCLASS* lpWndClass);
AFX_EXT_API BOOL WINAPI UnregisterClass(LPCTSTR lpClassName, HINSTANCE hInstance);
// Fills lpWndClass with the class's fields; FALSE when there is no such
// class. The class name field points to the registry's own copy.
AFX_EXT_API BOOL WINAPI GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass);
AFX_EXT_API int WINAPI GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
// A field of the window's class; only the class's procedure is kept.
#define GCLP_WNDPROC (-24)
AFX_EXT_API ULONG_PTR WINAPI GetClassLongPtr(HWND hWnd, int nIndex);

// Registers a control's class, which belongs to the platform; an existing
// class of that name is left as it is.
AFX_EXT_API BOOL AFXAPI AfxRegisterSystemClass(const WNDCLASS& wndClass);

// Removes every application class, keeping the system classes.
AFX_EXT_API void AFXAPI AfxResetWindowClasses();

// The registered fields of a class, for the window system.
struct AFX_EXT_CLASS CWindowClassInfo {
  WNDCLASS fields;
  CString className;
  CString menuName;
  ATOM atom;
  bool system;
  // A control's class: its windows keep the font WM_SETFONT gives them.
  bool control;
};
AFX_EXT_API const CWindowClassInfo* AFXAPI AfxLookUpWindowClass(LPCTSTR lpszClassName);
