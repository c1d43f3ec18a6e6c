// Counts the heap blocks of the whole program and the bytes they hold: the
// global allocation functions are replaced in HeapCounter.cpp, a unit of
// their own, so that no compiler sees a replaced delete beside the new of
// another unit and takes one for the other.
#pragma once

#include <cstddef>

namespace bench {

// Blocks allocated since the program started.
std::size_t HeapAllocations();
// Bytes asked for by the blocks still allocated.
long long HeapBytesLive();

}  // namespace bench
