// Loading a definition file for use, and finding its commands by name.
#include "tools/definitions/DefinitionUse.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "tools/definitions/NearMatch.h"
#include "tools/definitions/ParameterText.h"

namespace mmlkit_tool {

// Reads a definition file, decides whether its problems stop it from being used, and looks up
// commands in the result. Reading and judging are separate: the loader fails only when the text
// cannot be read, and LoadForUse then refuses the definition if a problem has blocksUse set.
// Failures go to a RunReport, and the overloads taking a stream build a text one and forward to
// the main versions.
bool LoadDefinitionFile(const std::string& file, DefinitionFile& definition, std::vector<DefinitionProblem>& problems,
                        RunReport& report, std::size_t sizeLimit) {
  std::string text;
  std::string error;
  if (!ReadTextFile(file, text, error, sizeLimit)) {
    report.Problem("cannot read " + file + ": " + error);
    return false;
  }
  // Still returns true when problems were found, so the caller must inspect the list. When reading
  // fails, neither definition nor problems is touched.
  problems = LoadDefinition(text, definition);
  return true;
}

// Only a count of 1 takes the singular, so 0 gives "0 problems".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

bool LoadForUse(const std::string& file, DefinitionFile& definition, RunReport& report, std::size_t sizeLimit) {
  std::vector<DefinitionProblem> loaded;
  if (!LoadDefinitionFile(file, definition, loaded, report, sizeLimit)) return false;
  // A text that MML cannot carry stops only the command that holds it.
  std::vector<DefinitionProblem> problems;
  std::copy_if(loaded.begin(), loaded.end(), std::back_inserter(problems),
               [](const DefinitionProblem& problem) { return problem.blocksUse; });
  for (const DefinitionProblem& problem : problems) report.FileProblem(problem);
  if (problems.empty()) return true;
  // Counts just the blocking problems: with five loaded and two blocking, two are reported and
  // this says "2 problems".
  report.Note("mmlkit: " + Printable(file) + " has " + Counted(problems.size(), "problem", "problems") +
              "; \"mmlkit check\" lists them alone");
  return false;
}

bool LoadForUse(const std::string& file, DefinitionFile& definition, std::ostream& err, std::size_t sizeLimit) {
  RunReport report(OutputForm::Text, "", file, err, err);
  return LoadForUse(file, definition, report, sizeLimit);
}

const SCmd* FindCommandOrExplain(const DefinitionFile& definition, const std::string& name, RunReport& report) {
  const SCmd* command = definition.FindCommand(name);
  if (command != nullptr) return command;
  std::vector<std::string> names;
  // Names are gathered only after the lookup fails, to feed the near-match search.
  for (const auto& candidate : definition.commands) names.push_back(candidate->m_szCmdName.Str());
  const std::string suggestion = DidYouMean(name, names);
  report.Problem("no command \"" + name + "\" in the file" + (suggestion.empty() ? "" : "; " + suggestion));
  return nullptr;
}

const SCmd* FindCommandOrExplain(const DefinitionFile& definition, const std::string& name, std::ostream& err) {
  RunReport report(OutputForm::Text, "", "", err, err);
  return FindCommandOrExplain(definition, name, report);
}

}  // namespace mmlkit_tool
