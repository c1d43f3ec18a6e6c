// The leading decimal number of a text, read as the C runtime's atoi reads
// it on the target, shared by the parameters' range check and the editors.
#pragma once

#include <climits>
#include <string_view>

#include "platform/afx.h"

// The C runtime's atoi as the target's behaves: leading white space, an
// optional sign, then digits; a number beyond the int range saturates at its
// bound instead of wrapping into the limits.
inline int LeadingDecimalValue(std::string_view digits) {
  std::size_t i = 0;
  while (i < digits.size() && AfxIsWhiteSpace(digits[i])) ++i;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) {
    negative = digits[i] == '-';
    ++i;
  }
  const long long bound = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long number = 0;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    number = number * 10 + (digits[i] - '0');
    if (number >= bound) {
      number = bound;
      break;
    }
  }
  return static_cast<int>(negative ? -number : number);
}
