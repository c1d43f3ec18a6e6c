// A fast, strict reader of JSON text for the usual definition file. It
// gives a SAX handler the same events as nlohmann's parser over a
// MarkingIterator (see JsonDocument.h): the same keys, texts and numbers,
// classified and converted as that parser does, with the same mark of how
// far it has read at each event. Whatever it does not read simply (any
// malformed text, a NUL byte, ill-formed UTF-8, a number whose conversion
// it leaves to the parser, a handler that stops) makes it give up; the
// caller then throws the handler's work away and reads the text again with
// nlohmann's parser, which gives the results and messages of old.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

class JsonReader {
 public:
  explicit JsonReader(std::string_view text);

  // Gives the whole text's events to handler, which derives from
  // JsonErrorNote; a reader reads its text once. False when it gave up.
  template <class Handler>
  bool Read(Handler& handler);

 private:
  enum class Number : unsigned char { Integer, Unsigned, Float, None };

  void SkipBlanks() {
    while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
  }
  // At a '"': the string into m_buffer, and past its closing quote.
  bool ScanString();
  // At a '-' or a digit: the number in m_integer, m_unsigned or m_float,
  // with its text in m_buffer for a float.
  Number ScanNumber();
  bool ScanLiteral(std::string_view literal);
  // Where the parser's mark stands after a number: it has read one
  // character past it, if there is one.
  const char* AfterNumber() const { return m_at == m_end ? m_at : m_at + 1; }

  // What a step of the reading left: a value read (or, after the last
  // value, the whole text), a container open whose next value follows, or
  // the reader given up.
  enum class Step : unsigned char { Done, Opened, Failed };
  template <class Handler>
  Step Value(Handler& handler, const char** mark);
  // A key of the innermost object and the ':' after it.
  template <class Handler>
  bool Key(Handler& handler, const char** mark);
  // Past the separators and ends of containers after a value.
  template <class Handler>
  Step Next(Handler& handler, const char** mark);

  const char* m_at;
  const char* m_end;
  char m_decimalPoint;
  std::string m_buffer;
  std::int64_t m_integer = 0;
  std::uint64_t m_unsigned = 0;
  double m_float = 0;
  // The open containers, innermost last: true for an array.
  std::vector<bool> m_open;
};

// Reads a scalar, or opens a container and reads its first key.
template <class Handler>
JsonReader::Step JsonReader::Value(Handler& handler, const char** mark) {
  SkipBlanks();
  if (m_at == m_end) return Step::Failed;
  switch (*m_at) {
    case '{':
      *mark = ++m_at;
      if (!handler.start_object(static_cast<std::size_t>(-1))) return Step::Failed;
      SkipBlanks();
      if (m_at != m_end && *m_at == '}') {
        *mark = ++m_at;
        return handler.end_object() ? Step::Done : Step::Failed;
      }
      m_open.push_back(false);
      return Key(handler, mark) ? Step::Opened : Step::Failed;
    case '[':
      *mark = ++m_at;
      if (!handler.start_array(static_cast<std::size_t>(-1))) return Step::Failed;
      SkipBlanks();
      if (m_at != m_end && *m_at == ']') {
        *mark = ++m_at;
        return handler.end_array() ? Step::Done : Step::Failed;
      }
      m_open.push_back(true);
      return Step::Opened;
    case '"':
      if (!ScanString()) return Step::Failed;
      *mark = m_at;
      return handler.string(m_buffer) ? Step::Done : Step::Failed;
    case 't':
      if (!ScanLiteral("true")) return Step::Failed;
      *mark = m_at;
      return handler.boolean(true) ? Step::Done : Step::Failed;
    case 'f':
      if (!ScanLiteral("false")) return Step::Failed;
      *mark = m_at;
      return handler.boolean(false) ? Step::Done : Step::Failed;
    case 'n':
      if (!ScanLiteral("null")) return Step::Failed;
      *mark = m_at;
      return handler.null() ? Step::Done : Step::Failed;
    default:
      break;
  }
  bool given = false;
  switch (ScanNumber()) {
    case Number::Integer:
      *mark = AfterNumber();
      given = handler.number_integer(m_integer);
      break;
    case Number::Unsigned:
      *mark = AfterNumber();
      given = handler.number_unsigned(m_unsigned);
      break;
    case Number::Float:
      *mark = AfterNumber();
      given = handler.number_float(m_float, m_buffer);
      break;
    case Number::None:
      break;
  }
  return given ? Step::Done : Step::Failed;
}

template <class Handler>
bool JsonReader::Key(Handler& handler, const char** mark) {
  SkipBlanks();
  if (m_at == m_end || *m_at != '"' || !ScanString()) return false;
  *mark = m_at;
  if (!handler.key(m_buffer)) return false;
  SkipBlanks();
  if (m_at == m_end || *m_at != ':') return false;
  ++m_at;
  return true;
}

template <class Handler>
JsonReader::Step JsonReader::Next(Handler& handler, const char** mark) {
  while (!m_open.empty()) {
    SkipBlanks();
    if (m_at == m_end) return Step::Failed;
    const char separator = *m_at++;
    const bool inArray = m_open.back();
    if (separator == ',') {
      if (inArray) return Step::Opened;
      return Key(handler, mark) ? Step::Opened : Step::Failed;
    }
    if (separator != (inArray ? ']' : '}')) return Step::Failed;
    m_open.pop_back();
    *mark = m_at;
    if (!(inArray ? handler.end_array() : handler.end_object())) return Step::Failed;
  }
  SkipBlanks();
  return m_at == m_end ? Step::Done : Step::Failed;
}

template <class Handler>
bool JsonReader::Read(Handler& handler) {
  const char** mark = handler.ReadMark();
  if (m_at != m_end && static_cast<unsigned char>(*m_at) == 0xEF) {
    if (m_end - m_at < 3 || std::string_view(m_at, 3) != "\xEF\xBB\xBF") return false;
    m_at += 3;
  }
  for (;;) {
    Step step = Value(handler, mark);
    if (step == Step::Done) step = Next(handler, mark);
    if (step != Step::Opened) return step == Step::Done;
  }
}

}  // namespace mmlkit_tool
