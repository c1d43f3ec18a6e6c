// What the tool tests share: reading a file whole, and running a program as
// a user runs it, with its output and exit code.
#pragma once

#include <string>
#include <vector>

namespace tooltest {

struct ProgramRun {
  std::string out;
  std::string err;
  int exitCode = -1;
};

// The file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);

// A new, empty folder under the system's temporary folder, named after
// prefix; empty when none could be made.
std::string MakeScratchDirectory(const std::string& prefix);

// Runs words[0] (a path, or a name found on PATH) with the other words as
// its arguments, in directory, with standard input read from the file
// input; standard output and error go through files in scratch. The exit
// code is 128 plus the signal for a program that a signal ended. On Windows
// /dev/null is the system's null device.
ProgramRun RunProgram(const std::vector<std::string>& words, const std::string& scratch,
                      const std::string& directory = MMLKIT_SOURCE_DIR, const std::string& input = "/dev/null");

}  // namespace tooltest
