// The event log's lines: "OFFSET EVENT VALUE", the offset being how far the
// reader had read; a float shows its exact bits and the text it came from.
#include "tools/testing/JsonEventLog.h"

#include <cstdio>

#include "tools/definitions/JsonReader.h"

namespace mmlkit_tool {

bool JsonEventLog::number_float(double value, const std::string& text) {
  char exact[64];
  std::snprintf(exact, sizeof exact, "%a", value);
  return Note("float", std::string(exact) + " " + Shown(text));
}

bool JsonEventLog::Note(const char* event, const std::string& value) {
  m_log += std::to_string(ReadTo() - m_text.data());
  m_log += ' ';
  m_log += event;
  m_log += ' ';
  m_log += value;
  m_log += '\n';
  return true;
}

std::string JsonEventLog::Shown(const std::string& value) {
  std::string shown;
  for (const char ch : value) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += ch;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

bool LogFastReading(std::string_view text, std::string& log) {
  JsonEventLog events(text);
  const bool read = JsonReader(text).Read(events);
  log = events.Log();
  return read;
}

bool LogParserReading(std::string_view text, std::string& log) {
  JsonEventLog events(text);
  JsonReadResult result;
  const bool read = ParseJson(text, events, result);
  log = events.Log();
  return read;
}

}  // namespace mmlkit_tool
