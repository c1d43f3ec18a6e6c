// The host guide against its example: every code block the guide quotes is
// in the example's sources as it stands, and the example, run, prints the
// transcript the guide shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using tooltest::ReadAll;

const char kGuide[] = MMLKIT_SOURCE_DIR "/docs/host-guide.md";
const char kTranscriptStart[] = "$ build/bin/mmlkit_example_host\n";

// The files a guide's code block may quote.
const char* const kSources[] = {
    "examples/host/main.cpp",         "examples/host/Records.h",         "examples/host/Records.cpp",
    "examples/host/DocumentChild.h",  "examples/host/DocumentChild.cpp", "examples/host/PropertyList.h",
    "examples/host/PropertyList.cpp", "examples/host/CMakeLists.txt",    "CMakeLists.txt",
};

struct CodeBlock {
  std::string info;  // the word after the opening fence
  std::string text;  // the lines between the fences, each with its newline
  int line;          // of the opening fence
};

std::vector<CodeBlock> CodeBlocks(const std::string& markdown) {
  std::vector<CodeBlock> blocks;
  std::istringstream lines(markdown);
  std::string line;
  int number = 0;
  bool inside = false;
  while (std::getline(lines, line)) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (inside) {
        inside = false;
      } else {
        inside = true;
        blocks.push_back(CodeBlock{line.substr(3), std::string(), number});
      }
      continue;
    }
    if (inside) blocks.back().text += line + "\n";
  }
  EXPECT_FALSE(inside) << "a code block of the guide is not closed";
  return blocks;
}


TEST(ExampleHostTest, EveryQuotedBlockIsInTheExampleSourcesAsItStands) {
  std::vector<std::string> sources;
  for (const char* path : kSources) {
    sources.push_back(ReadAll(std::string(MMLKIT_SOURCE_DIR) + "/" + path));
    EXPECT_FALSE(sources.back().empty()) << path;
  }
  int quoted = 0;
  for (const CodeBlock& block : CodeBlocks(ReadAll(kGuide))) {
    if (block.info != "cpp" && block.info != "cmake") continue;
    SCOPED_TRACE("host-guide.md:" + std::to_string(block.line));
    ++quoted;
    bool found = false;
    for (const std::string& source : sources) found = found || source.find(block.text) != std::string::npos;
    EXPECT_TRUE(found) << block.text;
  }
  // The guide walks through the example in code, not in words alone.
  EXPECT_GE(quoted, 10);
}

TEST(ExampleHostTest, TheExamplePrintsTheGuidesTranscript) {
  std::vector<std::string> transcripts;
  for (const CodeBlock& block : CodeBlocks(ReadAll(kGuide))) {
    if (block.text.rfind(kTranscriptStart, 0) == 0)
      transcripts.push_back(block.text.substr(sizeof kTranscriptStart - 1));
  }
  ASSERT_EQ(transcripts.size(), 1u) << "the guide shows one run of the example";
  const std::string scratch = tooltest::MakeScratchDirectory("mmlkit-example-host");
  ASSERT_FALSE(scratch.empty());
  const tooltest::ProgramRun run = tooltest::RunProgram({MMLKIT_EXAMPLE_HOST}, scratch);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, transcripts[0]);
}

}  // namespace
