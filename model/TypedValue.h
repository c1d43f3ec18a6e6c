// What a value typed for a parameter may hold and what it becomes once it is
// given: the rule that the in-place text editor applies at the end of
// editing and that a host setting values from text (the command-line tool)
// applies the same way.
#pragma once

#include "model/ParaType.h"
#include "platform/afx.h"

namespace TypedValue {

// A character that is alphanumeric and not alphabetic in the code page. In
// the platform's code page these are '0' to '9' only: bytes of multibyte
// characters are never classified as either.
bool IsDecimalDigit(UINT nChar);

// Whether a typed character is taken. Decimal (0): digits, Backspace and
// '&'. Pn (5): digits, Backspace, '*', '#', 'a' to 'e' and 'A' to 'E'.
// Every other type: everything but ';'.
bool PassesCharacterFilter(int nParaType, UINT nChar);

// A limit pair of (0, 0) means that the parameter has no range.
bool HasRange(int nMinValue, int nMaxValue);

// The text to store once a value is given, and whether its number is
// outside the limits.
struct EndOfEditText {
  enum class Range {
    Within,   // stored as it is
    Outside,  // a decimal number outside the limits: rejected unless already escaped
  };
  CString szText;
  Range range = Range::Within;
};
// The text is cut at its first ';'. A non-empty decimal text becomes its
// leading number in decimal, checked against the limits when it has a
// range; a lower limit above the upper rejects every number. Other types
// keep the text exactly as typed.
EndOfEditText ConvertAtEndOfEdit(const CString& text, int nParaType, int nMinValue, int nMaxValue);

}  // namespace TypedValue
