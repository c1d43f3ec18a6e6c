// The edit action's host: the windows, the events and the pictures.
#include "tools/EditSession.h"

#include <algorithm>
#include <vector>

#include "platform/testing/Testing.h"
#include "tools/ParameterText.h"
#include "tools/SvgPicture.h"

namespace mmlkit_tool {
namespace {

// Runs one command's property list in windows that are never on a real screen. The constructor
// builds the list with a title panel above and a status panel below; Apply turns an event into
// driver input and then updates the message to show. Render refills both panels from the command's
// present state and turns the repainted windows into a grid of cells. Sizes and positions arrive
// in cells and are multiplied by m_metrics to give pixels.
constexpr int kBottomLines = 4;
constexpr int kNameColumns = 27;

}  // namespace

// Lines of text on a face-coloured band: the title above the list and the
// status below it.
class EditSession::CTextPanel : public CWnd {
 public:
  struct Line {
    std::string text;
    COLORREF colour;
  };

  void SetLines(std::vector<Line> lines) {
    m_lines = std::move(lines);
    // The new text is drawn only by the next WM_PAINT, which this asks for.
    Invalidate();
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    // The parent's font keeps the panel's text in step with the list; the old font is selected
    // back before the device context goes.
    CFont* previous = dc.SelectObject(GetParent()->GetFont());
    // The lines share the height equally: four status lines on 80 pixels get 20 each. The test for
    // an empty list avoids a division by zero.
    const int height = m_lines.empty() ? 0 : client.Height() / static_cast<int>(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      dc.SetTextColor(m_lines[i].colour);
      dc.TextOut(0, static_cast<int>(i) * height, CString(m_lines[i].text.c_str()));
    }
    dc.SelectObject(previous);
    return 0;
  }

 private:
  std::vector<Line> m_lines;
};

EditSession::EditSession(const DefinitionFile& definition, const SCmd& record, int columns, int lines)
    : m_columns(std::max(columns, kMinimumColumns)),
      m_lines(std::max(lines, kMinimumLines)),
      m_host(definition),
      m_command(record) {
  // The screen size is set before the list and the panels are created, and equals the window size
  // that LayoutFor gives.
  AfxSetSystemMetric(SM_CXSCREEN, m_columns * m_metrics.cellWidth);
  AfxSetSystemMetric(SM_CYSCREEN, m_lines * m_metrics.lineHeight);
  m_shown = std::make_unique<ShownCommand>(m_command);
  m_list = std::make_unique<CPropertyListHost>(HostFonts::OwnerAndList, LayoutFor(m_columns, m_lines));
  for (int i = 0; i < m_command.GetParaCount(); ++i) {
    CParaItem* parameter = m_command.GetParaArray().GetAt(i);
    // A null entry gets no row, so the rows after it no longer match the parameter indexes.
    if (parameter == nullptr) continue;
    m_list->AddRow(parameter, IsMultiChoice(*parameter) ? RowEditor::CheckList : RowEditor::ByType);
  }
  m_title = std::make_unique<CTextPanel>();
  m_status = std::make_unique<CTextPanel>();
  const HostLayout& layout = m_list->Layout();
  m_title->Create(nullptr, "Title", WS_CHILD | WS_VISIBLE, CRect(0, 0, layout.windowSize.cx, m_metrics.lineHeight),
                  m_list->OwnerWindow(), 2);
  m_status->Create(nullptr, "Status", WS_CHILD | WS_VISIBLE,
                   CRect(0, layout.listRect.bottom, layout.windowSize.cx, layout.windowSize.cy), m_list->OwnerWindow(),
                   3);
  m_list->ListWindow()->SetFocus();
  AfxPumpMessages();
}

// The panels are children of the list's owner window and go first. The list goes before m_command,
// whose parameters its rows point to; the last pump runs while the command and the host still
// exist.
EditSession::~EditSession() {
  m_status.reset();
  m_title.reset();
  m_list.reset();
  AfxPumpMessages();
}

HostLayout EditSession::LayoutFor(int columns, int lines) const {
  HostLayout layout;
  const int width = columns * m_metrics.cellWidth;
  layout.windowSize = CSize(width, lines * m_metrics.lineHeight);
  layout.listRect = CRect(0, m_metrics.lineHeight, width, (lines - kBottomLines) * m_metrics.lineHeight);
  layout.rowHeight = m_metrics.lineHeight;
  // A narrow screen gives the names at most half its width: 80 columns give 27, 20 columns give
  // 10.
  layout.nameWidth = std::min(kNameColumns, columns / 2) * m_metrics.cellWidth;
  layout.fontHeight = m_metrics.lineHeight;
  layout.fontWidth = m_metrics.cellWidth;
  layout.marks = RowMarks::MandatoryAndGiven;
  return layout;
}

CPoint EditSession::CellPoint(int column, int line) const {
  return CPoint(column * m_metrics.cellWidth + m_metrics.cellWidth / 2,
                line * m_metrics.lineHeight + m_metrics.lineHeight / 2);
}

bool EditSession::EditorOpen() const { return m_list->EditorWindow() != nullptr; }

bool EditSession::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::Key:
      // With a modifier the key goes to the driver like any other. Quitting leaves an open editor
      // as it is; the caller ends it with EndOpenEdit.
      if (event.virtualKey == kQuitKey && event.modifiers == kNoModifiers) return true;
      m_driver.TapKey(event.virtualKey, event.modifiers);
      break;
    case InputKind::Text:
      m_driver.TypeText(event.text.c_str());
      break;
    case InputKind::Click:
      m_driver.Click(CellPoint(event.column, event.line));
      break;
    case InputKind::DoubleClick:
      m_driver.DoubleClick(CellPoint(event.column, event.line));
      break;
    case InputKind::Resize:
      // For this kind of event, column and line hold the new size, not a position.
      Resize(event.column, event.line);
      break;
  }
  TakeMessages();
  return false;
}

// Compares the list's running totals with those of the last call. A new message wins over a
// notification that came with it; a notification alone clears the old message; with neither, the
// message stays.
void EditSession::TakeMessages() {
  const std::vector<CString>& messages = m_list->ShownMessages();
  const std::size_t notifications = m_list->Notifications().size();
  if (messages.size() > m_messagesSeen) {
    m_message = messages.back().Str();
  } else if (notifications > m_notificationsSeen) {
    m_message.clear();
  }
  m_messagesSeen = messages.size();
  m_notificationsSeen = notifications;
}

void EditSession::Resize(int columns, int lines) {
  m_columns = std::max(columns, kMinimumColumns);
  m_lines = std::max(lines, kMinimumLines);
  AfxSetSystemMetric(SM_CXSCREEN, m_columns * m_metrics.cellWidth);
  AfxSetSystemMetric(SM_CYSCREEN, m_lines * m_metrics.lineHeight);
  const HostLayout layout = LayoutFor(m_columns, m_lines);
  m_list->SetLayout(layout);
  m_title->MoveWindow(CRect(0, 0, layout.windowSize.cx, m_metrics.lineHeight));
  // The panel starts where the list ends, so the two must be moved from the same layout.
  m_status->MoveWindow(CRect(0, layout.listRect.bottom, layout.windowSize.cx, layout.windowSize.cy));
  AfxPumpMessages();
}

void EditSession::EndOpenEdit() {
  if (!EditorOpen()) return;
  // Taking the focus from the editor is what ends the edit. The pump handles the messages this
  // causes, so that TakeMessages can pick up a rejection.
  m_list->ListWindow()->SetFocus();
  AfxPumpMessages();
  TakeMessages();
}

bool EditSession::IsReady() { return m_command.IsAllParaReady() != 0; }

std::string EditSession::MmlText() { return m_command.Format().Str(); }

std::string EditSession::RestrictionText() const { return m_command.GetRestrictDisplayValue().Str(); }

std::string EditSession::StatusLine(int index) {
  switch (index) {
    case 0:
      return m_message;
    case 1:
      return RestrictionText();
    case 2:
      return MmlText();
    // Render asks for indexes 0 to 3; the key help answers 3 and whatever else is passed.
    default:
      return EditorOpen() ? "F10 quit (keeps the edit)  Tab, Up, Down or a click elsewhere ends the edit"
                          : "F10 quit  Enter, typing or a click edits  Up, Down, PgUp, PgDn, Home, End move";
  }
}

CellGrid EditSession::Render() {
  const bool ready = IsReady();
  std::string title = m_command.GetCmdName().Str() + ": " + m_command.GetCmdDisplayName().Str();
  title += ready ? "  (ready)" : "  (not ready)";
  m_title->SetLines({{title, ::GetSysColor(COLOR_WINDOWTEXT)}});
  std::vector<CTextPanel::Line> status;
  for (int i = 0; i < kBottomLines; ++i) {
    const COLORREF colour = i == 0 ? RGB(128, 0, 0) : ::GetSysColor(COLOR_WINDOWTEXT);
    status.push_back({StatusLine(i), colour});
  }
  // Both panels get their text before RepaintWindows; in the other order the grid would show the
  // state before the last event.
  m_status->SetLines(std::move(status));
  CellGrid grid(m_columns, m_lines);
  RenderWindows(RepaintWindows(), m_metrics, grid);
  return grid;
}

std::string EditSession::Svg() {
  // Called only to bring the panels up to date; its grid is dropped and the windows are painted
  // again for the SVG.
  Render();
  return SvgOfWindows(RepaintWindows(), CSize(m_columns * m_metrics.cellWidth, m_lines * m_metrics.lineHeight));
}

}  // namespace mmlkit_tool
