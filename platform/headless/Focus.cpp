// Focus and activation.
#include "platform/headless/Focus.h"

#include <vector>

#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

// Keeps the focus and the active window as two handles and sends the messages that go with a
// change. SetFocus first activates the target's top-level window through AfxActivateWindow, and
// AfxFocusLeavingWindow uses SetFocus to hand the focus to a parent. The handles change before the
// messages go out, and because a handler may move the focus again or destroy a window, the state
// is read anew between steps.
HWND g_focus = nullptr;
HWND g_active = nullptr;

// Climbs the parents to the first window without WS_CHILD, so a popup is its own top even when it
// has a parent; null for a dead handle.
HWND TopLevelOf(HWND hWnd) {
  HWND top = nullptr;
  for (const CWindowState* state = AfxLookUpWindow(hWnd); state != nullptr;
       state = AfxLookUpWindow(state->hWndParent)) {
    top = state->hWnd;
    if ((state->style & WS_CHILD) == 0) break;
  }
  return top;
}

bool Within(HWND hWnd, HWND hWndInner) {
  return hWndInner != nullptr && (hWndInner == hWnd || IsChild(hWnd, hWndInner));
}

}  // namespace

// A handle left over from a destroyed window counts as no focus.
HWND WINAPI GetFocus() { return IsWindow(g_focus) ? g_focus : nullptr; }

HWND WINAPI GetActiveWindow() { return IsWindow(g_active) ? g_active : nullptr; }

HWND WINAPI SetFocus(HWND hWnd) {
  if (hWnd != nullptr && !IsWindow(hWnd)) return nullptr;
  const HWND previous = GetFocus();
  if (hWnd == previous) return previous;
  if (hWnd != nullptr) {
    const HWND top = TopLevelOf(hWnd);
    if (top != GetActiveWindow()) {
      AfxActivateWindow(top, WA_ACTIVE);
      if (!IsWindow(hWnd)) return nullptr;
    }
  }
  // Read again because the activation may itself have moved the focus, and that window is then the
  // one to get WM_KILLFOCUS.
  const HWND before = GetFocus();
  if (hWnd == before) return previous;
  g_focus = hWnd;
  if (before != nullptr) SendMessage(before, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
  // Left out when the WM_KILLFOCUS handler has already sent the focus elsewhere.
  if (hWnd != nullptr && GetFocus() == hWnd) SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(before), 0);
  return previous;
}

HWND AFXAPI AfxActivateWindow(HWND hWnd, UINT nState) {
  if (hWnd != nullptr && !IsWindow(hWnd)) return nullptr;
  const HWND previous = GetActiveWindow();
  if (hWnd == previous) return previous;
  const bool wasActive = previous != nullptr;
  g_active = hWnd;
  if (previous != nullptr) {
    SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessage(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hWnd));
  }
  if (hWnd != nullptr && GetActiveWindow() == hWnd) {
    if (!wasActive) {
      // Sent only when no window was active before. The loop runs over a copy, as handlers may
      // create or destroy windows.
      for (HWND top : std::vector<HWND>(AfxTopLevelWindows())) SendMessage(top, WM_ACTIVATEAPP, TRUE, 0);
    }
    SendMessage(hWnd, WM_NCACTIVATE, TRUE, 0);
    // The default handling of WM_ACTIVATE gives the window the focus.
    if (GetActiveWindow() == hWnd) {
      SendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(nState, 0), reinterpret_cast<LPARAM>(previous));
    }
  }
  return previous;
}

HWND WINAPI SetActiveWindow(HWND hWnd) {
  if (hWnd != nullptr && !IsWindow(hWnd)) return nullptr;
  // Only a top-level window can be active: a child changes nothing.
  const CWindowState* state = AfxLookUpWindow(hWnd);
  // Answers the current active window, unchanged.
  if (state != nullptr && (state->style & WS_CHILD) != 0) return GetActiveWindow();
  const HWND focus = GetFocus();
  const HWND previous = AfxActivateWindow(hWnd, WA_ACTIVE);
  // With no active window the focus, which was in the old one, goes too.
  if (hWnd == nullptr && focus != nullptr && GetFocus() == focus) {
    g_focus = nullptr;
    SendMessage(focus, WM_KILLFOCUS, 0, 0);
  }
  return previous;
}

void AFXAPI AfxMoveFocusToOtherApplication() {
  const HWND active = GetActiveWindow();
  // Cleared first, so that handlers already see the application as inactive.
  g_active = nullptr;
  if (active != nullptr) {
    SendMessage(active, WM_NCACTIVATE, FALSE, 0);
    SendMessage(active, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  }
  if (active != nullptr) {
    for (HWND top : std::vector<HWND>(AfxTopLevelWindows())) SendMessage(top, WM_ACTIVATEAPP, FALSE, 0);
  }
  const HWND focus = GetFocus();
  g_focus = nullptr;
  if (focus != nullptr) SendMessage(focus, WM_KILLFOCUS, 0, 0);
}

BOOL AFXAPI AfxIsApplicationActive() { return GetActiveWindow() != nullptr; }

void AFXAPI AfxFocusLeavingWindow(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return;
  if (Within(hWnd, GetFocus())) {
    const HWND parent = (state->style & WS_CHILD) != 0 ? state->hWndParent : nullptr;
    if (parent != nullptr) {
      // A child's focus goes up by SetFocus, with its usual messages; a top-level window's is
      // simply dropped.
      SetFocus(parent);
    } else {
      const HWND focus = GetFocus();
      g_focus = nullptr;
      SendMessage(focus, WM_KILLFOCUS, 0, 0);
    }
  }
  // Checked again, since the focus messages above may have destroyed the window or activated
  // another.
  if (IsWindow(hWnd) && GetActiveWindow() == hWnd) {
    g_active = nullptr;
    SendMessage(hWnd, WM_NCACTIVATE, FALSE, 0);
    SendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  }
}

// Forgets both windows without sending any message.
void AFXAPI AfxResetFocus() {
  g_focus = nullptr;
  g_active = nullptr;
}
