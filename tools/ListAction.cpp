// The list action: the commands of a definition file, or one command's
// parameters with what a host shows of each.
#include <algorithm>
#include <ostream>

#include "model/ListPara.h"
#include "tools/Actions.h"
#include "tools/CommandLineHost.h"
#include "tools/DefinitionCheck.h"
#include "tools/ParameterText.h"
#include "tools/TextWrap.h"

namespace mmlkit_tool {
namespace {

// Padded to width display columns.
std::string Padded(const std::string& text, std::size_t width) {
  // Columns are counted instead of bytes so that names with multi-byte characters still line up.
  // The comparison comes first because width - columns is unsigned and would wrap for a longer
  // text; with width 6, "AB" gets four blanks.
  const std::size_t columns = ColumnsOf(text);
  return columns >= width ? text : text + std::string(width - columns, ' ');
}

std::string Attributes(CParaItem& parameter) {
  std::string text = TypeName(parameter.m_nParaType);
  if (parameter.IsConstant()) {
    // A constant shows its value where other parameters show mandatory or optional, as nobody
    // gives it a value.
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
// A state missing from the list reads as 0, so its item is listed without a default mark.
DWORD StateAt(const CDWordArray& states, int i) { return i < states.GetSize() ? states.GetAt(i) : 0; }

// The items of an enumeration or a bit field: display names, with the MML
// value and the default state where they add something.
std::string Items(CParaItem& parameter) {
  const SAttributeItem& definition = parameter.m_AttributeItem;
  // Items of a dynamic parameter come from ItemNames instead of the definition's own lists, so
  // they are listed by name alone, without MML values or default states.
  if (IsDynamic(parameter)) {
    const std::vector<std::string> names = ItemNames(parameter);
    return "Items of event " + SubscribedEventOf(parameter).Str() + ": " +
           (names.empty() ? std::string("none") : QuotedList(names, "and"));
  }
  const bool bitField = parameter.m_nParaType == 4;
  std::string text = bitField ? "Bits: " : "Items: ";
  for (int i = 0; i < definition.m_aEnumName.GetSize(); ++i) {
    if (i > 0) text += ", ";
    // The parenthesis opened here is closed after the optional default mark, giving for example
    // "On" (1, default). A missing value leaves nothing between the parenthesis and that mark.
    text += '"' + definition.m_aEnumName.GetAt(i).Str() + "\" (" + TextAt(definition.m_aEnumValue, i);
    if (StateAt(definition.m_aEnumDefault, i) == 1) text += bitField ? ", on by default" : ", default";
    text += ")";
  }
  return text;
}

void ListCommands(const DefinitionFile& definition, std::ostream& out) {
  std::vector<CCmd> commands;
  // Reserving the full count keeps emplace_back from reallocating, so no command already built is
  // copied or moved.
  commands.reserve(definition.commands.size());
  std::size_t nameWidth = 0;
  std::size_t displayWidth = 0;
  for (const auto& record : definition.commands) {
    commands.emplace_back(*record);
    // Widths are measured on the Printable form because that is what the second loop pads;
    // measuring the raw name could shift the columns.
    nameWidth = std::max(nameWidth, ColumnsOf(Printable(commands.back().GetCmdName().View())));
    displayWidth = std::max(displayWidth, ColumnsOf(Printable(commands.back().GetCmdDisplayName().View())));
  }
  for (CCmd& command : commands) {
    const int count = command.GetParaCount();
    out << Padded(Printable(command.GetCmdName().View()), nameWidth + 2)
        << Padded(Printable(command.GetCmdDisplayName().View()), displayWidth + 2) << count
        << (count == 1 ? " parameter" : " parameters") << "\n";
  }
}

void ListParameters(CCmd& command, std::ostream& out) {
  const int count = command.GetParaCount();
  // The count includes null entries of the array, which both loops below skip.
  out << Printable(command.GetCmdName().View()) << ": " << Printable(command.GetCmdDisplayName().View()) << ", "
      << count << (count == 1 ? " parameter" : " parameters") << "\n";
  std::size_t nameWidth = 0;
  std::size_t displayWidth = 0;
  for (int i = 0; i < count; ++i) {
    const CParaItem* parameter = command.GetParaArray().GetAt(i);
    if (parameter == nullptr) continue;
    nameWidth = std::max(nameWidth, ColumnsOf(Printable(parameter->GetMMLName().View())));
    // The 2 stands for the quotation marks put around the display name below.
    displayWidth = std::max(displayWidth, ColumnsOf(Printable(parameter->m_AttributeItem.m_szDisplayName.View())) + 2);
  }
  // Hints start under the display name: the name column plus its gap of two blanks.
  const std::string indent(nameWidth + 2, ' ');
  for (int i = 0; i < count; ++i) {
    if (command.GetParaArray().GetAt(i) == nullptr) continue;
    CParaItem& parameter = *command.GetParaArray().GetAt(i);
    const std::string displayName = '"' + Printable(parameter.m_AttributeItem.m_szDisplayName.View()) + '"';
    out << Padded(Printable(parameter.GetMMLName().View()), nameWidth + 2) << Padded(displayName, displayWidth + 2)
        << Printable(Attributes(parameter)) << "\n";
    // The attributes already show the constant's value, so limits, defaults and items are left out
    // for it.
    if (parameter.IsConstant()) continue;
    // Limit and default texts may be empty; the loop at the end drops empty hints, so no blank
    // lines appear.
    std::vector<std::string> hints = {parameter.GetLimitText().Str(), parameter.GetDefaultText().Str()};
    const CString format = parameter.GetFormatText();
    if (!format.IsEmpty()) hints.push_back("Format: " + format.Str());
    if (parameter.m_nParaType == 3 || parameter.m_nParaType == 4) hints.push_back(Items(parameter));
    for (const std::string& hint : hints) {
      if (!hint.empty()) out << indent << Printable(hint) << "\n";
    }
  }
}

}  // namespace

int ListAction(const std::string& file, const std::string* commandName, std::ostream& out, std::ostream& err,
               std::size_t sizeLimit) {
  DefinitionFile definition;
  if (!LoadForUse(file, definition, err, sizeLimit)) return kExitUsage;
  // Stays alive until the function returns, so the host exists while the commands are built and
  // their texts are read.
  CommandLineHost host(definition);
  if (!host.HasWindows()) {
    err << "mmlkit: the host's windows could not be created\n";
    return kExitUsage;
  }
  // Only a null pointer asks for the whole list; an empty name is still looked up as a command.
  if (commandName == nullptr) {
    ListCommands(definition, out);
    return kExitDone;
  }
  const SCmd* record = FindCommandOrExplain(definition, *commandName, err);
  if (record == nullptr) return kExitUsage;
  CCmd command(*record);
  // Not used by name again: it is kept for its lifetime, which covers the listing. Declared after
  // the command, it is destroyed before it.
  const ShownCommand shown(command);
  ListParameters(command, out);
  return kExitDone;
}

}  // namespace mmlkit_tool
