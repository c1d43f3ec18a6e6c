// One judgement of a command's values, shared by format and edit: values
// set by parameter name, as a host sets them through CCmd::SetParaValue,
// and the command as it will be written. A text is printed only when the
// judgement finds no problem.
//
//   CommandValues values(command);
//   if (!values.Collect({"Cell ID=12"}, "format", err)) return kExitUsage;
//   values.Apply();
//   CCmd written = command.CopyBySemantics();
//   values.Review(written, true, "--semantic applies");
//   if (values.Problems().empty()) out << written.Format().Str();
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "command/Cmd.h"

namespace mmlkit_tool {

struct CommandProblem {
  int parameter;  // the index of the parameter it names; -1 for the command as a whole
  std::string text;
};

// The usage error of an argument that is not NAME=VALUE.
std::string NotAnAssignment(const std::string& argument);

class CommandValues {
 public:
  // The command must outlive this object.
  explicit CommandValues(CCmd& command);
  ~CommandValues();
  CommandValues(const CommandValues&) = delete;
  CommandValues& operator=(const CommandValues&) = delete;

  // Groups NAME=VALUE assignments by the parameter they name; false for a
  // usage error, with the argument that is not NAME=VALUE in wrong.
  bool Collect(const std::vector<std::string>& assignments, std::string& wrong);
  // The same, the usage error written to err (as "mmlkit VERB: ...").
  bool Collect(const std::vector<std::string>& assignments, const char* verb, std::ostream& err);
  // Sets the collected values; each value refused is a problem.
  void Apply();
  // Judges the value each given parameter holds as Apply judges a value
  // set, for values that an editor stored.
  void ReviewGiven();
  // Judges the command as it will be written (the command itself or its
  // semantic copy): readiness, and every parameter it writes. ruleAdvice
  // ends the problem of a rule left as the value: "--semantic applies".
  void Review(CCmd& written, bool semantic, const std::string& ruleAdvice);

  // In the order found; at most one per parameter, but for names that
  // could not be set.
  const std::vector<CommandProblem>& Problems() const;

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace mmlkit_tool
