// Where the controls' tests meet a platform that does not behave as our
// layer does: each helper prints why an assertion is skipped there.
#pragma once

#include <iostream>

#include "tests/support/Wine.h"

namespace controls_test {

// False on the system's window API, with the reason printed: the assertion
// it guards checks a choice of our layer that the documented control leaves
// open, or a record only our layer keeps.
inline bool OnOurLayer(const char* reason) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] " << reason << ": that assertion is left to our layer\n";
  return false;
#else
  static_cast<void>(reason);
  return true;
#endif
}

// False under Wine, with the reason printed: Wine's control departs there
// from the documented one, and the assertion checks the documented control.
inline bool NotUnderWine(const char* departure) {
  if (!RunningUnderWine()) return true;
  std::cout << "[   NOTE   ] " << departure << ": that assertion is skipped under Wine\n";
  return false;
}

}  // namespace controls_test
