// The records' fields and how a JSON value goes into each.
#include "tools/definitions/RecordFields.h"

#include <climits>
#include <cstring>
#include <unordered_map>

namespace mmlkit_tool {
namespace {

// Ties the field names of a definition file to members of the command and parameter records, and
// stores JSON values through those ties. Each entry holds a name and one pointer to a member, and
// the kind of pointer that is set decides how a value is read. FindField turns a name into an
// entry, and ReadField checks the value against it, then either writes the member or returns a
// message made with Shown and leaves the record as it was. Both lists are built once and never
// change, which the lookup table relies on for its pointers. Texts go through a TextPool that
// lives across calls.
template <class Record>
Field<Record> NumberField(const char* name, int Record::*member) {
  // Only the name is given here, so the four member pointers start as null. ReadInto picks the
  // kind of value by the first pointer that is not null, so a field must set exactly one.
  Field<Record> field{name};
  field.number = member;
  return field;
}
template <class Record>
Field<Record> TextField(const char* name, CString Record::*member) {
  Field<Record> field{name};
  field.text = member;
  return field;
}
template <class Record>
Field<Record> TextsField(const char* name, CStringArray Record::*member) {
  Field<Record> field{name};
  field.texts = member;
  return field;
}
template <class Record>
Field<Record> StatesField(const char* name, CDWordArray Record::*member) {
  Field<Record> field{name};
  field.states = member;
  return field;
}

// The field of that name. The record's own list, whose name is looked up
// for every value a file holds, goes through a table made on first use.
template <class Record>
const Field<Record>* FindFieldIn(const std::vector<Field<Record>>& fields, std::string_view name,
                                 const std::vector<Field<Record>>& recordFields) {
  // The lists are compared by address, not by content: an equal copy of the record's list would
  // take the linear search below.
  if (&fields == &recordFields) {
    // There is one table for each Record type, built from the list of the first call, so every
    // call for a type must pass the same recordFields. The keys view the names and the values
    // point into the list, so neither may move or go away afterwards.
    static const std::unordered_map<std::string_view, const Field<Record>*> byName = [&recordFields] {
      std::unordered_map<std::string_view, const Field<Record>*> table;
      for (const Field<Record>& field : recordFields) table.emplace(field.name, &field);
      return table;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
  }
  // Any other list is searched in order, and the result points into that list, so it is valid only
  // as long as the list is.
  for (const Field<Record>& field : fields) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

// The names come in list order. extra adds a name that a file may hold but that has no Field
// entry.
template <class Record>
std::vector<std::string> NamesOf(const std::vector<Field<Record>>& fields, const char* extra = nullptr) {
  std::vector<std::string> names;
  for (const Field<Record>& field : fields) names.emplace_back(field.name);
  if (extra != nullptr) names.emplace_back(extra);
  return names;
}

bool ReadWholeNumber(const JsonValue& value, long long low, long long high, long long& result) {
  // Unsigned values go first because is_number_integer is true for them too, and reading a large
  // one as signed would turn it negative. Only high is tested, so low must not be above 0 and high
  // must not be negative.
  if (value.is_number_unsigned()) {
    const auto number = value.get<JsonValue::number_unsigned_t>();
    if (number > static_cast<unsigned long long>(high)) return false;
    result = static_cast<long long>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<JsonValue::number_integer_t>();
  if (number < low || number > high) return false;
  result = number;
  return true;
}

// The members behind these names are plain ints, so the prefix of the name alone marks a field
// that also takes true and false.
bool IsFlag(const char* name) { return std::strncmp(name, "m_b", 3) == 0; }

bool IsIdentifyingName(const char* name) {
  return std::strcmp(name, "m_szDisplayName") == 0 || std::strcmp(name, "m_szCmdName") == 0 ||
         std::strcmp(name, "m_szCmdDisplayName") == 0;
}

// Reads one field into the record; returns the problem's message, or an
// empty text when the value was taken.
template <class Record>
std::string ReadInto(const Field<Record>& field, const JsonItem& item, Record& record, TextPool& pool) {
  // Builds the message from the field's name, the rule and the value, as in "m_nMax must be a
  // whole number, not 1.5".
  const auto problem = [&field](const char* what, const JsonItem& shown) {
    return std::string(field.name) + what + Shown(shown);
  };
  // Null for a text or a container, which no number test takes.
  const JsonValue& value = item.scalar;
  if (field.number != nullptr) {
    long long number = 0;
    // A flag given as a whole number falls through to the number test below and is stored as
    // given, so 2 stays 2.
    if (IsFlag(field.name) && value.is_boolean()) {
      record.*field.number = value.get<bool>() ? 1 : 0;
      return std::string();
    }
    if (ReadWholeNumber(value, INT_MIN, INT_MAX, number)) {
      record.*field.number = static_cast<int>(number);
      return std::string();
    }
    // A whole number that gets here has failed the range, so 3000000000 is told about 32 bits and
    // not about being a whole number. The JSON value cannot hold one beyond 64 bits as an integer,
    // so the item is asked as well.
    if (value.is_number_integer() || item.is_whole_beyond_64_bits()) return problem(" must fit in 32 bits (-2147483648 to 2147483647), not ", item);
    if (IsFlag(field.name)) return problem(" must be true, false or a whole number, not ", item);
    return problem(" must be a whole number, not ", item);
  }
  if (field.text != nullptr) {
    if (!item.is_string()) return problem(" must be a text, not ", item);
    // The names that tell records apart are taken as they are; the other
    // texts (MML names, remarks, defaults) recur from command to command.
    record.*field.text = IsIdentifyingName(field.name) ? CString(std::string_view(item.text)) : pool.Text(item.text);
    return std::string();
  }
  // Neither a number nor a text, so the field is a list of texts or of states.
  if (!item.is_array()) {
    return problem(field.texts != nullptr ? " must be an array of texts, not " : " must be an array of states, not ",
                   item);
  }
  const std::vector<JsonItem>& elements = item.elements;
  // Every element is checked before the member is touched, so a bad one at the end does not leave
  // a half-filled list. The message counts from 0: a -1 in third place gives "m_aEnumDefault[2]
  // must be a whole number from 0 to 4294967295, not -1".
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const JsonItem& element = elements[i];
    if (field.texts != nullptr && !element.is_string()) {
      return problem(("[" + std::to_string(i) + "] must be a text, not ").c_str(), element);
    }
    long long state = 0;
    if (field.states != nullptr && !ReadWholeNumber(element.scalar, 0, 0xFFFFFFFFLL, state)) {
      return problem(("[" + std::to_string(i) + "] must be a whole number from 0 to 4294967295, not ").c_str(),
                     element);
    }
  }
  // Sized once, so that the lists hold no spare capacity.
  const int count = static_cast<int>(elements.size());
  if (field.texts != nullptr) {
    CStringArray& texts = record.*field.texts;
    // An empty array sets the size to 0, which clears what the record held before.
    texts.SetSize(count);
    for (int i = 0; i < count; ++i) {
      texts.SetAt(i, pool.Text(elements[static_cast<std::size_t>(i)].text));
    }
  } else {
    CDWordArray& states = record.*field.states;
    states.SetSize(count);
    for (int i = 0; i < count; ++i) {
      // The loop above has limited the number to 32 bits, so the cast to DWORD loses nothing.
      states.SetAt(i, static_cast<DWORD>(elements[static_cast<std::size_t>(i)].scalar.get<unsigned long long>()));
    }
  }
  return std::string();
}

}  // namespace

// The parameter record in declaration order: the definition part, then the
// parameter's own fields. The definition has a remark of its own, which the
// parameter's hides; it goes by its qualified name.
const std::vector<Field<SParaItem>>& ParameterFields() {
  using P = SParaItem;
  // FindField knows this list by its address, so it has to be the one static object. The record
  // type is spelled out in each call because a pointer to a member of the base, such as
  // SAttributeItem::m_szRemark, would otherwise give the base as Record.
  static const std::vector<Field<P>> fields = {
      NumberField<P>("m_nType", &P::m_nType),
      NumberField<P>("m_nAttrData1", &P::m_nAttrData1),
      NumberField<P>("m_nLocateKey", &P::m_nLocateKey),
      NumberField<P>("m_nAttrData2", &P::m_nAttrData2),
      TextField<P>("m_szDisplayName", &P::m_szDisplayName),
      NumberField<P>("m_nMax", &P::m_nMax),
      NumberField<P>("m_nMin", &P::m_nMin),
      TextField<P>("m_szDefault", &P::m_szDefault),
      TextField<P>("SAttributeItem::m_szRemark", &SAttributeItem::m_szRemark),
      TextField<P>("m_szAttrText", &P::m_szAttrText),
      NumberField<P>("m_nAttrData3", &P::m_nAttrData3),
      NumberField<P>("m_nAttrData4", &P::m_nAttrData4),
      TextsField<P>("m_aEnumValue", &P::m_aEnumValue),
      TextsField<P>("m_aEnumName", &P::m_aEnumName),
      StatesField<P>("m_aEnumDefault", &P::m_aEnumDefault),
      TextField<P>("m_szEventSubscribe", &P::m_szEventSubscribe),
      NumberField<P>("m_nParaType", &P::m_nParaType),
      NumberField<P>("m_nParaData1", &P::m_nParaData1),
      NumberField<P>("m_nParaData2", &P::m_nParaData2),
      NumberField<P>("m_nParaData3", &P::m_nParaData3),
      TextField<P>("m_szParaText", &P::m_szParaText),
      TextField<P>("m_szRemark", &P::m_szRemark),
      TextField<P>("m_szMMLName", &P::m_szMMLName),
      NumberField<P>("m_bMustGive", &P::m_bMustGive),
      NumberField<P>("m_bNoQuote", &P::m_bNoQuote),
      NumberField<P>("m_bConstant", &P::m_bConstant),
      TextField<P>("m_szConstValue", &P::m_szConstValue),
      NumberField<P>("m_nParaData4", &P::m_nParaData4),
      NumberField<P>("m_bModified", &P::m_bModified),
  };
  return fields;
}

// The command record without its parameters, which are read apart.
const std::vector<Field<SCmd>>& CommandFields() {
  static const std::vector<Field<SCmd>> fields = {
      NumberField<SCmd>("m_bNotReady", &SCmd::m_bNotReady),
      NumberField<SCmd>("m_nCmdData1", &SCmd::m_nCmdData1),
      TextField<SCmd>("m_szCmdName", &SCmd::m_szCmdName),
      TextField<SCmd>("m_szCmdDisplayName", &SCmd::m_szCmdDisplayName),
      TextField<SCmd>("m_szCmdText1", &SCmd::m_szCmdText1),
      NumberField<SCmd>("m_nCmdData2", &SCmd::m_nCmdData2),
      TextField<SCmd>("m_szCmdText2", &SCmd::m_szCmdText2),
      NumberField<SCmd>("m_nCmdData3", &SCmd::m_nCmdData3),
      NumberField<SCmd>("m_bNoDefault", &SCmd::m_bNoDefault),
  };
  return fields;
}

// Texts are dumped as JSON, so they appear with quotes and escapes. A whole number beyond 64 bits
// is shown from its own text, since the scalar cannot hold its digits exactly.
std::string Shown(const JsonItem& item) {
  if (item.is_object()) return "an object";
  if (item.is_array()) return "an array";
  std::string text = item.is_string()                  ? JsonValue(item.text).dump()
                     : item.is_whole_beyond_64_bits() ? item.text
                                                      : item.scalar.dump();
  // Cut to 40 bytes in all, 37 and three dots. Quotes count too: a plain text of 50 letters is 52
  // bytes when dumped, and its first 36 letters are shown.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

const Field<SParaItem>* FindField(const std::vector<Field<SParaItem>>& fields, std::string_view name) {
  return FindFieldIn(fields, name, ParameterFields());
}

const Field<SCmd>* FindField(const std::vector<Field<SCmd>>& fields, std::string_view name) {
  return FindFieldIn(fields, name, CommandFields());
}

std::vector<std::string> ParameterFieldNames() { return NamesOf(ParameterFields()); }

// kParameters is not in CommandFields, because the parameters are read apart, but it is a valid
// name in a command and so belongs among the near matches.
std::vector<std::string> CommandFieldNames() { return NamesOf(CommandFields(), kParameters); }

std::string ReadField(const Field<SParaItem>& field, const JsonItem& item, SParaItem& record, TextPool& pool) {
  return ReadInto(field, item, record, pool);
}

std::string ReadField(const Field<SCmd>& field, const JsonItem& item, SCmd& record, TextPool& pool) {
  return ReadInto(field, item, record, pool);
}

// Returns the CString already held for an equal text, or makes one and keeps it. The pool only
// grows, so each distinct text stays in memory until the pool goes.
CString TextPool::Text(std::string_view text) {
  const auto found = m_texts.find(text);
  if (found != m_texts.end()) return found->second;
  CString shared(text);
  // The key must view the block of the stored value and not the argument, whose bytes may be gone
  // after the call. The stored copy shares its block with shared, so the view outlives this local.
  m_texts.emplace(shared.View(), shared);
  return shared;
}

}  // namespace mmlkit_tool
