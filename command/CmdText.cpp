// The text forms of a command: the MML command text from the parameters'
// own values, from a caller's map or around a caller's parameter list, the
// key strings with display values, and the restriction texts.
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "command/Cmd.h"
#include "command/CmdTextWriter.h"
#include "host/HostContract.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/MmlValue.h"
#include "model/TextPara.h"

CString CCmd::Format() { return m_keptItems.Format(*this); }

CString CCmd::Format(CMapStringToString* values) {
  if (values == nullptr || values->GetCount() != m_aParas.GetSize() || HasUnsafeDefinition()) return CString();
  CCmdTextWriter writer(*this);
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
