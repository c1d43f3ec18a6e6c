// The window system's own record of every live window, by handle.
//
// Handles are pointer-sized numbers handed out in increasing order and never
// reused, so a handle kept past its window's destruction names no window:
// every look-up of it fails and every operation on it does nothing.
//
// Callers hold handles, never records, across anything that may send a
// message: a window may be destroyed (and its record freed) by any message.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/String.h"
#include "platform/headless/Messages.h"
#include "platform/headless/ScrollBar.h"
#include "platform/headless/WindowClass.h"

// State that a window class's procedure keeps for one window, as a control
// keeps its text, selection or items. The window system owns it and frees it
// with the window record.
class AFX_EXT_CLASS CWindowExtra {
 public:
  virtual ~CWindowExtra() = default;
  // Appends what the control shows of its state to its line of the window
  // tree snapshot, such as " sel=0-3" or " [x]".
  virtual void DescribeState(CString& text) const;
};

struct AFX_EXT_CLASS CWindowState {
  CWindowState() = default;
  ~CWindowState() = default;
  CWindowState(const CWindowState&) = delete;
  CWindowState& operator=(const CWindowState&) = delete;

  HWND hWnd = nullptr;
  const CWindowClassInfo* pClass = nullptr;
  WNDPROC wndProc = nullptr;
  HWND hWndParent = nullptr;
  HWND hWndOwner = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;
  HINSTANCE hInstance = nullptr;
  // In the parent's client coordinates for a child, in screen coordinates
  // for a top-level window.
  CRect rectWindow;
  CString text;
  HFONT hFont = nullptr;
  // The part of the client area waiting for WM_PAINT, in client coordinates.
  CRect rectUpdate;
  BOOL bErase = FALSE;
  LONG_PTR userData = 0;
  // Children in z-order, the topmost first.
  std::vector<HWND> children;
  bool bDestroying = false;
  std::unique_ptr<CWindowExtra> extra;
  // The horizontal and the vertical bar (SB_HORZ, SB_VERT).
  CScrollBarState scrollBars[2];
};

// The record of a live window; null for a dead or unknown handle.
AFX_EXT_API CWindowState* AFXAPI AfxLookUpWindow(HWND hWnd);
// Creates the record of a new window with a fresh handle.
AFX_EXT_API CWindowState& AFXAPI AfxAddWindow();
// Frees the record; the handle is dead from now on.
AFX_EXT_API void AFXAPI AfxRemoveWindow(HWND hWnd);
// Top-level windows in z-order, the topmost first.
AFX_EXT_API std::vector<HWND>& AFXAPI AfxTopLevelWindows();
// The siblings list that holds hWnd: its parent's children or the top level.
AFX_EXT_API std::vector<HWND>* AFXAPI AfxSiblingsOf(HWND hWnd);
// Every live window, in creation order.
AFX_EXT_API std::vector<HWND> AFXAPI AfxAllWindows();
AFX_EXT_API BOOL AFXAPI AfxWindowsOfClassExist(const CString& className);

// The procedure of the MDI client class.
AFX_EXT_API LRESULT CALLBACK AfxMDIClientWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
