// Timers and the virtual clock.
#include "platform/headless/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/headless/MessageQueue.h"
#include "platform/headless/Window.h"

namespace {

// Runs timers on a clock that moves only when AfxAdvanceVirtualTime is called. One shared Clock
// holds the time and the timers, each found by its window and identifier together. Advancing posts
// a message for a due timer and marks it posted; AfxTimerMessageTaken must clear that mark before
// the timer can post again.
struct Timer {
  HWND hWnd;
  UINT_PTR id;
  UINT elapse;
  // The virtual time of the next expiry.
  DWORD due;
  TIMERPROC proc;
  bool posted;
};

struct Clock {
  DWORD now = 0;
  std::vector<Timer> timers;
  UINT_PTR nextThreadTimer = 1;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

std::vector<Timer>::iterator Find(HWND hWnd, UINT_PTR id) {
  std::vector<Timer>& timers = TheClock().timers;
  return std::find_if(timers.begin(), timers.end(),
                      [&](const Timer& timer) { return timer.hWnd == hWnd && timer.id == id; });
}

// Compares moments on a clock that may wrap around.
bool NotAfter(DWORD moment, DWORD limit) { return static_cast<std::int32_t>(moment - limit) <= 0; }

}  // namespace

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  Clock& clock = TheClock();
  if (hWnd != nullptr && !IsWindow(hWnd)) return 0;
  // The identifier passed in is ignored without a window.
  if (hWnd == nullptr) nIDEvent = clock.nextThreadTimer++;
  // A period of 3 becomes 10.
  const UINT elapse = std::min<UINT>(std::max<UINT>(uElapse, USER_TIMER_MINIMUM), USER_TIMER_MAXIMUM);
  auto found = Find(hWnd, nIDEvent);
  if (found != clock.timers.end()) {
    found->elapse = elapse;
    found->due = clock.now + elapse;
    found->proc = lpTimerFunc;
  } else {
    clock.timers.push_back(Timer{hWnd, nIDEvent, elapse, clock.now + elapse, lpTimerFunc, false});
  }
  // A window timer with identifier 0 answers 1, as 0 would read as failure; it is still stored,
  // and killed, under 0.
  return hWnd != nullptr && nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  auto found = Find(hWnd, uIDEvent);
  if (found == TheClock().timers.end()) return FALSE;
  TheClock().timers.erase(found);
  // Drops messages already queued, so none arrives for a killed timer.
  AfxRemoveTimerMessages(hWnd, uIDEvent);
  return TRUE;
}

DWORD WINAPI GetTickCount() { return TheClock().now; }

DWORD AFXAPI AfxGetVirtualTime() { return TheClock().now; }

void AFXAPI AfxAdvanceVirtualTime(DWORD dwMilliseconds) {
  Clock& clock = TheClock();
  const DWORD target = clock.now + dwMilliseconds;
  for (;;) {
    auto next = clock.timers.end();
    for (auto timer = clock.timers.begin(); timer != clock.timers.end(); ++timer) {
      // Picks the earliest due timer; on a tie the one first in the list wins.
      if (NotAfter(timer->due, target) && (next == clock.timers.end() || !NotAfter(next->due, timer->due))) {
        next = timer;
      }
    }
    if (next == clock.timers.end()) break;
    clock.now = next->due;
    // With periods 10 and 25, advancing 30 from 0 posts at 10 and 25. The expiries at 20 and 30
    // only move due forward, as those messages still wait.
    next->due += next->elapse;
    if (!next->posted) {
      next->posted = true;
      AfxPostTimerMessage(next->hWnd, next->id, next->proc);
    }
  }
  clock.now = target;
}

BOOL AFXAPI AfxIsTimerRunning(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse) {
  auto found = Find(hWnd, nIDEvent);
  if (found == TheClock().timers.end()) return FALSE;
  if (pnElapse != nullptr) *pnElapse = found->elapse;
  return TRUE;
}

void AFXAPI AfxTimerMessageTaken(HWND hWnd, UINT_PTR nIDEvent) {
  auto found = Find(hWnd, nIDEvent);
  if (found != TheClock().timers.end()) found->posted = false;
}

void AFXAPI AfxKillWindowTimers(HWND hWnd) {
  std::vector<Timer>& timers = TheClock().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [hWnd](const Timer& timer) { return timer.hWnd == hWnd; }),
               timers.end());
}

// Thread timer identifiers start again at 1 as well.
void AFXAPI AfxResetTimers() { TheClock() = Clock(); }
