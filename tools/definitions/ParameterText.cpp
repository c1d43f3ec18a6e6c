// Labels and lists for the program's messages.
#include "tools/definitions/ParameterText.h"

#include <algorithm>
#include <memory>

namespace mmlkit_tool {

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (const char ch : text) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as below 0x20; as
    // unsigned they pass unchanged, which keeps UTF-8 text whole.
    const auto code = static_cast<unsigned char>(ch);
    if (code >= 0x20 && code != 0x7f) {
      printable += ch;
    } else if (ch == '\n') {
      printable += "\\n";
    } else if (ch == '\r') {
      printable += "\\r";
    } else if (ch == '\t') {
      printable += "\\t";
    } else {
      static const char digits[] = "0123456789abcdef";
      printable += "\\u00";
      printable += digits[code >> 4];
      printable += digits[code & 0xf];
    }
  }
  return printable;
}

std::string Label(CParaItem& parameter) {
  const CString& displayName = parameter.m_AttributeItem.m_szDisplayName;
  if (displayName.IsEmpty()) return parameter.GetMMLName().Str();
  return displayName.Str() + " (" + parameter.GetMMLName().Str() + ")";
}

// The joiner comes without spaces, which are added here. An empty list gives an empty text.
std::string QuotedList(const std::vector<std::string>& texts, const char* joiner) {
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text += i + 1 == texts.size() ? std::string(" ") + joiner + " " : std::string(", ");
    text += '"' + texts[i] + '"';
  }
  return text;
}

bool IsDynamic(const CParaItem& parameter) {
  return (parameter.m_nParaType == MML_TYPE_ENUM || parameter.m_nParaType == MML_TYPE_BIT) &&
         !parameter.m_AttributeItem.m_szEventSubscribe.IsEmpty();
}

// A dynamic enumeration is never multi-choice, even when it carries the mark.
bool IsMultiChoice(const CParaItem& parameter) {
  return parameter.m_nParaType == MML_TYPE_ENUM && !IsDynamic(parameter) &&
         parameter.m_AttributeItem.m_nAttrData1 == kMultiChoiceMark;
}

// Only the form is checked, not the range, so a value of any length passes. A sign alone, or an
// empty text, does not.
bool IsWholeNumber(const CString& text) {
  std::string_view digits = text.View();
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

CString SubscribedEventOf(const CParaItem& parameter) {
  // The parsing leaves its result in the item's m_szEventID, so it runs on a copy, freed on
  // return, and the caller's parameter stays as it was.
  const std::unique_ptr<CParaItem> probe(parameter.CreateCopy());
  // Cleared so that an id copied from the parameter cannot be taken for one that the parsing
  // found.
  probe->m_szEventID.Empty();
  SEventStruct event;
  event.m_pParaItem = probe.get();
  return probe->ParseEventSubscribe(event) ? probe->m_szEventID : CString();
}

// Names are kept in index order, with empty and repeated ones included, so that position i in the
// result is item i of the enumeration.
std::vector<std::string> ItemNames(const CParaItem& parameter) {
  std::vector<std::string> names;
  const CStringArray& items = parameter.m_AttributeItem.m_aEnumName;
  for (int i = 0; i < items.GetSize(); ++i) names.push_back(items.GetAt(i).Str());
  return names;
}

}  // namespace mmlkit_tool
