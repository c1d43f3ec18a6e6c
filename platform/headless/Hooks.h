// Hooks: procedures that a thread installs to be told of events before
// the windows concerned are. Only the computer-based-training hook is
// kept, and only for creation: it is told of each new window before the
// window's first message, and may refuse it.
//
// Hooks are called newest first; each passes the event on with
// CallNextHookEx, or keeps it from the older ones by not doing so.
#pragma once

#include "platform/core/Types.h"
#include "platform/headless/Messages.h"

DECLARE_HANDLE(HHOOK);
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

#define WH_CBT 5

// For HCBT_CREATEWND wParam is the new window and lParam a CBT_CREATEWND;
// a non-zero answer fails the creation.
#define HCBT_CREATEWND 3

struct CBT_CREATEWND {
  LPCREATESTRUCT lpcs;
  HWND hwndInsertAfter;
};
typedef CBT_CREATEWND* LPCBT_CREATEWND;

// The one user-interface thread's number.
AFX_EXT_API DWORD WINAPI GetCurrentThreadId();

// The module and thread are taken as given: every window of the process
// belongs to its one user-interface thread. Null for a hook type other than
// WH_CBT or a null procedure.
AFX_EXT_API HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
AFX_EXT_API BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk);
// Calls the hook installed before hhk, if any; 0 when there is none.
AFX_EXT_API LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);

// Tells the newest computer-based-training hook of an event, for the
// window system; 0 when no hook is installed.
AFX_EXT_API LRESULT AFXAPI AfxCallCbtHooks(int nCode, WPARAM wParam, LPARAM lParam);
// Removes every hook, for the platform reset.
AFX_EXT_API void AFXAPI AfxResetHooks();
