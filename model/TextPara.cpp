// Value operations of the text family and the MML form of each class.
#include "model/TextPara.h"

namespace {

bool HoldsAnyOf(const CString& value, std::string_view forbidden) {
  for (const char ch : value.View()) {
    if (static_cast<unsigned char>(ch) < 0x20 || forbidden.find(ch) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

CTextPara::CTextPara(const CTextPara* const src) : CParaItem(src) {
  if (src == nullptr) return;
  m_szRealValue = src->m_szRealValue;
  m_szOriginValue = src->m_szOriginValue;
}

CTextPara& CTextPara::operator=(const CTextPara& src) {
  if (this == &src) return *this;
  CParaItem::operator=(src);
  m_szRealValue = src.m_szRealValue;
  m_szOriginValue = src.m_szOriginValue;
  return *this;
}

void CTextPara::Init() {
  m_szOriginValue = m_AttributeItem.m_szDefault;
  m_szRealValue = m_szOriginValue;
}

CString CTextPara::GetDisplayValue() {
  if (m_bConstant) return CString();
  if (m_szRealValue.IsEmpty()) return m_AttributeItem.m_szDefault;
  return m_szRealValue;
}

int CTextPara::FillValue(const CStringArray& values) {
  if (values.GetSize() == 0) {
    m_szRealValue.Empty();
    m_szOriginValue.Empty();
    return 0;
  }
  m_szRealValue = values.GetAt(0);
  m_szOriginValue = m_szRealValue;
  m_bModified = 0;
  return 1;
}

void CTextPara::SetValue(CStringArray& values) {
  values.RemoveAll();
  values.Add(m_szRealValue);
}

int CTextPara::HasGive() {
  if (!m_bValid || m_bConstant) return 1;
  if (m_bMustGive) return m_szRealValue.IsEmpty() ? 0 : 1;
  return 1;
}

bool CTextPara::IsSafeQuotedValue(const CString& value) { return !HoldsAnyOf(value, "\";"); }

bool CTextPara::IsSafeBareValue(const CString& value) { return !HoldsAnyOf(value, "\",;:"); }

CString CTextPara::BareValue(LPCTSTR prefix, const CString& value) {
  if (!IsSafeBareValue(value)) return CString();
  return prefix + value;
}

CString CTextPara::Format(int nOmitDefault) {
  if (!m_bValid) return CString();
  if (m_bConstant) return m_szConstValue;  // the host's own definition text
  if (m_szRealValue.IsEmpty()) return CString();
  if (nOmitDefault && m_szRealValue == m_AttributeItem.m_szDefault) return CString();
  if (m_bNoQuote) return BareValue("", m_szRealValue);
  if (!IsSafeQuotedValue(m_szRealValue)) return CString();
  CString text;
  text.Reserve(m_szRealValue.GetLength() + 2);
  text.Append("\"").Append(m_szRealValue.View()).Append("\"");
  return text;
}

int CTextPara::HasUnsafeValue() {
  if (!m_bValid || m_bConstant || m_szRealValue.IsEmpty()) return 0;
  return m_bNoQuote ? !IsSafeBareValue(m_szRealValue) : !IsSafeQuotedValue(m_szRealValue);
}

CString CTextPara::FormatPrefixed(LPCTSTR prefix, int nOmitDefault) {
  if (!m_bValid) return CString();
  if (m_szRealValue.IsEmpty()) return CString();
  if (nOmitDefault && m_szRealValue == m_AttributeItem.m_szDefault) return CString();
  return BareValue(prefix, m_szRealValue);
}

int CTextPara::HasUnsafePrefixedValue() {
  if (!m_bValid || m_szRealValue.IsEmpty()) return 0;
  return !IsSafeBareValue(m_szRealValue);
}

CDigitPara& CDigitPara::operator=(const CDigitPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CString CDigitPara::Format(int nOmitDefault) {
  if (!m_bValid) return CString();
  if (m_bConstant) return m_szConstValue;
  // The omit-default comparison is numeric: 10 equals a default of 010.
  if (nOmitDefault && !m_AttributeItem.m_szDefault.IsEmpty() &&
      DecimalValue(m_szRealValue) == DecimalValue(m_AttributeItem.m_szDefault)) {
    return CString();
  }
  return BareValue("", m_szRealValue);
}

int CDigitPara::HasUnsafeValue() {
  if (!m_bValid || m_bConstant) return 0;
  return !IsSafeBareValue(m_szRealValue);
}

CIPPara& CIPPara::operator=(const CIPPara& src) {
  CDigitPara::operator=(src);
  return *this;
}

CPnPara& CPnPara::operator=(const CPnPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CString CPnPara::Format(int nOmitDefault) { return FormatPrefixed("K'", nOmitDefault); }

CHexPara& CHexPara::operator=(const CHexPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CString CHexPara::Format(int nOmitDefault) { return FormatPrefixed("H'", nOmitDefault); }
