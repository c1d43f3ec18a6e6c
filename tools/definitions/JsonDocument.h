// Reading a JSON text into a document that keeps its objects' fields in
// file order, with the errors a definition file needs reported: malformed
// JSON with its line and column, and a field given twice in one object,
// which a plain parse would silently let the later one win. The values
// that the definition loader keeps without a document.
#pragma once

#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

using JsonValue = nlohmann::ordered_json;

// One step of the way from the document's root to a value: a field name, or
// an index into an array.
struct JsonStep {
  bool isIndex = false;
  std::string field;
  std::size_t index = 0;
};
using JsonPath = std::vector<JsonStep>;

struct JsonDuplicate {
  JsonPath object;  // the object that holds the field twice
  std::string field;
};

struct JsonReadResult {
  bool parsed = false;
  // For malformed JSON: where the parser stopped (from 1) and why.
  int line = 0;
  int column = 0;
  std::string error;
  std::vector<JsonDuplicate> duplicates;
};

// Parses text into document. The document is complete only when parsed.
JsonReadResult ReadJson(std::string_view text, JsonValue& document);

// Runs nlohmann's SAX parser over text with handler, which must derive
// from JsonErrorNote, so that it stores what its parse_error is given and
// can tell how far the parser has read at each event. A NUL byte is
// malformed JSON here (the parser would take it for the end). On failure,
// result holds the line, column and reason.
class JsonErrorNote {
 public:
  bool parse_error(std::size_t position, const std::string& /*lastToken*/, const nlohmann::json::exception& ex) {
    m_position = position;
    m_error = ex.what();
    return false;
  }
  std::size_t ErrorPosition() const { return m_position; }
  const std::string& Error() const { return m_error; }
  // Past the last character the parser has taken, while ParseJson runs.
  const char* ReadTo() const { return m_readTo; }
  const char** ReadMark() { return &m_readTo; }

 private:
  std::size_t m_position = 0;
  std::string m_error;
  const char* m_readTo = nullptr;
};

// An iterator over a text that leaves in its mark how far it has gone, so
// that a SAX handler knows where the parser stands.
class MarkingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  MarkingIterator(const char* at, const char** mark) : m_at(at), m_mark(mark) {}
  reference operator*() const { return *m_at; }
  MarkingIterator& operator++() {
    *m_mark = ++m_at;
    return *this;
  }
  MarkingIterator operator++(int) {
    MarkingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const MarkingIterator& other) const { return m_at == other.m_at; }
  bool operator!=(const MarkingIterator& other) const { return m_at != other.m_at; }

 private:
  const char* m_at;
  const char** m_mark;
};

// Whether text may be parsed at all; false with result filled for a NUL.
bool AcceptJsonText(std::string_view text, JsonReadResult& result);
// Fills result from the parser's failure that note holds.
void NoteJsonFailure(std::string_view text, const JsonErrorNote& note, JsonReadResult& result);

template <class Handler>
bool ParseJson(std::string_view text, Handler& handler, JsonReadResult& result) {
  if (!AcceptJsonText(text, result)) return false;
  const char** mark = handler.ReadMark();
  *mark = text.data();
  result.parsed = JsonValue::sax_parse(MarkingIterator(text.data(), mark),
                                       MarkingIterator(text.data() + text.size(), mark), &handler);
  if (!result.parsed) NoteJsonFailure(text, handler, result);
  return result.parsed;
}

// Where a value starts in a text: line and column from 1, or 0 when that
// is not known.
struct TextPosition {
  int line = 0;
  int column = 0;
};

// A value of a definition file as the loader keeps it, without a document:
// a text, another scalar, or a container known by its kind; an array keeps
// its elements, one level deep, where the loader reads them. Destroying
// one never allocates, which a document's destructor does. Each value
// knows where it starts, for the problems found in it.
struct JsonItem {
  enum class Kind : unsigned char { Scalar, Text, Object, Array };

  bool is_string() const { return kind == Kind::Text; }
  bool is_object() const { return kind == Kind::Object; }
  bool is_array() const { return kind == Kind::Array; }
  bool is_whole_beyond_64_bits() const { return kind == Kind::Scalar && !text.empty(); }

  Kind kind = Kind::Scalar;
  JsonValue scalar;  // a scalar other than a text; null for the rest
  // A text's value; for a scalar, the digits of a whole number too large
  // for 64 bits, which scalar holds as a float.
  std::string text;
  std::vector<JsonItem> elements;
  TextPosition position;
};

// The fields of an object in the file's order; a field given twice keeps
// its first place and its last value.
struct JsonFields {
  std::vector<std::pair<std::string, JsonItem>> entries;

  const JsonItem* Find(std::string_view name) const;
};

// "commands[0].m_aParas[2]" for a path.
std::string FormatJsonPath(const JsonPath& path);

}  // namespace mmlkit_tool
