// The --json form of list, format and check, read back as a CI job reads
// it: one document on standard output, nothing on standard error, the same
// exit code, and the same problems and results as the text form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using Json = nlohmann::ordered_json;
using tooltest::ProgramRun;

// The path is relative, so the program must run where it resolves; the messages compared below
// repeat it in that same form.
constexpr char kExample[] = "examples/network.json";

// Each test runs the program twice on the same arguments, plain through Run and with --json
// through RunJson, and holds the two results against each other, or checks a document against
// fixed values.
class JsonOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so Run never gets an empty scratch
    // path.
    m_scratch = tooltest::MakeScratchDirectory("mmlkit-json");
    ASSERT_FALSE(m_scratch.empty());
  }

  ProgramRun Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return tooltest::RunProgram(words, m_scratch);
  }

  // The run with --json after the action: its one document, checked for
  // the fields every document has.
  Json RunJson(std::vector<std::string> arguments, int exitCode) const {
    // The arguments must start with the action: {"list", FILE} becomes {"list", "--json", FILE},
    // and the document must name the same action.
    const std::string action = arguments[0];
    arguments.insert(arguments.begin() + 1, "--json");
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, exitCode);
    Json document;
    // ASSERT macros need a function returning void, so text that does not parse is reported as a
    // non-fatal failure along with the output itself.
    try {
      document = Json::parse(run.out);
    } catch (const Json::exception& exception) {
      ADD_FAILURE() << exception.what() << "\n" << run.out;
      return Json::object();
    }
    // The defaults make a missing key fail the comparison instead of throwing; -1 is no exit code
    // a test expects.
    EXPECT_EQ(document.value("action", ""), action);
    EXPECT_EQ(document.value("exitCode", -1), exitCode);
    // On a non-const object operator[] adds a missing key as null, so an absent field fails these
    // type checks.
    EXPECT_TRUE(document["file"].is_string());
    EXPECT_TRUE(document["problems"].is_array());
    return document;
  }

  std::string m_scratch;
};

// Line breaks are dropped and a final one adds no empty line: "a\nb\n" gives two entries, and
// empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A problem as the text form writes it: "FILE:LINE:COLUMN: place: message".
std::string AsText(const Json& problem) {
  std::string text = problem["file"].get<std::string>();
  if (!problem["line"].is_null()) {
    text += ":" + std::to_string(problem["line"].get<int>()) + ":" + std::to_string(problem["column"].get<int>());
  }
  text += ": ";
  if (!problem["place"].is_null()) text += problem["place"].get<std::string>() + ": ";
  return text + problem["message"].get<std::string>();
}

// Every file of examples/ and examples/broken/: each problem of check's
// document is a line of the text form, in the same order.
TEST_F(JsonOutputTest, CheckGivesTheProblemsOfTheTextFormWithTheirPlaces) {
  std::size_t files = 0;
  for (const char* folder : {"examples", "examples/broken"}) {
    // The iterator does not descend into subfolders, which is why examples/broken is listed on its
    // own.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MMLKIT_SOURCE_DIR) + "/" + folder)) {
      if (entry.path().extension() != ".json") continue;
      ++files;
      const std::string file = std::string(folder) + "/" + entry.path().filename().string();
      SCOPED_TRACE(file);
      const ProgramRun text = Run({"check", file});
      // The text run comes first because its exit code is the one the JSON run must repeat.
      const Json document = RunJson({"check", file}, text.exitCode);
      std::vector<std::string> lines = Lines(text.err);
      // A file without problems leaves no lines, and pop_back on an empty vector is undefined.
      if (!lines.empty()) lines.pop_back();  // "mmlkit: FILE has N problems"
      std::vector<std::string> problems;
      for (const Json& problem : document["problems"]) problems.push_back(AsText(problem));
      EXPECT_EQ(problems, lines);
      if (text.exitCode != 0) {
        EXPECT_EQ(document["counts"], nullptr);
      } else {
        const Json& counts = document["counts"];
        EXPECT_EQ(text.out, file + ": no problems in " + std::to_string(counts["commands"].get<int>()) +
                                " commands with " + std::to_string(counts["parameters"].get<int>()) +
                                " parameters\n");
      }
    }
  }
  // Without a minimum, an empty folder would let the loop pass with nothing compared.
  EXPECT_GE(files, 6u);
}

TEST_F(JsonOutputTest, ListGivesTheCommandsAndTheParametersAsTheTextFormShowsThem) {
  // The member is copied out of the temporary document; a reference to it would dangle after this
  // statement.
  const Json commands = RunJson({"list", kExample}, 0)["commands"];
  ASSERT_EQ(commands.size(), 5u);
  // An ordered_json object compares its keys in order too, so a moved, added or missing field
  // fails here.
  EXPECT_EQ(commands[0], Json::parse(R"({"name": "ADD CELL", "displayName": "Add cell", "parameterCount": 6})"));
  EXPECT_EQ(commands[4]["name"], "ADD EMCNUM");

  const Json cell = RunJson({"list", kExample, "ADD CELL"}, 0)["command"];
  EXPECT_EQ(cell["name"], "ADD CELL");
  ASSERT_EQ(cell["parameters"].size(), 6u);
  EXPECT_EQ(cell["parameters"][0], Json::parse(R"({"mmlName": "CELLID", "displayName": "Cell ID", "type": "decimal",
      "typeCode": 0, "mandatory": true, "constant": null, "locateKey": true, "limits": "Range 0 to 65535",
      "default": null, "format": null, "event": null, "items": null})"));
  const Json& band = cell["parameters"][2];
  EXPECT_EQ(band["type"], "enumeration");
  EXPECT_EQ(band["items"], Json::parse(R"([{"name": "GSM 900", "value": "GSM900", "default": false},
      {"name": "DCS 1800", "value": "DCS1800", "default": true}, {"name": "PCS 1900", "value": "PCS1900",
      "default": false}])"));
  EXPECT_EQ(cell["parameters"][3]["default"], "Default 1");
  EXPECT_EQ(cell["parameters"][1]["format"], "up to 32 letters, digits or blanks");

  const Json link = RunJson({"list", kExample, "ADD SIGLNK"}, 0)["command"];
  EXPECT_EQ(link["parameters"][3]["constant"], "SCTP");
  EXPECT_EQ(link["parameters"][3]["limits"], nullptr);
  const Json neighbour = RunJson({"list", kExample, "ADD NCELL"}, 0)["command"]["parameters"][1];
  EXPECT_EQ(neighbour["event"], "CELLS");
  EXPECT_EQ(neighbour["items"][2]["name"], "HARBOUR");

  // An unknown command exits with 2 and leaves "command" null, with the suggestion as the only
  // problem.
  const Json missing = RunJson({"list", kExample, "ADD CELLS"}, 2);
  EXPECT_EQ(missing["command"], nullptr);
  ASSERT_EQ(missing["problems"].size(), 1u);
  EXPECT_EQ(missing["problems"][0]["message"],
            "no command \"ADD CELLS\" in the file; did you mean \"ADD CELL\" or \"ADD NCELL\"?");
}

// format's refusals are the text form's messages, each with the place of
// its parameter; a written command is the text form's line.
TEST_F(JsonOutputTest, FormatGivesTheTextOrEveryRefusalWithItsPlace) {
  // The second entry is used again by index after the loop, so keep its position when adding runs.
  const std::vector<std::vector<std::string>> runs = {
      {"format", "--semantic", kExample, "ADD CELL", "Cell ID=12", "Cell name=North gate"},
      {"format", "--semantic", kExample, "ADD CELL", "Cell ID=70000", "Cell nam=North", "Frequency band=GSM 950"},
      {"format", kExample, "ADD NCELL", "Cell ID=12", "Neighbour cell=NORTH", "Neighbour cell=SOUTH"},
      {"format", kExample, "ADD CELL", "Cell ID"},
      {"format", "examples/broken/records.json", "ADD CELL"},
  };
  for (const auto& arguments : runs) {
    SCOPED_TRACE(arguments.back());
    const ProgramRun text = Run(arguments);
    const Json document = RunJson(arguments, text.exitCode);
    // The document holds the command without its line break; a null "mml" must go with empty
    // standard output.
    EXPECT_EQ(document["mml"].is_null() ? std::string() : document["mml"].get<std::string>() + "\n", text.out);
    if (text.exitCode == 0) continue;
    std::vector<std::string> messages;
    for (const Json& problem : document["problems"]) messages.push_back(problem["message"].get<std::string>());
    std::vector<std::string> lines;
    // Each prefix is cut to leave the bare message, and lines with none of the three prefixes are
    // skipped.
    for (const std::string& line : Lines(text.err)) {
      if (line.rfind("mmlkit: ", 0) == 0) lines.push_back(line.substr(8));
      if (line.rfind("mmlkit format: ", 0) == 0) lines.push_back(line.substr(15));
      // The first ": " ends the location and the second ends the place: "examples/a.json:3:5:
      // command 1 (X): bad" leaves "bad". A line without a place would be cut wrongly.
      if (line.rfind("examples/", 0) == 0) lines.push_back(line.substr(line.find(": ", line.find(": ") + 2) + 2));
    }
    if (arguments[1] == "examples/broken/records.json") lines.pop_back();  // "... has 5 problems; ..."
    EXPECT_EQ(messages, lines);
  }
  // 70000 is above the 65535 that the list test shows as CELLID's upper limit, so that refusal
  // carries the parameter's place.
  const Json refused = RunJson(runs[1], 1);
  EXPECT_EQ(refused["problems"][1]["place"], "command 1 (ADD CELL), parameter 1 (CELLID)");
  EXPECT_EQ(refused["problems"][0]["place"], "command 1 (ADD CELL)");
  EXPECT_EQ(refused["problems"][0]["line"], nullptr);
}

// A file that cannot be read, or that is not UTF-8 (which the message
// quotes), still gives one document, and that document is UTF-8.
TEST_F(JsonOutputTest, EveryRunGivesOneDocument) {
  const Json missing = RunJson({"check", "no-such-file.json"}, 2);
  EXPECT_EQ(missing["problems"][0]["message"], "cannot read no-such-file.json: No such file or directory");
  // The list is an empty array, not null, so a reader can loop over it even after a failure.
  EXPECT_EQ(RunJson({"list", "no-such-file.json"}, 2)["commands"], Json::array());
  const std::string file = m_scratch + "/latin1.json";
  // 0xC9 opens a two-byte UTF-8 sequence, but "T" cannot continue it. "T" is no hex digit either,
  // so the escape ends before it. The temporary stream closes with this statement, before the
  // program reads the file.
  std::ofstream(file, std::ios::binary) << "{\"commands\": [{\"m_szCmdName\": \"ADD \xC9T\", \"m_aParas\": []}]}";
  const Json latin1 = RunJson({"list", file}, 2);
  ASSERT_EQ(latin1["problems"].size(), 1u);
  // The bytes EF BF BD are U+FFFD, put in place of the bad byte; the raw byte would make
  // Json::parse throw in RunJson.
  EXPECT_NE(latin1["problems"][0]["message"].get<std::string>().find("ill-formed UTF-8 byte; last read: '\"ADD \xEF\xBF\xBDT'"),
            std::string::npos);
}

}  // namespace
