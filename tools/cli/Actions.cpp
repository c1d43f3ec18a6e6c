// The check action.
#include "tools/cli/Actions.h"

#include <ostream>

#include "tools/definitions/ParameterText.h"

namespace mmlkit_tool {

// Checks a definition file and reports its problems or, when it has none, how many commands and
// parameters it holds. Failure to load and problems found both end with kExitUsage, and every path
// returns through report.End.
int CheckAction(const std::string& file, std::ostream& out, std::ostream& err, std::size_t sizeLimit, OutputForm form) {
  RunReport report(form, "check", file, out, err);
  // Set before loading so that a run that ends early still has the field, as null; the numbers
  // replace it only after a check without problems.
  if (report.IsJson()) report.Result()["counts"] = nullptr;
  DefinitionFile definition;
  std::vector<DefinitionProblem> problems;
  if (!LoadDefinitionFile(file, definition, problems, report, sizeLimit)) return report.End(kExitUsage);
  for (const DefinitionProblem& problem : problems) report.FileProblem(problem);
  if (!problems.empty()) {
    report.Note("mmlkit: " + Printable(file) + " has " + Counted(problems.size(), "problem", "problems"));
    return report.End(kExitUsage);
  }
  std::size_t parameters = 0;
  for (const auto& command : definition.commands) parameters += static_cast<std::size_t>(command->m_aParas.GetSize());
  if (report.IsJson()) {
    report.Result()["counts"] = {{"commands", definition.commands.size()}, {"parameters", parameters}};
  } else {
    out << Printable(file) << ": no problems in " << Counted(definition.commands.size(), "command", "commands")
        << " with " << Counted(parameters, "parameter", "parameters") << "\n";
  }
  return report.End(kExitDone);
}

}  // namespace mmlkit_tool
