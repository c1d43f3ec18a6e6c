// The IP editor's pure rules: the display text read into four fields and the
// four fields written as dotted decimal text.
#include <gtest/gtest.h>

#include "editors/IPAddressText.h"

namespace {

using IPAddressText::AddressFields;

// Each part is read as atoi reads it and cut to its low 8 bits, so no input is refused; missing,
// empty or unreadable parts give 0, and parts after the fourth are dropped.
TEST(IPAddressTextTest, ParseAddress) {
  struct Case {
    const char* name;
    const char* text;
    AddressFields fields;
  };
  // 300 is 256 + 44 and gives 44, 1024 is four times 256 and gives 0, and -1 has all bits set and
  // gives 255. 99999999999 stops at the largest int, whose low 8 bits are 255 too.
  const Case cases[] = {
      {"four parts", "10.20.30.40", {10, 20, 30, 40}},
      {"two parts", "10.1", {10, 1, 0, 0}},
      {"one part", "7", {7, 0, 0, 0}},
      {"empty", "", {0, 0, 0, 0}},
      {"low 8 bits", "300.1.1.1", {44, 1, 1, 1}},
      {"low 8 bits of each", "256.257.511.1024", {0, 1, 255, 0}},
      {"negative", "-1.0.0.0", {255, 0, 0, 0}},
      {"saturated number", "99999999999.0.0.0", {255, 0, 0, 0}},
      {"letters", "a.b.c.d", {0, 0, 0, 0}},
      {"empty part", "1..3", {1, 0, 3, 0}},
      {"blanks as atoi reads them", " 7. 8.9 .10", {7, 8, 9, 10}},
      {"zero padding", "010.000.000.001", {10, 0, 0, 1}},
      {"five parts keep the first four", "1.2.3.4.5", {1, 2, 3, 4}},
      {"many parts keep the first four", "1.2.3.4.5.6.7.8.9", {1, 2, 3, 4}},
      {"trailing dot", "1.2.3.4.", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IPAddressText::ParseAddress(c.text), c.fields);
  }
}

TEST(IPAddressTextTest, FormatAddressNeverPads) {
  struct Case {
    const char* name;
    AddressFields fields;
    const char* text;
  };
  const Case cases[] = {
      {"zeros within", {10, 0, 0, 1}, "10.0.0.1"},
      {"all zero", {0, 0, 0, 0}, "0.0.0.0"},
      {"all 255", {255, 255, 255, 255}, "255.255.255.255"},
      {"usual address", {192, 168, 0, 2}, "192.168.0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(IPAddressText::FormatAddress(c.fields), c.text);
  }
}

}  // namespace
