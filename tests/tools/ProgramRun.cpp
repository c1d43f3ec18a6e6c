// Reading files and running programs for the tool tests.
#include "tests/tools/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace tooltest {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ProgramRun RunProgram(const std::vector<std::string>& words, const std::string& scratch, const std::string& directory,
                      const std::string& input) {
  StreamSetup streams;
  streams.input.path = input;
  return RunProgramWith(words, scratch, directory, streams);
}

namespace {

// The descriptor a stream is given as, opened before the fork; -1 for a
// closed one. A broken pipe has no reader from the start, so that the
// program's first write to it fails, whenever it comes.
int OpenStream(const Stream& stream, const std::string& captured, int flags) {
  switch (stream.kind) {
    case Stream::Captured:
      return open(captured.c_str(), flags | O_CREAT | O_TRUNC, 0600);
    case Stream::Path:
      return open(stream.path.c_str(), flags);
    case Stream::Closed:
      return -1;
    case Stream::BrokenPipe: {
      int ends[2];
      if (pipe(ends) != 0) return -1;
      close(ends[0]);
      return ends[1];
    }
  }
  return -1;
}

}  // namespace

ProgramRun RunProgramWith(const std::vector<std::string>& words, const std::string& scratch,
                          const std::string& directory, const StreamSetup& streams) {
  const std::string outPath = scratch + "/stdout";
  const std::string errPath = scratch + "/stderr";
  std::vector<std::string> copy = words;
  std::vector<char*> argv;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int descriptors[3] = {OpenStream(streams.input, streams.input.path, O_RDONLY),
                              OpenStream(streams.out, outPath, O_WRONLY),
                              OpenStream(streams.err, errPath, O_WRONLY)};
  const Stream* const kinds[3] = {&streams.input, &streams.out, &streams.err};
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    // Moved out of the way first, so that no dup2 overwrites another.
    int moved[3];
    for (int i = 0; i < 3; ++i) {
      moved[i] = descriptors[i] < 0 ? -1 : fcntl(descriptors[i], F_DUPFD_CLOEXEC, 10);
      if (kinds[i]->kind != Stream::Closed && moved[i] < 0) _exit(127);
    }
    for (int i = 0; i < 3; ++i) {
      if (moved[i] >= 0 ? dup2(moved[i], i) < 0 : close(i) != 0 && errno != EBADF) _exit(127);
    }
    signal(SIGPIPE, streams.ignorePipeSignal ? SIG_IGN : SIG_DFL);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  for (const int descriptor : descriptors) {
    if (descriptor >= 0) close(descriptor);
  }
  ProgramRun run;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (streams.out.kind == Stream::Captured) run.out = ReadAll(outPath);
  if (streams.err.kind == Stream::Captured) run.err = ReadAll(errPath);
  return run;
}

}  // namespace tooltest
