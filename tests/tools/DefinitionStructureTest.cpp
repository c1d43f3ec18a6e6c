// The definition file's structure: sections and records of the wrong JSON
// kind and fields the records do not have are each reported at their place,
// and the rest of the file is still read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/definitions/DefinitionFile.h"

namespace mmlkit_tool {
namespace {

// A table of small JSON texts is run through LoadDefinition, one row at a time. Each row pairs a
// text with the complete list of problems it must give and the names of the commands that must
// still be there afterwards. Located flattens the problems to plain strings, so both halves of a
// row are checked by comparing string vectors.
struct StructureCase {
  const char* name;
  const char* text;
  // Each problem as "location: message", in file order.
  std::vector<std::string> problems;
  // The commands read in spite of the problems.
  std::vector<std::string> commands;
};

// A problem with an empty location becomes a text that starts with ": ", which is why the rows
// about the whole file expect that prefix. One at a place reads, for example, "command 2: a
// command must be an object, not null".
std::vector<std::string> Located(const std::vector<DefinitionProblem>& problems) {
  std::vector<std::string> texts;
  for (const DefinitionProblem& problem : problems) texts.push_back(problem.location + ": " + problem.message);
  return texts;
}

TEST(DefinitionStructureTest, EachStructuralErrorIsReportedAtItsPlace) {
  // Rows are filled by position: name, text, problems, commands. Numbers in the expected places
  // count from 1, so the null at index 1 of its array is "command 2". An unknown field costs the
  // command nothing: the row with "m_szCmdNam" still expects ADD X to be read.
  const StructureCase cases[] = {
      {"the file is an array",
       R"([{"m_szCmdName": "ADD X"}])",
       {": the file must hold one JSON object with the fields \"commands\", \"strings\" and \"events\", not an array"},
       {}},
      {"no commands", R"({"strings": {}})", {": the file has no \"commands\": an array of command objects"}, {}},
      {"commands is an object",
       R"({"commands": {"m_szCmdName": "ADD X"}})",
       {": \"commands\" must be an array of command objects, not an object"},
       {}},
      {"commands is a text",
       R"({"commands": "ADD X"})",
       {": \"commands\" must be an array of command objects, not \"ADD X\""},
       {}},
      {"a command is not an object",
       R"({"commands": ["ADD X", {"m_szCmdName": "ADD Y"}]})",
       {"command 1: a command must be an object, not \"ADD X\""},
       {"ADD Y"}},
      {"a command is null",
       R"({"commands": [{"m_szCmdName": "ADD Y"}, null]})",
       {"command 2: a command must be an object, not null"},
       {"ADD Y"}},
      {"unknown section",
       R"({"command": [], "commands": []})",
       {": unknown field \"command\"; did you mean \"commands\"?"},
       {}},
      {"unknown command field",
       R"({"commands": [{"m_szCmdName": "ADD X", "m_szCmdNam": "x"}]})",
       {"command 1 (ADD X): unknown field \"m_szCmdNam\"; did you mean \"m_szCmdName\"?"},
       {"ADD X"}},
      {"parameters not an array",
       R"({"commands": [{"m_szCmdName": "ADD X", "m_aParas": {}}]})",
       {"command 1 (ADD X): m_aParas must be an array of parameter objects, not an object"},
       {"ADD X"}},
      {"a parameter is not an object",
       R"({"commands": [{"m_szCmdName": "ADD X", "m_aParas": [1, {"m_szMMLName": "A", "m_szDisplayName": "a", "m_nParaType": 1}]}]})",
       {"command 1 (ADD X), parameter 1: a parameter must be an object, not 1"},
       {"ADD X"}},
      {"unknown parameter field",
       R"({"commands": [{"m_szCmdName": "ADD X", "m_aParas": [{"m_szMMLName": "A", "m_szDisplayName": "a", "m_nParaType": 1, "m_nMaxx": 3}]}]})",
       {"command 1 (ADD X), parameter 1 (A): unknown field \"m_nMaxx\"; did you mean \"m_nMax\"?"},
       {"ADD X"}},
      {"strings is an array",
       R"({"commands": [{"m_szCmdName": "ADD X"}], "strings": []})",
       {"strings: \"strings\" must be an object of string ids and texts, not an array"},
       {"ADD X"}},
      {"events is an array",
       R"({"commands": [{"m_szCmdName": "ADD X"}], "events": []})",
       {"events: \"events\" must be an object of event ids and their items, not an array"},
       {"ADD X"}},
  };
  for (const StructureCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A new definition for each row keeps the commands of one text out of the next row's
    // comparison.
    DefinitionFile definition;
    const std::vector<DefinitionProblem> problems = LoadDefinition(test.text, definition);
    // The whole vectors are compared, so an extra, missing or reordered problem fails the row.
    // EXPECT lets the commands and the later rows be checked even then.
    EXPECT_EQ(Located(problems), test.problems);
    std::vector<std::string> commands;
    // Only the names are gathered, so the commands' parameters play no part in this comparison.
    for (const auto& command : definition.commands) commands.push_back(command->m_szCmdName.Str());
    EXPECT_EQ(commands, test.commands);
  }
}

}  // namespace
}  // namespace mmlkit_tool
