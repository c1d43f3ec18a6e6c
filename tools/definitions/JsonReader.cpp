// The scanning of the fast JSON reader's tokens: strings with their escapes
// and UTF-8 checked as nlohmann's lexer checks them, numbers classified and
// converted as it converts them, and the literals.
#include "tools/definitions/JsonReader.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mmlkit_tool {
namespace {

// Bytes that a string holds as they stand: printable ASCII but '"' and '\'.
constexpr std::array<bool, 256> PlainBytes() {
  std::array<bool, 256> plain{};
  // DEL (0x7F) counts as plain, since JSON only forbids raw bytes below 0x20. Bytes from 0x80 up
  // stay false, so that ScanString stops at them and has Utf8Length check the sequence.
  for (int byte = 0x20; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
  return plain;
}
constexpr std::array<bool, 256> kPlain = PlainBytes();

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape at at, or -1.
int CodeUnit(const char* at, const char* end) {
  // Checked before a digit is read, so an escape cut off by the end of the text gives -1 and
  // nothing past end is touched.
  if (end - at < 4) return -1;
  int unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexDigit(at[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which ScanString has made sure of. For
// example, 0x20AC takes the third branch and becomes the bytes E2 82 AC.
void AppendUtf8(std::string& text, unsigned int codepoint) {
  if (codepoint < 0x80) {
    text += static_cast<char>(codepoint);
  } else if (codepoint <= 0x7FF) {
    text += static_cast<char>(0xC0u | (codepoint >> 6u));
    text += static_cast<char>(0x80u | (codepoint & 0x3Fu));
  } else if (codepoint <= 0xFFFF) {
    text += static_cast<char>(0xE0u | (codepoint >> 12u));
    text += static_cast<char>(0x80u | ((codepoint >> 6u) & 0x3Fu));
    text += static_cast<char>(0x80u | (codepoint & 0x3Fu));
  } else {
    text += static_cast<char>(0xF0u | (codepoint >> 18u));
    text += static_cast<char>(0x80u | ((codepoint >> 12u) & 0x3Fu));
    text += static_cast<char>(0x80u | ((codepoint >> 6u) & 0x3Fu));
    text += static_cast<char>(0x80u | (codepoint & 0x3Fu));
  }
}

// The length of the well-formed UTF-8 sequence that starts at at with a
// byte of 0x80 or more, or 0: no overlong forms, no surrogates, nothing
// past U+10FFFF.
std::size_t Utf8Length(const unsigned char* at, const unsigned char* end) {
  // The range allowed for the second byte. Some lead bytes narrow it below; later bytes always
  // have the full 0x80 to 0xBF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  std::size_t length = 0;
  const unsigned char lead = *at;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0, a second byte below A0 would encode something under U+0800, an overlong form;
    // after ED, one above 9F would encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - at) < length) return 0;
  if (at[1] < low || at[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at[i] < 0x80 || at[i] > 0xBF) return 0;
  }
  return length;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// The decimal point is read once, here, while strtod follows the locale in force when it runs; the
// locale must therefore not change while the reader is in use.
JsonReader::JsonReader(std::string_view text)
    : m_at(text.data()), m_end(text.data() + text.size()), m_decimalPoint(*std::localeconv()->decimal_point) {}

// Moves m_at only on success. After a failure m_buffer may hold part of the string, which is of no
// use to the caller.
bool JsonReader::ScanString() {
  m_buffer.clear();
  const char* at = m_at + 1;
  for (;;) {
    // Plain bytes are gathered into one run and appended together; each turn of the loop then
    // deals with the single byte or sequence that ended the run.
    const char* const run = at;
    while (at != m_end && kPlain[static_cast<unsigned char>(*at)]) ++at;
    m_buffer.append(run, static_cast<std::size_t>(at - run));
    if (at == m_end) return false;
    const unsigned char byte = static_cast<unsigned char>(*at);
    if (byte == '"') {
      m_at = at + 1;
      return true;
    }
    if (byte < 0x20) return false;
    if (byte >= 0x80) {
      const std::size_t length =
          Utf8Length(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(m_end));
      if (length == 0) return false;
      m_buffer.append(at, length);
      at += length;
      continue;
    }
    // A backslash.
    if (++at == m_end) return false;
    const char escaped = *at++;
    switch (escaped) {
      case '"':
      case '\\':
      case '/':
        m_buffer += escaped;
        break;
      case 'b':
        m_buffer += '\b';
        break;
      case 'f':
        m_buffer += '\f';
        break;
      case 'n':
        m_buffer += '\n';
        break;
      case 'r':
        m_buffer += '\r';
        break;
      case 't':
        m_buffer += '\t';
        break;
      case 'u': {
        const int first = CodeUnit(at, m_end);
        if (first < 0) return false;
        at += 4;
        unsigned int codepoint = static_cast<unsigned int>(first);
        // A low surrogate can only be the second half of a pair, so one that comes first is
        // refused.
        if (first >= 0xDC00 && first <= 0xDFFF) return false;
        if (first >= 0xD800 && first <= 0xDBFF) {
          if (m_end - at < 2 || at[0] != '\\' || at[1] != 'u') return false;
          const int second = CodeUnit(at + 2, m_end);
          // CodeUnit's -1 for bad digits is also below 0xDC00, so this one test covers both a
          // malformed escape and a wrong second half.
          if (second < 0xDC00 || second > 0xDFFF) return false;
          at += 6;
          codepoint = 0x10000u + ((codepoint - 0xD800u) << 10u) + (static_cast<unsigned int>(second) - 0xDC00u);
        }
        AppendUtf8(m_buffer, codepoint);
        break;
      }
      default:
        return false;
    }
  }
}

// Checks the grammar with a local pointer and moves m_at only once the whole number is well
// formed. None can still follow that move, for a float that is not converted here; the reader
// gives up then, so the position no longer matters.
JsonReader::Number JsonReader::ScanNumber() {
  const char* const start = m_at;
  const char* at = m_at;
  const bool negative = *at == '-';
  if (negative) ++at;
  if (at == m_end || !IsDigit(*at)) return Number::None;
  std::uint64_t magnitude = 0;
  bool fits = true;
  // A leading zero stands alone: in "012" the number ends after the 0, and Next then fails on the
  // 1.
  if (*at == '0') {
    ++at;
  } else {
    for (; at != m_end && IsDigit(*at); ++at) {
      const unsigned digit = static_cast<unsigned>(*at - '0');
      // Tested before the multiplication, which could wrap. With magnitude 1844674407370955161 a
      // digit 5 still fits, giving the largest 64-bit value, and a 6 does not. Once fits is false
      // it stays so, and the wrapped magnitude is not used.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
      magnitude = magnitude * 10 + digit;
    }
  }
  bool isFloat = false;
  if (at != m_end && *at == '.') {
    isFloat = true;
    if (++at == m_end || !IsDigit(*at)) return Number::None;
    while (at != m_end && IsDigit(*at)) ++at;
  }
  if (at != m_end && (*at == 'e' || *at == 'E')) {
    isFloat = true;
    if (++at != m_end && (*at == '+' || *at == '-')) ++at;
    if (at == m_end || !IsDigit(*at)) return Number::None;
    while (at != m_end && IsDigit(*at)) ++at;
  }
  m_at = at;
  // Whole numbers that fit are the parser's integers; the rest are floats.
  constexpr std::uint64_t kLowest = std::uint64_t{1} << 63;
  if (!isFloat && fits && !negative) {
    m_unsigned = magnitude;
    return Number::Unsigned;
  }
  if (!isFloat && fits && magnitude <= kLowest) {
    // The lowest value is given directly because its magnitude, 2^63, has no positive signed form
    // to negate. So -9223372036854775808 is an Integer, while -9223372036854775809 goes on to be a
    // Float. "-0" comes out as the Integer 0.
    m_integer = magnitude == kLowest ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return Number::Integer;
  }
  // The parser writes a float's decimal point as the locale's before it
  // converts the text; a locale of another point is left to it.
  if (m_decimalPoint != '.') return Number::None;
  // strtod needs a terminated string, which the viewed text need not be. Value also hands this
  // copy to the handler as the float's text.
  m_buffer.assign(start, static_cast<std::size_t>(at - start));
  m_float = std::strtod(m_buffer.c_str(), nullptr);
  // A number such as 1e999 converts to infinity and is left to the parser.
  return std::isfinite(m_float) ? Number::Float : Number::None;
}

bool JsonReader::ScanLiteral(std::string_view literal) {
  // The length is compared first so that the view stays inside the text. What follows the literal
  // is not looked at here: in "nullx" the x makes Next fail.
  if (static_cast<std::size_t>(m_end - m_at) < literal.size() || std::string_view(m_at, literal.size()) != literal) {
    return false;
  }
  m_at += literal.size();
  return true;
}

}  // namespace mmlkit_tool
