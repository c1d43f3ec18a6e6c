// The text editor's pure rules, row by row: the leading number, the
// correction while typing, leading-zero removal, the hint text and the
// given-flag rule.
#include <gtest/gtest.h>

#include <climits>

#include "editors/TextEditing.h"
#include "model/TypedValue.h"

namespace {

using TextEditing::LeadingZeroRemoval;
using TextEditing::TypingCorrection;

// Blanks, one optional sign and then digits are read, and the first other character ends the
// number, so "1&2" gives 1 and "- 5" gives 0. A number beyond int must stop at INT_MAX or INT_MIN:
// if it wrapped, a very long text could land inside a range it is far outside of.
TEST(TextEditingTest, LeadingDecimalReadsAsAtolDoes) {
  struct Case {
    const char* name;
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"no digits", "abc", 0},
      {"digits then letters", "12abc", 12},
      {"leading zeros", "007", 7},
      {"list of numbers", "1&2", 1},
      {"blanks and sign", " \t\n-42x", -42},
      {"plus sign", "+7", 7},
      {"blank after the sign", "- 5", 0},
      {"sign alone", "-", 0},
      {"two signs", "--5", 0},
      {"largest", "2147483647", INT_MAX},
      {"one above the largest saturates", "2147483648", INT_MAX},
      {"far above saturates", "99999999999999999999999", INT_MAX},
      {"smallest", "-2147483648", INT_MIN},
      {"far below saturates", "-99999999999", INT_MIN},
      {"multibyte superscript two", "\xC2\xB2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextEditing::LeadingDecimal(c.text), c.expected);
  }
}

// A live check suits a range only if a number can be typed digit by digit without leaving it. With
// 10 to 99 the first key of 42 gives 4, which is below the lower limit and would be replaced at
// once, so that range is left alone while typing.
TEST(TextEditingTest, WhenTheTextIsCorrectedWhileTyping) {
  struct Case {
    const char* name;
    int nParaType;
    int nMinValue;
    int nMaxValue;
    bool hasRange;
    bool corrected;
  };
  const Case cases[] = {
      {"0 to 50", 0, 0, 50, true, true},
      {"1 to 9", 0, 1, 9, true, true},
      {"10 to 99: no live check", 0, 10, 99, true, false},
      {"(0, 0): no range", 0, 0, 0, false, false},
      {"negative lower only", 0, -5, 0, true, true},
      {"text type", 1, 0, 50, true, false},
      {"Pn type", 5, 0, 50, true, false},
      {"lower above upper", 0, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both answers are checked because they differ: (0, 0) counts as no range, while 1 to 0 counts
    // as a range and still gets no live correction.
    EXPECT_EQ(TypedValue::HasRange(c.nMinValue, c.nMaxValue), c.hasRange);
    EXPECT_EQ(TextEditing::IsCorrectedWhileTyping(c.nParaType, c.nMinValue, c.nMaxValue), c.corrected);
  }
}

// A number inside the limits is accepted. One outside gives way to the last value if that lies
// inside, otherwise to the limit it crossed: with 0 to 50, "60" after 6 goes back to 6, but "99"
// after 70 becomes 50.
TEST(TextEditingTest, CorrectWhileTyping) {
  using Action = TypingCorrection::Action;
  struct Case {
    const char* name;
    const char* text;
    int nMinValue;
    int nMaxValue;
    // The number accepted before this key. In these rows -1 stands for no last value, which is
    // also what an emptied field hands back.
    int nLastValue;
    Action action;
    // The value to carry into the next correction: the number read on Accept, the number put in
    // its place on Replace.
    int nValue;
    const char* replacement;
  };
  const Case cases[] = {
      {"0 to 50: 6 accepted", "6", 0, 50, -1, Action::Accept, 6, ""},
      {"0 to 50: 6 then 60 gives 6 back", "60", 0, 50, 6, Action::Replace, 6, "6"},
      {"0 typed into an empty field stays", "0", 0, 50, -1, Action::Accept, 0, ""},
      {"emptied field", "", 0, 50, 6, Action::Accept, -1, ""},
      {"upper limit itself", "50", 0, 50, 5, Action::Accept, 50, ""},
      {"above without a last value gives the upper", "70", 0, 50, -1, Action::Replace, 50, "50"},
      {"below without a last value gives the lower", "0", 1, 50, -1, Action::Replace, 1, "1"},
      {"pasted negative gives the last value", "-5", 0, 50, 3, Action::Replace, 3, "3"},
      {"last value outside gives the limit", "99", 0, 50, 70, Action::Replace, 50, "50"},
      {"leading number decides", "12&99", 0, 50, -1, Action::Accept, 12, ""},
      {"no digits read as 0", "&", 1, 50, 4, Action::Replace, 4, "4"},
      {"lower above upper accepts", "5", 1, 0, -1, Action::Accept, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypingCorrection correction = TextEditing::CorrectWhileTyping(c.text, c.nMinValue, c.nMaxValue, c.nLastValue);
    EXPECT_EQ(correction.action, c.action);
    EXPECT_EQ(correction.nValue, c.nValue);
    // The replacement must be empty on Accept, so this is compared for both actions.
    EXPECT_STREQ(correction.szText, c.replacement);
  }
}

// Setting the replacement raises the next correction: every replacement must
// be accepted by the correction it raises, or the editor never settles.
TEST(TextEditingTest, EveryReplacementSettles) {
  struct Case {
    const char* name;
    int nMinValue;
    int nMaxValue;
  };
  // The last two ranges are upside down, so no number lies inside them. A replacement would be
  // outside as well and raise another one, so the correction has to accept there.
  const Case cases[] = {{"0 to 50", 0, 50}, {"1 to 1", 1, 1}, {"-5 to 0", -5, 0}, {"1 to 0", 1, 0}, {"0 to -1", 0, -1}};
  const char* const texts[] = {"", "0", "1", "-7", "60", "99999999999", "abc"};
  for (const Case& c : cases) {
    for (const char* text : texts) {
      // 70 is above all of these ranges, so it can't be put back and forces the choice of a limit.
      for (int last : {-1, 0, 1, 70}) {
        SCOPED_TRACE(std::string(c.name) + " text " + text + " last " + std::to_string(last));
        CString current = text;
        int lastValue = last;
        int settings = 0;
        for (;;) {
          // The loop plays the editor: each replacement becomes the next text. lastValue keeps its
          // old number meanwhile, so "60" in 0 to 50 with last value 70 becomes "50" and must then
          // be accepted with 70 still the last value.
          const TypingCorrection correction =
              TextEditing::CorrectWhileTyping(current, c.nMinValue, c.nMaxValue, lastValue);
          if (correction.action == TypingCorrection::Action::Accept) {
            lastValue = correction.nValue;
            break;
          }
          current = correction.szText;
          // One replacement is allowed. A second one fails the test and leaves it, where the loop
          // could otherwise run forever.
          ASSERT_LT(++settings, 2);
        }
      }
    }
  }
}

// The number at the start decides. Above zero, whatever stands before its first significant digit
// is dropped and the rest is kept, so "05&07" becomes "5&07". If it reads as 0, a text of two or
// more characters is cleared, but a single character stays, so a plain "0" can be entered.
TEST(TextEditingTest, RemoveLeadingZeros) {
  using Action = LeadingZeroRemoval::Action;
  struct Case {
    const char* name;
    const char* text;
    Action action;
    const char* replacement;
  };
  const Case cases[] = {
      {"000 clears", "000", Action::Clear, ""},
      {"00 clears", "00", Action::Clear, ""},
      {"0x clears", "0x", Action::Clear, ""},
      {"no number clears", "ab", Action::Clear, ""},
      {"zero then a sign clears", "0-5", Action::Clear, ""},
      {"0 stays", "0", Action::None, ""},
      {"empty stays", "", Action::None, ""},
      {"one letter stays", "a", Action::None, ""},
      {"0042 gives 42", "0042", Action::Replace, "42"},
      {"007 gives 7", "007", Action::Replace, "7"},
      {"rest kept after the zeros", "05&07", Action::Replace, "5&07"},
      {"blank before the number dropped", " 5", Action::Replace, "5"},
      {"-007 stays", "-007", Action::None, ""},
      {"42 stays", "42", Action::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeadingZeroRemoval removal = TextEditing::RemoveLeadingZeros(c.text);
    EXPECT_EQ(removal.action, c.action);
    EXPECT_STREQ(removal.szText, c.replacement);
  }
}

// One blank goes between two parts that are not empty, and an empty part adds none. Blanks inside
// the parts are not trimmed, so " a " and "b " give two blanks in the middle: the part's own and
// the joining one.
TEST(TextEditingTest, HintTextJoinsTheGivenParts) {
  struct Case {
    const char* name;
    const char* limit;
    const char* def;
    const char* format;
    const char* hint;
  };
  const Case cases[] = {
      {"all empty", "", "", "", ""},
      {"limit only", "0~50", "", "", "0~50"},
      {"default only", "", "Default: 5", "", "Default: 5"},
      {"format only", "", "", "Format: n", "Format: n"},
      {"limit and default", "0~50", "Default: 5", "", "0~50 Default: 5"},
      {"limit and format", "0~50", "", "Format: n", "0~50 Format: n"},
      {"default and format", "", "Default: 5", "Format: n", "Default: 5 Format: n"},
      {"all three", "0~50", "Default: 5", "Format: n", "0~50 Default: 5 Format: n"},
      {"parts kept as they are", " a ", "", "b ", " a  b "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(TextEditing::HintText(c.limit, c.def, c.format), c.hint);
  }
}

// With the flag set, the origin alone decides and the default is ignored. Without it, an empty
// text or one equal to the default is not given. Any other text is given if a default exists, even
// when it equals the origin; without a default it must differ from the origin.
TEST(TextEditingTest, TextGivenFlag) {
  struct Case {
    const char* name;
    const char* text;
    const char* origin;
    const char* def;
    // Any non-zero number switches to comparing with the origin, which the row with -1 checks.
    int bCompareOrigin;
    int expected;
  };
  const Case cases[] = {
      {"compare origin: differs", "b", "a", "", 1, 1},
      {"compare origin: equal", "a", "a", "", 1, 0},
      {"compare origin: equal to the default but not the origin", "d", "a", "d", 1, 1},
      {"compare origin: emptied with an origin", "", "a", "", 1, 1},
      {"compare origin: empty and no origin", "", "", "d", 1, 0},
      {"compare origin: any non-zero flag", "b", "a", "", -1, 1},
      {"empty", "", "a", "d", 0, 0},
      {"equal to the default", "d", "a", "d", 0, 0},
      {"no default: differs from the origin", "b", "a", "", 0, 1},
      {"no default: equal to the origin", "a", "a", "", 0, 0},
      {"default: equal to the origin still given", "a", "a", "d", 0, 1},
      {"default: differs from both", "b", "a", "d", 0, 1},
      {"comparison is case-sensitive", "D", "a", "d", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextEditing::TextGivenFlag(c.text, c.origin, c.def, c.bCompareOrigin), c.expected);
  }
}

}  // namespace
