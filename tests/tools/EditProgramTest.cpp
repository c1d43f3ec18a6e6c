// mmlkit edit run as a person or a script runs it: with a --keys file, and
// in a real terminal made by tmux (typing with send-keys, reading the screen
// with capture-pane), on the commands of the example file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using tooltest::ProgramRun;
using tooltest::ReadAll;

// Runs a program with arguments in the source tree; standard input is
// /dev/null, so the edit action has no terminal.
ProgramRun RunCommand(const std::vector<std::string>& words, const std::string& scratch) {
  return tooltest::RunProgram(words, scratch);
}

class EditProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = tooltest::MakeScratchDirectory("mmlkit-edit");
    ASSERT_FALSE(scratch.empty());
  }

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = scratch + "/" + name;
    std::ofstream file(path, std::ios::binary);
    file << text;
    return path;
  }

  ProgramRun Edit(const std::string& command, const std::string& keys, std::vector<std::string> options = {},
                  const std::string& file = "examples/network.json") const {
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM, "edit", "--keys", Write("keys", keys)};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {file, command});
    return RunCommand(words, scratch);
  }
  ProgramRun Format(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {MMLKIT_TOOL_PROGRAM, "format"});
    return RunCommand(arguments, scratch);
  }

  std::string scratch;
};

TEST_F(EditProgramTest, EveryCommandOfTheExampleIsEditedWithItsEditorsAndPrinted) {
  struct Case {
    const char* command;
    const char* keys;
    const char* mml;
  };
  const Case cases[] = {
      // Decimal and text editors; the transmit power is corrected while
      // typed (64 is above 63, so the 4 is taken back).
      {"ADD CELL", "<Enter>12<Down>North gate<Down><Down><Down><Enter>12<Down><Enter>64<Tab>",
       "ADD CELL:CELLID=12,CELLNAME=\"North gate\",BAND=DCS1800,CI=12,TXPOWER=6;\n"},
      // The drop-down list of a dynamic enumeration: a letter chooses, a
      // click on an entry chooses too.
      {"ADD NCELL", "<Enter>7<Down><Enter>h<Tab>", "ADD NCELL:CELLID=7,NBRCELL=HARBOUR;\n"},
      {"ADD NCELL", "<Enter>7<Down><Enter><click 30 5>", "ADD NCELL:CELLID=7,NBRCELL=SOUTH;\n"},
      // The check list of a bit field: a click cycles a box from not given
      // to on; the date picker stores the date it shows.
      {"SET ALMFLT", "<Enter><click 28 3><Esc><Down><Enter><Tab>", "SET ALMFLT:ALMLVL=MINOR-1,STARTDATE=2000&1&1;\n"},
      // Typing on a date row, without Enter, types into the picker.
      {"SET ALMFLT", "<Enter><click 28 3><Esc><Down>20240315<Tab>",
       "SET ALMFLT:ALMLVL=MINOR-1,STARTDATE=2024&3&15;\n"},
      // The IP editor, the hexadecimal and the text editor.
      {"ADD SIGLNK", "<Enter>3<Down><Enter>10.0.0.1<Tab><Down><Enter>1a2B<Down>SCTP<Tab>",
       "ADD SIGLNK:LNKID=3,PEERIP=\"10.0.0.1\",DPC=H'1a2B,LNKTYPE=SCTP;\n"},
      // A Pn number and the check list of a multi-choice enumeration.
      {"ADD EMCNUM", "<Enter>*112#<Down><Enter><click 28 2><click 28 4><Tab>",
       "ADD EMCNUM:NUM=K'*112#,SRV=POLICE&AMBULANCE;\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.command) + ": " + test.keys);
    const ProgramRun run = Edit(test.command, test.keys);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, test.mml);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(EditProgramTest, EscapeCancelsAndACommandThatIsNotReadyGivesTheProblemsFormatGives) {
  const ProgramRun run = Edit("ADD CELL", "<Enter>12<Esc>");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  const ProgramRun format =
      RunCommand({MMLKIT_TOOL_PROGRAM, "format", "--semantic", "examples/network.json", "ADD CELL"}, scratch);
  EXPECT_EQ(format.exitCode, 1);
  EXPECT_EQ(run.err, format.err);
  EXPECT_EQ(run.err.substr(0, 78), "mmlkit: ADD CELL is not ready: Cell ID (CELLID) is mandatory and has no value\n");
}

// What edit prints for values typed is what format prints for the same
// values: the same text, or the same problems naming the same parameter.
TEST_F(EditProgramTest, EditJudgesACommandAsFormatDoes) {
  struct Case {
    const char* name;
    const char* file;
    const char* command;
    const char* keys;
    std::vector<std::string> format;
    int exitCode;
  };
  const Case cases[] = {
      {"the README's example applies the rule",
       "examples/network.json",
       "ADD CELL",
       "<Enter>12<Down>North gate<Tab><F10>",
       {"--semantic", "Cell ID=12", "Cell name=North gate"},
       0},
      {"a value set with --set",
       "examples/network.json",
       "ADD CELL",
       "<Down>North gate<Tab>",
       {"--semantic", "Cell ID=12", "Cell name=North gate"},
       0},
      // The filter drops ';', the quote stays: the text's own field is named.
      {"a quote in a text",
       "examples/types.json",
       "SET VALUES",
       "<Down><Enter>Say \"hi\"; ok<Tab>",
       {"Name=Say \"hi\" ok"},
       1},
      {"nothing given", "examples/types.json", "SET FEATURE", "", {}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> options;
    if (std::string(test.name) == "a value set with --set") options = {"--set", "Cell ID=12"};
    const ProgramRun edit = Edit(test.command, test.keys, options, test.file);
    std::vector<std::string> arguments = {test.file, test.command};
    if (!test.format.empty() && test.format.front() == "--semantic") arguments.insert(arguments.begin(), "--semantic");
    for (const std::string& value : test.format) {
      if (value != "--semantic") arguments.push_back(value);
    }
    const ProgramRun format = Format(arguments);
    EXPECT_EQ(format.exitCode, test.exitCode) << format.err;
    EXPECT_EQ(edit.exitCode, format.exitCode) << edit.err;
    EXPECT_EQ(edit.out, format.out);
    EXPECT_EQ(edit.err, format.err);
  }
}

TEST_F(EditProgramTest, WithoutTheSemanticCopyARuleLeftAsTheValueStopsTheCommand) {
  const ProgramRun run = Edit("ADD CELL", "<Enter>12<Down>North gate<Tab>", {"--no-semantic"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "mmlkit: Cell identity (CI) would be written as \"Equal to Cell ID\", which is not a whole number; its "
            "default \"Equal to Cell ID\" is a rule, which edit applies unless --no-semantic is given\n");
}

TEST_F(EditProgramTest, AValueThatSetRefusesStopsBeforeTheEditing) {
  struct Case {
    std::vector<std::string> options;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {{"--set", "Cell ID=70000"},
       1,
       "mmlkit: Cell ID (CELLID) refuses \"70000\": Cell ID: \"70000\" is not a usable value; Range 0 to 65535\n"},
      {{"--set", "Cell IDD=1"}, 1, "mmlkit: ADD CELL has no parameter \"Cell IDD\"; did you mean \"Cell ID\"?\n"},
      {{"--set", "12"}, 2, "mmlkit edit: \"12\" is not NAME=VALUE\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.options.back());
    const ProgramRun run = Edit("ADD CELL", "<F10>", test.options);
    EXPECT_EQ(run.exitCode, test.exitCode);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, test.err);
  }
}

// Without COMMAND the file's commands are offered: keys move the choice (a
// first letter to the next command it starts), Enter or a click chooses.
TEST_F(EditProgramTest, WithoutACommandThePersonChoosesOne) {
  struct Case {
    const char* keys;
    int exitCode;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"<Down><Enter><Enter>7<Down><Enter>h<Tab><F10>", 0, "ADD NCELL:CELLID=7,NBRCELL=HARBOUR;\n", ""},
      {"a<Enter><Enter>7<Down><Enter>h<Tab><F10>", 0, "ADD NCELL:CELLID=7,NBRCELL=HARBOUR;\n", ""},
      {"<End><Home><click 5 2><Enter>7<Down><Enter>h<Tab><F10>", 0, "ADD NCELL:CELLID=7,NBRCELL=HARBOUR;\n", ""},
      {"<Esc>", 2, "", "mmlkit: no command was chosen\n"},
      {"<Down>", 2, "", "mmlkit: no command was chosen\n"},
      {"<C-c>", 130, "", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    const ProgramRun run =
        RunCommand({MMLKIT_TOOL_PROGRAM, "edit", "--keys", Write("keys", test.keys), "examples/network.json"}, scratch);
    EXPECT_EQ(run.exitCode, test.exitCode);
    EXPECT_EQ(run.out, test.out);
    EXPECT_EQ(run.err, test.err);
  }
}

// The check list opens with every bit not given, whatever its default; a
// click turns a bit on, off, and not given again.
TEST_F(EditProgramTest, ABitFieldGivesTheBitsSetInTheCheckListAndSaysWhyItIsNotReady) {
  struct Case {
    const char* keys;
    const char* out;
  };
  const Case cases[] = {
      {"<Enter><click 28 3><Tab>", "SET FEATURE:FEATURES=HOP-1;\n"},
      {"<Enter><click 28 3><click 28 3><Tab>", "SET FEATURE:FEATURES=HOP-0;\n"},
      {"<Enter><click 28 1><click 28 3><click 28 3><Tab>", "SET FEATURE:FEATURES=MIMO-1&HOP-0;\n"},
      {"<Enter><click 28 3><click 28 3><click 28 3><Tab>", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    const ProgramRun run = Edit("SET FEATURE", test.keys, {}, "examples/types.json");
    EXPECT_EQ(run.out, test.out);
    if (*test.out != '\0') continue;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("\"MIMO\" and \"DRX\" are on by default, which is shown but gives no value"),
              std::string::npos)
        << run.err;
  }
}

TEST_F(EditProgramTest, ControlAndCQuitsPrintingNothing) {
  const ProgramRun run = Edit("ADD CELL", "<Enter>12<Down>North gate<Tab><C-c><F10>");
  EXPECT_EQ(run.exitCode, 130);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(EditProgramTest, TheScreenshotShowsTheEditorOpenWithItsTip) {
  const std::string text = scratch + "/screen.txt";
  const ProgramRun run = Edit("ADD CELL", "<Enter>4", {"--screenshot", text});
  EXPECT_EQ(run.exitCode, 1);
  const std::string screen = ReadAll(text);
  EXPECT_NE(screen.find("*  Cell ID                 4\n"), std::string::npos) << screen;
  // The tip with the limits shows under the cell, and the quit key is named.
  EXPECT_NE(screen.find("*  Cell name               | Range 0 to 65535  |\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("F10 quit"), std::string::npos) << screen;
}

// A screenshot that cannot be written does not lose the edit: its result is
// printed as usual, then the system's reason, and the exit code is 2.
TEST_F(EditProgramTest, AScreenshotThatCannotBeWrittenKeepsTheResultAndSaysWhy) {
  struct Case {
    std::string picture;
    std::string reason;
  };
  // The reason is the C runtime's own.
  const Case cases[] = {
      {scratch, "Is a directory"},
      {"/dev/full", "No space left on device"},
      {scratch + "/missing/screen.svg", "No such file or directory"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.picture);
    const ProgramRun ready = Edit("ADD CELL", "<Enter>12<Down>North gate<Tab>", {"--screenshot", test.picture});
    EXPECT_EQ(ready.exitCode, 2);
    EXPECT_EQ(ready.out, "ADD CELL:CELLID=12,CELLNAME=\"North gate\",BAND=DCS1800,CI=12;\n");
    EXPECT_EQ(ready.err, "mmlkit: cannot write the screenshot " + test.picture + ": " + test.reason + "\n");
    // A command that is not ready gives its problems first.
    const ProgramRun notReady = Edit("ADD CELL", "<Enter>12", {"--screenshot", test.picture});
    EXPECT_EQ(notReady.exitCode, 2);
    EXPECT_EQ(notReady.out, "");
    EXPECT_EQ(notReady.err,
              "mmlkit: ADD CELL is not ready: Cell name (CELLNAME) is mandatory and has no value\n"
              "mmlkit: cannot write the screenshot " + test.picture + ": " + test.reason + "\n");
  }
}

TEST_F(EditProgramTest, UsageErrorsAndBrokenKeyFiles) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::string keys = Write("bad-keys", "<Enter>\n<Entr>\n");
  const Case cases[] = {
      {{"edit", "--keys", keys, "examples/network.json", "ADD CELL"},
       "mmlkit: the key file " + keys + ": line 2: unknown key <Entr>\n"},
      {{"edit", "--keys", scratch, "examples/network.json", "ADD CELL"},
       "mmlkit: cannot read the key file " + scratch + ": it is a directory, not a key file\n"},
      {{"edit", "--keys", scratch + "/missing", "examples/network.json", "ADD CELL"},
       "mmlkit: cannot read the key file " + scratch + "/missing: No such file or directory\n"},
      // A build without curses says that it has no terminal after this.
      {{"edit", "examples/network.json", "ADD CELL"}, "mmlkit: edit needs a terminal, or --keys FILE"},
      {{"edit", "--keys", keys, "--size", "80by24", "examples/network.json", "ADD CELL"},
       "mmlkit edit: --size takes COLUMNSxLINES, as 80x24, not \"80by24\"\nRun \"mmlkit edit --help\" for its "
       "usage.\n"},
      {{"edit", "--keys"}, "mmlkit edit: --keys needs a value\nRun \"mmlkit edit --help\" for its usage.\n"},
      {{"edit", "--keys", Write("keys", "<F10>"), "examples/network.json", "ADD CEL"},
       "mmlkit: no command \"ADD CEL\" in the file; did you mean \"ADD CELL\" or \"ADD NCELL\"?\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.arguments.back());
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM};
    words.insert(words.end(), test.arguments.begin(), test.arguments.end());
    const ProgramRun run = RunCommand(words, scratch);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, test.err.size()), test.err);
  }
}

// A tmux server of its own, killed at the end.
class TmuxTest : public EditProgramTest {
 protected:
  void SetUp() override {
    EditProgramTest::SetUp();
    if (RunCommand({"tmux", "-V"}, scratch).exitCode != 0) GTEST_SKIP() << "tmux is not installed";
    if (RunCommand({MMLKIT_TOOL_PROGRAM, "edit", "examples/network.json", "ADD CELL"}, scratch)
            .err.find("no terminal") != std::string::npos) {
      GTEST_SKIP() << "this build of mmlkit has no terminal (no curses library)";
    }
    socket = "mmlkit-edit-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override {
    if (!socket.empty()) RunCommand({"tmux", "-L", socket, "kill-server"}, scratch);
  }

  // Starts the program in a new UTF-8 terminal of 80 by 24 or another size,
  // on a command or, with none, to choose one; its output and exit code go
  // to files of the scratch directory.
  void Start(const std::string& command, int columns = 80, int lines = 24,
             const std::string& terminal = "TERM=screen") {
    const std::string chosen = command.empty() ? "" : " '" + command + "'";
    const std::string line = "cd '" MMLKIT_SOURCE_DIR "' && '" MMLKIT_TOOL_PROGRAM "' edit examples/network.json" +
                             chosen + " > '" + scratch + "/out' 2> '" + scratch + "/err'; echo \\$? > '" + scratch +
                             "/rc'";
    const ProgramRun run =
        RunCommand({"tmux", "-u", "-L", socket, "-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns),
                    "-y", std::to_string(lines), "env " + terminal + " sh -c \"" + line + "\""},
                   scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  void Resize(int columns, int lines) {
    ASSERT_EQ(RunCommand({"tmux", "-L", socket, "resize-window", "-t", "0", "-x", std::to_string(columns), "-y",
                          std::to_string(lines)},
                         scratch)
                  .exitCode,
              0);
  }
  // Types text as it stands, UTF-8 included.
  void Type(const std::string& text) {
    ASSERT_EQ(RunCommand({"tmux", "-L", socket, "send-keys", "-t", "0", "-l", text}, scratch).exitCode, 0);
  }
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> words = {"tmux", "-L", socket, "send-keys", "-t", "0"};
    words.insert(words.end(), keys.begin(), keys.end());
    ASSERT_EQ(RunCommand(words, scratch).exitCode, 0);
  }
  std::string Screen() {
    return RunCommand({"tmux", "-u", "-L", socket, "capture-pane", "-p", "-t", "0"}, scratch).out;
  }
  // Polls until the condition holds, for at most 20 seconds.
  bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
  }
  bool Shows(const std::string& text) {
    return Eventually([&] { return Screen().find(text) != std::string::npos; });
  }
  // Waits for the program to end; answers its exit code and output.
  ProgramRun Result() {
    ProgramRun run;
    if (!Eventually([&] { return !ReadAll(scratch + "/rc").empty(); })) return run;
    run.exitCode = std::atoi(ReadAll(scratch + "/rc").c_str());
    run.out = ReadAll(scratch + "/out");
    run.err = ReadAll(scratch + "/err");
    return run;
  }

  std::string socket;
};

TEST_F(TmuxTest, ADecimalWithALiveCorrectionAListAndATipThenQuit) {
  Start("ADD CELL");
  ASSERT_TRUE(Shows("ADD CELL: Add cell  (not ready)")) << Screen();
  ASSERT_TRUE(Shows("F10 quit")) << Screen();
  Keys({"Enter", "1", "2"});
  ASSERT_TRUE(Shows("*  Cell name               | Range 0 to 65535  |")) << Screen();
  Keys({"Down", "N", "o", "r", "t", "h", "Down", "Down", "Down", "Enter", "1", "2", "Down", "Enter", "6", "4"});
  // 64 is above the transmit power's limit: the 4 is taken back at once.
  ASSERT_TRUE(Shows("   Transmit power          6\n")) << Screen();
  // The tip under the cell tells the limits and the default.
  ASSERT_TRUE(Shows("Range 0 to 63 Default 40")) << Screen();
  Keys({"Tab"});
  ASSERT_TRUE(Shows("(ready)")) << Screen();
  ASSERT_TRUE(Shows("ADD CELL:CELLID=12,CELLNAME=\"North\",BAND=DCS1800,CI=12,TXPOWER=6;")) << Screen();
  Keys({"F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "ADD CELL:CELLID=12,CELLNAME=\"North\",BAND=DCS1800,CI=12,TXPOWER=6;\n");
}

TEST_F(TmuxTest, ChooseFromTheDroppedListWithTheMouseCancelWithEscapeAndQuitNotReady) {
  Start("ADD NCELL");
  ASSERT_TRUE(Shows("ADD NCELL: Add neighbour cell")) << Screen();
  Keys({"Down", "Enter"});
  ASSERT_TRUE(Shows("HARBOUR")) << Screen();
  Keys({"s", "Tab"});
  ASSERT_TRUE(Shows("*+ Neighbour cell          SOUTH")) << Screen();
  Keys({"Up", "Enter", "9"});
  ASSERT_TRUE(Shows("*  Cell ID                 9")) << Screen();
  ASSERT_TRUE(Shows("F10 quit (keeps the edit)")) << Screen();
  Keys({"Escape"});
  ASSERT_TRUE(Shows("F10 quit and print")) << Screen();
  EXPECT_EQ(Screen().find("Cell ID                 9"), std::string::npos) << Screen();
  Keys({"F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mmlkit: ADD NCELL is not ready: Cell ID (CELLID) is mandatory and has no value\n");
}

TEST_F(TmuxTest, CheckBitsWithTheirThreeStates) {
  Start("SET ALMFLT");
  ASSERT_TRUE(Shows("SET ALMFLT: Set alarm filter")) << Screen();
  Keys({"Enter"});
  ASSERT_TRUE(Shows("[-]Critical")) << Screen();
  // The mouse reporting of the terminal: a click on the box of Minor.
  Keys({"-l", "\x1b[M =$"});
  ASSERT_TRUE(Shows("[x]Minor")) << Screen();
  // A lone Escape needs a moment before the next key's own escape sequence.
  Keys({"Escape"});
  ASSERT_TRUE(Shows("F10 quit and print")) << Screen();
  Keys({"Down", "Enter"});
  ASSERT_TRUE(Shows("F10 quit (keeps the edit)")) << Screen();
  Keys({"Tab", "F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "SET ALMFLT:ALMLVL=MINOR-1,STARTDATE=2000&1&1;\n");
}

// At 80 by 8 three of the six rows show: End selects the last row and the
// list scrolls to it, the title says which rows show, and the editor opens
// on the row where it can be seen.
TEST_F(TmuxTest, TheListScrollsToTheSelectedRowAndTheEditorOnIt) {
  Start("ADD CELL", 80, 8);
  ASSERT_TRUE(Shows("ADD CELL: Add cell  (not ready)  rows 1-")) << Screen();
  Keys({"End"});
  ASSERT_TRUE(Shows(" of 6 ^\n")) << Screen();
  Keys({"Enter", "5"});
  ASSERT_TRUE(Shows("   Transmit power          5")) << Screen();
  Keys({"Tab", "Home"});
  ASSERT_TRUE(Shows("rows 1-")) << Screen();
  ASSERT_TRUE(Shows("*  Cell ID")) << Screen();
  Keys({"C-c"});
  EXPECT_EQ(Result().exitCode, 130);
}

// The status names the selected row's own problem first, as format names
// it; the title never says ready beside a problem.
TEST_F(TmuxTest, TheStatusNamesTheSelectedRowsProblemFirst) {
  Start("ADD CELL", 100, 30);
  ASSERT_TRUE(Shows("F10 quit")) << Screen();
  Keys({"Enter", "1", "2", "Down"});
  Type("Say \"hi\"; ok");
  ASSERT_TRUE(Shows("';' is not taken: it ends an MML command, and MML has no escapes")) << Screen();
  Keys({"Tab"});
  ASSERT_TRUE(Shows("Cell name (CELLNAME) refuses \"Say \"hi\" ok\": MML has no escapes")) << Screen();
  EXPECT_NE(Screen().find("(not ready)"), std::string::npos) << Screen();
  Keys({"F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.find("mmlkit: Cell name (CELLNAME) refuses \"Say \"hi\" ok\""), 0u) << run.err;
}

// A terminal that edit cannot draw on is refused with the reason.
TEST_F(TmuxTest, ATerminalTypeThatCannotBeUsedIsRefusedWithTheReason) {
  struct Case {
    const char* terminal;
    const char* reason;
  };
  const Case cases[] = {
      {"-u TERM", "TERM is not set, so the terminal's type is unknown"},
      {"TERM=dumb", "the terminal type \"dumb\" cannot place the cursor, which edit needs"},
      {"TERM=no-such-terminal", "the terminal type \"no-such-terminal\" is unknown to terminfo"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.terminal);
    std::remove((scratch + "/rc").c_str());
    Start("ADD CELL", 80, 24, test.terminal);
    const ProgramRun run = Result();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string("mmlkit: ") + test.reason +
                           " (set TERM to the terminal's type, as TERM=xterm-256color, or give --keys FILE)\n");
    RunCommand({"tmux", "-L", socket, "kill-server"}, scratch);
  }
}

// Control and C quits at once, also in an editor: nothing is printed, the
// exit code is 130.
TEST_F(TmuxTest, ControlAndCQuitsFromAnEditorPrintingNothing) {
  Start("ADD CELL");
  ASSERT_TRUE(Shows("F10 quit")) << Screen();
  Keys({"Enter", "1", "2"});
  ASSERT_TRUE(Shows("Range 0 to 65535")) << Screen();
  Keys({"C-c"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 130);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// Without a command the person chooses one: a first letter moves to it,
// Enter opens it.
TEST_F(TmuxTest, WithoutACommandAFirstLetterAndEnterChooseOne) {
  Start("");
  ASSERT_TRUE(Shows("ADD EMCNUM")) << Screen();
  Keys({"S", "Enter"});
  ASSERT_TRUE(Shows("SET ALMFLT: Set alarm filter")) << Screen();
  Keys({"F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.find("mmlkit: SET ALMFLT is not ready"), 0u) << run.err;
}

// UTF-8 typed at the terminal is stored whole and drawn in its columns.
TEST_F(TmuxTest, Utf8TypedAtTheTerminalIsStoredWhole) {
  Start("ADD CELL");
  ASSERT_TRUE(Shows("F10 quit")) << Screen();
  Keys({"Enter", "1", "2", "Down"});
  Type("Z\xC3\xBCrich \xE4\xB8\xAD");
  ASSERT_TRUE(Shows("*  Cell name               Z\xC3\xBCrich \xE4\xB8\xAD\n")) << Screen();
  Keys({"BSpace", "BSpace", "Tab", "F10"});
  const ProgramRun run = Result();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "ADD CELL:CELLID=12,CELLNAME=\"Z\xC3\xBCrich\",BAND=DCS1800,CI=12;\n");
}

// A new size ends an edit in progress, keeping its value, so that no editor
// or tip keeps the old size; an editor opened afterwards has the new one.
TEST_F(TmuxTest, AResizeWithAnEditorOpenEndsTheEditAndKeepsItsValue) {
  Start("ADD CELL");
  ASSERT_TRUE(Shows("F10 quit")) << Screen();
  Keys({"Enter", "1", "2"});
  // The terminal library reports a resize ahead of the input not yet read,
  // so the typed text must be in the editor before the terminal changes
  // size; and each size must be seen before the next, or two come as one.
  ASSERT_TRUE(Shows("*  Cell ID                 12")) << Screen();
  ASSERT_TRUE(Shows("Range 0 to 65535")) << Screen();
  Resize(20, 4);
  ASSERT_TRUE(Shows("*+ Cell ID")) << Screen();
  Resize(80, 24);
  ASSERT_TRUE(Shows("*+ Cell ID                 12\n")) << Screen();
  ASSERT_TRUE(Shows("F10 quit and print")) << Screen();
  Keys({"Enter"});
  ASSERT_TRUE(Shows("*  Cell name               | Range 0 to 65535  |")) << Screen();
  Keys({"Escape", "F10"});
  EXPECT_EQ(Result().exitCode, 1);
}

}  // namespace
