// The text forms of a command: the MML command text from the parameters'
// own values, from a caller's map or around a caller's parameter list, the
// key strings with display values, and the restriction texts.
#include <string_view>
#include <utility>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/MmlValue.h"

namespace {

// Room reserved per parameter for its value, beyond its name and the
// delimiters: most MML values are shorter, and a longer text grows the
// buffer geometrically, so that writing a command allocates once or twice.
constexpr int kTypicalValueLength = 16;

// Every command text is written into one buffer: each written parameter's
// name, "=" and value go in place, and the value replacement rewrites the
// value where it stands, so that no text is made per parameter.
class TextWriter {
 public:
  explicit TextWriter(const CCmd& cmd) {
    // Room for every parameter, written or not: counting is cheaper than
    // asking each one whether it is written.
    int length = cmd.m_szCmdName.GetLength() + 2;
    for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
      const CParaItem* item = cmd.m_aParas.GetAt(i);
      if (item != nullptr) length += item->GetMMLName().GetLength() + 2 + kTypicalValueLength;
    }
    m_text.Reserve(length);
    m_text.Append(cmd.m_szCmdName.View());
    m_text += ':';
  }

  // Starts the item of item; its value is appended to Text() next.
  void BeginItem(const CParaItem& item) {
    m_itemStart = m_text.GetLength();
    if (m_written) m_text += ',';
    m_text.Append(item.GetMMLName().View());
    m_text += '=';
    m_valueStart = m_text.GetLength();
  }
  CString& Text() { return m_text; }
  // The value of the item that EndItem kept last.
  std::string_view Value() const { return m_text.View().substr(static_cast<std::size_t>(m_valueStart)); }
  // Replaces the value, then keeps the item when its value is not empty;
  // returns whether it was kept.
  bool EndItem(CParaItem& item) {
    item.ReplaceTrailingValue(m_text, m_valueStart);
    return KeepItem();
  }
  // EndItem with the replace list that known last read for the item.
  bool EndItem(CParaItem& item, CReplaceList* known) {
    if (known == nullptr) return EndItem(item);
    item.ReplaceTrailingValue(m_text, m_valueStart, *known);
    return KeepItem();
  }
  CString Finish() {
    m_text += ';';
    return std::move(m_text);
  }

 private:
  bool KeepItem() {
    if (m_text.GetLength() == m_valueStart) {
      m_text.Delete(m_itemStart, m_valueStart - m_itemStart);
      return false;
    }
    m_written = true;
    return true;
  }

  CString m_text;
  int m_itemStart = 0;
  int m_valueStart = 0;
  bool m_written = false;
};

}  // namespace

CString CCmd::Format() {
  if (HasUnsafeDefinition()) return CString();
  TextWriter writer(*this);
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    // Formatting changes nothing, so a parameter that is not written is not
    // formatted at all.
    if (item == nullptr || !IsSelected(*item)) continue;
    writer.BeginItem(*item);
    item->AppendFormat(writer.Text(), 0);
    writer.EndItem(*item, m_knownTexts.ReplaceListAt(i));
  }
  return writer.Finish();
}

CString CCmd::Format(CMapStringToString* values) {
  if (values == nullptr || values->GetCount() != m_aParas.GetSize() || HasUnsafeDefinition()) return CString();
  TextWriter writer(*this);
  CString value;  // one buffer for every looked-up value
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || !IsSelected(*item)) continue;
    if (!values->Lookup(item->GetMMLName(), value)) continue;
    writer.BeginItem(*item);
    writer.Text().Append(value.View());
    // A command that would not say what the caller meant is not written.
    if (writer.EndItem(*item) && !mmlvalue::IsSafeAsWritten(writer.Value())) return CString();
  }
  return writer.Finish();
}

CString CCmd::Format1(CString& szParas) {
  if (HasUnsafeDefinition()) return CString();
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
