// The program's exit codes, which every action and the streams share.
#pragma once

namespace mmlkit_tool {

enum ExitCode {
  kExitDone = 0,
  kExitRefused = 1,  // the command is not ready, or a value was not taken
  kExitUsage = 2,    // a usage error, or a file that cannot be read or used
};

}  // namespace mmlkit_tool
