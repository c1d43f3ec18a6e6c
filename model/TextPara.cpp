// Value operations of the text family and the MML form of each class.
#include "model/TextPara.h"

#include "model/MmlValue.h"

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

void CTextPara::AppendBare(CString& text, LPCTSTR prefix, const CString& value) {
  if (!mmlvalue::IsSafeBare(value.View())) return;
  if (*prefix != '\0') text.Append(prefix);
  text.Append(value.View());
}

void CTextPara::WriteText(CString& text, int nOmitDefault) const {
  if (!m_bValid) return;
  if (m_bConstant) {
    text.Append(m_szConstValue.View());  // the host's own definition text
    return;
  }
  if (m_szRealValue.IsEmpty()) return;
  if (nOmitDefault && m_szRealValue == m_AttributeItem.m_szDefault) return;
  if (m_bNoQuote) {
    AppendBare(text, "", m_szRealValue);
    return;
  }
  if (!mmlvalue::IsSafeQuoted(m_szRealValue.View())) return;
  text += '"';
  text.Append(m_szRealValue.View());
  text += '"';
}

CString CTextPara::FormatText(int nOmitDefault) const {
  CString text;
  WriteText(text, nOmitDefault);
  return text;
}

void CTextPara::AppendText(const std::type_info& cls, CString& text, int nOmitDefault) {
  AppendOwnForm(cls, text, nOmitDefault, [this](CString& out, int omit) { WriteText(out, omit); });
}

int CTextPara::HasUnsafeText(const std::type_info& cls) {
  if (!FormatsAsOwn(cls, [this](CString& out, int omit) { WriteText(out, omit); })) return 0;
  if (!m_bValid || m_bConstant || m_szRealValue.IsEmpty()) return 0;
  return m_bNoQuote ? !mmlvalue::IsSafeBare(m_szRealValue.View()) : !mmlvalue::IsSafeQuoted(m_szRealValue.View());
}

void CTextPara::WritePrefixed(CString& text, LPCTSTR prefix, int nOmitDefault) const {
  if (!m_bValid) return;
  if (m_szRealValue.IsEmpty()) return;
  if (nOmitDefault && m_szRealValue == m_AttributeItem.m_szDefault) return;
  AppendBare(text, prefix, m_szRealValue);
}

CString CTextPara::FormatPrefixed(LPCTSTR prefix, int nOmitDefault) const {
  CString text;
  WritePrefixed(text, prefix, nOmitDefault);
  return text;
}

void CTextPara::AppendPrefixed(const std::type_info& cls, CString& text, LPCTSTR prefix, int nOmitDefault) {
  AppendOwnForm(cls, text, nOmitDefault, [this, prefix](CString& out, int omit) { WritePrefixed(out, prefix, omit); });
}

int CTextPara::HasUnsafePrefixedValue(const std::type_info& cls, LPCTSTR prefix) {
  if (!FormatsAsOwn(cls, [this, prefix](CString& out, int omit) { WritePrefixed(out, prefix, omit); })) return 0;
  if (!m_bValid || m_szRealValue.IsEmpty()) return 0;
  return !mmlvalue::IsSafeBare(m_szRealValue.View());
}

CDigitPara& CDigitPara::operator=(const CDigitPara& src) {
  CTextPara::operator=(src);
  return *this;
}

void CDigitPara::WriteDecimal(CString& text, int nOmitDefault) const {
  if (!m_bValid) return;
  if (m_bConstant) {
    text.Append(m_szConstValue.View());
    return;
  }
  // The omit-default comparison is numeric: 10 equals a default of 010.
  if (nOmitDefault && !m_AttributeItem.m_szDefault.IsEmpty() &&
      DecimalValue(m_szRealValue.View()) == DecimalValue(m_AttributeItem.m_szDefault.View())) {
    return;
  }
  AppendBare(text, "", m_szRealValue);
}

CString CDigitPara::Format(int nOmitDefault) {
  CString text;
  WriteDecimal(text, nOmitDefault);
  return text;
}

void CDigitPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CDigitPara), text, nOmitDefault, [this](CString& out, int omit) { WriteDecimal(out, omit); });
}

int CDigitPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CDigitPara), [this](CString& out, int omit) { WriteDecimal(out, omit); })) return 0;
  if (!m_bValid || m_bConstant) return 0;
  return !mmlvalue::IsSafeBare(m_szRealValue.View());
}

CIPPara& CIPPara::operator=(const CIPPara& src) {
  CDigitPara::operator=(src);
  return *this;
}

CPnPara& CPnPara::operator=(const CPnPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CHexPara& CHexPara::operator=(const CHexPara& src) {
  CTextPara::operator=(src);
  return *this;
}
