// Value operations and text forms of the date-time parameter. The display
// and transfer forms use the platform's date-time formatting, where "#" after
// "%" drops leading zeros; the MML form, written for every command, is
// written from the calendar fields directly.
#include "model/DTPara.h"

#include <cstring>
#include <string_view>

#include "model/WriterKey.h"

namespace {

constexpr int kWordDigits = 5;

// Writes number in decimal without leading zeros at next; returns the end.
char* WriteNumber(char* next, WORD number) {
  char reversed[kWordDigits];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + number % 10);
    number = static_cast<WORD>(number / 10);
  } while (number != 0);
  while (count > 0) *next++ = reversed[--count];
  return next;
}

}  // namespace

CDTPara::CDTPara(const CDTPara* const src) : CParaItem(src) {
  if (src == nullptr) return;
  m_dtValue = src->m_dtValue;
  m_dtOriginValue = src->m_dtOriginValue;
}

CDTPara& CDTPara::operator=(const CDTPara& src) {
  if (this == &src) return *this;
  CParaItem::operator=(src);
  m_dtValue = src.m_dtValue;
  m_dtOriginValue = src.m_dtOriginValue;
  return *this;
}

void CDTPara::Init() { m_dtValue.SetStatus(COleDateTime::null); }

CString CDTPara::GetDisplayValue() {
  if (!HoldsValue()) return CString();
  return m_dtValue.Format(IsDate() ? "%#Y-%#m-%#d" : "%#H:%M");
}

CString CDTPara::Format(int /*nOmitDefault*/) {
  CString text;
  WriteMML(text);
  return text;
}

void CDTPara::AppendFormat(CString& text, int nOmitDefault) {
  AppendOwnForm(typeid(CDTPara), text, nOmitDefault, [this](CString& out, int /*omit*/) { WriteMML(out); });
}

bool CDTPara::ReadFields() const {
  if (!m_bValid || (m_nParaType != MML_TYPE_DATE && m_nParaType != MML_TYPE_TIME)) return false;
  std::uint64_t bits = 0;
  static_assert(sizeof(bits) == sizeof(m_dtValue.m_dt), "a date is 64 bits");
  std::memcpy(&bits, &m_dtValue.m_dt, sizeof(bits));
  if (m_dtValue.GetStatus() == COleDateTime::valid && m_written.type == m_nParaType && m_written.bits == bits) {
    return true;
  }
  SYSTEMTIME fields;
  if (!m_dtValue.GetAsSystemTime(fields)) return false;
  const bool date = IsDate();
  m_written.first = date ? fields.wYear : fields.wHour;
  m_written.second = static_cast<BYTE>(date ? fields.wMonth : fields.wMinute);
  m_written.third = static_cast<BYTE>(fields.wDay);
  m_written.bits = bits;
  m_written.type = m_nParaType;
  return true;
}

bool CDTPara::IsReadyToWrite(Requirement requirement) {
  // The class writes no unsafe value, so only a mandatory parameter's form counts.
  return IsOwnFormReady(typeid(CDTPara), requirement, [this](bool mandatory) { return !mandatory || ReadFields(); });
}

void CDTPara::WriteMML(CString& text) const {
  if (!ReadFields()) return;
  // Three numbers of a WORD each and their joiners.
  char digits[3 * kWordDigits + 2];
  char* next = WriteNumber(digits, m_written.first);
  *next++ = '&';
  next = WriteNumber(next, m_written.second);
  if (IsDate()) {
    *next++ = '&';
    next = WriteNumber(next, m_written.third);
  }
  text.Append(std::string_view(digits, static_cast<std::size_t>(next - digits)));
}

namespace {

// What WriteMML reads: the value's bits and status.
struct DateInputs {
  template <class Key>
  bool operator()(const CParaItem& item, Key& key) const {
    const COleDateTime& date = static_cast<const CDTPara&>(item).m_dtValue;
    std::int64_t bits = 0;
    std::memcpy(&bits, &date.m_dt, sizeof(bits));
    return key.Number(bits) && key.Number(date.GetStatus()) && item.DescribeCommonInputs(key);
  }
};

}  // namespace

const CWriterKey* CDTPara::GetWriterKey() const {
  return IsExactly(typeid(CDTPara)) ? &CWriterKey::Of<DateInputs>() : nullptr;
}

int CDTPara::FillValue(const CStringArray& values) {
  if (values.IsEmpty()) {
    m_dtValue.SetStatus(COleDateTime::null);
  } else {
    m_dtValue.ParseDateTime(values.GetAt(0), 0, LANG_USER_DEFAULT);
  }
  return HoldsValue() ? 1 : 0;
}

void CDTPara::SetValue(CStringArray& values) {
  values.RemoveAll();
  if (HoldsValue()) values.Add(m_dtValue.Format(IsDate() ? "%Y-%m-%d" : "%H:%M"));
}

int CDTPara::HasGive() {
  if (!m_bMustGive) return 1;
  return HoldsValue() ? 1 : 0;
}
