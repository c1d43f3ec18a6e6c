// The parameter base: construction and copying, the non-virtual queries,
// and the notations read from a parameter's remark and subscription texts.
#include "model/ParaItem.h"

#include <climits>

#include "host/HostContract.h"

namespace {

constexpr std::string_view kReplaceKeyword = "Replace";

// The part of a replace-list entry that compares or is substituted.
CString TrimmedText(std::string_view text) { return CString(AfxTrimmedView(text)); }

// The length of the host's string 3500, read again only when the strings
// that a look-up finds have changed: every remark with a replace list needs
// it each time a command is written.
std::size_t ReplaceKeywordLength() {
  static bool known = false;
  static UINT revision = 0;
  static std::size_t length = 0;
  const UINT current = AfxGetStringResourceRevision();
  if (!known || revision != current) {
    CString keyword;
    keyword.LoadString(IDS_REPLACE_KEYWORD);
    known = true;
    revision = current;
    length = static_cast<std::size_t>(keyword.GetLength());
  }
  return length;
}

// The replacement that the replace list of remark gives for key, as a view
// of the remark. The list is read through views: a remark without a list
// costs one search and no copy.
bool FindReplacement(std::string_view remark, std::string_view key, std::string_view& replacement) {
  const std::size_t keyword = remark.find(kReplaceKeyword);
  if (keyword == std::string_view::npos) return false;
  const std::size_t skipped = keyword + ReplaceKeywordLength() + 1;
  std::string_view list = skipped <= remark.size() ? remark.substr(skipped) : std::string_view();
  const std::size_t end = list.find(']');
  list = end == std::string_view::npos ? std::string_view() : list.substr(0, end);

  for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',')) {
    const std::size_t equals = list.find('=');
    const std::string_view entryKey =
        equals == std::string_view::npos ? std::string_view() : AfxTrimmedView(list.substr(0, equals));
    std::string_view entryValue;
    if (equals == std::string_view::npos) {
      entryValue = list.substr(0, comma);
    } else if (equals < comma) {
      entryValue = list.substr(equals + 1, comma - equals - 1);
    }
    if (entryKey == key) {
      replacement = AfxTrimmedView(entryValue);
      return true;
    }
    list = list.substr(comma + 1);
  }
  const std::size_t equals = list.find('=');
  const std::string_view entryKey =
      equals == std::string_view::npos ? std::string_view() : AfxTrimmedView(list.substr(0, equals));
  if (entryKey != key) return false;
  replacement = AfxTrimmedView(equals == std::string_view::npos ? list : list.substr(equals + 1));
  return true;
}

// The C runtime's atoi as the target's behaves: leading white space, an
// optional sign, then digits; a number beyond the int range saturates at its
// bound instead of wrapping into the limits.
int AtoiValue(std::string_view digits) {
  std::size_t i = 0;
  while (i < digits.size() && AfxIsWhiteSpace(digits[i])) ++i;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) {
    negative = digits[i] == '-';
    ++i;
  }
  const long long bound = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long number = 0;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    number = number * 10 + (digits[i] - '0');
    if (number >= bound) {
      number = bound;
      break;
    }
  }
  return static_cast<int>(negative ? -number : number);
}

// Whether the range check of a decimal parameter blanks value. Without
// limits (both 0) any number passes, as the limit queries and the editor
// treat it.
bool IsOutOfRange(const CParaItem& item, std::string_view value) {
  const CAttributeItem& def = item.m_AttributeItem;
  if (item.m_nParaType != 0 || (def.m_nMin == 0 && def.m_nMax == 0)) return false;
  const int number = AtoiValue(value);
  return number < def.m_nMin || number > def.m_nMax;
}

}  // namespace

CParaItem::CParaItem() = default;

CParaItem::CParaItem(const CAttributeItem& def)
    : m_AttributeItem(def), m_nParaType(def.m_nType), m_bMustGive(0), m_szRemark(def.m_szRemark) {}

CParaItem::CParaItem(const CParaItem* const src) {
  if (src == nullptr) return;
  // Everything but the row name, which the default base construction loaded.
  const CString rowName = m_szDisplayMMLName;
  *this = *src;
  m_szDisplayMMLName = rowName;
}

CParaItem& CParaItem::operator=(const CParaItem& src) {
  if (this == &src) return *this;
  CPropItem::operator=(src);
  m_AttributeItem = src.m_AttributeItem;
  m_nParaType = src.m_nParaType;
  m_nParaData1 = src.m_nParaData1;
  m_nParaData2 = src.m_nParaData2;
  m_szMMLName = src.m_szMMLName;
  m_bConstant = src.m_bConstant;
  m_szConstValue = src.m_szConstValue;
  m_bMustGive = src.m_bMustGive;
  m_nParaData4 = src.m_nParaData4;
  m_szRemark = src.m_szRemark;
  m_nParaData3 = src.m_nParaData3;
  m_szParaText = src.m_szParaText;
  m_bNoQuote = src.m_bNoQuote;
  m_bModified = src.m_bModified;
  m_szEventID = src.m_szEventID;
  m_bValid = src.m_bValid;
  return *this;
}

CParaItem& CParaItem::operator=(const SParaItem& rec) {
  // The row name, the event id and the validity are the object's own.
  m_AttributeItem = static_cast<const SAttributeItem&>(rec);
  m_nParaType = rec.m_nParaType;
  m_nParaData1 = rec.m_nParaData1;
  m_nParaData2 = rec.m_nParaData2;
  m_nParaData3 = rec.m_nParaData3;
  m_szParaText = rec.m_szParaText;
  m_szRemark = rec.m_szRemark;
  m_szMMLName = rec.m_szMMLName;
  m_bMustGive = rec.m_bMustGive;
  m_bNoQuote = rec.m_bNoQuote;
  m_bConstant = rec.m_bConstant;
  m_szConstValue = rec.m_szConstValue;
  m_nParaData4 = rec.m_nParaData4;
  m_bModified = rec.m_bModified;
  return *this;
}

const CString& CParaItem::GetDisplayMMLName() {
  return m_AttributeItem.m_szDisplayName.IsEmpty() ? m_szMMLName : m_AttributeItem.m_szDisplayName;
}

CString CParaItem::FormatKeyString() {
  const CString value = GetDisplayValue();
  CString text;
  text.Reserve(m_szMMLName.GetLength() + 1 + value.GetLength());
  text.Append(m_szMMLName.View()).Append("=").Append(value.View());
  return text;
}

int CParaItem::IsLimit() const {
  return (m_nParaType == 0 || m_nParaType == 1) && (m_AttributeItem.m_nMin != 0 || m_AttributeItem.m_nMax != 0);
}

CString CParaItem::GetLimitText() const {
  CString text;
  if (IsLimit()) {
    CString pattern;
    pattern.LoadString(IDS_LIMIT_PATTERN);
    text.Format(pattern, m_AttributeItem.m_nMin, m_AttributeItem.m_nMax);
  }
  return text;
}

CString CParaItem::GetDefaultText() const {
  CString text;
  if (!m_AttributeItem.m_szDefault.IsEmpty()) {
    CString pattern;
    pattern.LoadString(IDS_DEFAULT_PATTERN);
    text.Format(pattern, m_AttributeItem.m_szDefault);
  }
  return text;
}

int CParaItem::IsMatch(const CString& name) const { return !m_bConstant && m_AttributeItem.IsMatch(name); }

int CParaItem::GetMatchIndex(CStringArray& names) {
  for (int i = 0; i < names.GetSize(); ++i) {
    if (IsMatch(names.ElementAt(i))) return i;
  }
  return -1;
}

void CParaItem::GetReplaceValue(CString key, CString& value) {
  std::string_view replacement;
  if (FindReplacement(m_szRemark.View(), key.View(), replacement)) value = CString(replacement);
  if (IsOutOfRange(*this, value.View())) value.Empty();
}

void CParaItem::ReplaceTrailingValue(CString& text, int nStart) {
  if (nStart < 0 || nStart > text.GetLength()) return;
  const int length = text.GetLength() - nStart;
  std::string_view replacement;
  // The key is a view of text; it is not read again once text changes.
  if (FindReplacement(m_szRemark.View(), text.View().substr(static_cast<std::size_t>(nStart)), replacement)) {
    text.Delete(nStart, length);
    text.Append(replacement);
  }
  const std::string_view value = text.View().substr(static_cast<std::size_t>(nStart));
  if (IsOutOfRange(*this, value)) text.Delete(nStart, static_cast<int>(value.size()));
}

CString CParaItem::GetFormatText() const {
  std::string_view text = m_szRemark.View();
  const std::size_t keyword = text.find("FORMAT");
  if (keyword == std::string_view::npos) return CString();
  text = text.substr(keyword + 6);
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) text = text.substr(colon + 1);
  const std::size_t end = text.rfind(']');
  if (end == std::string_view::npos) return CString();
  return CString(text.substr(0, end));
}

int CParaItem::DecimalValue(std::string_view digits) { return AtoiValue(digits); }

int CParaItem::ParseEventSubscribe(SEventStruct& ev) {
  if (ev.m_pParaItem == nullptr) return 0;
  const std::string_view text = m_AttributeItem.m_szEventSubscribe.View();
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return 0;
  const CString name = TrimmedText(text.substr(0, equals));
  if (name.CompareNoCase("EVENT_ID") != 0) return 0;
  const CString id = TrimmedText(text.substr(equals + 1));
  if (id.IsEmpty()) return 0;
  ev.m_pParaItem->m_szEventID = id;
  return 1;
}
