// Window rectangles, coordinates, placement, visibility, enabling, hit
// testing and the invalid area.
#include <algorithm>

#include "platform/headless/Focus.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"

namespace {

// The screen position of a window's client origin.
bool ClientOrigin(HWND hWnd, POINT& origin) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return false;
  CRect window;
  // GetWindowRect turns the stored rectangle into screen coordinates by asking for the parent's
  // client origin, so the two functions call each other up the parent chain until a window without
  // a parent ends it.
  GetWindowRect(hWnd, &window);
  const CRect client = AfxClientRectFromStyle(state->style, state->exStyle, window);
  origin = POINT{client.left, client.top};
  return true;
}

// Changes the style bit and nothing else; callers do the messages, focus and invalidation
// themselves.
void SetVisible(CWindowState& state, bool visible) {
  state.style = visible ? (state.style | WS_VISIBLE) : (state.style & ~WS_VISIBLE);
}

// Moves a window to a new place among its siblings. The front of the list is the top of the Z
// order, which is why hit testing walks it from the start.
void LinkAfter(HWND hWnd, HWND hWndInsertAfter) {
  std::vector<HWND>* siblings = AfxSiblingsOf(hWnd);
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (siblings == nullptr || state == nullptr) return;
  if (hWndInsertAfter == HWND_TOPMOST) state->exStyle |= WS_EX_TOPMOST;
  if (hWndInsertAfter == HWND_NOTOPMOST) state->exStyle &= ~WS_EX_TOPMOST;
  // The window comes out of the list before a position is sought, so that it is not listed twice
  // and the erase cannot invalidate the iterator used for the insertion.
  siblings->erase(std::remove(siblings->begin(), siblings->end(), hWnd), siblings->end());
  auto isTopmost = [](HWND other) {
    const CWindowState* otherState = AfxLookUpWindow(other);
    return otherState != nullptr && (otherState->exStyle & WS_EX_TOPMOST) != 0;
  };
  const bool topLevel = state->hWndParent == nullptr;
  auto position = siblings->begin();
  if (hWndInsertAfter == HWND_BOTTOM) {
    position = siblings->end();
  } else if (hWndInsertAfter == HWND_TOP || hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST) {
    // A top-level window that is not topmost goes below the topmost ones: with A and B topmost in
    // A, B, C, placing W at HWND_TOP gives A, B, W, C. HWND_NOTOPMOST cleared the bit above, so it
    // lands there too, while topmost windows and children go to the very front.
    if (topLevel && (state->exStyle & WS_EX_TOPMOST) == 0) {
      position = std::find_if_not(siblings->begin(), siblings->end(), isTopmost);
    }
  } else {
    auto after = std::find(siblings->begin(), siblings->end(), hWndInsertAfter);
    // A handle that is not among the siblings, or the window's own handle, which was just removed,
    // puts the window first.
    position = after != siblings->end() ? after + 1 : siblings->begin();
  }
  siblings->insert(position, hWnd);
}

// Descends to the deepest window that takes a screen point. The answer is hWnd itself when no
// child takes it, so null means only that a window on the way is gone.
HWND ChildFromPoint(HWND hWnd, POINT ptScreen) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  // The list is copied because the hit-test message below runs a window procedure, which may
  // create, destroy or reorder children during the loop.
  const std::vector<HWND> children = state->children;
  for (HWND child : children) {
    const CWindowState* childState = AfxLookUpWindow(child);
    if (childState == nullptr || (childState->style & WS_VISIBLE) == 0) continue;
    CRect rect;
    GetWindowRect(child, &rect);
    if (!rect.PtInRect(ptScreen)) continue;
    // A disabled child leaves the point to its parent.
    if ((childState->style & WS_DISABLED) != 0) return hWnd;
    // A transparent child lets the search go on to the siblings below it. The first child that is
    // not transparent settles the matter, and no later sibling is tried.
    if (SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)) == HTTRANSPARENT) continue;
    return ChildFromPoint(child, ptScreen);
  }
  return hWnd;
}

// What a window must paint after it was placed: all of it when it was just
// shown, its frame changed or its contents were not kept; otherwise the
// system keeps the valid contents, so a move paints nothing and a new size
// paints only the area that it adds, unless the class redraws the whole
// window when its width or height changes.
void InvalidateAfterPlacing(HWND hWnd, const CRect& rectBefore, bool bWhole) {
  // The state is used without a null test: the caller must have checked that the window is still
  // live.
  const CWindowState* state = AfxLookUpWindow(hWnd);
  // Both client rectangles are worked out with the present style, so a changed frame does not show
  // up as a difference here; the caller passes bWhole for that.
  const CRect oldClient = AfxClientRectFromStyle(state->style, state->exStyle, rectBefore);
  const CRect newClient = AfxClientRectFromStyle(state->style, state->exStyle, state->rectWindow);
  const UINT classStyle = state->pClass != nullptr ? state->pClass->fields.style : 0;
  const bool widthChanged = oldClient.Width() != newClient.Width();
  const bool heightChanged = oldClient.Height() != newClient.Height();
  if (bWhole || (widthChanged && (classStyle & CS_HREDRAW) != 0) || (heightChanged && (classStyle & CS_VREDRAW) != 0)) {
    InvalidateRect(hWnd, nullptr, TRUE);
    return;
  }
  // A client area growing from 100x50 to 120x60 gives right (100,0,120,60) and below
  // (0,50,120,60). A side that shrank or stayed gives an empty rectangle, which is skipped. When
  // both sides grow, InvalidateRect joins the two strips into their bounding rectangle, here the
  // whole client area.
  const CRect right(oldClient.Width(), 0, newClient.Width(), newClient.Height());
  const CRect below(0, oldClient.Height(), newClient.Width(), newClient.Height());
  if (!right.IsRectEmpty()) InvalidateRect(hWnd, &right, TRUE);
  if (!below.IsRectEmpty()) InvalidateRect(hWnd, &below, TRUE);
}

}  // namespace

// Works inwards from the window rectangle and answers in the same coordinates. With a frame of 4,
// a caption of 19 and a vertical scroll bar of 16, (0,0,200,100) becomes (4,23,180,96).
CRect AFXAPI AfxClientRectFromStyle(DWORD dwStyle, DWORD dwExStyle, const CRect& rectWindow) {
  CRect client = rectWindow;
  int cx = 0, cy = 0;
  // One frame at most is chosen, with the sizing frame first; the extended edges below are added
  // to whichever was chosen.
  if ((dwStyle & WS_THICKFRAME) != 0) {
    cx = GetSystemMetrics(SM_CXFRAME), cy = GetSystemMetrics(SM_CYFRAME);
  } else if ((dwStyle & WS_DLGFRAME) != 0 || (dwExStyle & WS_EX_DLGMODALFRAME) != 0) {
    cx = GetSystemMetrics(SM_CXDLGFRAME), cy = GetSystemMetrics(SM_CYDLGFRAME);
  } else if ((dwStyle & WS_BORDER) != 0) {
    cx = GetSystemMetrics(SM_CXBORDER), cy = GetSystemMetrics(SM_CYBORDER);
  }
  if ((dwExStyle & WS_EX_CLIENTEDGE) != 0) cx += GetSystemMetrics(SM_CXEDGE), cy += GetSystemMetrics(SM_CYEDGE);
  if ((dwExStyle & WS_EX_STATICEDGE) != 0) cx += GetSystemMetrics(SM_CXBORDER), cy += GetSystemMetrics(SM_CYBORDER);
  client.DeflateRect(cx, cy);
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be present; a plain
  // nonzero test would give every bordered window a caption.
  if ((dwStyle & WS_CAPTION) == WS_CAPTION) {
    client.top += GetSystemMetrics((dwExStyle & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  if ((dwStyle & WS_VSCROLL) != 0) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  if ((dwStyle & WS_HSCROLL) != 0) client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // A window too small for its frame and bars gets an empty client area instead of one with a
  // negative size.
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr || lpRect == nullptr) return FALSE;
  CRect rect = state->rectWindow;
  POINT origin{0, 0};
  // rectWindow is relative to the parent's client origin, or to the screen without a parent. A
  // child at (10,10,60,30) whose parent's client origin is (104,123) is reported as
  // (114,133,164,153).
  if (state->hWndParent != nullptr && ClientOrigin(state->hWndParent, origin)) rect.OffsetRect(origin);
  *lpRect = rect;
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr || lpRect == nullptr) return FALSE;
  // Only the size is used, so the stored rectangle serves without conversion to screen
  // coordinates.
  const CRect client = AfxClientRectFromStyle(state->style, state->exStyle, state->rectWindow);
  *lpRect = CRect(0, 0, client.Width(), client.Height());
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  POINT origin;
  if (lpPoint == nullptr || !ClientOrigin(hWnd, origin)) return FALSE;
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  POINT origin;
  if (lpPoint == nullptr || !ClientOrigin(hWnd, origin)) return FALSE;
  lpPoint->x -= origin.x;
  lpPoint->y -= origin.y;
  return TRUE;
}

int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  POINT from{0, 0}, to{0, 0};
  // A null handle stands for the screen, whose origin stays (0,0); a handle that names no live
  // window fails before any point is changed.
  if (hWndFrom != nullptr && !ClientOrigin(hWndFrom, from)) return 0;
  if (hWndTo != nullptr && !ClientOrigin(hWndTo, to)) return 0;
  // A point keeps its place on the screen: with origins (100,50) and (30,20), each point moves by
  // (70,30). The result packs the same offset, dx in the low word and dy in the high word.
  const LONG dx = from.x - to.x, dy = from.y - to.y;
  for (UINT i = 0; lpPoints != nullptr && i < cPoints; ++i) lpPoints[i].x += dx, lpPoints[i].y += dy;
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                      SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

// Trims the request, lets the window amend it, then applies rectangle, Z order and visibility
// before painting, activating and reporting. Any step that can run a window procedure may destroy
// the window, so the handle is checked again after it.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  WINDOWPOS position{hWnd, hWndInsertAfter, X, Y, std::max(cx, 0), std::max(cy, 0), uFlags};
  // What would not change is taken out of the request, so that placing a
  // window where it is sends no move or size and paints nothing.
  const CRect before = state->rectWindow;
  if (position.x == before.left && position.y == before.top) position.flags |= SWP_NOMOVE;
  if (position.cx == before.Width() && position.cy == before.Height()) position.flags |= SWP_NOSIZE;
  const bool wasVisible = (state->style & WS_VISIBLE) != 0;
  // Showing a visible window or hiding a hidden one is dropped from the request, so it does not
  // count as a change at the end.
  if (wasVisible) position.flags &= ~SWP_SHOWWINDOW;
  if (!wasVisible) position.flags &= ~SWP_HIDEWINDOW;
  if ((position.flags & SWP_NOSENDCHANGING) == 0) {
    // The window procedure may edit the position through this pointer, so the flags and numbers
    // are read from it only afterwards. The state is looked up again because the procedure may
    // also have destroyed the window.
    SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    state = AfxLookUpWindow(hWnd);
    if (state == nullptr) return FALSE;
  }
  UINT flags = position.flags;
  CRect rect = state->rectWindow;
  if ((flags & SWP_NOMOVE) == 0) rect.OffsetRect(position.x - rect.left, position.y - rect.top);
  if ((flags & SWP_NOSIZE) == 0) {
    // The size is clamped a second time, since the message handler may have written a negative
    // one.
    rect.right = rect.left + std::max(position.cx, 0);
    rect.bottom = rect.top + std::max(position.cy, 0);
  }
  // The flags are corrected again after the handler's edits, so that they tell what really changed
  // and not what was asked.
  if (rect.TopLeft() == state->rectWindow.TopLeft()) flags |= SWP_NOMOVE;
  if (rect.Size() == state->rectWindow.Size()) flags |= SWP_NOSIZE;
  const bool changed = rect != state->rectWindow;
  state->rectWindow = rect;
  if ((flags & SWP_NOZORDER) == 0) {
    const std::vector<HWND>* siblings = AfxSiblingsOf(hWnd);
    // LinkAfter edits the sibling list in place, so the old order must be copied to be compared
    // with the new one. The extended style is compared too, because the topmost bit can change
    // while the order stays the same.
    const std::vector<HWND> order = siblings != nullptr ? *siblings : std::vector<HWND>();
    const DWORD exStyle = state->exStyle;
    LinkAfter(hWnd, position.hwndInsertAfter);
    if (siblings != nullptr && *siblings == order && state->exStyle == exStyle) flags |= SWP_NOZORDER;
  }
  if ((flags & SWP_SHOWWINDOW) != 0) SetVisible(*state, true);
  if ((flags & SWP_HIDEWINDOW) != 0) {
    SetVisible(*state, false);
    AfxFocusLeavingWindow(hWnd);
  }
  // From here on the window is reached only through its handle, since losing the focus may have
  // ended it. The placing itself was done, so the answer is still TRUE.
  if (!IsWindow(hWnd)) return TRUE;
  const bool nowVisible = (GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if ((flags & SWP_NOREDRAW) == 0 && nowVisible && (changed || !wasVisible || (flags & SWP_FRAMECHANGED) != 0)) {
    InvalidateAfterPlacing(hWnd, before, !wasVisible || (flags & (SWP_FRAMECHANGED | SWP_NOCOPYBITS)) != 0);
  }
  if ((flags & SWP_NOACTIVATE) == 0 && nowVisible && (GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) == 0) {
    AfxActivateWindow(hWnd, WA_ACTIVE);
  }
  if (!IsWindow(hWnd)) return TRUE;
  // With no move, size, order, visibility or frame change left, WM_WINDOWPOSCHANGED is not sent.
  // Painting and activation have been dealt with by then.
  const UINT kNothingChanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  if ((flags & kNothingChanged) == kNothingChanged &&
      (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)) == 0) {
    return TRUE;
  }
  // WM_WINDOWPOSCHANGED reports where the window is, relative to its parent.
  CRect now = AfxLookUpWindow(hWnd)->rectWindow;
  WINDOWPOS changedPosition{hWnd, position.hwndInsertAfter, now.left, now.top, now.Width(), now.Height(), flags};
  SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changedPosition));
  return TRUE;
}

// Answers whether the window was visible before the call, not whether the call succeeded.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  const BOOL wasVisible = (state->style & WS_VISIBLE) != 0;
  if (nCmdShow == SW_HIDE) {
    if (!wasVisible) return FALSE;
    // The message goes out before the style bit changes, so the handler still finds the window in
    // its old state; showing follows the same order below.
    SendMessage(hWnd, WM_SHOWWINDOW, FALSE, 0);
    state = AfxLookUpWindow(hWnd);
    if (state == nullptr) return TRUE;
    SetVisible(*state, false);
    AfxFocusLeavingWindow(hWnd);
    return TRUE;
  }
  if (nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_SHOWMINNOACTIVE) {
    // Minimizing, maximizing and restoring swap style bits here; the stored rectangle stays as it
    // was.
    state->style = (state->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
  } else if (nCmdShow == SW_SHOWMAXIMIZED) {
    state->style = (state->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  } else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) {
    state->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  }
  // A window already visible gets neither the message nor a repaint, though it may still be
  // activated below.
  if (!wasVisible) {
    SendMessage(hWnd, WM_SHOWWINDOW, TRUE, 0);
    state = AfxLookUpWindow(hWnd);
    if (state == nullptr) return FALSE;
    SetVisible(*state, true);
    InvalidateRect(hWnd, nullptr, TRUE);
  }
  const bool activate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE &&
                        nCmdShow != SW_MINIMIZE;
  if (activate && IsWindow(hWnd) && (GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) == 0) {
    AfxActivateWindow(hWnd, WA_ACTIVE);
  }
  return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  // A child counts as visible only if each ancestor is too, up to and including the first window
  // without WS_CHILD. The climb stops there, so a popup does not depend on its parent.
  for (; state != nullptr; state = AfxLookUpWindow(state->hWndParent)) {
    if ((state->style & WS_VISIBLE) == 0) return FALSE;
    if ((state->style & WS_CHILD) == 0) break;
  }
  return TRUE;
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  const BOOL wasDisabled = (state->style & WS_DISABLED) != 0;
  // When the window is already in the wanted state, nothing is sent. Disabling a disabled window
  // compares TRUE with !FALSE and returns at once.
  if (wasDisabled == !bEnable) return wasDisabled;
  state->style = bEnable ? (state->style & ~WS_DISABLED) : (state->style | WS_DISABLED);
  // The style bit is already set at this point, so code that runs during the focus change finds
  // the window disabled. That code may destroy the window, hence the check before WM_ENABLE.
  if (!bEnable && GetFocus() == hWnd) SetFocus(nullptr);
  if (IsWindow(hWnd)) SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr && (state->style & WS_DISABLED) == 0;
}

HWND WINAPI WindowFromPoint(POINT Point) {
  // Works on a copy of the list, as the hit-test message may change the top-level windows.
  for (HWND top : std::vector<HWND>(AfxTopLevelWindows())) {
    const CWindowState* state = AfxLookUpWindow(top);
    if (state == nullptr || (state->style & WS_VISIBLE) == 0) continue;
    CRect rect;
    GetWindowRect(top, &rect);
    if (!rect.PtInRect(Point)) continue;
    // A disabled top-level window blocks the point: the answer is null, not the window behind it.
    if ((state->style & WS_DISABLED) != 0) return nullptr;
    if (SendMessage(top, WM_NCHITTEST, 0, MAKELPARAM(Point.x, Point.y)) == HTTRANSPARENT) continue;
    return ChildFromPoint(top, Point);
  }
  return nullptr;
}

HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point) {
  const CWindowState* state = AfxLookUpWindow(hWndParent);
  if (state == nullptr) return nullptr;
  CRect client;
  GetClientRect(hWndParent, &client);
  if (!client.PtInRect(Point)) return nullptr;
  // Looks at direct children only and sends no message, so hidden, disabled and transparent
  // children are found as well, and the live list can be walked without a copy.
  for (HWND child : state->children) {
    const CWindowState* childState = AfxLookUpWindow(child);
    // A child's stored rectangle is already in the parent's client coordinates, the same as the
    // point.
    if (childState != nullptr && childState->rectWindow.PtInRect(Point)) return child;
  }
  return hWndParent;
}

LRESULT AFXAPI AfxDefaultHitTest(HWND hWnd, POINT ptScreen) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return HTNOWHERE;
  CRect window;
  GetWindowRect(hWnd, &window);
  if (!window.PtInRect(ptScreen)) return HTNOWHERE;
  const DWORD style = state->style;
  const CRect client = AfxClientRectFromStyle(style, state->exStyle, window);
  if (client.PtInRect(ptScreen)) return HTCLIENT;
  // This is the client area with the scroll bars given back, so what lies in inner but outside
  // client belongs to the bars. If client ends at 180 and inner at 196, x = 185 is on the vertical
  // bar.
  CRect inner = AfxClientRectFromStyle(style & ~(WS_VSCROLL | WS_HSCROLL), state->exStyle, window);
  if ((style & WS_VSCROLL) != 0 && ptScreen.x >= client.right && ptScreen.x < inner.right && ptScreen.y >= client.top &&
      ptScreen.y < client.bottom) {
    return HTVSCROLL;
  }
  if ((style & WS_HSCROLL) != 0 && ptScreen.y >= client.bottom && ptScreen.y < inner.bottom &&
      ptScreen.x >= client.left && ptScreen.x < client.right) {
    return HTHSCROLL;
  }
  // The client area and both bars are ruled out by now, so the only part of inner left is the
  // corner where the bars meet.
  if ((style & WS_VSCROLL) != 0 && (style & WS_HSCROLL) != 0 && inner.PtInRect(ptScreen)) return HTGROWBOX;
  if ((style & WS_CAPTION) == WS_CAPTION && ptScreen.y < inner.top &&
      ptScreen.y >= client.top - GetSystemMetrics(SM_CYCAPTION) && ptScreen.x >= inner.left &&
      ptScreen.x < inner.right) {
    return HTCAPTION;
  }
  if ((style & WS_THICKFRAME) != 0) {
    const bool left = ptScreen.x < inner.left, right = ptScreen.x >= inner.right;
    // Top and bottom are measured from the window's edge, because inner.top lies below the caption
    // and would count the caption as frame.
    const bool top = ptScreen.y < window.top + GetSystemMetrics(SM_CYFRAME);
    const bool bottom = ptScreen.y >= window.bottom - GetSystemMetrics(SM_CYFRAME);
    // A corner reaches along its two edges past the frame by as much as a
    // caption button is wide or tall, so that it can be caught.
    const int cornerX = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXSIZE);
    const int cornerY = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSIZE);
    // With a frame of 4 and a button 18 wide, corners reach 22 from the edge: on the top frame of
    // a window starting at x = 0, x = 21 gives HTTOPLEFT and x = 22 gives HTTOP.
    const bool nearLeft = ptScreen.x < window.left + cornerX, nearRight = ptScreen.x >= window.right - cornerX;
    const bool nearTop = ptScreen.y < window.top + cornerY, nearBottom = ptScreen.y >= window.bottom - cornerY;
    if (top) return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
    if (bottom) return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
    if (right) return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  return HTBORDER;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  CRect client;
  GetClientRect(hWnd, &client);
  CRect area = lpRect != nullptr ? CRect(*lpRect) & client : client;
  // An area wholly outside the client area changes nothing, not even the erase request, and still
  // counts as success.
  if (area.IsRectEmpty()) return TRUE;
  // The invalid area is one bounding rectangle: (0,0,10,10) joined with (50,50,60,60) becomes
  // (0,0,60,60).
  state->rectUpdate |= area;
  // A later call without bErase does not withdraw an earlier request to erase.
  if (bErase) state->bErase = TRUE;
  return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  // A partial validation keeps the whole invalid rectangle: the area is a
  // rectangle, not a region, and painting too much is harmless.
  CRect covered;
  // The area is cleared only if lpRect covers all of it. With (0,0,60,60) invalid, validating
  // (0,0,60,30) leaves everything invalid.
  if (lpRect == nullptr || (covered.IntersectRect(lpRect, &state->rectUpdate) && covered == state->rectUpdate)) {
    state->rectUpdate.SetRectEmpty();
    state->bErase = FALSE;
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL /*bErase*/) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  // Reading the area does not validate it, and an empty rectangle is copied out as well.
  if (lpRect != nullptr) *lpRect = state->rectUpdate;
  return !state->rectUpdate.IsRectEmpty();
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  // The invalid area is not cleared here; that is left to the handling of WM_PAINT. A window
  // hidden itself or through an ancestor keeps its area for later.
  if (!state->rectUpdate.IsRectEmpty() && IsWindowVisible(hWnd)) SendMessage(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL AFXAPI AfxTakeEraseRequest(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  // Reading clears the request, so a second call answers FALSE until InvalidateRect asks for
  // erasing again.
  const BOOL erase = state->bErase;
  state->bErase = FALSE;
  return erase;
}
