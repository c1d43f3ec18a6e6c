// Checked standard streams: writes and reads straight on the descriptors,
// with the system's reason for each failure.
#include "tools/definitions/StandardStreams.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "tools/definitions/ExitCode.h"

#ifdef _WIN32
#include <io.h>
#define MMLKIT_READ _read
#define MMLKIT_WRITE _write
#define MMLKIT_OPEN _open
#define MMLKIT_CLOSE _close
#else
#include <unistd.h>
#define MMLKIT_READ ::read
#define MMLKIT_WRITE ::write
#define MMLKIT_OPEN ::open
#define MMLKIT_CLOSE ::close
#endif

namespace mmlkit_tool {
namespace {

constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kError = 2;
constexpr std::size_t kOutputBuffer = 65536;

// A pipe whose reader has gone ends the program as SIGPIPE ends a terminal
// program, also when the program was started with SIGPIPE ignored.
void EndByBrokenPipe() {
#ifndef _WIN32
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
  std::raise(SIGPIPE);
#endif
}

// A standard descriptor the program was started without is opened on
// /dev/null for the other direction, so that using it fails as a closed one
// does, and a file opened later never becomes standard output.
void HoldClosedDescriptors() {
#ifndef _WIN32
  for (const int descriptor : {kInput, kOutput, kError}) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = MMLKIT_OPEN("/dev/null", descriptor == kInput ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != descriptor) {
      dup2(held, descriptor);
      MMLKIT_CLOSE(held);
    }
  }
#endif
}

}  // namespace

OutputChannel::OutputChannel(int descriptor, std::string name, std::size_t bufferSize)
    : m_descriptor(descriptor), m_name(std::move(name)), m_buffer(bufferSize) {
  if (!m_buffer.empty()) setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

OutputChannel::~OutputChannel() { Flush(); }

bool OutputChannel::WriteAll(const char* data, std::size_t size) {
  // After a failure nothing more is written: the output is lost already.
  if (m_failure != 0) return false;
  while (size > 0) {
    const auto written = MMLKIT_WRITE(m_descriptor, data, static_cast<unsigned>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      m_failure = written < 0 ? errno : EIO;
      if (m_failure == EPIPE) EndByBrokenPipe();
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool OutputChannel::Flush() {
  const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
  if (held > 0) {
    WriteAll(pbase(), held);
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  }
  return m_failure == 0;
}

OutputChannel::int_type OutputChannel::overflow(int_type ch) {
  if (!Flush()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char letter = traits_type::to_char_type(ch);
  if (m_buffer.empty()) return WriteAll(&letter, 1) ? ch : traits_type::eof();
  *pptr() = letter;
  pbump(1);
  return ch;
}

std::streamsize OutputChannel::xsputn(const char* data, std::streamsize count) {
  const std::size_t size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, size);
    pbump(static_cast<int>(count));
    return count;
  }
  if (!Flush()) return 0;
  if (size < m_buffer.size()) {
    std::memcpy(pptr(), data, size);
    pbump(static_cast<int>(count));
    return count;
  }
  return WriteAll(data, size) ? count : 0;
}

int OutputChannel::sync() { return Flush() ? 0 : -1; }

StandardStreams::StandardStreams()
    : m_out((HoldClosedDescriptors(), kOutput), "standard output", kOutputBuffer),
      m_err(kError, "standard error", 0),
      m_oldOut(std::cout.rdbuf(&m_out)),
      m_oldErr(std::cerr.rdbuf(&m_err)) {}

StandardStreams::~StandardStreams() {
  std::cout.rdbuf(m_oldOut);
  std::cerr.rdbuf(m_oldErr);
}

int StandardStreams::Finish(int code) {
  std::cout.flush();
  if (!m_out.Flush()) {
    std::cerr << "mmlkit: cannot write " << m_out.Name() << ": " << std::strerror(m_out.Failure()) << "\n";
    code = kExitUsage;
  }
  std::cerr.flush();
  if (!m_err.Flush()) code = kExitUsage;
  return code;
}

bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error) {
#ifdef _WIN32
  const int descriptor = MMLKIT_OPEN(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_BINARY, 0644);
#else
  const int descriptor = MMLKIT_OPEN(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
#endif
  if (descriptor < 0) {
    error = std::strerror(errno);
    return false;
  }
  OutputChannel file(descriptor, path, 0);
  file.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  int failure = file.Failure();
  if (MMLKIT_CLOSE(descriptor) != 0 && failure == 0) failure = errno;
  if (failure != 0) error = std::strerror(failure);
  return failure == 0;
}

InputRead ReadStandardInput(std::string& text, std::string& error, std::size_t limit) {
  text.clear();
  char buffer[65536];
  while (true) {
    // At most one byte past the limit, to tell whether there are more.
    const std::size_t room = std::min(sizeof buffer, limit + 1 - text.size());
    const auto read = MMLKIT_READ(kInput, buffer, static_cast<unsigned>(room));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      error = std::strerror(errno);
      return InputRead::Failed;
    }
    if (read == 0) return InputRead::Done;
    text.append(buffer, static_cast<std::size_t>(read));
    if (text.size() > limit) return InputRead::TooLarge;
  }
}

}  // namespace mmlkit_tool
