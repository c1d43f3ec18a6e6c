// The standard scroll bars, kept in the window's record.
#include "platform/headless/ScrollBar.h"

#include <algorithm>

#include "platform/headless/Styles.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

// Keeps a range, page and position for each standard bar of a window, and shows or hides the bar
// through the window's style bits. SetScrollInfo is the one writer of those numbers here; the
// getters read them back through the same lookup, which answers null for a dead window or a bar
// other than SB_HORZ and SB_VERT. ShowScrollBar changes style bits only and leaves the numbers as
// they were.
CScrollBarState* BarOf(HWND hWnd, int nBar) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr || (nBar != SB_HORZ && nBar != SB_VERT)) return nullptr;
  return &state->scrollBars[nBar];
}

DWORD StyleBit(int nBar) { return nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

void SetShown(HWND hWnd, int nBar, bool bShow) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE));
  const DWORD shown = bShow ? style | StyleBit(nBar) : style & ~StyleBit(nBar);
  // A bar already in the wanted state costs no style change and no repaint.
  if (shown == style) return;
  SetWindowLong(hWnd, GWL_STYLE, static_cast<LONG>(shown));
  InvalidateRect(hWnd, nullptr, TRUE);
}

}  // namespace

int WINAPI SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL bRedraw) {
  CScrollBarState* bar = BarOf(hWnd, nBar);
  if (bar == nullptr || lpsi == nullptr) return 0;
  if ((lpsi->fMask & SIF_RANGE) != 0) {
    bar->nMin = lpsi->nMin;
    bar->nMax = std::max(lpsi->nMin, lpsi->nMax);
  }
  // Worked out in long long, because nMax - nMin + 1 can overflow an int.
  const long long span = static_cast<long long>(bar->nMax) - bar->nMin + 1;
  if ((lpsi->fMask & SIF_PAGE) != 0) bar->nPage = lpsi->nPage;
  // The page is cut to the span even when only the range was given, so a shrunken range never
  // keeps a page larger than itself.
  bar->nPage = static_cast<UINT>(std::min<long long>(bar->nPage, span));
  if ((lpsi->fMask & SIF_POS) != 0) bar->nPos = lpsi->nPos;
  // The last position keeps a full page in view: range 0 to 99 with page 10 gives 99 - 9 = 90, so
  // a requested 95 is stored as 90. A page of 0 lets the position reach nMax.
  const long long last =
      static_cast<long long>(bar->nMax) - std::max<long long>(static_cast<long long>(bar->nPage) - 1, 0);
  bar->nPos = static_cast<int>(std::max<long long>(bar->nMin, std::min<long long>(bar->nPos, last)));
  const int position = bar->nPos;
  const bool scrolls = static_cast<long long>(bar->nPage) < span && bar->nMax > bar->nMin;
  if ((lpsi->fMask & (SIF_RANGE | SIF_PAGE)) != 0)
    SetShown(hWnd, nBar, scrolls || (lpsi->fMask & SIF_DISABLENOSCROLL) != 0);
  if (bRedraw) InvalidateRect(hWnd, nullptr, TRUE);
  return position;
}

BOOL WINAPI GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi) {
  const CScrollBarState* bar = BarOf(hWnd, nBar);
  if (bar == nullptr || lpsi == nullptr) return FALSE;
  if ((lpsi->fMask & SIF_RANGE) != 0) {
    lpsi->nMin = bar->nMin;
    lpsi->nMax = bar->nMax;
  }
  if ((lpsi->fMask & SIF_PAGE) != 0) lpsi->nPage = bar->nPage;
  if ((lpsi->fMask & SIF_POS) != 0) lpsi->nPos = bar->nPos;
  if ((lpsi->fMask & SIF_TRACKPOS) != 0) lpsi->nTrackPos = bar->nPos;
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos) {
  const CScrollBarState* bar = BarOf(hWnd, nBar);
  if (bar == nullptr) return FALSE;
  if (lpMinPos != nullptr) *lpMinPos = bar->nMin;
  if (lpMaxPos != nullptr) *lpMaxPos = bar->nMax;
  return TRUE;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
  const CScrollBarState* bar = BarOf(hWnd, nBar);
  return bar != nullptr ? bar->nPos : 0;
}

BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
  if (!IsWindow(hWnd)) return FALSE;
  if (wBar == SB_HORZ || wBar == SB_BOTH) SetShown(hWnd, SB_HORZ, bShow != FALSE);
  if (wBar == SB_VERT || wBar == SB_BOTH) SetShown(hWnd, SB_VERT, bShow != FALSE);
  return TRUE;
}
