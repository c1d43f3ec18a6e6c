// The input driver's events.
#include "platform/testing/InputDriver.h"

#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"

#ifdef MMLKIT_SYSTEM_WINDOW_API

#include "platform/mfc/Win32.h"

// On the real system the events go through SendInput into the foreground
// window, and the system delivers them to the program's queue in its own
// time. After the input each pump sends one more key, a marker that a
// keyboard hook of the thread takes out of the queue unseen: input reaches
// a queue in the order it was sent, so once the marker has come, every
// event before it has been delivered.

namespace {

// A key of no keyboard: only ever released, and only as the marker.
constexpr WORD kMarkerKey = VK_NONAME;
// The longest a pump waits for input that the system has not delivered.
constexpr DWORD kInputTimeout = 2000;
// How long a queue stays quiet before input that goes elsewhere counts as
// delivered.
constexpr DWORD kQuietPeriod = 50;

struct DriverState {
  HHOOK hKeyboardHook = nullptr;
  HHOOK hMouseHook = nullptr;
  bool inputSent = false;
  int markersSeen = 0;
  ~DriverState() {
    if (hKeyboardHook != nullptr) UnhookWindowsHookEx(hKeyboardHook);
    if (hMouseHook != nullptr) UnhookWindowsHookEx(hMouseHook);
  }
};

DriverState& State() {
  static DriverState state;
  return state;
}

LRESULT CALLBACK KeyboardHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode >= 0 && wParam == kMarkerKey) {
    if (nCode == HC_ACTION) ++State().markersSeen;
    return 1;
  }
  return CallNextHookEx(State().hKeyboardHook, nCode, wParam, lParam);
}

// The driver's mouse is the only one: a pointer that moves on its own (a
// display that follows the driver's moves late, a person's hand) would move
// the cursor between the driver's events.
LRESULT CALLBACK MouseHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && (reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->flags & LLMHF_INJECTED) == 0) return 1;
  return CallNextHookEx(State().hMouseHook, nCode, wParam, lParam);
}

bool OwnsForeground() {
  const HWND foreground = GetForegroundWindow();
  return foreground != nullptr && GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId();
}

void Send(INPUT input) {
  DriverState& state = State();
  if (state.hKeyboardHook == nullptr) {
    state.hKeyboardHook = SetWindowsHookEx(WH_KEYBOARD, &KeyboardHook, nullptr, GetCurrentThreadId());
  }
  if (state.hMouseHook == nullptr && input.type == INPUT_MOUSE) {
    state.hMouseHook = SetWindowsHookEx(WH_MOUSE_LL, &MouseHook, GetModuleHandle(nullptr), 0);
  }
  SendInput(1, &input, sizeof(INPUT));
  state.inputSent = true;
}

bool IsExtendedKey(UINT nVirtKey) {
  switch (nVirtKey) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_RCONTROL: case VK_RMENU:
    case VK_DIVIDE: case VK_NUMLOCK: case VK_SNAPSHOT: case VK_LWIN: case VK_RWIN: case VK_APPS:
      return true;
    default:
      return false;
  }
}

INPUT KeyInput(UINT nVirtKey, bool down) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(nVirtKey);
  input.ki.wScan = static_cast<WORD>(MapVirtualKey(nVirtKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (IsExtendedKey(nVirtKey) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// A screen point in SendInput's absolute coordinates over the virtual
// desktop, rounded up so that the system's scaling back lands on the pixel.
LONG Normalise(LONG value, int origin, int extent) {
  if (extent <= 0) return 0;
  const long long offset = static_cast<long long>(value) - origin;
  return static_cast<LONG>((offset * 65536 + extent - 1) / extent);
}

void SendMouse(POINT ptScreen, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalise(ptScreen.x, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN));
  input.mi.dy = Normalise(ptScreen.y, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | flags;
  Send(input);
}

void QueueMouse(UINT /*message*/, POINT ptScreen) { SendMouse(ptScreen, 0); }

DWORD ButtonFlag(CMouseButton button, bool down) {
  switch (button) {
    case CMouseButton::Right:
      return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    case CMouseButton::Middle:
      return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    default:
      return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
}

// The key of a character on the keyboard layout, with Shift when it needs
// it; a character that needs Control or Alt has no key of its own.
bool KeyFromCharacter(unsigned char ch, UINT* pnVirtKey, BOOL* pbShift) {
  const SHORT scan = VkKeyScan(static_cast<CHAR>(ch));
  if (scan == -1 || (scan & 0x0600) != 0) return false;
  *pnVirtKey = static_cast<UINT>(scan & 0xFF);
  *pbShift = (scan & 0x0100) != 0 ? TRUE : FALSE;
  return true;
}

// Pumps until nothing arrives for the quiet period or the time is up.
int PumpUntilQuiet(DWORD dwTimeout) {
  int delivered = AfxPumpMessages();
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < dwTimeout) {
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietPeriod, QS_ALLINPUT) != WAIT_OBJECT_0) break;
    delivered += AfxPumpMessages();
  }
  return delivered;
}

// A window of another thread, which takes the activation from the program.
class COtherApplication {
 public:
  COtherApplication() {
    m_hReady = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_hThread = CreateThread(nullptr, 0, &COtherApplication::Run, this, 0, &m_threadId);
    if (m_hThread != nullptr) WaitForSingleObject(m_hReady, INFINITE);
  }
  ~COtherApplication() {
    // The thread ends by itself; waiting here could hold the loader lock.
    if (m_hThread != nullptr) {
      PostThreadMessage(m_threadId, WM_QUIT, 0, 0);
      CloseHandle(m_hThread);
    }
    if (m_hReady != nullptr) CloseHandle(m_hReady);
  }
  COtherApplication(const COtherApplication&) = delete;
  COtherApplication& operator=(const COtherApplication&) = delete;

  HWND Window() const { return m_hWnd; }

 private:
  static DWORD WINAPI Run(LPVOID lpParameter) {
    auto* self = static_cast<COtherApplication*>(lpParameter);
    WNDCLASS wc = {};
    wc.lpfnWndProc = &DefWindowProc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = "MmlkitOtherApplication";
    RegisterClass(&wc);
    // Out of sight, so that no click of a test lands on it.
    self->m_hWnd = CreateWindowEx(WS_EX_TOOLWINDOW, wc.lpszClassName, "Other application", WS_POPUP | WS_VISIBLE,
                                  -100, -100, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    SetEvent(self->m_hReady);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) DispatchMessage(&msg);
    if (self->m_hWnd != nullptr) DestroyWindow(self->m_hWnd);
    return 0;
  }

  HANDLE m_hReady = nullptr;
  HANDLE m_hThread = nullptr;
  DWORD m_threadId = 0;
  HWND m_hWnd = nullptr;
};

}  // namespace

void CInputDriver::Key(UINT nVirtKey, bool down) {
  // Keys go to the foreground window: the program's active window is made
  // the foreground if it is not.
  const HWND active = GetActiveWindow();
  if (active != nullptr && GetForegroundWindow() != active) SetForegroundWindow(active);
  Send(KeyInput(nVirtKey, down));
}

void CInputDriver::Button(POINT ptScreen, CMouseButton button, bool down) {
  SendMouse(ptScreen, ButtonFlag(button, down));
}

void CInputDriver::MoveFocusToOtherApplication() {
  static COtherApplication other;
  const HWND hWndOther = other.Window();
  if (hWndOther != nullptr) {
    SetForegroundWindow(hWndOther);
    // The deactivation reaches the program as sent messages, which the
    // pump delivers.
    const DWORD start = GetTickCount();
    while (GetForegroundWindow() != hWndOther && GetTickCount() - start < kInputTimeout) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      AfxPumpMessages();
    }
  }
  Done();
}

void CInputDriver::AdvanceClock(DWORD dwMilliseconds) {
  // Real timers: the time passes, in small steps, each delivering what fell
  // due; without the pump the timers wait in the queue.
  if (m_mode == CPumpMode::Manual) {
    Sleep(dwMilliseconds);
    return;
  }
  const DWORD start = GetTickCount();
  for (DWORD elapsed = 0; elapsed < dwMilliseconds; elapsed = GetTickCount() - start) {
    const DWORD remaining = dwMilliseconds - elapsed;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, remaining < 10 ? remaining : 10, QS_ALLINPUT);
    AfxPumpMessages();
  }
  Done();
}

int CInputDriver::Pump() {
  DriverState& state = State();
  int delivered = AfxPumpMessages();
  if (!state.inputSent) return delivered;
  state.inputSent = false;
  // A marker follows the input into the foreground thread's queue; where
  // that is another thread's, the program's queue is pumped until it is
  // quiet.
  if (!OwnsForeground()) return delivered + PumpUntilQuiet(kInputTimeout);
  const int awaited = state.markersSeen + 1;
  INPUT marker = KeyInput(kMarkerKey, false);
  SendInput(1, &marker, sizeof(INPUT));
  const DWORD start = GetTickCount();
  while (state.markersSeen < awaited && GetTickCount() - start < kInputTimeout) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    delivered += AfxPumpMessages();
  }
  // A marker that came late is not waited for again.
  state.markersSeen = awaited;
  return delivered + AfxPumpMessages();
}

#else

#include "platform/headless/Focus.h"
#include "platform/headless/Input.h"
#include "platform/headless/MessageQueue.h"
#include "platform/headless/Timers.h"

namespace {

// Turns keyboard and mouse actions into input events stamped with the virtual time. Every key or
// button action first updates the shared key state or cursor position and then queues its event,
// so the state can run ahead of what windows have been told. The public actions build on Key,
// Button and QueueMouse and finish with Done, which delivers the queue in AfterEachAction mode. In
// Manual mode events pile up until Pump is called, except that TypeText pumps by itself before a
// character that has no key.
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

// The cursor moves before the event is queued, so a key event made afterwards carries this point
// through AfxGetCursorPosition. No window is named here, only the screen point.
void QueueMouse(UINT message, POINT ptScreen) {
  SetCursorPos(ptScreen.x, ptScreen.y);
  AfxQueueInputEvent(CInputEvent{message, 0, 0, ptScreen, AfxGetVirtualTime()});
}

bool KeyFromCharacter(unsigned char ch, UINT* pnVirtKey, BOOL* pbShift) {
  return AfxKeyFromCharacter(ch, pnVirtKey, pbShift) != FALSE;
}

}  // namespace

void CInputDriver::Key(UINT nVirtKey, bool down) {
  // Read before the next line overwrites it: pressing a key that is already down must pass true to
  // AfxMakeKeyData as the previous state.
  const bool wasDown = GetAsyncKeyState(static_cast<int>(nVirtKey)) < 0;
  AfxSetAsyncKeyState(nVirtKey, down);
  // With Alt held (and for Alt and F10 themselves) keys are system keys.
  const bool system =
      nVirtKey == VK_MENU || nVirtKey == VK_F10 || (GetAsyncKeyState(VK_MENU) < 0 && GetAsyncKeyState(VK_CONTROL) >= 0);
  UINT message = down ? WM_KEYDOWN : WM_KEYUP;
  if (system) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  LPARAM data = AfxMakeKeyData(nVirtKey, down, wasDown);
  // Bit 29 of the key data says that Alt is down. The state is already updated here, so Alt's own
  // press carries the bit and its release does not; F10 alone is a system key without it.
  if (system && GetAsyncKeyState(VK_MENU) < 0) data |= static_cast<LPARAM>(1) << 29;
  AfxQueueInputEvent(CInputEvent{message, nVirtKey, data, AfxGetCursorPosition(), AfxGetVirtualTime()});
}

// The button's key state changes when the event is queued, not when it is delivered, so in Manual
// mode GetAsyncKeyState shows the last queued action.
void CInputDriver::Button(POINT ptScreen, CMouseButton button, bool down) {
  AfxSetAsyncKeyState(ButtonKey(button), down);
  QueueMouse(ButtonMessage(button, down), ptScreen);
}

void CInputDriver::MoveFocusToOtherApplication() {
  AfxMoveFocusToOtherApplication();
  Done();
}

// Events queued afterwards carry the later time, so advancing between two clicks sets their time
// stamps apart.
void CInputDriver::AdvanceClock(DWORD dwMilliseconds) {
  AfxAdvanceVirtualTime(dwMilliseconds);
  Done();
}

int CInputDriver::Pump() { return AfxPumpMessages(); }

#endif

void CInputDriver::Done() {
  // Runs once per action, or per character in TypeText, not per event: Click has all three of its
  // events queued before the first is delivered.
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

// The modifiers go down first because Key chooses the message from the state at that moment: with
// kAlt the key goes out as WM_SYSKEYDOWN, with kControl | kAlt as WM_KEYDOWN. The modifiers named
// are up afterwards, whatever their state before.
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
    if (KeyFromCharacter(ch, &key, &shift)) {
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

// Both presses queue the plain button-down message, never a double-click one. The two clicks share
// one point and one time stamp, since nothing advances the virtual clock between them.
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
