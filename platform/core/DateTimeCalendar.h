// Calendar arithmetic and strftime-style formatting shared by COleDateTime
// and CTime. Everything is computed here, in the proleptic Gregorian
// calendar with fixed English names, so that no result depends on the C
// library's locale or time zone. Used by the two date-time classes only.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/core/Time.h"
#include "platform/core/Types.h"

namespace calendar {

constexpr int kSecondsPerDay = 86400;

// A point in time broken down into calendar fields.
struct Fields {
  int nYear = 1970;
  int nMonth = 1;      // 1 to 12
  int nDay = 1;        // 1 to 31
  int nHour = 0;       // 0 to 23
  int nMinute = 0;     // 0 to 59
  int nSecond = 0;     // 0 to 59
  int nDayOfWeek = 5;  // 1 Sunday to 7 Saturday
  int nDayOfYear = 1;  // 1 to 366
};

bool IsLeapYear(int nYear);
int DaysInMonth(int nYear, int nMonth);

// Whether the fields name a real day of a year from 1 to 9999 and a time of
// day from 00:00:00 to 23:59:59.
bool IsValidDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);

// Days from 1 January 1970 to the given (valid) date; negative before it.
std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay);

// The fields of the day that lies nDays after 1 January 1970, at the given
// second of that day (0 to 86399).
Fields FieldsFromDays(std::int64_t nDays, int nSecondOfDay);

// Copies the fields into the record, with milliseconds 0.
void ToSystemTime(const Fields& fields, SYSTEMTIME& record);

// Writes the fields by a format with the C library's strftime conversions in
// the "C" locale, with the "#" flag that drops leading zeros (%#d) or selects
// the long form (%#c, %#x). An unknown conversion is copied as it stands.
CString Format(const Fields& fields, LPCTSTR lpszFormat);

}  // namespace calendar
