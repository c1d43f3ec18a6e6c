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
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tooltest {

// Runs a program to its end with its standard streams tied to files, and reads files whole.
// RunProgram has one body for Windows and one for POSIX systems; both send the child's output to
// the files stdout and stderr in the scratch directory, wait, and return the text through ReadAll,
// which gives an empty string for a file it cannot open. The scratch directory must exist before
// the run, and MakeScratchDirectory can make one. Runs that share a directory overwrite each
// other's files, so they must follow one another.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Tries random names until one is new, and returns an empty string after 100 failures, which
// callers have to check.
std::string MakeScratchDirectory(const std::string& prefix) {
  std::random_device seed;
  std::mt19937 numbers(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path path = base / (prefix + "-" + std::to_string(numbers()));
    std::error_code error;
    // True only when this call made the directory. A name already taken gives false, so two test
    // programs do not end up sharing one.
    if (std::filesystem::create_directory(path, error)) return path.generic_string();
  }
  return std::string();
}

#ifdef _WIN32

namespace {

// One word of a command line, quoted as the C runtime splits it again.
std::string Quoted(const std::string& word) {
  // An empty word still needs quotes, or it would vanish from the command line.
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) return word;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only before a quote: there they are doubled and one more is
    // added for the quote, so one backslash and a quote become three and a quote. Before other
    // characters they stay as they are.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // Doubled because the closing quote follows; a single backslash at the end would escape it.
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

HANDLE OpenInherited(const std::string& path, DWORD access, DWORD disposition) {
  // TRUE makes the handle inheritable, without which the child could not use it as a standard
  // stream.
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
  // CreateProcessA may write to its command line, hence the mutable buffer. The TRUE argument lets
  // the child inherit the three handles.
  const bool started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                       CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.c_str(), &startup, &process);
  // The child holds its own copies by now, so these are closed whether or not it started.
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
  const std::string outPath = scratch + "/stdout";
  const std::string errPath = scratch + "/stderr";
  // argv points into these strings, so they must stay alive and unchanged until execvp. Both are
  // built before the fork, which leaves the child little to do.
  std::vector<std::string> copy = words;
  std::vector<char*> argv;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The files are opened before chdir, so relative paths for them are taken from the caller's
    // directory and not from the program's.
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0) {
      // _exit skips the exit handlers and stream buffers that the child copied from the test
      // program. 127 is the code a shell gives for a command it cannot find.
      _exit(127);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  // A child ended by a signal gets the code a shell would show: SIGKILL, signal 9, gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  return run;
}

#endif

}  // namespace tooltest
