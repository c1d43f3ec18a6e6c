// The tool's parts depend one way: the command line and the editor on the
// definitions, neither on the other, the definitions on neither, and no
// product part on what only the tests use. An include that reaches back is
// reported with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct PartCase {
  const char* folder;
  std::vector<std::string> refused;  // include prefixes the folder must not use
};

// Each include of a refused part in the folder's sources, as "file:line: include".
std::vector<std::string> IncludesReachingBack(const PartCase& part) {
  std::vector<std::string> found;
  const std::filesystem::path root = std::filesystem::path(MMLKIT_SOURCE_DIR) / "tools" / part.folder;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.rfind("#include \"", 0) != 0) continue;
      for (const std::string& prefix : part.refused) {
        if (line.compare(10, prefix.size(), prefix) == 0) {
          found.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " + line);
        }
      }
    }
  }
  return found;
}

TEST(ToolPartsTest, EachPartIncludesOnlyWhatLiesBelowIt) {
  const PartCase cases[] = {
      {"definitions", {"tools/cli/", "tools/edit/", "tools/testing/"}},
      {"cli", {"tools/edit/", "tools/testing/"}},
      {"edit", {"tools/cli/", "tools/testing/"}},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(IncludesReachingBack(c), std::vector<std::string>());
  }
}

}  // namespace
