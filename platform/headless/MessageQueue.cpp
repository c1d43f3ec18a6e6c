// The posted queue, the input queue and the generation of WM_PAINT.
#include "platform/headless/MessageQueue.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/headless/Focus.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

struct LastClick {
  HWND hWnd = nullptr;
  UINT message = 0;
  DWORD time = 0;
  POINT pt{0, 0};
  bool valid = false;
};

struct Queue {
  std::deque<MSG> posted;
  std::deque<CInputEvent> input;
  LastClick lastClick;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

bool InRange(UINT message, UINT min, UINT max) { return (min == 0 && max == 0) || (message >= min && message <= max); }

bool ForWindow(HWND target, HWND filter) { return filter == nullptr || target == filter || IsChild(filter, target); }

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  if (GetKeyState(VK_LBUTTON) < 0) flags |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) flags |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) flags |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
  return flags;
}

UINT ButtonKey(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return VK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return VK_MBUTTON;
    default:
      return 0;
  }
}

// A second press of the same button on the same window, soon enough and
// near enough to the first, is a double click.
bool IsDoubleClick(Queue& queue, HWND hWnd, UINT message, const CInputEvent& event) {
  const LastClick& last = queue.lastClick;
  return last.valid && last.hWnd == hWnd && last.message == message && event.time - last.time <= GetDoubleClickTime() &&
         std::abs(event.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(event.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// Turns a mouse event into the message its window receives; FALSE when no
// window of ours takes it.
bool ResolveMouse(Queue& queue, const CInputEvent& event, MSG& message) {
  const UINT button = ButtonKey(event.message);
  if (button != 0) AfxApplyKeyTransition(button, IsButtonDown(event.message));
  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (target == nullptr) {
    target = WindowFromPoint(event.pt);
    if (target == nullptr) return false;
    hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(event.pt.x, event.pt.y));
    if (!IsWindow(target)) return false;
  }
  UINT number = event.message;
  if (IsButtonDown(number)) {
    // Every press on a window other than the active one asks it whether
    // the click activates its top-level window and whether the click itself
    // is wanted; the default handling asks the parent first.
    const HWND top = GetAncestor(target, GA_ROOT);
    if (top != nullptr && target != GetActiveWindow()) {
      const LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                         MAKELPARAM(static_cast<WORD>(hit), number));
      if (!IsWindow(target)) return false;
      if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) AfxActivateWindow(top, WA_CLICKACTIVE);
      if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT || !IsWindow(target)) return false;
    }
    const CWindowState* state = AfxLookUpWindow(target);
    const bool classDoubleClicks = state != nullptr && (state->pClass->fields.style & CS_DBLCLKS) != 0;
    const bool doubleClick = (hit != HTCLIENT || classDoubleClicks) && IsDoubleClick(queue, target, number, event);
    if (doubleClick) {
      number += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
      queue.lastClick.valid = false;
    } else {
      queue.lastClick = LastClick{target, event.message, event.time, event.pt, true};
    }
  }
  message.hwnd = target;
  message.time = event.time;
  message.pt = event.pt;
  if (hit == HTCLIENT) {
    POINT client = event.pt;
    ScreenToClient(target, &client);
    message.message = number;
    message.wParam = MouseKeyFlags();
    message.lParam = MAKELPARAM(client.x, client.y);
  } else {
    message.message = number - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    message.wParam = static_cast<WPARAM>(hit);
    message.lParam = MAKELPARAM(event.pt.x, event.pt.y);
  }
  return true;
}

bool ResolveKey(const CInputEvent& event, MSG& message) {
  const bool down = event.message == WM_KEYDOWN || event.message == WM_SYSKEYDOWN;
  AfxApplyKeyTransition(static_cast<UINT>(event.wParam), down);
  const HWND focus = GetFocus();
  if (focus == nullptr) return false;
  message = MSG{focus, event.message, event.wParam, event.lParam, event.time, event.pt};
  return true;
}

bool TakePosted(Queue& queue, LPMSG lpMsg, HWND hWnd, UINT min, UINT max, UINT remove) {
  for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
    if (!InRange(it->message, min, max) || (it->hwnd != nullptr && !ForWindow(it->hwnd, hWnd)) ||
        (it->hwnd == nullptr && hWnd != nullptr)) {
      continue;
    }
    *lpMsg = *it;
    if ((remove & PM_REMOVE) != 0) {
      queue.posted.erase(it);
      if (lpMsg->message == WM_TIMER) AfxTimerMessageTaken(lpMsg->hwnd, lpMsg->wParam);
    }
    return true;
  }
  return false;
}

// Input messages are taken in order; one that no window takes is dropped.
bool TakeInput(Queue& queue, LPMSG lpMsg, HWND hWnd, UINT min, UINT max, UINT remove) {
  while (!queue.input.empty() && (remove & PM_REMOVE) != 0) {
    const CInputEvent event = queue.input.front();
    MSG message{};
    const bool taken = IsKeyMessage(event.message) ? ResolveKey(event, message) : ResolveMouse(queue, event, message);
    queue.input.pop_front();
    if (!taken) continue;
    if (!InRange(message.message, min, max) || !ForWindow(message.hwnd, hWnd)) continue;
    *lpMsg = message;
    return true;
  }
  return false;
}

bool TakePaint(LPMSG lpMsg, HWND hWnd, UINT min, UINT max) {
  if (!InRange(WM_PAINT, min, max)) return false;
  for (HWND window : AfxAllWindows()) {
    const CWindowState* state = AfxLookUpWindow(window);
    if (state == nullptr || state->rectUpdate.IsRectEmpty() || !IsWindowVisible(window) || !ForWindow(window, hWnd)) {
      continue;
    }
    *lpMsg = MSG{window, WM_PAINT, 0, 0, AfxGetVirtualTime(), AfxGetCursorPosition()};
    return true;
  }
  return false;
}

}  // namespace

BOOL WINAPI PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd != nullptr && !IsWindow(hWnd)) return FALSE;
  TheQueue().posted.push_back(MSG{hWnd, Msg, wParam, lParam, AfxGetVirtualTime(), AfxGetCursorPosition()});
  return TRUE;
}

BOOL WINAPI PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (lpMsg == nullptr) return FALSE;
  Queue& queue = TheQueue();
  return TakePosted(queue, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg) ||
         TakeInput(queue, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg) ||
         TakePaint(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
}

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr || !IsKeyMessage(lpMsg->message)) return FALSE;
  if (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN) return TRUE;
  const int character = AfxCharacterFromKey(static_cast<UINT>(lpMsg->wParam));
  if (character != 0) {
    const UINT message = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    PostMessage(lpMsg->hwnd, message, static_cast<WPARAM>(character), lpMsg->lParam);
  }
  return TRUE;
}

LRESULT WINAPI DispatchMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr) return 0;
  if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
    const TIMERPROC proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
    proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, lpMsg->time);
    return 0;
  }
  if (lpMsg->hwnd == nullptr) return 0;
  return AfxDeliverMessage(*lpMsg, TRUE);
}

void AFXAPI AfxQueueInputEvent(const CInputEvent& event) { TheQueue().input.push_back(event); }

int AFXAPI AfxGetQueueLength() { return static_cast<int>(TheQueue().posted.size() + TheQueue().input.size()); }

void AFXAPI AfxRemovePostedMessages(HWND hWnd) {
  std::deque<MSG>& posted = TheQueue().posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [hWnd](const MSG& msg) { return msg.hwnd == hWnd; }),
               posted.end());
}

void AFXAPI AfxPostTimerMessage(HWND hWnd, UINT_PTR nIDEvent, TIMERPROC proc) {
  TheQueue().posted.push_back(
      MSG{hWnd, WM_TIMER, nIDEvent, reinterpret_cast<LPARAM>(proc), AfxGetVirtualTime(), AfxGetCursorPosition()});
}

void AFXAPI AfxRemoveTimerMessages(HWND hWnd, UINT_PTR nIDEvent) {
  std::deque<MSG>& posted = TheQueue().posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(),
                              [&](const MSG& msg) {
                                return msg.hwnd == hWnd && msg.message == WM_TIMER && msg.wParam == nIDEvent;
                              }),
               posted.end());
}

void AFXAPI AfxResetMessageQueue() { TheQueue() = Queue(); }
