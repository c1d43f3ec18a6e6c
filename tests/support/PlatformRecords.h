// What only our headless platform records or lets a test set: each
// window's drawing, its running timers and the system metrics. On the
// system's window API the assertions on them are left out, and the test
// prints why (or skips with the reason when nothing else is left).
#pragma once

#include <cstdio>

namespace testhost {

constexpr char kNoDrawingRecords[] = "drawing records exist only on the headless platform";
constexpr char kNoTimerRecords[] = "running timers are listed only on the headless platform";
constexpr char kNoSetMetrics[] = "system metrics can be set only on the headless platform";

// Whether the platform beneath keeps those records.
#ifdef MMLKIT_SYSTEM_WINDOW_API
constexpr bool kHeadlessPlatform = false;
#else
constexpr bool kHeadlessPlatform = true;
#endif

// Says that a part of the running test was left out, and why.
inline void NoteLeftOut(const char* reason) { std::printf("[   NOTE   ] left out: %s\n", reason); }

}  // namespace testhost
