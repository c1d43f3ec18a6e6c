// Text laid out in terminal columns: a text broken into lines of a width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

// One character of a UTF-8 text: its bytes, and the columns it takes. A
// byte that starts or continues no well-formed character is one byte of
// one column.
struct TextCharacter {
  std::size_t bytes;
  std::size_t columns;
};

// The character that starts at byte at (below the text's size). The
// columns are those of the headless layer's font; on the system's windows,
// whose fonts are proportional, every character counts one column but a
// combining mark, which counts none.
TextCharacter CharacterAt(std::string_view text, std::size_t at);

// The columns a UTF-8 text takes: two for an East Asian wide character,
// none for a combining mark, one for any other (a byte that does not start
// a well-formed character counts as one), as the host's font measures it.
std::size_t ColumnsOf(std::string_view text);

// The text in lines of at most width columns, broken at blanks where it
// can be, within a word where one is longer than a line; blanks at a break
// are dropped. An empty text has no lines.
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

}  // namespace mmlkit_tool
