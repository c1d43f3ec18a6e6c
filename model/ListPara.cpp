// Value operations and text forms of the enumerated parameter.
#include "model/ListPara.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/HostContract.h"
#include "model/HostWindow.h"
#include "model/BitPara.h"
#include "model/MmlValue.h"
#include "model/WriterKey.h"

// Keeps an enumerated parameter's value as a list of states beside the definition's item lists,
// and turns it into MML text, display text and lists of names. Init loads the states from the
// default flags, FillValue replaces them from given texts, and FillEventSubscribeData refills the
// items from the host and then runs Init. For an object of exactly this class Format and
// AppendFormat meet in WriteSelected, while HasUnsafeValue and IsReadyToWrite judge the same
// states. A change to what WriteSelected writes therefore has to reach those tests and the writer
// key as well.
CListPara::CListPara(const CAttributeItem& def) : CParaItem(def) { m_bNoQuote = 0; }

CListPara::CListPara(const CListPara* other) : CParaItem(other) {
  if (other == nullptr) return;
  m_arrRealValue.Copy(other->m_arrRealValue);
  m_arrOriginValue.Copy(other->m_arrOriginValue);
}

// Trims each value as WriteSelected does, so blanks around an item do not count, but a selected
// "A,B" gives 1 because its comma would end the bare value. Without a subscription the answer is 0
// whatever the texts hold.
int CListPara::HasUnsafeWrittenValue(WrittenItems items) const {
  if (m_AttributeItem.m_szEventSubscribe.IsEmpty()) return 0;
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    if (!IsWritten(items, m_arrRealValue.GetAt(i))) continue;
    const CString* value = TextAt(m_AttributeItem.m_aEnumValue, i);
    if (value != nullptr && !mmlvalue::IsSafeBare(AfxTrimmedView(value->View()))) return 1;
  }
  return 0;
}

bool CListPara::WritesAnItem(WrittenItems items) const {
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    if (!IsWritten(items, m_arrRealValue.GetAt(i))) continue;
    const CString* value = TextAt(m_AttributeItem.m_aEnumValue, i);
    if (value == nullptr) continue;
    // A given bit is written with its state, so an empty text still yields output; a selected item
    // whose value is only blanks yields none.
    if (items == WrittenItems::Given || !AfxTrimmedView(value->View()).empty()) return true;
  }
  return false;
}

// There are as many states as default flags, not as names: a definition without flags ends with no
// states, and the loops over m_arrRealValue then skip its items.
void CListPara::Init() {
  m_arrRealValue.RemoveAll();
  m_arrOriginValue.RemoveAll();
  if (!m_AttributeItem.m_aEnumDefault.IsEmpty()) {
    m_arrOriginValue.Copy(m_AttributeItem.m_aEnumDefault);
    m_arrRealValue.Copy(m_arrOriginValue);
  }
}

CString CListPara::Format(int nOmitDefault) {
  CString text;
  WriteSelected(text, nOmitDefault);
  return text;
}

void CListPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CListPara), text, nOmitDefault, [this](CString& out, int omit) { WriteSelected(out, omit); });
}

int CListPara::HasUnsafeValue() {
  // When a host's subclass formats differently, WriteSelected has left nothing out of its text, so
  // the answer is 0.
  if (!FormatsAsOwn(typeid(CListPara), [this](CString& out, int omit) { WriteSelected(out, omit); })) return 0;
  if (!m_bValid) return 0;
  return HasUnsafeWrittenValue(WrittenItems::Selected);
}

bool CListPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CListPara), requirement, [this](bool mandatory) {
    if (!m_bValid) return !mandatory;
    if (HasUnsafeWrittenValue(WrittenItems::Selected)) return false;
    return !mandatory || WritesAnItem(WrittenItems::Selected);
  });
}

void CListPara::WriteSelected(CString& text, int nOmitDefault) const {
  if (!m_bValid) return;
  // Defaults are omitted as a whole: with flags 1,0 the states 1,0 append nothing, while 1,1
  // append both values, the default one included. An empty state list also counts as equal.
  if (nOmitDefault) {
    bool equalsDefaults = true;
    for (int i = 0; i < m_arrRealValue.GetSize() && equalsDefaults; ++i) {
      equalsDefaults = m_arrRealValue.GetAt(i) == StateAt(m_AttributeItem.m_aEnumDefault, i, 0);
    }
    if (equalsDefaults) return;
  }
  // One unsafe item holds back the complete form, so no partial selection is written.
  if (HasUnsafeWrittenValue(WrittenItems::Selected)) return;
  // The text may already hold what the caller wrote, so separators depend on what this call added:
  // with A and C selected, "X=" becomes "X=A&C".
  const int start = text.GetLength();
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const CString* value = TextAt(m_AttributeItem.m_aEnumValue, i);
    if (m_arrRealValue.GetAt(i) != 1 || value == nullptr) continue;
    if (text.GetLength() > start) text += '&';
    text.Append(AfxTrimmedView(value->View()));
  }
}

namespace {

// What WriteSelected and the bit field's WriteGiven read with nOmitDefault
// 0: the states and the items' MML values, by their change stamps, and
// whether the items come from the host, which makes their texts unsafe to
// write as they stand.
struct ItemInputs {
  template <class Key>
  bool operator()(const CParaItem& item, Key& key) const {
    const CListPara& list = static_cast<const CListPara&>(item);
    // The default flags are no input here, since WriteSelected reads them only when nOmitDefault
    // is set. A new input of the writer must join this chain, or the key misses its changes.
    return key.Stamp(list.m_arrRealValue.GetChangeStamp()) &&
           key.Stamp(list.m_AttributeItem.m_aEnumValue.GetChangeStamp()) &&
           key.Number(list.m_AttributeItem.m_szEventSubscribe.IsEmpty() ? 0 : 1) && list.DescribeCommonInputs(key);
  }
};

}  // namespace

const CWriterKey* CListPara::GetWriterKey() const {
  return IsExactly(typeid(CListPara)) || IsExactly(typeid(CBitPara)) ? &CWriterKey::Of<ItemInputs>() : nullptr;
}

CString CListPara::GetDisplayValue() {
  CString text;
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const CString* name = TextAt(m_AttributeItem.m_aEnumName, i);
    if (m_arrRealValue.GetAt(i) != 1 || name == nullptr) continue;
    if (!text.IsEmpty()) text.Append("&");
    text.Append(name->View());
  }
  return text;
}

void CListPara::SetValue(CStringArray& values) {
  values.RemoveAll();
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const CString* name = TextAt(m_AttributeItem.m_aEnumName, i);
    if (m_arrRealValue.GetAt(i) == 1 && name != nullptr) values.Add(*name);
  }
}

void CListPara::GetEnumVal(CStringArray& values) const {
  values.RemoveAll();
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const CString* value = TextAt(m_AttributeItem.m_aEnumValue, i);
    if (m_arrRealValue.GetAt(i) == 1 && value != nullptr) values.Add(*value);
  }
}

// Returns 0 and keeps the present value for an empty list. Otherwise the old states go first,
// because SelectNamedItems only appends; a 0 from there means that no name matched and no item is
// selected.
int CListPara::FillValue(const CStringArray& values) {
  if (values.IsEmpty()) return 0;
  m_arrRealValue.RemoveAll();
  m_arrOriginValue.RemoveAll();

  if (!m_AttributeItem.m_szEventSubscribe.IsEmpty()) {
    // A dynamic enumeration: the given text becomes its only item, selected.
    const CString item = values.GetAt(0);
    m_AttributeItem.m_szDefault.Empty();
    m_AttributeItem.m_aEnumValue.RemoveAll();
    m_AttributeItem.m_aEnumName.RemoveAll();
    m_AttributeItem.m_aEnumDefault.RemoveAll();
    m_arrRealValue.Add(1);
    m_arrOriginValue.Add(1);
    m_AttributeItem.m_aEnumValue.Add(item);
    m_AttributeItem.m_aEnumName.Add(item);
    // The flag is 0 although the state is 1, so WriteSelected does not take the item for a default
    // and omit it.
    m_AttributeItem.m_aEnumDefault.Add(0);
    m_bModified = 0;
    return 1;
  }

  return SelectNamedItems(values, 0);
}

// Values that match no name are ignored: with names A, B, C the values B and X append the states
// notNamed, 1, notNamed and return 1.
int CListPara::SelectNamedItems(const CStringArray& values, DWORD notNamed) {
  // The first values trimmed once, not once per name; any beyond them are
  // trimmed at each comparison.
  constexpr int kTrimmedOnce = 8;
  std::array<std::string_view, kTrimmedOnce> trimmed;
  const int held = std::min(values.GetSize(), kTrimmedOnce);
  for (int i = 0; i < held; ++i) trimmed[static_cast<std::size_t>(i)] = AfxTrimmedView(values.ElementAt(i).View());
  const auto isAmongValues = [&](std::string_view name) {
    if (std::find(trimmed.begin(), trimmed.begin() + held, name) != trimmed.begin() + held) return true;
    for (int i = held; i < values.GetSize(); ++i) {
      if (AfxTrimmedView(values.ElementAt(i).View()) == name) return true;
    }
    return false;
  };
  int selected = 0;
  const CStringArray& names = m_AttributeItem.m_aEnumName;
  for (int i = 0; i < names.GetSize(); ++i) {
    const bool named = isAmongValues(AfxTrimmedView(names.ElementAt(i).View()));
    m_arrRealValue.Add(named ? 1 : notNamed);
    m_arrOriginValue.Add(named ? 1 : 0);
    if (named) {
      m_bModified = 0;
      selected = 1;
    }
  }
  return selected;
}

int CListPara::HasGive() {
  if (!m_bMustGive) return 1;
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const DWORD state = m_arrRealValue.GetAt(i);
    // A bit field is given by a bit set either way.
    if (state == 1 || (m_nParaType == MML_TYPE_BIT && state == 0)) return 1;
  }
  return 0;
}

void CListPara::FillEventSubscribeData() {
  m_AttributeItem.m_szDefault.Empty();
  m_AttributeItem.m_aEnumDefault.RemoveAll();
  m_AttributeItem.m_aEnumValue.RemoveAll();
  m_AttributeItem.m_aEnumName.RemoveAll();

  CWnd* host = GetActiveHostChild();
  // The host fills the array that the map gives under this parameter's name.
  CStringArray answer;
  CMapStringToOb request;
  request.SetAt(m_szMMLName, &answer);
  // SendMessage returns only after the host has handled the request, so the local answer and
  // request outlive their use. Without a host, or on a result of 0, the item lists stay empty.
  if (host != nullptr && host->SendMessage(WM_PARA_GETENUMDATA, reinterpret_cast<WPARAM>(&m_szEventID),
                                           reinterpret_cast<LPARAM>(&request)) != 0) {
    m_AttributeItem.m_aEnumName.Copy(answer);
  }

  // A dynamic enumeration's MML values are its item names; no item is on by default.
  m_AttributeItem.m_aEnumValue.Copy(m_AttributeItem.m_aEnumName);
  // Init takes one state per flag, so three names need three zeros here; without them the items
  // would have no states. The earlier selection is lost.
  for (int i = 0; i < m_AttributeItem.m_aEnumName.GetSize(); ++i) m_AttributeItem.m_aEnumDefault.Add(0);
  Init();
}
