// Reading a definition file in one pass: the JSON parser's events build the
// records directly, a command at a time, so that no document of the whole
// file is held and nothing that is destroyed allocates, however short
// memory runs. The problems are those of the file's fields read in order;
// the checks that need the file's events run once the file is read.
#pragma once

#include <string_view>
#include <vector>

#include "tools/definitions/DefinitionFile.h"

namespace mmlkit_tool {

// Reads text into definition; see LoadDefinition.
std::vector<DefinitionProblem> ReadDefinition(std::string_view text, DefinitionFile& definition);

}  // namespace mmlkit_tool
