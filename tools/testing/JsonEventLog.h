// A SAX handler that writes down every event it is given, with how far the
// reader had read at it, one line each: what two readers of the same text
// give a handler can then be compared as two texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/definitions/JsonDocument.h"

namespace mmlkit_tool {

class JsonEventLog : public JsonErrorNote {
 public:
  explicit JsonEventLog(std::string_view text) : m_text(text) {}

  bool null() { return Note("null", ""); }
  bool boolean(bool value) { return Note("boolean", value ? "true" : "false"); }
  bool number_integer(std::int64_t value) { return Note("integer", std::to_string(value)); }
  bool number_unsigned(std::uint64_t value) { return Note("unsigned", std::to_string(value)); }
  bool number_float(double value, const std::string& text);
  bool string(std::string& value) { return Note("string", Shown(value)); }
  bool binary(JsonValue::binary_t& /*value*/) { return Note("binary", ""); }
  bool key(std::string& name) { return Note("key", Shown(name)); }
  bool start_object(std::size_t elements) { return Note("start_object", std::to_string(elements)); }
  bool end_object() { return Note("end_object", ""); }
  bool start_array(std::size_t elements) { return Note("start_array", std::to_string(elements)); }
  bool end_array() { return Note("end_array", ""); }

  const std::string& Log() const { return m_log; }

 private:
  bool Note(const char* event, const std::string& value);
  // A text with every byte outside printable ASCII as \xNN.
  static std::string Shown(const std::string& value);

  std::string_view m_text;
  std::string m_log;
};

// The log of what the fast reader gives a handler for text; false when it
// gives up.
bool LogFastReading(std::string_view text, std::string& log);
// The log of what nlohmann's parser gives a handler for text; false when
// the text is malformed.
bool LogParserReading(std::string_view text, std::string& log);

}  // namespace mmlkit_tool
