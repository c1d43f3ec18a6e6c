// The standard scroll bars of a window: their range, page and position.
//
// A window shows a bar while its WS_HSCROLL or WS_VSCROLL style bit is set.
// Setting a range that leaves nothing to scroll hides the bar (unless
// SIF_DISABLENOSCROLL asks to keep it); a range that scrolls shows it.
#pragma once

#include "platform/core/Types.h"

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// What the window system keeps for one bar of a window.
struct AFX_EXT_CLASS CScrollBarState {
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
};

// Answers the new position; 0 for a dead window or a bar other than
// SB_HORZ and SB_VERT.
AFX_EXT_API int WINAPI SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL bRedraw);
AFX_EXT_API BOOL WINAPI GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi);
AFX_EXT_API BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos);
AFX_EXT_API int WINAPI GetScrollPos(HWND hWnd, int nBar);
AFX_EXT_API BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow);
