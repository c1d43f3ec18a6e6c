// The man page against the program's own --help, and the bash completion
// run as bash runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"
#include "tools/cli/HelpText.h"

namespace {

using tooltest::ProgramRun;

class HelpTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_scratch = new std::string(tooltest::MakeScratchDirectory("mmlkit-help"));
    ASSERT_FALSE(s_scratch->empty());
  }
  static void TearDownTestSuite() {
    delete s_scratch;
    s_scratch = nullptr;
  }

  static ProgramRun Run(const std::vector<std::string>& words) { return tooltest::RunProgram(words, *s_scratch); }

  static std::string* s_scratch;
};

std::string* HelpTextTest::s_scratch = nullptr;

// The blocks of a man page that keep their lines (.nf to .fi), with the
// escapes undone, and every control line that is not one of those the page
// means to write.
struct ManPageReading {
  std::vector<std::string> blocks;
  std::vector<std::string> strayControlLines;
};

std::string Unescaped(const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      if (next == 'e') text += '\\';
      if (next == '-') text += '-';
      // "\&" is nothing.
      continue;
    }
    text += line[i];
  }
  return text;
}

ManPageReading Read(const std::string& page) {
  ManPageReading reading;
  std::istringstream lines(page);
  std::string block;
  bool inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == ".nf") {
      inBlock = true;
      block.clear();
    } else if (line == ".fi") {
      inBlock = false;
      reading.blocks.push_back(block);
    } else if (inBlock) {
      if (!line.empty() && (line[0] == '.' || line[0] == '\'')) reading.strayControlLines.push_back(line);
      block += Unescaped(line) + "\n";
    } else if (!line.empty() && (line[0] == '.' || line[0] == '\'') && line.rfind(".TH ", 0) != 0 &&
               line.rfind(".SH ", 0) != 0) {
      reading.strayControlLines.push_back(line);
    }
  }
  return reading;
}

TEST_F(HelpTextTest, ManPageHoldsEachHelpAsTheProgramPrintsIt) {
  const ManPageReading reading = Read(mmlkit_tool::ManPage("9.8.7"));
  EXPECT_TRUE(reading.strayControlLines.empty()) << reading.strayControlLines.front();
  EXPECT_NE(mmlkit_tool::ManPage("9.8.7").find("\"mmlkit 9.8.7\""), std::string::npos);

  std::vector<std::vector<std::string>> helps = {{"--help"}};
  for (const auto& action : mmlkit_tool::ActionHelps()) helps.push_back({action.name, "--help"});
  for (const auto& arguments : helps) {
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const ProgramRun run = Run(words);
    ASSERT_EQ(run.exitCode, 0) << arguments[0];
    // Each help is one block of the page, whole and unchanged.
    EXPECT_NE(std::find(reading.blocks.begin(), reading.blocks.end(), run.out), reading.blocks.end())
        << arguments[0] << " --help is not in the man page as it stands:\n"
        << run.out;
  }
}

// Lines that need the most care: a leading dot, a backslash and hyphens.
TEST_F(HelpTextTest, ManPageEscapesWhatRoffWouldTakeAsItsOwn) {
  const std::string page = mmlkit_tool::ManPage("1.0.0");
  EXPECT_NE(page.find("\\-\\-help"), std::string::npos);
  for (const std::string& block : Read(page).blocks) {
    EXPECT_EQ(block.find("\\e"), std::string::npos) << "an escape left in: " << block;
  }
}

// A build without a terminal says in the edit action's help that it edits
// only with --keys (or --show, on the system's windows), and refuses an edit without them as its help says.
TEST_F(HelpTextTest, EditHelpTellsWhetherThisBuildHasATerminal) {
  const ProgramRun help = Run({MMLKIT_TOOL_PROGRAM, "edit", "--help"});
#ifdef MMLKIT_SYSTEM_WINDOW_API
  const std::string ways = "--keys or --show";
  const std::string needed = "--keys FILE or --show";
#else
  const std::string ways = "--keys";
  const std::string needed = "--keys FILE";
#endif
  const bool saysKeysOnly = help.out.find("edit\nruns only with " + ways + ".") != std::string::npos;
#ifdef MMLKIT_TOOL_TERMINAL
  EXPECT_FALSE(saysKeysOnly) << help.out;
#else
  EXPECT_TRUE(saysKeysOnly) << help.out;
  const ProgramRun edit = Run({MMLKIT_TOOL_PROGRAM, "edit", "examples/network.json", "ADD CELL"});
  EXPECT_EQ(edit.err, "mmlkit: edit needs a terminal, or " + needed + "; this build has no terminal\n");
  EXPECT_EQ(edit.exitCode, 2);
#endif
}

#ifndef _WIN32
// What the completion offers for a line whose last word is being typed, one
// word a line, as bash would show it.
TEST_F(HelpTextTest, CompletionOffersCommandsOptionsFilesAndTheFilesCommands) {
  const struct {
    std::vector<std::string> words;  // after the program; the last is the one typed
    std::string offered;
  } cases[] = {
      {{""}, "list\nformat\ncheck\nedit\nhelp\n--help\n--version\n"},
      {{"f"}, "format\n"},
      {{"help", "e"}, "edit\n"},
      {{"check", "--"}, "--help\n--max-size\n--json\n"},
      {{"format", "--s"}, "--semantic\n"},
      {{"edit", "--"}, "--help\n--max-size\n--keys\n--size\n--screenshot\n--show\n--set\n--no-semantic\n"},
      {{"list", "examples/netw"}, "examples/network.json\n"},
      {{"format", "examples/network.json", "ADD N"}, "ADD\\ NCELL\n"},
      {{"edit", "--size", "80x24", "examples/network.json", "SET"}, "SET\\ ALMFLT\n"},
      {{"list", "--json", "examples/network.json", "ADD "}, "ADD\\ CELL\nADD\\ NCELL\nADD\\ SIGLNK\nADD\\ EMCNUM\n"},
      // check takes no command, the file's commands are not asked of
      // standard input, and a file that cannot be read offers nothing.
      {{"check", "examples/network.json", ""}, ""},
      {{"list", "-", ""}, ""},
      {{"list", "examples/none.json", ""}, ""},
      {{"edit", "--max-size", ""}, ""},
  };
  for (const auto& c : cases) {
    std::string script = "source tools/cli/mmlkit-completion.bash\nCOMP_WORDS=(" MMLKIT_TOOL_PROGRAM;
    for (const std::string& word : c.words) script += " '" + word + "'";
    script += ")\nCOMP_CWORD=" + std::to_string(c.words.size()) +
              "\n_mmlkit\n((${#COMPREPLY[@]} == 0)) || printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const ProgramRun run = Run({"bash", "-c", script});
    std::string line;
    for (const std::string& word : c.words) line += " " + word;
    EXPECT_EQ(run.out, c.offered) << "mmlkit" << line << "\n" << run.err;
    EXPECT_EQ(run.exitCode, 0) << line;
  }
}
#endif

}  // namespace
