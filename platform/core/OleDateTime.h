// COleDateTime: a date and time held as a count of days since midnight of
// 30 December 1899 together with a status, its conversions from and to
// calendar fields, SYSTEMTIME and CTime, its formatting and its parser.
//
// The whole part counts days and the fraction is the time of day. Before
// 30 December 1899 the value is negative but the fraction still measures the
// time from the start of the day: -1.25 is 29 December 1899, 06:00. Values
// convert exactly for the years 100 to 9999, rounded to the nearest second;
// a value outside those years is invalid.
//
// Formatting and parsing use fixed rules, the same in every locale and time
// zone: the locale identifier is accepted and ignored.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Time.h"
#include "platform/core/Types.h"

typedef double DATE;
// The locale numbers are the system's own on Windows.
#ifndef _WIN32
typedef DWORD LCID;
#define LANG_USER_DEFAULT 0x0400
#define LOCALE_USER_DEFAULT ((LCID)0x0400)
#endif
#ifndef LOCALE_NOUSEROVERRIDE
#define LOCALE_NOUSEROVERRIDE ((DWORD)0x80000000)
#endif
// Parser options: read only the time (the date becomes 30 December 1899),
// or only the date (the time becomes midnight).
#define VAR_TIMEVALUEONLY ((DWORD)0x00000001)
#define VAR_DATEVALUEONLY ((DWORD)0x00000002)

// What the field getters return for a value that is not valid.
#define AFX_OLE_DATETIME_ERROR (-1)

class AFX_EXT_CLASS COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  // Midnight of 30 December 1899, valid.
  COleDateTime() = default;
  // Valid when the value lies in the years 100 to 9999, else invalid.
  COleDateTime(DATE dtSrc);
  COleDateTime(const SYSTEMTIME& systimeSrc);
  // The local time of the value; invalid when it cannot be broken down.
  COleDateTime(const CTime& timeSrc);
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

  const COleDateTime& operator=(DATE dtSrc);
  const COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
  const COleDateTime& operator=(const CTime& timeSrc);

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  operator DATE() const { return m_dt; }

  // Fills the record (milliseconds 0); FALSE, with the record unchanged,
  // when the value is not valid.
  BOOL GetAsSystemTime(SYSTEMTIME& sysTime) const;

  // Calendar fields, or AFX_OLE_DATETIME_ERROR when the value is not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 Sunday to 7 Saturday
  int GetDayOfYear() const;  // 1 for 1 January

  // Valid values compare by the instant they denote. A value that is not
  // valid equals only a value of the same status and sorts after every
  // valid value (invalid before null).
  BOOL operator==(const COleDateTime& date) const;
  BOOL operator!=(const COleDateTime& date) const;
  BOOL operator<(const COleDateTime& date) const;
  BOOL operator>(const COleDateTime& date) const;
  BOOL operator<=(const COleDateTime& date) const;
  BOOL operator>=(const COleDateTime& date) const;

  // Set the value from calendar fields; 0 (valid) on success, or 1
  // (invalid) for fields that name no real day of the years 100 to 9999 or
  // no time from 00:00:00 to 23:59:59, leaving m_dt unchanged. SetDate gives
  // midnight; SetTime gives that time on 30 December 1899.
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  int SetDate(int nYear, int nMonth, int nDay);
  int SetTime(int nHour, int nMin, int nSec);

  // Reads "Y-M-D", "Y/M/D", "H:M", "H:M:S" or a date, blanks and a time.
  // The year is taken as written (one to four digits, no two-digit century
  // window); the other fields have one or two digits; leading and trailing
  // blanks are allowed. A time alone gives that time on 30 December 1899, a
  // date alone gives midnight. On success sets the value, makes it valid and
  // returns TRUE; otherwise sets 0.0, invalid and returns FALSE. Both option
  // flags together select nothing to read and fail.
  BOOL ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

  // The strftime conversions in the "C" locale: %a %A %b %B %c %d %H %I %j %m
  // %M %p %S %U %w %W %x %X %y %Y %%, where "#" drops leading zeros from a
  // number (%#m of May is 5) and selects the long forms of %#c and %#x
  // ("Saturday, May 1, 2004"). An unknown conversion is copied as it stands.
  // A value that is not valid formats as an empty text.
  CString Format(LPCTSTR lpszFormat) const;

  DATE m_dt = 0.0;
  DateTimeStatus m_status = valid;
};
