// What a typed value may hold and what it becomes, row by row: the filter
// of typed characters and the conversion once the value is given.
#include <gtest/gtest.h>

#include "model/TypedValue.h"

namespace {

using TypedValue::EndOfEditText;

// Each row feeds one character to the filter. In these rows a decimal (type 0) takes digits,
// Backspace and '&' but not the minus sign; type 5 takes a digit, '*', '#' and Backspace and, of
// the letters tried, A and E in both cases but not F; the other types, unknown numbers included,
// refuse the semicolon and take the rest.
TEST(TypedValueTest, CharacterFilterByType) {
  struct Case {
    const char* name;
    int nParaType;
    // Unsigned, so that the byte 0xB2 arrives as 178; in a signed char it would be negative.
    UINT nChar;
    bool passes;
  };
  // '/' is 0x2F and ':' is 0x3A, the neighbours of '0' (0x30) and '9' (0x39), so a digit test that
  // is off by one at either end fails here.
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
    EXPECT_EQ(TypedValue::PassesCharacterFilter(c.nParaType, c.nChar), c.passes);
  }
}

// The rows fix an order of steps: the text is cut at the first semicolon, then a decimal that is
// not empty is read as a number and written back, and only then compared with the limits. So "abc"
// under 10 to 99 becomes "0" and is outside, while ";" is cut to nothing, skips the conversion and
// stays within.
TEST(TypedValueTest, ConvertAtEndOfEdit) {
  using Range = EndOfEditText::Range;
  struct Case {
    const char* name;
    const char* text;
    int nParaType;
    // Limits of 0 and 0 mean no range, so "-99999" is within. A lower limit above the upper is
    // still a range, one that no number meets: with 1 and 0, even 0 is outside.
    int nMinValue;
    int nMaxValue;
    const char* stored;
    Range range;
  };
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
    const EndOfEditText result = TypedValue::ConvertAtEndOfEdit(c.text, c.nParaType, c.nMinValue, c.nMaxValue);
    // A value outside the limits still comes back converted, "070" as "70" under 0 to 50, so the
    // text and the range are checked separately.
    EXPECT_STREQ(result.szText, c.stored);
    EXPECT_EQ(result.range, c.range);
  }
}

}  // namespace
