// The replaced global allocation functions behind AllocationCount.
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// The count only grows, since no delete lowers it, so a single reading means little: callers
// subtract an earlier reading from a later one.
std::size_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  // malloc may answer a request for 0 bytes with null, which the next line would take for a
  // failure, so at least one byte is requested.
  void* block = std::malloc(size != 0 ? size : 1);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

std::size_t bench::AllocationCount() { return g_allocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Counted here instead of through Allocate, whose bad_alloc would end the program on leaving a
  // noexcept function.
  ++g_allocations;
  return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
