// Value operations and text forms of the bit-field parameter.
#include "model/BitPara.h"

#include <charconv>
#include <string_view>

CBitPara::CBitPara(const CAttributeItem& def) : CListPara(def) {
  // Without items this is -1 and the loop adds nothing; three items leave two states in each
  // array.
  const int states = def.m_aEnumValue.GetSize() - 1;
  for (int i = 0; i < states; ++i) {
    m_arrRealValue.Add(2);
    m_arrOriginValue.Add(2);
  }
}

// A state set by hand wins over the origin. Real 0 with origin 1 gives 0, real 2 with origin 1
// gives 1, and real 2 with origin 0 gives 2.
DWORD CBitPara::EffectiveState(int nIndex) const {
  const DWORD real = StateAt(m_arrRealValue, nIndex, 2);
  if (real == 0 || real == 1) return real;
  return StateAt(m_arrOriginValue, nIndex, 0) == 1 ? 1 : 2;
}

void CBitPara::Init() {
  m_arrRealValue.RemoveAll();
  m_arrOriginValue.RemoveAll();
  // Sized once: one block for all the states.
  m_arrRealValue.SetSize(m_AttributeItem.m_aEnumDefault.GetSize());
  // The defaults go only into the origin array. A bit that is on by default is therefore displayed
  // as on but stays out of the MML text until it is given.
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) m_arrRealValue.SetAt(i, 2);
  m_arrOriginValue.Copy(m_AttributeItem.m_aEnumDefault);
}

CString CBitPara::Format(int /*nOmitDefault*/) {
  CString text;
  WriteGiven(text);
  return text;
}

void CBitPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CBitPara), text, nOmitDefault, [this](CString& out, int /*omit*/) { WriteGiven(out); });
}

int CBitPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CBitPara), [this](CString& out, int /*omit*/) { WriteGiven(out); })) return 0;
  if (!m_bValid) return 0;
  return HasUnsafeWrittenValue(WrittenItems::Given);
}

bool CBitPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CBitPara), requirement, [this](bool mandatory) {
    // An invalid parameter writes nothing, which is acceptable only when it is optional. An unsafe
    // value blocks even an optional one.
    if (!m_bValid) return !mandatory;
    if (HasUnsafeWrittenValue(WrittenItems::Given)) return false;
    return !mandatory || WritesAnItem(WrittenItems::Given);
  });
}

void CBitPara::WriteGiven(CString& text) const {
  if (!m_bValid) return;
  // Checked before anything is appended, so the caller's text never ends in half a value.
  if (HasUnsafeWrittenValue(WrittenItems::Given)) return;
  // The text may already hold earlier content, so separators are judged from this position. Items
  // A, B, C with states 1, 2, 0 append "A-1&C-0".
  const int start = text.GetLength();
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    const DWORD state = m_arrRealValue.GetAt(i);
    const CString* value = TextAt(m_AttributeItem.m_aEnumValue, i);
    if (!IsWritten(WrittenItems::Given, state) || value == nullptr) continue;
    if (text.GetLength() > start) text += '&';
    text.Append(AfxTrimmedView(value->View()));
    // The state in decimal, as "-%d" writes it; a bit is set on or off.
    text += '-';
    if (state <= 1) {
      text += static_cast<char>('0' + state);
    } else {
      // Sixteen characters hold any int, whose longest form has eleven, so the conversion cannot
      // run out of room.
      char digits[16];
      const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), static_cast<int>(state));
      text.Append(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }
  }
}

CString CBitPara::GetDisplayValue() {
  CString text;
  const int last = m_arrOriginValue.GetSize() - 1;
  for (int i = 0; i <= last; ++i) {
    const DWORD state = EffectiveState(i);
    const CString* name = TextAt(m_AttributeItem.m_aEnumName, i);
    if (state == 2 || name == nullptr) continue;
    text.Append(name->View()).Append(state == 1 ? "-1" : "-0");
    if (i < last) text.Append(" ");
  }
  return text;
}

void CBitPara::SetValue(CStringArray& values) {
  values.RemoveAll();
  for (int i = 0; i < m_arrOriginValue.GetSize(); ++i) {
    const CString* name = TextAt(m_AttributeItem.m_aEnumName, i);
    // Bits set off and bits not given are both left out, so the names alone cannot tell them
    // apart.
    if (EffectiveState(i) == 1 && name != nullptr) values.Add(*name);
  }
}

int CBitPara::FillValue(const CStringArray& values) {
  if (values.IsEmpty()) return 0;
  m_arrRealValue.RemoveAll();
  m_arrOriginValue.RemoveAll();
  // SelectNamedItems appends, hence the emptied arrays. Passing 2 leaves an unnamed bit not given
  // instead of switching it off.
  return SelectNamedItems(values, 2);
}

int CBitPara::HasGive() const {
  if (!m_bMustGive) return 1;
  for (int i = 0; i < m_arrRealValue.GetSize(); ++i) {
    // A bit set off counts as given; one that is on only in the origin array does not.
    if (m_arrRealValue.GetAt(i) != 2) return 1;
  }
  return 0;
}
