// The built program with its standard streams on a full device, closed, or
// on a pipe that nobody reads: nothing is lost without a word, and a
// broken pipe ends it as SIGPIPE ends a terminal program.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using tooltest::ProgramRun;
using tooltest::Stream;
using tooltest::StreamSetup;

constexpr char kExample[] = "examples/network.json";

class OutputStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "mmlkit-streams-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_scratch = pattern;
  }

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = m_scratch + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ProgramRun Run(const std::vector<std::string>& arguments, const StreamSetup& streams) const {
    std::vector<std::string> words = {MMLKIT_TOOL_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return tooltest::RunProgramWith(words, m_scratch, MMLKIT_SOURCE_DIR, streams);
  }

  // Every action that writes to standard output, the edit action included.
  std::vector<std::vector<std::string>> Writers() const {
    return {{"list", kExample},
            {"list", kExample, "ADD CELL"},
            {"format", kExample, "ADD NCELL", "Cell ID=1", "Neighbour cell=NORTH"},
            {"check", kExample},
            {"--help"},
            {"help", "check"},
            {"--version"},
            {"edit", "--keys", Write("keys", "<Enter>7<Down><Enter>h<Tab>"), kExample, "ADD NCELL"}};
  }

  std::string m_scratch;
};

std::string Words(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += " [" + argument + "]";
  return text;
}

TEST_F(OutputStreamsTest, AFullOrClosedStandardOutputIsNamedWithTheSystemsReason) {
  const struct {
    const char* what;
    Stream out;
    const char* reason;
  } outputs[] = {
      {"a full device", {Stream::Path, "/dev/full"}, "No space left on device"},
      {"closed", {Stream::Closed, ""}, "Bad file descriptor"},
  };
  for (const auto& output : outputs) {
    for (const auto& arguments : Writers()) {
      SCOPED_TRACE(std::string(output.what) + ":" + Words(arguments));
      StreamSetup streams;
      streams.out = output.out;
      const ProgramRun run = Run(arguments, streams);
      EXPECT_EQ(run.err, std::string("mmlkit: cannot write standard output: ") + output.reason + "\n");
      EXPECT_EQ(run.exitCode, 2);
    }
  }
}

// A run that writes nothing to standard output keeps its own exit code and
// its messages, whatever standard output is.
TEST_F(OutputStreamsTest, ARunThatWritesNoOutputIsNotTroubledByIt) {
  StreamSetup streams;
  streams.out = {Stream::Path, "/dev/full"};
  const ProgramRun broken = Run({"check", "examples/broken/syntax.json"}, streams);
  EXPECT_EQ(broken.err,
            "examples/broken/syntax.json:7:9: malformed JSON: syntax error while parsing array - unexpected '{'; "
            "expected ']'\nmmlkit: examples/broken/syntax.json has 1 problem\n");
  EXPECT_EQ(broken.exitCode, 2);
  const ProgramRun refused = Run({"format", kExample, "ADD NCELL", "Cell ID=1"}, streams);
  EXPECT_EQ(refused.err,
            "mmlkit: ADD NCELL is not ready: Neighbour cell (NBRCELL) is mandatory and has no value; it takes "
            "\"NORTH\", \"SOUTH\" or \"HARBOUR\"\n");
  EXPECT_EQ(refused.exitCode, 1);
}

// A message that cannot be written still ends the run with the usage code;
// a run with nothing to say is not troubled by it.
TEST_F(OutputStreamsTest, AFullOrClosedStandardErrorEndsWithTheUsageCode) {
  for (const Stream& err : {Stream{Stream::Path, "/dev/full"}, Stream{Stream::Closed, ""}}) {
    SCOPED_TRACE(err.kind == Stream::Closed ? "closed" : err.path);
    StreamSetup streams;
    streams.err = err;
    const ProgramRun refused = Run({"format", kExample, "ADD NCELL", "Cell ID=1"}, streams);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.exitCode, 2);
    const ProgramRun done = Run({"format", kExample, "ADD NCELL", "Cell ID=1", "Neighbour cell=NORTH"}, streams);
    EXPECT_EQ(done.out, "ADD NCELL:CELLID=1,NBRCELL=NORTH;\n");
    EXPECT_EQ(done.exitCode, 0);
  }
}

// Killed by SIGPIPE, as cat is, also when it was started with SIGPIPE
// ignored, so that a script sees the same end either way.
TEST_F(OutputStreamsTest, APipeThatNobodyReadsEndsTheProgramBySigpipe) {
  for (const bool ignored : {false, true}) {
    for (const auto& arguments : Writers()) {
      SCOPED_TRACE(std::string(ignored ? "SIGPIPE ignored:" : "SIGPIPE default:") + Words(arguments));
      StreamSetup streams;
      streams.out = {Stream::BrokenPipe, ""};
      streams.ignorePipeSignal = ignored;
      const ProgramRun run = Run(arguments, streams);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.exitCode, 128 + SIGPIPE);
    }
  }
}

TEST_F(OutputStreamsTest, StandardInputThatCannotBeReadSaysSo) {
  StreamSetup streams;
  streams.input = {Stream::Closed, ""};
  for (const char* verb : {"list", "check"}) {
    SCOPED_TRACE(verb);
    const ProgramRun run = Run({verb, "-"}, streams);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mmlkit: cannot read -: standard input: Bad file descriptor\n");
    EXPECT_EQ(run.exitCode, 2);
  }
  // A directory gives the system's reason for its read.
  streams.input = {Stream::Path, m_scratch};
  const ProgramRun directory = Run({"check", "-"}, streams);
  EXPECT_EQ(directory.err, "mmlkit: cannot read -: standard input: Is a directory\n");
  EXPECT_EQ(directory.exitCode, 2);
}

// With standard output closed, a file that the program writes never takes
// its place: the picture is the one a run with standard output gives.
TEST_F(OutputStreamsTest, AFileWrittenWhileStandardOutputIsClosedGetsOnlyItsOwnText) {
  const std::string picture = m_scratch + "/picture.txt";
  const std::vector<std::string> edit = {
      "edit", "--keys", Write("keys", "<Enter>7<Down><Enter>h<Tab>"), "--screenshot", picture, kExample, "ADD NCELL"};
  const ProgramRun written = Run(edit, StreamSetup());
  ASSERT_EQ(written.out, "ADD NCELL:CELLID=7,NBRCELL=HARBOUR;\n");
  const std::string expected = tooltest::ReadAll(picture);
  ASSERT_NE(expected.find("ADD NCELL: Add neighbour cell"), std::string::npos) << expected;
  StreamSetup streams;
  streams.out = {Stream::Closed, ""};
  const ProgramRun run = Run(edit, streams);
  EXPECT_EQ(run.err, "mmlkit: cannot write standard output: Bad file descriptor\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(tooltest::ReadAll(picture), expected);

  const ProgramRun full = Run({"edit", "--keys", Write("keys", "<F10>"), "--screenshot", "/dev/full", kExample,
                               "ADD NCELL"},
                              StreamSetup());
  // The edit's own result comes first, then why the picture is missing.
  EXPECT_EQ(full.err,
            "mmlkit: ADD NCELL is not ready: Cell ID (CELLID) is mandatory and has no value\n"
            "mmlkit: ADD NCELL is not ready: Neighbour cell (NBRCELL) is mandatory and has no value; it takes "
            "\"NORTH\", \"SOUTH\" or \"HARBOUR\"\n"
            "mmlkit: cannot write the screenshot /dev/full: No space left on device\n");
  EXPECT_EQ(full.exitCode, 2);
}

}  // namespace
