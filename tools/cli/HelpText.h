// The program's help texts, which --help prints, and the man page mmlkit(1)
// made of the same texts, so that the two never tell different things.
#pragma once

#include <string>
#include <vector>

namespace mmlkit_tool {

extern const char kProgramHelp[];
extern const char kListHelp[];
extern const char kFormatHelp[];
extern const char kCheckHelp[];
extern const char kEditHelp[];

struct ActionHelp {
  const char* name;
  const char* help;
};

// list, format, check and edit, in the order the program's help names them.
const std::vector<ActionHelp>& ActionHelps();

// The man page in roff: the program's help, then each action's, as they
// stand, line for line.
std::string ManPage(const std::string& version);

}  // namespace mmlkit_tool
