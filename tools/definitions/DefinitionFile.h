// A definition file as the command-line host reads it: the command records
// with their parameter records, the host's string table, and the items the
// host answers for each event of a dynamic enumeration. The file is JSON
// whose field names are the records' own (tools/README.md).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/Cmd.h"
#include "platform/afx.h"

namespace mmlkit_tool {

// One problem found in a definition file.
struct DefinitionProblem {
  // "command 1 (ADD CELL), parameter 3 (CELLID)", "strings", "events", or
  // empty for the file as a whole.
  std::string location;
  std::string message;
  // Where a malformed JSON text stopped being readable, or where the value
  // of the field or the record that the problem belongs to starts (from 1);
  // 0 for a problem of no single place.
  int line = 0;
  int column = 0;
  // False for a definition text that MML cannot carry where the command
  // writes it (a command name, an MML name, a constant's value): the records
  // are sound and the library refuses only that command, so list and format
  // still use the file, and format refuses the command.
  bool blocksUse = true;
};

struct DefinitionFile {
  std::vector<std::unique_ptr<SCmd>> commands;
  // All the strings the library loads: the file's, and an English default
  // for each one the file leaves out.
  CStringTable strings;
  // Event id to the item names the host answers for it.
  std::map<std::string, CStringArray> events;

  // The command of that MML name; failing an exact match, the only one that
  // matches ignoring case. Null when there is none.
  const SCmd* FindCommand(std::string_view name) const;
};

// Reads a definition from JSON text into definition and checks it. Returns
// every problem found, in file order; definition is complete only when
// there is none.
std::vector<DefinitionProblem> LoadDefinition(std::string_view text, DefinitionFile& definition);

// The largest definition file read unless the caller allows more: far above
// any real definition, and small enough to be read whole at once.
constexpr std::size_t kDefaultFileSizeLimit = 16u * 1024u * 1024u;

// Reads a whole regular file, or standard input for "-", of at most limit
// bytes; on failure returns false with the reason. Nothing else is read
// (a directory, a device, a pipe): such a file may never end. kind names
// what the file should be, for the reason given for a directory.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error,
                  std::size_t limit = kDefaultFileSizeLimit, const char* kind = "a definition file");

// "FILE:LINE:COLUMN: location: message", or without LINE:COLUMN for a
// problem of no single place; a problem of the file as a whole has no
// location.
std::string DescribeProblem(const std::string& fileName, const DefinitionProblem& problem);

// The ids of the host strings that the library loads, and their defaults.
const std::vector<UINT>& HostStringIds();
CStringTable DefaultHostStrings();

}  // namespace mmlkit_tool
