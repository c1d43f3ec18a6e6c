// The three things the program does: list a definition file's commands or
// one command's parameters, format a command from values given by name, and
// check a definition file. Each writes its result to out and its errors to
// err, and returns the program's exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/DefinitionFile.h"

namespace mmlkit_tool {

enum ExitCode {
  kExitDone = 0,
  kExitRefused = 1,  // the command is not ready, or a value was not taken
  kExitUsage = 2,    // a usage error, or a file that cannot be read or used
};

struct FormatRequest {
  std::string file;
  std::string command;
  std::vector<std::string> assignments;  // NAME=VALUE
  bool semantic = false;                 // apply CopyBySemantics before writing
  std::size_t sizeLimit = kDefaultFileSizeLimit;
};

// sizeLimit: the largest file read, in bytes.
int ListAction(const std::string& file, const std::string* command, std::ostream& out, std::ostream& err,
               std::size_t sizeLimit = kDefaultFileSizeLimit);
int FormatAction(const FormatRequest& request, std::ostream& out, std::ostream& err);
int CheckAction(const std::string& file, std::ostream& out, std::ostream& err,
                std::size_t sizeLimit = kDefaultFileSizeLimit);

// Reads and checks a definition file; on any problem that stops its use
// writes every one of them to err and returns false.
bool LoadForUse(const std::string& file, DefinitionFile& definition, std::ostream& err,
                std::size_t sizeLimit = kDefaultFileSizeLimit);

// The command of that name in the definition, or null after writing to err
// that there is none, with the near matches.
const SCmd* FindCommandOrExplain(const DefinitionFile& definition, const std::string& name, std::ostream& err);

}  // namespace mmlkit_tool
