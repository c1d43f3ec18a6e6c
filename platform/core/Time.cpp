// CTime's local-time breakdown and the platform's fixed local time offset.
#include "platform/core/Time.h"

#include "platform/core/DateTimeCalendar.h"

namespace {

// 3000-12-31 23:59:59 UTC, the last instant the 64-bit C runtime breaks down.
constexpr time64_t kLatestTime = 32535215999;
constexpr int kMinutesPerDay = 24 * 60;

// Minutes that local time runs ahead of UTC, shared by all conversions here. CTime values hold UTC
// seconds, so changing this shifts the local fields of existing ones too.
int g_nLocalOffsetMinutes = 0;

// Rounds down instead of towards zero, for a positive divisor. With offset -60, time 0 becomes
// -3600 seconds, which must fall in day -1 at second 82800, not in day 0 at a negative second.
time64_t FloorDivide(time64_t value, time64_t divisor) {
  return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

bool IsInRange(time64_t time) { return time >= 0 && time <= kLatestTime; }

calendar::Fields FieldsFromSeconds(time64_t seconds) {
  const time64_t days = FloorDivide(seconds, calendar::kSecondsPerDay);
  return calendar::FieldsFromDays(days, static_cast<int>(seconds - days * calendar::kSecondsPerDay));
}

// The range check is on the UTC value, before the offset, so local fields may reach just outside
// it, into 1969 for instance. On failure fields is left untouched.
bool BreakDownLocal(time64_t time, calendar::Fields& fields) {
  if (!IsInRange(time)) return false;
  fields = FieldsFromSeconds(time + static_cast<time64_t>(g_nLocalOffsetMinutes) * 60);
  return true;
}

// One local calendar field, or 0 when the value cannot be broken down.
int LocalField(time64_t time, int calendar::Fields::*field) {
  calendar::Fields fields;
  return BreakDownLocal(time, fields) ? fields.*field : 0;
}

// Gives -1 for fields that are invalid or out of range. IsInRange refuses that value, so the
// getters then return 0 and the formatting functions an empty text.
time64_t TimeFromLocalFields(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  if (!calendar::IsValidDateTime(nYear, nMonth, nDay, nHour, nMin, nSec)) return -1;
  const time64_t local =
      calendar::DaysFromCivil(nYear, nMonth, nDay) * calendar::kSecondsPerDay + nHour * 3600 + nMin * 60 + nSec;
  // At offset 120, 01:00 on 1970-01-01 is 3600 - 7200 = -3600, so a valid local time can still be
  // refused.
  const time64_t time = local - static_cast<time64_t>(g_nLocalOffsetMinutes) * 60;
  return IsInRange(time) ? time : -1;
}

}  // namespace

// An offset of a full day or more either way leaves the old one in force; the return value is the
// previous offset in both cases, for restoring later.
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

// A 0 from GetHour, GetMinute or GetSecond may be a real value; a year of 0 marks failure.
int CTime::GetYear() const { return LocalField(m_time, &calendar::Fields::nYear); }
int CTime::GetMonth() const { return LocalField(m_time, &calendar::Fields::nMonth); }
int CTime::GetDay() const { return LocalField(m_time, &calendar::Fields::nDay); }
int CTime::GetHour() const { return LocalField(m_time, &calendar::Fields::nHour); }
int CTime::GetMinute() const { return LocalField(m_time, &calendar::Fields::nMinute); }
int CTime::GetSecond() const { return LocalField(m_time, &calendar::Fields::nSecond); }
int CTime::GetDayOfWeek() const { return LocalField(m_time, &calendar::Fields::nDayOfWeek); }

// On FALSE, timeDest is not written.
BOOL CTime::GetAsSystemTime(SYSTEMTIME& timeDest) const {
  calendar::Fields fields;
  if (!BreakDownLocal(m_time, fields)) return FALSE;
  calendar::ToSystemTime(fields, timeDest);
  return TRUE;
}

CString CTime::Format(LPCTSTR pszFormat) const {
  calendar::Fields fields;
  if (!BreakDownLocal(m_time, fields)) return CString();
  return calendar::Format(fields, pszFormat);
}

// Needs its own range check because it bypasses BreakDownLocal to leave out the offset.
CString CTime::FormatGmt(LPCTSTR pszFormat) const {
  if (!IsInRange(m_time)) return CString();
  return calendar::Format(FieldsFromSeconds(m_time), pszFormat);
}
