// Gregorian day counting and the strftime-style formatter of the date-time
// classes.
#include "platform/core/DateTimeCalendar.h"

#include <string>

namespace calendar {

namespace {

// Days from 1 March of year 0 to 1 January 1970. Counting years from March
// puts the leap day at the end of each year, so a year's days before a
// month never depend on whether the year is a leap year.
constexpr std::int64_t kDaysFromMarchOfYearZero = 719468;
// 400 years of 365 days are 146000 days, and the Gregorian rule adds 97 leap days: 100 fourth
// years, less 4 centuries, plus 1 for the year divisible by 400.
constexpr std::int64_t kDaysPer400Years = 146097;

const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Rounds toward minus infinity where the built-in division truncates toward zero, so that years
// and days before an epoch fall in the era below. With divisor 400, -1 gives (-1 - 400 + 1) / 400
// = -1, not 0. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

// The width is a minimum: a longer number is written whole.
void AppendNumber(std::string& out, int value, std::size_t width, bool bDropLeadingZeros) {
  const std::string digits = std::to_string(value);
  if (!bDropLeadingZeros && digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Declared ahead because the two functions call each other: the composite conversions c, x and X
// expand through a format of their own.
void AppendFormatted(std::string& out, const Fields& fields, const char* format);

// Writes one conversion; returns false for a conversion character that has
// no meaning, which the caller then copies as it stands.
bool AppendConversion(std::string& out, const Fields& fields, char conversion, bool bAlternate) {
  // Both values are used without a range check, and the weekday and month index the name tables
  // directly, so the fields must already be valid.
  const int dayOfWeek = fields.nDayOfWeek - 1;  // 0 Sunday
  const int dayOfYear = fields.nDayOfYear - 1;  // 0 for 1 January
  switch (conversion) {
    case 'a':
      out.append(kDayNames[dayOfWeek], 3);
      return true;
    case 'A':
      out += kDayNames[dayOfWeek];
      return true;
    case 'b':
      // Every month name has at least three letters, so taking three stays inside the literal; May
      // is copied whole.
      out.append(kMonthNames[fields.nMonth - 1], 3);
      return true;
    case 'B':
      out += kMonthNames[fields.nMonth - 1];
      return true;
    case 'c':
      AppendFormatted(out, fields, bAlternate ? "%#x, %H:%M:%S" : "%m/%d/%y %H:%M:%S");
      return true;
    case 'd':
      AppendNumber(out, fields.nDay, 2, bAlternate);
      return true;
    case 'H':
      AppendNumber(out, fields.nHour, 2, bAlternate);
      return true;
    case 'I':
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      AppendNumber(out, fields.nHour % 12 == 0 ? 12 : fields.nHour % 12, 2, bAlternate);
      return true;
    case 'j':
      AppendNumber(out, fields.nDayOfYear, 3, bAlternate);
      return true;
    case 'm':
      AppendNumber(out, fields.nMonth, 2, bAlternate);
      return true;
    case 'M':
      AppendNumber(out, fields.nMinute, 2, bAlternate);
      return true;
    case 'p':
      out += fields.nHour < 12 ? "AM" : "PM";
      return true;
    case 'S':
      AppendNumber(out, fields.nSecond, 2, bAlternate);
      return true;
    case 'U':
      // Weeks start on Sunday, and the days before the first Sunday are week 0. If 1 January is a
      // Monday, it gives (0 + 7 - 1) / 7 = 0, and the Sunday six days later gives (6 + 7 - 0) / 7
      // = 1.
      AppendNumber(out, (dayOfYear + 7 - dayOfWeek) / 7, 2, bAlternate);
      return true;
    case 'w':
      AppendNumber(out, dayOfWeek, 1, bAlternate);
      return true;
    case 'W':
      // The same count with weeks starting on Monday: (dayOfWeek + 6) % 7 renumbers Monday as 0
      // and Sunday as 6.
      AppendNumber(out, (dayOfYear + 7 - (dayOfWeek + 6) % 7) / 7, 2, bAlternate);
      return true;
    case 'x':
      AppendFormatted(out, fields, bAlternate ? "%A, %B %#d, %Y" : "%m/%d/%y");
      return true;
    case 'X':
      AppendFormatted(out, fields, "%H:%M:%S");
      return true;
    case 'y':
      AppendNumber(out, fields.nYear % 100, 2, bAlternate);
      return true;
    case 'Y':
      AppendNumber(out, fields.nYear, 4, bAlternate);
      return true;
    case '%':
      out += '%';
      return true;
    default:
      return false;
  }
}

void AppendFormatted(std::string& out, const Fields& fields, const char* format) {
  for (const char* next = format; *next != '\0'; ++next) {
    if (*next != '%') {
      out += *next;
      continue;
    }
    const char* conversion = next + 1;
    const bool bAlternate = *conversion == '#';
    if (bAlternate) ++conversion;
    if (*conversion == '\0' || !AppendConversion(out, fields, *conversion, bAlternate)) {
      // Copy the unknown or unfinished conversion and go on after it.
      out.append(next, static_cast<std::size_t>(conversion - next));
      // Leaving here keeps the loop's increment from stepping past the terminator.
      if (*conversion == '\0') break;
      out += *conversion;
    }
    // Rests on the conversion character, which the loop's increment then passes.
    next = conversion;
  }
}

}  // namespace

bool IsLeapYear(int nYear) { return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0; }

// A month outside 1 to 12 has 0 days, so no day can be valid in it.
int DaysInMonth(int nYear, int nMonth) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (nMonth < 1 || nMonth > 12) return 0;
  return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDays[nMonth - 1];
}

bool IsValidDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
  return nYear >= 1 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
         nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMinute >= 0 && nMinute <= 59 &&
         nSecond >= 0 && nSecond <= 59;
}

// Does not validate its arguments. For 1 January 1970, year is 1969 and monthFromMarch 10, so era
// is 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 584388 + 135080 - 719468 gives day 0.
std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay) {
  const std::int64_t year = nMonth <= 2 ? nYear - 1 : nYear;
  const std::int64_t monthFromMarch = nMonth <= 2 ? nMonth + 9 : nMonth - 3;
  const std::int64_t era = FloorDivide(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  // From March the month lengths repeat as 31, 30, 31, 30, 31, which is 153 days in five months.
  // The integer division yields the days before each month: 0 for March, 31 for April, 61 for May.
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + nDay - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPer400Years + dayOfEra - kDaysFromMarchOfYearZero;
}

// Inverts DaysFromCivil, also for negative day numbers. nSecondOfDay must lie in 0 to 86399, as an
// excess is not carried into the day.
Fields FieldsFromDays(std::int64_t nDays, int nSecondOfDay) {
  const std::int64_t shifted = nDays + kDaysFromMarchOfYearZero;
  const std::int64_t era = FloorDivide(shifted, kDaysPer400Years);
  const std::int64_t dayOfEra = shifted - era * kDaysPer400Years;
  // The leap days of the era so far, taken out to find the year in it.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 / 153
  // = 1, April.
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;

  Fields fields;
  fields.nDay = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  fields.nMonth = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // January and February close the year counted from March, so their calendar year is one higher.
  fields.nYear = static_cast<int>(era * 400 + yearOfEra + (fields.nMonth <= 2 ? 1 : 0));
  fields.nHour = nSecondOfDay / 3600;
  fields.nMinute = nSecondOfDay / 60 % 60;
  fields.nSecond = nSecondOfDay % 60;
  // 1 January 1970 was a Thursday.
  fields.nDayOfWeek = static_cast<int>(nDays + 4 - FloorDivide(nDays + 4, 7) * 7) + 1;
  // Needs nYear set above, and counts from 1 January rather than from March as dayOfYear does.
  fields.nDayOfYear = static_cast<int>(nDays - DaysFromCivil(fields.nYear, 1, 1)) + 1;
  return fields;
}

void ToSystemTime(const Fields& fields, SYSTEMTIME& record) {
  record.wYear = static_cast<WORD>(fields.nYear);
  record.wMonth = static_cast<WORD>(fields.nMonth);
  // The record counts weekdays from 0 for Sunday, the fields from 1.
  record.wDayOfWeek = static_cast<WORD>(fields.nDayOfWeek - 1);
  record.wDay = static_cast<WORD>(fields.nDay);
  record.wHour = static_cast<WORD>(fields.nHour);
  record.wMinute = static_cast<WORD>(fields.nMinute);
  record.wSecond = static_cast<WORD>(fields.nSecond);
  record.wMilliseconds = 0;
}

// A null format gives an empty string.
CString Format(const Fields& fields, LPCTSTR lpszFormat) {
  std::string out;
  if (lpszFormat != nullptr) AppendFormatted(out, fields, lpszFormat);
  return CString(std::string_view(out));
}

}  // namespace calendar
