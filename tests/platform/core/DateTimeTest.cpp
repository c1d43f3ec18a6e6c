// COleDateTime: day numbers and calendar fields, rounding, range, status,
// comparison, formatting and parsing.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/platform/core/DateTimeFields.h"

namespace {

using datetime_test::DateTimeFields;
using datetime_test::Describe;
using datetime_test::ExpectFields;
using datetime_test::kSecond;

// Checks one date type through three views of a value: the day number in m_dt, the calendar fields
// and the text forms. The whole part of the day number counts days from 30 December 1899, and the
// fraction is the time of day counted forward even when the number is negative, so -1.25 is 29
// December 1899, 06:00. A status kept beside the number decides whether the getters, Format and
// GetAsSystemTime give an answer at all. Tables of cases run under SCOPED_TRACE so that a failure
// names its row, while the walk over the full range derives its expectations from a calendar it
// steps itself.
TEST(COleDateTimeTest, FieldsAndDayNumbersConvertBothWays) {
  struct Case {
    DateTimeFields fields;
    double date;
    int dayOfWeek;  // 1 Sunday
    // Counted from 1, so 1 January is 1 and 31 December of the leap year 2004 is 366.
    int dayOfYear;
  };
  // The rows sit on the edges of the conversion: day 0 and its neighbours, the end of February in
  // common and leap years, and both ends of the range. On a negative day the seconds are
  // subtracted, so the last second of 1 January 100 is -657434 minus 86399 seconds.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0, 7, 364},
      {{1899, 12, 30, 12, 0, 0}, 0.5, 7, 364},
      {{1899, 12, 29, 6, 0, 0}, -1.25, 6, 363},
      {{1899, 12, 31, 18, 0, 0}, 1.75, 1, 365},
      {{1900, 2, 28, 0, 0, 0}, 60.0, 4, 59},
      {{1900, 3, 1, 0, 0, 0}, 61.0, 5, 60},  // 1900 is not a leap year
      {{1970, 1, 1, 0, 0, 0}, 25569.0, 5, 1},
      {{2000, 2, 29, 0, 0, 0}, 36585.0, 3, 60},  // 2000 is
      {{2000, 3, 1, 0, 0, 0}, 36586.0, 4, 61},
      {{2004, 2, 29, 23, 59, 59}, 38046.0 + 86399 * kSecond, 1, 60},
      {{2004, 5, 1, 9, 5, 30}, 38108.0 + (9 * 3600 + 5 * 60 + 30) * kSecond, 7, 122},
      {{2004, 12, 31, 0, 0, 0}, 38352.0, 6, 366},
      {{1800, 1, 1, 12, 0, 0}, -36522.5, 4, 1},
      {{1600, 2, 29, 0, 0, 1}, -109512.0 - kSecond, 3, 60},
      {{100, 1, 1, 0, 0, 0}, -657434.0, 6, 1},
      {{100, 1, 1, 23, 59, 59}, -657434.0 - 86399 * kSecond, 6, 1},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0, 6, 365},
      {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399 * kSecond, 6, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.fields));
    const DateTimeFields& f = c.fields;
    const COleDateTime fromFields(f.year, f.month, f.day, f.hour, f.minute, f.second);
    EXPECT_EQ(COleDateTime::valid, fromFields.GetStatus());
    // The tolerance is about 86 microseconds. Near day 2958465 adjacent doubles are already some
    // 4.7e-10 apart, so a much tighter bound would fail on representation alone.
    EXPECT_NEAR(c.date, fromFields.m_dt, 1e-9);
    const COleDateTime fromDate(c.date);
    ExpectFields(f, fromDate);
    EXPECT_EQ(c.dayOfWeek, fromDate.GetDayOfWeek());
    EXPECT_EQ(c.dayOfYear, fromDate.GetDayOfYear());
    SYSTEMTIME record{};
    ASSERT_TRUE(fromDate.GetAsSystemTime(record));
    EXPECT_EQ(f.year, record.wYear);
    EXPECT_EQ(f.month, record.wMonth);
    // SYSTEMTIME counts weekdays from 0 for Sunday, GetDayOfWeek from 1.
    EXPECT_EQ(c.dayOfWeek - 1, record.wDayOfWeek);
    EXPECT_EQ(f.day, record.wDay);
    EXPECT_EQ(f.hour, record.wHour);
    EXPECT_EQ(f.minute, record.wMinute);
    EXPECT_EQ(f.second, record.wSecond);
    EXPECT_EQ(0, record.wMilliseconds);
  }
}

// Walks every day of the years 100 to 9999 with a calendar counted by hand,
// a varying time of day, and, on a sample of days, the C++ library's own
// formatting in the classic locale as a second opinion on names and weeks.
// The C runtime's strftime is the reference for the names and numbers;
// Windows' formats no year before 1900.
bool CRuntimeFormatsYear(int year) {
#ifdef _WIN32
  return year >= 1900;
#else
  (void)year;
  return true;
#endif
}

TEST(COleDateTimeTest, EveryDayOfTheRangeRoundTrips) {
  const int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The calendar starts on the day numbered -657434. Here weekday counts from 0 for Sunday and
  // yearDay from 0 for 1 January, as std::tm does, so both can be copied into it unchanged.
  int year = 100, month = 1, day = 1, weekday = 5 /* Friday */, yearDay = 0;
  int failures = 0;
  // Five failures end the walk, because an error in the calendar arithmetic would otherwise be
  // reported for millions of days.
  for (long long dayNumber = -657434; dayNumber <= 2958465 && failures < 5; ++dayNumber) {
    // Gives neighbouring days very different times. 7919 shares no factor with 86400, so 86400
    // consecutive days meet each second of the day once. The remainder is negative for a negative
    // day, hence the added 86400: day 1 gets 7919, or 02:11:59, and day -1 gets -7919 + 86400 =
    // 78481, or 21:48:01. The product passes 32 bits, which is why dayNumber is a long long.
    const int second = static_cast<int>((dayNumber * 7919 % 86400 + 86400) % 86400);
    const int hour = second / 3600, minute = second / 60 % 60, sec = second % 60;
    COleDateTime value;
    value.SetDateTime(year, month, day, hour, minute, sec);
    // The time moves the number away from zero on both sides, so day -1 at 06:00 is -1.25 and not
    // -0.75.
    const double expected = dayNumber >= 0 ? dayNumber + second * kSecond : dayNumber - second * kSecond;
    SYSTEMTIME record{};
    // Both directions are checked: fields to number through SetDateTime, then number to fields
    // through a second object. The order of the && operands matters, since GetAsSystemTime must
    // fill record before its fields are read.
    const bool same = value.GetStatus() == COleDateTime::valid && std::fabs(value.m_dt - expected) < 1e-8 &&
                      COleDateTime(expected).GetAsSystemTime(record) && record.wYear == year &&
                      record.wMonth == month && record.wDay == day && record.wHour == hour &&
                      record.wMinute == minute && record.wSecond == sec && record.wDayOfWeek == weekday;
    if (!same) {
      ++failures;
      ADD_FAILURE() << "day " << dayNumber << " is " << Describe({year, month, day, hour, minute, sec});
    }
    // 97 is not a multiple of 7, so the sampled days move through all the weekdays instead of
    // staying on one.
    if (dayNumber % 97 == 0 && CRuntimeFormatsYear(year)) {
      std::tm tm{};
      // put_time prints the members as given and does not work out the weekday or day of the year,
      // so all the fields the pattern uses are set here. tm_year counts from 1900 and is negative
      // for earlier years.
      tm.tm_year = year - 1900;
      tm.tm_mon = month - 1;
      tm.tm_mday = day;
      tm.tm_hour = hour;
      tm.tm_min = minute;
      tm.tm_sec = sec;
      tm.tm_wday = weekday;
      tm.tm_yday = yearDay;
      const char* const pattern = "%a %A %b %B %d %H %I %j %m %M %p %S %U %w %W %y";
      std::ostringstream classic;
      // Without this the stream would take its names from the global C++ locale.
      classic.imbue(std::locale::classic());
      classic << std::put_time(&tm, pattern);
      if (classic.str() != value.Format(pattern).Str()) {
        ++failures;
        ADD_FAILURE() << "day " << dayNumber << ": " << value.Format(pattern) << " != " << classic.str();
      }
    }
    weekday = (weekday + 1) % 7;
    ++yearDay;
    // The Gregorian rule is applied to the whole range, also to years before that calendar was
    // introduced: 1900 has 28 days in February, 2000 has 29.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (++day > daysInMonth[month - 1] + (month == 2 && leap ? 1 : 0)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
        // Must come after the increment above, so that 1 January starts again at 0.
        yearDay = 0;
      }
    }
  }
  // Stepping past 31 December 9999 leaves the year at 10000. A walk cut short by failures stops in
  // an earlier year and fails here too.
  EXPECT_EQ(10000, year);
}

// Fields come from the nearest whole second, and the rounding may carry into the next minute, day
// or month. Truncation would not do: a third of a day has no exact binary form and could come out
// as 07:59:59 instead of 08:00:00.
TEST(COleDateTimeTest, DayNumbersRoundToTheNearestSecond) {
  struct Case {
    const char* name;
    double date;
    DateTimeFields expected;
  };
  // For negative numbers the rounding still goes forward in time. -1 - (1 - 0.1 s) is 29 December
  // at 23:59:59.9 and becomes midnight on the 30th, although the nearest whole number is -2.
  // Numbers between -1 and 0 fall on day 0 itself, so -0.25 is 06:00 on the 30th.
  const Case cases[] = {
      {"half a day", 0.5, {1899, 12, 30, 12, 0, 0}},
      {"just under half a second", 0.49 * kSecond, {1899, 12, 30, 0, 0, 0}},
      {"just over half a second", 0.51 * kSecond, {1899, 12, 30, 0, 0, 1}},
      {"a hair before midnight", 1.0 - 0.1 * kSecond, {1899, 12, 31, 0, 0, 0}},
      {"a third of a day", 2.0 + 1.0 / 3.0, {1900, 1, 1, 8, 0, 0}},
      {"negative, time counted from the day start", -1.25, {1899, 12, 29, 6, 0, 0}},
      {"negative fraction below a day", -0.25, {1899, 12, 30, 6, 0, 0}},
      {"negative, a moment after the day starts", -2.0 - 0.1 * kSecond, {1899, 12, 28, 0, 0, 0}},
      {"negative, rounds into the next day", -1.0 - (1.0 - 0.1 * kSecond), {1899, 12, 30, 0, 0, 0}},
      {"first day, rounds into the second", -657434.0 - 86399.6 * kSecond, {100, 1, 2, 0, 0, 0}},
      {"first day, last second", -657434.0 - 86399.4 * kSecond, {100, 1, 1, 23, 59, 59}},
      {"last day, last second", 2958465.0 + 86399.4 * kSecond, {9999, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFields(c.expected, COleDateTime(c.date));
  }
}

// The range is judged after rounding: 86399.6 seconds into the last day is already the year 10000
// and is refused, while 86399.4 in the test above is still accepted.
TEST(COleDateTimeTest, OutsideTheYears100To9999IsInvalid) {
  // NaN compares false with everything, so a test of the form "below the minimum or above the
  // maximum" would let it through. The huge values must be caught before any conversion to an
  // integer, which would be undefined for them.
  const double outside[] = {
      -657435.0,                      // 31 December 99
      -657435.0 - 0.5,                // 31 December 99, 12:00
      2958466.0,                      // 1 January 10000
      2958465.0 + 86399.6 * kSecond,  // rounds into 10000
      -1e300,
      1e300,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
  };
  for (double date : outside) {
    SCOPED_TRACE(testing::Message() << "date " << date);
    const COleDateTime value(date);
    EXPECT_EQ(COleDateTime::invalid, value.GetStatus());
    EXPECT_EQ(AFX_OLE_DATETIME_ERROR, value.GetYear());
    EXPECT_STREQ("", value.Format("%Y"));
    SYSTEMTIME record{};
    EXPECT_FALSE(value.GetAsSystemTime(record));
  }
  COleDateTime assigned;
  // Assigning a number sets the status afresh in both directions, so an invalid object recovers
  // with the next good value.
  assigned = 2958466.0;
  EXPECT_EQ(COleDateTime::invalid, assigned.GetStatus());
  assigned = 2958465.0;
  EXPECT_EQ(COleDateTime::valid, assigned.GetStatus());
  // A valid status set by hand on an unconvertible value still gives nothing.
  COleDateTime forced(1e9);
  forced.SetStatus(COleDateTime::valid);
  EXPECT_EQ(AFX_OLE_DATETIME_ERROR, forced.GetMonth());
  EXPECT_STREQ("", forced.Format("%Y"));
}

// A bad field is refused, not carried over: 30 February does not turn into 1 March, nor 24:00 into
// the next day. The returned number is 0 on success and 1 on refusal, matching the values of the
// valid and invalid statuses.
TEST(COleDateTimeTest, SetDateTimeRejectsImpossibleFields) {
  const DateTimeFields impossible[] = {
      {99, 12, 31, 23, 59, 59}, {10000, 1, 1, 0, 0, 0}, {2004, 0, 1, 0, 0, 0},  {2004, 13, 1, 0, 0, 0},
      {2004, 5, 0, 0, 0, 0},    {2004, 5, 32, 0, 0, 0}, {2004, 4, 31, 0, 0, 0}, {2004, 2, 30, 0, 0, 0},
      {1900, 2, 29, 0, 0, 0},   {2100, 2, 29, 0, 0, 0}, {2004, 5, 1, 24, 0, 0}, {2004, 5, 1, 0, 60, 0},
      {2004, 5, 1, 0, 0, 60},   {2004, 5, 1, -1, 0, 0}, {2004, 5, 1, 0, -1, 0}, {-2004, 5, 1, 0, 0, 0},
  };
  for (const DateTimeFields& f : impossible) {
    SCOPED_TRACE(Describe(f));
    // Starting from a recognisable number shows that a refused call changes the status but leaves
    // m_dt alone. A failed ParseDateTime differs: it resets m_dt to 0.
    COleDateTime value(0.75);
    EXPECT_EQ(1, value.SetDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second));
    EXPECT_EQ(COleDateTime::invalid, value.GetStatus());
    EXPECT_EQ(0.75, value.m_dt);
    EXPECT_EQ(AFX_OLE_DATETIME_ERROR, value.GetDay());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).GetStatus());
  }
  COleDateTime value;
  // Starting from null shows that a successful call also restores the valid status.
  value.SetStatus(COleDateTime::null);
  EXPECT_EQ(0, value.SetDateTime(2000, 2, 29, 1, 2, 3));
  EXPECT_EQ(COleDateTime::valid, value.GetStatus());
  EXPECT_EQ(0, value.SetDate(2004, 5, 1));
  ExpectFields({2004, 5, 1, 0, 0, 0}, value);
  // SetDate and SetTime each replace the whole value. The date set just before is gone, and the
  // time lands on day 0, 30 December 1899.
  EXPECT_EQ(0, value.SetTime(9, 5, 0));
  ExpectFields({1899, 12, 30, 9, 5, 0}, value);
  EXPECT_EQ(1, value.SetTime(9, 60, 0));
  EXPECT_EQ(1, value.SetDate(2004, 2, 30));
}

// The status is stored apart from the number. Invalid and null both silence the getters, Format
// and GetAsSystemTime, whatever m_dt holds.
TEST(COleDateTimeTest, StatusGovernsEveryAnswer) {
  const COleDateTime fresh;
  EXPECT_EQ(0.0, fresh.m_dt);
  EXPECT_EQ(COleDateTime::valid, fresh.GetStatus());
  ExpectFields({1899, 12, 30, 0, 0, 0}, fresh);
  EXPECT_EQ(0, COleDateTime::valid);
  EXPECT_EQ(1, COleDateTime::invalid);
  EXPECT_EQ(2, COleDateTime::null);

  for (COleDateTime::DateTimeStatus status : {COleDateTime::invalid, COleDateTime::null}) {
    SCOPED_TRACE(testing::Message() << "status " << status);
    COleDateTime value(2004, 5, 1, 9, 5, 0);
    value.SetStatus(status);
    EXPECT_EQ(status, value.GetStatus());
    const int fields[] = {value.GetYear(),   value.GetMonth(),  value.GetDay(),       value.GetHour(),
                          value.GetMinute(), value.GetSecond(), value.GetDayOfWeek(), value.GetDayOfYear()};
    for (int field : fields) EXPECT_EQ(AFX_OLE_DATETIME_ERROR, field);
    EXPECT_STREQ("", value.Format("%Y-%m-%d"));
    SYSTEMTIME record{};
    // A marker that shows a refused call leaves the caller's record untouched.
    record.wYear = 1234;
    EXPECT_FALSE(value.GetAsSystemTime(record));
    EXPECT_EQ(1234, record.wYear);
    // Nothing was lost while the status was not valid: setting it back brings the same date out
    // again.
    value.SetStatus(COleDateTime::valid);
    EXPECT_EQ(2004, value.GetYear());
  }
}

// Ordering cannot compare m_dt directly. Among negative numbers of the same day the smaller one is
// the later time: -1.5 is noon and -1.25 is 06:00. Values that are not valid sort after valid
// ones, in the order valid, invalid, null.
TEST(COleDateTimeTest, ComparesByTheInstantAndThenByStatus) {
  const COleDateTime earlyOn29th(-1.25);  // 29 December 1899, 06:00
  const COleDateTime noonOn29th(-1.5);    // 29 December 1899, 12:00
  EXPECT_TRUE(earlyOn29th < noonOn29th);
  EXPECT_TRUE(noonOn29th > earlyOn29th);
  EXPECT_TRUE(noonOn29th < COleDateTime(0.0));
  EXPECT_TRUE(COleDateTime(-0.25) == COleDateTime(0.25));  // both 30 December 1899, 06:00
  EXPECT_TRUE(COleDateTime(2004, 5, 1, 9, 5, 0) == COleDateTime(2004, 5, 1, 9, 5, 0));
  EXPECT_TRUE(COleDateTime(2004, 5, 1, 9, 5, 0) != COleDateTime(2004, 5, 1, 9, 5, 1));
  EXPECT_TRUE(COleDateTime(2004, 5, 1, 9, 5, 0) <= COleDateTime(2004, 5, 1, 9, 5, 0));
  EXPECT_TRUE(COleDateTime(1800, 1, 1, 0, 0, 0) >= COleDateTime(100, 1, 1, 0, 0, 0));

  // The numbers differ on purpose. Two invalid values are equal although 1.0 and 2.0 are not, and
  // the last day of the range still sorts before an invalid value holding 1.0.
  COleDateTime invalidA(1.0), invalidB(2.0), nullValue(3.0);
  invalidA.SetStatus(COleDateTime::invalid);
  invalidB.SetStatus(COleDateTime::invalid);
  nullValue.SetStatus(COleDateTime::null);
  EXPECT_TRUE(invalidA == invalidB);
  EXPECT_TRUE(invalidA != nullValue);
  EXPECT_TRUE(COleDateTime(2958465.0) < invalidA);
  EXPECT_TRUE(invalidA < nullValue);
  EXPECT_FALSE(nullValue < invalidA);
}

// The # flag drops leading zeros from numbers, selects the long form of %c and %x, and has no
// effect on names. Unknown conversions and a lone % at the end are copied as they stand, and a
// null format gives the empty text.
TEST(COleDateTimeTest, FormatWritesEachConversion) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // Single-digit fields make the padding visible, and a Sunday separates the two week numbers.
  // With 248 days before it in the year, %U is (248 + 7 - 0) / 7 = 36, while %W, whose weeks start
  // on Monday, is (248 + 7 - 6) / 7 = 35.
  const COleDateTime sunday(2004, 9, 5, 9, 5, 7);
  const Case cases[] = {{"%Y", "2004"},
                        {"%#Y", "2004"},
                        {"%m", "09"},
                        {"%#m", "9"},
                        {"%d", "05"},
                        {"%#d", "5"},
                        {"%H", "09"},
                        {"%#H", "9"},
                        {"%M", "05"},
                        {"%#M", "5"},
                        {"%S", "07"},
                        {"%#S", "7"},
                        {"%y", "04"},
                        {"%#y", "4"},
                        {"%I", "09"},
                        {"%#I", "9"},
                        {"%p", "AM"},
                        {"%j", "249"},
                        {"%a", "Sun"},
                        {"%A", "Sunday"},
                        {"%b", "Sep"},
                        {"%B", "September"},
                        {"%w", "0"},
                        {"%U", "36"},
                        {"%W", "35"},
                        {"%c", "09/05/04 09:05:07"},
                        {"%x", "09/05/04"},
                        {"%X", "09:05:07"},
                        {"%#x", "Sunday, September 5, 2004"},
                        {"%#c", "Sunday, September 5, 2004, 09:05:07"},
                        {"%#A %#p", "Sunday AM"},
                        {"%%", "%"},
                        {"100%% %#d", "100% 5"},
                        {"", ""},
                        {"plain", "plain"},
                        {"%q%#q", "%q%#q"},
                        {"end%", "end%"},
                        {"end%#", "end%#"},
                        {"%#Y&%#m&%#d", "2004&9&5"},
                        {"%#H:%M", "9:05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_STREQ(c.expected, sunday.Format(c.format));
  }
  EXPECT_STREQ("", sunday.Format(nullptr));

  struct Other {
    COleDateTime value;
    const char* format;
    const char* expected;
  };
  // The edges of the 12-hour clock and of the year: hours 0 and 12 both print as 12, a year ending
  // in 00 keeps one zero under %#y, and 1 January 2006, a Sunday, opens week 1 of %U but is still
  // in week 0 of %W.
  const Other others[] = {
      {COleDateTime(2004, 12, 31, 23, 45, 0), "%I %p %j %#j %U %W", "11 PM 366 366 52 52"},
      {COleDateTime(2004, 1, 1, 0, 30, 0), "%I %#I %p %j %#j", "12 12 AM 001 1"},
      {COleDateTime(2004, 1, 1, 12, 0, 0), "%I %p", "12 PM"},
      {COleDateTime(100, 1, 2, 0, 0, 0), "%Y %#Y %y %#y", "0100 100 00 0"},
      {COleDateTime(2006, 1, 1, 0, 0, 0), "%U %W %#U %#W", "01 00 1 0"},
  };
  for (const Other& c : others) {
    SCOPED_TRACE(c.format);
    EXPECT_STREQ(c.expected, c.value.Format(c.format));
  }
}

// The flag belongs to a single conversion, so %#H:%M strips the hour but keeps the minute's zero.
// The separators are copied through unchanged.
TEST(COleDateTimeTest, TheTextFormsOfDatesAndTimes) {
  const COleDateTime date(2004, 5, 1, 0, 0, 0);
  EXPECT_STREQ("2004&5&1", date.Format("%#Y&%#m&%#d"));
  EXPECT_STREQ("2004-5-1", date.Format("%#Y-%#m-%#d"));
  EXPECT_STREQ("2004-05-01", date.Format("%Y-%m-%d"));
  const COleDateTime time(1899, 12, 30, 9, 5, 0);
  EXPECT_STREQ("9&5", time.Format("%#H&%#M"));
  EXPECT_STREQ("9:05", time.Format("%#H:%M"));
  EXPECT_STREQ("09:05", time.Format("%H:%M"));
  EXPECT_STREQ("0&0", COleDateTime().Format("%#H&%#M"));
  EXPECT_STREQ("1899-12-30", COleDateTime().Format("%#Y-%#m-%#d"));
}

// Date fields are read in year, month, day order with one kind of separator, and leading zeros are
// optional. A missing date gives day 0 and a missing time gives midnight. VAR_TIMEVALUEONLY and
// VAR_DATEVALUEONLY drop the other half after reading, so a bare time read for its date alone
// yields 0.0.
TEST(COleDateTimeTest, ParseDateTimeReadsDatesAndTimes) {
  struct Case {
    const char* text;
    DWORD flags;
    DateTimeFields expected;
  };
  const Case cases[] = {
      {"2004-05-01", 0, {2004, 5, 1, 0, 0, 0}},
      {"2004-5-1", 0, {2004, 5, 1, 0, 0, 0}},
      {"2004/5/1", 0, {2004, 5, 1, 0, 0, 0}},
      {"2004/05/01 23:59", 0, {2004, 5, 1, 23, 59, 0}},
      {"2004-05-01 09:05", 0, {2004, 5, 1, 9, 5, 0}},
      {"2004-5-1 9:05:30", 0, {2004, 5, 1, 9, 5, 30}},
      {"2004-05-01 \t 09:05", 0, {2004, 5, 1, 9, 5, 0}},
      {"09:05", 0, {1899, 12, 30, 9, 5, 0}},
      {"9:05", 0, {1899, 12, 30, 9, 5, 0}},
      {"9:5", 0, {1899, 12, 30, 9, 5, 0}},
      {"23:59:58", 0, {1899, 12, 30, 23, 59, 58}},
      {"0:00", 0, {1899, 12, 30, 0, 0, 0}},
      {"  2004-05-01 09:05  ", 0, {2004, 5, 1, 9, 5, 0}},
      {"\t9:05\r\n", 0, {1899, 12, 30, 9, 5, 0}},
      {"2000-02-29", 0, {2000, 2, 29, 0, 0, 0}},
      {"0100-01-01", 0, {100, 1, 1, 0, 0, 0}},
      {"100-1-1", 0, {100, 1, 1, 0, 0, 0}},
      {"9999-12-31 23:59:59", 0, {9999, 12, 31, 23, 59, 59}},
      {"1850-06-15 18:00", 0, {1850, 6, 15, 18, 0, 0}},
      {"2004-05-01 09:05", VAR_TIMEVALUEONLY, {1899, 12, 30, 9, 5, 0}},
      {"2004-05-01 09:05", VAR_DATEVALUEONLY, {2004, 5, 1, 0, 0, 0}},
      {"09:05", VAR_DATEVALUEONLY, {1899, 12, 30, 0, 0, 0}},
      {"2004-05-01", VAR_TIMEVALUEONLY, {1899, 12, 30, 0, 0, 0}},
      {"2004-05-01", LOCALE_NOUSEROVERRIDE, {2004, 5, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" flags " << c.flags);
    COleDateTime value;
    // A successful parse has to replace this status, not just the number.
    value.SetStatus(COleDateTime::null);
    EXPECT_TRUE(value.ParseDateTime(c.text, c.flags));
    ExpectFields(c.expected, value);
    const DateTimeFields& f = c.expected;
    EXPECT_TRUE(value == COleDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second));
  }
  COleDateTime withLocale;
  EXPECT_TRUE(withLocale.ParseDateTime("9:05", 0, 0x0409));
  EXPECT_EQ(9, withLocale.GetHour());
}

// The whole text must fit: trailing characters, a third digit in a minute, mixed separators, a
// date without its day and a time placed before the date are all refused.
TEST(COleDateTimeTest, ParseDateTimeRejectsWhatItCannotRead) {
  const char* const unreadable[] = {
      "2004-13-01",
      "25:00",
      "2004-02-30",
      "abc",
      "",
      "   ",
      "12:60",
      "2004-05-01x",
      "09:05 x",
      "2004-05-01 09:05 junk",
      "2004-05-01 09:05:07 1",
      "1900-02-29",
      "0099-12-31",
      "10000-01-01",
      "2004-05",
      "2004-5/1",
      "2004--05-01",
      "2004-05-01T09:05",
      "2004-05-0109:05",
      "2004-005-01",
      "-2004-05-01",
      "9",
      "9:",
      ":05",
      "09:05:",
      "09:05:60",
      "24:00",
      "123:00",
      "9:005",
      "2004-05-01 9",
      "9:05 2004-05-01",
      "12:00 PM",
      "+9:05",
      "9.05",
  };
  struct Case {
    const char* text;
    DWORD flags;
  };
  // The flags do not excuse the half they drop: 30 February is refused even when just the time is
  // wanted. Asking for both halves alone at once is refused as well.
  std::vector<Case> cases = {{"2004-05-01 09:05", VAR_TIMEVALUEONLY | VAR_DATEVALUEONLY},
                             {"2004-02-30 09:05", VAR_TIMEVALUEONLY},
                             {"2004-05-01 25:00", VAR_DATEVALUEONLY}};
  for (const char* text : unreadable) cases.push_back({text, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" flags " << c.flags);
    // Begins with a valid, non-zero value, so the checks below prove that a failure clears the
    // number and does not merely leave it.
    COleDateTime value(2004, 5, 1, 9, 5, 0);
    EXPECT_FALSE(value.ParseDateTime(c.text, c.flags));
    EXPECT_EQ(COleDateTime::invalid, value.GetStatus());
    EXPECT_EQ(0.0, value.m_dt);
    EXPECT_STREQ("", value.Format("%Y"));
  }
  // The flags may be left out, null text is a failure like any other, and the same object can be
  // used again afterwards.
  COleDateTime value;
  EXPECT_FALSE(value.ParseDateTime(nullptr));
  EXPECT_EQ(COleDateTime::invalid, value.GetStatus());
  EXPECT_TRUE(value.ParseDateTime("9:05"));
  EXPECT_EQ(COleDateTime::valid, value.GetStatus());
}

// Format and ParseDateTime must agree on these forms, so text written by one gives back an equal
// value through the other.
TEST(COleDateTimeTest, ParserReadsBackEveryTextForm) {
  // The samples have no seconds because three of the four forms do not write them and could not
  // give them back. 29 December 1899, 00:01 is included since its day number is negative.
  const COleDateTime samples[] = {
      COleDateTime(2004, 5, 1, 9, 5, 0),   COleDateTime(100, 1, 1, 0, 0, 0),    COleDateTime(9999, 12, 31, 23, 59, 0),
      COleDateTime(1899, 12, 29, 0, 1, 0), COleDateTime(2000, 2, 29, 12, 0, 0),
  };
  const char* const forms[] = {"%#Y-%#m-%#d %#H:%M", "%Y-%m-%d %H:%M", "%Y/%m/%d %H:%M:%S", "%#Y/%#m/%#d %#H:%#M"};
  for (const COleDateTime& sample : samples) {
    for (const char* form : forms) {
      const CString text = sample.Format(form);
      SCOPED_TRACE(text);
      COleDateTime parsed;
      ASSERT_TRUE(parsed.ParseDateTime(text));
      EXPECT_TRUE(parsed == sample);
    }
  }
}

}  // namespace
