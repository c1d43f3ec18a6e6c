// SYSTEMTIME and CTime: the record's layout, seconds and local calendar
// fields, the local time offset, and independence from the process's locale
// and time zone.
#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

#include "platform/afx.h"
#include "tests/platform/core/DateTimeFields.h"

namespace {

using datetime_test::DateTimeFields;
using datetime_test::Describe;
using datetime_test::ExpectFields;

// Checks the SYSTEMTIME record and CTime, a count of seconds from the start of 1970 in UTC,
// against calendar fields and COleDateTime. Fields and Format show local time, which is the count
// shifted by one process-wide offset in minutes; FormatGmt ignores that offset. Because the
// offset, TZ and the C locale are shared by the whole process, the fixtures put them back after
// each test. The last test sets a foreign time zone and locale and expects the same output as
// before.
TEST(SystemTimeTest, HasTheWin32Layout) {
  // Eight 16-bit fields without padding. The day of the week sits between month and day, which
  // matters for the positional initialisers used below.
  EXPECT_EQ(16u, sizeof(SYSTEMTIME));
  EXPECT_EQ(0u, offsetof(SYSTEMTIME, wYear));
  EXPECT_EQ(2u, offsetof(SYSTEMTIME, wMonth));
  EXPECT_EQ(4u, offsetof(SYSTEMTIME, wDayOfWeek));
  EXPECT_EQ(6u, offsetof(SYSTEMTIME, wDay));
  EXPECT_EQ(8u, offsetof(SYSTEMTIME, wHour));
  EXPECT_EQ(10u, offsetof(SYSTEMTIME, wMinute));
  EXPECT_EQ(12u, offsetof(SYSTEMTIME, wSecond));
  EXPECT_EQ(14u, offsetof(SYSTEMTIME, wMilliseconds));
}

TEST(SystemTimeTest, COleDateTimeTakesTheCalendarFieldsOnly) {
  // The weekday is worked out from the date, Saturday here, and the milliseconds are dropped:
  // rounding 30.999 would have given 31 seconds.
  SYSTEMTIME record{2004, 5, 3 /* wrong day of week */, 1, 9, 5, 30, 999};
  const COleDateTime value(record);
  ExpectFields({2004, 5, 1, 9, 5, 30}, value);
  EXPECT_EQ(7, value.GetDayOfWeek());
  record.wDay = 31;
  record.wMonth = 4;
  EXPECT_EQ(COleDateTime::invalid, COleDateTime(record).GetStatus());
  // Month 0 and day 0 do not exist, so a cleared record is not a date.
  const SYSTEMTIME zeros{};
  COleDateTime assigned;
  assigned = zeros;
  EXPECT_EQ(COleDateTime::invalid, assigned.GetStatus());
}

// Keeps the local time offset of a test from leaking into others.
class CTimeTest : public testing::Test {
 protected:
  // Tests that expect UTC fields, and the one that expects to find an offset of 0, depend on this.
  void TearDown() override { AfxSetLocalTimeOffset(0); }
};

// 25569 is the day number of 1 January 1970, so this is 12539 days and 32730 seconds, 1083402330
// in all.
constexpr time64_t kMay2004 = (38108LL - 25569LL) * 86400 + 9 * 3600 + 5 * 60 + 30;  // 2004-05-01 09:05:30

TEST_F(CTimeTest, SecondsAndFieldsConvertBothWays) {
  struct Case {
    DateTimeFields fields;
    time64_t time;
    int dayOfWeek;
  };
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0, 5},
      {{2004, 5, 1, 9, 5, 30}, kMay2004, 7},
      {{2000, 2, 29, 23, 59, 59}, 951868799, 3},
      {{2038, 1, 19, 3, 14, 8}, 2147483648LL, 3},  // past the 32-bit count
      {{3000, 12, 31, 23, 59, 59}, 32535215999LL, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.fields));
    const DateTimeFields& f = c.fields;
    const CTime fromFields(f.year, f.month, f.day, f.hour, f.minute, f.second);
    EXPECT_EQ(c.time, fromFields.GetTime());
    const CTime fromTime(c.time);
    EXPECT_EQ(f.year, fromTime.GetYear());
    EXPECT_EQ(f.month, fromTime.GetMonth());
    EXPECT_EQ(f.day, fromTime.GetDay());
    EXPECT_EQ(f.hour, fromTime.GetHour());
    EXPECT_EQ(f.minute, fromTime.GetMinute());
    EXPECT_EQ(f.second, fromTime.GetSecond());
    EXPECT_EQ(c.dayOfWeek, fromTime.GetDayOfWeek());
    SYSTEMTIME record{};
    ASSERT_TRUE(fromTime.GetAsSystemTime(record));
    EXPECT_EQ(c.dayOfWeek - 1, record.wDayOfWeek);
    EXPECT_EQ(0, record.wMilliseconds);
    // The record carries local fields, so building a CTime from it must apply the offset the other
    // way and arrive at the same count.
    EXPECT_TRUE(CTime(record) == fromTime);
    const COleDateTime ole(fromTime);
    ExpectFields(f, ole);
  }
  EXPECT_EQ(0, CTime().GetTime());
}

// Fields that give no usable time produce a count of -1. A count outside the range gives 0 from
// the getters, unlike COleDateTime with its AFX_OLE_DATETIME_ERROR, and empty text from both
// formats.
TEST_F(CTimeTest, WhatCannotBeBrokenDownGivesNothing) {
  const DateTimeFields unrepresentable[] = {
      {1969, 12, 31, 23, 59, 59}, {3001, 1, 1, 0, 0, 0},  {2004, 2, 30, 0, 0, 0}, {2004, 13, 1, 0, 0, 0},
      {2004, 5, 1, 24, 0, 0},     {2004, 5, 1, 0, 60, 0}, {2004, 5, 1, 0, 0, 60}, {0, 1, 1, 0, 0, 0},
  };
  for (const DateTimeFields& f : unrepresentable) {
    SCOPED_TRACE(Describe(f));
    EXPECT_EQ(-1, CTime(f.year, f.month, f.day, f.hour, f.minute, f.second).GetTime());
  }
  // The last value is one second past 31 December 3000, 23:59:59, the latest time accepted above.
  for (time64_t time : {time64_t{-1}, time64_t{-86400}, time64_t{32535216000LL}}) {
    SCOPED_TRACE(testing::Message() << "time " << time);
    const CTime value(time);
    EXPECT_EQ(0, value.GetYear());
    EXPECT_EQ(0, value.GetDayOfWeek());
    EXPECT_STREQ("", value.Format("%Y"));
    EXPECT_STREQ("", value.FormatGmt("%Y"));
    SYSTEMTIME record{};
    record.wYear = 1234;
    EXPECT_FALSE(value.GetAsSystemTime(record));
    EXPECT_EQ(1234, record.wYear);
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(value).GetStatus());
  }
}

TEST_F(CTimeTest, LocalTimeFollowsTheOffsetSet) {
  EXPECT_EQ(0, AfxGetLocalTimeOffset());
  // The setter returns the offset it replaces, here the initial 0.
  EXPECT_EQ(0, AfxSetLocalTimeOffset(-300));  // five hours behind UTC
  const CTime epoch(0);
  // The lower limit applies to the count and not to the local year: 0 is a good time even though
  // it shows as 1969 here.
  EXPECT_EQ(1969, epoch.GetYear());
  EXPECT_EQ(31, epoch.GetDay());
  EXPECT_EQ(19, epoch.GetHour());
  EXPECT_STREQ("1969-12-31 19:00", epoch.Format("%Y-%m-%d %H:%M"));
  EXPECT_STREQ("1970-01-01 00:00", epoch.FormatGmt("%Y-%m-%d %H:%M"));
  // Building from fields subtracts the offset: 09:05:30 at five hours behind is 14:05:30 UTC.
  EXPECT_EQ(kMay2004 + 5 * 3600, CTime(2004, 5, 1, 9, 5, 30).GetTime());
  ExpectFields({1969, 12, 31, 19, 0, 0}, COleDateTime(epoch));

  EXPECT_EQ(-300, AfxSetLocalTimeOffset(330));  // five and a half hours ahead
  EXPECT_STREQ("1970-01-01 05:30", epoch.Format("%Y-%m-%d %H:%M"));
  EXPECT_EQ(-1, CTime(1970, 1, 1, 5, 29, 59).GetTime());  // before the first instant
  EXPECT_EQ(0, CTime(1970, 1, 1, 5, 30, 0).GetTime());

  // Static because a lambda without captures, as the handler's function pointer needs, can reach
  // no ordinary local. It is reset below in case the test runs more than once in a process.
  static int failures = 0;
  failures = 0;
  AFX_ASSERT_HANDLER previous = AfxSetAssertHandler([](const char*, int) { ++failures; });
  // A full day either way is refused: the call reports the current offset and leaves it at 330.
  EXPECT_EQ(330, AfxSetLocalTimeOffset(24 * 60));
  EXPECT_EQ(330, AfxSetLocalTimeOffset(-24 * 60));
  AfxSetAssertHandler(previous);
  EXPECT_EQ(330, AfxGetLocalTimeOffset());
#ifdef _DEBUG
  EXPECT_EQ(2, failures);
#endif
}

TEST_F(CTimeTest, ComparesAndFormats) {
  const CTime early(kMay2004), late(kMay2004 + 1);
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(early <= early);
  EXPECT_TRUE(late >= early);
  EXPECT_TRUE(early != late);
  EXPECT_TRUE(early == CTime(2004, 5, 1, 9, 5, 30));
  CTime assigned;
  assigned = kMay2004;
  EXPECT_TRUE(assigned == early);
  // The doubled percent sign is consumed first, so the #d after it is plain text and just the last
  // %#d is converted.
  EXPECT_STREQ("2004-05-01 09:05:30 Sat May %#d=1", early.Format("%Y-%m-%d %H:%M:%S %a %b %%#d=%#d"));
}

// The C runtime's ways to set and clear TZ and to read local time.
void SetTimeZone(const char* value) {
#ifdef _WIN32
  _putenv_s("TZ", value);
#else
  setenv("TZ", value, 1);
#endif
  // Makes the C library read TZ again; localtime_r is not required to do so itself.
  tzset();
}

void ClearTimeZone() {
#ifdef _WIN32
  _putenv_s("TZ", "");
#else
  unsetenv("TZ");
#endif
  tzset();
}

// The two functions take their arguments in opposite order and report success differently, 0
// against a non-null pointer.
bool LocalTime(std::time_t time, std::tm& local) {
#ifdef _WIN32
  return localtime_s(&local, &time) == 0;
#else
  return localtime_r(&time, &local) != nullptr;
#endif
}

// Sets the process's TZ and locale for one test and puts them back.
class ProcessEnvironmentTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // An unset TZ is not the same as an empty one, so its absence is remembered separately.
    m_hadTimeZone = tz != nullptr;
    if (m_hadTimeZone) m_timeZone = tz;
    // A null name queries the locale without changing it. The text is copied because a later
    // setlocale call may overwrite it.
    m_locale = std::setlocale(LC_ALL, nullptr);
  }
  void TearDown() override {
    if (m_hadTimeZone) {
      SetTimeZone(m_timeZone.c_str());
    } else {
      ClearTimeZone();
    }
    std::setlocale(LC_ALL, m_locale.c_str());
  }

 private:
  bool m_hadTimeZone = false;
  std::string m_timeZone;
  std::string m_locale;
};

std::string Results() {
  std::ostringstream out;
  const COleDateTime value(2004, 9, 5, 21, 5, 7);
  out << value.Format("%c|%#c|%x|%X|%a %A %b %B %p|%#Y-%#m-%#d %#H:%M") << '|' << value.m_dt << '|';
  COleDateTime parsed;
  // The parse has to run before m_dt is read; C++17 evaluates the operands of << from left to
  // right.
  out << parsed.ParseDateTime("2004-5-1 9:05:30") << parsed.m_dt << '|';
  const CTime time(2004, 5, 1, 9, 5, 30);
  out << time.GetTime() << '|' << CTime(0).Format("%Y-%m-%d %H:%M:%S") << '|' << COleDateTime(CTime(0)).m_dt;
  return out.str();
}

TEST_F(ProcessEnvironmentTest, ResultsDoNotDependOnTheProcessTimeZoneOrLocale) {
  const std::string before = Results();

  // Nine and a half hours east of UTC with daylight saving in May, as the C
  // library reads it; the C library's own local time shows that it applies.
  SetTimeZone("XST-9:30XDT,M3.2.0,M11.1.0");
  std::tm local{};
  // Time 0 falls in January, outside daylight saving, so local time is 09:30.
  ASSERT_TRUE(LocalTime(0, local));
  EXPECT_EQ(9, local.tm_hour);
  const char* const locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "ru_RU.UTF-8", "C.UTF-8",
                                 "German_Germany.1252", "French_France.1252"};
  for (const char* name : locales) {
    // An unknown name returns null and changes nothing, so the first installed locale is used.
    // With none installed, the time zone alone is put to the test.
    if (std::setlocale(LC_ALL, name) != nullptr) break;
  }
  EXPECT_EQ(before, Results());
}

}  // namespace
