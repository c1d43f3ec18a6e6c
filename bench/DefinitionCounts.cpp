// The command-line host's load as scripts/bench measures it: writes the
// generated definition files, parses one with a plain JSON document (the
// floor of the host's load), and reports the heap that loading one takes:
// its peak, the records it leaves, and the file's size written compactly.
// Usage: mmlkit_bench_definition_counts write COMMANDS FILE
//        mmlkit_bench_definition_counts parse FILE
//        mmlkit_bench_definition_counts records FILE

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/GeneratedDefinitions.h"
#include "tools/definitions/DefinitionFile.h"

namespace {

// Live heap as requested, and its highest mark. Each block keeps its size in
// front of it, so that every form of delete can count it back.
std::size_t g_liveBytes = 0;
std::size_t g_peakBytes = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  char* block = static_cast<char*>(std::malloc(size + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  g_liveBytes += size;
  if (g_liveBytes > g_peakBytes) g_peakBytes = g_liveBytes;
  return block + kHeader;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  g_liveBytes -= *reinterpret_cast<std::size_t*>(block);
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

int Usage() {
  std::fputs("usage: mmlkit_bench_definition_counts write COMMANDS FILE | parse FILE | records FILE\n", stderr);
  return 2;
}

bool ReadFile(const char* path, std::string& text) {
  std::string error;
  // The generated files are larger than the host's default limit.
  if (mmlkit_tool::ReadTextFile(path, text, error, std::string::npos - 1)) return true;
  std::fprintf(stderr, "%s: %s\n", path, error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
    std::ofstream(argv[3], std::ios::binary) << bench::GeneratedDefinitions(std::atoi(argv[2]), 2);
    return 0;
  }
  if (argc != 3) return Usage();
  std::string text;
  if (!ReadFile(argv[2], text)) return 1;
  if (std::strcmp(argv[1], "parse") == 0) {
    const nlohmann::json document = nlohmann::json::parse(text);
    return document.is_object() ? 0 : 1;
  }
  if (std::strcmp(argv[1], "records") != 0) return Usage();
  const std::size_t fileBytes = text.size();
  const std::size_t compactBytes = nlohmann::json::parse(text).dump().size();
  const std::size_t before = g_liveBytes;
  g_peakBytes = g_liveBytes;
  mmlkit_tool::DefinitionFile definition;
  if (!mmlkit_tool::LoadDefinition(text, definition).empty()) return 1;
  const std::size_t records = g_liveBytes - before + sizeof definition;
  const std::size_t peak = g_peakBytes - before + fileBytes;
  const std::size_t commands = definition.commands.size();
  std::printf("records/%zu %zu\nfile/%zu %zu\ncompact/%zu %zu\npeak/%zu %zu\n", commands, records, commands, fileBytes,
              commands, compactBytes, commands, peak);
  return 0;
}
