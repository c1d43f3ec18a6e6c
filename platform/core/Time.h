// SYSTEMTIME, the calendar-field record of Win32, and CTime, a count of
// seconds since 1970-01-01 00:00:00 UTC that is read in local time.
//
// The local time is deterministic: the platform's local time zone is UTC
// with no daylight saving, unless a test or host sets another fixed offset
// with AfxSetLocalTimeOffset. The process's TZ and the C library's time
// functions are never consulted. There is no reading of the wall clock.
//
// Like the 64-bit C runtime, CTime breaks down the instants from
// 1970-01-01 00:00:00 to 3000-12-31 23:59:59 UTC. Calendar fields that are
// impossible, or that name a local time outside that span, give the value
// -1, which breaks down to nothing: its fields read 0, it formats as an
// empty text and it converts to no SYSTEMTIME.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/core/Types.h"

typedef struct _SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // 0 Sunday to 6 Saturday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
} SYSTEMTIME, *PSYSTEMTIME, *LPSYSTEMTIME;

static_assert(sizeof(SYSTEMTIME) == 16, "eight 16-bit fields");

// The 64-bit count of seconds that the C runtime calls __time64_t, a name
// that the system's C library reserves for itself here.
typedef std::int64_t time64_t;

// Sets the local time zone as a fixed offset in minutes east of UTC (-60 is
// an hour behind UTC) and returns the previous offset. An offset of a day or
// more is the caller's error: it is reported and changes nothing.
AFX_EXT_API int AFXAPI AfxSetLocalTimeOffset(int nMinutes);
AFX_EXT_API int AFXAPI AfxGetLocalTimeOffset();

class AFX_EXT_CLASS CTime {
 public:
  CTime() = default;
  CTime(time64_t time) : m_time(time) {}
  // nDST is accepted for compatibility; the local time has no daylight saving.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
  CTime(const SYSTEMTIME& sysTime, int nDST = -1);

  CTime& operator=(time64_t time) {
    m_time = time;
    return *this;
  }

  time64_t GetTime() const { return m_time; }

  // Local calendar fields; 0 when the value cannot be broken down.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 Sunday to 7 Saturday

  // Fills the record with the local time (milliseconds 0); FALSE, with the
  // record unchanged, when the value cannot be broken down.
  BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;

  // strftime-style conversions of the local time (see COleDateTime::Format).
  CString Format(LPCTSTR pszFormat) const;
  // The same in UTC.
  CString FormatGmt(LPCTSTR pszFormat) const;

  BOOL operator==(CTime time) const { return m_time == time.m_time; }
  BOOL operator!=(CTime time) const { return m_time != time.m_time; }
  BOOL operator<(CTime time) const { return m_time < time.m_time; }
  BOOL operator>(CTime time) const { return m_time > time.m_time; }
  BOOL operator<=(CTime time) const { return m_time <= time.m_time; }
  BOOL operator>=(CTime time) const { return m_time >= time.m_time; }

 private:
  time64_t m_time = 0;
};
