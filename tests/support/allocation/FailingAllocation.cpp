// The failing allocation functions and the loop that fails each allocation
// of an operation in turn.
#include "tests/support/allocation/FailingAllocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// Both counters have constant initial values, so they are ready for allocations that static
// constructors make before main.
long g_outstanding = 0;
long g_countdown = 0;

void* Allocate(std::size_t size) {
  // Set to 3, the counter goes to 2, then 1, and the third allocation throws. It then rests at 0,
  // so allocations made while the failure is handled succeed.
  if (g_countdown > 0 && --g_countdown == 0) throw std::bad_alloc();
  // malloc may return null for size 0, but operator new must return a real pointer.
  void* memory = std::malloc(size != 0 ? size : 1);
  if (memory == nullptr) throw std::bad_alloc();
  ++g_outstanding;
  return memory;
}

void Release(void* memory) noexcept {
  if (memory == nullptr) return;
  --g_outstanding;
  std::free(memory);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }

namespace testhost {

void FailEveryAllocation(const FailureRun& run) {
  run.prepare();
  run.operation();
  run.check(true);
  for (long k = 1;; ++k) {
    SCOPED_TRACE("failing allocation " + std::to_string(k));
    run.prepare();
    // Counted after prepare, so whatever prepare makes or frees stays out of the comparison.
    const long before = g_outstanding;
    bool completed = false;
    g_countdown = k;
    try {
      run.operation();
      completed = true;
    } catch (const std::bad_alloc&) {
    }
    // Disarmed before the checks, which allocate too. An operation with 5 allocations completes at
    // k = 6 and leaves the counter at 1.
    g_countdown = 0;
    // A completed operation may keep what it made; a failed one keeps nothing.
    if (!completed) {
      EXPECT_EQ(g_outstanding, before) << "leaked, or freed what it did not own";
    }
    run.check(completed);
    // Stopping at the first failure keeps one defect from being reported again for every later k.
    if (completed || ::testing::Test::HasFailure()) return;
  }
}

}  // namespace testhost
