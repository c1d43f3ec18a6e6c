// Loading a large definition file: 1,000 commands of 30 parameters each,
// of every parameter type, written as a person writes them (indented) and
// compactly. The load (JSON parsing and building the records, with every
// check) is measured next to its floor, the JSON parsing alone into the
// same kind of document; the records' memory is measured next to the file's
// size. Heap use is counted by a replacement operator new.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/GeneratedDefinitions.h"
#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/JsonDocument.h"

namespace {

// Live heap, as requested and as the allocator hands it out. Each block
// keeps its requested size in front of it, so that every form of delete
// can count it back.
std::size_t g_allocations = 0;
std::size_t g_requestedBytes = 0;
std::size_t g_heldBytes = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

// What the allocator hands out for a block, which may be more than asked.
std::size_t HeldSize(void* block) {
#ifdef _WIN32
  return _msize(block);
#else
  return malloc_usable_size(block);
#endif
}

void* Allocate(std::size_t size) {
  char* block = static_cast<char*>(std::malloc(size + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  ++g_allocations;
  g_requestedBytes += size;
  g_heldBytes += HeldSize(block);
  return block + kHeader;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  g_requestedBytes -= *reinterpret_cast<std::size_t*>(block);
  g_heldBytes -= HeldSize(block);
  std::free(block);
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
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }

namespace {

using mmlkit_tool::JsonValue;

// Made before the benchmarks run, so that no measurement includes them.
const std::string g_indentedFile = bench::GeneratedDefinitions(1000, 2);
const std::string g_compactFile = bench::GeneratedDefinitions(1000, -1);

const std::string& File(int indent) { return indent < 0 ? g_compactFile : g_indentedFile; }

// The floor: the JSON text parsed into the document the loader reads.
void BM_ParseJson(benchmark::State& state) {
  const std::string& text = File(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    JsonValue document = JsonValue::parse(text);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Parsing with the loader's own reader, which also finds fields given twice.
void BM_ReadJson(benchmark::State& state) {
  const std::string& text = File(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    JsonValue document;
    benchmark::DoNotOptimize(mmlkit_tool::ReadJson(text, document));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The load: parsing, building every record and checking the definition.
// Counters: the records' live heap after the load, against the file's size.
void BM_LoadDefinition(benchmark::State& state) {
  const std::string& text = File(static_cast<int>(state.range(0)));
  std::size_t requested = 0;
  std::size_t held = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t requestedBefore = g_requestedBytes;
    const std::size_t heldBefore = g_heldBytes;
    const std::size_t allocationsBefore = g_allocations;
    mmlkit_tool::DefinitionFile definition;
    const auto problems = mmlkit_tool::LoadDefinition(text, definition);
    if (!problems.empty()) state.SkipWithError("the generated file has problems");
    requested = g_requestedBytes - requestedBefore + sizeof definition;
    held = g_heldBytes - heldBefore + sizeof definition;
    allocations = g_allocations - allocationsBefore;
    benchmark::DoNotOptimize(definition);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["record_bytes"] = static_cast<double>(requested);
  state.counters["record_bytes_held"] = static_cast<double>(held);
  state.counters["memory_ratio"] = static_cast<double>(requested) / static_cast<double>(text.size());
  state.counters["memory_ratio_held"] = static_cast<double>(held) / static_cast<double>(text.size());
  state.counters["allocations"] = static_cast<double>(allocations);
}

// Argument: the file's indentation, 2 as people write it, -1 compact.
BENCHMARK(BM_ParseJson)->Arg(2)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson)->Arg(2)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDefinition)->Arg(2)->Arg(-1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
