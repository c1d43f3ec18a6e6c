// Keyboard and mouse state: virtual-key codes, key state, the cursor, the
// mouse capture, beeps, and the keyboard layout that turns keys into
// characters (a US layout).
#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE

// Key and button flags of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// Kinds of MessageBeep.
#define MB_OK 0x00000000L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L

// The state of a key as of the message being handled: the high bit set
// (a negative value) while down, the low bit for the toggle of lock keys.
AFX_EXT_API SHORT WINAPI GetKeyState(int nVirtKey);
// The state of a key now, as the driver has pressed it.
AFX_EXT_API SHORT WINAPI GetAsyncKeyState(int vKey);

AFX_EXT_API BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
AFX_EXT_API BOOL WINAPI SetCursorPos(int X, int Y);
AFX_EXT_API POINT AFXAPI AfxGetCursorPosition();

// WM_CAPTURECHANGED goes to the window that loses the capture.
AFX_EXT_API HWND WINAPI SetCapture(HWND hWnd);
AFX_EXT_API BOOL WINAPI ReleaseCapture();
AFX_EXT_API HWND WINAPI GetCapture();

// The system caret: one for the thread, owned by the window that created
// it, shown when ShowCaret has been called once more than HideCaret.
// Positions are in the owner's client coordinates.
BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
BOOL WINAPI DestroyCaret();
BOOL WINAPI SetCaretPos(int X, int Y);
BOOL WINAPI GetCaretPos(LPPOINT lpPoint);
BOOL WINAPI ShowCaret(HWND hWnd);
BOOL WINAPI HideCaret(HWND hWnd);
// The window whose caret shows, or null (GetGUIThreadInfo's hwndCaret,
// counting only a visible caret).
HWND AFXAPI AfxGetVisibleCaretWindow();

// Recorded, never heard.
AFX_EXT_API BOOL WINAPI MessageBeep(UINT uType);
AFX_EXT_API const std::vector<UINT>& AFXAPI AfxGetBeeps();
AFX_EXT_API void AFXAPI AfxClearBeeps();

// The driver's view of the keyboard. A key goes down or up now; the
// synchronous state follows when its message is taken from the queue.
AFX_EXT_API void AFXAPI AfxSetAsyncKeyState(UINT nVirtKey, BOOL bDown);
AFX_EXT_API void AFXAPI AfxApplyKeyTransition(UINT nVirtKey, BOOL bDown);
// Key data of a key message: repeat count 1, scan code, extended-key bit,
// previous state and transition bits.
AFX_EXT_API LPARAM AFXAPI AfxMakeKeyData(UINT nVirtKey, BOOL bDown, BOOL bWasDown);
// The character a key gives with the current synchronous key state; 0 for
// none.
AFX_EXT_API int AFXAPI AfxCharacterFromKey(UINT nVirtKey);
// The key (and whether Shift is needed) that types a character; FALSE when
// the layout has no key for it.
AFX_EXT_API BOOL AFXAPI AfxKeyFromCharacter(unsigned char ch, UINT* pnVirtKey, BOOL* pbShift);
// Releases every key and the capture, puts the cursor at (0, 0) and forgets
// the beeps.
AFX_EXT_API void AFXAPI AfxResetInputState();
