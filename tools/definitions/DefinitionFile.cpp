// A definition file: finding its commands, reading the file itself, and
// the problems' texts. Each JSON field goes into the record field of the
// same name (tools/DefinitionReader.cpp).
#include "tools/definitions/DefinitionFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/HostContract.h"
#include "tools/definitions/DefinitionReader.h"
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/StandardStreams.h"

namespace mmlkit_tool {

// The pointer refers to a record that commands owns, so it is valid only while that record stays
// in the vector.
const SCmd* DefinitionFile::FindCommand(std::string_view name) const {
  const CString wanted{std::string(name)};
  for (const auto& command : commands) {
    // This pass runs to its end before case is ignored, so an exact name late in the file wins
    // over a looser match before it.
    if (command->m_szCmdName == wanted) return command.get();
  }
  const SCmd* found = nullptr;
  for (const auto& command : commands) {
    if (command->m_szCmdName.CompareNoCase(wanted) != 0) continue;
    // A second loose match makes the name ambiguous: with "ADD CELL" and "Add Cell" in the file,
    // "add cell" finds neither.
    if (found != nullptr) return nullptr;
    found = command.get();
  }
  return found;
}

// ReadDefinition empties definition before reading, so pointers that FindCommand gave out earlier
// no longer hold.
std::vector<DefinitionProblem> LoadDefinition(std::string_view text, DefinitionFile& definition) {
  return ReadDefinition(text, definition);
}

namespace {

std::string TooLarge(std::size_t limit) {
  return "it is larger than " + std::to_string(limit) + " bytes; --max-size BYTES raises the limit";
}

// Reads at most limit bytes, and one more to tell whether there are more.
bool ReadBounded(std::istream& stream, std::string& text, std::string& error, std::size_t limit) {
  text.clear();
  char buffer[65536];
  while (stream) {
    // Never zero, because a text longer than limit has already returned. With a limit of 100000,
    // the first read asks for 65536 bytes and the second for at most 34465; byte 100001 proves the
    // text too large.
    const std::size_t room = limit + 1 - text.size();
    stream.read(buffer, static_cast<std::streamsize>(std::min(sizeof(buffer), room)));
    // The last read usually falls short and sets the stream's fail state, yet its bytes count, so
    // they are appended before the loop tests the stream.
    text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    if (text.size() > limit) {
      error = TooLarge(limit);
      return false;
    }
  }
  // Reaching the end also sets failbit, so only badbit counts as an error here.
  if (stream.bad()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::string& error, std::size_t limit,
                  const char* kind) {
  if (path == "-") {
    switch (ReadStandardInput(text, error, limit)) {
      case InputRead::Done:
        return true;
      case InputRead::TooLarge:
        error = TooLarge(limit);
        return false;
      case InputRead::Failed:
        error = "standard input: " + error;
        return false;
    }
  }
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(path, code);
  if (code) {
    error = code.value() == ENOENT ? std::strerror(ENOENT) : code.message();
    return false;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = std::string("it is a directory, not ") + kind;
    return false;
  }
  // status follows symbolic links, so a link to a regular file passes.
  if (status.type() != std::filesystem::file_type::regular) {
    error = "it is not a regular file (a device, a pipe or a socket may never end); give standard input as -";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  // Refuses a large file before reading it. If the size cannot be had, or the file grows
  // meanwhile, ReadBounded still enforces the limit.
  if (!code && size > limit) {
    error = TooLarge(limit);
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  return ReadBounded(file, text, error, limit);
}

std::string DescribeProblem(const std::string& fileName, const DefinitionProblem& problem) {
  std::string text = fileName;
  if (problem.line > 0) text += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
  text += ": ";
  if (!problem.location.empty()) text += problem.location + ": ";
  return Printable(text + problem.message);
}

const std::vector<UINT>& HostStringIds() {
  static const std::vector<UINT> ids = {IDS_LIMIT_PATTERN,    IDS_DEFAULT_PATTERN, IDS_REPLACE_KEYWORD,
                                        IDS_RESTRICT_PATTERN, IDS_PROPITEM_NAME,   IDS_RESTRICT_SEPARATOR};
  return ids;
}

// LoadStrings starts from this table and replaces an entry only with a text that passes
// CheckStringPattern, so a rejected one leaves its default. The defaults themselves do not go
// through that check there.
CStringTable DefaultHostStrings() {
  CStringTable strings;
  strings[IDS_LIMIT_PATTERN] = "Range %d to %d";
  strings[IDS_DEFAULT_PATTERN] = "Default %s";
  strings[IDS_REPLACE_KEYWORD] = "Replace";
  strings[IDS_RESTRICT_PATTERN] = "%s: \"%s\" is not a usable value";
  strings[IDS_PROPITEM_NAME] = "Parameter";
  strings[IDS_RESTRICT_SEPARATOR] = ", ";
  return strings;
}

}  // namespace mmlkit_tool
