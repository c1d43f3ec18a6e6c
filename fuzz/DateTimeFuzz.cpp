// Dates and times read and written from arbitrary texts: ParseDateTime with
// each option flag, Format of COleDateTime and CTime (local and GMT) with
// arbitrary patterns, and the picker's display format language. A date that
// was read, written in full and read again is the same moment.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/afx.h"
#include "platform/headless/controls/DateTimePickerFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzInput input(data, size);
  const DWORD flags = input.Number<std::uint8_t>() & (VAR_TIMEVALUEONLY | VAR_DATEVALUEONLY);
  const double number = input.Number<double>();
  const std::int64_t seconds = input.Number<std::int64_t>();
  SYSTEMTIME fields{};
  fields.wYear = input.Number<WORD>();
  fields.wMonth = input.Number<WORD>();
  fields.wDay = input.Number<WORD>();
  fields.wHour = input.Number<WORD>();
  fields.wMinute = input.Number<WORD>();
  fields.wSecond = input.Number<WORD>();
  const CString text(input.Text());
  const CString pattern(input.Text());

  COleDateTime parsed;
  if (parsed.ParseDateTime(text, flags) && parsed.GetStatus() == COleDateTime::valid) {
    COleDateTime again;
    const CString written = parsed.Format("%Y-%m-%d %H:%M:%S");
    if (!again.ParseDateTime(written) || again != parsed) std::abort();
  }
  parsed.Format(pattern);

  COleDateTime fromNumber(number);
  fromNumber.Format(pattern);
  COleDateTime fromFields(fields);
  fromFields.Format(pattern);
  SYSTEMTIME back{};
  if (fromFields.GetAsSystemTime(back) && COleDateTime(back) != fromFields) std::abort();

  const CTime time(static_cast<time64_t>(seconds));
  time.Format(pattern);
  time.FormatGmt(pattern);

  for (const CDateTimeSegment& segment : AfxParseDateTimeFormat(pattern)) {
    AfxFormatDateTimeSegment(segment, fields);
    AfxIsEditableDateTimeSegment(segment);
  }
  return 0;
}
