// The three things the program does: list a definition file's commands or
// one command's parameters, format a command from values given by name, and
// check a definition file. Each writes its result to out and its errors to
// err, and returns the program's exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/DefinitionFile.h"
#include "tools/RunReport.h"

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
  OutputForm form = OutputForm::Text;
};

// sizeLimit: the largest file read, in bytes. In the JSON form everything
// goes to out as one document.
int ListAction(const std::string& file, const std::string* command, std::ostream& out, std::ostream& err,
               std::size_t sizeLimit = kDefaultFileSizeLimit, OutputForm form = OutputForm::Text);
int FormatAction(const FormatRequest& request, std::ostream& out, std::ostream& err);
int CheckAction(const std::string& file, std::ostream& out, std::ostream& err,
                std::size_t sizeLimit = kDefaultFileSizeLimit, OutputForm form = OutputForm::Text);

// Reads and checks a definition file; on any problem that stops its use
// reports every one of them and returns false.
bool LoadForUse(const std::string& file, DefinitionFile& definition, RunReport& report,
                std::size_t sizeLimit = kDefaultFileSizeLimit);
// The same, with the problems written to err as text.
bool LoadForUse(const std::string& file, DefinitionFile& definition, std::ostream& err,
                std::size_t sizeLimit = kDefaultFileSizeLimit);

// The command of that name in the definition, or null after reporting that
// there is none, with the near matches.
const SCmd* FindCommandOrExplain(const DefinitionFile& definition, const std::string& name, RunReport& report);
const SCmd* FindCommandOrExplain(const DefinitionFile& definition, const std::string& name, std::ostream& err);

}  // namespace mmlkit_tool
