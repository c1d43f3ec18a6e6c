// The safe-value rule of MML text, in its three forms: a value between the
// quotes that the writer adds, a bare value, and a value written as it
// stands that quotes parts of itself.
#include <gtest/gtest.h>

#include <string>

#include "model/MmlValue.h"

namespace {

TEST(MmlValueTest, EachFormRefusesWhatWouldEndItsItemEarly) {
  struct Case {
    std::string value;
    bool quoted;
    bool bare;
    bool asWritten;
  };
  const Case cases[] = {
      {"", true, true, true},
      {"abc 12*#-_.&'=[]", true, true, true},
      {"a,b", true, false, false},
      {"a:b", true, false, false},
      {"a;b", false, false, false},
      {"a\"b", false, false, false},  // an unpaired quote
      {"\"a,b:c\"", false, false, true},
      {"\"a;b\"", false, false, false},
      {"\"a\"b,c", false, false, false},
      {"\"a\"&\"b\"", false, false, true},
      {std::string("a\x1f"), false, false, false},
      {std::string("a\tb"), false, false, false},
      {std::string("a\0b", 3), false, false, false},
      {"\x7f\x80\xff", true, true, true},  // above the control characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value '" << c.value << "'");
    EXPECT_EQ(c.quoted, mmlvalue::IsSafeQuoted(c.value));
    EXPECT_EQ(c.bare, mmlvalue::IsSafeBare(c.value));
    EXPECT_EQ(c.asWritten, mmlvalue::IsSafeAsWritten(c.value));
  }
}

}  // namespace
