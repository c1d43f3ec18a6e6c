// The date-time picker's display format language, parsed into the fields
// and literal texts that the picker shows and edits.
//
//   d dd ddd dddd   day; two digits; abbreviated and full day of the week
//   M MM MMM MMMM   month; two digits; abbreviated and full month name
//   y yy yyy yyyy   last digit of the year; last two digits; the full year
//   h hh H HH       hour on the 12-hour clock; two digits; 24-hour clock
//   m mm s ss       minute; second; two digits
//   t tt            "A" or "P"; "AM" or "PM"
//   'text'          text shown as it stands; '' is one quote
//
// A letter repeated more often than listed takes its longest form; every
// other character is shown as it stands. Names are the English ones, the
// same in every locale.
#pragma once

#include <vector>

#include "platform/core/String.h"
#include "platform/core/Time.h"

enum class CDateTimeField { Literal, Year, Month, Day, DayOfWeek, Hour12, Hour24, Minute, Second, AmPm };

struct AFX_EXT_CLASS CDateTimeSegment {
  CDateTimeField field = CDateTimeField::Literal;
  // How many times the letter was given (1 to 4).
  int nLetters = 0;
  CString literal;
};

AFX_EXT_API std::vector<CDateTimeSegment> AFXAPI AfxParseDateTimeFormat(LPCTSTR lpszFormat);
// What one segment shows of the value.
AFX_EXT_API CString AFXAPI AfxFormatDateTimeSegment(const CDateTimeSegment& segment, const SYSTEMTIME& time);
// Whether the user may select the segment and change it.
AFX_EXT_API BOOL AFXAPI AfxIsEditableDateTimeSegment(const CDateTimeSegment& segment);
