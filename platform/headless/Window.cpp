// Window creation, destruction, message delivery, the default window
// procedure, texts, long values and the window tree.
#include "platform/headless/Window.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/Input.h"
#include "platform/headless/MessageQueue.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Timers.h"
#include "platform/headless/WindowTable.h"
#include "platform/testing/Faults.h"

namespace {

// Creates, destroys and links windows, and carries messages to their procedures. SendMessage goes
// through AfxDeliverMessage, which tells the observers before and after the procedure runs. A
// procedure may destroy windows, its own included, so code that goes on after a message looks the
// handle up again instead of trusting an earlier record. Creation links the record into the tree
// before the first message; destruction sends WM_DESTROY from the parent down, then WM_NCDESTROY
// from the children up, and only then removes each record.
std::vector<CMessageObserver*>& Observers() {
  static std::vector<CMessageObserver*> observers;
  return observers;
}

// How many window procedures are running inside one another through AfxDeliverMessage.
int g_depth = 0;

// A top-level window goes above every other top-level window, but below the
// topmost ones unless it is topmost itself.
void LinkTopLevel(CWindowState& state) {
  std::vector<HWND>& windows = AfxTopLevelWindows();
  // The front of the list is the top of the order. With topmost windows T1 and T2 above A and B, a
  // plain window goes in before A, and a topmost one before T1.
  auto position = windows.begin();
  if ((state.exStyle & WS_EX_TOPMOST) == 0) {
    position = std::find_if(windows.begin(), windows.end(), [](HWND hWnd) {
      const CWindowState* other = AfxLookUpWindow(hWnd);
      return other == nullptr || (other->exStyle & WS_EX_TOPMOST) == 0;
    });
  }
  windows.insert(position, state.hWnd);
}

void SendDestroy(HWND hWnd) {
  SendMessage(hWnd, WM_DESTROY, 0, 0);
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return;
  // A copy, because the handlers called below may add or remove children while the loop runs.
  const std::vector<HWND> children = state->children;
  for (HWND child : children) {
    CWindowState* childState = AfxLookUpWindow(child);
    if (childState == nullptr) continue;
    // Marks the child so that a DestroyWindow call on it from a handler answers FALSE instead of
    // starting a second teardown.
    childState->bDestroying = true;
    SendDestroy(child);
  }
}

void SendNcDestroy(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return;
  const std::vector<HWND> children = state->children;
  // Children go first, so a parent's record still exists while its children receive WM_NCDESTROY.
  for (HWND child : children) SendNcDestroy(child);
  // Timers stop before the posted messages are removed, so no timer is left to post another one
  // for this window.
  AfxKillWindowTimers(hWnd);
  AfxRemovePostedMessages(hWnd);
  SendMessage(hWnd, WM_NCDESTROY, 0, 0);
  // The WM_NCDESTROY handler may already have caused the record to go.
  if (!IsWindow(hWnd)) return;
  AfxRemoveWindow(hWnd);
  AfxForgetDrawCalls(hWnd);
}

}  // namespace

void AFXAPI AfxAddMessageObserver(CMessageObserver* pObserver) {
  // The pointer is kept, not owned: an observer must be removed before it is destroyed. One added
  // twice is told twice, and removal takes out every entry for it.
  if (pObserver != nullptr) Observers().push_back(pObserver);
}

void AFXAPI AfxRemoveMessageObserver(CMessageObserver* pObserver) {
  std::vector<CMessageObserver*>& observers = Observers();
  observers.erase(std::remove(observers.begin(), observers.end(), pObserver), observers.end());
}

LRESULT AFXAPI AfxDeliverMessage(const MSG& message, BOOL bPosted) {
  const CWindowState* state = AfxLookUpWindow(message.hwnd);
  if (state == nullptr) return 0;
  // The procedure and depth are read before the observers run, so both calls to an observer report
  // the same depth, whatever happens in between.
  const WNDPROC proc = state->wndProc;
  const int depth = g_depth;
  // Observers are read by index: one may remove itself while it is told.
  std::vector<CMessageObserver*>& observers = Observers();
  for (std::size_t i = 0; i < observers.size(); ++i) observers[i]->OnDeliver(message, depth, bPosted);
  // Lowers the depth again even if the procedure throws. A message delivered from outside has
  // depth 0, and one its procedure sends has depth 1.
  struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard() { --g_depth; }
  };
  LRESULT result = 0;
  {
    DepthGuard guard;
    result = proc(message.hwnd, message.message, message.wParam, message.lParam);
  }
  for (std::size_t i = 0; i < observers.size(); ++i) observers[i]->OnReturn(message, result, depth);
  return result;
}

LRESULT WINAPI SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // The message is stamped with the virtual clock's time, so it does not depend on real time.
  MSG message{hWnd, Msg, wParam, lParam, AfxGetVirtualTime(), AfxGetCursorPosition()};
  return AfxDeliverMessage(message, FALSE);
}

LRESULT WINAPI CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (lpPrevWndFunc == nullptr || !IsWindow(hWnd)) return 0;
  // Calls the procedure directly: observers are not told and the depth does not change, as this
  // continues a message already being delivered.
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

HWND WINAPI CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y,
                           int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
  const CWindowClassInfo* windowClass = AfxLookUpWindowClass(lpClassName);
  const bool child = (dwStyle & WS_CHILD) != 0;
  // A child needs a living parent. These checks come before a record is added, so failing here
  // leaves nothing to undo.
  if (windowClass == nullptr || (child && !IsWindow(hWndParent)) || AfxTakeWindowCreationFault(windowClass->className)) {
    return nullptr;
  }
  if (!child && hWndParent != nullptr && !IsWindow(hWndParent)) return nullptr;
  // The default position and size are for overlapped windows and MDI
  // children; a pop-up or another child gets zero instead.
  const bool defaults = (dwStyle & (WS_CHILD | WS_POPUP)) == 0 || (dwExStyle & WS_EX_MDICHILD) != 0;
  // A default x sets y to 0 too, and a default width replaces the height along with it.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (nWidth == CW_USEDEFAULT) {
    nWidth = defaults ? GetSystemMetrics(SM_CXSCREEN) * 3 / 4 : 0;
    nHeight = defaults ? GetSystemMetrics(SM_CYSCREEN) * 3 / 4 : 0;
  }

  CWindowState& state = AfxAddWindow();
  const HWND hWnd = state.hWnd;
  state.pClass = windowClass;
  state.wndProc = windowClass->fields.lpfnWndProc;
  // The window starts hidden even if WS_VISIBLE was asked for; ShowWindow makes it visible at the
  // end, once WM_CREATE has succeeded.
  state.style = dwStyle & ~WS_VISIBLE;
  // A top-level window always clips its siblings, and an overlapped one
  // (neither child nor pop-up) always has a caption.
  if (!child) state.style |= WS_CLIPSIBLINGS;
  if ((dwStyle & (WS_CHILD | WS_POPUP)) == 0) state.style |= WS_CAPTION;
  state.exStyle = dwExStyle;
  state.hInstance = hInstance;
  // Negative sizes are taken as 0, so the rectangle is never inverted.
  state.rectWindow = CRect(x, y, x + std::max(nWidth, 0), y + std::max(nHeight, 0));
  if (child) {
    state.hWndParent = hWndParent;
    // For a child the menu argument carries the control identifier.
    state.id = reinterpret_cast<UINT_PTR>(hMenu);
    // A new child goes to the end of the list, below its siblings, while SetParent puts a window
    // at the front.
    AfxLookUpWindow(hWndParent)->children.push_back(hWnd);
  } else {
    // The owner is the top-level window above the given one, so naming a child as the parent makes
    // its root the owner. With no parent the owner is null.
    state.hWndOwner = GetAncestor(hWndParent, GA_ROOT);
    LinkTopLevel(state);
  }

  // The handlers see the position and size after defaults were filled in, but the style as the
  // caller gave it, WS_VISIBLE included.
  CREATESTRUCT create{
      lpParam,      hInstance,   hMenu,    hWndParent, nHeight, nWidth, y, x, static_cast<LONG>(dwStyle),
      lpWindowName, lpClassName, dwExStyle};
  CBT_CREATEWND hookCreate{&create, HWND_TOP};
  // A hook that answers nonzero, or a zero answer to WM_NCCREATE, refuses the window. It then gets
  // WM_NCDESTROY but no WM_DESTROY, as WM_CREATE was never sent.
  if (AfxCallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(&hookCreate)) != 0 ||
      !SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    if (CWindowState* failed = AfxLookUpWindow(hWnd)) failed->bDestroying = true;
    SendNcDestroy(hWnd);
    return nullptr;
  }
  // By now the window counts as created, so refusing it with -1 takes the full DestroyWindow path.
  if (SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(hWnd);
    return nullptr;
  }
  CRect client;
  GetClientRect(hWnd, &client);
  SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  POINT origin{0, 0};
  ClientToScreen(hWnd, &origin);
  if (child) ScreenToClient(hWndParent, &origin);
  SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if ((dwStyle & WS_VISIBLE) != 0 && IsWindow(hWnd)) ShowWindow(hWnd, SW_SHOW);
  // A handler may have destroyed the window during the messages above, so the handle is checked
  // once more before it is given out.
  return IsWindow(hWnd) ? hWnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  // The flag makes a nested call, such as one from a WM_DESTROY handler, answer FALSE.
  if (state == nullptr || state->bDestroying) return FALSE;
  state->bDestroying = true;

  // Owned windows go before their owner. The loop runs over a copy because each DestroyWindow
  // changes the list, and a handle that has died meanwhile is skipped by the lookup.
  for (HWND owned : std::vector<HWND>(AfxTopLevelWindows())) {
    const CWindowState* ownedState = AfxLookUpWindow(owned);
    if (ownedState != nullptr && ownedState->hWndOwner == hWnd) DestroyWindow(owned);
  }
  // The style bit is tested as well because a window can have WS_VISIBLE set and still not be
  // visible, as when its parent is hidden.
  if (IsWindowVisible(hWnd) || (GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0) {
    if ((GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
      ShowWindow(hWnd, SW_HIDE);
    } else {
      SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
  }
  AfxFocusLeavingWindow(hWnd);
  // Hiding the window or moving the focus can run handlers that end it; then there is nothing left
  // to tear down.
  if (!IsWindow(hWnd)) return TRUE;
  SendDestroy(hWnd);
  SendNcDestroy(hWnd);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) { return AfxLookUpWindow(hWnd) != nullptr; }

LRESULT CALLBACK DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return 0;
  switch (Msg) {
    case WM_NCCREATE: {
      const CREATESTRUCT* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      // This is where the creation name becomes the window's text. A procedure that answers
      // WM_NCCREATE without passing it on leaves the text unset.
      if (create != nullptr) state->text = create->lpszName;
      return TRUE;
    }
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    // Alt+F4 closes the top-level window: a child passes the key on to its
    // parent, and the top-level window asks itself to close.
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam tells that Alt is held, so F4 without it is ignored.
      if (wParam != VK_F4 || (lParam & (static_cast<LPARAM>(1) << 29)) == 0) return 0;
      if ((state->style & WS_CHILD) != 0) return SendMessage(state->hWndParent, Msg, wParam, lParam);
      SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of wParam are not part of the command and are masked off before
      // comparing. WM_CLOSE is sent rather than DestroyWindow called, so the window can refuse to
      // close.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETTEXT:
      state->text = reinterpret_cast<LPCTSTR>(lParam);
      return TRUE;
    case WM_GETTEXT: {
      LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      // The count includes the terminator: with wParam 5 and a text of 8 characters, 4 are copied,
      // the terminator goes to index 4, and the answer is 4.
      const int length = std::min(state->text.GetLength(), static_cast<int>(wParam) - 1);
      std::memcpy(buffer, static_cast<LPCTSTR>(state->text), static_cast<std::size_t>(length));
      buffer[length] = '\0';
      return length;
    }
    case WM_GETTEXTLENGTH:
      return state->text.GetLength();
    // Only controls keep a font; any other window answers WM_GETFONT with
    // null, as it draws with the system font.
    case WM_SETFONT:
      if (!state->pClass->control) return 0;
      state->hFont = reinterpret_cast<HFONT>(wParam);
      // The low word of lParam is the redraw flag.
      if (LOWORD(lParam) != 0) InvalidateRect(hWnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->hFont);
    case WM_NCHITTEST:
      return AfxDefaultHitTest(hWnd, CPoint(lParam));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(hWnd, &paint);
      EndPaint(hWnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return AfxEraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // The messages are numbered in a row, so the difference is the control type: 0 for a message
      // box, 1 for an edit control, up to 6 for a static one.
      return reinterpret_cast<LRESULT>(AfxDefaultControlColor(reinterpret_cast<HDC>(wParam), Msg - WM_CTLCOLORMSGBOX));
    case WM_MOUSEACTIVATE:
      if ((state->style & WS_CHILD) != 0 && state->hWndParent != nullptr) {
        // The question climbs the chain of parents first; a nonzero answer from above wins, and
        // only without one does this window answer for itself.
        const LRESULT answer = SendMessage(state->hWndParent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer != 0) return answer;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // Activation moves the focus to the window itself unless it is minimized. A window that
      // wants the focus on one of its controls must handle WM_ACTIVATE.
      if (LOWORD(wParam) != WA_INACTIVE && (state->style & WS_MINIMIZE) == 0) SetFocus(hWnd);
      return 0;
    // WM_MOVE and WM_SIZE come from here after a position change, so a procedure that keeps
    // WM_WINDOWPOSCHANGED to itself does not get them from this path.
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (position == nullptr) return 0;
      // WM_MOVE gives the client area's origin, in the parent's client
      // coordinates for a child.
      if ((position->flags & SWP_NOMOVE) == 0) {
        POINT origin{0, 0};
        ClientToScreen(hWnd, &origin);
        if ((state->style & WS_CHILD) != 0) ScreenToClient(state->hWndParent, &origin);
        SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
      }
      // The WM_MOVE handler may have destroyed the window, hence the second check; the old record
      // is not used after that message.
      if ((position->flags & SWP_NOSIZE) == 0 && IsWindow(hWnd)) {
        CRect client;
        GetClientRect(hWnd, &client);
        SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
      }
      return 0;
    }
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return -1;
    default:
      return 0;
  }
}

int WINAPI GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  // Cleared first, so the caller gets an empty string if the window is dead or its procedure does
  // not fill the buffer.
  lpString[0] = '\0';
  return static_cast<int>(
      SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLength(HWND hWnd) { return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL WINAPI SetWindowText(HWND hWnd, LPCTSTR lpString) {
  return static_cast<BOOL>(SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)));
}

LONG_PTR WINAPI GetWindowLongPtr(HWND hWnd, int nIndex) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return 0;
  switch (nIndex) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(state->wndProc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(state->hInstance);
    case GWL_HWNDPARENT:
      // Answers the parent if there is one, otherwise the owner.
      return reinterpret_cast<LONG_PTR>(state->hWndParent != nullptr ? state->hWndParent : state->hWndOwner);
    case GWL_ID:
      return static_cast<LONG_PTR>(state->id);
    case GWL_STYLE:
      // Passing through LONG keeps the sign: a style with the top bit set, such as WS_POPUP, comes
      // back negative even where LONG_PTR is wider.
      return static_cast<LONG_PTR>(static_cast<LONG>(state->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(state->exStyle));
    case GWL_USERDATA:
      return state->userData;
    default:
      return 0;
  }
}

LONG_PTR WINAPI SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return 0;
  // Read before the switch, since the old value is the answer.
  const LONG_PTR previous = GetWindowLongPtr(hWnd, nIndex);
  switch (nIndex) {
    case GWL_WNDPROC:
      // A null procedure is ignored, though the current one is still answered, so the window keeps
      // a procedure to call.
      if (dwNewLong != 0) state->wndProc = reinterpret_cast<WNDPROC>(dwNewLong);
      break;
    case GWL_ID:
      state->id = static_cast<UINT_PTR>(dwNewLong);
      break;
    case GWL_STYLE:
      // Stores the whole style word and sends no message; callers that change one bit must read
      // the style first and repaint if needed.
      state->style = static_cast<DWORD>(dwNewLong);
      break;
    case GWL_EXSTYLE:
      // Only SetWindowPos makes a window topmost or not.
      state->exStyle = (static_cast<DWORD>(dwNewLong) & ~WS_EX_TOPMOST) | (state->exStyle & WS_EX_TOPMOST);
      break;
    case GWL_USERDATA:
      state->userData = dwNewLong;
      break;
    default:
      return 0;
  }
  return previous;
}

LONG WINAPI GetWindowLong(HWND hWnd, int nIndex) { return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex)); }

LONG WINAPI SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong) {
  return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex, dwNewLong));
}

HWND WINAPI GetParent(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  // The WS_CHILD style decides, not which handle is set: a pop-up or overlapped window answers its
  // owner.
  return (state->style & WS_CHILD) != 0 ? state->hWndParent : state->hWndOwner;
}

HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
  CWindowState* state = AfxLookUpWindow(hWndChild);
  if (state == nullptr || (hWndNewParent != nullptr && !IsWindow(hWndNewParent))) return nullptr;
  // Refuses the window itself or one of its descendants as the new parent, which would close the
  // tree into a loop.
  if (hWndNewParent == hWndChild || IsChild(hWndChild, hWndNewParent)) return nullptr;
  const HWND previous = state->hWndParent;
  // The window leaves its old list while hWndParent still holds the old parent; both lists must
  // change along with that field.
  std::vector<HWND>* siblings = AfxSiblingsOf(hWndChild);
  if (siblings != nullptr) siblings->erase(std::remove(siblings->begin(), siblings->end(), hWndChild), siblings->end());
  // The style is not touched, and GetParent, IsChild and GetAncestor go by WS_CHILD, so a caller
  // turning a top-level window into a child, or back, must change the style too.
  state->hWndParent = hWndNewParent;
  if (hWndNewParent != nullptr) {
    AfxLookUpWindow(hWndNewParent)->children.insert(AfxLookUpWindow(hWndNewParent)->children.begin(), hWndChild);
  } else {
    LinkTopLevel(*state);
  }
  // Null is also the answer for a window that had no parent, so it does not by itself mean
  // failure.
  return previous;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  // Owner and child are answered from the window's own record, before the sibling list is needed.
  if (uCmd == GW_OWNER) return state->hWndOwner;
  if (uCmd == GW_CHILD) return state->children.empty() ? nullptr : state->children.front();
  const std::vector<HWND>* siblings = AfxSiblingsOf(hWnd);
  if (siblings == nullptr || siblings->empty()) return nullptr;
  auto self = std::find(siblings->begin(), siblings->end(), hWnd);
  switch (uCmd) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    case GW_HWNDNEXT:
      // Next means lower in the order, as the front of the list is the top. The last sibling has
      // no next and the first has no previous, and both answer null.
      return self != siblings->end() && self + 1 != siblings->end() ? *(self + 1) : nullptr;
    case GW_HWNDPREV:
      return self != siblings->begin() && self != siblings->end() ? *(self - 1) : nullptr;
    default:
      return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hWnd) {
  if (hWnd == nullptr) return AfxTopLevelWindows().empty() ? nullptr : AfxTopLevelWindows().front();
  return GetWindow(hWnd, GW_CHILD);
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  if (hWndParent == nullptr) return FALSE;
  const CWindowState* state = AfxLookUpWindow(hWnd);
  // The walk stops at the first window without WS_CHILD, so a pop-up is not a child of its owner.
  // A window is not its own child either.
  while (state != nullptr && (state->style & WS_CHILD) != 0) {
    if (state->hWndParent == hWndParent) return TRUE;
    state = AfxLookUpWindow(state->hWndParent);
  }
  return FALSE;
}

HWND WINAPI GetAncestor(HWND hWnd, UINT gaFlags) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  if (gaFlags == GA_PARENT) return (state->style & WS_CHILD) != 0 ? state->hWndParent : nullptr;
  HWND root = hWnd;
  while ((GetWindowLong(root, GWL_STYLE) & WS_CHILD) != 0 && GetParent(root) != nullptr) root = GetParent(root);
  if (gaFlags == GA_ROOTOWNER) {
    while (GetWindow(root, GW_OWNER) != nullptr) root = GetWindow(root, GW_OWNER);
  }
  return gaFlags == GA_ROOT || gaFlags == GA_ROOTOWNER ? root : nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  // Only a child has an identifier to answer; any other window gives 0.
  return state != nullptr && (state->style & WS_CHILD) != 0 ? static_cast<int>(state->id) : 0;
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  const CWindowState* state = AfxLookUpWindow(hDlg);
  if (state == nullptr) return nullptr;
  // Looks at direct children only, from the top of the order down, so of two with the same
  // identifier the upper one is found.
  for (HWND child : state->children) {
    if (GetDlgCtrlID(child) == nIDDlgItem) return child;
  }
  return nullptr;
}
