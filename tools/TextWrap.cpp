// Breaking texts into lines by their columns.
#include "tools/TextWrap.h"

#include <algorithm>

namespace mmlkit_tool {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes from at that make the next character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  if (static_cast<unsigned char>(text[at]) >= 0xC0) {
    while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end])) && end - at < 4) ++end;
  }
  return end - at;
}

}  // namespace

std::size_t ColumnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++columns;
  return columns;
}

std::vector<std::string> WrapText(std::string_view text, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ' && !lines.empty()) ++at;
    if (at >= text.size()) break;
    // The longest run of whole characters that fits, and its last blank.
    std::size_t end = at;
    std::size_t columns = 0;
    std::size_t lastBlank = std::string_view::npos;
    while (end < text.size() && columns < width) {
      if (text[end] == ' ') lastBlank = end;
      end += CharacterLength(text, end);
      ++columns;
    }
    if (end < text.size() && text[end] != ' ' && lastBlank != std::string_view::npos && lastBlank > at) end = lastBlank;
    std::string_view line = text.substr(at, end - at);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    at = end;
  }
  return lines;
}

}  // namespace mmlkit_tool
