// Forgets what the windows drew, so that a long run's drawing records do
// not grow into the heap it measures. The system's windows keep no records.
#pragma once

#include "platform/afx.h"

namespace bench {

inline void ForgetDrawing() {
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxClearDrawCalls();
#endif
}

}  // namespace bench
