// The date-time picker control, window class "SysDateTimePick32": a date
// or a time shown by a display format, edited one field at a time.
//
// Left and Right select the field (going round at either end), Up and Down
// change it by one within its own range (a month goes from 12 to 1 without
// changing the year; the day is kept within the month), and digits typed
// into a field replace its value once they form a value the field can take
// (typed digits that do not yet, such as the first digits of a year, show
// in the field until they do or the field is left). Once a field can take
// no further digit (both digits of an hour typed, or a first digit such as
// 3 that no second digit could follow) the next field is selected, so that
// 1345 typed into HH:mm gives 13:45; the last field stays selected. Every value, set by a
// message or by the user, is kept within the range set by DTM_SETRANGE and
// within the control's own span, 14 September 1752 to 31 December 9999.
// The user's changes are told to the parent with DTN_DATETIMECHANGE;
// values set by messages are not.
//
// With DTS_SHOWNONE the control has a check box: unchecked, it shows no
// date (DTM_GETSYSTEMTIME answers GDT_NONE) and its fields take no keys;
// Space or a click on the box checks and unchecks it. Without that style
// the no-date state cannot be set. With no clock of the day, a new picker
// starts at midnight of 1 January 2000.
#pragma once

#include "platform/core/Time.h"
#include "platform/core/Types.h"
#include "platform/headless/Messages.h"
#include "platform/headless/Window.h"

#define DATETIMEPICK_CLASS "SysDateTimePick32"

#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
#define DTM_GETRANGE (DTM_FIRST + 3)
#define DTM_SETRANGE (DTM_FIRST + 4)
#define DTM_SETFORMATA (DTM_FIRST + 5)
#define DTM_SETFORMAT DTM_SETFORMATA

#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_LONGDATEFORMAT 0x0004
#define DTS_SHORTDATECENTURYFORMAT 0x000C
#define DTS_TIMEFORMAT 0x0009
#define DTS_APPCANPARSE 0x0010
#define DTS_RIGHTALIGN 0x0020

#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1

#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

#define DTN_FIRST2 (0U - 753U)
#define DTN_DATETIMECHANGE (DTN_FIRST2 - 6)

struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags;
  SYSTEMTIME st;
};
typedef NMDATETIMECHANGE* LPNMDATETIMECHANGE;

inline DWORD DateTime_GetSystemtime(HWND hdp, LPSYSTEMTIME pst) {
  return static_cast<DWORD>(SendMessage(hdp, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pst)));
}
inline BOOL DateTime_SetSystemtime(HWND hdp, DWORD gd, const SYSTEMTIME* pst) {
  return static_cast<BOOL>(SendMessage(hdp, DTM_SETSYSTEMTIME, gd, reinterpret_cast<LPARAM>(pst)));
}
inline DWORD DateTime_GetRange(HWND hdp, LPSYSTEMTIME rgst) {
  return static_cast<DWORD>(SendMessage(hdp, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(rgst)));
}
inline BOOL DateTime_SetRange(HWND hdp, DWORD gdtr, const SYSTEMTIME* rgst) {
  return static_cast<BOOL>(SendMessage(hdp, DTM_SETRANGE, gdtr, reinterpret_cast<LPARAM>(rgst)));
}
inline BOOL DateTime_SetFormat(HWND hdp, LPCTSTR sz) {
  return static_cast<BOOL>(SendMessage(hdp, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(sz)));
}

// Registers the control's class; InitCommonControlsEx does so for
// ICC_DATE_CLASSES.
AFX_EXT_API BOOL AFXAPI AfxRegisterDateTimePickClass();
