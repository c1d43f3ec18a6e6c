// The choice of a command when edit is given a file alone: the file's
// commands in a list, one line each (MML name and display name), chosen
// with the keys and the mouse before the command's own list opens.
//
// Up, Down, Page Up, Page Down, Home, End and the wheel move the choice; a
// typed character moves it to the next command whose MML name starts with
// it; Enter or a click chooses; Escape or F10 leaves without a command,
// Control and C or Control and \ as they leave edit.
#pragma once

#include <string>
#include <vector>

#include "tools/definitions/DefinitionFile.h"
#include "tools/edit/CellGrid.h"
#include "tools/edit/KeyScript.h"

namespace mmlkit_tool {

enum class ChooserStep { Continue, Chosen, Left, Interrupt, Abort };

class CommandChooser {
 public:
  // The definition must outlive the chooser.
  CommandChooser(const DefinitionFile& definition, const std::string& file, int columns, int lines);

  ChooserStep Apply(const InputEvent& event);
  CellGrid Render() const;
  // The command chosen, or null.
  const SCmd* Chosen() const;
  int Columns() const { return m_columns; }
  int Lines() const { return m_lines; }

 private:
  int ShownRows() const;
  void Select(int row);

  std::string m_file;
  std::vector<const SCmd*> m_commands;
  std::vector<std::string> m_names;  // "ADD CELL  Add cell"
  int m_columns;
  int m_lines;
  int m_selected = 0;
  int m_top = 0;
};

}  // namespace mmlkit_tool
