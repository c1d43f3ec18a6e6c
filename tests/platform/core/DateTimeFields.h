// Calendar fields and their checks, shared by the date-time tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/afx.h"

namespace datetime_test {

// A plain aggregate that checks nothing, so the tests can also fill it with impossible dates.
struct DateTimeFields {
  int year, month, day, hour, minute, second;
};

inline std::string Describe(const DateTimeFields& f) {
  std::ostringstream out;
  out << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':' << f.minute << ':' << f.second;
  return out.str();
}

// Checks the status as well as the six fields, so an invalid value is reported as such.
inline void ExpectFields(const DateTimeFields& expected, const COleDateTime& value) {
  EXPECT_EQ(COleDateTime::valid, value.GetStatus());
  EXPECT_EQ(expected.year, value.GetYear());
  EXPECT_EQ(expected.month, value.GetMonth());
  EXPECT_EQ(expected.day, value.GetDay());
  EXPECT_EQ(expected.hour, value.GetHour());
  EXPECT_EQ(expected.minute, value.GetMinute());
  EXPECT_EQ(expected.second, value.GetSecond());
}

// One second as a fraction of a day, the unit in which COleDateTime counts.
constexpr double kSecond = 1.0 / 86400.0;

}  // namespace datetime_test
