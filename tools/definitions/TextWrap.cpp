// Breaking texts into lines by their columns.
#include "tools/definitions/TextWrap.h"

#include <algorithm>

#include "platform/afx.h"

namespace mmlkit_tool {

#ifdef MMLKIT_SYSTEM_WINDOW_API
TextCharacter CharacterAt(std::string_view text, std::size_t at) {
  // The shortest run of bytes that the system reads as one UTF-8
  // character, of at most four.
  const std::size_t most = std::min<std::size_t>(4, text.size() - at);
  for (std::size_t bytes = 1; bytes <= most; ++bytes) {
    wchar_t wide[2] = {};
    const int units = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data() + at,
                                            static_cast<int>(bytes), wide, 2);
    if (units <= 0) continue;
    const bool combining = (wide[0] >= 0x300 && wide[0] <= 0x36F) || (wide[0] >= 0x20D0 && wide[0] <= 0x20FF) ||
                           (wide[0] >= 0xFE20 && wide[0] <= 0xFE2F);
    return {bytes, combining ? 0u : 1u};
  }
  return {1, 1};
}
#else
TextCharacter CharacterAt(std::string_view text, std::size_t at) {
  int bytes = 1;
  const int columns = AfxCharacterColumns(text.data() + at, static_cast<int>(text.size() - at), &bytes);
  return {static_cast<std::size_t>(bytes), static_cast<std::size_t>(columns)};
}
#endif

std::size_t ColumnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size();) {
    const TextCharacter character = CharacterAt(text, at);
    columns += character.columns;
    at += character.bytes;
  }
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
    while (end < text.size()) {
      const TextCharacter character = CharacterAt(text, end);
      // A character wider than the whole line still takes one.
      if (columns + character.columns > width && end > at) break;
      if (text[end] == ' ') lastBlank = end;
      end += character.bytes;
      columns += character.columns;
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
