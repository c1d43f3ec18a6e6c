// Running an operation out of memory at every point: the test program's
// allocation functions are replaced so that the k-th allocation after
// arming throws std::bad_alloc, and live allocations are counted.
//
// The replacement belongs to a whole program, so this file's source is not
// in the test support library: a test folder that uses it has the source
// built into its program (tests/CMakeLists.txt), and its other tests run as
// they would without it, since nothing fails unless a test arms it.
#pragma once

#include <functional>

namespace testhost {

// Runs operation with the k-th allocation failing, for k = 1, 2, ... until
// it completes, after a first run without failures that lets every lazily
// made object exist. Before each run prepare sets the state up (nothing
// fails there); after it check(completed) sees whether the state is sound.
// A run that failed must leave as many allocations live as before it.
struct FailureRun {
  std::function<void()> prepare;
  std::function<void()> operation;
  std::function<void(bool completed)> check;
};
void FailEveryAllocation(const FailureRun& run);

}  // namespace testhost
