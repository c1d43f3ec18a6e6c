// Arbitrary texts where the library reads notations out of host texts: a
// remark's replace list and format hint, an event subscription, a limit or
// default pattern, and values a caller passes to the command text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mmlkit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is split at its first two NUL bytes: remark, pattern, value.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view remark = text.substr(0, text.find('\0'));
  text.remove_prefix(remark.size() < text.size() ? remark.size() + 1 : text.size());
  const std::string_view pattern = text.substr(0, text.find('\0'));
  text.remove_prefix(pattern.size() < text.size() ? pattern.size() + 1 : text.size());
  const CString value{text};

  CStringTable strings;
  strings[IDS_LIMIT_PATTERN] = CString(pattern);
  strings[IDS_DEFAULT_PATTERN] = CString(pattern);
  strings[IDS_REPLACE_KEYWORD] = CString(pattern.substr(0, 12));
  strings[IDS_RESTRICT_PATTERN] = CString(pattern);
  AfxSetHostStringTable(strings);

  for (int type : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
    CAttributeItem def;
    def.m_nType = type;
    def.m_nMin = -5;
    def.m_nMax = 500;
    def.m_szDefault = value;
    def.m_szRemark = CString(remark);
    def.m_szEventSubscribe = CString(remark);
    def.m_aEnumValue.Add(value);
    def.m_aEnumName.Add(CString(remark));
    std::unique_ptr<CParaItem> item(CParaItemArray::CreateParaItem(type));
    if (item == nullptr) continue;
    item->m_AttributeItem = def;
    item->m_nParaType = type;
    item->m_szRemark = def.m_szRemark;
    item->Init();
    CStringArray values;
    values.Add(value);
    item->FillValue(values);
    CString replaced = item->Format(0);
    item->GetReplaceValue(value, replaced);
    item->GetFormatText();
    item->GetLimitText();
    item->GetDefaultText();
    SEventStruct event;
    event.m_pParaItem = item.get();
    item->ParseEventSubscribe(event);
    item->HasUnsafeValue();
  }

  CString formatted;
  formatted.Format(CString(pattern), 7, "text", value, -1L, 2.5);
  AfxSetHostStringTable(CStringTable());
  return 0;
}
