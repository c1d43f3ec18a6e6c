// What a person does at the terminal, as the edit action takes it: keys with
// their modifiers, typed text, clicks on a cell and a new terminal size; and
// the small notation of a --keys file that writes such a sequence down.
//
// The notation: text stands for itself and is typed as it stands (UTF-8,
// each character beyond ASCII as one keystroke); a line
// break is no key (write <Enter>); a line whose first character is '#' is a
// comment. Special keys go in angle brackets: <Enter> <Tab> <Esc>
// <Backspace> <Delete> <Insert> <Home> <End> <PageUp> <PageDown> <Up>
// <Down> <Left> <Right> <Space> <F1> to <F12>, and <lt> for '<'. Prefixes
// C- (Control), S- (Shift) and A- (Alt) hold modifiers around a key or a
// single character: <C-Right>, <S-Tab>, <C-a>. <click COLUMN LINE> clicks the
// cell at that column and line (both from 0), <dblclick COLUMN LINE>
// double-clicks it, <wheel up> and <wheel down> turn the mouse wheel by a
// notch, and <resize COLUMNS LINES> gives the terminal a new size (at most
// kMaximumScreenSide each way, as --size).
#pragma once

#include <string>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/InputDriver.h"

namespace mmlkit_tool {

enum class InputKind { Key, Text, Click, DoubleClick, Resize, Wheel };

// The largest number of columns or lines of a screen.
constexpr int kMaximumScreenSide = 1000;

struct InputEvent {
  InputKind kind = InputKind::Key;
  UINT virtualKey = 0;  // Key: the virtual-key code
  UINT modifiers = 0;   // Key: CKeyModifiers combined
  std::string text;     // Text: printable characters
  int column = 0;       // Click, DoubleClick: the cell; Resize: the columns
  int line = 0;         // Click, DoubleClick: the cell; Resize: the lines; Wheel: notches, up below 0

  static InputEvent Key(UINT virtualKey, UINT modifiers = kNoModifiers);
  static InputEvent Text(std::string text);
  static InputEvent Click(int column, int line, InputKind kind = InputKind::Click);
  static InputEvent Resize(int columns, int lines);
  static InputEvent Wheel(int notches);
  bool operator==(const InputEvent& other) const;
};

// The virtual-key code of a key name of the notation (without modifiers),
// or 0.
UINT VirtualKeyOfName(const std::string& name);

// The events a --keys text writes down; false with a message naming the
// line and what is wrong, and no events, when the text does not follow the
// notation.
bool ParseKeyScript(const std::string& text, std::vector<InputEvent>& events, std::string& error);

// One line describing an event in the notation, such as "<C-Right>".
std::string DescribeEvent(const InputEvent& event);

}  // namespace mmlkit_tool
