// Counts the heap allocations of the whole program: the global operator new
// is replaced, so allocations inside the library are counted as well.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

std::size_t AllocationCount();

// Runs op once per benchmark iteration and reports the allocations of one
// run as the counter "allocs" (and per item when items is non-zero).
template <class Operation>
void MeasureAllocations(benchmark::State& state, Operation&& op, int items = 0) {
  const std::size_t before = AllocationCount();
  for (auto _ : state) op();
  const double perRun = static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs"] = perRun;
  if (items > 0) {
    state.counters["allocs_per_item"] = perRun / items;
    state.SetItemsProcessed(state.iterations() * items);
  }
}

}  // namespace bench
