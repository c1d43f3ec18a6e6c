// What a definition means, checked record by record and command by command.
#include "tools/definitions/DefinitionCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "host/HostContract.h"
#include "model/MmlValue.h"
#include "model/TextPara.h"
#include "tools/definitions/ParameterText.h"

namespace mmlkit_tool {
namespace {

// Compares characters rather than pointers, because equal literals in different source files need
// not share an address. A check asks this about a field it relies on and stays silent when the
// field is listed, so that no value is judged that was not read from the definition.
bool IsUnread(const UnreadFields& unread, const char* name) {
  return std::any_of(unread.begin(), unread.end(), [name](const char* field) { return std::strcmp(field, name) == 0; });
}

std::string Quoted(const CString& text) { return '"' + text.Str() + '"'; }

// Leaves blocksUse at the default of DefinitionProblem; AddNotBlocking is the one place here that
// changes it.
void AddAt(std::vector<DefinitionProblem>& problems, const RecordPlace& place, TextPosition position,
           std::string message) {
  DefinitionProblem problem;
  problem.location = place.Describe();
  problem.message = std::move(message);
  problem.line = position.line;
  problem.column = position.column;
  problems.push_back(std::move(problem));
}

// A problem of the record as a whole.
void Add(std::vector<DefinitionProblem>& problems, const RecordPlace& place, std::string message) {
  AddAt(problems, place, place.start, std::move(message));
}

// A problem of one field of the record.
void Add(std::vector<DefinitionProblem>& problems, const RecordPlace& place, const char* field, std::string message) {
  // FieldStart falls back to the start of the record, so a problem about a missing field still
  // gets a position.
  AddAt(problems, place, place.FieldStart(field), std::move(message));
}

void AddNotBlocking(std::vector<DefinitionProblem>& problems, const RecordPlace& place, const char* field,
                    std::string message) {
  Add(problems, place, field, std::move(message));
  // Add has just appended exactly one problem, so back() is that one. An Add that could append
  // none or several would make this mark the wrong entry.
  problems.back().blocksUse = false;
}

// The name that an "Equal to NAME" default refers to, taken as the
// semantic copy takes it.
CString RuleTarget(const CString& rule) {
  // Mid(5) drops the word "Equal". For "Equal to Cell ID" the rest is " to Cell ID", "to " is
  // found at 1, and Mid(4) leaves "Cell ID". Without a "to ", as in "Equal Cell ID", the trimmed
  // rest is the name.
  CString rest = rule.Mid(5);
  const int to = rest.Find("to ");
  if (to >= 0) rest = rest.Mid(to + 3);
  rest.TrimLeft();
  rest.TrimRight();
  return rest;
}

// Starts from a copy of the command's place, so the command's number and name stay in the location
// text, while start and fields are replaced and FieldStart then looks in the parameter's own
// fields. The MML name identifies the parameter, or the display name when there is no MML name.
RecordPlace ParameterPlace(const RecordPlace& commandPlace, const ParameterReading& reading, const SParaItem& record) {
  RecordPlace place = commandPlace;
  place.inParameter = true;
  place.parameter = reading.index;
  place.start = reading.start;
  place.fields = reading.fields;
  place.parameterName = record.m_szMMLName.IsEmpty() ? record.m_szDisplayName.View() : record.m_szMMLName.View();
  return place;
}

// The index counts from 0 and is printed from 1: "parameter", 2 and "CELLID" give "parameter 3
// (CELLID)". An empty name leaves the brackets out.
std::string Numbered(const char* what, std::size_t index, std::string_view name) {
  std::string text = std::string(what) + " " + std::to_string(index + 1);
  if (!name.empty()) text += " (" + std::string(name) + ")";
  return text;
}

// For each element that takes part, the index of the first element before
// it with the same key; -1 for the others.
std::vector<int> FirstWithSameKey(const std::vector<std::string_view>& keys, const std::vector<char>& takesPart) {
  // Sorts indexes instead of the keys, so that equal keys stand next to each other and the result
  // can still be given by original position. For the keys A, B, A, A, all taking part, the order
  // is 0, 2, 3, 1 and the result is -1, -1, 0, 0.
  std::vector<int> order;
  order.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (takesPart[i]) order.push_back(static_cast<int>(i));
  }
  std::sort(order.begin(), order.end(), [&keys](int a, int b) {
    const std::string_view& left = keys[static_cast<std::size_t>(a)];
    const std::string_view& right = keys[static_cast<std::size_t>(b)];
    // The index breaks ties because std::sort does not keep equal elements in order. Without it a
    // later element could lead its run and be reported as the first.
    return left != right ? left < right : a < b;
  });
  std::vector<int> first(keys.size(), -1);
  // start marks where the current run of equal keys begins in order. Comparing from k = 1 with the
  // element before also copes with an empty order, for which the loop does not run.
  for (std::size_t k = 1, start = 0; k < order.size(); ++k) {
    if (keys[static_cast<std::size_t>(order[k])] != keys[static_cast<std::size_t>(order[k - 1])]) {
      start = k;
    } else {
      first[static_cast<std::size_t>(order[k])] = order[start];
    }
  }
  return first;
}

// The lengths of the lists are compared for a parameter of any type; the checks after that are for
// enumerations and bit fields only.
void CheckEnumeration(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                      std::vector<DefinitionProblem>& problems) {
  const bool enumeration = record.m_nParaType == MML_TYPE_ENUM || record.m_nParaType == MML_TYPE_BIT;
  // One unread list silences the whole check, since its length would be compared with the others
  // and give a false mismatch.
  if (IsUnread(unread, "m_aEnumValue") || IsUnread(unread, "m_aEnumName") || IsUnread(unread, "m_aEnumDefault")) return;
  const int values = record.m_aEnumValue.GetSize();
  const int names = record.m_aEnumName.GetSize();
  const int states = record.m_aEnumDefault.GetSize();
  // A parameter with an event subscription may have empty lists of its own, and its listed values
  // are not checked for writing. Its default states still are.
  const bool dynamic = !record.m_szEventSubscribe.IsEmpty();
  // Must come before the item checks, which rely on the lists matching. An empty m_aEnumDefault is
  // accepted here: 3 values, 3 names and 0 states pass, 3, 3 and 2 do not. The bit field, which
  // does need states, is dealt with further down.
  if (values != names || (states != 0 && states != names)) {
    Add(problems, place,
        "enumeration lists of different lengths: m_aEnumValue has " + std::to_string(values) + ", m_aEnumName " +
            std::to_string(names) + " and m_aEnumDefault " + std::to_string(states) +
            " items; item i of each list belongs to item i of the others");
    return;
  }
  if (!enumeration) return;
  // When the subscription itself could not be read, it may well be the source of the items, so
  // their absence is not reported.
  if (names == 0 && !dynamic && !IsUnread(unread, "m_szEventSubscribe")) {
    Add(problems, place,
        "an enumeration needs items (m_aEnumValue and m_aEnumName) or an event subscription (m_szEventSubscribe)");
    return;
  }
  for (int i = 0; i < values && !dynamic; ++i) {
    const CString& value = record.m_aEnumValue.GetAt(i);
    // The value is judged without the blanks around it, so " 1 " is judged as "1", while a value
    // of blanks alone counts as empty and is reported.
    if (!IsBareWritable(AfxTrimmedView(value.View()))) {
      Add(problems, place, "m_aEnumValue",
          "m_aEnumValue[" + std::to_string(i) + "] " + Quoted(value) +
              " cannot be written into MML text: it is empty or holds '\"', ',', ';', ':' or a control character");
    }
  }
  if (record.m_nParaType == MML_TYPE_BIT && states == 0 && names > 0 && !dynamic) {
    Add(problems, place, "a bit field needs one default state (0 or 1) per item in m_aEnumDefault");
  }
  // Runs for enumerations as well as bit fields: an enumeration may leave the states out, but
  // those it gives must be 0 or 1.
  for (int i = 0; i < states; ++i) {
    const DWORD state = record.m_aEnumDefault.GetAt(i);
    if (state > 1) {
      Add(problems, place, "m_aEnumDefault",
          "m_aEnumDefault[" + std::to_string(i) + "] is " + std::to_string(state) +
              ": a default state is 0 (off) or 1 (on)");
    }
  }
}

// For a text parameter only the order of the two limits is checked; a decimal one also has its
// default compared with them.
void CheckLimits(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                 std::vector<DefinitionProblem>& problems) {
  if (IsUnread(unread, "m_nMin") || IsUnread(unread, "m_nMax") || IsUnread(unread, "m_szDefault")) return;
  if (record.m_nParaType != MML_TYPE_DECIMAL && record.m_nParaType != MML_TYPE_TEXT) return;
  const int low = record.m_nMin;
  const int high = record.m_nMax;
  // Both limits at 0 mean that there are none. One of them at 0 is a real limit, so 0 to 5 and -5
  // to 0 are both enforced.
  const bool limited = low != 0 || high != 0;
  if (limited && low > high) {
    Add(problems, place,
        "m_nMin " + std::to_string(low) + " is above m_nMax " + std::to_string(high) +
            ": no value is within the limits");
    return;
  }
  // A decimal default is a number, or a rule for the semantic copy.
  const CString& value = record.m_szDefault;
  // The name that an "Equal" rule refers to needs the other parameters of the command, so
  // CheckParameterSet checks it.
  if (record.m_nParaType != MML_TYPE_DECIMAL || value.IsEmpty() || value.Find("Equal") >= 0) return;
  // Must come before atoi, which returns 0 for a text such as "abc"; that 0 would pass as a valid
  // default within limits of 0 to 10.
  if (!IsWholeNumber(value)) {
    Add(problems, place, "m_szDefault",
        "the default " + Quoted(value) + " of a decimal parameter is not a whole number");
    return;
  }
  const int number = std::atoi(value);
  // The limits themselves are allowed: with 0 to 255, a default of 255 passes and 300 is reported.
  if (limited && (number < low || number > high)) {
    Add(problems, place, "m_szDefault",
        "the default " + value.Str() + " is outside the limits " + std::to_string(low) + " to " + std::to_string(high) +
            ": the command would leave the parameter out");
  }
}

// A default of the text family that the parameter could not write.
void CheckDefaultWritable(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                          std::vector<DefinitionProblem>& problems) {
  // Enumerations, bit fields, dates and times are passed over. So is a decimal "Equal" rule, while
  // a text default that holds "Equal" is checked like any other text.
  const int type = record.m_nParaType;
  if (record.m_szDefault.IsEmpty() || IsUnread(unread, "m_szDefault") || IsUnread(unread, "m_nParaType")) return;
  if (type != MML_TYPE_TEXT && type != MML_TYPE_PN && type != MML_TYPE_HEX && type != MML_TYPE_IP &&
      (type != MML_TYPE_DECIMAL || record.m_szDefault.Find("Equal") >= 0))
    return;
  // Asks a real parameter object of the record's type, so the judgement is that of the library's
  // own class and not a second set of rules kept here. A type for which no object is created is
  // skipped.
  const std::unique_ptr<CParaItem> probe(CParaItemArray::CreateParaItem(type));
  if (probe == nullptr) return;
  *probe = record;
  // The order counts: the record is copied in first, Init then works on its fields, and only after
  // that is the value judged.
  probe->Init();
  if (probe->HasUnsafeValue()) {
    Add(problems, place, "m_szDefault",
        "the default " + Quoted(record.m_szDefault) +
            " cannot be written into MML text, which has no escapes for the characters it holds");
  }
}

// The kinds of the conversions of a printf pattern: 'i' for a whole
// number, 's' for a text, '?' for anything else.
std::string ConversionKinds(const CString& pattern) {
  // Gives one letter per conversion, in order, so that CheckStringPattern can compare the
  // arguments a pattern takes with a short text. "%d to %-5d, 100%%" gives "ii" and "%s: %f" gives
  // "s?".
  std::string kinds;
  const std::string_view text = pattern.View();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // "%%" prints a percent sign and takes no argument. Both characters are passed over, or the
    // second would be read as the start of a new conversion.
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    // Passes over flags, width, precision and length to reach the conversion letter. A '*' is not
    // among the characters passed over and so yields '?', which suits it, as it takes an argument
    // of its own.
    std::size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0123456789.hlLIjzt", text[j]) != nullptr) ++j;
    const char conversion = j < text.size() ? text[j] : '\0';
    // The test for '\0' is needed because strchr also finds the terminating null; without it a
    // lone '%' at the end of the pattern would count as a whole number instead of '?'.
    kinds += conversion != '\0' && std::strchr("diouxXc", conversion) != nullptr ? 'i' : conversion == 's' ? 's' : '?';
    i = j;
  }
  return kinds;
}

}  // namespace

// An empty text is refused here, whereas BareTextProblem finds no problem in one.
bool IsBareWritable(std::string_view text) { return !text.empty() && mmlvalue::IsSafeBare(text); }

namespace {

// "';'", or "a control character (\u000a)".
std::string CharacterName(char ch) {
  // Compares with == and not with &, so only a character that ends unquoted text and nothing else
  // is shown as itself by the first test. The double quote and the semicolon are named apart
  // because their flags may differ; what is left is shown through Printable.
  if (mmlvalue::EndsOf(ch) == mmlvalue::kEndsBare || ch == '"' || ch == ';') return std::string("'") + ch + "'";
  return "a control character (" + Printable(std::string_view(&ch, 1)) + ")";
}

}  // namespace

// Returns the end of a sentence that begins with "it", as UnwritableText needs, or an empty string
// when there is no problem. Only the first bad character is named: "A,B;C" gives "holds ','".
std::string BareTextProblem(std::string_view text) {
  for (const char ch : text) {
    if (mmlvalue::EndsOf(ch) & mmlvalue::kEndsBare) return "holds " + CharacterName(ch);
  }
  return std::string();
}

// The bare text check goes first, so that a failure of IsSafeCommandName after it can be put down
// to '='. A new rule in IsSafeCommandName would need its own wording here.
std::string CommandNameProblem(std::string_view text) {
  std::string problem = BareTextProblem(text);
  if (problem.empty() && !mmlvalue::IsSafeCommandName(text)) problem = "holds '='";
  return problem;
}

// Adds the rule on blanks to those of a command name, in the same manner: the earlier checks have
// ruled out the other characters, so what remains is reported as a blank.
std::string MMLNameProblem(std::string_view text) {
  std::string problem = CommandNameProblem(text);
  if (problem.empty() && !mmlvalue::IsSafeParameterName(text)) problem = "holds a blank (an MML name is one word)";
  return problem;
}

// Each double quote switches between the inside and the outside of a quoted stretch, and a
// different set of characters ends the text in each. "A,B" without quotes gives "holds ',' outside
// double quotes". The quote is tested first, so it is never itself reported as a bad character.
std::string QuotingTextProblem(std::string_view text) {
  bool quoted = false;
  for (const char ch : text) {
    if (ch == '"') {
      quoted = !quoted;
    } else if (mmlvalue::EndsOf(ch) & (quoted ? mmlvalue::kEndsQuoted : mmlvalue::kEndsBare)) {
      return "holds " + CharacterName(ch) + (quoted ? " inside double quotes" : " outside double quotes");
    }
  }
  // A quote still open at the end means an odd number of them.
  return quoted ? std::string("has double quotes that do not pair up") : std::string();
}

// The problem must read on from "it", as the texts of the functions above do. For m_szMMLName,
// "CELL ID" and the problem of a blank, the message says that it holds a blank and that MML has no
// escapes.
std::string UnwritableText(const char* field, std::string_view text, const std::string& problem) {
  return std::string(field) + " \"" + std::string(text) + "\" cannot be written into MML text: it " + problem +
         ", and MML has no escapes";
}

// Builds texts such as "command 1 (ADD X), parameter 3 (CELLID)"; the second half appears only for
// a place that ParameterPlace has made.
std::string RecordPlace::Describe() const {
  std::string text = Numbered("command", command, commandName);
  if (inParameter) text += ", " + Numbered("parameter", parameter, parameterName);
  return text;
}

// Gives the start of the record when there is no field table or when the field is not in it.
TextPosition RecordPlace::FieldStart(const char* name) const {
  const JsonItem* field = fields == nullptr ? nullptr : fields->Find(name);
  return field == nullptr ? start : field->position;
}

const char* TypeName(int nParaType) {
  switch (nParaType) {
    case MML_TYPE_DECIMAL:
      return "decimal";
    case MML_TYPE_TEXT:
      return "text";
    case MML_TYPE_ENUM:
      return "enumeration";
    case MML_TYPE_BIT:
      return "bit field";
    case MML_TYPE_PN:
      return "Pn";
    case MML_TYPE_HEX:
      return "hexadecimal";
    case MML_TYPE_DATE:
      return "date";
    case MML_TYPE_TIME:
      return "time";
    case MML_TYPE_IP:
      return "IP address";
    default:
      return "none";
  }
}

// Any record is parsed through a text parameter, whatever its own type, because only the parsing
// of the subscription is wanted. The result is empty when the subscription names no event, and
// callers test for that.
CString SubscribedEvent(const SParaItem& record) {
  CTextPara probe;
  // The cast selects the assignment of CParaItem, which the derived class's own assignment
  // operator would otherwise hide.
  static_cast<CParaItem&>(probe) = record;
  SEventStruct event;
  // The event points at the local probe, so neither may be kept beyond this function.
  event.m_pParaItem = &probe;
  return probe.ParseEventSubscribe(event) ? probe.m_szEventID : CString();
}

void CheckParameter(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                    const std::map<std::string, CStringArray>& events, std::vector<DefinitionProblem>& problems) {
  CheckParameterOnItsOwn(record, unread, place, problems);
  CheckSubscription(record, unread, place, events, problems);
}

// The checks do not stop at the first problem, so one parameter can add several. None of them
// needs the event table or the other parameters of the command.
void CheckParameterOnItsOwn(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                            std::vector<DefinitionProblem>& problems) {
  if (!IsUnread(unread, "m_nParaType") && !CParaItemArray::SelectsClass(record.m_nParaType)) {
    // The record holds the same value whether the field is missing or is written as 10, so the
    // message has to name both cases.
    const std::string code = record.m_nParaType == MML_TYPE_NOT_SET ? std::string("is missing or 10: it")
                                                                    : std::to_string(record.m_nParaType);
    Add(problems, place, "m_nParaType",
        "m_nParaType " + code +
            " selects no parameter class, so the library would skip the parameter; use 0 decimal, 1 text, "
            "3 enumeration, 4 bit field, 5 Pn, 6 hexadecimal, 7 date, 8 time or 9 IP address");
  }
  if (!IsUnread(unread, "m_szMMLName") && record.m_szMMLName.IsEmpty()) {
    Add(problems, place, "m_szMMLName",
        "m_szMMLName is missing or empty: the parameter would be written without a name");
  }
  // The command writes these texts as they stand and refuses to write a
  // command in which they would end an item early.
  const std::string nameProblem = MMLNameProblem(record.m_szMMLName.View());
  if (!IsUnread(unread, "m_szMMLName") && !nameProblem.empty()) {
    AddNotBlocking(problems, place, "m_szMMLName",
                   UnwritableText("m_szMMLName", record.m_szMMLName.View(), nameProblem));
  }
  const std::string constantProblem = QuotingTextProblem(record.m_szConstValue.View());
  // The constant text matters only when m_bConstant is set. If either field is unread, it is
  // unknown whether this text would be written, and nothing is reported.
  if (record.m_bConstant && !IsUnread(unread, "m_szConstValue") && !IsUnread(unread, "m_bConstant") &&
      !constantProblem.empty()) {
    AddNotBlocking(problems, place, "m_szConstValue",
                   UnwritableText("m_szConstValue", record.m_szConstValue.View(), constantProblem));
  }
  CheckEnumeration(record, unread, place, problems);
  CheckLimits(record, unread, place, problems);
  CheckDefaultWritable(record, unread, place, problems);
}

// Looks from the parameter to the event table; CheckEventUse looks the other way, for events
// without a subscriber. An empty subscription is no problem.
void CheckSubscription(const SParaItem& record, const UnreadFields& unread, const RecordPlace& place,
                       const std::map<std::string, CStringArray>& events, std::vector<DefinitionProblem>& problems) {
  if (record.m_szEventSubscribe.IsEmpty() || IsUnread(unread, "m_szEventSubscribe")) return;
  const CString id = SubscribedEvent(record);
  if (id.IsEmpty()) {
    Add(problems, place, "m_szEventSubscribe",
        "m_szEventSubscribe " + Quoted(record.m_szEventSubscribe) +
            " names no event: it must read EVENT_ID=<event id>");
  } else if (events.find(id.Str()) == events.end()) {
    Add(problems, place, "m_szEventSubscribe",
        "event " + Quoted(id) + " of m_szEventSubscribe has no items under \"events\"");
  }
}

// Finds what can be seen only across the parameters of one command: shared names, and rules that
// refer to another parameter. Element i of readings must belong to parameter i of the command.
void CheckParameterSet(const SCmd& command, const std::vector<ParameterReading>& readings, const RecordPlace& place,
                       std::vector<DefinitionProblem>& problems) {
  // The smaller of the two sizes keeps every index below within both lists.
  const std::size_t count = std::min(static_cast<std::size_t>(command.m_aParas.GetSize()), readings.size());
  const auto record = [&command](std::size_t i) -> const SParaItem& {
    return *command.m_aParas.GetAt(static_cast<int>(i));
  };
  // A host sets parameters by display name, trimmed; constant ones take no
  // value and so take no part.
  std::vector<std::string_view> displayNames(count);
  std::vector<std::string_view> mmlNames(count);
  std::vector<char> settable(count);
  std::vector<char> named(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The names are views into the texts of the command's records, so the command must stay
    // unchanged while they are in use.
    displayNames[i] = AfxTrimmedView(record(i).m_szDisplayName.View());
    mmlNames[i] = record(i).m_szMMLName.View();
    // An unread display name cannot be compared, and with m_bConstant unread it is unknown whether
    // a host could set the parameter, so both cases stay out of the comparison.
    settable[i] = !record(i).m_bConstant && !IsUnread(readings[i].unread, "m_szDisplayName") &&
                  !IsUnread(readings[i].unread, "m_bConstant");
    // Parameters without an MML name are kept out, or two of them would be reported as sharing
    // one. CheckParameterOnItsOwn reports the empty name itself.
    named[i] = !mmlNames[i].empty();
  }
  // Both comparisons respect case, so "Cell" and "CELL" are two different names here, unlike in
  // the search for the target of a rule below.
  const std::vector<int> sameDisplayName = FirstWithSameKey(displayNames, settable);
  const std::vector<int> sameMMLName = FirstWithSameKey(mmlNames, named);
  const auto other = [&record, &readings](int i) {
    const SParaItem& earlier = record(static_cast<std::size_t>(i));
    // Numbers the earlier parameter by the index of its reading, as ParameterPlace does, so that
    // both numbers in a message count the same way.
    return Numbered("parameter", readings[static_cast<std::size_t>(i)].index,
                    earlier.m_szMMLName.IsEmpty() ? earlier.m_szDisplayName.View() : earlier.m_szMMLName.View());
  };
  for (std::size_t j = 0; j < count; ++j) {
    const RecordPlace here = ParameterPlace(place, readings[j], record(j));
    // The empty name is tested first, so that several settable parameters without a display name
    // are each reported for that and not as duplicates of one another.
    if (settable[j] && displayNames[j].empty()) {
      Add(problems, here, "m_szDisplayName",
          "has no display name (m_szDisplayName); a host shows parameters by display name and sets them by it");
    } else if (sameDisplayName[j] >= 0) {
      Add(problems, here, "m_szDisplayName",
          "has the same display name \"" + std::string(displayNames[j]) + "\" as " + other(sameDisplayName[j]) +
              "; a host sets parameters by display name and reaches only the first of them");
    }
    // A command line ends NAME at an '=', so a display name holding one is
    // no sure way to the parameter there.
    if (settable[j] && displayNames[j].find('=') != std::string_view::npos) {
      AddNotBlocking(problems, here, "m_szDisplayName",
                     "the display name \"" + std::string(displayNames[j]) +
                         "\" holds '=', which ends NAME in a command line's NAME=VALUE, so a host may not set the "
                         "parameter by it there (mmlkit format refuses an argument that reads as NAME=VALUE at "
                         "more than one '='); the MML name reaches it");
    }
    if (sameMMLName[j] >= 0) {
      Add(problems, here, "m_szMMLName",
          "has the same MML name " + Quoted(record(j).m_szMMLName) + " as " + other(sameMMLName[j]) +
              "; the command text would carry it twice");
    }
    // An "Equal to NAME" rule takes the value of an earlier decimal
    // parameter of that display name.
    const SParaItem& rule = record(j);
    // Ends the pass for a parameter without a rule, so a check added after this line would be
    // skipped for most types; checks for all parameters belong above it.
    if (rule.m_nParaType != MML_TYPE_DECIMAL || rule.m_szDefault.Find("Equal") < 0) continue;
    const CString target = RuleTarget(rule.m_szDefault);
    bool found = false;
    // Only the parameters before this one are searched, so a rule that names its own parameter or
    // a later one is reported. With "Equal to Cell ID", an earlier decimal parameter shown as
    // "cell id" is a match, since case is ignored.
    for (std::size_t i = 0; i < j && !found; ++i) {
      found = record(i).m_nParaType == MML_TYPE_DECIMAL && record(i).m_szDisplayName.CompareNoCase(target) == 0;
    }
    if (!found) {
      Add(problems, here, "m_szDefault",
          "the rule " + Quoted(rule.m_szDefault) + " names no earlier decimal parameter with the display name " +
              Quoted(target));
    }
  }
}

// Collects the events subscribed to in all the commands before it looks at the table, since an
// event may be used by any one of them.
void CheckEventUse(const std::vector<std::unique_ptr<SCmd>>& commands,
                   const std::map<std::string, CStringArray>& events, const JsonFields& entries,
                   std::vector<DefinitionProblem>& problems) {
  std::set<std::string> used;
  for (const auto& command : commands) {
    for (int i = 0; i < command->m_aParas.GetSize(); ++i) {
      const SParaItem& record = *command->m_aParas.GetAt(i);
      // A subscription that cannot be parsed adds an empty string, which marks no named event as
      // used.
      if (!record.m_szEventSubscribe.IsEmpty()) used.insert(SubscribedEvent(record).Str());
    }
  }
  // The map is walked in the order of its keys, so these problems come sorted by event name and
  // not by position in the definition.
  for (const auto& event : events) {
    if (used.count(event.first) == 0) {
      DefinitionProblem problem;
      problem.location = "events";
      problem.message = "no parameter subscribes to event \"" + event.first + "\"";
      const JsonItem* items = entries.Find(event.first);
      // Without an entry to point at, the line and column keep their defaults and the problem is
      // still reported.
      if (items != nullptr) {
        problem.line = items->position.line;
        problem.column = items->position.column;
      }
      problems.push_back(problem);
    }
  }
}

// A printf pattern whose conversions do not match its arguments has undefined behaviour, so
// number, order and kind must all agree. For the limits "%d to %d" gives "ii" and passes, while
// "%d" alone or "%s to %d" is refused. An empty result means no problem, and so does an id without
// a case here.
std::string CheckStringPattern(UINT id, const CString& pattern) {
  const std::string kinds = ConversionKinds(pattern);
  const char* wanted = nullptr;
  const char* what = nullptr;
  switch (id) {
    case IDS_LIMIT_PATTERN:
      wanted = "ii";
      what = "two whole numbers, the lower and then the upper limit (two %d)";
      break;
    case IDS_DEFAULT_PATTERN:
      wanted = "s";
      what = "one text, the default value (one %s)";
      break;
    case IDS_RESTRICT_PATTERN:
      wanted = "ss";
      what = "two texts, a parameter's display name and then its value (two %s)";
      break;
    default:
      return std::string();
  }
  // Compares the texts, and wanted is not null at this point, because each case sets it and the
  // default has returned.
  if (kinds == wanted) return std::string();
  return "string " + std::to_string(id) + " must take " + what + ", not " + Quoted(pattern);
}

}  // namespace mmlkit_tool
