// Feeds arbitrary text to the definition loader, and every definition it
// accepts through the model as a host uses it: build each command, set its
// parameters, copy it by semantics and write all its text forms. Nothing may
// crash, leak or read outside memory, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/definitions/DefinitionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mmlkit_tool::DefinitionFile definition;
  if (!mmlkit_tool::LoadDefinition(text, definition).empty()) return 0;
  AfxSetHostStringTable(definition.strings);
  for (const auto& record : definition.commands) {
    CCmd command(*record);
    for (int i = 0; i < command.GetParaCount(); ++i) {
      CParaItem* item = command.GetParaArray().GetAt(i);
      if (item == nullptr) continue;
      CStringArray values;
      values.Add(item->GetDisplayValue());
      values.Add(item->m_AttributeItem.m_szDefault);
      command.SetParaValue(item->GetDisplayMMLName(), values);
      item->GetLimitText();
      item->GetDefaultText();
      item->GetFormatText();
    }
    const CCmd copy = command.CopyBySemantics();
    CStringArray names;
    CCmd(copy).Format();
    command.Format();
    command.FormatKeyString();
    command.FormatMandatoryKeyString();
    command.GetRestrictDisplayValue();
    command.CreateRestrictInfo(names);
    command.IsAllParaReady();
    command.IsMustGiveParaReady();
  }
  AfxSetHostStringTable(CStringTable());
  return 0;
}
