// A definition file as large as a real network's: nCommands commands of 30
// parameters each, written as a person writes them (indent 2) or compactly
// (indent -1).
#pragma once

#include <string>

namespace bench {

std::string GeneratedDefinitions(int nCommands, int indent);

}  // namespace bench
