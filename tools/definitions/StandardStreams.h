// The program's standard streams, with every write checked. std::cout and
// std::cerr write through an OutputChannel each, straight to the file
// descriptor, so that a full disk or a closed stream is seen with the
// system's reason; a pipe whose reader has gone ends the program by
// SIGPIPE, as terminal programs end. Standard input, output or error that
// the program was started without is held open on /dev/null the wrong way
// round, so that no file the program opens takes its number and every use
// of it fails with the system's "Bad file descriptor".
#pragma once

#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

class OutputChannel : public std::streambuf {
 public:
  // bufferSize 0 writes each piece at once.
  OutputChannel(int descriptor, std::string name, std::size_t bufferSize);
  ~OutputChannel() override;
  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  // Writes what is held; false once any write has failed.
  bool Flush();
  // The errno of the first write that failed, or 0.
  int Failure() const { return m_failure; }
  // "standard output", "standard error".
  const std::string& Name() const { return m_name; }

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteAll(const char* data, std::size_t size);

  int m_descriptor;
  std::string m_name;
  std::vector<char> m_buffer;
  int m_failure = 0;
};

// For the life of main: checked channels under std::cout and std::cerr.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // The program's exit code: code when every write went out; otherwise,
  // after saying which stream failed and why (where standard error still
  // takes it), the usage code.
  int Finish(int code);

 private:
  OutputChannel m_out;
  OutputChannel m_err;
  std::streambuf* m_oldOut;
  std::streambuf* m_oldErr;
};

// Writes text to a new file at path, replacing any; on failure returns
// false with the system's reason.
bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error);

// Reads all of standard input, or stops one byte past limit bytes; error
// holds the system's reason when it cannot be read.
enum class InputRead { Done, TooLarge, Failed };
InputRead ReadStandardInput(std::string& text, std::string& error, std::size_t limit);

}  // namespace mmlkit_tool
