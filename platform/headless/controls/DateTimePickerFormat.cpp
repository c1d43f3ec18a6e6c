// The picker's format language: parsing and formatting.
#include "platform/headless/controls/DateTimePickerFormat.h"

#include <algorithm>

namespace {

// Turns a picker format such as "d MMM yyyy" into a list of segments, and shows one segment of a
// given time as text. Parsing walks the string once: quoted text and characters without a meaning
// become literals, while a run of one format letter becomes one field. Formatting works segment by
// segment, so joining the results in order gives the whole display. Nothing is kept between calls,
// and the formatter relies on letter counts that the parser has capped.
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

CDateTimeField FieldOfLetter(char letter) {
  switch (letter) {
    case 'd':
      return CDateTimeField::Day;
    case 'M':
      return CDateTimeField::Month;
    case 'y':
      return CDateTimeField::Year;
    case 'h':
      return CDateTimeField::Hour12;
    case 'H':
      return CDateTimeField::Hour24;
    case 'm':
      return CDateTimeField::Minute;
    case 's':
      return CDateTimeField::Second;
    case 't':
      return CDateTimeField::AmPm;
    default:
      return CDateTimeField::Literal;
  }
}

// Caps a run of letters: "MMMMMM" counts as 4 and gives the full month name, "hhh" counts as 2.
int LongestForm(CDateTimeField field) {
  switch (field) {
    case CDateTimeField::Day:
    case CDateTimeField::Month:
    case CDateTimeField::Year:
      return 4;
    default:
      return 2;
  }
}

// Joins neighbouring literals, so the fixed text between two fields is one segment however it was
// written: in "d. 'of' MMMM" four pieces add up to ". of ". Empty text adds no segment.
void AppendLiteral(std::vector<CDateTimeSegment>& segments, const CString& text) {
  if (text.IsEmpty()) return;
  if (!segments.empty() && segments.back().field == CDateTimeField::Literal) {
    segments.back().literal += text;
    return;
  }
  CDateTimeSegment segment;
  segment.literal = text;
  segments.push_back(segment);
}

CString Number(int nValue, int nDigits) {
  CString text;
  text.Format(nDigits == 2 ? "%02d" : "%d", nValue);
  return text;
}

CString Abbreviated(const char* name) { return CString(name).Left(3); }

}  // namespace

std::vector<CDateTimeSegment> AFXAPI AfxParseDateTimeFormat(LPCTSTR lpszFormat) {
  std::vector<CDateTimeSegment> segments;
  const CString format(lpszFormat);
  const int length = format.GetLength();
  int i = 0;
  while (i < length) {
    const char ch = format[i];
    if (ch == '\'') {
      // A quoted text runs to the next lone quote; '' stands for a quote.
      CString text;
      ++i;
      // Without this check the loop below would read '' as an empty quoted text and show nothing.
      if (i < length && format[i] == '\'') {
        AppendLiteral(segments, "'");
        ++i;
        continue;
      }
      while (i < length) {
        if (format[i] == '\'') {
          if (i + 1 < length && format[i + 1] == '\'') {
            text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += format[i++];
      }
      AppendLiteral(segments, text);
      continue;
    }
    const CDateTimeField field = FieldOfLetter(ch);
    if (field == CDateTimeField::Literal) {
      AppendLiteral(segments, CString(ch));
      ++i;
      continue;
    }
    int count = 0;
    while (i < length && format[i] == ch) {
      ++count;
      ++i;
    }
    CDateTimeSegment segment;
    segment.field = field;
    segment.nLetters = std::min(count, LongestForm(field));
    // One or two d's are the day number, three or more the weekday, so the letter alone does not
    // settle the field and the count decides here.
    if (field == CDateTimeField::Day && segment.nLetters >= 3) segment.field = CDateTimeField::DayOfWeek;
    segments.push_back(segment);
  }
  return segments;
}

CString AFXAPI AfxFormatDateTimeSegment(const CDateTimeSegment& segment, const SYSTEMTIME& time) {
  // A month out of range is clamped so that the name table is not read outside its bounds: 0 shows
  // as January, 13 as December.
  const int month = std::max(1, std::min<int>(time.wMonth, 12));
  // Midnight and noon both show as 12: hours 0 and 12 leave remainder 0, while hour 13 gives 1.
  const int hour12 = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
  switch (segment.field) {
    case CDateTimeField::Literal:
      return segment.literal;
    case CDateTimeField::Year:
      // For 2005, y gives 5, yy gives 05, and yyy or yyyy gives 2005.
      if (segment.nLetters == 1) return Number(time.wYear % 10, 1);
      if (segment.nLetters == 2) return Number(time.wYear % 100, 2);
      return Number(time.wYear, 1);
    case CDateTimeField::Month:
      if (segment.nLetters == 3) return Abbreviated(kMonthNames[month - 1]);
      if (segment.nLetters == 4) return kMonthNames[month - 1];
      return Number(month, segment.nLetters);
    case CDateTimeField::Day:
      return Number(time.wDay, segment.nLetters);
    case CDateTimeField::DayOfWeek: {
      // The weekday is taken from the time as given, not worked out from the date; the remainder
      // keeps the index within the seven names.
      const char* name = kDayNames[time.wDayOfWeek % 7];
      return segment.nLetters == 3 ? Abbreviated(name) : CString(name);
    }
    case CDateTimeField::Hour12:
      return Number(hour12, segment.nLetters);
    case CDateTimeField::Hour24:
      return Number(time.wHour, segment.nLetters);
    case CDateTimeField::Minute:
      return Number(time.wMinute, segment.nLetters);
    case CDateTimeField::Second:
      return Number(time.wSecond, segment.nLetters);
    case CDateTimeField::AmPm: {
      const CString marker = time.wHour < 12 ? "AM" : "PM";
      return segment.nLetters == 1 ? marker.Left(1) : marker;
    }
  }
  return CString();
}

BOOL AFXAPI AfxIsEditableDateTimeSegment(const CDateTimeSegment& segment) {
  return segment.field != CDateTimeField::Literal && segment.field != CDateTimeField::DayOfWeek;
}
