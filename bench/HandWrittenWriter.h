// A command text written by hand into a std::string, as a host that wrote
// its own writer would: the same selection, quoting, safety checks, replace
// lists and range checks as CCmd::Format, read from the public members.
#pragma once

#include <string>

#include "command/Cmd.h"

namespace bench {

// The text of cmd, byte for byte what cmd.Format() gives for the reference
// command's kinds of parameter.
std::string HandWrittenText(const CCmd& cmd);

}  // namespace bench
