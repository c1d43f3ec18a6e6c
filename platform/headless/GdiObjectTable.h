// The graphics objects by handle: fonts, brushes and pens. Handles are never
// reused; stock objects and system colour brushes live for the process.
#pragma once

#include "platform/headless/Gdi.h"

struct AFX_EXT_CLASS CGdiObjectState {
  CGdiObjectState() = default;
  ~CGdiObjectState() = default;
  CGdiObjectState(const CGdiObjectState&) = delete;
  CGdiObjectState& operator=(const CGdiObjectState&) = delete;

  DWORD type = 0;
  LOGFONT font{};
  LOGBRUSH brush{};
  // The system colour a system colour brush follows; -1 for others.
  int sysColorIndex = -1;
  int penStyle = PS_SOLID;
  int penWidth = 1;
  COLORREF penColour = 0;
  bool stock = false;
};

AFX_EXT_API CGdiObjectState* AFXAPI AfxLookUpGdiObject(HGDIOBJ hObject);
// Frees every object that is not stock.
void AfxResetGdiObjects();

// A device context: the window it draws on and its attributes.
struct AFX_EXT_CLASS CDeviceContextState {
  HWND hWnd = nullptr;
  BOOL bWindowDC = FALSE;
  BOOL bPaint = FALSE;
  HFONT hFont = nullptr;
  HBRUSH hBrush = nullptr;
  HPEN hPen = nullptr;
  COLORREF textColour = 0;
  COLORREF bkColour = 0xFFFFFF;
  int bkMode = OPAQUE;
  POINT position{0, 0};
  int suspended = 0;
  std::vector<CDeviceContextState> saved;
};
AFX_EXT_API CDeviceContextState* AFXAPI AfxLookUpDeviceContext(HDC hDC);
