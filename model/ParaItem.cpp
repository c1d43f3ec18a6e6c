// The parameter base: construction and copying, the non-virtual queries,
// and the notations read from a parameter's remark and subscription texts.
#include "model/ParaItem.h"

#include <utility>

#include "host/HostContract.h"
#include "model/DecimalValue.h"

namespace {

// The part of a replace-list entry that compares or is substituted.
CString TrimmedText(std::string_view text) { return CString(AfxTrimmedView(text)); }

// The length of the host's string 3500, read again only when the strings
// that a look-up finds have changed: every remark with a replace list needs
// it each time a command is written. Each thread keeps its own, so that
// threads writing commands share nothing.
std::size_t ReplaceKeywordLength() {
  struct Known {
    bool known;
    UINT revision;
    std::size_t length;
  };
  static thread_local Known keyword{false, 0, 0};
  const UINT current = AfxGetStringResourceRevision();
  // The flag is needed beside the revision: on a thread's first call the initial 0 could equal the
  // current revision and pass for a length already read.
  if (!keyword.known || keyword.revision != current) {
    CString text;
    text.LoadString(IDS_REPLACE_KEYWORD);
    keyword = {true, current, static_cast<std::size_t>(text.GetLength())};
  }
  return keyword.length;
}

}  // namespace

CParaItem::CParaItem() = default;

// An item built from a definition starts optional, although the member's default is 1, and without
// an MML name.
CParaItem::CParaItem(const CAttributeItem& def)
    : m_AttributeItem(def), m_nParaType(def.m_nType), m_bMustGive(0), m_szRemark(def.m_szRemark) {}

// The assignment replaces the base part too, so the row name is saved before it and put back
// after; a null source leaves the defaults.
CParaItem::CParaItem(const CParaItem* const src) {
  if (src == nullptr) return;
  // Everything but the row name, which the default base construction loaded.
  const CString rowName = m_szDisplayMMLName;
  *this = *src;
  m_szDisplayMMLName = rowName;
}

// Lists the members by hand, so a new one must be added here; the pointer constructor, and the
// copies made through it, depend on this list.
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

// The type code comes from the record's own field, not from the definition's m_nType as in the
// constructor above.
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

// An optional parameter may format as empty, but not because an unsafe value was left out; hence
// the last test runs for both requirements.
bool CParaItem::IsReadyToWrite(Requirement requirement) {
  if (requirement == Requirement::Mandatory) {
    CString value;
    AppendFormat(value, 0);
    if (value.IsEmpty()) return false;
  }
  return HasUnsafeValue() == 0;
}

CString CParaItem::FormatKeyString() {
  const CString value = GetDisplayValue();
  CString text;
  text.Reserve(m_szMMLName.GetLength() + 1 + value.GetLength());
  text.Append(m_szMMLName.View()).Append("=").Append(value.View());
  return text;
}

// Limits of 0 and 0 mean none, while 0 to 7 counts as limited. Text parameters count here, whereas
// HasRangeCheck applies to decimals alone.
int CParaItem::IsLimit() const {
  return (m_nParaType == MML_TYPE_DECIMAL || m_nParaType == MML_TYPE_TEXT) && (m_AttributeItem.m_nMin != 0 || m_AttributeItem.m_nMax != 0);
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

// Returns the lowest matching index; a constant parameter matches no name and gives -1.
int CParaItem::GetMatchIndex(CStringArray& names) {
  for (int i = 0; i < names.GetSize(); ++i) {
    if (IsMatch(std::as_const(names).ElementAt(i))) return i;
  }
  return -1;
}

// The key is a copy, so a caller may pass one string as both key and value. Without a matching
// entry value stays, and the range check judges it as it was passed: with decimal limits 1 to 8,
// "9" is emptied.
void CParaItem::GetReplaceValue(CString key, CString& value) {
  GetReplaceListValue(key, value);
  if (IsOutOfRange(value.View())) value.Empty();
}

void CParaItem::GetReplaceListValue(CString key, CString& value) const {
  std::string_view replacement;
  if (FindReplacement(m_szRemark.View().find(CReplaceList::kKeyword), key.View(), replacement)) {
    value = CString(replacement);
  }
}

// Three sources can supply the replacement: the given keyword position when known is null, the
// list that known has read, or a fresh search of the remark when known does not take it.
void CParaItem::RewriteTrailingValue(CString& text, int nStart, std::size_t keyword, CReplaceList* known) {
  if (nStart < 0 || nStart > text.GetLength()) return;
  const std::size_t start = static_cast<std::size_t>(nStart);
  if (known == nullptr || !known->IsKnownWithoutList(m_szRemark)) {
    // The key is a view of text; it is not read again once text changes.
    const std::string_view key = text.View().substr(start);
    std::string_view replacement;
    bool found = false;
    if (known == nullptr) {
      found = FindReplacement(keyword, key, replacement);
    } else if (known->Read(m_szRemark, ReplaceKeywordLength())) {
      found = known->Find(key, replacement);
    } else {
      found = FindReplacement(m_szRemark.View().find(CReplaceList::kKeyword), key, replacement);
    }
    if (found) {
      text.Delete(nStart, text.GetLength() - nStart);
      text.Append(replacement);
    }
  }
  if (!HasRangeCheck()) return;
  // Read from text again, because the check applies to the replacement where one was made. With
  // limits 1 to 8 and nStart 2, "X=9" is cut to "X=".
  const int number = LeadingDecimalValue(text.View().substr(start));
  if (number < m_AttributeItem.m_nMin || number > m_AttributeItem.m_nMax)
    text.Delete(nStart, text.GetLength() - nStart);
}

// Foretells what RewriteTrailingValue would do to the value without building the command text, so
// the two must keep the same order: replace first, then check the result.
bool CParaItem::IsBlankedInText(CString& scratch, CReplaceList* known) {
  // Most parameters have neither a replace list nor limits; a remark known
  // to hold no list is not read again.
  if (known != nullptr && known->IsKnownWithoutList(m_szRemark) && !HasRangeCheck()) return false;
  const bool listKnown = known != nullptr && known->Read(m_szRemark, ReplaceKeywordLength());
  const std::size_t keyword = listKnown ? std::string_view::npos : m_szRemark.View().find(CReplaceList::kKeyword);
  const bool mayBeReplaced = listKnown ? !known->IsKnownWithoutList(m_szRemark) : keyword != std::string_view::npos;
  if (!mayBeReplaced && !HasRangeCheck()) return false;
  std::string_view written;
  // A view spares the writing; otherwise written points into scratch, which must not change before
  // the return.
  if (!ViewOwnForm(written)) {
    scratch.Empty();
    AppendFormat(scratch, 0);
    written = scratch.View();
  }
  if (written.empty()) return false;
  // As ReplaceTrailingValue rewrites it: replaced, then checked.
  std::string_view replacement;
  const bool replaced =
      mayBeReplaced && (listKnown ? known->Find(written, replacement) : FindReplacement(keyword, written, replacement));
  const std::string_view value = replaced ? replacement : written;
  return value.empty() || IsOutOfRange(value);
}

// Keys compare exactly, letter case included. The replacement is set only on a match and points
// into the remark, so it must be used before the remark changes.
bool CParaItem::FindReplacement(std::size_t keyword, std::string_view key, std::string_view& replacement) const {
  if (keyword == std::string_view::npos) return false;
  const std::string_view list = CReplaceList::ListOf(m_szRemark.View(), keyword, ReplaceKeywordLength());
  return CReplaceList::ForEachEntry(list, [key, &replacement](std::string_view entryKey, std::string_view entryValue) {
    if (entryKey != key) return false;
    replacement = entryValue;
    return true;
  });
}

// Both limits are themselves allowed values. A text without leading digits reads as 0, so "abc" is
// out of range for 1 to 8 but not for 0 to 8.
bool CParaItem::IsOutOfRange(std::string_view value) const {
  if (!HasRangeCheck()) return false;
  const int number = LeadingDecimalValue(value);
  return number < m_AttributeItem.m_nMin || number > m_AttributeItem.m_nMax;
}

CString CParaItem::GetFormatText() const {
  std::string_view text = m_szRemark.View();
  const std::size_t keyword = text.find("FORMAT");
  if (keyword == std::string_view::npos) return CString();
  // The 6 is the length of "FORMAT". From "[FORMAT:HH:MM]" the first colon and the last ']' then
  // cut out "HH:MM", so the hint may itself hold colons and brackets; without a colon it starts
  // right after the keyword.
  text = text.substr(keyword + 6);
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) text = text.substr(colon + 1);
  const std::size_t end = text.rfind(']');
  if (end == std::string_view::npos) return CString();
  return CString(text.substr(0, end));
}

int CParaItem::DecimalValue(std::string_view digits) { return LeadingDecimalValue(digits); }

// Reads this parameter's subscription but stores the id in the parameter that ev points to. The
// text "event_id = 1001" stores "1001", as the name ignores case and both sides are trimmed; a
// return of 0 leaves the stored id as it was.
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
