// Window classes: the WNDCLASS record, registration and look-up.
//
// A class is found by its name, ignoring case, whatever instance handle is
// passed. System classes (the MDI client, MFC's default window class, and
// the controls' classes) are registered by the platform itself and survive
// AfxResetWindowClasses; application classes do not.
#pragma once

#include "platform/core/String.h"
#include "platform/win/Messages.h"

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

// Names of the system classes.
#define WC_MDICLIENT "MDICLIENT"
#define AFX_WND "AfxWnd42"

ATOM WINAPI RegisterClass(const WNDCLASS* lpWndClass);
BOOL WINAPI UnregisterClass(LPCTSTR lpClassName, HINSTANCE hInstance);
// Fills lpWndClass with the class's fields; FALSE when there is no such
// class. The class name field points to the registry's own copy.
BOOL WINAPI GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass);
int WINAPI GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);

// MFC's registration: TRUE when the class exists already or has now been
// registered.
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// Registers a class that belongs to the platform; an existing class of that
// name is left as it is.
BOOL AFXAPI AfxRegisterSystemClass(const WNDCLASS& wndClass);

// Removes every application class, keeping the system classes.
void AFXAPI AfxResetWindowClasses();

// The registered fields of a class, for the window system.
struct CWindowClassInfo {
  WNDCLASS fields;
  CString className;
  CString menuName;
  ATOM atom;
  bool system;
};
const CWindowClassInfo* AFXAPI AfxLookUpWindowClass(LPCTSTR lpszClassName);
