// Reading files and running programs for the tool tests.
#include "tests/tools/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tooltest {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // When the file did not open, this inserts nothing and the result stays empty.
  text << file.rdbuf();
  return text.str();
}

ProgramRun RunProgram(const std::vector<std::string>& words, const std::string& scratch, const std::string& directory,
                      const std::string& input) {
  const std::string outPath = scratch + "/stdout";
  const std::string errPath = scratch + "/stderr";
  // execvp takes non-const strings; argv points into this copy, which must stay unchanged until
  // the call.
  std::vector<std::string> copy = words;
  std::vector<char*> argv;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files were opened before chdir, so relative paths in scratch and input count from the
    // caller's directory.
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0) {
      _exit(127);
    }
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and the buffered output that the child has copied from the
    // test process.
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  // exitCode stays -1 here, which no ended program can give.
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Read after waitpid, when the program has written all its output.
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  return run;
}

}  // namespace tooltest
