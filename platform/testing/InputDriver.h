// The input driver: what a person does at the keyboard and the mouse, as
// the events the platform would queue, for tests and hosts.
//
// Keys go down and up as separate events, modifiers as keys of their own;
// typed text is key-down, character and key-up for every character. Mouse
// events are at screen points and reach whichever window is there (or has
// the capture) when they are taken from the queue. Every action pumps the
// queue afterwards unless the driver was made with CPumpMode::Manual, so a
// target that destroys itself while handling an event only ends the
// delivery to it.
//
// On the system's window API the events go through SendInput into the
// foreground window (the program's active window is brought to the
// foreground before a key), and the pump returns once the system has
// delivered them. Once a driver has sent mouse input, no other mouse moves
// the cursor for the rest of the program. The clock is the real one:
// advancing it waits.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/String.h"

class CWnd;

enum class CPumpMode { AfterEachAction, Manual };
enum class CMouseButton { Left, Right, Middle };

// Modifier keys held around a key press, combined with |.
enum CKeyModifiers : UINT { kNoModifiers = 0, kShift = 1, kControl = 2, kAlt = 4 };

class AFX_EXT_CLASS CInputDriver {
 public:
  explicit CInputDriver(CPumpMode mode = CPumpMode::AfterEachAction) : m_mode(mode) {}

  void PressKey(UINT nVirtKey);
  void ReleaseKey(UINT nVirtKey);
  // Modifiers down, the key down and up, modifiers up in reverse order.
  void TapKey(UINT nVirtKey, UINT nModifiers = kNoModifiers);
  // Each character through its key on the US layout (with Shift when it
  // needs it). A character without a key arrives as WM_CHAR alone, posted
  // to the focus after the queue has been pumped, in either pump mode.
  void TypeText(LPCTSTR lpszText);

  void MoveMouse(POINT ptScreen);
  void PressButton(POINT ptScreen, CMouseButton button = CMouseButton::Left);
  void ReleaseButton(POINT ptScreen, CMouseButton button = CMouseButton::Left);
  void Click(POINT ptScreen, CMouseButton button = CMouseButton::Left);
  void DoubleClick(POINT ptScreen, CMouseButton button = CMouseButton::Left);
  // A point of a window's client area in screen coordinates.
  static CPoint ScreenPoint(const CWnd* pWnd, POINT ptClient);

  void MoveFocusToOtherApplication();
  // Moves the virtual clock forward; the timers that fall due post their
  // messages, which the pump then delivers.
  void AdvanceClock(DWORD dwMilliseconds);
  // Delivers every queued message; answers how many there were.
  int Pump();

 private:
  void Key(UINT nVirtKey, bool down);
  void Button(POINT ptScreen, CMouseButton button, bool down);
  void Done();

  CPumpMode m_mode;
};
