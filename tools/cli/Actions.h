// The three things the program does: list a definition file's commands or
// one command's parameters, format a command from values given by name, and
// check a definition file. Each writes its result to out and its errors to
// err, and returns the program's exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/DefinitionUse.h"
#include "tools/definitions/ExitCode.h"
#include "tools/definitions/RunReport.h"

namespace mmlkit_tool {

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

}  // namespace mmlkit_tool
