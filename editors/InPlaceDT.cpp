// CInPlaceDT: the picker's DTM_ messages and the conversions between its
// SYSTEMTIME records and the platform's date-time values.
#include "editors/InPlaceDT.h"

namespace {

// The calendar fields of a valid value of the years 100 to 9999, rounded
// to the nearest second.
bool ToSystemTime(const COleDateTime& time, SYSTEMTIME& record) {
  // The status is tested first, so a null or invalid value is never converted.
  return time.GetStatus() == COleDateTime::valid && time.GetAsSystemTime(record) != FALSE;
}

// There is no status to test here, so the conversion's result alone decides.
bool ToSystemTime(const CTime& time, SYSTEMTIME& record) { return time.GetAsSystemTime(record) != FALSE; }

}  // namespace

IMPLEMENT_DYNAMIC(CInPlaceDT, CWnd)

CInPlaceDT::~CInPlaceDT() {
  // Done here because virtual calls made from the base destructor no longer reach this class.
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CInPlaceDT::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // Without the date classes there may be no picker class to create.
  if (!AfxInitCommonControls(ICC_DATE_CLASSES)) return FALSE;
  return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Needs an existing window. The record is const only in the signature: the DTM_GET messages write
// through it, so their callers pass writable storage. SendMessage returns after the control has
// handled the message, so a record on the caller's stack lives long enough.
LRESULT CInPlaceDT::Send(UINT message, WPARAM wParam, const void* pRecord) const {
  return ::SendMessage(m_hWnd, message, wParam, reinterpret_cast<LPARAM>(pRecord));
}

// A null format returns the control to the default format of its style.
BOOL CInPlaceDT::SetFormat(LPCTSTR pszFormat) { return static_cast<BOOL>(Send(DTM_SETFORMAT, 0, pszFormat)); }

DWORD CInPlaceDT::GetTime(LPSYSTEMTIME pTimeDest) const {
  return static_cast<DWORD>(Send(DTM_GETSYSTEMTIME, 0, pTimeDest));
}

BOOL CInPlaceDT::GetTime(COleDateTime& timeDest) const {
  SYSTEMTIME record{};
  // A pointer to SYSTEMTIME selects the overload that returns the control's own answer. GDT_ERROR
  // is -1 and arrives as a large DWORD, so it falls to the default case.
  switch (GetTime(&record)) {
    case GDT_VALID:
      timeDest = COleDateTime(record);
      break;
    case GDT_NONE:
      timeDest.SetStatus(COleDateTime::null);
      break;
    default:
      timeDest.SetStatus(COleDateTime::invalid);
      break;
  }
  return TRUE;
}

DWORD CInPlaceDT::GetTime(CTime& timeDest) const {
  SYSTEMTIME record{};
  const DWORD result = GetTime(&record);
  if (result == GDT_VALID) timeDest = CTime(record);
  return result;
}

BOOL CInPlaceDT::SetTime(const SYSTEMTIME* pTimeNew) {
  if (pTimeNew != nullptr) return static_cast<BOOL>(Send(DTM_SETSYSTEMTIME, GDT_VALID, pTimeNew));
  // The no-date state reads no record, but some pickers refuse it without one.
  const SYSTEMTIME none{};
  return static_cast<BOOL>(Send(DTM_SETSYSTEMTIME, GDT_NONE, &none));
}

BOOL CInPlaceDT::SetTime(const COleDateTime& timeNew) {
  SYSTEMTIME record{};
  return SetTime(ToSystemTime(timeNew, record) ? &record : nullptr);
}

BOOL CInPlaceDT::SetTime(const CTime* pTimeNew) {
  SYSTEMTIME record{};
  // The null test comes before the dereference; a null pointer and a failed conversion both end as
  // GDT_NONE.
  return SetTime(pTimeNew != nullptr && ToSystemTime(*pTimeNew, record) ? &record : nullptr);
}

DWORD CInPlaceDT::GetRange(CTime* pMinTime, CTime* pMaxTime) const {
  SYSTEMTIME range[2] = {};
  const DWORD flags = static_cast<DWORD>(Send(DTM_GETRANGE, 0, range));
  // Element 0 is the lower limit and element 1 the upper. Without its flag a record is still all
  // zeros and no date, so it is not converted.
  if (pMinTime != nullptr && (flags & GDTR_MIN) != 0) *pMinTime = CTime(range[0]);
  if (pMaxTime != nullptr && (flags & GDTR_MAX) != 0) *pMaxTime = CTime(range[1]);
  return flags;
}

DWORD CInPlaceDT::GetRange(COleDateTime* pMinTime, COleDateTime* pMaxTime) const {
  SYSTEMTIME range[2] = {};
  const DWORD flags = static_cast<DWORD>(Send(DTM_GETRANGE, 0, range));
  if (pMinTime != nullptr) {
    if ((flags & GDTR_MIN) != 0) {
      *pMinTime = COleDateTime(range[0]);
    } else {
      // The null status lets the caller tell a missing limit from a date without looking at the
      // flags.
      pMinTime->SetStatus(COleDateTime::null);
    }
  }
  if (pMaxTime != nullptr) {
    if ((flags & GDTR_MAX) != 0) {
      *pMaxTime = COleDateTime(range[1]);
    } else {
      pMaxTime->SetStatus(COleDateTime::null);
    }
  }
  return flags;
}

BOOL CInPlaceDT::SetRange(const CTime* pMinTime, const CTime* pMaxTime) {
  SYSTEMTIME range[2] = {};
  DWORD flags = 0;
  // A flag is set only once its record is filled. With a lower limit and a null upper one, flags
  // is GDTR_MIN and range[1] stays zero, unmarked.
  if (pMinTime != nullptr && ToSystemTime(*pMinTime, range[0])) flags |= GDTR_MIN;
  if (pMaxTime != nullptr && ToSystemTime(*pMaxTime, range[1])) flags |= GDTR_MAX;
  return static_cast<BOOL>(Send(DTM_SETRANGE, flags, range));
}

BOOL CInPlaceDT::SetRange(const COleDateTime* pMinTime, const COleDateTime* pMaxTime) {
  SYSTEMTIME range[2] = {};
  DWORD flags = 0;
  // The conversion also tests the status, so a null or invalid limit leaves its flag clear, just
  // as a null pointer does.
  if (pMinTime != nullptr && ToSystemTime(*pMinTime, range[0])) flags |= GDTR_MIN;
  if (pMaxTime != nullptr && ToSystemTime(*pMaxTime, range[1])) flags |= GDTR_MAX;
  return static_cast<BOOL>(Send(DTM_SETRANGE, flags, range));
}
