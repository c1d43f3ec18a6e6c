// The date-time picker's window procedure: its value, range and format,
// the DTM_ messages, and the keys and clicks that edit the fields.
#include "platform/headless/controls/DateTimePicker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/OleDateTime.h"
#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/DateTimePickerFormat.h"

namespace {

// Keeps one value, a selected field and the digits being typed for each picker window, and turns
// messages into changes of them. The window procedure creates this state at WM_NCCREATE and finds
// it again through the window table for later messages. Keys, clicks and typed digits build a
// changed copy of the time, which ApplyUserTime clamps, stores, repaints and reports to the
// parent; values set by message take a separate path that clamps but does not report. Painting,
// hit testing and WM_GETTEXT share the same segment texts, so what is drawn, clicked and read
// agrees.
constexpr int kMinYear = 1752;
constexpr int kMaxYear = 9999;
// The text starts this far from the left edge, after the check box if any.
constexpr int kTextMargin = 2;

bool IsLeapYear(int nYear) { return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0; }

// A month outside 1 to 12 gives 0 days, so IsValid refuses any day in it. February has 29 days in
// 2000, which 400 divides, but 28 in 1900.
int DaysInMonth(int nYear, int nMonth) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (nMonth < 1 || nMonth > 12) return 0;
  return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDays[nMonth - 1];
}

// Orders times by comparing year first and milliseconds last. The day of the week is left out, so
// two records of the same moment count as equal even when a caller left wDayOfWeek unset.
auto Key(const SYSTEMTIME& time) {
  return std::make_tuple(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
                         time.wMilliseconds);
}

SYSTEMTIME MakeTime(int nYear, int nMonth, int nDay) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(nYear);
  time.wMonth = static_cast<WORD>(nMonth);
  time.wDay = static_cast<WORD>(nDay);
  return time;
}

const SYSTEMTIME& EarliestTime() {
  static const SYSTEMTIME earliest = MakeTime(kMinYear, 9, 14);
  return earliest;
}

// The last millisecond of the last day, so that any time on 31 December 9999 still passes the
// upper bound.
const SYSTEMTIME& LatestTime() {
  static const SYSTEMTIME latest = [] {
    SYSTEMTIME time = MakeTime(kMaxYear, 12, 31);
    time.wHour = 23;
    time.wMinute = 59;
    time.wSecond = 59;
    time.wMilliseconds = 999;
    return time;
  }();
  return latest;
}

// A real day and time of day within the control's span.
bool IsValid(const SYSTEMTIME& time) {
  if (time.wMonth < 1 || time.wMonth > 12 || time.wDay < 1 || time.wDay > DaysInMonth(time.wYear, time.wMonth)) {
    return false;
  }
  if (time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 || time.wMilliseconds > 999) return false;
  return Key(time) >= Key(EarliestTime()) && Key(time) <= Key(LatestTime());
}

// COleDateTime counts the days of the week from 1 for Sunday, SYSTEMTIME from 0, hence the
// subtraction. A date that COleDateTime does not accept gets 0.
void SetDayOfWeek(SYSTEMTIME& time) {
  const COleDateTime date(time.wYear, time.wMonth, time.wDay, 0, 0, 0);
  time.wDayOfWeek = static_cast<WORD>(date.GetStatus() == COleDateTime::valid ? date.GetDayOfWeek() - 1 : 0);
}

// The state of one picker, owned by its window's record through the extra pointer. PickerOf is the
// way to reach it from a window handle.
class CPickerState : public CWindowExtra {
 public:
  HWND hWnd = nullptr;
  // Kept while bNoDate is set, so checking the box again brings back the earlier value.
  SYSTEMTIME time = MakeTime(2000, 1, 1);
  bool bNoDate = false;
  DWORD rangeFlags = 0;
  // A bound whose flag is missing from rangeFlags is held as zeros and takes no part in clamping.
  SYSTEMTIME range[2] = {};
  std::vector<CDateTimeSegment> segments;
  // The selected segment, always an editable one when there is any.
  int nSelected = -1;
  // Digits typed into the selected field so far.
  CString typed;
  // True once the typed digits form a value that has gone into time. It means something only while
  // typed is not empty, so emptying typed is enough to end an entry.
  bool bTypedApplied = false;

  DWORD Style() const { return static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)); }
  // Digits not yet accepted show as typed: after 2 and 0 in a year field the text is 20. Accepted
  // digits give way to the formatted time, which may differ from them when the range has moved the
  // value.
  CString SegmentText(int nIndex) const {
    if (nIndex == nSelected && !typed.IsEmpty() && !bTypedApplied) return typed;
    return AfxFormatDateTimeSegment(segments[static_cast<std::size_t>(nIndex)], time);
  }
  CString DisplayText(bool bMarkSelected) const {
    CString text;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
      if (bMarkSelected && i == nSelected) {
        text += "[" + SegmentText(i) + "]";
      } else {
        text += SegmentText(i);
      }
    }
    return text;
  }
  // The brackets around the selected field appear only while the control has the focus, matching
  // the highlight that Paint draws.
  void DescribeState(CString& text) const override {
    if ((Style() & DTS_SHOWNONE) != 0 && !bNoDate) text += " [x]";
    if (bNoDate) {
      text += " no-date";
      return;
    }
    text += " shows \"" + DisplayText(GetFocus() == hWnd) + "\"";
  }
};

// Null for an unknown window, and also for one whose extra state is missing or of another kind.
CPickerState* PickerOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CPickerState*>(state->extra.get()) : nullptr;
}

// Only the two bits of 0x000C choose the format. The time style 0x0009 leaves 0x0008 under that
// mask, so DTS_UPDOWN, bit 0x0001, has no effect on the choice. Both short date styles reach the
// default case.
LPCTSTR DefaultFormat(DWORD style) {
  switch (style & DTS_SHORTDATECENTURYFORMAT) {
    case DTS_LONGDATEFORMAT:
      return "dddd, MMMM d, yyyy";
    // DTS_TIMEFORMAT, which includes DTS_UPDOWN.
    case DTS_TIMEFORMAT& DTS_SHORTDATECENTURYFORMAT:
      return "h:mm:ss tt";
    default:
      return "M/d/yyyy";
  }
}

// A null format selects the style's own, so the picker's hWnd must be set before this runs. Typed
// digits belonged to a field of the old format and are dropped; the first editable segment is
// selected, or -1 when there is none.
void SetFormat(CPickerState& picker, LPCTSTR lpszFormat) {
  picker.segments = AfxParseDateTimeFormat(lpszFormat != nullptr ? lpszFormat : DefaultFormat(picker.Style()));
  picker.typed.Empty();
  const int count = static_cast<int>(picker.segments.size());
  picker.nSelected = -1;
  for (int i = 0; i < count; ++i) {
    if (AfxIsEditableDateTimeSegment(picker.segments[static_cast<std::size_t>(i)])) {
      picker.nSelected = i;
      break;
    }
  }
}

// Stored bounds have passed IsValid, so the later span checks matter mainly where no bound is set.
// The day of the week is worked out last because any of the checks may have replaced the whole
// time.
SYSTEMTIME ClampToRange(const CPickerState& picker, SYSTEMTIME time) {
  if ((picker.rangeFlags & GDTR_MIN) != 0 && Key(time) < Key(picker.range[0])) time = picker.range[0];
  if ((picker.rangeFlags & GDTR_MAX) != 0 && Key(time) > Key(picker.range[1])) time = picker.range[1];
  if (Key(time) < Key(EarliestTime())) time = EarliestTime();
  if (Key(time) > Key(LatestTime())) time = LatestTime();
  SetDayOfWeek(time);
  return time;
}

void Invalidate(HWND hWnd) { InvalidateRect(hWnd, nullptr, TRUE); }

// The record lives on the stack and is good only during the SendMessage call. With no date its st
// member stays zeroed.
void NotifyChange(HWND hWnd) {
  const CPickerState* picker = PickerOf(hWnd);
  if (picker == nullptr) return;
  NMDATETIMECHANGE change{};
  change.nmhdr.hwndFrom = hWnd;
  change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWnd));
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.dwFlags = picker->bNoDate ? GDT_NONE : GDT_VALID;
  if (!picker->bNoDate) change.st = picker->time;
  SendMessage(GetParent(hWnd), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

// The user's new value, kept within the day's month, the range and the
// control's span.
void ApplyUserTime(HWND hWnd, CPickerState& picker, SYSTEMTIME time) {
  // The day is cut before the range is applied, so that the clamp compares a real date: stepping
  // the month from 31 January 2001 gives 28 February.
  time.wDay = static_cast<WORD>(std::min<int>(time.wDay, DaysInMonth(time.wYear, time.wMonth)));
  time = ClampToRange(picker, time);
  // Compared before the store and reported after it, so a parent that asks for the time while
  // handling the notification gets the new one. A step or digit that leaves the value as it was
  // sends nothing.
  const bool changed = Key(time) != Key(picker.time);
  picker.time = time;
  Invalidate(hWnd);
  if (changed) NotifyChange(hWnd);
}

// The second addition of the span handles negative remainders: for 0 in 1 to 12, -1 % 12 is -1,
// plus 12 is 11, which gives 12. A value of 13 comes back as 1.
int Wrap(int nValue, int nLow, int nHigh) {
  const int span = nHigh - nLow + 1;
  return nLow + ((nValue - nLow) % span + span) % span;
}

// Changes one field of a copy and leaves the other fields alone, apart from the day, which
// ApplyUserTime may shorten. Half-typed digits are discarded first, so the step starts from the
// stored value.
void StepField(HWND hWnd, CPickerState& picker, int nStep) {
  if (picker.bNoDate || picker.nSelected < 0) return;
  picker.typed.Empty();
  SYSTEMTIME time = picker.time;
  switch (picker.segments[static_cast<std::size_t>(picker.nSelected)].field) {
    case CDateTimeField::Year:
      // The year stops at its limits instead of going round, unlike the other numeric fields.
      time.wYear = static_cast<WORD>(std::max(kMinYear, std::min(time.wYear + nStep, kMaxYear)));
      break;
    case CDateTimeField::Month:
      time.wMonth = static_cast<WORD>(Wrap(time.wMonth + nStep, 1, 12));
      break;
    case CDateTimeField::Day:
      time.wDay = static_cast<WORD>(Wrap(time.wDay + nStep, 1, DaysInMonth(time.wYear, time.wMonth)));
      break;
    case CDateTimeField::Hour12:
      // The 12-hour field goes round within the morning or the afternoon.
      time.wHour = static_cast<WORD>(Wrap(time.wHour % 12 + nStep, 0, 11) + (time.wHour >= 12 ? 12 : 0));
      break;
    case CDateTimeField::Hour24:
      time.wHour = static_cast<WORD>(Wrap(time.wHour + nStep, 0, 23));
      break;
    case CDateTimeField::Minute:
      time.wMinute = static_cast<WORD>(Wrap(time.wMinute + nStep, 0, 59));
      break;
    case CDateTimeField::Second:
      time.wSecond = static_cast<WORD>(Wrap(time.wSecond + nStep, 0, 59));
      break;
    case CDateTimeField::AmPm:
      // Two halves make both directions the same, so the sign of nStep does not matter: 9 becomes
      // 21 and 21 becomes 9.
      time.wHour = static_cast<WORD>((time.wHour + 12) % 24);
      break;
    default:
      return;
  }
  ApplyUserTime(hWnd, picker, time);
}

void SelectField(HWND hWnd, CPickerState& picker, int nIndex) {
  // Choosing the field that is already selected keeps its half-typed digits; moving to another
  // field drops them.
  if (nIndex == picker.nSelected) return;
  picker.nSelected = nIndex;
  picker.typed.Empty();
  Invalidate(hWnd);
}

// Skips segments that cannot be edited. With five segments of which 0, 2 and 4 are editable, a
// step of -1 from 0 wraps to 4. The last round comes back to the starting segment, so a lone
// editable field stays selected.
void MoveSelection(HWND hWnd, CPickerState& picker, int nStep) {
  const int count = static_cast<int>(picker.segments.size());
  if (picker.nSelected < 0) return;
  for (int i = 1; i <= count; ++i) {
    const int index = Wrap(picker.nSelected + nStep * i, 0, count - 1);
    if (AfxIsEditableDateTimeSegment(picker.segments[static_cast<std::size_t>(index)])) {
      SelectField(hWnd, picker, index);
      return;
    }
  }
}

// A full field hands the typing on to the next editable field; the last
// one keeps it, so that a further digit starts that field again.
void AdvanceSelection(HWND hWnd, CPickerState& picker) {
  // The search runs forward only and does not wrap, unlike MoveSelection.
  const int count = static_cast<int>(picker.segments.size());
  for (int i = picker.nSelected + 1; i < count; ++i) {
    if (AfxIsEditableDateTimeSegment(picker.segments[static_cast<std::size_t>(i)])) {
      SelectField(hWnd, picker, i);
      return;
    }
  }
  picker.typed.Empty();
}

// The digits a field takes and the values they may form.
struct CTypedRange {
  int nDigits;
  int nLow;
  int nHigh;
};

CTypedRange TypedRangeOf(CDateTimeField field, const SYSTEMTIME& time) {
  switch (field) {
    case CDateTimeField::Year:
      return {4, kMinYear, kMaxYear};
    case CDateTimeField::Month:
      return {2, 1, 12};
    case CDateTimeField::Day:
      // The day's upper limit follows the month and year now stored, so it decides when typing is
      // complete: in a 28-day February a first digit of 3 fills the field, in a 30-day month it
      // waits for a second digit.
      return {2, 1, DaysInMonth(time.wYear, time.wMonth)};
    case CDateTimeField::Hour12:
      return {2, 1, 12};
    case CDateTimeField::Hour24:
      return {2, 0, 23};
    case CDateTimeField::Minute:
    case CDateTimeField::Second:
      return {2, 0, 59};
    default:
      return {0, 0, 0};
  }
}

// Digits take effect as soon as they form a value in range, so typing 12 into a month first
// applies 1 and then 12, and the parent can be told of both. Nothing is typed while the picker has
// no date.
void TypeCharacter(HWND hWnd, CPickerState& picker, UINT nChar) {
  if (picker.bNoDate || picker.nSelected < 0) return;
  const CDateTimeField field = picker.segments[static_cast<std::size_t>(picker.nSelected)].field;
  SYSTEMTIME time = picker.time;
  if (field == CDateTimeField::AmPm) {
    // Setting bit 0x20 turns an ASCII capital into its small letter, so A and a act alike. Hours
    // already in the chosen half stay unchanged.
    const char letter = static_cast<char>(nChar | 0x20);
    if (letter == 'a' && time.wHour >= 12) time.wHour = static_cast<WORD>(time.wHour - 12);
    if (letter == 'p' && time.wHour < 12) time.wHour = static_cast<WORD>(time.wHour + 12);
    if (letter == 'a' || letter == 'p') ApplyUserTime(hWnd, picker, time);
    return;
  }
  if (nChar < '0' || nChar > '9') return;
  const CTypedRange range = TypedRangeOf(field, time);
  CString typed = picker.typed + static_cast<char>(nChar);
  // A digit that would overrun the field begins a new entry: 1 then 5 in a month makes 15, above
  // 12, so the entry becomes 5. That in turn is full, since 50 is above 12.
  if (typed.GetLength() > range.nDigits || std::atoi(typed) > range.nHigh) typed = CString(static_cast<char>(nChar));
  picker.typed = typed;
  const int value = std::atoi(typed);
  // The field is full once no further digit could follow: all its digits
  // typed, or a first digit such as 3 for the hour.
  const bool full = typed.GetLength() >= range.nDigits || value * 10 > range.nHigh;
  // A leading 0 in a month is below the range but not full, so it stays on show and waits; a
  // following 5 makes 05, which is applied as 5.
  picker.bTypedApplied = value >= range.nLow && value <= range.nHigh;
  if (!picker.bTypedApplied) {
    // Full digits that form no value, such as 00 for a month, are dropped.
    if (full) picker.typed.Empty();
    Invalidate(hWnd);
    return;
  }
  switch (field) {
    case CDateTimeField::Year:
      time.wYear = static_cast<WORD>(value);
      break;
    case CDateTimeField::Month:
      time.wMonth = static_cast<WORD>(value);
      break;
    case CDateTimeField::Day:
      time.wDay = static_cast<WORD>(value);
      break;
    case CDateTimeField::Hour12:
      // The remainder turns 12 into 0 before the half of the day is added back: 12 typed in the
      // afternoon gives hour 12, in the morning hour 0.
      time.wHour = static_cast<WORD>(value % 12 + (time.wHour >= 12 ? 12 : 0));
      break;
    case CDateTimeField::Hour24:
      time.wHour = static_cast<WORD>(value);
      break;
    case CDateTimeField::Minute:
      time.wMinute = static_cast<WORD>(value);
      break;
    case CDateTimeField::Second:
      time.wSecond = static_cast<WORD>(value);
      break;
    default:
      return;
  }
  ApplyUserTime(hWnd, picker, time);
  if (full) AdvanceSelection(hWnd, picker);
}

// Acts only with DTS_SHOWNONE and only on a real change. As checked is the opposite of bNoDate,
// callers toggle the box by passing the current bNoDate.
void SetChecked(HWND hWnd, CPickerState& picker, bool bChecked) {
  if ((picker.Style() & DTS_SHOWNONE) == 0 || picker.bNoDate != bChecked) return;
  picker.bNoDate = !bChecked;
  picker.typed.Empty();
  Invalidate(hWnd);
  NotifyChange(hWnd);
}

LOGFONT FontOf(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  LOGFONT logFont{};
  if (state != nullptr && state->hFont != nullptr) GetObject(state->hFont, sizeof(logFont), &logFont);
  return logFont;
}

// Paint and OnClick both start the text after this width, so they must keep using the same value.
int CheckBoxWidth(const CPickerState& picker) {
  return (picker.Style() & DTS_SHOWNONE) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

// Tests the button strip at the right edge first, then the check box, then the text. Without a
// date only the check box responds, since StepField also refuses.
void OnClick(HWND hWnd, CPickerState& picker, CPoint point) {
  CRect client;
  GetClientRect(hWnd, &client);
  const int buttonWidth = GetSystemMetrics(SM_CXVSCROLL);
  if (point.x >= client.right - buttonWidth) {
    // The spin buttons change the selected field; the drop-down button
    // has no calendar to show.
    if ((picker.Style() & DTS_UPDOWN) != 0) StepField(hWnd, picker, point.y < client.Height() / 2 ? 1 : -1);
    return;
  }
  if (point.x < CheckBoxWidth(picker)) {
    SetChecked(hWnd, picker, picker.bNoDate);
    return;
  }
  if (picker.bNoDate) return;
  const LOGFONT logFont = FontOf(hWnd);
  int x = CheckBoxWidth(picker) + kTextMargin;
  for (int i = 0; i < static_cast<int>(picker.segments.size()); ++i) {
    const CString text = picker.SegmentText(i);
    // Adds up segment widths until one passes the click. With segments 10 and 5 wide and text
    // starting at 2, a click at x 13 falls in the second, which ends at 17. A click on a segment
    // that cannot be edited leaves the selection alone.
    const int right = x + AfxTextWidth(logFont, text, text.GetLength());
    if (point.x < right) {
      if (AfxIsEditableDateTimeSegment(picker.segments[static_cast<std::size_t>(i)])) SelectField(hWnd, picker, i);
      return;
    }
    x = right;
  }
}

void Paint(HWND hWnd, const CPickerState& picker) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (hDC != nullptr && state != nullptr) {
    const HGDIOBJ oldFont = state->hFont != nullptr ? SelectObject(hDC, state->hFont) : nullptr;
    SetTextColor(hDC, GetSysColor(picker.bNoDate ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    const int left = CheckBoxWidth(picker) + kTextMargin;
    // Only a focused picker with a date and a selected field is drawn in three pieces; otherwise
    // the text goes out as one string.
    const bool marked = GetFocus() == hWnd && !picker.bNoDate && picker.nSelected >= 0;
    if (!marked) {
      const CString text = picker.DisplayText(false);
      TextOut(hDC, left, 0, text, text.GetLength());
    } else {
      // The selected field in the selection's colours, as the focused
      // control shows it.
      CString before;
      CString after;
      for (int i = 0; i < static_cast<int>(picker.segments.size()); ++i) {
        if (i < picker.nSelected) before += picker.SegmentText(i);
        if (i > picker.nSelected) after += picker.SegmentText(i);
      }
      const CString field = picker.SegmentText(picker.nSelected);
      const LOGFONT logFont = FontOf(hWnd);
      // Each piece starts where the measured width of the earlier ones ends.
      const int fieldLeft = left + AfxTextWidth(logFont, before, before.GetLength());
      const int afterLeft = fieldLeft + AfxTextWidth(logFont, field, field.GetLength());
      if (!before.IsEmpty()) TextOut(hDC, left, 0, before, before.GetLength());
      const COLORREF text = SetTextColor(hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
      const COLORREF back = SetBkColor(hDC, GetSysColor(COLOR_HIGHLIGHT));
      // Opaque mode makes TextOut fill the background behind the field with the highlight colour.
      // Mode and both colours are put back before the rest of the text is drawn.
      const int mode = SetBkMode(hDC, OPAQUE);
      TextOut(hDC, fieldLeft, 0, field, field.GetLength());
      SetBkMode(hDC, mode);
      SetBkColor(hDC, back);
      SetTextColor(hDC, text);
      if (!after.IsEmpty()) TextOut(hDC, afterLeft, 0, after, after.GetLength());
    }
    if (oldFont != nullptr) SelectObject(hDC, oldFont);
  }
  // Runs even when nothing was drawn, since each BeginPaint needs its EndPaint.
  EndPaint(hWnd, &paint);
}

LRESULT GetText(const CPickerState& picker, WPARAM wParam, LPARAM lParam) {
  const CString text = picker.DisplayText(false);
  LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
  if (buffer == nullptr || wParam == 0) return 0;
  // wParam counts the terminating null, so a size of 5 copies at most 4 characters: 1/1/2000 is
  // returned as 1/1/ with length 4.
  const int length = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
  std::copy(static_cast<LPCTSTR>(text), static_cast<LPCTSTR>(text) + length, buffer);
  buffer[length] = '\0';
  return length;
}

// Checks everything before changing anything, so a FALSE answer leaves the picker as it was. A
// valid time outside the range is moved to the nearest bound, not refused.
LRESULT SetSystemTime(HWND hWnd, CPickerState& picker, WPARAM wParam, LPARAM lParam) {
  if (wParam == GDT_NONE) {
    if ((picker.Style() & DTS_SHOWNONE) == 0) return FALSE;
    picker.bNoDate = true;
  } else {
    const SYSTEMTIME* time = reinterpret_cast<const SYSTEMTIME*>(lParam);
    if (wParam != GDT_VALID || time == nullptr || !IsValid(*time)) return FALSE;
    picker.time = ClampToRange(picker, *time);
    picker.bNoDate = false;
  }
  picker.typed.Empty();
  Invalidate(hWnd);
  return TRUE;
}

LRESULT SetRange(HWND hWnd, CPickerState& picker, WPARAM wParam, LPARAM lParam) {
  // Other bits are ignored, and no bits at all removes both bounds. Only the array elements whose
  // flags are set are read.
  const DWORD flags = static_cast<DWORD>(wParam) & (GDTR_MIN | GDTR_MAX);
  const SYSTEMTIME* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
  if (flags != 0 && range == nullptr) return FALSE;
  if ((flags & GDTR_MIN) != 0 && !IsValid(range[0])) return FALSE;
  if ((flags & GDTR_MAX) != 0 && !IsValid(range[1])) return FALSE;
  // Bounds in reverse order are refused, because ClampToRange could not satisfy both. Equal bounds
  // are allowed and pin the value.
  if (flags == (GDTR_MIN | GDTR_MAX) && Key(range[0]) > Key(range[1])) return FALSE;
  picker.rangeFlags = flags;
  picker.range[0] = (flags & GDTR_MIN) != 0 ? range[0] : SYSTEMTIME{};
  picker.range[1] = (flags & GDTR_MAX) != 0 ? range[1] : SYSTEMTIME{};
  // The current value may lie outside the new bounds and is moved inside at once, without a
  // notification.
  picker.time = ClampToRange(picker, picker.time);
  Invalidate(hWnd);
  return TRUE;
}

LRESULT CALLBACK PickerWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    CWindowState* state = AfxLookUpWindow(hWnd);
    auto picker = std::make_unique<CPickerState>();
    // Must come before SetFormat, which reads the window's style through this handle.
    picker->hWnd = hWnd;
    SetDayOfWeek(picker->time);
    SetFormat(*picker, nullptr);
    state->extra = std::move(picker);
    return DefWindowProc(hWnd, message, wParam, lParam);
  }
  CPickerState* picker = PickerOf(hWnd);
  // Messages that arrive before the state exists get the default handling.
  if (picker == nullptr) return DefWindowProc(hWnd, message, wParam, lParam);
  switch (message) {
    case DTM_GETSYSTEMTIME: {
      SYSTEMTIME* time = reinterpret_cast<SYSTEMTIME*>(lParam);
      if (time == nullptr) return GDT_ERROR;
      // The caller's record is left untouched when there is no date.
      if (picker->bNoDate) return GDT_NONE;
      *time = picker->time;
      return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME:
      return SetSystemTime(hWnd, *picker, wParam, lParam);
    case DTM_GETRANGE:
      // A null array is allowed: the caller then learns only which bounds are set.
      if (SYSTEMTIME* range = reinterpret_cast<SYSTEMTIME*>(lParam)) {
        range[0] = picker->range[0];
        range[1] = picker->range[1];
      }
      return picker->rangeFlags;
    case DTM_SETRANGE:
      return SetRange(hWnd, *picker, wParam, lParam);
    case DTM_SETFORMAT:
      SetFormat(*picker, reinterpret_cast<LPCTSTR>(lParam));
      Invalidate(hWnd);
      return TRUE;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT:
          MoveSelection(hWnd, *picker, -1);
          return 0;
        case VK_RIGHT:
          MoveSelection(hWnd, *picker, 1);
          return 0;
        case VK_UP:
          StepField(hWnd, *picker, 1);
          return 0;
        case VK_DOWN:
          StepField(hWnd, *picker, -1);
          return 0;
        case VK_SPACE:
          SetChecked(hWnd, *picker, picker->bNoDate);
          return 0;
        default:
          break;
      }
      break;
    case WM_CHAR:
      TypeCharacter(hWnd, *picker, static_cast<UINT>(wParam));
      return 0;
    // A quick second press turns the spin buttons again.
    case WM_LBUTTONDOWN:
    // SetFocus runs other handlers, which may change or end this window, so the picker is looked
    // up again before the click is handled. The casts to SHORT keep negative coordinates negative.
    case WM_LBUTTONDBLCLK:
      SetFocus(hWnd);
      if (CPickerState* after = PickerOf(hWnd)) {
        OnClick(hWnd, *after, CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))));
      }
      return 0;
    case WM_SETFOCUS:
      Invalidate(hWnd);
      return 0;
    case WM_KILLFOCUS:
      // An unfinished entry is abandoned when the focus leaves, and the field shows the stored
      // value again.
      picker->typed.Empty();
      Invalidate(hWnd);
      return 0;
    case WM_GETTEXT:
      return GetText(*picker, wParam, lParam);
    case WM_GETTEXTLENGTH:
      // Measures the same text that GetText copies, so a buffer one character longer holds it all.
      return picker->DisplayText(false).GetLength();
    case WM_PAINT:
      Paint(hWnd, *picker);
      return 0;
    default:
      break;
  }
  return DefWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace

BOOL AFXAPI AfxRegisterDateTimePickClass() {
  WNDCLASS picker{};
  // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK, which the window procedure
  // handles like a first press.
  picker.style = CS_DBLCLKS | CS_GLOBALCLASS;
  picker.lpfnWndProc = &PickerWindowProc;
  // A class background given as a system colour is its index plus one, which keeps index 0
  // distinct from a null brush.
  picker.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1));
  picker.lpszClassName = DATETIMEPICK_CLASS;
  return AfxRegisterSystemClass(picker);
}
