// The command chooser's list, keys and picture.
#include "tools/edit/CommandChooser.h"

#include <algorithm>

#include "tools/definitions/ParameterText.h"
#include "tools/definitions/TextWrap.h"
#include "tools/edit/EditSession.h"

namespace mmlkit_tool {
namespace {

// The title above the list and the keys under it.
constexpr int kTitleLines = 1;
// Wrapped legend text beyond this many lines is not drawn, so on a narrow screen its end is cut
// off.
constexpr int kLegendLines = 2;

const char kLegend[] =
    "Enter or a click chooses  Up Down PgUp PgDn Home End or a first letter move  Escape or F10 leaves  Ctrl-C quits";

}  // namespace

CommandChooser::CommandChooser(const DefinitionFile& definition, const std::string& file, int columns, int lines)
    : m_file(file),
      m_columns(std::min(std::max(columns, EditSession::kMinimumColumns), kMaximumScreenSide)),
      m_lines(std::min(std::max(lines, EditSession::kMinimumLines), kMaximumScreenSide)) {
  // The widest name decides where the display names start: with names of 8 and 3 columns the
  // shorter gets 8 + 2 - 3 = 7 blanks, and both display names start at column 10. The subtraction
  // below is unsigned, so this width must be no less than that of each name padded with it.
  std::size_t width = 0;
  for (const auto& record : definition.commands)
    width = std::max(width, ColumnsOf(Printable(record->m_szCmdName.View())));
  for (const auto& record : definition.commands) {
    const CCmd command(*record);
    const std::string name = Printable(command.GetCmdName().View());
    // m_commands and m_names grow together and share their index, the row number. The pointers
    // stay owned by the definition.
    m_commands.push_back(record.get());
    m_names.push_back(name + std::string(width + 2 - ColumnsOf(name), ' ') +
                      Printable(command.GetCmdDisplayName().View()));
  }
}

// A screen of 24 lines shows 24 - 1 - 2 = 21 rows; at least one is answered, so paging and
// scrolling have a row to work with.
int CommandChooser::ShownRows() const { return std::max(1, m_lines - kTitleLines - kLegendLines); }

// Takes a row out of range and clamps it, then scrolls just far enough to show it: with 21 rows
// shown from row 0, choosing row 25 makes the top row 25 - 21 + 1 = 5. With no commands last is -1
// and the choice stays 0.
void CommandChooser::Select(int row) {
  const int last = static_cast<int>(m_commands.size()) - 1;
  m_selected = std::max(0, std::min(row, last));
  if (m_selected < m_top) m_top = m_selected;
  if (m_selected >= m_top + ShownRows()) m_top = m_selected - ShownRows() + 1;
}

ChooserStep CommandChooser::Apply(const InputEvent& event) {
  // With nothing to choose, the first event of whatever kind leaves, so the code below can count
  // on at least one command.
  if (m_commands.empty()) return ChooserStep::Left;
  // A page is one row less than is shown, so one row of the old view stays visible as a landmark.
  const int page = std::max(1, ShownRows() - 1);
  switch (event.kind) {
    case InputKind::Key:
      // Both leaving keys must be tested before the check for modifiers, which drops every other
      // key pressed with one.
      if (event.virtualKey == 'C' && event.modifiers == kControl) return ChooserStep::Interrupt;
      if (event.virtualKey == VK_CANCEL) return ChooserStep::Abort;
      if (event.modifiers != kNoModifiers) break;
      switch (event.virtualKey) {
        case VK_RETURN:
          return ChooserStep::Chosen;
        case VK_ESCAPE:
        case kQuitKey:
          return ChooserStep::Left;
        case VK_UP:
          Select(m_selected - 1);
          break;
        case VK_DOWN:
          Select(m_selected + 1);
          break;
        case VK_PRIOR:
          Select(m_selected - page);
          break;
        case VK_NEXT:
          Select(m_selected + page);
          break;
        case VK_HOME:
          Select(0);
          break;
        case VK_END:
          Select(static_cast<int>(m_commands.size()) - 1);
          break;
        default:
          break;
      }
      break;
    case InputKind::Text:
      // Each byte typed searches on from the choice the one before it made.
      for (const char typed : event.text) {
        // The next command after the choice whose name starts with it.
        const int count = static_cast<int>(m_commands.size());
        // The search wraps and ends at the current row itself: with 5 commands and row 3 chosen it
        // tries 4, 0, 1, 2 and 3. A sole match therefore stays chosen.
        for (int step = 1; step <= count; ++step) {
          const int row = (m_selected + step) % count;
          const CString& name = m_commands[static_cast<std::size_t>(row)]->m_szCmdName;
          // The empty test guards the access to the first byte. The casts are needed because
          // std::toupper is undefined for negative char values.
          if (!name.IsEmpty() && std::toupper(static_cast<unsigned char>(name.View()[0])) ==
                                     std::toupper(static_cast<unsigned char>(typed))) {
            Select(row);
            break;
          }
        }
      }
      break;
    case InputKind::Click:
    case InputKind::DoubleClick: {
      const int row = m_top + event.line - kTitleLines;
      if (event.line >= kTitleLines && event.line < kTitleLines + ShownRows() &&
          row < static_cast<int>(m_commands.size())) {
        Select(row);
        return ChooserStep::Chosen;
      }
      break;
    }
    case InputKind::Wheel:
      // Only the view moves here; the choice may scroll out of sight until the next Select brings
      // it back. The outer max has the last word, so a list shorter than the view stays at row 0:
      // 5 commands in 21 rows give 5 - 21 = -16, then 0.
      m_top = std::max(0, std::min(m_top + event.line * 3, static_cast<int>(m_commands.size()) - ShownRows()));
      break;
    case InputKind::Resize:
      m_columns = std::min(std::max(event.column, EditSession::kMinimumColumns), kMaximumScreenSide);
      m_lines = std::min(std::max(event.line, EditSession::kMinimumLines), kMaximumScreenSide);
      // Choosing the same row again moves the view when the smaller screen would no longer show
      // it.
      Select(m_selected);
      break;
  }
  return ChooserStep::Continue;
}

CellGrid CommandChooser::Render() const {
  CellGrid grid(m_columns, m_lines);
  const CRect all(0, 0, m_columns, m_lines);
  const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  grid.Fill(CRect(0, 0, m_columns, kTitleLines), face);
  std::string title = "Choose a command of " + Printable(m_file);
  if (m_commands.empty()) title = Printable(m_file) + " has no commands";
  grid.PutText(0, 0, title, text, &face, all);
  for (int line = 0; line < ShownRows(); ++line) {
    const int row = m_top + line;
    if (row >= static_cast<int>(m_commands.size())) break;
    const bool selected = row == m_selected;
    const COLORREF back = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    // The whole line is filled first, so that the highlight reaches the right edge and not just
    // the end of the name.
    if (selected) grid.Fill(CRect(0, kTitleLines + line, m_columns, kTitleLines + line + 1), back);
    grid.PutText(1, kTitleLines + line, m_names[static_cast<std::size_t>(row)],
                 ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT), &back, all);
    // The mark shows the choice without relying on colour; the names start at column 1 to leave it
    // room.
    if (selected) grid.PutText(0, kTitleLines + line, ">", ::GetSysColor(COLOR_HIGHLIGHTTEXT), &back, all);
  }
  const int legendTop = m_lines - kLegendLines;
  grid.Fill(CRect(0, legendTop, m_columns, m_lines), face);
  const std::vector<std::string> legend = WrapText(kLegend, static_cast<std::size_t>(m_columns));
  for (int i = 0; i < kLegendLines && i < static_cast<int>(legend.size()); ++i) {
    grid.PutText(0, legendTop + i, legend[static_cast<std::size_t>(i)], text, &face, all);
  }
  return grid;
}

// The index needs no check of its own, since m_selected starts at 0 and Select keeps it within the
// list.
const SCmd* CommandChooser::Chosen() const {
  return m_commands.empty() ? nullptr : m_commands[static_cast<std::size_t>(m_selected)];
}

}  // namespace mmlkit_tool
