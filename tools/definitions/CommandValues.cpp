// One judgement of a command's values, for format and edit alike: values
// set by parameter name as a host sets them, each refused when the parameter
// would not take it or the command would leave it out, and then the command
// as it will be written, which must say what was asked.
//
// SetParaValue answers 1 whenever a parameter has the name, also when the
// parameter did not take the value. So each value is first tried on a copy
// of the parameter (FillValue's own answer), then set through the command,
// and the parameter's written form is read back: a value that the command
// would leave out of its text (outside the limits, or not writable as MML)
// was not taken either. Values that the in-place editors would not let a
// user type (letters in a Pn number, say) are refused the same way.
#include "tools/definitions/CommandValues.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>

#include "editors/IPAddressText.h"
#include "model/DTPara.h"
#include "model/ParaType.h"
#include "model/TextPara.h"
#include "model/TypedValue.h"
#include "tools/definitions/CommandLineHost.h"
#include "tools/definitions/DefinitionCheck.h"
#include "tools/definitions/NearMatch.h"
#include "tools/definitions/ParameterText.h"

namespace mmlkit_tool {
namespace {

// One parameter and the values the command line gives it, in order.
struct Setting {
  CParaItem* parameter = nullptr;
  std::vector<CString> values;
};

std::string Joined(const std::vector<CString>& values) {
  std::vector<std::string> texts;
  for (const CString& value : values) texts.push_back(value.Str());
  return QuotedList(texts, "and");
}

bool IsQuoted(const CParaItem& parameter) {
  return (parameter.m_nParaType == MML_TYPE_TEXT && !parameter.m_bNoQuote) || parameter.m_nParaType == MML_TYPE_IP;
}

// Whether the in-place editor of the type would let a person type every
// character of value. Backspace passes its filter but edits the text
// rather than being part of it.
bool IsTypable(int nParaType, const CString& value) {
  return std::all_of(value.View().begin(), value.View().end(), [nParaType](char ch) {
    return ch != '\b' && TypedValue::PassesCharacterFilter(nParaType, static_cast<unsigned char>(ch));
  });
}

// Whether the parameter's replace list gives value another, non-empty text:
// a keyword of the host's that stands for a number, such as MAX.
bool IsReplaceKey(CParaItem& parameter, const CString& value) {
  CString replaced = value;
  parameter.GetReplaceValue(value, replaced);
  return !replaced.IsEmpty() && replaced != value;
}

// The value that the parameter stores for what was typed: what the
// editor's end-of-edit conversion makes of it, a decimal's leading number
// written afresh ("05" is 5), an IP address's four field values written as
// the IP editor writes them ("010" is 10); a replace list's keyword as it
// stands.
CString EditedValue(CParaItem& parameter, const CString& value) {
  if (parameter.m_nParaType == MML_TYPE_DECIMAL && IsReplaceKey(parameter, value)) return value;
  if (parameter.m_nParaType == MML_TYPE_IP && !value.IsEmpty()) {
    return IPAddressText::FormatAddress(IPAddressText::ParseAddress(value));
  }
  return TypedValue::ConvertAtEndOfEdit(value, parameter.m_nParaType, parameter.m_AttributeItem.m_nMin,
                                         parameter.m_AttributeItem.m_nMax)
      .szText;
}

bool HoldsOnly(const CString& value, const char* allowed) {
  for (const char ch : value.View()) {
    if (std::strchr(allowed, ch) == nullptr) return false;
  }
  return true;
}

// Why the IP editor would not let a person enter value: four fields joined
// by dots, each of one to three digits (all that a field of the control
// holds), the first 1 to 255 and the others 0 to 255; or no value, which
// blank fields store. Empty when it would.
std::string IPAddressProblem(const CString& value) {
  constexpr std::size_t kFieldDigits = 3;
  const std::string_view text = value.View();
  if (text.empty()) return std::string();
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    fields.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const bool shaped = fields.size() == 4 && std::all_of(fields.begin(), fields.end(), [](std::string_view field) {
                        return !field.empty() && HoldsOnly(CString(field), "0123456789");
                      });
  if (!shaped) return "it takes an IP address such as 192.168.0.1";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].size() > kFieldDigits) return "a field of an IP address holds at most three digits";
    const int number = std::stoi(std::string(fields[i]));
    const int lowest = i == 0 ? IPAddressText::kFirstFieldLowest : 0;
    if (number < lowest || number > IPAddressText::kFieldHighest) {
      return i == 0 ? "the first field of an IP address is 1 to 255" : "a field of an IP address is 0 to 255";
    }
  }
  return std::string();
}

// The parameter's restriction display text, as the command gives it for a
// parameter without a usable value.
std::string RestrictionText(const CParaItem& parameter) {
  CCmd probe;
  CParaItem* copy = parameter.CreateCopy();
  probe.m_aParas.Add(copy);  // the probe owns the copy
  return probe.GetRestrictDisplayValue().Str();
}

std::string WithLimits(std::string reason, const CParaItem& parameter) {
  const CString limits = parameter.GetLimitText();
  return limits.IsEmpty() ? reason : reason + "; " + limits.Str();
}

std::string UnsafeReason(const CParaItem& parameter) {
  return IsQuoted(parameter) ? "MML has no escapes, and a quoted value cannot hold '\"', ';' or control characters"
                             : "MML has no escapes, and a value cannot hold '\"', ',', ';', ':' or control characters";
}

std::string ItemsReason(CParaItem& parameter, const CString& value) {
  const std::vector<std::string> names = ItemNames(parameter);
  if (names.empty()) {
    return IsDynamic(parameter) ? "the host offers no items for event " + SubscribedEventOf(parameter).Str()
                                : "it has no items";
  }
  std::string reason = "it takes " + QuotedList(names, "or");
  const std::string suggestion = DidYouMean(value.View(), names);
  return suggestion.empty() ? reason : reason + "; " + suggestion;
}

// What the MML form of a date or time parameter would lose of the value it
// took: a date is written as year, month and day, a time as hours and
// minutes. Empty when it loses nothing.
std::string LostPart(const CParaItem& probe) {
  const CDTPara* dateTime = dynamic_cast<const CDTPara*>(&probe);
  if (dateTime == nullptr) return std::string();
  const COleDateTime& value = dateTime->m_dtValue;
  if (probe.m_nParaType == MML_TYPE_DATE && (value.GetHour() != 0 || value.GetMinute() != 0 || value.GetSecond() != 0)) {
    return "the date form has a year, a month and a day, and no time of day";
  }
  if (probe.m_nParaType != MML_TYPE_TIME) return std::string();
  // A time alone lies on the first day of the date-time scale.
  const bool dated = value.GetYear() != 1899 || value.GetMonth() != 12 || value.GetDay() != 30;
  if (dated) return "the time form has hours and minutes, and no date";
  if (value.GetSecond() != 0) return "the time form has hours and minutes, and no seconds";
  return std::string();
}

// Why the parameter would not take value, judged before it is set; empty
// when it would.
std::string RefusalBeforeSetting(CParaItem& parameter, const CString& value) {
  switch (parameter.m_nParaType) {
    case MML_TYPE_DECIMAL: {
      if (IsReplaceKey(parameter, value)) return std::string();
      // A keyword that stands for a number outside the limits, which the
      // range check then blanks.
      CString listed = value;
      parameter.GetReplaceListValue(value, listed);
      if (!listed.IsEmpty() && listed != value) {
        return WithLimits("it stands for " + listed.Str() + " in the replace list, which is outside the limits",
                          parameter);
      }
      if (!IsTypable(parameter.m_nParaType, value)) return "a decimal value is typed as digits, without a sign";
      return std::string();
    }
    case MML_TYPE_PN:
      if (!IsTypable(parameter.m_nParaType, value)) return "a Pn number holds only digits, '*', '#' and a to e";
      return std::string();
    case MML_TYPE_HEX:
      if (!HoldsOnly(value, "0123456789abcdefABCDEF")) return "a hexadecimal value holds only digits and a to f";
      return std::string();
    case MML_TYPE_IP:
      return IPAddressProblem(value);
    case MML_TYPE_ENUM:
      // A dynamic enumeration takes any one text as its whole enumeration;
      // the host offers only the items of its event.
      if (IsDynamic(parameter)) {
        const std::vector<std::string> names = ItemNames(parameter);
        const std::string_view wanted = AfxTrimmedView(value.View());
        for (const std::string& name : names) {
          if (AfxTrimmedView(name) == wanted) return std::string();
        }
        return ItemsReason(parameter, value);
      }
      break;
    case MML_TYPE_BIT:
    case MML_TYPE_DATE:
    case MML_TYPE_TIME:
      break;
    default:
      return std::string();
  }
  const std::unique_ptr<CParaItem> probe(parameter.CreateCopy());
  CStringArray values;
  values.Add(value);
  if (probe->FillValue(values) == 1) return LostPart(*probe);
  if (parameter.m_nParaType == MML_TYPE_DATE) return "it takes a date such as 2004-05-01";
  if (parameter.m_nParaType == MML_TYPE_TIME) return "it takes a time such as 09:05";
  return ItemsReason(parameter, value);
}

// Why the value that the parameter now holds would not be written; empty
// when it would.
std::string RefusalAfterSetting(CParaItem& parameter) {
  CString written = parameter.Format(0);
  parameter.GetReplaceValue(written, written);
  if (written.IsEmpty()) {
    if (parameter.HasUnsafeValue()) return UnsafeReason(parameter);
    return WithLimits(RestrictionText(parameter), parameter);
  }
  if (parameter.m_nParaType == MML_TYPE_DECIMAL && !IsWholeNumber(written)) return WithLimits("it takes a whole number", parameter);
  return std::string();
}

bool IsSelected(const CParaItem& parameter) {
  return parameter.m_bModified == 1 || parameter.IsMustGive() || parameter.IsConstant() || parameter.IsLocateKey();
}

}  // namespace

class CommandValues::Impl {
 public:
  explicit Impl(CCmd& command) : m_command(command) {}

  // Groups the values by the parameter they name; false for a usage error.
  // NAME ends at an '=' that follows a parameter's name; at the first '='
  // when none does. An argument that reads as NAME=VALUE at more than one
  // '=' (a display name may hold '=', a value too) is refused rather than
  // given to one parameter by guess.
  bool Collect(const std::vector<std::string>& assignments, std::string& wrong) {
    for (const std::string& assignment : assignments) {
      const std::string_view text(assignment);
      if (text.find('=') == std::string_view::npos) {
        wrong = assignment;
        return false;
      }
      std::vector<std::size_t> readings;  // the '=' positions that end a parameter's name
      for (std::size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        if (Named(text.substr(0, at)) != nullptr) readings.push_back(at);
      }
      if (readings.size() > 1) {
        ReportAmbiguous(text, readings);
        continue;
      }
      const std::size_t equals = readings.empty() ? text.find('=') : readings.front();
      const CString name{std::string_view(assignment).substr(0, equals)};
      const CString value{std::string_view(assignment).substr(equals + 1)};
      CParaItem* parameter = Resolve(name);
      if (parameter == nullptr) continue;
      auto setting = std::find_if(m_settings.begin(), m_settings.end(),
                                  [parameter](const Setting& known) { return known.parameter == parameter; });
      if (setting == m_settings.end()) setting = m_settings.insert(m_settings.end(), Setting{parameter, {}});
      setting->values.push_back(value);
    }
    return true;
  }

  void Apply() {
    for (const Setting& setting : m_settings) Apply(setting);
  }

  const std::vector<CommandProblem>& Problems() const { return m_problems; }

  // The value each given parameter holds, as Apply judges a value set.
  void ReviewGiven() {
    for (int i = 0; i < m_command.GetParaCount(); ++i) {
      CParaItem* parameter = m_command.GetParaArray().GetAt(i);
      if (parameter == nullptr || IsReported(i) || parameter->m_bModified != 1) continue;
      const CString value = parameter->GetDisplayValue();
      if (value.IsEmpty()) continue;
      const std::string reason = RefusalAfterSetting(*parameter);
      if (!reason.empty()) Report(i, Label(*parameter) + " refuses \"" + value.Str() + "\": " + reason);
    }
  }

  // Whether the command, as it will be written, says what was asked.
  void Review(CCmd& written, bool semantic, const std::string& ruleAdvice) {
    const CString name = written.GetCmdName();
    ReviewDefinition(written);
    if (!written.IsAllParaReady()) {
      if (written.m_bNotReady) m_problems.push_back({-1, name.Str() + " is marked as never ready (m_bNotReady)"});
      for (int i = 0; i < written.GetParaCount(); ++i) {
        CParaItem* parameter = written.GetParaArray().GetAt(i);
        if (parameter == nullptr || IsReported(i) || !parameter->IsMustGive()) continue;
        if (!parameter->Format(0).IsEmpty()) continue;
        Report(i, name.Str() + " is not ready: " + Label(*parameter) + " is mandatory and has no value" +
                      MissingHint(*parameter));
      }
    }
    for (int i = 0; i < written.GetParaCount(); ++i) {
      CParaItem* parameter = written.GetParaArray().GetAt(i);
      if (parameter == nullptr || IsReported(i) || !IsSelected(*parameter)) continue;
      CString text = parameter->Format(0);
      if (text.IsEmpty()) continue;
      parameter->GetReplaceValue(text, text);
      if (text.IsEmpty() && parameter->IsMustGive()) {
        Report(i, Label(*parameter) + " would be left out: " + WithLimits(RestrictionText(*parameter), *parameter) +
                      RuleHint(*parameter, semantic, ruleAdvice));
      } else if (!text.IsEmpty() && parameter->m_nParaType == MML_TYPE_DECIMAL && !IsWholeNumber(text)) {
        Report(i, Label(*parameter) + " would be written as \"" + text.Str() + "\", which is not a whole number" +
                      RuleHint(*parameter, semantic, ruleAdvice));
      }
    }
  }

 private:
  // The definition texts that the command writes as they stand: the library
  // writes nothing for a command in which one would end an item early.
  void ReviewDefinition(CCmd& written) {
    const std::string refused = written.GetCmdName().Str() + " cannot be written: ";
    const std::string nameProblem = CommandNameProblem(written.GetCmdName().View());
    if (!nameProblem.empty())
      m_problems.push_back({-1, refused + "its name (m_szCmdName) " + nameProblem + kNoEscapes});
    for (int i = 0; i < written.GetParaCount(); ++i) {
      CParaItem* parameter = written.GetParaArray().GetAt(i);
      if (parameter == nullptr || !IsSelected(*parameter)) continue;
      const std::string mmlProblem = MMLNameProblem(parameter->GetMMLName().View());
      if (!mmlProblem.empty()) {
        Report(i, refused + "the MML name (m_szMMLName) of " + Label(*parameter) + " " + mmlProblem + kNoEscapes);
      }
      const std::string constantProblem =
          parameter->IsConstant() ? QuotingTextProblem(parameter->m_szConstValue.View()) : std::string();
      if (!constantProblem.empty()) {
        Report(i, refused + "the constant value (m_szConstValue) \"" + parameter->m_szConstValue.Str() + "\" of " +
                      Label(*parameter) + " " + constantProblem + kNoEscapes);
      }
    }
  }

  static constexpr const char* kNoEscapes = ", and MML has no escapes";

  int IndexOf(const CParaItem* parameter) const {
    for (int i = 0; i < m_command.GetParaCount(); ++i) {
      if (m_command.GetParaArray().GetAt(i) == parameter) return i;
    }
    return -1;
  }

  bool IsReported(int index) const { return m_reported.count(index) != 0; }

  void Report(int index, std::string problem) {
    m_reported.insert(index);
    Note(index, std::move(problem));
  }

  // A problem of the parameter that leaves it to be judged further.
  void Note(int index, std::string problem) { m_problems.push_back({index, std::move(problem)}); }

  // A parameter of the display name or MML name, constant ones included,
  // compared as Resolve compares them; null when there is none.
  CParaItem* Named(std::string_view name) const {
    const std::string_view trimmed = AfxTrimmedView(name);
    const CParaItemArray& parameters = m_command.GetParaArray();
    for (int i = 0; i < parameters.GetSize(); ++i) {
      CParaItem* parameter = parameters.GetAt(i);
      if (parameter == nullptr) continue;
      if (AfxTrimmedView(parameter->m_AttributeItem.m_szDisplayName.View()) == trimmed ||
          parameter->GetMMLName().CompareNoCase(CString(trimmed)) == 0) {
        return parameter;
      }
    }
    return nullptr;
  }

  void ReportAmbiguous(std::string_view text, const std::vector<std::size_t>& readings) {
    std::string problem = "\"" + std::string(text) + "\" names a parameter at more than one '=': ";
    for (std::size_t i = 0; i < readings.size(); ++i) {
      if (i > 0) problem += ", or ";
      const std::string_view name = text.substr(0, readings[i]);
      problem += "\"" + std::string(name) + "\" (" + Label(*Named(name)) + ") set to \"" +
                 std::string(text.substr(readings[i] + 1)) + "\"";
    }
    m_problems.push_back({-1, problem + "; give the parameter by its MML name, which holds no '='"});
  }

  // The parameter that a name given on the command line stands for: the one
  // the command finds by display name, or else the one of that MML name.
  CParaItem* Resolve(const CString& name) {
    const CParaItemArray& parameters = m_command.GetParaArray();
    for (int i = 0; i < parameters.GetSize(); ++i) {
      CParaItem* parameter = parameters.GetAt(i);
      if (parameter != nullptr && parameter->IsMatch(name)) return parameter;
    }
    const CString trimmed(AfxTrimmedView(name.View()));
    for (int i = 0; i < parameters.GetSize(); ++i) {
      CParaItem* parameter = parameters.GetAt(i);
      if (parameter == nullptr || parameter->GetMMLName().CompareNoCase(trimmed) != 0) continue;
      if (parameter->IsConstant()) {
        Note(IndexOf(parameter), Label(*parameter) + " is constant, always written as " +
                                     parameter->m_szConstValue.Str() + ", and takes no value");
        return nullptr;
      }
      // The command sets parameters by display name: that name must lead
      // back to this parameter.
      const CString& displayName = parameter->m_AttributeItem.m_szDisplayName;
      for (int j = 0; j < parameters.GetSize(); ++j) {
        CParaItem* first = parameters.GetAt(j);
        if (first == nullptr || !first->IsMatch(displayName)) continue;
        if (first == parameter) return parameter;
        break;
      }
      Note(IndexOf(parameter), Label(*parameter) + " cannot be set by name: an earlier parameter has its display name");
      return nullptr;
    }
    // Near matches among display names and MML names, one per parameter.
    std::vector<std::string> names;
    std::vector<CParaItem*> owners;
    for (int i = 0; i < parameters.GetSize(); ++i) {
      CParaItem* parameter = parameters.GetAt(i);
      if (parameter == nullptr) continue;
      if (parameter->IsConstant() &&
          AfxTrimmedView(parameter->m_AttributeItem.m_szDisplayName.View()) == trimmed.View()) {
        Note(IndexOf(parameter), Label(*parameter) + " is constant, always written as " +
                                     parameter->m_szConstValue.Str() + ", and takes no value");
        return nullptr;
      }
      if (parameter->IsConstant()) continue;
      const CString* forms[] = {&parameter->m_AttributeItem.m_szDisplayName, &parameter->GetMMLName()};
      for (const CString* candidate : forms) {
        if (candidate->IsEmpty()) continue;
        names.push_back(candidate->Str());
        owners.push_back(parameter);
      }
    }
    std::vector<std::string> suggestions;
    std::set<const CParaItem*> suggested;
    for (const std::string& match : NearMatches(name.View(), names)) {
      const CParaItem* owner =
          owners[static_cast<std::size_t>(std::find(names.begin(), names.end(), match) - names.begin())];
      if (suggested.insert(owner).second) suggestions.push_back(match);
    }
    std::string problem = m_command.GetCmdName().Str() + " has no parameter \"" + name.Str() + "\"";
    if (!suggestions.empty()) problem += "; did you mean " + QuotedList(suggestions, "or") + "?";
    m_problems.push_back({-1, problem});
    return nullptr;
  }

  void Apply(const Setting& setting) {
    CParaItem& parameter = *setting.parameter;
    const int index = IndexOf(&parameter);
    const bool manyValues = IsMultiChoice(parameter) || parameter.m_nParaType == MML_TYPE_BIT;
    if (setting.values.size() > 1 && !manyValues) {
      Report(index, Label(parameter) + " takes one value, not " + std::to_string(setting.values.size()) + " (" +
                        Joined(setting.values) + ")");
      return;
    }
    bool refused = false;
    for (const CString& value : setting.values) {
      const std::string reason = RefusalBeforeSetting(parameter, value);
      if (reason.empty()) continue;
      Report(index, Label(parameter) + " refuses \"" + value.Str() + "\": " + reason);
      refused = true;
    }
    if (refused) return;
    CStringArray values;
    for (const CString& value : setting.values) values.Add(EditedValue(parameter, value));
    if (!m_command.SetParaValue(parameter.m_AttributeItem.m_szDisplayName, values)) {
      Report(index, Label(parameter) + " did not take " + Joined(setting.values));
      return;
    }
    // An empty text clears the value, and readiness judges that.
    const bool anyText = std::any_of(setting.values.begin(), setting.values.end(),
                                     [](const CString& value) { return !value.IsEmpty(); });
    if (!anyText) return;
    const std::string reason = RefusalAfterSetting(parameter);
    if (!reason.empty()) Report(index, Label(parameter) + " refuses " + Joined(setting.values) + ": " + reason);
  }

  // The bits that a bit field shows on by default give no value.
  static std::string DefaultBitsHint(const CParaItem& parameter) {
    const SAttributeItem& definition = parameter.m_AttributeItem;
    std::vector<std::string> names;
    for (int i = 0; i < definition.m_aEnumName.GetSize() && i < definition.m_aEnumDefault.GetSize(); ++i) {
      if (definition.m_aEnumDefault.GetAt(i) == 1) names.push_back(definition.m_aEnumName.GetAt(i).Str());
    }
    if (names.empty()) return std::string();
    return "; " + QuotedList(names, "and") + (names.size() == 1 ? " is" : " are") +
           " on by default, which is shown but gives no value: set each bit wanted";
  }

  std::string MissingHint(CParaItem& parameter) const {
    if (parameter.HasUnsafeValue()) return ": " + UnsafeReason(parameter);
    if (parameter.m_nParaType == MML_TYPE_ENUM) return "; " + ItemsReason(parameter, CString());
    if (parameter.m_nParaType == MML_TYPE_BIT) return "; " + ItemsReason(parameter, CString()) + DefaultBitsHint(parameter);
    return std::string();
  }

  // For a decimal whose default is an "Equal to" rule and whose value is
  // still that rule's text.
  static std::string RuleHint(const CParaItem& parameter, bool semantic, const std::string& ruleAdvice) {
    const CString& rule = parameter.m_AttributeItem.m_szDefault;
    const CTextPara* text = dynamic_cast<const CTextPara*>(&parameter);
    if (parameter.m_nParaType != MML_TYPE_DECIMAL || rule.Find("Equal") < 0 || text == nullptr || text->m_szRealValue != rule) {
      return std::string();
    }
    if (!semantic) return "; its default \"" + rule.Str() + "\" is a rule, which " + ruleAdvice;
    return "; its rule \"" + rule.Str() + "\" found no earlier value";
  }

  CCmd& m_command;
  std::vector<CommandProblem> m_problems;
  std::vector<Setting> m_settings;
  std::set<int> m_reported;
};

CommandValues::CommandValues(CCmd& command) : m_impl(std::make_unique<Impl>(command)) {}

CommandValues::~CommandValues() = default;

bool CommandValues::Collect(const std::vector<std::string>& assignments, std::string& wrong) {
  return m_impl->Collect(assignments, wrong);
}

bool CommandValues::Collect(const std::vector<std::string>& assignments, const char* verb, std::ostream& err) {
  std::string wrong;
  if (Collect(assignments, wrong)) return true;
  err << "mmlkit " << verb << ": " << Printable(NotAnAssignment(wrong)) << "\n";
  return false;
}

std::string NotAnAssignment(const std::string& argument) { return "\"" + argument + "\" is not NAME=VALUE"; }

void CommandValues::Apply() { m_impl->Apply(); }

void CommandValues::ReviewGiven() { m_impl->ReviewGiven(); }

void CommandValues::Review(CCmd& written, bool semantic, const std::string& ruleAdvice) {
  m_impl->Review(written, semantic, ruleAdvice);
}

const std::vector<CommandProblem>& CommandValues::Problems() const { return m_impl->Problems(); }

}  // namespace mmlkit_tool
