// The format action: builds a command, sets the values given on the command
// line by parameter name as a host does, and writes the command's MML text
// only when every value was taken and the command is ready.
#include <algorithm>
#include <ostream>

#include "tools/cli/Actions.h"
#include "tools/definitions/CommandLineHost.h"
#include "tools/definitions/CommandValues.h"
#include "tools/definitions/DefinitionCheck.h"
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/RunReport.h"

namespace mmlkit_tool {
namespace {

// "command 1 (ADD CELL), parameter 2 (CELLNAME)", as check names places.
std::string PlaceOf(const DefinitionFile& definition, const SCmd& record, CCmd& command, int parameter) {
  RecordPlace place;
  // The record is found by address, not by name, so it must be one that this definition holds, as
  // FindCommandOrExplain's result is expected to be. The distance from the start is its index,
  // counted from 0.
  const auto found = std::find_if(definition.commands.begin(), definition.commands.end(),
                                  [&record](const auto& candidate) { return candidate.get() == &record; });
  place.command = static_cast<std::size_t>(found - definition.commands.begin());
  const std::string commandName = record.m_szCmdName.Str();
  place.commandName = commandName;
  // A negative parameter marks a problem of the command as a whole. The place then names only the
  // command, as it also does when the array holds null at that index.
  const CParaItem* item = parameter < 0 ? nullptr : command.GetParaArray().GetAt(parameter);
  const std::string parameterName = item == nullptr ? std::string() : item->GetMMLName().Str();
  if (item != nullptr) {
    place.inParameter = true;
    place.parameter = static_cast<std::size_t>(parameter);
    place.parameterName = parameterName;
  }
  return place.Describe();
}

}  // namespace

// Goes through loading, look-up, host, Collect, Apply and Review in that order. Failures up to
// Collect end with kExitUsage, problems found once the values are applied with kExitRefused.
int FormatAction(const FormatRequest& request, std::ostream& out, std::ostream& err) {
  RunReport report(request.form, "format", request.file, out, err);
  // Filled in first so that a run that ends early still names the command and shows the MML text
  // as null.
  if (report.IsJson()) {
    report.Result()["command"] = request.command;
    report.Result()["mml"] = nullptr;
  }
  DefinitionFile definition;
  if (!LoadForUse(request.file, definition, report, request.sizeLimit)) return report.End(kExitUsage);
  const SCmd* record = FindCommandOrExplain(definition, request.command, report);
  if (record == nullptr) return report.End(kExitUsage);
  CommandLineHost host(definition);
  if (!host.HasWindows()) {
    report.Problem("the host's windows could not be created");
    return report.End(kExitUsage);
  }
  CCmd command(*record);
  const ShownCommand shown(command);
  CommandValues values(command);
  std::string wrong;
  // On failure, wrong holds the argument that NotAnAssignment explains. The text form writes to
  // err directly, because its line starts with "mmlkit format:".
  if (!values.Collect(request.assignments, wrong)) {
    if (report.IsJson()) {
      report.Problem(NotAnAssignment(wrong));
    } else {
      err << "mmlkit format: " << Printable(NotAnAssignment(wrong)) << "\n";
    }
    return report.End(kExitUsage);
  }
  values.Apply();
  // The command reviewed here is the one written below, so the judgement applies to the text that
  // is printed. Without the semantic option it is a plain copy.
  CCmd written = request.semantic ? command.CopyBySemantics() : command;
  values.Review(written, request.semantic, "--semantic applies");
  // Tested only after Review, so the problems are reported together, and one is enough to keep the
  // MML text from being written.
  if (!values.Problems().empty()) {
    for (const CommandProblem& problem : values.Problems()) {
      report.Problem(problem.text, PlaceOf(definition, *record, written, problem.parameter));
    }
    return report.End(kExitRefused);
  }
  if (report.IsJson()) {
    report.Result()["mml"] = written.Format().Str();
  } else {
    out << written.Format().Str() << "\n";
  }
  return report.End(kExitDone);
}

}  // namespace mmlkit_tool
