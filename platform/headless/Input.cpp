// Key state, cursor, capture and beeps.
#include "platform/headless/Input.h"

#include <array>

#include "platform/headless/Messages.h"
#include "platform/headless/Window.h"

namespace {

// Holds the keyboard, cursor, capture, caret and beep state in one static record that the
// functions below read and change through State. Keys are kept twice: AfxSetAsyncKeyState changes
// one array and AfxApplyKeyTransition the other, by the same rules, so the two can differ until
// both calls have been made for a key. Window handles are stored as given and tested with IsWindow
// when read, so a destroyed window drops out without being cleared here.
struct InputState {
  // Bit 0x80: down; bit 0x01: toggled.
  std::array<BYTE, 256> synchronous{};
  std::array<BYTE, 256> asynchronous{};
  POINT cursor{0, 0};
  HWND capture = nullptr;
  std::vector<UINT> beeps;
  HWND caretOwner = nullptr;
  POINT caret{0, 0};
  int caretShown = 0;  // ShowCaret calls less HideCaret calls
};

InputState& State() {
  static InputState state;
  return state;
}

// The toggle bit flips only on a change from up to down, so a repeated press leaves it alone. From
// 0x00, press, release, press, release gives 0x81, 0x01, 0x80, 0x00.
void Apply(std::array<BYTE, 256>& keys, UINT nVirtKey, BOOL bDown) {
  BYTE& key = keys[nVirtKey & 0xFF];
  if (bDown && (key & 0x80) == 0) key ^= 0x01;
  key = static_cast<BYTE>(bDown ? (key | 0x80) : (key & ~0x80));
}

// The generic Shift, Control and Alt keys follow their left and right keys.
void ApplyWithGeneric(std::array<BYTE, 256>& keys, UINT nVirtKey, BOOL bDown) {
  Apply(keys, nVirtKey, bDown);
  UINT generic = 0, left = 0, right = 0;
  if (nVirtKey == VK_LSHIFT || nVirtKey == VK_RSHIFT) generic = VK_SHIFT, left = VK_LSHIFT, right = VK_RSHIFT;
  if (nVirtKey == VK_LCONTROL || nVirtKey == VK_RCONTROL) generic = VK_CONTROL, left = VK_LCONTROL, right = VK_RCONTROL;
  if (nVirtKey == VK_LMENU || nVirtKey == VK_RMENU) generic = VK_MENU, left = VK_LMENU, right = VK_RMENU;
  // Runs after the sided key is updated, because the generic key is down while either side is:
  // with both Shift keys held, releasing the left one leaves VK_SHIFT down.
  if (generic != 0) Apply(keys, generic, (keys[left] & 0x80) != 0 || (keys[right] & 0x80) != 0);
}

SHORT Read(const std::array<BYTE, 256>& keys, int nVirtKey) {
  if (nVirtKey < 0 || nVirtKey > 255) return 0;
  const BYTE key = keys[static_cast<std::size_t>(nVirtKey)];
  return static_cast<SHORT>(((key & 0x80) != 0 ? 0x8000 : 0) | (key & 0x01));
}

}  // namespace

SHORT WINAPI GetKeyState(int nVirtKey) { return Read(State().synchronous, nVirtKey); }

// Drops the toggle bit, so callers see just whether the key is down.
SHORT WINAPI GetAsyncKeyState(int vKey) { return static_cast<SHORT>(Read(State().asynchronous, vKey) & 0x8000); }

void AFXAPI AfxSetAsyncKeyState(UINT nVirtKey, BOOL bDown) { ApplyWithGeneric(State().asynchronous, nVirtKey, bDown); }

void AFXAPI AfxApplyKeyTransition(UINT nVirtKey, BOOL bDown) { ApplyWithGeneric(State().synchronous, nVirtKey, bDown); }

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (lpPoint == nullptr) return FALSE;
  *lpPoint = State().cursor;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y) {
  State().cursor = POINT{X, Y};
  return TRUE;
}

POINT AFXAPI AfxGetCursorPosition() { return State().cursor; }

HWND WINAPI SetCapture(HWND hWnd) {
  InputState& state = State();
  const HWND previous = GetCapture();
  if (hWnd != nullptr && !IsWindow(hWnd)) return previous;
  // Stored before the message is sent, so a WM_CAPTURECHANGED handler that calls GetCapture
  // already sees the new owner. Setting the same window again sends nothing.
  state.capture = hWnd;
  if (previous != nullptr && previous != hWnd) {
    SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
  }
  return previous;
}

BOOL WINAPI ReleaseCapture() {
  const HWND previous = GetCapture();
  State().capture = nullptr;
  if (previous != nullptr) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture() { return IsWindow(State().capture) ? State().capture : nullptr; }

BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP /*hBitmap*/, int /*nWidth*/, int /*nHeight*/) {
  if (!IsWindow(hWnd)) return FALSE;
  InputState& state = State();
  // A new caret replaces the old one, and starts hidden.
  state.caretOwner = hWnd;
  state.caret = POINT{0, 0};
  state.caretShown = 0;
  return TRUE;
}

BOOL WINAPI DestroyCaret() {
  InputState& state = State();
  if (state.caretOwner == nullptr) return FALSE;
  state.caretOwner = nullptr;
  state.caretShown = 0;
  return TRUE;
}

BOOL WINAPI SetCaretPos(int X, int Y) {
  InputState& state = State();
  if (state.caretOwner == nullptr) return FALSE;
  state.caret = POINT{X, Y};
  return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT lpPoint) {
  if (lpPoint == nullptr) return FALSE;
  *lpPoint = State().caret;
  return TRUE;
}

BOOL WINAPI ShowCaret(HWND hWnd) {
  InputState& state = State();
  // A null window stands for whichever window owns the caret; another window's handle is refused.
  if (state.caretOwner == nullptr || (hWnd != nullptr && hWnd != state.caretOwner)) return FALSE;
  ++state.caretShown;
  return TRUE;
}

BOOL WINAPI HideCaret(HWND hWnd) {
  InputState& state = State();
  if (state.caretOwner == nullptr || (hWnd != nullptr && hWnd != state.caretOwner)) return FALSE;
  // The count may go below zero: after two hides on a new caret, three ShowCaret calls are needed
  // before it is visible.
  --state.caretShown;
  return TRUE;
}

HWND AFXAPI AfxGetVisibleCaretWindow() {
  const InputState& state = State();
  return state.caretShown > 0 && IsWindow(state.caretOwner) ? state.caretOwner : nullptr;
}

BOOL WINAPI MessageBeep(UINT uType) {
  State().beeps.push_back(uType);
  return TRUE;
}

// Refers to the live list, so later beeps, AfxClearBeeps and AfxResetInputState change what the
// caller sees.
const std::vector<UINT>& AFXAPI AfxGetBeeps() { return State().beeps; }

void AFXAPI AfxClearBeeps() { State().beeps.clear(); }

// Overwrites the whole record, caret included, and sends no WM_CAPTURECHANGED to a window that
// held the capture.
void AFXAPI AfxResetInputState() { State() = InputState(); }
