// The property-list host: what a host application builds around the
// in-place editors. The edit action shows a command in it, and the editors'
// tests go through it (tests/support/PropertyListHost.h names it there).
//
// Three windows, as a host has them: a message window (top level) that
// records WM_INPLACE_SHOWMSG; inside it the owner window, which has a font,
// takes the end-edit notification and updates the row from it; inside that
// the list window, one row per parameter (a name cell and a value cell) with
// a selected row. A layout may have a row's name cell show "*" for a
// mandatory parameter and "+" for a given one (m_bModified) before the name;
// the selected row's name cell is highlighted. The list scrolls to show
// the selected row. A click on a row or a character typed on it opens
// the editor that fits the row's parameter over its value cell (the
// character is passed as nFirstChar, 1 for a click), and so does Enter on
// the selected row, when it is released; Up, Down, Home, End, Page Up and Page Down (also those
// an editor forwards) move the selection; WM_INPLACE_REJECTED reopens the
// editor on its row.
// Every message the editors send or post to these windows is recorded.
//
//   testhost::ScopedHostStrings strings;  // in a test; a host installs its own
//   CDigitPara number(definition);
//   mmlkit_tool::CPropertyListHost host;
//   const int row = host.AddRow(&number);
//   CInputDriver driver;
//   driver.Click(host.ValueCellPoint(row));
//   driver.TypeText("42");
//   driver.Click(host.OutsidePoint());
//   EXPECT_EQ(host.Rows()[row].value, "42");
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/ParaItem.h"
#include "platform/afx.h"

namespace mmlkit_tool {

// Which editor a row opens.
enum class RowEditor {
  ByType,     // the editor that fits the parameter's type code
  CheckList,  // the check-list editor: a multi-choice enumeration
};

// Which windows have a font for the editor to copy.
enum class HostFonts { OwnerAndList, ListOnly, None };

// Whether a row's name cell starts with the marks "*" (mandatory) and "+"
// (given, m_bModified) and a blank.
enum class RowMarks { None, MandatoryAndGiven };

// Where the host's windows are and how big its rows and font are. The
// defaults are those of the editors' tests; a terminal host chooses a font
// whose line is one row high.
struct HostLayout {
  CSize windowSize = CSize(640, 480);        // the message and owner windows
  CRect listRect = CRect(10, 10, 510, 410);  // the list, in the owner's client area
  int rowHeight = 20;
  int nameWidth = 150;
  LONG fontHeight = 0;  // lfHeight of the host's font; 0 for 8 points
  LONG fontWidth = 0;   // lfWidth of the host's font; 0 for the height's own
  RowMarks marks = RowMarks::None;
};

struct PropertyRow {
  CParaItem* item;  // not owned
  RowEditor editor;
  CString name;   // GetDisplayMMLName() when the row was added
  CString value;  // the display text, as the last notification gave it
};

// What the host passes to an editor's constructor.
struct EditorRequest {
  CWnd* list;
  CRect& rect;
  UINT nID;
  int nRow;
  int nColumn;
  UINT nFirstChar;
  CParaItem* item;
  int bCompareOrigin;
  RowEditor editor;
};

// Creates the editor that fits the request with new; null when no editor
// fits. The object may have no window when its creation failed.
CWnd* CreateEditor(EditorRequest& request);

// One end-edit notification as the owner received it.
struct EndEditNotification {
  WPARAM wParam;
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  CString text;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
  bool editorAlive;  // the editor's window still existed during the send
};

// One WM_COMMAND that reached the list: the controls' own notifications
// and those the editors send.
struct ControlCommand {
  WORD id;
  WORD code;
  HWND hWndControl;
};

class CPropertyListHost {
 public:
  // The default layout's row height and name cell width.
  static constexpr int kRowHeight = 20;
  static constexpr int kNameWidth = 150;
  static constexpr UINT kListID = 100;
  static constexpr UINT kEditorID = 7;

  explicit CPropertyListHost(HostFonts fonts = HostFonts::OwnerAndList, const HostLayout& layout = HostLayout());
  ~CPropertyListHost();
  CPropertyListHost(const CPropertyListHost&) = delete;
  CPropertyListHost& operator=(const CPropertyListHost&) = delete;

  int AddRow(CParaItem* item, RowEditor editor = RowEditor::ByType);
  const std::vector<PropertyRow>& Rows() const;
  // Shows each row's display value afresh, after values were set by the
  // host rather than by an editor.
  void RefreshValues();
  int SelectedRow() const;
  // The list scrolls so that the selected row, and the row an editor opens
  // on, is shown: the first row shown, and how many rows are shown whole.
  int TopRow() const;
  int ShownRows() const;
  // Scrolls by a number of rows (up when negative), as the mouse wheel
  // does; the selection stays.
  void Scroll(int rows);
  // Moves and sizes the windows to a new layout; the font stays.
  void SetLayout(const HostLayout& layout);
  const HostLayout& Layout() const;
  void SetCompareOrigin(int bCompareOrigin);
  // Replaces CreateEditor, for tests of the host or of failing editors.
  void SetEditorFactory(std::function<CWnd*(EditorRequest&)> factory);

  // Opens the row's editor as a click (nFirstChar 1) or a typed character
  // would; answers the editor, or null when none opened or it has no
  // window (the host then deleted it). Selects the row.
  CWnd* Open(int row, UINT nFirstChar = 1);
  // The editor's window while one is open, else null.
  HWND EditorWindow() const;
  // The rectangle the host passed to the last editor's constructor, as the
  // constructor left it (list client coordinates).
  CRect LastEditorRect() const;

  CWnd* MessageWindow() const;
  CWnd* OwnerWindow() const;
  CWnd* ListWindow() const;

  // The value cell of a row as the list shows it now, in list client
  // coordinates and as a screen point in its middle; a screen point of the
  // list below every row.
  CRect ValueCellRect(int row) const;
  CPoint ValueCellPoint(int row) const;
  CPoint OutsidePoint() const;

  const std::vector<EndEditNotification>& Notifications() const;
  // Every message the editors sent or posted to the host's windows, one
  // line each, in order: "owner WM_NOTIFY row=0 text=42",
  // "list WM_INPLACE_REJECTED row=0", "message WM_INPLACE_SHOWMSG
  // text=Range: 10 to 99 kind=0", "list WM_KEYDOWN key=40", ... WM_COMMAND
  // goes to Commands() instead, since the controls send their own.
  const std::vector<CString>& Log() const;
  const std::vector<ControlCommand>& Commands() const;
  // The texts of every WM_INPLACE_SHOWMSG, in order.
  const std::vector<CString>& ShownMessages() const;
  void ClearLog();
  // Forgets the log, the commands, the notifications and the shown messages.
  void ForgetRecords();

 private:
  struct Windows;
  std::unique_ptr<Windows> m_windows;
};

}  // namespace mmlkit_tool
