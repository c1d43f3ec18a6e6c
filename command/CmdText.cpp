// The text forms of a command: the MML command text from the parameters'
// own values, from a caller's map or around a caller's parameter list, the
// key strings with display values, and the restriction texts.
#include <string_view>
#include <vector>

#include "command/Cmd.h"
#include "host/HostContract.h"

namespace {

// A parameter that the command text carries, with its value text.
struct WrittenPara {
  const CString* name;
  CString value;
};

// name, ":", the items joined by ",", then ";". The result is reserved at its
// final length, so that writing it allocates once.
CString WriteCommand(const CString& cmdName, const std::vector<WrittenPara>& paras) {
  std::size_t length = static_cast<std::size_t>(cmdName.GetLength()) + 2;
  for (const WrittenPara& para : paras) {
    length += static_cast<std::size_t>(para.name->GetLength() + para.value.GetLength()) + 2;
  }
  CString text;
  text.Reserve(static_cast<int>(length));
  text.Append(cmdName.View()).Append(":");
  for (std::size_t i = 0; i < paras.size(); ++i) {
    if (i > 0) text.Append(",");
    text.Append(paras[i].name->View()).Append("=").Append(paras[i].value.View());
  }
  text.Append(";");
  return text;
}

// MML has no escapes: a caller's value that holds ';' or a control
// character, an odd number of '"', or a ',' or ':' outside double quotes
// would end its item or the command early.
bool IsSafeCallerValue(std::string_view value) {
  bool quoted = false;
  for (const char ch : value) {
    if (static_cast<unsigned char>(ch) < 0x20 || ch == ';') return false;
    if (ch == '"') {
      quoted = !quoted;
    } else if (!quoted && (ch == ',' || ch == ':')) {
      return false;
    }
  }
  return !quoted;
}

}  // namespace

CString CCmd::Format() {
  std::vector<WrittenPara> written;
  written.reserve(static_cast<std::size_t>(m_aParas.GetSize()));
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    // Formatting changes nothing, so a parameter that is not written is not
    // formatted at all.
    if (item == nullptr || !IsSelected(*item)) continue;
    CString value = item->Format(0);
    item->GetReplaceValue(value, value);
    if (value.IsEmpty()) continue;
    written.push_back({&item->GetMMLName(), std::move(value)});
  }
  return WriteCommand(m_szCmdName, written);
}

CString CCmd::Format(CMapStringToString* values) {
  if (values == nullptr || values->GetCount() != m_aParas.GetSize()) return CString();
  std::vector<WrittenPara> written;
  written.reserve(static_cast<std::size_t>(m_aParas.GetSize()));
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || !IsSelected(*item)) continue;
    CString value;
    if (!values->Lookup(item->GetMMLName(), value)) continue;
    item->GetReplaceValue(value, value);
    if (value.IsEmpty()) continue;
    // A command that would not say what the caller meant is not written.
    if (!IsSafeCallerValue(value.View())) return CString();
    written.push_back({&item->GetMMLName(), std::move(value)});
  }
  return WriteCommand(m_szCmdName, written);
}

CString CCmd::Format1(CString& szParas) {
  CString text;
  text.Reserve(m_szCmdName.GetLength() + szParas.GetLength() + 2);
  text.Append(m_szCmdName.View()).Append(":").Append(szParas.View()).Append(";");
  return text;
}

CString CCmd::FormatKeyString() {
  CString text;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr) continue;
    if (!text.IsEmpty()) text.Append(",");
    text += item->FormatKeyString();
  }
  text.Append(";");
  return text;
}

CString CCmd::FormatMandatoryKeyString() {
  CString text;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || !item->IsMustGive()) continue;
    if (!text.IsEmpty()) text.Append(",");
    text += item->FormatKeyString();
  }
  text.Append(";");
  return text;
}

CString CCmd::GetRestrictDisplayValue() const {
  CString text;
  CString separator;
  separator.LoadString(IDS_RESTRICT_SEPARATOR);
  const int count = m_aParas.GetSize();
  for (int i = 0; i < count; ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr) continue;
    const CString shown = item->GetDisplayValue();
    CString value = shown;
    item->GetReplaceValue(value, value);
    const CString& name = item->GetDisplayMMLName();
    if (value.IsEmpty()) {
      CString message;
      message.Format(IDS_RESTRICT_PATTERN, name, shown);
      return message;
    }
    // A name already in the text, even inside a longer name or a value, is
    // not written again.
    if (text.View().find(name.View()) != std::string_view::npos) continue;
    text.Append("\"").Append(name.View()).Append("=").Append(value.View()).Append("\"");
    // The separator follows every position but the last, also when the
    // parameters after it are skipped.
    if (i < count - 1) text += separator;
  }
  return text;
}

void CCmd::CreateRestrictInfo(CStringArray& names) {
  names.RemoveAll();
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item != nullptr) names.Add(item->GetDisplayMMLName());
  }
}
