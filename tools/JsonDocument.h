// Reading a JSON text into a document that keeps its objects' fields in
// file order, with the errors a definition file needs reported: malformed
// JSON with its line and column, and a field given twice in one object,
// which a plain parse would silently let the later one win. The values
// that the definition loader keeps without a document.
#pragma once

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

// Runs nlohmann's SAX parser over text with handler, which must store what
// its parse_error is given through NoteError. A NUL byte is malformed JSON
// here (the parser would take it for the end). On failure, result holds
// the line, column and reason.
class JsonErrorNote {
 public:
  bool parse_error(std::size_t position, const std::string& /*lastToken*/, const nlohmann::json::exception& ex) {
    m_position = position;
    m_error = ex.what();
    return false;
  }
  std::size_t ErrorPosition() const { return m_position; }
  const std::string& Error() const { return m_error; }

 private:
  std::size_t m_position = 0;
  std::string m_error;
};

// Whether text may be parsed at all; false with result filled for a NUL.
bool AcceptJsonText(std::string_view text, JsonReadResult& result);
// Fills result from the parser's failure that note holds.
void NoteJsonFailure(std::string_view text, const JsonErrorNote& note, JsonReadResult& result);

template <class Handler>
bool ParseJson(std::string_view text, Handler& handler, JsonReadResult& result) {
  if (!AcceptJsonText(text, result)) return false;
  result.parsed = JsonValue::sax_parse(text.begin(), text.end(), &handler);
  if (!result.parsed) NoteJsonFailure(text, handler, result);
  return result.parsed;
}

// A value of a definition file as the loader keeps it, without a document:
// a text, another scalar, or a container known by its kind; an array keeps
// its elements, one level deep, where the loader reads them. Destroying
// one never allocates, which a document's destructor does.
struct JsonItem {
  enum class Kind : unsigned char { Scalar, Text, Object, Array };

  bool is_string() const { return kind == Kind::Text; }
  bool is_object() const { return kind == Kind::Object; }
  bool is_array() const { return kind == Kind::Array; }

  Kind kind = Kind::Scalar;
  JsonValue scalar;  // a scalar other than a text; null for the rest
  std::string text;
  std::vector<JsonItem> elements;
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
