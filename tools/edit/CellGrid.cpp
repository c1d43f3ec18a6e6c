// The terminal's grid of character cells.
#include "tools/edit/CellGrid.h"

#include <algorithm>

#include "tools/definitions/TextWrap.h"

namespace mmlkit_tool {

// Keeps a screen of character cells in memory, row after row, for drawing and for reading back as
// text. A wide character holds two cells: the left one has its bytes and the right one an empty
// string. All drawing goes through Put, which relies on that empty string to keep the halves
// consistent when one is overwritten. Positions outside the grid are ignored when drawing, and
// negative sizes count as 0.
CellGrid::CellGrid(int columns, int lines)
    : m_columns(std::max(0, columns)),
      m_lines(std::max(0, lines)),
      m_cells(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_lines)) {}

const Cell& CellGrid::At(int column, int line) const {
  // One shared cell answers for every place outside, so the reference stays valid and readers need
  // no bounds test.
  static const Cell kOutside;
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return kOutside;
  return m_cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(m_columns) +
                 static_cast<std::size_t>(column)];
}

// Null outside the grid. Put relies on this when it looks at the neighbours of a cell in the first
// or last column.
Cell* CellGrid::CellAt(int column, int line) {
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return nullptr;
  return &m_cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(m_columns) +
                  static_cast<std::size_t>(column)];
}

std::string CellGrid::LineText(int line) const {
  std::string text;
  // The empty right half of a wide character adds nothing, so the character appears once and the
  // text can have fewer characters than the grid has columns.
  for (int column = 0; column < m_columns; ++column) text += At(column, line).character;
  return text;
}

std::string CellGrid::Text() const {
  std::string text;
  for (int line = 0; line < m_lines; ++line) {
    std::string row = LineText(line);
    // For a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  return text;
}

// Replaces a cell's character and blanks the other half of a wide character it breaks. With one in
// columns 3 and 4, writing to 4 blanks 3, and writing to 3 blanks 4. cell must be the one at
// column and line.
void CellGrid::Put(Cell& cell, int column, int line, std::string character) {
  if (cell.character.empty()) {
    if (Cell* wide = CellAt(column - 1, line)) wide->character = " ";
  } else if (Cell* right = CellAt(column + 1, line); right != nullptr && right->character.empty()) {
    right->character = " ";
  }
  cell.character = std::move(character);
}

void CellGrid::PutText(int column, int line, const std::string& text, COLORREF foreground, const COLORREF* background,
                       const CRect& clip) {
  int at = column;
  for (std::size_t i = 0; i < text.size();) {
    const TextCharacter measured = CharacterAt(text, i);
    const int width = static_cast<int>(measured.columns);
    std::string character = text.substr(i, measured.bytes);
    i += measured.bytes;
    const unsigned char first = static_cast<unsigned char>(character[0]);
    // Control characters and stray single bytes are drawn as "?", so they still fill their column.
    const bool shown = measured.bytes > 1 || (first >= 32 && first < 127);
    if (width == 0) {
      // A combining mark goes with the character of the cell before it.
      Cell* base = CellAt(at - 1, line);
      // The second half of a wide character must stay empty, since Put knows it by that, so no
      // mark is added there.
      if (shown && base != nullptr && clip.PtInRect(CPoint(at - 1, line)) && !base->character.empty()) {
        base->character += character;
      }
      continue;
    }
    const int start = at;
    // Moves on before the clip test, so hidden characters still take their room: "abcd" at column
    // -2 shows c in column 0.
    at += width;
    if (!clip.PtInRect(CPoint(start, line))) continue;
    Cell* cell = CellAt(start, line);
    if (cell == nullptr) continue;
    // A wide character whose second half the clip or the grid cuts off is
    // not drawn in half.
    Cell* second = width == 2 ? CellAt(start + 1, line) : nullptr;
    if (width == 2 && (second == nullptr || !clip.PtInRect(CPoint(start + 1, line)))) character = " ";
    Put(*cell, start, line, shown ? std::move(character) : std::string("?"));
    cell->foreground = foreground;
    // Without a background the cell keeps the colour it has, as left by Fill.
    if (background != nullptr) cell->background = *background;
    if (width == 2 && cell->character != " " && second != nullptr) {
      // The first half has to be written before this one: Put on the first half would take an
      // empty cell to its right for the rest of an old wide character and blank it.
      Put(*second, start + 1, line, std::string());
      second->foreground = foreground;
      if (background != nullptr) second->background = *background;
    }
  }
}

// The right and bottom edges are not filled. Where an edge cuts a wide character, Put also blanks
// the half outside, whose background stays.
void CellGrid::Fill(const CRect& cells, COLORREF background) {
  for (int line = cells.top; line < cells.bottom; ++line) {
    for (int column = cells.left; column < cells.right; ++column) {
      Cell* cell = CellAt(column, line);
      if (cell == nullptr) continue;
      Put(*cell, column, line, " ");
      cell->background = background;
    }
  }
}

void CellGrid::PutCharacter(int column, int line, char character, const CRect& clip) {
  if (!clip.PtInRect(CPoint(column, line))) return;
  Cell* cell = CellAt(column, line);
  if (cell == nullptr) return;
  Put(*cell, column, line, std::string(1, character));
  cell->foreground = RGB(0, 0, 0);
}

// A place outside the grid leaves the caret where it was.
void CellGrid::SetCaret(int column, int line) {
  if (column < 0 || line < 0 || column >= m_columns || line >= m_lines) return;
  m_caretColumn = column;
  m_caretLine = line;
}

}  // namespace mmlkit_tool
