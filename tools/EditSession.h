// The edit action's host: one command of a definition file shown as a
// property list on the headless layer, edited with the library's editors
// through the input driver, and pictured as a grid of terminal cells or as
// SVG. No terminal is needed here; the terminal front end feeds events in
// and draws the grid.
//
// The screen, for a terminal of C columns and L lines: line 0 names the
// command; lines 1 to L - 5 are the property list (one row per parameter:
// the marks "*" mandatory and "+" given, the name, the value); then the
// message of the last rejected value, the restriction text
// (CCmd::GetRestrictDisplayValue), the command's MML text (CCmd::Format) and
// the keys. One column is 6 pixels (the average character width of the
// host's font), one line 20 pixels (the height of a row, of a line of the
// font and of a drop-down entry).
#pragma once

#include <memory>
#include <string>

#include "command/Cmd.h"
#include "platform/afx.h"
#include "tools/CellGrid.h"
#include "tools/CommandLineHost.h"
#include "tools/DefinitionFile.h"
#include "tools/KeyScript.h"
#include "tools/PropertyListHost.h"

namespace mmlkit_tool {

// The key that ends the edit action; no editor takes it.
constexpr UINT kQuitKey = VK_F10;

class EditSession {
 public:
  static constexpr int kMinimumColumns = 20;
  static constexpr int kMinimumLines = 8;

  // The definition and the record must outlive the session.
  EditSession(const DefinitionFile& definition, const SCmd& record, int columns, int lines);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // Gives one event to the layer; answers true for the quit key.
  bool Apply(const InputEvent& event);
  // Sizes the screen and the windows; smaller sizes count as the minimum.
  void Resize(int columns, int lines);
  // Ends an edit in progress as a click elsewhere on the list would, so
  // that its value is stored.
  void EndOpenEdit();

  int Columns() const { return m_columns; }
  int Lines() const { return m_lines; }
  const CellMetrics& Metrics() const { return m_metrics; }
  bool EditorOpen() const;

  // The screen as the terminal shows it.
  CellGrid Render();
  // The screen as an SVG picture, in pixels.
  std::string Svg();

  bool IsReady();
  std::string MmlText();
  std::string RestrictionText() const;
  // The text of the last WM_INPLACE_SHOWMSG, until an edit ends without one.
  std::string Message() const { return m_message; }
  // The four lines under the list: message, restriction, MML text, keys.
  std::string StatusLine(int index);

 private:
  class CTextPanel;

  HostLayout LayoutFor(int columns, int lines) const;
  CPoint CellPoint(int column, int line) const;
  void TakeMessages();

  CellMetrics m_metrics;
  int m_columns;
  int m_lines;
  CommandLineHost m_host;
  CCmd m_command;
  std::unique_ptr<ShownCommand> m_shown;
  std::unique_ptr<CPropertyListHost> m_list;
  std::unique_ptr<CTextPanel> m_title;
  std::unique_ptr<CTextPanel> m_status;
  CInputDriver m_driver;
  std::string m_message;
  std::size_t m_messagesSeen = 0;
  std::size_t m_notificationsSeen = 0;
};

}  // namespace mmlkit_tool
