// The edit action: a command of a definition file in an interactive
// property list. Events come from a front end (the terminal, or a --keys
// file); when it asks to quit, an edit in progress is ended as a click
// elsewhere would end it, and the command is judged as format judges it:
// its MML text is printed when nothing is wrong (exit 0), else each problem
// goes to the error stream (exit 1).
#pragma once

#include <iosfwd>
#include <string>

#include "tools/definitions/DefinitionFile.h"
#include "tools/edit/CellGrid.h"
#include "tools/edit/KeyScript.h"

namespace mmlkit_tool {

class EditFrontEnd {
 public:
  virtual ~EditFrontEnd() = default;
  // Starts the front end and answers the size of its screen; false with a
  // message when it cannot start.
  virtual bool Start(int& columns, int& lines, std::string& error) = 0;
  // The next event; false at the end of the input.
  virtual bool Next(InputEvent& event) = 0;
  // Shows the screen after every event.
  virtual void Show(const CellGrid& grid) = 0;
  // Whether anyone sees the screen; when no one does, it is not drawn.
  virtual bool Watched() const { return true; }
  // Gives the screen back before the result is printed.
  virtual void Stop() = 0;
};

// The events of a --keys file, on a screen of a given size; no one watches
// it, so nothing is drawn.
class ScriptFrontEnd : public EditFrontEnd {
 public:
  ScriptFrontEnd(std::vector<InputEvent> events, int columns, int lines);
  bool Start(int& columns, int& lines, std::string& error) override;
  bool Next(InputEvent& event) override;
  void Show(const CellGrid& /*grid*/) override {}
  bool Watched() const override { return false; }
  void Stop() override {}

 private:
  std::vector<InputEvent> m_events;
  std::size_t m_next = 0;
  int m_columns;
  int m_lines;
};

// The exit codes of a session ended by Control and C, and by Control and \,
// as a shell gives them for SIGINT and SIGQUIT.
constexpr int kExitInterrupted = 130;
constexpr int kExitAborted = 131;

struct EditRequest {
  std::string file;
  std::string command;  // empty: the person chooses one of the file's commands first
  // A picture written when quitting, before the edit in progress ends: SVG
  // for a name ending in .svg, else the screen's text, line by line.
  std::string screenshot;
  // The windows are shown on the system's screen once the keys are played,
  // with the editor still open, and stay until standard input ends (or the
  // window is closed): first
  // the line "window LEFT TOP WIDTH HEIGHT" (the window's place on the
  // screen, in pixels) goes to out. Only a build on the system's windows
  // shows them; a picture of the screen needs our own layer's drawing
  // records, which only the other build keeps.
  bool show = false;
  // NAME=VALUE, set as format sets them before the editing starts.
  std::vector<std::string> assignments;
  // The semantic copy is what is judged and printed, as format --semantic.
  bool semantic = true;
  std::size_t sizeLimit = kDefaultFileSizeLimit;  // the largest file read, in bytes
};

int EditAction(const EditRequest& request, EditFrontEnd& frontEnd, std::ostream& out, std::ostream& err);

// Reads and parses a --keys file; false after writing the problem to err.
bool ReadKeyScript(const std::string& file, std::vector<InputEvent>& events, std::ostream& err,
                   std::size_t sizeLimit = kDefaultFileSizeLimit);

}  // namespace mmlkit_tool
