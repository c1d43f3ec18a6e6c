// What one run of list, format or check tells, in either of two forms: as
// text (the result on standard output, each problem on standard error), or
// as one JSON document on standard output that holds the result and every
// problem, for CI jobs and editors (its shape is in tools/README.md).
#pragma once

#include <iosfwd>
#include <string>

#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/JsonDocument.h"

namespace mmlkit_tool {

enum class OutputForm { Text, Json };

class RunReport {
 public:
  // action: "list", "format" or "check"; file as the user gave it.
  RunReport(OutputForm form, const char* action, const std::string& file, std::ostream& out, std::ostream& err);

  bool IsJson() const { return m_form == OutputForm::Json; }

  // A problem of the definition file, at its place in it.
  void FileProblem(const DefinitionProblem& problem);
  // A problem of no place in the file; place names what it is about in
  // words ("command ADD CELL, parameter 1 (CELLID)"), or is empty.
  void Problem(const std::string& message, const std::string& place = std::string());
  // A line of the text form's standard error that the JSON form leaves to
  // its problems ("mmlkit: f.json has 3 problems").
  void Note(const std::string& line);

  // The text form's standard output.
  std::ostream& Out() { return m_out; }
  // The action's own fields of the JSON document.
  JsonValue& Result() { return m_document; }

  // Writes the JSON document in the JSON form; returns exitCode.
  int End(int exitCode);

 private:
  OutputForm m_form;
  std::string m_file;
  std::ostream& m_out;
  std::ostream& m_err;
  JsonValue m_document;
};

}  // namespace mmlkit_tool
