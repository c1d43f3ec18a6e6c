// The MDI client window class: it holds the MDI children and knows which
// one is active.
#include <memory>

#include "platform/headless/Focus.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

class CMDIClientState : public CWindowExtra {
 public:
  HWND hWndActive = nullptr;
  BOOL bMaximized = FALSE;
  void DescribeState(CString& text) const override {
    if (hWndActive != nullptr) text += " active-child";
  }
};

CMDIClientState* StateOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  if (state->extra == nullptr) state->extra = std::make_unique<CMDIClientState>();
  return static_cast<CMDIClientState*>(state->extra.get());
}

HWND LiveActive(HWND hWndClient) {
  CMDIClientState* client = StateOf(hWndClient);
  if (client == nullptr) return nullptr;
  if (client->hWndActive != nullptr && ::GetParent(client->hWndActive) != hWndClient) client->hWndActive = nullptr;
  return client->hWndActive;
}

void Activate(HWND hWndClient, HWND hWndChild) {
  if (hWndChild != nullptr && ::GetParent(hWndChild) != hWndClient) return;
  const HWND previous = LiveActive(hWndClient);
  if (previous == hWndChild) return;
  StateOf(hWndClient)->hWndActive = hWndChild;
  if (previous != nullptr) {
    SendMessage(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(hWndChild));
  }
  if (hWndChild == nullptr || LiveActive(hWndClient) != hWndChild) return;
  SendMessage(hWndChild, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(hWndChild));
  // The active child of the active frame holds the focus.
  if (IsWindow(hWndChild) && GetActiveWindow() == GetAncestor(hWndClient, GA_ROOT)) SetFocus(hWndChild);
}

// The first child other than hWndSkip, in z-order.
HWND NextChild(HWND hWndClient, HWND hWndSkip) {
  for (HWND child = GetWindow(hWndClient, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child != hWndSkip) return child;
  }
  return nullptr;
}

}  // namespace

LRESULT CALLBACK AfxMDIClientWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MDIGETACTIVE: {
      const HWND active = LiveActive(hWnd);
      BOOL* pbMaximized = reinterpret_cast<BOOL*>(lParam);
      if (pbMaximized != nullptr) {
        *pbMaximized = active != nullptr && (GetWindowLong(active, GWL_STYLE) & WS_MAXIMIZE) != 0;
      }
      return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDIACTIVATE:
      Activate(hWnd, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_MDINEXT: {
      const HWND active = LiveActive(hWnd);
      const HWND next = active != nullptr ? GetWindow(active, GW_HWNDNEXT) : nullptr;
      Activate(hWnd, next != nullptr ? next : NextChild(hWnd, active));
      return 0;
    }
    case WM_MDIDESTROY: {
      const HWND child = reinterpret_cast<HWND>(wParam);
      if (GetParent(child) != hWnd) return 0;
      if (LiveActive(hWnd) == child) Activate(hWnd, NextChild(hWnd, child));
      DestroyWindow(child);
      return 0;
    }
    default:
      return DefWindowProc(hWnd, message, wParam, lParam);
  }
}
