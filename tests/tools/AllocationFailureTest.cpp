// Loading a definition file survives running out of memory at any point:
// the k-th allocation is made to fail, for k = 1, 2, ... until the load
// completes. At every k the failure reaches the caller as std::bad_alloc,
// nothing is leaked, and nothing ends the program; the load that completes
// gives what a load without failures gives.
//
// This file replaces the allocation functions of the whole test program;
// they count and fail only while a test arms them, so the folder's other
// tests run as they would without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "tools/DefinitionFile.h"

namespace {

long g_outstanding = 0;
long g_countdown = 0;

void* Allocate(std::size_t size) {
  if (g_countdown > 0 && --g_countdown == 0) throw std::bad_alloc();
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

namespace mmlkit_tool {
namespace {

// What a load gives: every problem as the tool prints it, and every record's
// names and size.
std::vector<std::string> Outcome(const std::vector<DefinitionProblem>& problems, const DefinitionFile& definition) {
  std::vector<std::string> outcome;
  for (const DefinitionProblem& problem : problems) outcome.push_back(DescribeProblem("f.json", problem));
  for (const auto& command : definition.commands) {
    std::string line = command->m_szCmdName.Str() + ":";
    for (int i = 0; i < command->m_aParas.GetSize(); ++i) {
      const SParaItem* record = command->m_aParas.GetAt(i);
      line += " " + record->m_szMMLName.Str() + "/" + record->m_szRemark.Str() + "/" +
              std::to_string(record->m_aEnumValue.GetSize());
    }
    outcome.push_back(line);
  }
  for (const auto& event : definition.events) outcome.push_back(event.first + std::to_string(event.second.GetSize()));
  outcome.push_back(std::to_string(definition.strings.size()));
  return outcome;
}

TEST(LoaderAllocationFailureTest, ALoadThatRunsOutOfMemoryLeaksNothingAndReportsIt) {
  const char* const files[] = {"examples/network.json", "examples/broken/records.json", "examples/broken/syntax.json"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    std::string text;
    std::string error;
    ASSERT_TRUE(ReadTextFile(std::string(MMLKIT_SOURCE_DIR) + "/" + file, text, error)) << error;
    std::vector<std::string> expected;
    {
      DefinitionFile definition;
      expected = Outcome(LoadDefinition(text, definition), definition);
    }
    for (long k = 1;; ++k) {
      SCOPED_TRACE("failing allocation " + std::to_string(k));
      const long before = g_outstanding;
      bool completed = false;
      {
        DefinitionFile definition;
        g_countdown = k;
        try {
          const std::vector<DefinitionProblem> problems = LoadDefinition(text, definition);
          g_countdown = 0;
          completed = true;
          EXPECT_EQ(Outcome(problems, definition), expected);
        } catch (const std::bad_alloc&) {
        }
        g_countdown = 0;
      }
      EXPECT_EQ(g_outstanding, before) << "leaked, or freed what it did not own";
      if (completed || ::testing::Test::HasFailure()) break;
    }
  }
}

}  // namespace
}  // namespace mmlkit_tool
