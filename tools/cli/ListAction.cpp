// The list action: the commands of a definition file, or one command's
// parameters with what a host shows of each.
#include <algorithm>
#include <ostream>

#include "model/ListPara.h"
#include "model/ParaType.h"
#include "tools/cli/Actions.h"
#include "tools/definitions/CommandLineHost.h"
#include "tools/definitions/DefinitionCheck.h"
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/TextWrap.h"

namespace mmlkit_tool {
namespace {

// Padded to width display columns.
std::string Padded(const std::string& text, std::size_t width) {
  // Width is counted in display columns, so the result can have more bytes than width. The
  // comparison comes before the subtraction because both are unsigned: a text of 9 columns in a
  // width of 8 would otherwise ask for a huge run of blanks. Such a text is returned whole, never
  // cut.
  const std::size_t columns = ColumnsOf(text);
  return columns >= width ? text : text + std::string(width - columns, ' ');
}

// Builds one comma-separated phrase for the text form, the type name first; ParameterJson keeps
// the same facts in separate fields.
std::string Attributes(CParaItem& parameter) {
  std::string text = TypeName(parameter.m_nParaType);
  // A constant's value takes the place of mandatory or optional, so the two are never shown
  // together.
  if (parameter.IsConstant()) {
    text += ", constant " + parameter.m_szConstValue.Str();
  } else {
    text += parameter.IsMustGive() ? ", mandatory" : ", optional";
  }
  if (parameter.IsLocateKey()) text += ", locate key";
  return text;
}

// Element i of a list that may be shorter than the list of item names: a
// host may leave the default states out as a whole.
std::string TextAt(const CStringArray& texts, int i) {
  return i < texts.GetSize() ? texts.GetAt(i).Str() : std::string();
}
// A missing state reads as 0, which callers, testing for exactly 1, take as not a default.
DWORD StateAt(const CDWordArray& states, int i) { return i < states.GetSize() ? states.GetAt(i) : 0; }

// The items of an enumeration or a bit field: display names, with the MML
// value and the default state where they add something.
std::string Items(CParaItem& parameter) {
  const SAttributeItem& definition = parameter.m_AttributeItem;
  // A dynamic parameter has its items from the host's event rather than from the definition's
  // arrays, so neither values nor default states are shown for it.
  if (IsDynamic(parameter)) {
    const std::vector<std::string> names = ItemNames(parameter);
    return "Items of event " + SubscribedEventOf(parameter).Str() + ": " +
           (names.empty() ? std::string("none") : QuotedList(names, "and"));
  }
  const bool bitField = parameter.m_nParaType == MML_TYPE_BIT;
  std::string text = bitField ? "Bits: " : "Items: ";
  for (int i = 0; i < definition.m_aEnumName.GetSize(); ++i) {
    if (i > 0) text += ", ";
    // The bracket stays open until the default state has been added: name Yes, value 1 and state 1
    // give "Yes" (1, default), and in a bit field "Yes" (1, on by default).
    text += '"' + definition.m_aEnumName.GetAt(i).Str() + "\" (" + TextAt(definition.m_aEnumValue, i);
    if (StateAt(definition.m_aEnumDefault, i) == 1) text += bitField ? ", on by default" : ", default";
    text += ")";
  }
  return text;
}

// Goes over the commands twice, because the column widths must be known before the first row is
// printed.
void ListCommands(const DefinitionFile& definition, std::ostream& out) {
  std::vector<CCmd> commands;
  // With the room reserved, adding a command never has to relocate the CCmd objects already built.
  commands.reserve(definition.commands.size());
  std::size_t nameWidth = 0;
  std::size_t displayWidth = 0;
  for (const auto& record : definition.commands) {
    commands.emplace_back(*record);
    // Measured on the Printable form, the one that is printed, so that the columns line up.
    nameWidth = std::max(nameWidth, ColumnsOf(Printable(commands.back().GetCmdName().View())));
    displayWidth = std::max(displayWidth, ColumnsOf(Printable(commands.back().GetCmdDisplayName().View())));
  }
  for (CCmd& command : commands) {
    const int count = command.GetParaCount();
    // The 2 keeps a gap after the longest name: with names of 3 and 7 columns the column is 9
    // wide, and the shorter name gets 6 blanks.
    out << Padded(Printable(command.GetCmdName().View()), nameWidth + 2)
        << Padded(Printable(command.GetCmdDisplayName().View()), displayWidth + 2) << count
        << (count == 1 ? " parameter" : " parameters") << "\n";
  }
}

// Prints a heading, then for each parameter a row with its hints indented below. Null entries
// count in the heading but get no row.
void ListParameters(CCmd& command, std::ostream& out) {
  const int count = command.GetParaCount();
  out << Printable(command.GetCmdName().View()) << ": " << Printable(command.GetCmdDisplayName().View()) << ", "
      << count << (count == 1 ? " parameter" : " parameters") << "\n";
  std::size_t nameWidth = 0;
  std::size_t displayWidth = 0;
  for (int i = 0; i < count; ++i) {
    const CParaItem* parameter = command.GetParaArray().GetAt(i);
    if (parameter == nullptr) continue;
    nameWidth = std::max(nameWidth, ColumnsOf(Printable(parameter->GetMMLName().View())));
    // The 2 stands for the quotation marks that the second loop puts around the display name.
    displayWidth = std::max(displayWidth, ColumnsOf(Printable(parameter->m_AttributeItem.m_szDisplayName.View())) + 2);
  }
  // Puts the hints under the display name column: the same width as the padded MML name before it.
  const std::string indent(nameWidth + 2, ' ');
  for (int i = 0; i < count; ++i) {
    if (command.GetParaArray().GetAt(i) == nullptr) continue;
    CParaItem& parameter = *command.GetParaArray().GetAt(i);
    const std::string displayName = '"' + Printable(parameter.m_AttributeItem.m_szDisplayName.View()) + '"';
    out << Padded(Printable(parameter.GetMMLName().View()), nameWidth + 2) << Padded(displayName, displayWidth + 2)
        << Printable(Attributes(parameter)) << "\n";
    // The row already shows the constant's value, and no hints follow it.
    if (parameter.IsConstant()) continue;
    std::vector<std::string> hints = {parameter.GetLimitText().Str(), parameter.GetDefaultText().Str()};
    const CString format = parameter.GetFormatText();
    // Tested before the prefix is added, since "Format: " alone would pass the check for empty
    // hints below.
    if (!format.IsEmpty()) hints.push_back("Format: " + format.Str());
    if (parameter.m_nParaType == MML_TYPE_ENUM || parameter.m_nParaType == MML_TYPE_BIT) hints.push_back(Items(parameter));
    for (const std::string& hint : hints) {
      if (!hint.empty()) out << indent << Printable(hint) << "\n";
    }
  }
}

// The commands as the JSON form lists them.
JsonValue CommandsJson(const DefinitionFile& definition) {
  JsonValue commands = JsonValue::array();
  for (const auto& record : definition.commands) {
    CCmd command(*record);
    commands.push_back({{"name", command.GetCmdName().Str()},
                        {"displayName", command.GetCmdDisplayName().Str()},
                        {"parameterCount", command.GetParaCount()}});
  }
  return commands;
}

JsonValue TextOrNull(const std::string& text) { return text.empty() ? JsonValue(nullptr) : JsonValue(text); }

// One parameter with what the text form shows of it.
JsonValue ParameterJson(CParaItem& parameter) {
  const SAttributeItem& definition = parameter.m_AttributeItem;
  // Every key is set from the start, so that a parameter returned early has the same fields as the
  // others, with null where nothing applies.
  JsonValue shown = {{"mmlName", parameter.GetMMLName().Str()},
                     {"displayName", definition.m_szDisplayName.Str()},
                     {"type", TypeName(parameter.m_nParaType)},
                     {"typeCode", parameter.m_nParaType},
                     {"mandatory", parameter.IsMustGive() != 0},
                     {"constant", parameter.IsConstant() ? JsonValue(parameter.m_szConstValue.Str()) : JsonValue()},
                     {"locateKey", parameter.IsLocateKey() != 0},
                     {"limits", nullptr},
                     {"default", nullptr},
                     {"format", nullptr},
                     {"event", nullptr},
                     {"items", nullptr}};
  if (parameter.IsConstant()) return shown;
  shown["limits"] = TextOrNull(parameter.GetLimitText().Str());
  shown["default"] = TextOrNull(parameter.GetDefaultText().Str());
  shown["format"] = TextOrNull(parameter.GetFormatText().Str());
  // For other types "items" stays null, while an enumeration or bit field without items gets an
  // empty array.
  if (parameter.m_nParaType != MML_TYPE_ENUM && parameter.m_nParaType != MML_TYPE_BIT) return shown;
  JsonValue items = JsonValue::array();
  if (IsDynamic(parameter)) {
    shown["event"] = SubscribedEventOf(parameter).Str();
    // An event's items are written as they stand.
    for (const std::string& name : ItemNames(parameter)) {
      items.push_back({{"name", name}, {"value", name}, {"default", false}});
    }
  } else {
    for (int i = 0; i < definition.m_aEnumName.GetSize(); ++i) {
      items.push_back({{"name", definition.m_aEnumName.GetAt(i).Str()},
                       {"value", TextAt(definition.m_aEnumValue, i)},
                       {"default", StateAt(definition.m_aEnumDefault, i) == 1}});
    }
  }
  shown["items"] = std::move(items);
  return shown;
}

JsonValue CommandJson(CCmd& command) {
  JsonValue parameters = JsonValue::array();
  // Null entries are skipped, so "parameters" can be shorter than "parameterCount".
  for (int i = 0; i < command.GetParaCount(); ++i) {
    CParaItem* parameter = command.GetParaArray().GetAt(i);
    if (parameter != nullptr) parameters.push_back(ParameterJson(*parameter));
  }
  return {{"name", command.GetCmdName().Str()},
          {"displayName", command.GetCmdDisplayName().Str()},
          {"parameterCount", command.GetParaCount()},
          {"parameters", std::move(parameters)}};
}

}  // namespace

// A null commandName lists all commands, otherwise the one named. A file that does not load, a
// host without windows and an unknown command all end with kExitUsage.
int ListAction(const std::string& file, const std::string* commandName, std::ostream& out, std::ostream& err,
               std::size_t sizeLimit, OutputForm form) {
  RunReport report(form, "list", file, out, err);
  // The action's field is there whatever happens.
  if (report.IsJson()) {
    // The field depends on what was asked: an empty "commands" array or a null "command", each
    // replaced once there is something to list.
    if (commandName == nullptr) {
      report.Result()["commands"] = JsonValue::array();
    } else {
      report.Result()["command"] = nullptr;
    }
  }
  // Declared before the host, which keeps a reference to it and so must be destroyed first.
  DefinitionFile definition;
  if (!LoadForUse(file, definition, report, sizeLimit)) return report.End(kExitUsage);
  // Needed for the plain list of commands too: it installs the file's string table, which the
  // library's texts come from.
  CommandLineHost host(definition);
  if (!host.HasWindows()) {
    report.Problem("the host's windows could not be created");
    return report.End(kExitUsage);
  }
  if (commandName == nullptr) {
    if (report.IsJson()) {
      report.Result()["commands"] = CommandsJson(definition);
    } else {
      ListCommands(definition, out);
    }
    return report.End(kExitDone);
  }
  const SCmd* record = FindCommandOrExplain(definition, *commandName, report);
  if (record == nullptr) return report.End(kExitUsage);
  CCmd command(*record);
  // Must be a named object declared after command: its destructor withdraws the subscriptions
  // through command, and a temporary would do so before the items are listed.
  const ShownCommand shown(command);
  if (report.IsJson()) {
    report.Result()["command"] = CommandJson(command);
  } else {
    ListParameters(command, out);
  }
  return report.End(kExitDone);
}

}  // namespace mmlkit_tool
