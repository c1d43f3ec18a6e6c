// The edit action's host: one command of a definition file shown as a
// property list, edited with the library's editors through the input
// driver, and on the headless layer pictured as a grid of terminal cells or
// as SVG. No terminal is needed here; the terminal front end feeds events in
// and draws the grid.
//
// The screen, for a terminal of C columns and L lines: line 0 names the
// command and says whether it is ready; then the property list (one row per
// parameter: the marks "*" mandatory and "+" given, the name, the value),
// scrolled to the selected row; under it, in a third of the screen and at
// least four lines, the status, wrapped to the width:
// the message of the last refused value or keystroke, the command's
// problems (the selected row's first, each naming its parameter as format
// names it), the MML text as it will be printed, and the keys. One column is
// 6 pixels (the average character width of the host's font), one line 20
// pixels (the height of a row, of a line of the font and of a drop-down
// entry).
//
// The command is judged as format judges it (CommandValues): on the
// semantic copy, as format --semantic, unless semantic is false.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "command/Cmd.h"
#include "platform/afx.h"
#include "tools/definitions/CommandLineHost.h"
#include "tools/definitions/CommandValues.h"
#include "tools/definitions/DefinitionFile.h"
#include "tools/edit/CellGrid.h"
#include "tools/edit/KeyScript.h"
#include "tools/edit/PropertyListHost.h"

namespace mmlkit_tool {

// The key that ends the edit action, keeping the edit; no editor takes it.
constexpr UINT kQuitKey = VK_F10;
// The key that shows the keys of the list and of the open editor.
constexpr UINT kHelpKey = VK_F1;

// What an event leaves the session to do.
enum class SessionStep {
  Continue,
  Quit,       // the quit key: end the edit in progress and print
  Interrupt,  // Control and C: quit and print nothing (exit 130)
  Abort,      // Control and \ (Control and Break): the same (exit 131)
};

// What the command would print now.
struct EditJudgement {
  std::vector<CommandProblem> problems;  // the selected row's first
  std::string mml;                       // the text as it will be written
  bool Ready() const { return problems.empty(); }
};

class EditSession {
 public:
  static constexpr int kMinimumColumns = 20;
  static constexpr int kMinimumLines = 8;

  // The definition and the record must outlive the session.
  EditSession(const DefinitionFile& definition, const SCmd& record, int columns, int lines, bool semantic = true);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // The command being edited, for values set before the editing starts;
  // Refresh shows them.
  CCmd& Command() { return m_command; }
  void Refresh();

  // Gives one event to the layer, but for the keys that end the session:
  // the quit key, Control and C, Control and Break (VK_CANCEL, which a
  // terminal's Control and \ stands for). Control and C is no editor's
  // copy key here, as in every terminal program; Control and Insert is.
  SessionStep Apply(const InputEvent& event);
  // Sizes the screen and the windows; smaller sizes count as the minimum,
  // larger ones as the maximum. An edit in progress ends first, as a click
  // elsewhere ends it, so that no editor keeps the old size.
  void Resize(int columns, int lines);
  // Ends an edit in progress as a click elsewhere on the list would, so
  // that its value is stored.
  void EndOpenEdit();

  int Columns() const { return m_columns; }
  int Lines() const { return m_lines; }
  const CellMetrics& Metrics() const { return m_metrics; }
  bool EditorOpen() const;
  const CPropertyListHost& List() const { return *m_list; }

  // Writes the title and the status afresh into their windows.
  void ShowPanels();
#ifndef MMLKIT_SYSTEM_WINDOW_API
  // The screen as the terminal shows it, drawn from the windows' drawing
  // records, which only our own layer keeps.
  CellGrid Render();
  // The screen as an SVG picture, in pixels.
  std::string Svg();
#endif

  EditJudgement Judge();
  bool IsReady() { return Judge().Ready(); }
  std::string MmlText() { return Judge().mml; }
  // The text of the last WM_INPLACE_SHOWMSG, until an edit ends without one.
  std::string Message() const { return m_message; }
  // The lines under the list, wrapped to the width: message, problems, MML
  // text and keys, as many as fit in count lines.
  struct StatusLine {
    std::string text;
    bool alert;  // a message or a problem
  };
  std::vector<StatusLine> StatusLines(const EditJudgement& judgement, int count);
  // The keys of the list, or of the open editor, one line each (F1).
  std::vector<std::string> HelpLines();

 private:
  class CTextPanel;

  HostLayout LayoutFor(int columns, int lines) const;
  CPoint CellPoint(int column, int line) const;
  void TakeMessages();
  // Whether the library beeped since the last call; the bell rings then.
  bool TakeBeeps();
  std::string Legend();
  // The keys' lines wrapped to the screen, in pages of its height.
  std::vector<std::vector<std::string>> HelpPages();
  // Types text; into a text editor one character at a time, saying why a
  // character was refused or taken back.
  void Type(const std::string& text);
  HWND TextEditorWindow() const;
  // fullAt: the editor's length limit when the text has reached it, else 0.
  static std::string RefusedCharacter(int type, const std::string& character, int fullAt);
  const PropertyRow* EditedRow() const;

  CellMetrics m_metrics;
  int m_columns;
  int m_lines;
  bool m_semantic;
  int m_helpPage = -1;  // the page of the keys shown, or -1
  CommandLineHost m_host;
  CCmd m_command;
  std::unique_ptr<ShownCommand> m_shown;
  std::unique_ptr<CPropertyListHost> m_list;
  std::unique_ptr<CTextPanel> m_title;
  std::unique_ptr<CTextPanel> m_status;
  CInputDriver m_driver;
  std::string m_message;
  std::string m_notice;  // why the last keystroke was refused, until an edit ends
  bool m_bell = false;  // the library beeped since the screen was last drawn
};

}  // namespace mmlkit_tool
