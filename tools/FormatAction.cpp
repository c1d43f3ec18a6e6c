// The format action: builds a command, sets the values given on the command
// line by parameter name as a host does, and writes the command's MML text
// only when every value was taken and the command is ready.
#include <ostream>

#include "tools/Actions.h"
#include "tools/CommandLineHost.h"
#include "tools/CommandValues.h"
#include "tools/ParameterText.h"

namespace mmlkit_tool {

int FormatAction(const FormatRequest& request, std::ostream& out, std::ostream& err) {
  DefinitionFile definition;
  if (!LoadForUse(request.file, definition, err, request.sizeLimit)) return kExitUsage;
  const SCmd* record = FindCommandOrExplain(definition, request.command, err);
  if (record == nullptr) return kExitUsage;
  CommandLineHost host(definition);
  if (!host.HasWindows()) {
    err << "mmlkit: the host's windows could not be created\n";
    return kExitUsage;
  }
  CCmd command(*record);
  const ShownCommand shown(command);
  CommandValues values(command);
  if (!values.Collect(request.assignments, "format", err)) return kExitUsage;
  values.Apply();
  CCmd written = request.semantic ? command.CopyBySemantics() : command;
  values.Review(written, request.semantic, "--semantic applies");
  if (!values.Problems().empty()) {
    for (const CommandProblem& problem : values.Problems()) err << "mmlkit: " << Printable(problem.text) << "\n";
    return kExitRefused;
  }
  out << written.Format().Str() << "\n";
  return kExitDone;
}

}  // namespace mmlkit_tool
