// COleDateTime: day numbers to calendar fields and back, comparison,
// formatting and the parser.
#include "platform/core/OleDateTime.h"

#include <cmath>
#include <string_view>

#include "platform/core/DateTimeCalendar.h"

namespace {

// Day numbers since 30 December 1899 of 1 January 1970, 1 January 100 and
// 31 December 9999.
constexpr std::int64_t kUnixEpochDay = 25569;
constexpr std::int64_t kFirstDay = -657434;
constexpr std::int64_t kLastDay = 2958465;

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

// calendar::IsValidDateTime accepts years from 1, so the lower bound of 100 has to be added here.
bool IsValidFields(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  return nYear >= kMinYear && nYear <= kMaxYear && calendar::IsValidDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

// Needs fields that IsValidFields has accepted. For 29 December 1899, 06:00, the day is -25570 +
// 25569 = -1 and the time is 21600 / 86400 = 0.25; subtracting it gives -1.25.
DATE DateFromFields(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  const std::int64_t day = calendar::DaysFromCivil(nYear, nMonth, nDay) + kUnixEpochDay;
  const double time = (nHour * 3600 + nMin * 60 + nSec) / static_cast<double>(calendar::kSecondsPerDay);
  // Before 30 December 1899 the time of day is still counted forward.
  return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// Breaks a value into calendar fields, rounded to the nearest second; false
// when it lies outside the years 100 to 9999.
bool FieldsFromDate(DATE dt, calendar::Fields& fields) {
  // Rejects NaN too, and keeps the conversion to an integer defined.
  if (!(dt > static_cast<double>(kFirstDay - 1) && dt < static_cast<double>(kLastDay + 1))) return false;
  // Truncation towards zero splits -1.25 into day -1 and fraction 0.25; rounding down would give
  // day -2 instead.
  const double whole = std::trunc(dt);
  std::int64_t day = static_cast<std::int64_t>(whole);
  std::int64_t second = std::llround(std::fabs(dt - whole) * calendar::kSecondsPerDay);
  // Rounding can reach a full 86400 seconds, which is midnight of the next day. Day numbers run
  // forward on both sides of zero, so adding one is right for negative days too: -1.999999 becomes
  // day 0, 00:00:00.
  if (second == calendar::kSecondsPerDay) {
    ++day;
    second = 0;
  }
  // The range is tested again because the carry can leave it: 2958465.999999 passes the first test
  // but rounds to day 2958466.
  if (day < kFirstDay || day > kLastDay) return false;
  fields = calendar::FieldsFromDays(day - kUnixEpochDay, static_cast<int>(second));
  return true;
}

// A value as a point on one time line, where the fraction always counts
// forward: -1.25 (29 December 1899, 06:00) becomes -0.75.
double Chronological(DATE dt) {
  if (dt >= 0.0) return dt;
  const double whole = std::trunc(dt);
  // Values between -1 and 0 fall on day 0 as well, so -0.25 and 0.25 both become 0.25 and compare
  // as equal.
  return whole + (whole - dt);
}

// -1, 0 or 1; values that are not valid sort after the valid ones by status.
int Compare(const COleDateTime& left, const COleDateTime& right) {
  if (left.m_status != COleDateTime::valid || right.m_status != COleDateTime::valid) {
    // The order comes from the numeric values of DateTimeStatus, so renumbering that enumeration
    // would change how values sort.
    return left.m_status == right.m_status ? 0 : (left.m_status < right.m_status ? -1 : 1);
  }
  // The stored values are compared without rounding to the second, so two values with identical
  // calendar fields can still be unequal.
  const double leftTime = Chronological(left.m_dt);
  const double rightTime = Chronological(right.m_dt);
  return leftTime < rightTime ? -1 : (rightTime < leftTime ? 1 : 0);
}

// One calendar field of a valid value, else AFX_OLE_DATETIME_ERROR.
int FieldOf(const COleDateTime& date, int calendar::Fields::*field) {
  calendar::Fields fields;
  // A valid status alone is not enough: m_dt is public and SetStatus can mark a value as valid, so
  // the range is checked on each call.
  if (date.m_status != COleDateTime::valid || !FieldsFromDate(date.m_dt, fields)) return AFX_OLE_DATETIME_ERROR;
  return fields.*field;
}

// The defaults are day 0 of the DATE scale, so a text with only a time yields a value that is just
// the fraction.
struct ParsedDateTime {
  int nYear = 1899;
  int nMonth = 12;
  int nDay = 30;
  int nHour = 0;
  int nMinute = 0;
  int nSecond = 0;
};

// A forward-only cursor over text that it does not own. A failed read may already have consumed
// characters, so ParseText gives up at the first failure instead of trying another form.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : m_text(text) {}

  bool AtEnd() const { return m_position == m_text.size(); }
  char Peek() const { return AtEnd() ? '\0' : m_text[m_position]; }
  bool Take(char ch) {
    if (AtEnd() || m_text[m_position] != ch) return false;
    ++m_position;
    return true;
  }
  bool SkipBlanks() {
    const std::size_t start = m_position;
    while (!AtEnd() && AfxIsWhiteSpace(m_text[m_position])) ++m_position;
    return m_position > start;
  }
  // Reads a number of one to nMaxDigits digits; returns how many it read,
  // or 0 when there is no number or a longer one.
  int ReadNumber(int nMaxDigits, int& value) {
    int digits = 0;
    int number = 0;
    while (!AtEnd() && m_text[m_position] >= '0' && m_text[m_position] <= '9') {
      // Fails at the first digit too many and leaves value untouched, so 12345 read with a limit
      // of 4 is not taken as 1234.
      if (++digits > nMaxDigits) return 0;
      number = number * 10 + (m_text[m_position] - '0');
      ++m_position;
    }
    if (digits > 0) value = number;
    return digits;
  }

 private:
  std::string_view m_text;
  std::size_t m_position = 0;
};

// Reads "Y-M-D" or "Y/M/D", "H:M[:S]", or a date, blanks and a time.
bool ParseText(std::string_view text, ParsedDateTime& parsed) {
  TextReader reader(AfxTrimmedView(text));
  int number = 0;
  // Up to four digits are read because the first number may be a year or an hour; the character
  // after it decides which. In "9:05" no date separator follows, so 9 is kept as the hour.
  int digits = reader.ReadNumber(4, number);
  if (digits == 0) return false;
  const char separator = reader.Peek();
  if (separator == '-' || separator == '/') {
    parsed.nYear = number;
    reader.Take(separator);
    // The second separator must equal the first, so "2004-5/1" is rejected.
    if (reader.ReadNumber(2, parsed.nMonth) == 0 || !reader.Take(separator) || reader.ReadNumber(2, parsed.nDay) == 0) {
      return false;
    }
    if (reader.AtEnd()) return true;
    if (!reader.SkipBlanks()) return false;
    digits = reader.ReadNumber(2, number);
  }
  // Covers both routes to the hour: a missing number after a date, and a first number too long to
  // be an hour, as in "2004:30".
  if (digits == 0 || digits > 2) return false;
  parsed.nHour = number;
  if (!reader.Take(':') || reader.ReadNumber(2, parsed.nMinute) == 0) return false;
  // Seconds are optional, but a second colon demands them: "12:30" passes and "12:30:" fails.
  if (reader.Take(':') && reader.ReadNumber(2, parsed.nSecond) == 0) return false;
  // Leftover text such as "pm" makes the parse fail. Ranges are not tested here, so "25:99" passes
  // and the caller must validate the fields.
  return reader.AtEnd();
}

}  // namespace

COleDateTime::COleDateTime(DATE dtSrc) { *this = dtSrc; }

COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc) { *this = systimeSrc; }

COleDateTime::COleDateTime(const CTime& timeSrc) { *this = timeSrc; }

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

const COleDateTime& COleDateTime::operator=(DATE dtSrc) {
  calendar::Fields fields;
  // The number is stored as given, neither rounded nor replaced when out of range, so converting
  // back to DATE returns it even for an invalid value.
  m_dt = dtSrc;
  m_status = FieldsFromDate(dtSrc, fields) ? valid : invalid;
  return *this;
}

const COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc) {
  // Milliseconds in the record are ignored. If its fields are rejected, the status becomes invalid
  // while m_dt keeps its earlier value.
  SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
              systimeSrc.wSecond);
  return *this;
}

const COleDateTime& COleDateTime::operator=(const CTime& timeSrc) {
  SYSTEMTIME local{};
  if (timeSrc.GetAsSystemTime(local)) {
    *this = local;
  } else {
    m_status = invalid;
  }
  return *this;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const {
  calendar::Fields fields;
  if (m_status != valid || !FieldsFromDate(m_dt, fields)) return FALSE;
  calendar::ToSystemTime(fields, sysTime);
  return TRUE;
}

// Each getter breaks the whole value down again; GetAsSystemTime does so once when several fields
// are needed.
int COleDateTime::GetYear() const { return FieldOf(*this, &calendar::Fields::nYear); }
int COleDateTime::GetMonth() const { return FieldOf(*this, &calendar::Fields::nMonth); }
int COleDateTime::GetDay() const { return FieldOf(*this, &calendar::Fields::nDay); }
int COleDateTime::GetHour() const { return FieldOf(*this, &calendar::Fields::nHour); }
int COleDateTime::GetMinute() const { return FieldOf(*this, &calendar::Fields::nMinute); }
int COleDateTime::GetSecond() const { return FieldOf(*this, &calendar::Fields::nSecond); }
int COleDateTime::GetDayOfWeek() const { return FieldOf(*this, &calendar::Fields::nDayOfWeek); }
int COleDateTime::GetDayOfYear() const { return FieldOf(*this, &calendar::Fields::nDayOfYear); }

BOOL COleDateTime::operator==(const COleDateTime& date) const { return Compare(*this, date) == 0; }
BOOL COleDateTime::operator!=(const COleDateTime& date) const { return Compare(*this, date) != 0; }
BOOL COleDateTime::operator<(const COleDateTime& date) const { return Compare(*this, date) < 0; }
BOOL COleDateTime::operator>(const COleDateTime& date) const { return Compare(*this, date) > 0; }
BOOL COleDateTime::operator<=(const COleDateTime& date) const { return Compare(*this, date) <= 0; }
BOOL COleDateTime::operator>=(const COleDateTime& date) const { return Compare(*this, date) >= 0; }

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  if (IsValidFields(nYear, nMonth, nDay, nHour, nMin, nSec)) {
    m_dt = DateFromFields(nYear, nMonth, nDay, nHour, nMin, nSec);
    m_status = valid;
  } else {
    m_status = invalid;
  }
  return m_status;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }

// 30 December 1899 is day 0, so the result is the bare fraction: 06:00:00 gives 0.25.
int COleDateTime::SetTime(int nHour, int nMin, int nSec) { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

BOOL COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID /*lcid*/) {
  ParsedDateTime parsed;
  const bool bTimeOnly = (dwFlags & VAR_TIMEVALUEONLY) != 0;
  const bool bDateOnly = (dwFlags & VAR_DATEVALUEONLY) != 0;
  // The null test must come before ParseText. The fields are validated as written, before the
  // options replace any, so "2004-02-30 10:00" fails even when only the time is wanted.
  if (lpszDate == nullptr || (bTimeOnly && bDateOnly) || !ParseText(lpszDate, parsed) ||
      !IsValidFields(parsed.nYear, parsed.nMonth, parsed.nDay, parsed.nHour, parsed.nMinute, parsed.nSecond)) {
    m_dt = 0.0;
    m_status = invalid;
    return FALSE;
  }
  // A text without a time is accepted here too and gives 0.0, midnight of day 0.
  if (bTimeOnly) {
    parsed.nYear = 1899;
    parsed.nMonth = 12;
    parsed.nDay = 30;
  }
  if (bDateOnly) parsed.nHour = parsed.nMinute = parsed.nSecond = 0;
  m_dt = DateFromFields(parsed.nYear, parsed.nMonth, parsed.nDay, parsed.nHour, parsed.nMinute, parsed.nSecond);
  m_status = valid;
  return TRUE;
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
  calendar::Fields fields;
  if (m_status != valid || !FieldsFromDate(m_dt, fields)) return CString();
  return calendar::Format(fields, lpszFormat);
}
