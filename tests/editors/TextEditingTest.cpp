// The text editor's pure rules, row by row: the leading number, the filter,
// the correction while typing, the end-of-edit conversion, leading-zero
// removal, the hint text and the given-flag rule.
#include <gtest/gtest.h>

#include <climits>

#include "editors/TextEditing.h"

namespace {

using TextEditing::EndOfEditText;
using TextEditing::LeadingZeroRemoval;
using TextEditing::TypingCorrection;

// Pins where reading starts and stops. Leading blanks are skipped, one sign may stand directly
// before the digits, and reading ends at the first other character, so " \t\n-42x" gives -42 while
// "- 5" and "--5" give 0. Text without a number also reads as 0, so a caller can't tell "abc" from
// "0" by the result.
TEST(TextEditingTest, LeadingDecimalReadsAsAtolDoes) {
  struct Case {
    const char* name;
    const char* text;
    int expected;
  };
  // The limits are tested on both sides: 2147483648 must stay at INT_MAX instead of wrapping to a
  // negative number, which a range check would take for a value below the lower limit.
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
    // A non-fatal check, so one wrong row doesn't hide the results of the rows after it; the trace
    // above names the row that failed.
    EXPECT_EQ(TextEditing::LeadingDecimal(c.text), c.expected);
  }
}

// Three rules are told apart by the type number. Type 0 lets through digits, the ampersand that
// separates numbers, and Backspace; type 5 takes digits, star, hash, A to E in both cases, and
// Backspace. The other types tried here, including the unknown -1 and 42, refuse the semicolon and
// let the other characters tried pass.
TEST(TextEditingTest, CharacterFilterByType) {
  struct Case {
    const char* name;
    int nParaType;
    // Unsigned, so that the byte 0xB2 arrives as 178; held in a signed char it would be negative
    // and would test a different input.
    UINT nChar;
    bool passes;
  };
  // The characters next to an accepted span matter most: '/' and ':' are the ASCII neighbours of
  // '0' and '9', and 'F' follows 'E', so a bound that is off by one fails here. Backspace needs
  // its own rows because a filter that refused code 8 would leave the user unable to delete.
  const Case cases[] = {
      {"decimal 0", 0, '0', true},
      {"decimal 9", 0, '9', true},
      {"decimal Backspace", 0, 8, true},
      {"decimal ampersand", 0, '&', true},
      {"decimal minus", 0, '-', false},
      {"decimal letter", 0, 'a', false},
      {"decimal space", 0, ' ', false},
      {"decimal semicolon", 0, ';', false},
      {"decimal below '0'", 0, '/', false},
      {"decimal above '9'", 0, ':', false},
      {"decimal multibyte byte", 0, 0xB2, false},
      {"Pn star", 5, '*', true},
      {"Pn hash", 5, '#', true},
      {"Pn digit", 5, '1', true},
      {"Pn Backspace", 5, 8, true},
      {"Pn a", 5, 'a', true},
      {"Pn e", 5, 'e', true},
      {"Pn A", 5, 'A', true},
      {"Pn E", 5, 'E', true},
      {"Pn F", 5, 'F', false},
      {"Pn f", 5, 'f', false},
      {"Pn minus", 5, '-', false},
      {"Pn space", 5, ' ', false},
      {"Pn ampersand", 5, '&', false},
      {"text semicolon", 1, ';', false},
      {"text letter", 1, 'x', true},
      {"text minus", 1, '-', true},
      {"text space", 1, ' ', true},
      {"text multibyte byte", 1, 0xB2, true},
      {"hexadecimal g", 6, 'g', true},
      {"hexadecimal semicolon", 6, ';', false},
      {"IP semicolon", 9, ';', false},
      {"unknown type semicolon", -1, ';', false},
      {"unknown type letter", 42, 'q', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextEditing::PassesCharacterFilter(c.nParaType, c.nChar), c.passes);
  }
}

// Having a range and being corrected while typing are separate answers: the pair (1, 0) counts as
// a range but gets no live correction, and neither do types 1 and 5, whatever their limits.
TEST(TextEditingTest, WhenTheTextIsCorrectedWhileTyping) {
  struct Case {
    const char* name;
    int nParaType;
    int nMinValue;
    int nMaxValue;
    bool hasRange;
    bool corrected;
  };
  // With 10 to 99, typing 42 passes through 4, which is below the lower limit; a live check would
  // replace it before the second digit could be typed. Such a range is left to the conversion at
  // the end of the edit. The pair (0, 0) means no limits, so a range holding 0 alone can't be
  // expressed.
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
    EXPECT_EQ(TextEditing::HasRange(c.nMinValue, c.nMaxValue), c.hasRange);
    EXPECT_EQ(TextEditing::IsCorrectedWhileTyping(c.nParaType, c.nMinValue, c.nMaxValue), c.corrected);
  }
}

// An out-of-range number is replaced by the last value if that lies inside the range, otherwise by
// the limit that was crossed. In 0 to 50, "60" after 6 goes back to 6, but "70" with -1 as last
// value becomes 50.
TEST(TextEditingTest, CorrectWhileTyping) {
  using Action = TypingCorrection::Action;
  struct Case {
    const char* name;
    const char* text;
    int nMinValue;
    int nMaxValue;
    // The rows use -1 for "no last value". It lies below the lower limits used here, so it is
    // never given back as a replacement and the crossed limit is taken instead.
    int nLastValue;
    Action action;
    // On acceptance this is the number to remember for the next correction. An emptied field gives
    // -1, which forgets the earlier value: a 6 typed before must not come back later.
    int nValue;
    const char* replacement;
  };
  // The range is tested against the leading number, not the whole text: "12&99" passes as 12, and
  // "&" reads as 0, which is below 1 and so brings back 4. With the lower limit above the upper,
  // the text is accepted, since no replacement could satisfy both limits.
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
    // An accepted text has an empty replacement, so this text has a meaning only together with the
    // action: taken alone, it would wipe the field.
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
  // The last two ranges contain no number, so a replacement would be out of range again; they
  // settle because the text is accepted regardless. "1 to 1" leaves a single possible replacement.
  const Case cases[] = {{"0 to 50", 0, 50}, {"1 to 1", 1, 1}, {"-5 to 0", -5, 0}, {"1 to 0", 1, 0}, {"0 to -1", 0, -1}};
  const char* const texts[] = {"", "0", "1", "-7", "60", "99999999999", "abc"};
  for (const Case& c : cases) {
    for (const char* text : texts) {
      // 70 lies outside all the ranges, so it must never be given back as it is; -1 is a real
      // value in -5 to 0 but lies outside the others.
      for (int last : {-1, 0, 1, 70}) {
        SCOPED_TRACE(std::string(c.name) + " text " + text + " last " + std::to_string(last));
        CString current = text;
        int lastValue = last;
        int settings = 0;
        for (;;) {
          const TypingCorrection correction =
              TextEditing::CorrectWhileTyping(current, c.nMinValue, c.nMaxValue, lastValue);
          if (correction.action == TypingCorrection::Action::Accept) {
            lastValue = correction.nValue;
            break;
          }
          // Plays the part of the change raised by setting the text: the replacement is checked in
          // turn, with the last value left as it was. For 0 to 50, "60" and last -1, the first
          // pass gives "50" and the second accepts it.
          current = correction.szText;
          // Allows one replacement. A second one makes the count 2, and the fatal check leaves the
          // test, which also keeps a correction that never settles from looping forever.
          ASSERT_LT(++settings, 2);
        }
      }
    }
  }
}

// The order of steps shows in the results: the text is cut at the first semicolon, then type 0
// turns what is left into its leading number, then that number is compared with the limits. Other
// types keep their text, zeros and blanks included, and are not range checked.
TEST(TextEditingTest, ConvertAtEndOfEdit) {
  using Range = EndOfEditText::Range;
  struct Case {
    const char* name;
    const char* text;
    int nParaType;
    int nMinValue;
    int nMaxValue;
    const char* stored;
    // Outside doesn't undo the conversion: "070" with 0 to 50 still gives "70", so the caller gets
    // the converted text together with the verdict.
    Range range;
  };
  // Empty text is not a 0. Both "" and ";" stay empty and count as within 10 to 99, whereas "abc"
  // becomes 0 and falls outside. Limits in the wrong order reject every number tried, unlike the
  // correction while typing, which lets them pass.
  const Case cases[] = {
      {"(0, 0): 0012 stored as 12", "0012", 0, 0, 0, "12", Range::Within},
      {"1&2 stored as 1", "1&2", 0, 0, 0, "1", Range::Within},
      {"list and range of numbers keep the first", "1&&5", 0, 0, 0, "1", Range::Within},
      {"12abc stored as 12", "12abc", 0, 0, 0, "12", Range::Within},
      {"abc stored as 0", "abc", 0, 0, 0, "0", Range::Within},
      {"007 stored as 7", "007", 0, 0, 50, "7", Range::Within},
      {"empty stays empty", "", 0, 0, 50, "", Range::Within},
      {"empty stays empty when the range excludes 0", "", 0, 10, 99, "", Range::Within},
      {"only a semicolon stays empty", ";", 0, 10, 99, "", Range::Within},
      {"decimal cut at the semicolon", "12;34", 0, 0, 50, "12", Range::Within},
      {"10 to 99: 5 is outside", "5", 0, 10, 99, "5", Range::Outside},
      {"10 to 99: lower limit within", "10", 0, 10, 99, "10", Range::Within},
      {"10 to 99: upper limit within", "99", 0, 10, 99, "99", Range::Within},
      {"10 to 99: 100 is outside", "100", 0, 10, 99, "100", Range::Outside},
      {"0 to 50: 70 converted and outside", "070", 0, 0, 50, "70", Range::Outside},
      {"abc is 0, outside 10 to 99", "abc", 0, 10, 99, "0", Range::Outside},
      {"lower above upper rejects 3", "3", 0, 5, 1, "3", Range::Outside},
      {"lower above upper rejects the lower", "5", 0, 5, 1, "5", Range::Outside},
      {"lower above upper rejects the upper", "1", 0, 5, 1, "1", Range::Outside},
      {"lower above upper rejects 0", "0", 0, 1, 0, "0", Range::Outside},
      {"no range takes any number", "-99999", 0, 0, 0, "-99999", Range::Within},
      {"text cut at the first semicolon", "ab;cd", 1, 0, 0, "ab", Range::Within},
      {"text kept exactly", "  a b  ", 1, 0, 0, "  a b  ", Range::Within},
      {"text is never range checked", "abc", 1, 10, 99, "abc", Range::Within},
      {"Pn kept exactly", "*12#AB", 5, 10, 99, "*12#AB", Range::Within},
      {"hexadecimal keeps its zeros", "007", 6, 0, 50, "007", Range::Within},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EndOfEditText result = TextEditing::ConvertAtEndOfEdit(c.text, c.nParaType, c.nMinValue, c.nMaxValue);
    EXPECT_STREQ(result.szText, c.stored);
    EXPECT_EQ(result.range, c.range);
  }
}

// Text of at most one character is left alone, so a plain "0" can still be entered. Longer text
// whose number reads as 0 is cleared, and otherwise what stands before the first significant digit
// is dropped, except that "-007" keeps its sign and zeros.
TEST(TextEditingTest, RemoveLeadingZeros) {
  using Action = LeadingZeroRemoval::Action;
  struct Case {
    const char* name;
    const char* text;
    Action action;
    const char* replacement;
  };
  // Zeros are removed at the front alone: "05&07" becomes "5&07", with the second number of the
  // list untouched.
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
    // Clear and None both come with an empty replacement, so the action alone tells "empty the
    // field" from "leave it as it is".
    EXPECT_EQ(removal.action, c.action);
    EXPECT_STREQ(removal.szText, c.replacement);
  }
}

// One blank goes between parts that are not empty, so a missing part leaves no double or trailing
// blank. The parts themselves are not trimmed: " a " and "b " join to " a  b ", with two blanks in
// the middle.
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

// A non-zero flag compares the text with the origin and ignores the default. With a zero flag,
// empty text is not given, and other text is compared with the default, or with the origin if
// there is no default.
TEST(TextEditingTest, TextGivenFlag) {
  struct Case {
    const char* name;
    const char* text;
    const char* origin;
    const char* def;
    // An int used as a truth value: -1 must act like 1, so comparing it with 1 would break that
    // row.
    int bCompareOrigin;
    int expected;
  };
  // The same text can go either way: "a" with origin "a" yields 0 without a default but 1 once the
  // default is "d". Emptying a field whose origin was "a" counts as given under the origin
  // comparison and as not given without it.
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
