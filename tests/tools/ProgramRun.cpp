// Reading files and running programs for the tool tests.
#include "tests/tools/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tooltest {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string MakeScratchDirectory(const std::string& prefix) {
  std::random_device seed;
  std::mt19937 numbers(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path path = base / (prefix + "-" + std::to_string(numbers()));
    std::error_code error;
    if (std::filesystem::create_directory(path, error)) return path.generic_string();
  }
  return std::string();
}

#ifdef _WIN32

namespace {

// One word of a command line, quoted as the C runtime splits it again.
std::string Quoted(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) return word;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

HANDLE OpenInherited(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const std::string name = path == "/dev/null" ? "NUL" : path;
  return CreateFileA(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& words, const std::string& scratch, const std::string& directory,
                      const std::string& input) {
  const std::string outPath = scratch + "/stdout";
  const std::string errPath = scratch + "/stderr";
  std::string commandLine;
  for (const std::string& word : words) commandLine += (commandLine.empty() ? "" : " ") + Quoted(word);
  ProgramRun run;
  HANDLE in = OpenInherited(input, GENERIC_READ, OPEN_EXISTING);
  HANDLE out = OpenInherited(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = OpenInherited(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const bool started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                       CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.c_str(), &startup, &process);
  for (HANDLE handle : {in, out, err}) {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  if (!started) return run;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  run.exitCode = static_cast<int>(exitCode);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  return run;
}

#else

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

#endif

}  // namespace tooltest
