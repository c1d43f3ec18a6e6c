// The edit action's terminal: ncurses decodes the keys, the mouse and the
// terminal's size, and shows the cell grid in the terminal's colours. Built
// only where the curses library is found.
#pragma once

#include <cstdio>

#include "tools/edit/EditAction.h"

struct screen;

namespace mmlkit_tool {

class TerminalFrontEnd : public EditFrontEnd {
 public:
  TerminalFrontEnd() = default;
  ~TerminalFrontEnd() override;
  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  bool Start(int& width, int& height, std::string& error) override;
  bool Next(InputEvent& event) override;
  void Show(const CellGrid& grid) override;
  void Stop() override;

 private:
  void Suspend();

  bool m_started = false;
  std::FILE* m_terminal = nullptr;
  struct screen* m_screen = nullptr;
};

}  // namespace mmlkit_tool
