// The input driver's events.
#include "platform/testing/InputDriver.h"

#include "platform/headless/Focus.h"
#include "platform/headless/Input.h"
#include "platform/headless/MessageQueue.h"
#include "platform/headless/Timers.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"

namespace {

UINT ButtonKey(CMouseButton button) {
  switch (button) {
    case CMouseButton::Right:
      return VK_RBUTTON;
    case CMouseButton::Middle:
      return VK_MBUTTON;
    default:
      return VK_LBUTTON;
  }
}

UINT ButtonMessage(CMouseButton button, bool down) {
  switch (button) {
    case CMouseButton::Right:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case CMouseButton::Middle:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  }
}

void QueueMouse(UINT message, POINT ptScreen) {
  SetCursorPos(ptScreen.x, ptScreen.y);
  AfxQueueInputEvent(CInputEvent{message, 0, 0, ptScreen, AfxGetVirtualTime()});
}

}  // namespace

void CInputDriver::Key(UINT nVirtKey, bool down) {
  const bool wasDown = GetAsyncKeyState(static_cast<int>(nVirtKey)) < 0;
  AfxSetAsyncKeyState(nVirtKey, down);
  // With Alt held (and for Alt and F10 themselves) keys are system keys.
  const bool system =
      nVirtKey == VK_MENU || nVirtKey == VK_F10 || (GetAsyncKeyState(VK_MENU) < 0 && GetAsyncKeyState(VK_CONTROL) >= 0);
  UINT message = down ? WM_KEYDOWN : WM_KEYUP;
  if (system) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  LPARAM data = AfxMakeKeyData(nVirtKey, down, wasDown);
  if (system && GetAsyncKeyState(VK_MENU) < 0) data |= static_cast<LPARAM>(1) << 29;
  AfxQueueInputEvent(CInputEvent{message, nVirtKey, data, AfxGetCursorPosition(), AfxGetVirtualTime()});
}

void CInputDriver::Done() {
  if (m_mode == CPumpMode::AfterEachAction) Pump();
}

void CInputDriver::PressKey(UINT nVirtKey) {
  Key(nVirtKey, true);
  Done();
}

void CInputDriver::ReleaseKey(UINT nVirtKey) {
  Key(nVirtKey, false);
  Done();
}

void CInputDriver::TapKey(UINT nVirtKey, UINT nModifiers) {
  if ((nModifiers & kControl) != 0) Key(VK_CONTROL, true);
  if ((nModifiers & kShift) != 0) Key(VK_SHIFT, true);
  if ((nModifiers & kAlt) != 0) Key(VK_MENU, true);
  Key(nVirtKey, true);
  Key(nVirtKey, false);
  if ((nModifiers & kAlt) != 0) Key(VK_MENU, false);
  if ((nModifiers & kShift) != 0) Key(VK_SHIFT, false);
  if ((nModifiers & kControl) != 0) Key(VK_CONTROL, false);
  Done();
}

void CInputDriver::TypeText(LPCTSTR lpszText) {
  if (lpszText == nullptr) return;
  for (const char* p = lpszText; *p != '\0'; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    UINT key = 0;
    BOOL shift = FALSE;
    if (AfxKeyFromCharacter(ch, &key, &shift)) {
      const bool shiftHeld = GetAsyncKeyState(VK_SHIFT) < 0;
      if (shift && !shiftHeld) Key(VK_SHIFT, true);
      if (!shift && shiftHeld) Key(VK_SHIFT, false);
      Key(key, true);
      Key(key, false);
      if (shift && !shiftHeld) Key(VK_SHIFT, false);
      if (!shift && shiftHeld) Key(VK_SHIFT, true);
      Done();
    } else {
      // The queue is emptied first, so that the character follows the
      // keys before it.
      Pump();
      ::PostMessage(GetFocus(), WM_CHAR, ch, 1);
      Done();
    }
  }
}

void CInputDriver::MoveMouse(POINT ptScreen) {
  QueueMouse(WM_MOUSEMOVE, ptScreen);
  Done();
}

void CInputDriver::Button(POINT ptScreen, CMouseButton button, bool down) {
  AfxSetAsyncKeyState(ButtonKey(button), down);
  QueueMouse(ButtonMessage(button, down), ptScreen);
}

void CInputDriver::PressButton(POINT ptScreen, CMouseButton button) {
  Button(ptScreen, button, true);
  Done();
}

void CInputDriver::ReleaseButton(POINT ptScreen, CMouseButton button) {
  Button(ptScreen, button, false);
  Done();
}

void CInputDriver::Click(POINT ptScreen, CMouseButton button) {
  QueueMouse(WM_MOUSEMOVE, ptScreen);
  Button(ptScreen, button, true);
  Button(ptScreen, button, false);
  Done();
}

void CInputDriver::DoubleClick(POINT ptScreen, CMouseButton button) {
  QueueMouse(WM_MOUSEMOVE, ptScreen);
  Button(ptScreen, button, true);
  Button(ptScreen, button, false);
  Button(ptScreen, button, true);
  Button(ptScreen, button, false);
  Done();
}

CPoint CInputDriver::ScreenPoint(const CWnd* pWnd, POINT ptClient) {
  POINT point = ptClient;
  ::ClientToScreen(AfxGetSafeHwnd(pWnd), &point);
  return CPoint(point);
}

void CInputDriver::MoveFocusToOtherApplication() {
  AfxMoveFocusToOtherApplication();
  Done();
}

void CInputDriver::AdvanceClock(DWORD dwMilliseconds) {
  AfxAdvanceVirtualTime(dwMilliseconds);
  Done();
}

int CInputDriver::Pump() { return AfxPumpMessages(); }
