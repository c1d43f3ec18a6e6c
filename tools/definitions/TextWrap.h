// Text laid out in terminal columns: a text broken into lines of a width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

// The columns a UTF-8 text takes: two for an East Asian wide character,
// none for a combining mark, one for any other (a byte that does not start
// a well-formed character counts as one), as the host's font measures it.
std::size_t ColumnsOf(std::string_view text);

// The text in lines of at most width columns, broken at blanks where it
// can be, within a word where one is longer than a line; blanks at a break
// are dropped. An empty text has no lines.
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

}  // namespace mmlkit_tool
