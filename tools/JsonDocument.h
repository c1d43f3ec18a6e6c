// Reading a JSON text into a document that keeps its objects' fields in
// file order, with the errors a definition file needs reported: malformed
// JSON with its line and column, and a field given twice in one object,
// which a plain parse would silently let the later one win.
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

// "commands[0].m_aParas[2]" for a path.
std::string FormatJsonPath(const JsonPath& path);

}  // namespace mmlkit_tool
