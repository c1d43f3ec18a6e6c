// The terminal's screen: a grid of character cells, each with a character
// and its colours. A text puts its characters from a cell on, a character
// in as many cells as the host's font gives it average widths (a combining
// mark joins the character before it), and '?' for a control character or
// a byte that is no UTF-8. CellPicture.h draws the windows into a grid.
#pragma once

#include <string>
#include <vector>

#include "platform/afx.h"

namespace mmlkit_tool {

struct CellMetrics {
  int cellWidth = 6;    // pixels per column
  int lineHeight = 20;  // pixels per line
};

// A cell holds one whole character in UTF-8; the cell right of an East
// Asian wide character holds none, the wide one covers it.
struct Cell {
  std::string character = " ";
  COLORREF foreground = RGB(0, 0, 0);
  COLORREF background = RGB(255, 255, 255);
  bool operator==(const Cell& other) const {
    return character == other.character && foreground == other.foreground && background == other.background;
  }
};

class CellGrid {
 public:
  CellGrid(int columns, int lines);

  int Columns() const { return m_columns; }
  int Lines() const { return m_lines; }
  const Cell& At(int column, int line) const;
  // The characters of one line, trailing blanks kept.
  std::string LineText(int line) const;
  // Every line, each ending in a line feed, trailing blanks removed.
  std::string Text() const;

  // Puts a text from a cell on, clipped to the grid and to clip (cells).
  void PutText(int column, int line, const std::string& text, COLORREF foreground, const COLORREF* background,
               const CRect& clip);
  void Fill(const CRect& cells, COLORREF background);
  void PutCharacter(int column, int line, char character, const CRect& clip);
  // The cell as it stands, or null outside the grid.
  Cell* CellAt(int column, int line);

  // Where the caret is, a cell of the grid; none unless set.
  void SetCaret(int column, int line);
  bool HasCaret() const { return m_caretColumn >= 0; }
  int CaretColumn() const { return m_caretColumn; }
  int CaretLine() const { return m_caretLine; }
  // Whether the bell rings as the grid is shown: the library beeped.
  void SetBell(bool bell) { m_bell = bell; }
  bool Bell() const { return m_bell; }

 private:
  // Puts one character in a cell; a wide character it overwrites, in
  // either half, leaves a blank in its other half.
  void Put(Cell& cell, int column, int line, std::string character);

  int m_columns;
  int m_lines;
  int m_caretColumn = -1;
  int m_caretLine = -1;
  bool m_bell = false;
  std::vector<Cell> m_cells;
};

}  // namespace mmlkit_tool
