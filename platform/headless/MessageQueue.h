// The thread's message queue: posted messages in FIFO order, then input
// messages, then WM_PAINT for windows with an invalid area.
//
// Input messages (keys and mouse events from the input driver) find their
// window when they are taken from the queue: the keyboard messages go to the
// window that has the focus at that moment, mouse messages to the capture or
// to the window under the cursor, so a message never reaches a window that
// went away after the event was queued. Taking an input message also updates
// the key state that GetKeyState reports.
#pragma once

#include "platform/core/Types.h"
#include "platform/headless/Messages.h"
#include "platform/headless/Timers.h"

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// FALSE for a dead window. A null window posts to the thread.
AFX_EXT_API BOOL WINAPI PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Takes (PM_REMOVE) or reads the next message for hWnd and its descendants
// (all windows when null) within the range (all when both are 0).
AFX_EXT_API BOOL WINAPI PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// A key-down of a character key posts WM_CHAR (WM_SYSCHAR for a system key)
// with the character of the current key state; TRUE for key messages.
AFX_EXT_API BOOL WINAPI TranslateMessage(const MSG* lpMsg);
AFX_EXT_API LRESULT WINAPI DispatchMessage(const MSG* lpMsg);

// An input event as the driver queues it. Key messages carry the key code
// and key data; mouse messages carry the screen point and are turned into
// client or non-client messages when taken.
struct AFX_EXT_CLASS CInputEvent {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  POINT pt;
  DWORD time;
};
AFX_EXT_API void AFXAPI AfxQueueInputEvent(const CInputEvent& event);

// The number of posted and input messages waiting.
AFX_EXT_API int AFXAPI AfxGetQueueLength();
AFX_EXT_API void AFXAPI AfxRemovePostedMessages(HWND hWnd);
AFX_EXT_API void AFXAPI AfxPostTimerMessage(HWND hWnd, UINT_PTR nIDEvent, TIMERPROC proc);
AFX_EXT_API void AFXAPI AfxRemoveTimerMessages(HWND hWnd, UINT_PTR nIDEvent);
// Empties the queue.
AFX_EXT_API void AFXAPI AfxResetMessageQueue();
