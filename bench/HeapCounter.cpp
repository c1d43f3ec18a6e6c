// The replaced global allocation functions behind HeapAllocations and
// HeapBytesLive.
#include "bench/HeapCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t g_allocations = 0;
// Signed, so that a caller's difference of two readings can go below zero when more was released
// than allocated in between.
long long g_liveBytes = 0;

// Each block carries its size in front, so that a release knows what it frees.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) noexcept {
  // The header is as long as the strictest fundamental alignment, so the address after it is
  // aligned as well as malloc's own. With a 16-byte header, a request for 20 bytes takes 36 from
  // malloc but counts as 20.
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  // Leaves before either counter changes, so a failed request is not counted.
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size;
  ++g_allocations;
  g_liveBytes += static_cast<long long>(size);
  return block + kHeader;
}

void Release(void* pointer) noexcept {
  // Deleting null is allowed, and there is no header in front of it to read.
  if (pointer == nullptr) return;
  // Steps back to the address that malloc returned, which is the one free needs; the pointer must
  // therefore come from Allocate.
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  g_liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
  // The throwing forms of new may not return null, so failure becomes an exception here, while the
  // nothrow forms pass the null on.
  void* pointer = Allocate(size);
  if (pointer == nullptr) throw std::bad_alloc();
  return pointer;
}

}  // namespace

std::size_t bench::HeapAllocations() { return g_allocations; }
long long bench::HeapBytesLive() { return g_liveBytes; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
// The size given by the caller is ignored, since the header already holds it.
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
