// The rule that keeps a value from ending its MML item early, shared by the
// parameter classes and the command. MML has no escapes: inside double
// quotes a '"', a ';' or a control character ends the value; bare, also a
// ',' or a ':'. Library-internal.
#pragma once

#include <string_view>

namespace mmlvalue {

// What a character ends when written into MML text.
enum Ends : unsigned char { kEndsNothing = 0, kEndsQuoted = 1, kEndsBare = 2 };

struct EndsTable {
  constexpr EndsTable() : ends() {
    for (int ch = 0; ch < 0x20; ++ch) ends[ch] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>('"')] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>(';')] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>(',')] = kEndsBare;
    ends[static_cast<unsigned char>(':')] = kEndsBare;
  }
  unsigned char ends[256];
};
inline constexpr EndsTable kEndsTable;

inline unsigned char EndsOf(char ch) { return kEndsTable.ends[static_cast<unsigned char>(ch)]; }

// Inline, with a table look-up per character: every value of a command is
// scanned each time the command is written.
inline bool HoldsAnyOf(std::string_view value, Ends kind) {
  for (const char ch : value) {
    if (EndsOf(ch) & kind) return true;
  }
  return false;
}

// A value written between the double quotes that the writer adds.
inline bool IsSafeQuoted(std::string_view value) { return !HoldsAnyOf(value, kEndsQuoted); }

// A value written without quotes.
inline bool IsSafeBare(std::string_view value) { return !HoldsAnyOf(value, kEndsBare); }

// A value written as it stands that may quote parts of itself: its double
// quotes pair up, the parts between them are safe quoted values and the
// parts outside them safe bare values.
inline bool IsSafeAsWritten(std::string_view value) {
  bool quoted = false;
  for (const char ch : value) {
    if (ch == '"') {
      quoted = !quoted;
    } else if (EndsOf(ch) & (quoted ? kEndsQuoted : kEndsBare)) {
      return false;
    }
  }
  return !quoted;
}

}  // namespace mmlvalue
