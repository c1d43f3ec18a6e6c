// CTime's local-time breakdown and the platform's fixed local time offset.
#include "platform/core/Time.h"

#include "platform/core/DateTimeCalendar.h"

namespace {

// 3000-12-31 23:59:59 UTC, the last instant the 64-bit C runtime breaks down.
constexpr time64_t kLatestTime = 32535215999;
constexpr int kMinutesPerDay = 24 * 60;

int g_nLocalOffsetMinutes = 0;

time64_t FloorDivide(time64_t value, time64_t divisor) {
  return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

bool IsInRange(time64_t time) { return time >= 0 && time <= kLatestTime; }

calendar::Fields FieldsFromSeconds(time64_t seconds) {
  const time64_t days = FloorDivide(seconds, calendar::kSecondsPerDay);
  return calendar::FieldsFromDays(days, static_cast<int>(seconds - days * calendar::kSecondsPerDay));
}

bool BreakDownLocal(time64_t time, calendar::Fields& fields) {
  if (!IsInRange(time)) return false;
  fields = FieldsFromSeconds(time + static_cast<time64_t>(g_nLocalOffsetMinutes) * 60);
  return true;
}

time64_t TimeFromLocalFields(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  if (!calendar::IsValidDateTime(nYear, nMonth, nDay, nHour, nMin, nSec)) return -1;
  const time64_t local =
      calendar::DaysFromCivil(nYear, nMonth, nDay) * calendar::kSecondsPerDay + nHour * 3600 + nMin * 60 + nSec;
  const time64_t time = local - static_cast<time64_t>(g_nLocalOffsetMinutes) * 60;
  return IsInRange(time) ? time : -1;
}

}  // namespace

int AFXAPI AfxSetLocalTimeOffset(int nMinutes) {
  const int previous = g_nLocalOffsetMinutes;
  const bool bValid = nMinutes > -kMinutesPerDay && nMinutes < kMinutesPerDay;
  ASSERT(bValid);
  if (bValid) g_nLocalOffsetMinutes = nMinutes;
  return previous;
}

int AFXAPI AfxGetLocalTimeOffset() { return g_nLocalOffsetMinutes; }

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int /*nDST*/)
    : m_time(TimeFromLocalFields(nYear, nMonth, nDay, nHour, nMin, nSec)) {}

CTime::CTime(const SYSTEMTIME& sysTime, int /*nDST*/)
    : m_time(TimeFromLocalFields(sysTime.wYear, sysTime.wMonth, sysTime.wDay, sysTime.wHour, sysTime.wMinute,
                                 sysTime.wSecond)) {}

int CTime::GetYear() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nYear : 0;
}

int CTime::GetMonth() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nMonth : 0;
}

int CTime::GetDay() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nDay : 0;
}

int CTime::GetHour() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nHour : 0;
}

int CTime::GetMinute() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nMinute : 0;
}

int CTime::GetSecond() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nSecond : 0;
}

int CTime::GetDayOfWeek() const {
  calendar::Fields fields;
  return BreakDownLocal(m_time, fields) ? fields.nDayOfWeek : 0;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& timeDest) const {
  calendar::Fields fields;
  if (!BreakDownLocal(m_time, fields)) return FALSE;
  timeDest.wYear = static_cast<WORD>(fields.nYear);
  timeDest.wMonth = static_cast<WORD>(fields.nMonth);
  timeDest.wDayOfWeek = static_cast<WORD>(fields.nDayOfWeek - 1);
  timeDest.wDay = static_cast<WORD>(fields.nDay);
  timeDest.wHour = static_cast<WORD>(fields.nHour);
  timeDest.wMinute = static_cast<WORD>(fields.nMinute);
  timeDest.wSecond = static_cast<WORD>(fields.nSecond);
  timeDest.wMilliseconds = 0;
  return TRUE;
}

CString CTime::Format(LPCTSTR pszFormat) const {
  calendar::Fields fields;
  if (!BreakDownLocal(m_time, fields)) return CString();
  return calendar::Format(fields, pszFormat);
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const {
  if (!IsInRange(m_time)) return CString();
  return calendar::Format(FieldsFromSeconds(m_time), pszFormat);
}
