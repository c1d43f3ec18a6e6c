// A SAX handler that builds the document as the library's own DOM parser
// does, and sees every field name before it is stored.
#include "tools/definitions/JsonDocument.h"

#include <algorithm>

namespace mmlkit_tool {
namespace {

class DocumentBuilder : public JsonErrorNote {
 public:
  DocumentBuilder(JsonValue& root, JsonReadResult& result) : m_root(root), m_result(result) {}

  bool null() { return Store(JsonValue(nullptr)); }
  bool boolean(bool value) { return Store(JsonValue(value)); }
  bool number_integer(JsonValue::number_integer_t value) { return Store(JsonValue(value)); }
  bool number_unsigned(JsonValue::number_unsigned_t value) { return Store(JsonValue(value)); }
  bool number_float(JsonValue::number_float_t value, const std::string& /*text*/) { return Store(JsonValue(value)); }
  bool string(std::string& value) { return Store(JsonValue(std::move(value))); }
  bool binary(JsonValue::binary_t& value) { return Store(JsonValue(std::move(value))); }

  bool start_object(std::size_t /*elements*/) { return Open(JsonValue::value_t::object); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*elements*/) { return Open(JsonValue::value_t::array); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    JsonValue& object = *m_stack.back();
    if (object.contains(name)) m_result.duplicates.push_back({PathTo(m_stack.size()), name});
    m_slot = &object[name];
    return true;
  }

 private:
  JsonValue* Place(JsonValue&& value) {
    if (m_stack.empty()) {
      m_root = std::move(value);
      return &m_root;
    }
    JsonValue& parent = *m_stack.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    *m_slot = std::move(value);
    return m_slot;
  }

  bool Store(JsonValue&& value) {
    Place(std::move(value));
    return true;
  }

  bool Open(JsonValue::value_t type) {
    m_stack.push_back(Place(JsonValue(type)));
    return true;
  }

  bool Close() {
    m_stack.pop_back();
    return true;
  }

  // The path of the value at depth (the root is depth 1), read off the
  // containers that hold it: an array's last element, an object's last field.
  JsonPath PathTo(std::size_t depth) const {
    JsonPath path;
    for (std::size_t level = 0; level + 1 < depth; ++level) {
      const JsonValue& container = *m_stack[level];
      JsonStep step;
      if (container.is_array()) {
        step.isIndex = true;
        step.index = container.size() - 1;
      } else {
        step.field = LastField(container);
      }
      path.push_back(step);
    }
    return path;
  }

  static std::string LastField(const JsonValue& object) {
    std::string name;
    for (const auto& item : object.items()) name = item.key();
    return name;
  }

  JsonValue& m_root;
  JsonReadResult& m_result;
  std::vector<JsonValue*> m_stack;
  JsonValue* m_slot = nullptr;
};

// nlohmann's messages begin with its exception name ("[json.exception.
// out_of_range.406] ") and, for syntax errors, a position of its own, which
// is off by a line after a newline; the reason follows them.
std::string Reason(const std::string& message) {
  std::string reason = message;
  if (reason.rfind("[json.exception.", 0) == 0) {
    const std::size_t end = reason.find("] ");
    if (end != std::string::npos) reason.erase(0, end + 2);
  }
  if (reason.rfind("parse error", 0) != 0) return reason;
  const std::size_t column = reason.find("column ");
  if (column == std::string::npos) return reason;
  const std::size_t colon = reason.find(": ", column);
  return colon == std::string::npos ? reason : reason.substr(colon + 2);
}

// Line and column (from 1) of the character at offset.
void Place(std::string_view text, std::size_t offset, JsonReadResult& result) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lastNewline = before.rfind('\n');
  result.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  result.column = static_cast<int>(lastNewline == std::string_view::npos ? offset + 1 : offset - lastNewline);
}

}  // namespace

bool AcceptJsonText(std::string_view text, JsonReadResult& result) {
  // The parser takes a NUL byte for the end of the text and would ignore
  // what follows; JSON text never holds one, not even inside a string.
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return true;
  Place(text, nul, result);
  result.error = "a NUL byte, which JSON text cannot hold";
  return false;
}

void NoteJsonFailure(std::string_view text, const JsonErrorNote& note, JsonReadResult& result) {
  // The parser reports the count of characters read; the last of them is
  // where it stopped.
  Place(text, std::min(note.ErrorPosition() > 0 ? note.ErrorPosition() - 1 : 0, text.size()), result);
  result.error = Reason(note.Error());
}

JsonReadResult ReadJson(std::string_view text, JsonValue& document) {
  JsonReadResult result;
  document = JsonValue();
  DocumentBuilder builder(document, result);
  if (!ParseJson(text, builder, result)) document = JsonValue();
  return result;
}

const JsonItem* JsonFields::Find(std::string_view name) const {
  for (const auto& entry : entries) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

std::string FormatJsonPath(const JsonPath& path) {
  std::string text;
  for (const JsonStep& step : path) {
    if (step.isIndex) {
      text += '[' + std::to_string(step.index) + ']';
    } else {
      if (!text.empty()) text += '.';
      text += step.field;
    }
  }
  return text;
}

}  // namespace mmlkit_tool
