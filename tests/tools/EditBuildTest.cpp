// What the edit action does in each build: on our own layer the screen is
// pictured from the windows' drawing records; on the system's windows it is
// shown on the screen, where a picture of it can be taken.
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using tooltest::ProgramRun;
using tooltest::ReadAll;

class EditBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_scratch = tooltest::MakeScratchDirectory("mmlkit-edit-build");
    ASSERT_FALSE(m_scratch.empty());
  }

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = m_scratch + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ProgramRun Edit(const std::vector<std::string>& options, const std::string& keys) const {
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM, "edit", "--keys", Write("keys", keys)};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {"examples/network.json", "ADD CELL"});
    return tooltest::RunProgram(words, m_scratch);
  }

  std::string m_scratch;
};

const char kTyped[] = "<Enter>12<Down>North gate<Down><Down><Down><Down><Enter>4";
const char kTypedCommand[] = "ADD CELL:CELLID=12,CELLNAME=\"North gate\",BAND=DCS1800,CI=12,TXPOWER=4;\n";

// A build refuses, before it reads anything, the way of showing the screen
// that it has not: the picture in the system's build, --show in ours.
TEST_F(EditBuildTest, EachBuildRefusesTheWayOfShowingThatItHasNot) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  const std::string picture = m_scratch + "/screen.svg";
  const ProgramRun run = Edit({"--screenshot", picture}, "<F10>");
  EXPECT_EQ(run.err,
            "mmlkit: this build edits on the system's own windows, which keep no drawing records to make a picture "
            "of: --screenshot is not available here (--show shows the windows)\n");
  EXPECT_TRUE(ReadAll(picture).empty()) << "no picture is written";
#else
  const ProgramRun run = Edit({"--show"}, "<F10>");
  EXPECT_EQ(run.err,
            "mmlkit: this build draws its windows for the terminal, not on a screen: --show needs the Windows build "
            "on the system's windows\n");
#endif
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.exitCode, 2);
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
// The windows are shown with the editor open after the keys, their place
// told first; when standard input ends, the open edit is kept as F10 keeps
// it, and the command is printed as in our own build.
TEST_F(EditBuildTest, TheShownWindowsTellTheirPlaceAndKeepTheEdit) {
  const ProgramRun run = Edit({"--show", "--size", "80x16"}, kTyped);
  EXPECT_EQ(run.out, std::string("window 0 0 480 320\n") + kTypedCommand);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

// The transcript of --show in tools/README.md: the keys that its printf
// line writes, the program's words after "mmlkit.exe" (quotes kept
// together), and what it prints.
TEST_F(EditBuildTest, TheToolReadmesShowTranscriptHolds) {
  std::istringstream readme(ReadAll(MMLKIT_SOURCE_DIR "/tools/README.md"));
  const std::string keysPrompt = "    $ printf '";
  const std::string runPrompt = "    $ wine build-windows/bin/mmlkit.exe ";
  std::string keys, words, expected, line;
  while (std::getline(readme, line)) {
    if (line.rfind(keysPrompt, 0) == 0) {
      keys = line.substr(keysPrompt.size(), line.find('\'', keysPrompt.size()) - keysPrompt.size());
    } else if (line.rfind(runPrompt, 0) == 0) {
      words = line.substr(runPrompt.size(), line.find(" < /dev/null") - runPrompt.size());
    } else if (!words.empty() && line.rfind("    ", 0) == 0) {
      expected += line.substr(4) + "\n";
    } else if (!words.empty()) {
      break;
    }
  }
  ASSERT_FALSE(keys.empty());
  ASSERT_FALSE(words.empty());
  std::vector<std::string> arguments = {MMLKIT_TOOL_PROGRAM};
  std::istringstream split(words);
  for (std::string word; split >> std::quoted(word);) arguments.push_back(word == "keys" ? Write("keys", keys) : word);
  const ProgramRun run = tooltest::RunProgram(arguments, m_scratch);
  EXPECT_EQ(run.out + run.err, expected);
}
#else
// The same keys, pictured: the same command as on the system's windows.
TEST_F(EditBuildTest, TheSameKeysMakeTheSameCommandHere) {
  const ProgramRun run = Edit({"--size", "80x16"}, kTyped);
  EXPECT_EQ(run.out, kTypedCommand);
  EXPECT_EQ(run.exitCode, 0);
}
#endif

}  // namespace
