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
      {"\x7f", false, false, false},  // DEL is a control character too
      {std::string("ab\x7f"), false, false, false},
      {"\x80\xff", true, true, true},  // above the control characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value '" << c.value << "'");
    EXPECT_EQ(c.quoted, mmlvalue::IsSafeQuoted(c.value));
    EXPECT_EQ(c.bare, mmlvalue::IsSafeBare(c.value));
    EXPECT_EQ(c.asWritten, mmlvalue::IsSafeAsWritten(c.value));
  }
}

// Values are scanned several characters at a time: every length and every
// position of a character must give what a look at each character gives,
// next to fillers just above the control characters and with the high bit
// set.
TEST(MmlValueTest, EveryPositionOfEveryLengthIsScanned) {
  const auto endsQuoted = [](unsigned char ch) { return ch < 0x20 || ch == 0x7f || ch == '"' || ch == ';'; };
  const auto endsBare = [&](unsigned char ch) { return endsQuoted(ch) || ch == ',' || ch == ':'; };
  const char fillers[] = {'a', ' ', '!', '#', '<', '~', '\x80', '\xff'};
  const char probes[] = {'\0', '\x1f', '\x20', '"', ';', ',', ':', '#', '\x7e', '\x7f', '\x80', '\x9f', '\xa2', '\xbb'};
  for (const char filler : fillers) {
    for (std::size_t length = 1; length <= 20; ++length) {
      for (std::size_t position = 0; position < length; ++position) {
        for (const char probe : probes) {
          std::string value(length, filler);
          value[position] = probe;
          const auto ch = static_cast<unsigned char>(probe);
          const bool quotedSafe = !endsQuoted(ch) && !endsQuoted(static_cast<unsigned char>(filler));
          const bool bareSafe = !endsBare(ch) && !endsBare(static_cast<unsigned char>(filler));
          if (mmlvalue::IsSafeQuoted(value) != quotedSafe || mmlvalue::IsSafeBare(value) != bareSafe) {
            ADD_FAILURE() << "filler " << int(filler) << ", length " << length << ", character " << int(probe) << " at "
                          << position;
          }
        }
      }
    }
  }
}

}  // namespace
