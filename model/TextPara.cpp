// Value operations of the text family and the MML form of each class.
#include "model/TextPara.h"

#include "model/MmlValue.h"
#include "model/WriterKey.h"

namespace {

// The writers of the MML forms, which Format and AppendFormat share, and the
// unsafe-value tests that go with them. Each appends nothing for a value
// that would end its item early. Inline, so that a command's AppendFormat
// runs each without a further call.

// The value bare behind prefix.
inline void AppendBare(CString& text, std::string_view prefix, const CString& value) {
  if (!mmlvalue::IsSafeBare(value.View())) return;
  if (!prefix.empty()) text.Append(prefix);
  text.Append(value.View());
}

// The form of CTextPara and CIPPara: the value in double quotes, or bare.
inline void WriteText(const CTextPara& para, CString& text, int nOmitDefault) {
  if (!para.m_bValid) return;
  if (para.m_bConstant) {
    text.Append(para.m_szConstValue.View());  // the host's own definition text
    return;
  }
  const CString& value = para.m_szRealValue;
  if (value.IsEmpty()) return;
  if (nOmitDefault && value == para.m_AttributeItem.m_szDefault) return;
  if (para.m_bNoQuote) {
    AppendBare(text, std::string_view(), value);
    return;
  }
  if (!mmlvalue::IsSafeQuoted(value.View())) return;
  text += '"';
  text.Append(value.View());
  text += '"';
}

int HasUnsafeText(const CTextPara& para) {
  const CString& value = para.m_szRealValue;
  if (!para.m_bValid || para.m_bConstant || value.IsEmpty()) return 0;
  return para.m_bNoQuote ? !mmlvalue::IsSafeBare(value.View()) : !mmlvalue::IsSafeQuoted(value.View());
}

// The readiness tests go with the writers: whether the writer with
// nOmitDefault 0 writes something, when mandatory, and the unsafe-value test
// gives 0, with at most one scan of the value.

inline bool IsTextReady(const CTextPara& para, bool mandatory) {
  if (!para.m_bValid) return !mandatory;
  if (para.m_bConstant) return !mandatory || !para.m_szConstValue.IsEmpty();
  const CString& value = para.m_szRealValue;
  if (value.IsEmpty()) return !mandatory;
  return para.m_bNoQuote ? mmlvalue::IsSafeBare(value.View()) : mmlvalue::IsSafeQuoted(value.View());
}

// The form of CDigitPara: the value bare; bOmitted when the omit-default
// rule leaves it out.
inline void WriteDecimal(const CDigitPara& para, CString& text, bool bOmitted) {
  if (!para.m_bValid) return;
  if (para.m_bConstant) {
    text.Append(para.m_szConstValue.View());
    return;
  }
  if (!bOmitted) AppendBare(text, std::string_view(), para.m_szRealValue);
}

// An empty decimal is written as nothing but is safe.
inline bool IsDecimalReady(const CDigitPara& para, bool mandatory) {
  if (!para.m_bValid) return !mandatory;
  if (para.m_bConstant) return !mandatory || !para.m_szConstValue.IsEmpty();
  const CString& value = para.m_szRealValue;
  return mmlvalue::IsSafeBare(value.View()) && (!mandatory || !value.IsEmpty());
}

// The forms of CPnPara and CHexPara: the value bare behind its prefix.
inline void WritePrefixed(const CTextPara& para, CString& text, std::string_view prefix, int nOmitDefault) {
  const CString& value = para.m_szRealValue;
  if (!para.m_bValid || value.IsEmpty()) return;
  if (nOmitDefault && value == para.m_AttributeItem.m_szDefault) return;
  AppendBare(text, prefix, value);
}

int HasUnsafePrefixedValue(const CTextPara& para) {
  if (!para.m_bValid || para.m_szRealValue.IsEmpty()) return 0;
  return !mmlvalue::IsSafeBare(para.m_szRealValue.View());
}

inline bool IsPrefixedReady(const CTextPara& para, bool mandatory) {
  if (!para.m_bValid || para.m_szRealValue.IsEmpty()) return !mandatory;
  return mmlvalue::IsSafeBare(para.m_szRealValue.View());
}

// What the writers above read with nOmitDefault 0.
struct TextInputs {
  template <class Key>
  bool operator()(const CParaItem& item, Key& key) const {
    const CTextPara& para = static_cast<const CTextPara&>(item);
    return key.Text(para.m_szRealValue) && key.Number(para.m_bNoQuote) && para.DescribeCommonInputs(key);
  }
};

constexpr std::string_view kPnPrefix = "K'";
constexpr std::string_view kHexPrefix = "H'";

// Format through a writer.
template <class Writer>
CString Written(const Writer& write, int nOmitDefault) {
  CString text;
  write(text, nOmitDefault);
  return text;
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

// Each class writes its own form for an object of exactly its class; a
// host's subclass is written through its Format.

CString CTextPara::Format(int nOmitDefault) {
  return Written([this](CString& out, int omit) { WriteText(*this, out, omit); }, nOmitDefault);
}

void CTextPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CTextPara), text, nOmitDefault, [this](CString& out, int omit) { WriteText(*this, out, omit); });
}

int CTextPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CTextPara), [this](CString& out, int omit) { WriteText(*this, out, omit); })) return 0;
  return HasUnsafeText(*this);
}

bool CTextPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CTextPara), requirement,
                        [this](bool mandatory) { return IsTextReady(*this, mandatory); });
}

const CWriterKey* CTextPara::GetWriterKey() const {
  const bool own = IsExactly(typeid(CTextPara)) || IsExactly(typeid(CDigitPara)) || IsExactly(typeid(CIPPara)) ||
                   IsExactly(typeid(CPnPara)) || IsExactly(typeid(CHexPara));
  return own ? &CWriterKey::Of<TextInputs>() : nullptr;
}

CDigitPara& CDigitPara::operator=(const CDigitPara& src) {
  CTextPara::operator=(src);
  return *this;
}

bool CDigitPara::IsDefaultNumber() const {
  // The comparison is numeric: 10 equals a default of 010.
  return !m_AttributeItem.m_szDefault.IsEmpty() &&
         DecimalValue(m_szRealValue.View()) == DecimalValue(m_AttributeItem.m_szDefault.View());
}

CString CDigitPara::Format(int nOmitDefault) {
  return Written([this](CString& out, int omit) { WriteDecimal(*this, out, omit && IsDefaultNumber()); }, nOmitDefault);
}

void CDigitPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CDigitPara), text, nOmitDefault,
                [this](CString& out, int omit) { WriteDecimal(*this, out, omit && IsDefaultNumber()); });
}

int CDigitPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CDigitPara), [this](CString& out, int /*omit*/) { WriteDecimal(*this, out, false); })) {
    return 0;
  }
  if (!m_bValid || m_bConstant) return 0;
  return !mmlvalue::IsSafeBare(m_szRealValue.View());
}

bool CDigitPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CDigitPara), requirement,
                        [this](bool mandatory) { return IsDecimalReady(*this, mandatory); });
}

bool CDigitPara::ViewOwnForm(std::string_view& form) {
  if (!IsExactly(typeid(CDigitPara))) return false;
  // What WriteDecimal writes without the omit-default rule.
  if (!m_bValid) {
    form = std::string_view();
  } else if (m_bConstant) {
    form = m_szConstValue.View();
  } else {
    form = mmlvalue::IsSafeBare(m_szRealValue.View()) ? m_szRealValue.View() : std::string_view();
  }
  return true;
}

CIPPara& CIPPara::operator=(const CIPPara& src) {
  CDigitPara::operator=(src);
  return *this;
}

CString CIPPara::Format(int nOmitDefault) {
  return Written([this](CString& out, int omit) { WriteText(*this, out, omit); }, nOmitDefault);
}

void CIPPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CIPPara), text, nOmitDefault, [this](CString& out, int omit) { WriteText(*this, out, omit); });
}

int CIPPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CIPPara), [this](CString& out, int omit) { WriteText(*this, out, omit); })) return 0;
  return HasUnsafeText(*this);
}

bool CIPPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CIPPara), requirement, [this](bool mandatory) { return IsTextReady(*this, mandatory); });
}

CPnPara& CPnPara::operator=(const CPnPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CString CPnPara::Format(int nOmitDefault) {
  return Written([this](CString& out, int omit) { WritePrefixed(*this, out, kPnPrefix, omit); }, nOmitDefault);
}

void CPnPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CPnPara), text, nOmitDefault,
                [this](CString& out, int omit) { WritePrefixed(*this, out, kPnPrefix, omit); });
}

int CPnPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CPnPara), [this](CString& out, int omit) { WritePrefixed(*this, out, kPnPrefix, omit); })) {
    return 0;
  }
  return HasUnsafePrefixedValue(*this);
}

bool CPnPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CPnPara), requirement,
                        [this](bool mandatory) { return IsPrefixedReady(*this, mandatory); });
}

CHexPara& CHexPara::operator=(const CHexPara& src) {
  CTextPara::operator=(src);
  return *this;
}

CString CHexPara::Format(int nOmitDefault) {
  return Written([this](CString& out, int omit) { WritePrefixed(*this, out, kHexPrefix, omit); }, nOmitDefault);
}

void CHexPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CHexPara), text, nOmitDefault,
                [this](CString& out, int omit) { WritePrefixed(*this, out, kHexPrefix, omit); });
}

int CHexPara::HasUnsafeValue() {
  if (!FormatsAsOwn(typeid(CHexPara),
                    [this](CString& out, int omit) { WritePrefixed(*this, out, kHexPrefix, omit); })) {
    return 0;
  }
  return HasUnsafePrefixedValue(*this);
}

bool CHexPara::IsReadyToWrite(Requirement requirement) {
  return IsOwnFormReady(typeid(CHexPara), requirement,
                        [this](bool mandatory) { return IsPrefixedReady(*this, mandatory); });
}
