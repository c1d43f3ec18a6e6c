// Loading a definition file survives running out of memory at any point:
// the k-th allocation is made to fail, for k = 1, 2, ... until the load
// completes. At every k the failure reaches the caller as std::bad_alloc,
// nothing is leaked, and nothing ends the program; the load that completes
// gives what a load without failures gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/allocation/FailingAllocation.h"
#include "tools/definitions/DefinitionFile.h"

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
    std::vector<std::string> outcome;
    testhost::FailEveryAllocation({[&] { outcome.clear(); },
                                   [&] {
                                     DefinitionFile definition;
                                     const std::vector<DefinitionProblem> problems = LoadDefinition(text, definition);
                                     outcome = Outcome(problems, definition);
                                   },
                                   [&](bool completed) {
                                     if (completed) {
                                       EXPECT_EQ(outcome, expected);
                                     }
                                   }});
  }
}

}  // namespace
}  // namespace mmlkit_tool
