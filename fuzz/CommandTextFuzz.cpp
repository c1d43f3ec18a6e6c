// A command with a parameter of every class, its values set by name from
// arbitrary texts, written in every MML text form. Properties: a written
// command is one command (its only ';' outside double quotes is the last
// character) that names only the parameters the command selects; a
// parameter whose value Format refused makes the command not ready.
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "mmlkit.h"

namespace {

SParaItem* Record(int type, const char* mml, const char* name, const char* def, int mustGive) {
  auto* record = new SParaItem();
  record->m_nType = type;
  record->m_nParaType = type;
  record->m_szMMLName = mml;
  record->m_szDisplayName = name;
  record->m_szDefault = def;
  record->m_bMustGive = mustGive;
  return record;
}

void AddItems(SParaItem& record, const char* const (&values)[3], const char* const (&names)[3]) {
  for (int i = 0; i < 3; ++i) {
    record.m_aEnumValue.Add(CString(values[i]));
    record.m_aEnumName.Add(CString(names[i]));
    record.m_aEnumDefault.Add(i == 0 ? 1 : 0);
  }
}

SCmd CommandRecord() {
  SCmd rec;
  rec.m_szCmdName = "ADD CELL";
  SParaItem* id = Record(0, "CELLID", "Cell ID", "", 1);
  id->m_nMax = 65535;
  id->m_szRemark = "Replace[0=1,2=3]FORMAT:0..65535]";
  rec.m_aParas.Add(id);
  for (SParaItem* record : {Record(1, "CELLNAME", "Cell name", "north", 1), Record(5, "NUM", "Number", "", 0),
                            Record(6, "MASK", "Mask", "", 0), Record(7, "DAY", "Day", "", 0),
                            Record(8, "TIME", "Time", "", 0), Record(9, "IP", "Address", "", 0)}) {
    rec.m_aParas.Add(record);
  }
  SParaItem* band = Record(3, "BAND", "Band", "", 0);
  AddItems(*band, {"GSM900", "DCS1800", "PCS1900"}, {"GSM 900", "DCS 1800", "PCS 1900"});
  rec.m_aParas.Add(band);
  SParaItem* bits = Record(4, "FEAT", "Features", "", 0);
  AddItems(*bits, {"MIMO", "DRX", "HOP"}, {"MIMO", "DRX", "HOP"});
  rec.m_aParas.Add(bits);
  SParaItem* text = Record(1, "NOTE", "Note", "", 0);
  text->m_bNoQuote = 1;
  rec.m_aParas.Add(text);
  return rec;
}

// Whether text is one MML command: its only ';' outside double quotes ends it.
bool IsOneCommand(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == ';' && !quoted && i + 1 != text.size()) return false;
  }
  return text.empty() || text.back() == ';';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SCmd record = CommandRecord();
  CFuzzInput input(data, size);
  const std::uint8_t given = input.Number<std::uint8_t>();
  CCmd cmd(record);
  for (int i = 0; i < cmd.GetParaCount() && !input.Empty(); ++i) {
    CParaItem* item = cmd.GetParaArray().GetAt(i);
    const CString value(input.Text());
    CStringArray values;
    values.Add(value);
    cmd.SetParaValue(item->m_AttributeItem.GetDisplayName(), values);
    if ((given >> (i % 8)) & 1) item->m_bModified = 1;
  }

  const CString text = cmd.Format();
  if (!IsOneCommand(text.View())) std::abort();
  const int ready = cmd.IsAllParaReady();
  for (int i = 0; i < cmd.GetParaCount(); ++i) {
    CParaItem* item = cmd.GetParaArray().GetAt(i);
    if (item->HasUnsafeValue() && (item->m_bModified == 1 || item->IsMustGive()) && ready != 0) std::abort();
  }

  CMapStringToString values;
  while (!input.Empty()) {
    const CString key(input.Text());
    values.SetAt(key, CString(input.Text()));
  }
  const CString mapped = cmd.Format(&values);
  if (!IsOneCommand(mapped.View())) std::abort();
  CString paras;
  cmd.Format1(paras);
  cmd.FormatKeyString();
  cmd.FormatMandatoryKeyString();
  cmd.GetRestrictDisplayValue();
  cmd.IsMustGiveParaReady();
  CStringArray items;
  cmd.GetParaEnumVal("Band", items);
  cmd.GetParaEnumVal("Features", items);
  return 0;
}
