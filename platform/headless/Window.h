// The Win32 window functions: creation and destruction, messages sent to a
// window procedure, the default window procedure, text, long values, and
// the window tree.
//
// Every function takes a handle and does nothing (answering 0, FALSE or
// null) when the handle names no live window.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/String.h"
#include "platform/headless/Messages.h"
#include "platform/headless/Styles.h"

AFX_EXT_API HWND WINAPI CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x,
                                       int y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                       HINSTANCE hInstance, LPVOID lpParam);
inline HWND CreateWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y, int nWidth,
                         int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
  return CreateWindowEx(0, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, hInstance,
                        lpParam);
}
// Destroys the window's owned windows, then sends WM_DESTROY to the window
// and its descendants (parents first) and WM_NCDESTROY (children first).
AFX_EXT_API BOOL WINAPI DestroyWindow(HWND hWnd);
AFX_EXT_API BOOL WINAPI IsWindow(HWND hWnd);

// Calls the window's procedure at once; re-entrant.
AFX_EXT_API LRESULT WINAPI SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
AFX_EXT_API LRESULT WINAPI CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
AFX_EXT_API LRESULT CALLBACK DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

AFX_EXT_API int WINAPI GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
AFX_EXT_API int WINAPI GetWindowTextLength(HWND hWnd);
AFX_EXT_API BOOL WINAPI SetWindowText(HWND hWnd, LPCTSTR lpString);

AFX_EXT_API LONG WINAPI GetWindowLong(HWND hWnd, int nIndex);
AFX_EXT_API LONG WINAPI SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong);
AFX_EXT_API LONG_PTR WINAPI GetWindowLongPtr(HWND hWnd, int nIndex);
AFX_EXT_API LONG_PTR WINAPI SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);

AFX_EXT_API HWND WINAPI GetParent(HWND hWnd);
AFX_EXT_API HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent);
AFX_EXT_API HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
AFX_EXT_API HWND WINAPI GetTopWindow(HWND hWnd);
AFX_EXT_API BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3
AFX_EXT_API HWND WINAPI GetAncestor(HWND hWnd, UINT gaFlags);
AFX_EXT_API int WINAPI GetDlgCtrlID(HWND hWnd);
AFX_EXT_API HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);

// Geometry and visibility (WindowGeometry.cpp).
AFX_EXT_API BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
AFX_EXT_API BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
AFX_EXT_API BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
AFX_EXT_API BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
AFX_EXT_API int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
AFX_EXT_API BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
AFX_EXT_API BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
AFX_EXT_API BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
AFX_EXT_API BOOL WINAPI IsWindowVisible(HWND hWnd);
AFX_EXT_API BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
AFX_EXT_API BOOL WINAPI IsWindowEnabled(HWND hWnd);
// The deepest visible, enabled window under a screen point that does not
// answer WM_NCHITTEST with HTTRANSPARENT; null outside all our windows.
AFX_EXT_API HWND WINAPI WindowFromPoint(POINT Point);
AFX_EXT_API HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point);
// The invalid area waits for WM_PAINT, which the queue generates when it
// has nothing else to deliver; lpRect is in client coordinates, null for all.
AFX_EXT_API BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
AFX_EXT_API BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
AFX_EXT_API BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
// Sends WM_PAINT at once when the window has an invalid area.
AFX_EXT_API BOOL WINAPI UpdateWindow(HWND hWnd);
// Whether the next WM_PAINT should erase the background, and forgets it.
AFX_EXT_API BOOL AFXAPI AfxTakeEraseRequest(HWND hWnd);
// The border widths and client rectangle that a style gives a window of
// the given size: the window's own non-client metrics.
AFX_EXT_API CRect AFXAPI AfxClientRectFromStyle(DWORD dwStyle, DWORD dwExStyle, const CRect& rectWindow);
// The default hit test of a screen point against a window.
AFX_EXT_API LRESULT AFXAPI AfxDefaultHitTest(HWND hWnd, POINT ptScreen);

// Observers see every message as it reaches a window procedure, sent or
// dispatched, and the result when the procedure returns.
class AFX_EXT_CLASS CMessageObserver {
 public:
  virtual ~CMessageObserver() = default;
  // nDepth counts the deliveries in progress around this one (0 outermost).
  virtual void OnDeliver(const MSG& message, int nDepth, BOOL bPosted) = 0;
  virtual void OnReturn(const MSG& message, LRESULT lResult, int nDepth) = 0;
};
AFX_EXT_API void AFXAPI AfxAddMessageObserver(CMessageObserver* pObserver);
AFX_EXT_API void AFXAPI AfxRemoveMessageObserver(CMessageObserver* pObserver);
// Delivers a message to the window's procedure, telling the observers.
AFX_EXT_API LRESULT AFXAPI AfxDeliverMessage(const MSG& message, BOOL bPosted);
