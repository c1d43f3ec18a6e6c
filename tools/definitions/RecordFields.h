// The records' fields as a definition file names them, and the reading of
// one JSON value into one field, with the problem's text when the value
// does not fit.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "command/Cmd.h"
#include "platform/afx.h"
#include "tools/definitions/JsonDocument.h"

namespace mmlkit_tool {

// One field of a record: its name in the file and the member it fills.
template <class Record>
struct Field {
  const char* name;
  int Record::*number = nullptr;
  CString Record::*text = nullptr;
  CStringArray Record::*texts = nullptr;
  CDWordArray Record::*states = nullptr;
};

// The parameter record in declaration order: the definition part, then the
// parameter's own fields.
const std::vector<Field<SParaItem>>& ParameterFields();
// The command record without its parameters, which are read apart under
// kParameters.
const std::vector<Field<SCmd>>& CommandFields();
constexpr const char* kParameters = "m_aParas";

const Field<SParaItem>* FindField(const std::vector<Field<SParaItem>>& fields, std::string_view name);
const Field<SCmd>* FindField(const std::vector<Field<SCmd>>& fields, std::string_view name);

// The fields' names, for near matches.
std::vector<std::string> ParameterFieldNames();
std::vector<std::string> CommandFieldNames();

// Reads one value into the record's field; returns the problem's message,
// or an empty text when the value was taken.
// The texts of one file: equal ones share one block, as copies of a CString do.
class TextPool {
 public:
  CString Text(std::string_view text);

 private:
  // Keyed by views of the values' own blocks, which never change.
  std::unordered_map<std::string_view, CString> m_texts;
};

std::string ReadField(const Field<SParaItem>& field, const JsonItem& item, SParaItem& record, TextPool& pool);
std::string ReadField(const Field<SCmd>& field, const JsonItem& item, SCmd& record, TextPool& pool);

// A value as a message shows it: scalars as written, containers by kind.
std::string Shown(const JsonItem& item);

}  // namespace mmlkit_tool
