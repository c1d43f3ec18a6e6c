// Whether a test program runs under Wine, whose windows and controls depart
// from the documented system in a few places that the tests name.
#pragma once

#include "platform/core/Types.h"

inline bool RunningUnderWine() {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  const HMODULE ntdll = GetModuleHandle("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}
