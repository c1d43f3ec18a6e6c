// Window timers on a virtual clock. The clock stands still until a test or
// host advances it; advancing it posts WM_TIMER for every timer that falls
// due, one message per timer however many periods have passed, as a timer
// message waiting in the queue is not repeated.
#pragma once

#include "platform/core/Types.h"
#include "platform/headless/Messages.h"

typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Periods below this are raised to it.
#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

// Starts or restarts a timer. A window timer answers its identifier; a
// timer without a window gets a fresh identifier. 0 for a dead window.
AFX_EXT_API UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
AFX_EXT_API BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);
// The virtual time in milliseconds.
AFX_EXT_API DWORD WINAPI GetTickCount();

AFX_EXT_API DWORD AFXAPI AfxGetVirtualTime();
// Moves the clock forward, posting the timer messages that fall due on the
// way; it delivers nothing.
AFX_EXT_API void AFXAPI AfxAdvanceVirtualTime(DWORD dwMilliseconds);
// Whether a timer runs, and its period.
AFX_EXT_API BOOL AFXAPI AfxIsTimerRunning(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse = nullptr);
// Called by the message queue when a timer's message is taken.
AFX_EXT_API void AFXAPI AfxTimerMessageTaken(HWND hWnd, UINT_PTR nIDEvent);
AFX_EXT_API void AFXAPI AfxKillWindowTimers(HWND hWnd);
// Stops every timer and sets the clock back to 0.
AFX_EXT_API void AFXAPI AfxResetTimers();
