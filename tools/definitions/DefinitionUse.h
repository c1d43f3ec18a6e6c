// A definition file made ready for an action: read, judged, and its command
// found by name. List, format and edit start here.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/RunReport.h"

namespace mmlkit_tool {

// Reads and loads the file, each problem in problems; false when it cannot
// be read at all, which is reported.
bool LoadDefinitionFile(const std::string& file, DefinitionFile& definition, std::vector<DefinitionProblem>& problems,
                        RunReport& report, std::size_t sizeLimit);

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

// "1 problem", "3 problems".
std::string Counted(std::size_t count, const char* one, const char* many);

}  // namespace mmlkit_tool
