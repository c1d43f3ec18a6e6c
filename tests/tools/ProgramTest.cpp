// The built program, run as a user runs it: on the example file and on
// broken files, comparing standard output, standard error and exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"
#include "tools/definitions/DefinitionFile.h"

namespace {

using tooltest::ProgramRun;
using tooltest::ReadAll;

// Tests share one scratch folder for the whole suite and otherwise keep no state. A test writes
// its definition files there, starts the program as a separate process and compares what came
// back. Files of one name replace each other, so a test has to write a file before it runs the
// program on it, as the tests that use "broken.json" do.
class ProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The path is checked in a local variable first, so s_scratch is only ever set to a folder
    // that could be made; ASSERT_FALSE leaves the function when the path is empty.
    const std::string scratch = tooltest::MakeScratchDirectory("mmlkit-program");
    ASSERT_FALSE(scratch.empty());
    // A plain pointer has no constructor or destructor to run at program start or exit, so the
    // string lives exactly from suite setup to suite teardown.
    s_scratch = new std::string(scratch);
  }
  static void TearDownTestSuite() {
    // This frees the string that holds the path. The pointer goes back to null, so a repeated run
    // of the suite starts from the same state as the first.
    delete s_scratch;
    s_scratch = nullptr;
  }

  // Puts text into the scratch folder under name, replacing an earlier file of that name. The
  // length comes from the string, so a NUL byte inside text is written like any other byte.
  static void WriteFile(const std::string& name, const std::string& text) {
    // Binary mode keeps '\n' a single byte on Windows too; the size limits tested below count on
    // exact file sizes.
    std::ofstream file(*s_scratch + "/" + name, std::ios::binary);
    file << text;
  }

  // Runs the program in directory (the source tree by default, so that
  // "examples/network.json" names the example as in the README), with its
  // standard input read from the file input.
  static ProgramRun RunProgram(const std::vector<std::string>& arguments,
                               const std::string& directory = MMLKIT_SOURCE_DIR,
                               const std::string& input = "/dev/null") {
    // The program's own path has to be the first word, because the shared runner takes words[0] as
    // what to start and the rest as its arguments.
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The namespace is needed here: a plain RunProgram would name this member, which hides the
    // shared function.
    return tooltest::RunProgram(words, *s_scratch, directory, input);
  }

  // For tests that run in the source tree and therefore have to name a scratch file by its full
  // path.
  static std::string Scratch() { return *s_scratch; }

  // Replays the transcripts of a README; answers how many there were.
  static std::size_t ReplayTranscripts(const std::string& readmePath);

  // Null outside the span between suite setup and teardown. WriteFile, RunProgram and Scratch
  // dereference it without a check, so they may be called only from within a test of this suite.
  static std::string* s_scratch;
};

std::string* ProgramTest::s_scratch = nullptr;

// Relative to the source tree, which is RunProgram's default directory. The program repeats the
// path as typed in its messages, so expected texts stay the same wherever the tree lies.
constexpr char kExample[] = "examples/network.json";

// One run of "format" with its complete expected output. In the table below a written command goes
// with exit code 0 and an empty err, a refused value or an unready command with 1, and an unknown
// command or a malformed NAME=VALUE with 2.
struct FormatCase {
  std::vector<std::string> arguments;  // after "format"
  std::string out;
  std::string err;
  int exitCode;
};

// Uses EXPECT rather than ASSERT, so one failing run shows its differences in output, errors and
// exit code together, and a table goes on to its next row. A failure is located inside this
// function, which is why the table loops add a trace.
void ExpectRun(const ProgramRun& run, const std::string& out, const std::string& err, int exitCode) {
  EXPECT_EQ(run.out, out);
  EXPECT_EQ(run.err, err);
  EXPECT_EQ(run.exitCode, exitCode);
}

// Each row pins the whole text, so a changed message or an extra line fails. Parameters come out
// in the order of the definition, not of the arguments: the second row gives CI before LAC, yet
// prints LAC=100,CI=7. That row also shows that a parameter may be named by its MML name in
// another case, and that MAX becomes 63, the top of the range 0 to 63.
TEST_F(ProgramTest, FormatPrintsTheCommandOnlyWhenEveryValueIsTakenAndItIsReady) {
  // The rule "Equal to Cell ID" explains several rows. With --semantic, Cell ID=12 yields CI=12
  // and 007 yields 7; without it the rule's text would be written, so the command is refused. A
  // bad Cell ID can therefore bring a second message about CI: 70000 is copied and fails CI's own
  // range, while a Cell ID given twice leaves the rule no earlier value.
  const FormatCase cases[] = {
      {{"--semantic", kExample, "ADD CELL", "Cell ID=12", "Cell name=North gate"},
       "ADD CELL:CELLID=12,CELLNAME=\"North gate\",BAND=DCS1800,CI=12;\n",
       "",
       0},
      {{kExample, "ADD CELL", "CELLID=12", "cellname=North", "Frequency band=GSM 900", "Cell identity=7",
        "Transmit power=MAX", "LAC=100"},
       "ADD CELL:CELLID=12,CELLNAME=\"North\",BAND=GSM900,LAC=100,CI=7,TXPOWER=63;\n",
       "",
       0},
      {{kExample, "ADD NCELL", "Cell ID=12", "Neighbour cell=HARBOUR"},
       "ADD NCELL:CELLID=12,NBRCELL=HARBOUR;\n",
       "",
       0},
      {{kExample, "ADD NCELL", "Cell ID=12", "Neighbour cell=EAST"},
       "",
       "mmlkit: Neighbour cell (NBRCELL) refuses \"EAST\": it takes \"NORTH\", \"SOUTH\" or \"HARBOUR\"\n",
       1},
      {{kExample, "ADD NCELL", "Cell ID=12", "Neighbour cell=NORTH", "Neighbour cell=SOUTH"},
       "",
       "mmlkit: Neighbour cell (NBRCELL) takes one value, not 2 (\"NORTH\" and \"SOUTH\")\n",
       1},
      {{kExample, "ADD SIGLNK", "Link ID=3", "Peer IP address=10.0.0.3", "Destination point code=1a2B"},
       "ADD SIGLNK:LNKID=3,PEERIP=\"10.0.0.3\",DPC=H'1a2B,LNKTYPE=SCTP;\n",
       "",
       0},
      {{kExample, "ADD EMCNUM", "Number=*112#", "Services=Police", "Services=Ambulance"},
       "ADD EMCNUM:NUM=K'*112#,SRV=POLICE&AMBULANCE;\n",
       "",
       0},
      {{kExample, "SET ALMFLT", "Alarm levels=Critical", "Alarm levels=Minor", "Start date=2024-05-01",
        "Start time=9:05"},
       "SET ALMFLT:ALMLVL=CRITICAL-1&MINOR-1,STARTDATE=2024&5&1,STARTTIME=9&5;\n",
       "",
       0},
      {{kExample, "SET ALMFLT", "Alarm levels=Critical", "Start date=2024-13-01", "Start time=noon"},
       "",
       "mmlkit: Start date (STARTDATE) refuses \"2024-13-01\": it takes a date such as 2004-05-01\n"
       "mmlkit: Start time (STARTTIME) refuses \"noon\": it takes a time such as 09:05\n",
       1},
      {{kExample, "SET ALMFLT", "Alarm levels=Critical", "Start date=2024-05-01 10:30", "Start time=13:45:59"},
       "",
       "mmlkit: Start date (STARTDATE) refuses \"2024-05-01 10:30\": the date form has a year, a month and a day, and "
       "no time of day\n"
       "mmlkit: Start time (STARTTIME) refuses \"13:45:59\": the time form has hours and minutes, and no seconds\n",
       1},
      {{kExample, "SET ALMFLT", "Alarm levels=Critical", "Start date=2024-05-01", "Start time=2024-05-01 13:45"},
       "",
       "mmlkit: Start time (STARTTIME) refuses \"2024-05-01 13:45\": the time form has hours and minutes, and no "
       "date\n",
       1},
      {{kExample, "SET ALMFLT", "Alarm levels=Critical", "Start date=2024-05-01 00:00", "Start time=13:45:00"},
       "SET ALMFLT:ALMLVL=CRITICAL-1,STARTDATE=2024&5&1,STARTTIME=13&45;\n",
       "",
       0},
      {{kExample, "ADD CELL", "Cell ID=12", "Cell name=North"},
       "",
       "mmlkit: Cell identity (CI) would be written as \"Equal to Cell ID\", which is not a whole number; its default "
       "\"Equal to Cell ID\" is a rule, which --semantic applies\n",
       1},
      {{"--semantic", kExample, "ADD CELL", "Cell ID=70000", "Cell nam=North", "Frequency band=GSM 950"},
       "",
       "mmlkit: ADD CELL has no parameter \"Cell nam\"; did you mean \"Cell name\"?\n"
       "mmlkit: Cell ID (CELLID) refuses \"70000\": Cell ID: \"70000\" is not a usable value; Range 0 to 65535\n"
       "mmlkit: Frequency band (BAND) refuses \"GSM 950\": it takes \"GSM 900\", \"DCS 1800\" or \"PCS 1900\"; did "
       "you mean \"GSM 900\"?\n"
       "mmlkit: ADD CELL is not ready: Cell name (CELLNAME) is mandatory and has no value\n"
       "mmlkit: Cell identity (CI) would be left out: Cell identity: \"70000\" is not a usable value; Range 0 to "
       "65535\n",
       1},
      {{"--semantic", kExample, "ADD CELL", "Cell ID=12", "Cell ID=13", "Cell name=a\"b", "LAC=twelve"},
       "",
       "mmlkit: Cell ID (CELLID) takes one value, not 2 (\"12\" and \"13\")\n"
       "mmlkit: Cell name (CELLNAME) refuses \"a\"b\": MML has no escapes, and a quoted value cannot hold '\"', ';' "
       "or control characters\n"
       "mmlkit: Location area code (LAC) refuses \"twelve\": a decimal value is typed as digits, without a sign\n"
       "mmlkit: Cell identity (CI) would be written as \"Equal to Cell ID\", which is not a whole number; its rule "
       "\"Equal to Cell ID\" found no earlier value\n",
       1},
      {{kExample, "ADD SIGLNK", "Link ID=3", "Peer IP address=10.0.0.300", "DPC=1G", "Link type=UDP"},
       "",
       "mmlkit: Link type (LNKTYPE) is constant, always written as SCTP, and takes no value\n"
       "mmlkit: Peer IP address (PEERIP) refuses \"10.0.0.300\": a field of an IP address is 0 to 255\n"
       "mmlkit: Destination point code (DPC) refuses \"1G\": a hexadecimal value holds only digits and a to f\n",
       1},
      {{kExample, "ADD EMCNUM", "Number=112x", "Services=Polise"},
       "",
       "mmlkit: Number (NUM) refuses \"112x\": a Pn number holds only digits, '*', '#' and a to e\n"
       "mmlkit: Services (SRV) refuses \"Polise\": it takes \"Police\", \"Fire\" or \"Ambulance\"; did you mean "
       "\"Police\"?\n",
       1},
      {{kExample, "ADD EMCNUM"},
       "",
       "mmlkit: ADD EMCNUM is not ready: Number (NUM) is mandatory and has no value\n"
       "mmlkit: ADD EMCNUM is not ready: Services (SRV) is mandatory and has no value; it takes \"Police\", \"Fire\" "
       "or \"Ambulance\"\n",
       1},
      {{"--semantic", kExample, "ADD CELL", "Cell ID=007", "Cell name=x", "Location area code=1&2",
        "Transmit power=MAX"},
       "ADD CELL:CELLID=7,CELLNAME=\"x\",BAND=DCS1800,LAC=1,CI=7,TXPOWER=63;\n",
       "",
       0},
      {{"--semantic", kExample, "ADD CELL", "Cell ID=+5", "Cell name=x", "Location area code=-0",
        "Transmit power=6\b3"},
       "",
       "mmlkit: Cell ID (CELLID) refuses \"+5\": a decimal value is typed as digits, without a sign\n"
       "mmlkit: Location area code (LAC) refuses \"-0\": a decimal value is typed as digits, without a sign\n"
       "mmlkit: Transmit power (TXPOWER) refuses \"6\\u00083\": a decimal value is typed as digits, without a "
       "sign\n"
       "mmlkit: Cell identity (CI) would be written as \"Equal to Cell ID\", which is not a whole number; its rule "
       "\"Equal to Cell ID\" found no earlier value\n",
       1},
      {{kExample, "ADD CELLS"},
       "",
       "mmlkit: no command \"ADD CELLS\" in the file; did you mean \"ADD CELL\" or "
       "\"ADD NCELL\"?\n",
       2},
      {{kExample, "ADD CELL", "Cell ID"}, "", "mmlkit format: \"Cell ID\" is not NAME=VALUE\n", 2},
  };
  for (const FormatCase& test : cases) {
    // Rows leave out the subcommand, so it is put in front of their arguments here.
    std::vector<std::string> arguments = {"format"};
    arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
    std::string trace;
    // Brackets keep the arguments apart, since many of them hold blanks, as in [ADD CELL] [Cell
    // ID=12].
    for (const std::string& argument : arguments) trace += " [" + argument + "]";
    // The trace lasts until the end of this iteration and is what tells a failing row from the
    // others.
    SCOPED_TRACE(trace);
    ExpectRun(RunProgram(arguments), test.out, test.err, test.exitCode);
  }
}

// These texts mirror examples/network.json line by line, so an edit to that file has to be carried
// over here. The column widths follow the longest entry: "SET ALMFLT" and "ADD SIGLNK" have 10
// characters, and two blanks separate the columns.
TEST_F(ProgramTest, ListShowsTheCommandsAndOneCommandsParameters) {
  ExpectRun(RunProgram({"list", kExample}),
            "ADD CELL    Add cell              6 parameters\n"
            "ADD NCELL   Add neighbour cell    2 parameters\n"
            "SET ALMFLT  Set alarm filter      3 parameters\n"
            "ADD SIGLNK  Add signalling link   4 parameters\n"
            "ADD EMCNUM  Add emergency number  2 parameters\n",
            "", 0);
  // An enumeration marks its default among its items, while a number gets a line of its own for
  // it. The default of CI is printed as the rule's text, because list has no cell ID to work it
  // out from.
  ExpectRun(RunProgram({"list", kExample, "ADD CELL"}),
            "ADD CELL: Add cell, 6 parameters\n"
            "CELLID    \"Cell ID\"             decimal, mandatory, locate key\n"
            "          Range 0 to 65535\n"
            "CELLNAME  \"Cell name\"           text, mandatory\n"
            "          Format: up to 32 letters, digits or blanks\n"
            "BAND      \"Frequency band\"      enumeration, mandatory\n"
            "          Items: \"GSM 900\" (GSM900), \"DCS 1800\" (DCS1800, default), \"PCS 1900\" (PCS1900)\n"
            "LAC       \"Location area code\"  decimal, optional\n"
            "          Range 1 to 65533\n"
            "          Default 1\n"
            "CI        \"Cell identity\"       decimal, mandatory\n"
            "          Range 0 to 65535\n"
            "          Default Equal to Cell ID\n"
            "TXPOWER   \"Transmit power\"      decimal, optional\n"
            "          Range 0 to 63\n"
            "          Default 40\n",
            "", 0);
  // The items of NBRCELL are listed under an event rather than as the parameter's own; they are
  // the same three that format names when it refuses EAST.
  ExpectRun(RunProgram({"list", kExample, "ADD NCELL"}),
            "ADD NCELL: Add neighbour cell, 2 parameters\n"
            "CELLID   \"Cell ID\"         decimal, mandatory, locate key\n"
            "         Range 0 to 65535\n"
            "NBRCELL  \"Neighbour cell\"  enumeration, mandatory\n"
            "         Items of event CELLS: \"NORTH\", \"SOUTH\" and \"HARBOUR\"\n",
            "", 0);
  // The bits marked as on by default only describe the definition. Once levels are given, format
  // writes just those: Critical and Minor become CRITICAL-1&MINOR-1, without Major.
  ExpectRun(RunProgram({"list", kExample, "SET ALMFLT"}),
            "SET ALMFLT: Set alarm filter, 3 parameters\n"
            "ALMLVL     \"Alarm levels\"  bit field, mandatory\n"
            "           Bits: \"Critical\" (CRITICAL, on by default), \"Major\" (MAJOR, on by default), \"Minor\" "
            "(MINOR), \"Warning\" (WARNING)\n"
            "STARTDATE  \"Start date\"    date, mandatory\n"
            "           Format: YYYY-MM-DD\n"
            "STARTTIME  \"Start time\"    time, optional\n"
            "           Format: HH:MM\n",
            "", 0);
  // A constant parameter shows its fixed value where the others show mandatory or optional, as the
  // user cannot set it; format refuses "Link type=UDP" for the same reason.
  ExpectRun(RunProgram({"list", kExample, "ADD SIGLNK"}),
            "ADD SIGLNK: Add signalling link, 4 parameters\n"
            "LNKID    \"Link ID\"                 decimal, mandatory, locate key\n"
            "         Range 0 to 1023\n"
            "PEERIP   \"Peer IP address\"         IP address, mandatory\n"
            "DPC      \"Destination point code\"  hexadecimal, mandatory\n"
            "         Format: hexadecimal, as 1A2B\n"
            "LNKTYPE  \"Link type\"               text, constant SCTP\n",
            "", 0);
}

// Names beyond ASCII line up by the columns they take on a screen, not by
// their bytes; a value beyond ASCII is written byte for byte.
TEST_F(ProgramTest, ListAlignsTextBeyondAsciiByDisplayWidth) {
  WriteFile("utf8.json", R"({"commands": [
    {"m_szCmdName": "SET GR\u00d6SSE", "m_szCmdDisplayName": "Gr\u00f6\u00dfe setzen", "m_aParas": [
      {"m_nParaType": 1, "m_szMMLName": "NAME", "m_szDisplayName": "Gr\u00f6\u00dfe"},
      {"m_nParaType": 1, "m_szMMLName": "CITY", "m_szDisplayName": "City", "m_bMustGive": 0}]},
    {"m_szCmdName": "SET SIZE", "m_szCmdDisplayName": "Set size", "m_aParas": []}]})");
  // The runs below stay in the source tree, so the file needs its full path.
  const std::string file = Scratch() + "/utf8.json";
  // The longer name takes 10 columns but 11 bytes, so "SET SIZE" with its 8 columns is followed by
  // 2 blanks of padding and 2 of separation; padding by bytes would give one more. The literals
  // are split before the "e" because a hexadecimal escape takes in every hexadecimal digit after
  // it, and \x9Fe would be one escape.
  ExpectRun(RunProgram({"list", file}),
            "SET GR\xC3\x96SSE  Gr\xC3\xB6\xC3\x9F" "e setzen  2 parameters\n"
            "SET SIZE    Set size      0 parameters\n",
            "", 0);
  ExpectRun(RunProgram({"list", file, "SET GR\xC3\x96SSE"}),
            "SET GR\xC3\x96SSE: Gr\xC3\xB6\xC3\x9F" "e setzen, 2 parameters\n"
            "NAME  \"Gr\xC3\xB6\xC3\x9F" "e\"  text, mandatory\n"
            "CITY  \"City\"   text, optional\n",
            "", 0);
  // The command, the parameter name and the value all arrive as UTF-8 arguments. CITY is optional
  // and not given, so it is left out of the command.
  ExpectRun(RunProgram({"format", file, "SET GR\xC3\x96SSE", "Gr\xC3\xB6\xC3\x9F" "e=Z\xC3\xBCrich"}),
            "SET GR\xC3\x96SSE:NAME=\"Z\xC3\xBCrich\";\n", "", 0);
}

// Every command of every example file, listed and formatted without values:
// each run ends by itself, a list names the command, and a format either
// prints a command text or refuses with exit code 1.
TEST_F(ProgramTest, EveryCommandOfEveryExampleIsListedAndFormatted) {
  // Counted so that the check after the loop can tell a folder without examples from one whose
  // examples all pass.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MMLKIT_SOURCE_DIR) + "/examples")) {
    // The iterator does not descend and a folder is not a regular file, so the deliberately bad
    // files in examples/broken stay out of this test.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    ++files;
    // The program gets the path relative to the source tree it runs in, while the test itself
    // reads the file through the iterator's path.
    const std::string file = "examples/" + entry.path().filename().string();
    std::string text;
    std::string error;
    // The definition is also loaded inside the test, to learn the command names without taking
    // them from the output under test. ASSERT ends the test on a failure, because the loop below
    // would have nothing to go by.
    ASSERT_TRUE(mmlkit_tool::ReadTextFile(entry.path().string(), text, error)) << error;
    mmlkit_tool::DefinitionFile definition;
    // Whatever LoadDefinition returns counts as a problem, so an example has to load without one
    // before its commands are tried.
    ASSERT_TRUE(mmlkit_tool::LoadDefinition(text, definition).empty()) << file;
    ASSERT_FALSE(definition.commands.empty()) << file;
    for (const auto& command : definition.commands) {
      const std::string name = command->m_szCmdName.Str();
      SCOPED_TRACE(file + " " + name);
      const ProgramRun listed = RunProgram({"list", file, name});
      EXPECT_EQ(listed.exitCode, 0) << listed.err;
      // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
      // The heading of a list has a blank after the colon, as in "ADD CELL: Add cell"; a command
      // text has none.
      EXPECT_EQ(listed.out.rfind(name + ": ", 0), 0u) << listed.out;
      // No values are given, so a command with a mandatory parameter that has no default is
      // refused. Which commands those are depends on the example, hence both outcomes are
      // accepted.
      const ProgramRun formatted = RunProgram({"format", file, name});
      if (formatted.exitCode == 0) {
        EXPECT_EQ(formatted.out.rfind(name + ":", 0), 0u) << formatted.out;
        EXPECT_EQ(formatted.out.substr(formatted.out.size() - 2), ";\n");
      } else {
        // Any code other than 0 and 1 fails here, including 2 for a bad file or bad usage and the
        // codes from 128 up for a run ended by a signal.
        EXPECT_EQ(formatted.exitCode, 1) << formatted.err;
        // A refused command must leave standard output empty, so that a caller who redirects it
        // never gets part of a command.
        EXPECT_EQ(formatted.out, "");
        EXPECT_NE(formatted.err, "");
      }
    }
  }
  // Without this the test would pass when the folder holds no example, as the loop body would
  // never run.
  EXPECT_GE(files, 1u);
}

TEST_F(ProgramTest, CheckPassesTheExample) {
  // The 17 parameters are the sum of the counts that list prints for the five commands: 6, 2, 3, 4
  // and 2.
  ExpectRun(RunProgram({"check", kExample}), "examples/network.json: no problems in 5 commands with 17 parameters\n",
            "", 0);
}

// A definition file's text with the complete report expected for it. The field what only labels
// the row in a failure; output and exit code are not stored, because every row expects an empty
// output and code 2.
struct BrokenCase {
  const char* what;
  std::string file;
  std::string err;
};

// Besides the wording, each row fixes the line and column of every problem and the closing count,
// so a report that comes twice or on top of the expected ones fails as well.
TEST_F(ProgramTest, CheckReportsEachKindOfBadInputAndNothingElse) {
  // The inside of a valid parameter without its braces, so a row can append one bad field and have
  // nothing else wrong. It is 62 characters long, and the expected columns depend on that.
  const std::string parameter = R"("m_szMMLName": "ID", "m_nParaType": 0, "m_szDisplayName": "Id")";
  // The text before the first parameter takes 52 characters, so that parameter's brace is at
  // column 53 and the body above starts at 54. An appended field such as "m_szRemarks" then starts
  // at 118 and its value at 133, the column expected for it. Changing this wrapper or the body
  // shifts the columns in the rows.
  const auto command = [](const std::string& parameters) {
    return "{\"commands\": [{\"m_szCmdName\": \"ADD X\", \"m_aParas\": [" + parameters + "]}]}";
  };
  // Ends just before the parameter's number, which each row adds with its name, as in "1 (ID): ".
  const auto at = [](int line, int column) {
    return "broken.json:" + std::to_string(line) + ":" + std::to_string(column) + ": command 1 (ADD X), parameter ";
  };
  // Problems are expected in the order the program finds them, not by position. In "several at
  // once" the two values of a wrong type, at columns 128 and 208, come before the type code at
  // 170; for two parameters of one name, the display name at 178 comes before the MML name at 135.
  const BrokenCase cases[] = {
      {"malformed JSON", "{\n  \"commands\": [\n    {\"m_szCmdName\": \"X\",}\n  ]\n}\n",
       "broken.json:3:25: malformed JSON: syntax error while parsing object key - unexpected '}'; expected string "
       "literal\nmmlkit: broken.json has 1 problem\n"},
      {"unknown field", command("{" + parameter + ", \"m_szRemarks\": \"\"}"),
       at(1, 133) +
           "1 (ID): unknown field \"m_szRemarks\"; did you mean \"m_szRemark\"?\nmmlkit: broken.json has 1 problem\n"},
      {"wrong type", command("{" + parameter + ", \"m_bMustGive\": \"no\"}"),
       at(1, 133) + "1 (ID): m_bMustGive must be true, false or a whole number, not \"no\"\n"
                    "mmlkit: broken.json has 1 problem\n"},
      {"type code without class", command(R"({"m_szMMLName": "ID", "m_nParaType": 10, "m_szDisplayName": "Id"})"),
       at(1, 90) +
           "1 (ID): m_nParaType is missing or 10: it selects no parameter class, so the library would skip the "
           "parameter; use 0 decimal, 1 text, 3 enumeration, 4 bit field, 5 Pn, 6 hexadecimal, 7 date, 8 time or "
           "9 IP address\nmmlkit: broken.json has 1 problem\n"},
      {"enumeration lists", command(R"({"m_szMMLName": "B", "m_nParaType": 3, "m_szDisplayName": "b",
                                        "m_aEnumValue": ["X", "Y"], "m_aEnumName": ["x"]})"),
       at(1, 53) +
           "1 (B): enumeration lists of different lengths: m_aEnumValue has 2, m_aEnumName 1 and m_aEnumDefault 0 "
           "items; item i of each list belongs to item i of the others\nmmlkit: broken.json has 1 problem\n"},
      {"two parameters of one name", command("{" + parameter + "}, {" + parameter + "}"),
       at(1, 178) +
           "2 (ID): has the same display name \"Id\" as parameter 1 (ID); a host sets parameters by display name "
           "and reaches only the first of them\n" +
           at(1, 135) +
           "2 (ID): has the same MML name \"ID\" as parameter 1 (ID); the command text would carry it twice\n"
           "mmlkit: broken.json has 2 problems\n"},
      {"several at once",
       command("{" + parameter +
               ", \"m_nMax\": \"9\"}, {\"m_szMMLName\": \"T\", \"m_nParaType\": 11, "
               "\"m_szDisplayName\": \"t\", \"m_nMin\": 1.5}"),
       at(1, 128) + "1 (ID): m_nMax must be a whole number, not \"9\"\n" + at(1, 208) +
           "2 (T): m_nMin must be a whole number, not 1.5\n" + at(1, 170) +
           "2 (T): m_nParaType 11 selects no parameter class, so the library would skip the parameter; use 0 "
           "decimal, 1 text, 3 enumeration, 4 bit field, 5 Pn, 6 hexadecimal, 7 date, 8 time or 9 IP address\n"
           "mmlkit: broken.json has 3 problems\n"},
  };
  for (const BrokenCase& test : cases) {
    SCOPED_TRACE(test.what);
    // Every row reuses one file name, so all expected messages can begin with "broken.json".
    WriteFile("broken.json", test.file);
    // Running in the scratch folder lets the file go by its bare name, which keeps the temporary
    // path out of the messages.
    ExpectRun(RunProgram({"check", "broken.json"}, Scratch()), "", test.err, 2);
  }
}

// Names and constants that MML cannot carry: check reports each, escaped,
// and format refuses the command that holds them, while the file's other
// commands are still formatted.
TEST_F(ProgramTest, FormatRefusesACommandWhoseDefinitionTextsWouldBreakTheText) {
  WriteFile("texts.json", R"({"commands": [
      {"m_szCmdName": "ADD X;RMV Y", "m_aParas": [{"m_szMMLName": "A", "m_nParaType": 1, "m_szDisplayName": "a"}]},
      {"m_szCmdName": "ADD Y", "m_aParas": [
        {"m_szMMLName": "N\nO", "m_nParaType": 1, "m_szDisplayName": "n"},
        {"m_szMMLName": "C", "m_nParaType": 0, "m_szDisplayName": "c", "m_bConstant": 1,
         "m_szConstValue": "1;RMV CELL:CELLID=1"}]},
      {"m_szCmdName": "ADD Z", "m_aParas": [{"m_szMMLName": "Z\u0000", "m_nParaType": 1, "m_szDisplayName": "z",
                                             "m_bMustGive": 0}, {"m_szMMLName": "W", "m_nParaType": 1,
                                             "m_szDisplayName": "w"}]}]})");
  // Shared by the reports of check on both files of this test; the messages of format are worded
  // differently.
  const std::string holds = " cannot be written into MML text: it holds ";
  ExpectRun(RunProgram({"check", "texts.json"}, Scratch()), "",
            "texts.json:2:23: command 1 (ADD X;RMV Y): m_szCmdName \"ADD X;RMV Y\"" + holds +
                "';', and MML has no escapes\n"
                "texts.json:4:25: command 2 (ADD Y), parameter 1 (N\\nO): m_szMMLName \"N\\nO\"" +
                holds +
                "a control character (\\n), and MML has no escapes\n"
                "texts.json:6:28: command 2 (ADD Y), parameter 2 (C): m_szConstValue \"1;RMV CELL:CELLID=1\"" +
                holds +
                "';' outside double quotes, and MML has no escapes\n"
                "texts.json:7:61: command 3 (ADD Z), parameter 1 (Z\\u0000): m_szMMLName \"Z\\u0000\"" +
                holds +
                "a control character (\\u0000), and MML has no escapes\n"
                "mmlkit: texts.json has 4 problems\n",
            2);
  // The file loads although check finds problems in it, so format answers with 1 for this one
  // command. A file that cannot be used at all gives 2, as
  // FormatAndListRefuseABrokenFileWithItsProblems shows.
  ExpectRun(RunProgram({"format", "texts.json", "ADD X;RMV Y", "a=1"}, Scratch()), "",
            "mmlkit: ADD X;RMV Y cannot be written: its name (m_szCmdName) holds ';', and MML has no escapes\n", 1);
  // Nothing is given for c, yet it stops the command: a constant is always written, so its text
  // matters in every call. Both obstacles are reported in one run.
  ExpectRun(RunProgram({"format", "texts.json", "ADD Y", "n=1"}, Scratch()), "",
            "mmlkit: ADD Y cannot be written: the MML name (m_szMMLName) of n (N\\nO) holds a control character "
            "(\\n), and MML has no escapes\n"
            "mmlkit: ADD Y cannot be written: the constant value (m_szConstValue) \"1;RMV CELL:CELLID=1\" of c (C) "
            "holds ';' outside double quotes, and MML has no escapes\n",
            1);
  // An optional parameter stops its command only once it is given.
  ExpectRun(RunProgram({"format", "texts.json", "ADD Z", "w=1"}, Scratch()), "ADD Z:W=\"1\";\n", "", 0);
  ExpectRun(RunProgram({"format", "texts.json", "ADD Z", "w=1", "z=2"}, Scratch()), "",
            "mmlkit: ADD Z cannot be written: the MML name (m_szMMLName) of z (Z\\u0000) holds a control character "
            "(\\u0000), and MML has no escapes\n",
            1);
  // A name ends at '=', and an MML name is one word; a command name may
  // hold blanks.
  WriteFile("names.json", R"({"commands": [
      {"m_szCmdName": "SET E=1", "m_aParas": [{"m_szMMLName": "A", "m_nParaType": 1, "m_szDisplayName": "a"}]},
      {"m_szCmdName": "SET F", "m_aParas": [{"m_szMMLName": "C=D", "m_nParaType": 1, "m_szDisplayName": "c"},
                                            {"m_szMMLName": "E F", "m_nParaType": 1, "m_szDisplayName": "e"}]}]})");
  // Ends with the line break, so it can close a message in both expectations below.
  const std::string blank = "a blank (an MML name is one word), and MML has no escapes\n";
  ExpectRun(RunProgram({"check", "names.json"}, Scratch()), "",
            "names.json:2:23: command 1 (SET E=1): m_szCmdName \"SET E=1\"" + holds +
                "'=', and MML has no escapes\n"
                "names.json:3:61: command 2 (SET F), parameter 1 (C=D): m_szMMLName \"C=D\"" +
                holds +
                "'=', and MML has no escapes\n"
                "names.json:4:61: command 2 (SET F), parameter 2 (E F): m_szMMLName \"E F\"" +
                holds + blank + "mmlkit: names.json has 3 problems\n",
            2);
  ExpectRun(RunProgram({"format", "names.json", "SET E=1", "a=1"}, Scratch()), "",
            "mmlkit: SET E=1 cannot be written: its name (m_szCmdName) holds '=', and MML has no escapes\n", 1);
  // Both values would be acceptable, but each parameter's name stops the command, and each gets
  // its own line in the order of the definition.
  ExpectRun(RunProgram({"format", "names.json", "SET F", "c=2", "e=3"}, Scratch()), "",
            "mmlkit: SET F cannot be written: the MML name (m_szMMLName) of c (C=D) holds '=', and MML has no "
            "escapes\n"
            "mmlkit: SET F cannot be written: the MML name (m_szMMLName) of e (E F) holds " +
                blank,
            1);
}

// A hint names the items of the parameter it is about, and suggests only
// for a value that was given.
TEST_F(ProgramTest, ItemHintsBelongToTheirParameter) {
  // Each parameter has a single item of its own, so a hint that mixed up the two lists would show
  // at once.
  WriteFile("items.json", R"({"commands": [{"m_szCmdName": "ADD Q", "m_aParas": [
      {"m_szMMLName": "P", "m_nParaType": 3, "m_szDisplayName": "p", "m_aEnumValue": ["Q"], "m_aEnumName": ["q"]},
      {"m_szMMLName": "R", "m_nParaType": 3, "m_szDisplayName": "r", "m_aEnumValue": ["S"], "m_aEnumName": ["s"]}]}]})");
  // The value "Q" is refused although it is the item's MML value: the accepted text is its display
  // name "q", which is also close enough to be suggested. For r nothing was given, so its items
  // are named without a suggestion.
  ExpectRun(RunProgram({"format", "items.json", "ADD Q", "p=Q"}, Scratch()), "",
            "mmlkit: p (P) refuses \"Q\": it takes \"q\"; did you mean \"q\"?\n"
            "mmlkit: ADD Q is not ready: r (R) is mandatory and has no value; it takes \"s\"\n",
            1);
}

TEST_F(ProgramTest, FormatAndListRefuseABrokenFileWithItsProblems) {
  // The command list is empty but valid, which leaves the entry under "strings" as the only
  // problem. Its value starts at column 37.
  WriteFile("broken.json", "{\"commands\": [], \"strings\": {\"797\": \"%d\"}}");
  // The closing line points to "mmlkit check" because format and list print it; the reports of
  // check itself end after the count.
  const std::string problems =
      "broken.json:1:37: strings: string 797 must take two whole numbers, the lower and then the upper limit (two %d), "
      "not \"%d\"\n"
      "mmlkit: broken.json has 1 problem; \"mmlkit check\" lists them alone\n";
  // The file has no command ADD X either, but only the file's own problem is reported: the
  // definition is judged before the command is looked up.
  ExpectRun(RunProgram({"format", "broken.json", "ADD X"}, Scratch()), "", problems, 2);
  ExpectRun(RunProgram({"list", "broken.json"}, Scratch()), "", problems, 2);
  ExpectRun(RunProgram({"check", "missing.json"}, Scratch()), "",
            "mmlkit: cannot read missing.json: No such file or directory\n", 2);
}

// What is not a regular file, or is larger than the limit, is refused
// before it is read whole; standard input is read up to the limit too.
TEST_F(ProgramTest, SpecialAndOversizedFilesAreRefusedBeforeTheyAreRead) {
  // This text is exactly 16 bytes long. The rows with a limit of 15 and of 16 use that to show
  // that a file as large as the limit is still accepted.
  WriteFile("small.json", "{\"commands\": []}");
  // The length has to be given, because a string built from the literal alone would end at the
  // NUL. It is 16 bytes of valid JSON, the NUL and 8 more bytes, 25 in all, so the NUL is reported
  // at column 17.
  WriteFile("nul-byte.json", std::string("{\"commands\": []}\0{\"x\": 1}", 25));
  // 1e999 is well-formed JSON but beyond the range of a double. The expected column 55 is that of
  // its last character.
  WriteFile("overflow.json", "{\"commands\": [{\"m_szCmdName\": \"X\", \"m_nCmdData1\": 1e999}]}");
  const std::string notRegular =
      ": it is not a regular file (a device, a pipe or a socket may never end); give standard input as -\n";
  // These rows also choose the standard input: a path that begins with '/' is used as it is, and
  // any other name means a file in the scratch folder. With "-" the endless device is not refused
  // for its kind; reading stops at the default limit of 16777216 bytes, which is 16 MiB.
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int exitCode;
  } cases[] = {
      {{"check", "/dev/zero"}, "/dev/null", "", "mmlkit: cannot read /dev/zero" + notRegular, 2},
      {{"format", "/dev/urandom", "ADD X"}, "/dev/null", "", "mmlkit: cannot read /dev/urandom" + notRegular, 2},
      {{"list", "."}, "/dev/null", "", "mmlkit: cannot read .: it is a directory, not a definition file\n", 2},
      {{"check", "-"},
       "/dev/zero",
       "",
       "mmlkit: cannot read -: it is larger than 16777216 bytes; --max-size BYTES raises the limit\n",
       2},
      {{"check", "--max-size", "15", "small.json"},
       "/dev/null",
       "",
       "mmlkit: cannot read small.json: it is larger than 15 bytes; --max-size BYTES raises the limit\n",
       2},
      {{"check", "--max-size=16", "small.json"},
       "/dev/null",
       "small.json: no problems in 0 commands with 0 parameters\n",
       "",
       0},
      {{"check", "-"}, "small.json", "-: no problems in 0 commands with 0 parameters\n", "", 0},
      {{"check", "nul-byte.json"},
       "/dev/null",
       "",
       "nul-byte.json:1:17: malformed JSON: a NUL byte, which JSON text cannot hold\n"
       "mmlkit: nul-byte.json has 1 problem\n",
       2},
      {{"check", "overflow.json"},
       "/dev/null",
       "",
       "overflow.json:1:55: malformed JSON: number overflow parsing '1e999'\nmmlkit: overflow.json has 1 problem\n",
       2},
      {{"check", "--max-size", "0", "small.json"},
       "/dev/null",
       "",
       "mmlkit check: --max-size takes a whole number of bytes above 0, not \"0\"\n"
       "Run \"mmlkit check --help\" for its usage.\n",
       2},
  };
  for (const auto& test : cases) {
    std::string trace;
    for (const std::string& argument : test.arguments) trace += " [" + argument + "]";
    // The input is part of the trace because two rows have the same arguments, "check -", and
    // differ only in what they read.
    SCOPED_TRACE(trace + " < " + test.input);
#ifdef _WIN32
    // Windows has no endless devices to read (its NUL reads as empty).
    const auto isEndlessDevice = [](const std::string& word) { return word == "/dev/zero" || word == "/dev/urandom"; };
    // The device may be the standard input or one of the arguments, so both are searched. Rows
    // that use only /dev/null still run, as the runner maps that name to the system's null device.
    if (isEndlessDevice(test.input) ||
        std::any_of(test.arguments.begin(), test.arguments.end(), isEndlessDevice)) {
      continue;
    }
#endif
    // With its full path the file is found whatever the current folder is when the input is
    // opened.
    const std::string input = test.input[0] == '/' ? test.input : Scratch() + "/" + test.input;
    ExpectRun(RunProgram(test.arguments, Scratch(), input), test.out, test.err, test.exitCode);
  }
}

TEST_F(ProgramTest, CheckReportsTheBrokenExamples) {
  ExpectRun(RunProgram({"check", "examples/broken/syntax.json"}), "",
            "examples/broken/syntax.json:7:9: malformed JSON: syntax error while parsing array - unexpected '{'; "
            "expected ']'\nmmlkit: examples/broken/syntax.json has 1 problem\n",
            2);
  // Only the exit code, the empty output and the final count are checked here, so the wording of
  // the single messages can change without touching this test.
  const ProgramRun run = RunProgram({"check", "examples/broken/records.json"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("mmlkit: examples/broken/records.json has 5 problems\n"), std::string::npos);
}

// The words of a shell command line that quotes with double quotes only.
std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // While this is set, blanks belong to the word. A quote that is never closed makes the rest of
  // the line part of one word.
  bool quoted = false;
  // Kept apart from word being empty, so that "" still counts as a word with no characters while
  // blanks in a row add none.
  bool inWord = false;
  for (const char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (ch == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  // The last word has no blank after it to push it, so it is added here.
  if (inWord) words.push_back(word);
  return words;
}

// Every transcript in a README ("$ build/bin/mmlkit ..." and the lines
// after it, up to the next command or the end of the block) is what the
// program prints, standard output then standard error; a "..." line ends a
// transcript that shows only the beginning.
std::size_t ProgramTest::ReplayTranscripts(const std::string& readmePath) {
  // An unreadable file gives an empty text and so no transcripts; the caller notices by the count
  // returned.
  std::istringstream readme(ReadAll(readmePath));
  // The four blanks are the indentation of a code block in Markdown. The trailing blank is part of
  // the prompt, so what is left of the line is just the arguments.
  const std::string prompt = "    $ build/bin/mmlkit ";
  std::vector<std::pair<std::string, std::string>> transcripts;  // command line, expected output
  std::string line;
  bool inTranscript = false;
  while (std::getline(readme, line)) {
    if (line.rfind(prompt, 0) == 0) {
      // Starting the next command also ends the transcript before it; its expected output begins
      // empty and grows line by line.
      transcripts.emplace_back(line.substr(prompt.size()), std::string());
      inTranscript = true;
    } else if (inTranscript && line.rfind("    $ ", 0) != 0 && line.rfind("    ", 0) == 0) {
      // Takes off the block's indentation and puts back the line break that getline removed, so
      // the text can be compared with the output byte for byte.
      transcripts.back().second += line.substr(4) + "\n";
    } else {
      // Reached by an empty line, a line without the indentation, or a command other than mmlkit.
      // Indented lines after it are ignored until the next mmlkit prompt.
      inTranscript = false;
    }
  }
  for (const auto& transcript : transcripts) {
    SCOPED_TRACE(transcript.first);
    // Runs in the source tree, so the relative paths in a transcript have to be valid from there.
    const ProgramRun run = RunProgram(ShellWords(transcript.first));
    const std::string printed = run.out + run.err;
    // The offset of the dots is also the length of the text before them. An expectation of
    // "a\nb\n...\n" gives 4, so only the first 4 characters, "a\nb\n", are compared; an output
    // shorter than that fails.
    const std::size_t shortened = transcript.second.find("...\n");
    if (shortened == std::string::npos) {
      EXPECT_EQ(printed, transcript.second);
    } else {
      EXPECT_EQ(printed.substr(0, shortened), transcript.second.substr(0, shortened));
    }
  }
  // The count matters because a loop over no transcripts passes silently.
  return transcripts.size();
}

TEST_F(ProgramTest, TheReadmesTranscriptsHold) {
  // The minimum counts catch a README whose prompt or indentation has changed so that transcripts
  // are no longer recognised. Adding transcripts needs no change here; removing some may.
  const struct {
    const char* readme;
    std::size_t atLeast;
  } readmes[] = {{"README.md", 6}, {"tools/README.md", 16}};
  for (const auto& readme : readmes) {
    SCOPED_TRACE(readme.readme);
    EXPECT_GE(ReplayTranscripts(std::string(MMLKIT_SOURCE_DIR) + "/" + readme.readme), readme.atLeast);
  }
}

// The definition lines that tools/README.md shows after a line
// "<!-- example: FILE -->", up to the next blank line, are lines of FILE.
TEST_F(ProgramTest, TheToolReadmesDefinitionLinesAreTheExamples) {
  std::istringstream readme(ReadAll(std::string(MMLKIT_SOURCE_DIR) + "/tools/README.md"));
  const std::string marker = "<!-- example: ";
  std::string line;
  std::string example;  // the text of the file named by the last marker
  // Counts the lines compared, so that markers which are no longer recognised cannot let the test
  // pass with nothing checked.
  std::size_t shown = 0;
  // Tells the blank lines between a marker and its block, which are skipped, from the blank line
  // that ends the block.
  bool inBlock = false;
  while (std::getline(readme, line)) {
    if (line.rfind(marker, 0) == 0) {
      // The name lies between the marker and " -->". For examples/network.json the marker takes 14
      // characters and the end is found at 35, which leaves the 21 characters of the path.
      const std::string file = line.substr(marker.size(), line.find(" -->") - marker.size());
      example = ReadAll(std::string(MMLKIT_SOURCE_DIR) + "/" + file);
      // An empty example also means that no marker is in force, so a file that could not be read
      // has to stop the test here instead of having its lines skipped.
      ASSERT_FALSE(example.empty()) << file;
      inBlock = false;
    } else if (!example.empty() && line.rfind("    ", 0) == 0) {
      inBlock = true;
      ++shown;
      // The indentation is dropped first because the README may indent a line differently from the
      // file. The rest only has to occur somewhere in the file, so it may also be part of a longer
      // line.
      EXPECT_NE(example.find(line.substr(line.find_first_not_of(' '))), std::string::npos) << line;
    } else if (inBlock || !line.empty()) {
      // Forgetting the file's text makes later indented lines, such as transcripts, count as
      // ordinary text until the next marker.
      example.clear();
      inBlock = false;
    }
  }
  EXPECT_GE(shown, 7u);
}

// Asking for help or the version prints to standard output with code 0; a usage error prints only
// to standard error with code 2 and names the help to read. A suggestion appears only when a
// similar name exists: "--sematic" gets one for format, but check has nothing like "--semantic"
// and offers none.
TEST_F(ProgramTest, HelpAndUsageErrors) {
  // For output just the first line is fixed, so the body of a help text can change freely, while
  // the error text is compared whole. The row for --version has to follow the program's version
  // number.
  const struct {
    std::vector<std::string> arguments;
    const char* outStart;  // the first line of standard output
    std::string err;
    int exitCode;
  } cases[] = {
      {{"--help"}, "Usage: mmlkit COMMAND [ARGUMENTS]\n", "", 0},
      {{"list", "--help"}, "Usage: mmlkit list [--json] FILE [COMMAND]\n", "", 0},
      {{"format", "--help"}, "Usage: mmlkit format [--semantic] [--json] FILE COMMAND [NAME=VALUE...]\n", "", 0},
      {{"check", "-h"}, "Usage: mmlkit check [--json] FILE\n", "", 0},
      {{"help", "list"}, "Usage: mmlkit list [--json] FILE [COMMAND]\n", "", 0},
      {{"--help", "format"}, "Usage: mmlkit format [--semantic] [--json] FILE COMMAND [NAME=VALUE...]\n", "", 0},
      {{"--version"}, "mmlkit 0.2.0\n", "", 0},
      {{"--version", "list"}, "", "mmlkit: unexpected argument \"list\"\nRun \"mmlkit --help\" for its usage.\n", 2},
      {{"help", "lst"}, "", "mmlkit: no command \"lst\" to tell about\nRun \"mmlkit --help\" for its usage.\n", 2},
      {{}, "", "mmlkit: no command given\nRun \"mmlkit --help\" for its usage.\n", 2},
      {{"fromat"},
       "",
       "mmlkit: unknown command \"fromat\"; did you mean \"format\"?\nRun \"mmlkit --help\" for its usage.\n",
       2},
      {{"lsit"}, "", "mmlkit: unknown command \"lsit\"; did you mean \"list\"?\nRun \"mmlkit --help\" for its usage.\n", 2},
      {{"chekc"},
       "",
       "mmlkit: unknown command \"chekc\"; did you mean \"check\"?\nRun \"mmlkit --help\" for its usage.\n",
       2},
      {{"edti"}, "", "mmlkit: unknown command \"edti\"; did you mean \"edit\"?\nRun \"mmlkit --help\" for its usage.\n", 2},
      {{"format", "--sematic", kExample, "ADD CELL"},
       "",
       "mmlkit format: unknown option \"--sematic\"; did you mean \"--semantic\"?\n"
       "Run \"mmlkit format --help\" for its usage.\n",
       2},
      {{"check", "--semantic", kExample},
       "",
       "mmlkit check: unknown option \"--semantic\"\nRun \"mmlkit check --help\" for its usage.\n",
       2},
      {{"format", kExample}, "", "mmlkit format: no COMMAND given\nRun \"mmlkit format --help\" for its usage.\n", 2},
      {{"list"}, "", "mmlkit list: no FILE given\nRun \"mmlkit list --help\" for its usage.\n", 2},
      {{"check", kExample, "ADD CELL"},
       "",
       "mmlkit check: unexpected argument \"ADD CELL\"\nRun \"mmlkit check --help\" for its usage.\n",
       2},
  };
  for (const auto& test : cases) {
    std::string trace;
    for (const std::string& argument : test.arguments) trace += " [" + argument + "]";
    SCOPED_TRACE(trace);
    const ProgramRun run = RunProgram(test.arguments);
    // Keeps the first line with its line break. When there is no line break, find returns npos,
    // adding 1 wraps to 0, and the result is the empty string that the error rows expect.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), test.outStart);
    EXPECT_EQ(run.err, test.err);
    EXPECT_EQ(run.exitCode, test.exitCode);
  }
}

}  // namespace
