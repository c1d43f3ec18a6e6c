// The checks of a definition file that look at what its records mean
// rather than at how the JSON is written: type codes, enumeration lists,
// limits, names that a host could not tell apart, cross-parameter rules,
// event subscriptions and the patterns of the host's strings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/Cmd.h"
#include "platform/afx.h"
#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/JsonDocument.h"

namespace mmlkit_tool {

// Where a record stands in the file, for the problem's location. Names are
// views into the document being read.
struct RecordPlace {
  std::size_t command = 0;  // from 0
  std::string_view commandName;
  bool inParameter = false;
  std::size_t parameter = 0;  // from 0
  std::string_view parameterName;
  // Where the record starts, and its fields as the file gives them; without
  // the fields, or for one the record lacks, the record's start stands for
  // the field's.
  TextPosition start;
  const JsonFields* fields = nullptr;

  std::string Describe() const;
  TextPosition FieldStart(const char* name) const;
};

// The fields of one record that could not be read: the checks that need
// them are skipped, so that one mistake is reported once.
using UnreadFields = std::vector<const char*>;

// How one record of m_aParas was read: its index in the file's array,
// where it starts and its fields as the file gives them.
struct ParameterReading {
  std::size_t index = 0;
  UnreadFields unread;
  TextPosition start;
  const JsonFields* fields = nullptr;
};

// One parameter record on its own: CheckParameterOnItsOwn, then
// CheckSubscription, the one check that needs the file's events.
void CheckParameter(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                    const std::map<std::string, CStringArray>& events, std::vector<DefinitionProblem>& problems);
void CheckParameterOnItsOwn(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                            std::vector<DefinitionProblem>& problems);
// Whether the event that the record subscribes to has items.
void CheckSubscription(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                       const std::map<std::string, CStringArray>& events, std::vector<DefinitionProblem>& problems);

// The parameters of one command together: names that a host cannot tell
// apart, and "Equal to" rules that name no earlier decimal parameter.
// readings holds one element per record of command.m_aParas.
void CheckParameterSet(const SCmd& command, const std::vector<ParameterReading>& readings, const RecordPlace& place,
                       std::vector<DefinitionProblem>& problems);

// Event entries that no parameter subscribes to, each reported where its
// item list starts in entries, the "events" object as the file gives it.
void CheckEventUse(const std::vector<std::unique_ptr<SCmd>>& commands,
                   const std::map<std::string, CStringArray>& events, const JsonFields& entries,
                   std::vector<DefinitionProblem>& problems);

// Whether a host string's pattern takes the arguments the library passes:
// an empty text when it does, otherwise what it should hold.
std::string CheckStringPattern(UINT id, const CString& pattern);

// Whether a text can be written bare into MML text, which has no escapes:
// not empty, and without '"', ',', ';', ':' or control characters.
bool IsBareWritable(std::string_view text);

// Why a text cannot be written into MML text as it stands, bare or as a
// text that may quote parts of itself: "holds ';'", say. Empty when it can.
std::string BareTextProblem(std::string_view text);
std::string QuotingTextProblem(std::string_view text);
// The same for a name, which also ends at an '=': a command name, and an
// MML name, which is one word and so holds no blank either.
std::string CommandNameProblem(std::string_view text);
std::string MMLNameProblem(std::string_view text);

// "m_szCmdName \"A;B\" cannot be written into MML text: it holds ';', and
// MML has no escapes" for a field whose text has that problem.
std::string UnwritableText(const char* field, std::string_view text, const std::string& problem);

// The event id a parameter subscribes to, read as the library reads it;
// empty when the subscription text names none.
CString SubscribedEvent(const SParaItem& record);

// Names of the type codes: "decimal", "text", ...; "none" for a code that
// selects no class.
const char* TypeName(int nParaType);

}  // namespace mmlkit_tool
