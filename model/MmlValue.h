// The rule that keeps a value from ending its MML item early, shared by the
// parameter classes and the command. MML has no escapes: inside double
// quotes a '"', a ';' or a control character (DEL included) ends the value;
// bare, also a ',' or a ':'. Names are stricter: neither holds '=', and an
// MML name holds no blank. Library-internal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace mmlvalue {

// What a character ends when written into MML text.
// A name also ends at '=', and an MML name at a blank.
enum Ends : unsigned char {
  kEndsNothing = 0,
  kEndsQuoted = 1,
  kEndsBare = 2,
  kEndsCommandName = 4,
  kEndsParameterName = 8
};

// DEL, the control character above the printable ones.
constexpr unsigned char kDelete = 0x7F;

struct EndsTable {
  constexpr EndsTable() : ends() {
    for (int ch = 0; ch < 0x20; ++ch) ends[ch] = kEndsQuoted | kEndsBare;
    ends[kDelete] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>('"')] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>(';')] = kEndsQuoted | kEndsBare;
    ends[static_cast<unsigned char>(',')] = kEndsBare;
    ends[static_cast<unsigned char>(':')] = kEndsBare;
    ends[static_cast<unsigned char>('=')] = kEndsCommandName | kEndsParameterName;
    ends[static_cast<unsigned char>(' ')] = kEndsParameterName;
  }
  unsigned char ends[256];
};
inline constexpr EndsTable kEndsTable;

inline unsigned char EndsOf(char ch) { return kEndsTable.ends[static_cast<unsigned char>(ch)]; }

// Eight characters at a time, as one 64-bit word: ZeroByte and ByteBelow are
// non-zero exactly when some byte of the word is 0 or below bound (at most
// 0x80). Inline: every value of a command is scanned each time the command
// is written.
constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

inline std::uint64_t ZeroByte(std::uint64_t word) { return (word - kLowBits) & ~word & kHighBits; }
inline std::uint64_t ByteBelow(std::uint64_t word, unsigned char bound) {
  return (word - kLowBits * bound) & ~word & kHighBits;
}
inline std::uint64_t ByteEqual(std::uint64_t word, char ch) {
  return ZeroByte(word ^ (kLowBits * static_cast<unsigned char>(ch)));
}

// Whether eight characters hold one that ends a value of the kind.
inline bool WordHoldsAnyOf(const char* characters, Ends kind) {
  std::uint64_t word;
  std::memcpy(&word, characters, sizeof(word));
  std::uint64_t found =
      ByteBelow(word, 0x20) | ByteEqual(word, static_cast<char>(kDelete)) | ByteEqual(word, '"') | ByteEqual(word, ';');
  if (kind & kEndsBare) found |= ByteEqual(word, ',') | ByteEqual(word, ':');
  if (kind & (kEndsCommandName | kEndsParameterName)) found |= ByteEqual(word, '=');
  if (kind & kEndsParameterName) found |= ByteEqual(word, ' ');
  return found != 0;
}

inline bool HoldsAnyOf(std::string_view value, Ends kind) {
  const char* next = value.data();
  std::size_t left = value.size();
  if (left < sizeof(std::uint64_t)) {
    for (; left > 0; --left, ++next) {
      if (EndsOf(*next) & kind) return true;
    }
    return false;
  }
  for (; left > sizeof(std::uint64_t); left -= sizeof(std::uint64_t), next += sizeof(std::uint64_t)) {
    if (WordHoldsAnyOf(next, kind)) return true;
  }
  // The last eight characters, which may overlap the word before.
  return WordHoldsAnyOf(value.data() + value.size() - sizeof(std::uint64_t), kind);
}

// A value written between the double quotes that the writer adds.
inline bool IsSafeQuoted(std::string_view value) { return !HoldsAnyOf(value, kEndsQuoted); }

// A value written without quotes.
inline bool IsSafeBare(std::string_view value) { return !HoldsAnyOf(value, kEndsBare); }

// A command's name: a safe bare value without '=', which would read as the
// end of a name. It may hold blanks ("ADD CELL").
inline bool IsSafeCommandName(std::string_view name) {
  return !HoldsAnyOf(name, static_cast<Ends>(kEndsBare | kEndsCommandName));
}

// A parameter's MML name: one word, so a safe command name without blanks.
inline bool IsSafeParameterName(std::string_view name) {
  return !HoldsAnyOf(name, static_cast<Ends>(kEndsBare | kEndsParameterName));
}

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
