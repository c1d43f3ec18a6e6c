// The edit action's host: the windows, the events and the pictures.
#include "tools/edit/EditSession.h"

#include <algorithm>
#include <vector>

#include "model/ParaType.h"
#include "platform/testing/Testing.h"
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/TextWrap.h"
#ifndef MMLKIT_SYSTEM_WINDOW_API
#include "tools/edit/CellPicture.h"
#include "tools/edit/SvgPicture.h"
#endif

namespace mmlkit_tool {
namespace {

// The lines under the list at the least: a problem or message, the MML
// text, the keys and one more for either.
constexpr int kLeastStatusLines = 4;
constexpr int kNameColumns = 27;

const char kRuleAdvice[] = "edit applies unless --no-semantic is given";
const char kTurnHelpPage[] = "-- Page Down or Down: more keys; any other key goes back --";

// The screen that the editors fit their drop-downs and tips into: the
// terminal's on our own layer; the system's screen keeps its own size.
void SetScreenSize(int width, int height) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  static_cast<void>(width);
  static_cast<void>(height);
#else
  // The editors think in pixels: a terminal of 80 by 24 with cells of 6 by 20 becomes a screen of
  // 480 by 480.
  AfxSetSystemMetric(SM_CXSCREEN, width);
  AfxSetSystemMetric(SM_CYSCREEN, height);
#endif
}

}  // namespace

// Lines of text on a face-coloured band: the title above the list and the
// status below it.
class EditSession::CTextPanel : public CWnd {
 public:
  struct Line {
    std::string text;
    COLORREF colour;
  };

  // The new lines are only stored and the panel marked for painting; they appear when it next
  // handles WM_PAINT.
  void SetLines(std::vector<Line> lines, int lineHeight) {
    m_lines = std::move(lines);
    m_lineHeight = lineHeight;
    Invalidate();
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Painting is the one message handled here; the base class gets all others.
    if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The whole band is filled first, so that a shorter or missing line leaves nothing of the old
    // text behind.
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    // The parent's font gives the panel the list's character widths, and so the same columns. The
    // old font is selected back before the device context goes.
    CFont* previous = dc.SelectObject(GetParent()->GetFont());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      dc.SetTextColor(m_lines[i].colour);
      // Line i starts at i times the line height, so each line falls on one line of the terminal's
      // grid.
      dc.TextOut(0, static_cast<int>(i) * m_lineHeight, CString(m_lines[i].text.c_str()));
    }
    dc.SelectObject(previous);
    return 0;
  }

 private:
  std::vector<Line> m_lines;
  int m_lineHeight = 1;
};

EditSession::EditSession(const DefinitionFile& definition, const SCmd& record, int columns, int lines, bool semantic)
    : m_columns(std::min(std::max(columns, kMinimumColumns), kMaximumScreenSide)),
      m_lines(std::min(std::max(lines, kMinimumLines), kMaximumScreenSide)),
      m_semantic(semantic),
      m_host(definition),
      m_command(record) {
  // The editors measure the screen to place their drop-downs and tips, so its size must be set
  // before the list is there to open one.
  SetScreenSize(m_columns * m_metrics.cellWidth, m_lines * m_metrics.lineHeight);
  m_shown = std::make_unique<ShownCommand>(m_command);
  m_list = std::make_unique<CPropertyListHost>(HostFonts::OwnerAndList, LayoutFor(m_columns, m_lines));
  for (int i = 0; i < m_command.GetParaCount(); ++i) {
    CParaItem* parameter = m_command.GetParaArray().GetAt(i);
    // Missing parameters get no row, so a row number is not always a parameter number. Judge
    // therefore matches rows and problems by the item.
    if (parameter == nullptr) continue;
    m_list->AddRow(parameter, IsMultiChoice(*parameter) ? RowEditor::CheckList : RowEditor::ByType);
  }
  m_title = std::make_unique<CTextPanel>();
  m_status = std::make_unique<CTextPanel>();
  const HostLayout& layout = m_list->Layout();
  // Both panels are children of the list's owner window, as the list is: the title takes the first
  // line, the status all that is left under the list.
  m_title->Create(nullptr, "Title", WS_CHILD | WS_VISIBLE, CRect(0, 0, layout.windowSize.cx, m_metrics.lineHeight),
                  m_list->OwnerWindow(), 2);
  m_status->Create(nullptr, "Status", WS_CHILD | WS_VISIBLE,
                   CRect(0, layout.listRect.bottom, layout.windowSize.cx, layout.windowSize.cy), m_list->OwnerWindow(),
                   3);
  // The list needs the focus from the start so that keys reach it; the pump then handles the
  // messages that creating the windows left waiting.
  m_list->ListWindow()->SetFocus();
  AfxPumpMessages();
}

EditSession::~EditSession() {
  // The panels go before the list host, whose owner window is their parent. The last pump handles
  // what their destruction posted while the command still exists.
  m_status.reset();
  m_title.reset();
  m_list.reset();
  AfxPumpMessages();
}

HostLayout EditSession::LayoutFor(int columns, int lines) const {
  HostLayout layout;
  const int width = columns * m_metrics.cellWidth;
  // The editors open inside the list, so it keeps its lines when it has
  // fewer rows; a third of the screen is the status, which wraps.
  const int listLines = std::max(1, lines - 1 - std::max(kLeastStatusLines, lines / 3));
  layout.windowSize = CSize(width, lines * m_metrics.lineHeight);
  layout.listRect = CRect(0, m_metrics.lineHeight, width, (1 + listLines) * m_metrics.lineHeight);
  layout.rowHeight = m_metrics.lineHeight;
  // Names take 27 columns but no more than half the screen: 27 of 80, but 20 of 40, so the values
  // keep room.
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

// Needed after the command's values were changed from outside the list, as EditAction does with
// the assignments.
void EditSession::Refresh() {
  m_list->RefreshValues();
  AfxPumpMessages();
}

SessionStep EditSession::Apply(const InputEvent& event) {
  if (event.kind == InputKind::Key) {
    // The leaving keys come first, so that they work with an editor or the help open and never
    // reach a control. Quit leaves the open edit as it is; the caller ends it with EndOpenEdit
    // after taking the picture.
    if (event.virtualKey == 'C' && event.modifiers == kControl) return SessionStep::Interrupt;
    if (event.virtualKey == VK_CANCEL) return SessionStep::Abort;
    if (event.virtualKey == kQuitKey && event.modifiers == kNoModifiers) return SessionStep::Quit;
    // Alt+F4 would close the list's window under the session and lose the
    // edit; only the quit key ends the session.
    if (event.virtualKey == VK_F4 && event.modifiers == kAlt) {
      m_notice = "Alt+F4 is not taken: F10 quits";
      return SessionStep::Continue;
    }
  }
  // m_helpPage is -1 while no help is shown, otherwise the page's index. The windows under the
  // help see none of the events that it takes.
  if (m_helpPage >= 0) {
    // Page Down and Down turn to the keys' next page; any other key or
    // click takes them away and does nothing else; a new size still
    // applies.
    const bool turns = event.kind == InputKind::Key && event.modifiers == kNoModifiers &&
                       (event.virtualKey == VK_NEXT || event.virtualKey == VK_DOWN);
    // On the last page Page Down and Down no longer turn and close the help like any other key.
    if (turns && m_helpPage + 1 < static_cast<int>(HelpPages().size())) {
      ++m_helpPage;
      return SessionStep::Continue;
    }
    m_helpPage = -1;
    // A resize goes on to the switch below, since the size has changed whether help was open or
    // not.
    if (event.kind != InputKind::Resize) return SessionStep::Continue;
  }
  switch (event.kind) {
    case InputKind::Key:
      if (event.virtualKey == kHelpKey && event.modifiers == kNoModifiers) {
        m_helpPage = 0;
        return SessionStep::Continue;
      }
      // The keystroke is played to the windows as real input, so the list and its editors decide
      // themselves what it does.
      m_driver.TapKey(event.virtualKey, event.modifiers);
      break;
    case InputKind::Text:
      Type(event.text);
      break;
    case InputKind::Click:
      m_driver.Click(CellPoint(event.column, event.line));
      break;
    case InputKind::DoubleClick:
      m_driver.DoubleClick(CellPoint(event.column, event.line));
      break;
    case InputKind::Wheel:
      // The list scrolls under an open editor only after the edit ends.
      EndOpenEdit();
      m_list->Scroll(event.line * 3);
      AfxPumpMessages();
      break;
    case InputKind::Resize:
      Resize(event.column, event.line);
      break;
  }
  // Every event that reached the windows may have left messages or beeps; they are collected here
  // once for all kinds.
  TakeMessages();
  return SessionStep::Continue;
}

// Answers the editor only when it is one that takes free text, where Type can compare the text
// before and after a character. The types listed choose from a list, turn boxes or fill fields,
// and there an unchanged text does not mean a refused character.
HWND EditSession::TextEditorWindow() const {
  const PropertyRow* row = EditedRow();
  if (row == nullptr || row->editor != RowEditor::ByType) return nullptr;
  switch (row->item->m_nParaType) {
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
      return nullptr;
    default:
      return m_list->EditorWindow();
  }
}

void EditSession::Type(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    // One whole character at a time: a character beyond ASCII is its
    // UTF-8 bytes, which the editor takes together.
    const std::size_t bytes = CharacterAt(text, i).bytes;
    const std::string character = text.substr(i, bytes);
    i += bytes;
    // Looked up again for every character, because one character can open or close an editor: the
    // first one typed on a row opens it, and the next ones go into it.
    const HWND editor = TextEditorWindow();
    if (editor == nullptr) {
      m_driver.TypeText(character.c_str());
      continue;
    }
    CString before;
    CWnd::FromHandle(editor)->GetWindowText(before);
    // The selection is read before typing, because the character replaces it and moves the caret.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Forgets earlier beeps, so that a beep found after typing belongs to this character.
    TakeBeeps();
    m_driver.TypeText(character.c_str());
    // The controls' commands of each keystroke are of no use here.
    m_list->ClearLog();
    // The character may have closed the editor; its handle must not be used after that.
    if (!::IsWindow(editor)) continue;
    CString after;
    CWnd::FromHandle(editor)->GetWindowText(after);
    const CParaItem& item = *EditedRow()->item;
    // On the system's windows TakeBeeps answers false, so there only the comparison of the texts
    // below can notice a refusal.
    if (TakeBeeps()) {
      // The live correction took the keystroke back.
      const std::string attempted = before.Str().substr(0, start) + character + before.Str().substr(end);
      m_notice = "\"" + attempted + "\" is outside the limits, so the " + character +
                 " was taken back: " + item.GetLimitText().Str();
    } else if (after == before) {
      const int limit = static_cast<int>(::SendMessage(editor, EM_GETLIMITTEXT, 0, 0));
      // Selected text makes room, so it does not count: with a limit of 3, "123" and no selection
      // gives 3 + 1 > 3, which is full, but with one byte selected 2 + 1 fits, and the cause must
      // be another.
      const long long kept = static_cast<long long>(before.GetLength()) - (end - start);
      const bool full = kept + static_cast<long long>(character.size()) > limit;
      m_notice = RefusedCharacter(item.m_nParaType, character, full ? limit : 0);
    }
  }
}

std::string EditSession::RefusedCharacter(int type, const std::string& character, int fullAt) {
  const std::string shown = "'" + Printable(character) + "'";
  // A full editor is named first, since it would refuse any character whatever the type allows. A
  // fullAt of 0 means that there was room.
  if (fullAt > 0) return shown + " is not taken: the editor holds at most " + std::to_string(fullAt) + " bytes";
  if (type == MML_TYPE_DECIMAL) return shown + " is not taken: a decimal is typed as digits";
  if (type == MML_TYPE_PN) return shown + " is not taken: a Pn number holds digits, '*', '#' and a to e";
  if (character == ";") return shown + " is not taken: it ends an MML command, and MML has no escapes";
  return shown + " is not taken here";
}

void EditSession::TakeMessages() {
  const std::vector<CString>& messages = m_list->ShownMessages();
  const std::size_t notifications = m_list->Notifications().size();
  // Only the last message is kept. It stays through events that cause no notification and goes
  // when the list reports something new without a message.
  if (!messages.empty()) {
    m_message = messages.back().Str();
  } else if (notifications > 0) {
    m_message.clear();
  }
  // The notice about a refused character or key is out of date as soon as the list reports
  // something.
  if (notifications > 0) m_notice.clear();
  TakeBeeps();
  // What was taken is forgotten, so that a long session keeps no record of
  // every keystroke.
  m_list->ForgetRecords();
}

// Answers whether anything beeped since the last call and clears the record. m_bell remembers it
// until the next Render, so a caller that ignores the answer still loses no bell.
bool EditSession::TakeBeeps() {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's beep sounds and leaves no record.
  return false;
#else
  if (AfxGetBeeps().empty()) return false;
  m_bell = true;
  AfxClearBeeps();
  return true;
#endif
}

void EditSession::Resize(int columns, int lines) {
  // An open editor was placed for the old layout, so its edit ends while that layout still holds.
  EndOpenEdit();
  m_columns = std::min(std::max(columns, kMinimumColumns), kMaximumScreenSide);
  m_lines = std::min(std::max(lines, kMinimumLines), kMaximumScreenSide);
  SetScreenSize(m_columns * m_metrics.cellWidth, m_lines * m_metrics.lineHeight);
  const HostLayout layout = LayoutFor(m_columns, m_lines);
  // The list is laid out first; the title and the status then follow from the same layout, so that
  // the three cover the screen without a gap.
  m_list->SetLayout(layout);
  m_title->MoveWindow(CRect(0, 0, layout.windowSize.cx, m_metrics.lineHeight));
  m_status->MoveWindow(CRect(0, layout.listRect.bottom, layout.windowSize.cx, layout.windowSize.cy));
  AfxPumpMessages();
}

void EditSession::EndOpenEdit() {
  // With no editor open nothing happens, so callers need not ask first.
  if (!EditorOpen()) return;
  // Taking the focus from the editor ends the edit as a click elsewhere would. The pump lets the
  // list finish it before the messages are read.
  m_list->ListWindow()->SetFocus();
  AfxPumpMessages();
  TakeMessages();
}

EditJudgement EditSession::Judge() {
  CommandValues values(m_command);
  values.ReviewGiven();
  // With m_semantic the copy made by the semantic rules is reviewed and formatted, and the command
  // on the screen keeps its values.
  CCmd written = m_semantic ? m_command.CopyBySemantics() : m_command;
  values.Review(written, m_semantic, kRuleAdvice);
  EditJudgement judgement;
  judgement.problems = values.Problems();
  if (judgement.problems.empty() && written.IsAllParaReady() == 0) {
    // Nothing above names the cause: the library's own restriction text.
    judgement.problems.push_back(
        {-1, written.GetCmdName().Str() + " is not ready: " + written.GetRestrictDisplayValue().Str()});
  }
  // Formatted even when there are problems, because the status shows the text while it is still
  // incomplete; EditAction prints it only when the judgement is ready.
  judgement.mml = written.Format().Str();
  // The selected row's own problems first.
  const int selected = m_list->SelectedRow();
  const CParaItem* item = selected >= 0 ? m_list->Rows()[static_cast<std::size_t>(selected)].item : nullptr;
  // The order within both groups is kept: problems of parameters 2, 5 and 3 with the row of 5
  // selected become 5, 2, 3. With no row selected item is null, and the test for -1 keeps general
  // problems out of the first group.
  std::stable_partition(judgement.problems.begin(), judgement.problems.end(), [&](const CommandProblem& problem) {
    return problem.parameter >= 0 && m_command.GetParaArray().GetAt(problem.parameter) == item;
  });
  return judgement;
}

// The open editor belongs to the selected row, so that row is the answer; null when no editor is
// open. The pointer leads into the list's own rows and is meant for use at once.
const PropertyRow* EditSession::EditedRow() const {
  if (!EditorOpen()) return nullptr;
  const int row = m_list->SelectedRow();
  return row >= 0 ? &m_list->Rows()[static_cast<std::size_t>(row)] : nullptr;
}

std::string EditSession::Legend() {
  const PropertyRow* row = EditedRow();
  if (row == nullptr) {
    return "F10 quit and print  Ctrl-C quit  F1 keys  Enter or typing edits  Up Down PgUp PgDn Home End move";
  }
  std::string keys;
  const int type = row->item->m_nParaType;
  // The row's editor counts before the type, because a parameter with several choices gets a check
  // list whatever its type number is.
  if (row->editor == RowEditor::CheckList || type == 4) {
    keys = "a click on a box turns it  Escape, Tab, Up or Down ends the edit";
  } else if (type == 3) {
    keys = "a first letter or a click chooses  Enter, Tab, Up or Down ends the edit  Escape cancels";
  } else if (type == 7 || type == 8) {
    keys = "Left Right choose a field  digits or Up Down change it  Enter, Tab ends the edit";
  } else if (type == 9) {
    keys = "digits and . fill the fields  Enter, Tab, Up or Down ends the edit";
  } else {
    keys = "Enter, Tab, Up or Down ends the edit  Escape cancels  Left Right Home End move the caret";
  }
  return "F10 quit (keeps the edit)  F1 keys  " + keys;
}

std::vector<std::string> EditSession::HelpLines() {
  std::vector<std::string> lines = {
      "Keys of the list",
      "  Enter, a typed character or a click    open the row's editor (the character starts its text)",
      "  Up, Down, Page Up, Page Down, Home, End, the mouse wheel    move and scroll",
      "  F10    quit: the edit in progress is kept, then the MML text is printed (or the problems)",
      "  Ctrl-C    quit without printing (exit 130)      Ctrl-Z    suspend",
      "Keys of the editors",
      "  text and numbers: typing, Left, Right, Home, End, Backspace, Delete; Enter, Tab, Up or Down ends;",
      "    Escape cancels the text typed",
      "  drop-down list: a first letter or a click chooses; Enter, Tab, Up or Down ends; Escape cancels",
      "  check list: a click on a box turns it (not given, on, off); Escape, Tab, Up or Down ends",
      "  date and time: Left and Right choose the field, digits or Up and Down change it; Enter or Tab ends",
      "  IP address: digits and '.' fill the four fields; Enter, Tab, Up or Down ends",
      "Any key goes back.",
  };
  const PropertyRow* row = EditedRow();
  // With an editor open its own keys come first, so that they are on the first page of a small
  // screen.
  if (row != nullptr) lines.insert(lines.begin(), "The open editor: " + Legend());
  return lines;
}

// Shares out count lines among what is said, the MML text and the keys. With 8 lines and 10, 2 and
// 3 wanted, the first gets min(10, 8 - 2) = 6 and the others 1 each. With 1, 2 and 2 wanted all
// fit, and 3 empty lines push the keys to the bottom.
std::vector<EditSession::StatusLine> EditSession::StatusLines(const EditJudgement& judgement, int count) {
  const std::size_t width = static_cast<std::size_t>(m_columns);
  std::vector<std::string> said;
  // The list's message comes first, then the notice, then the problems; when the room runs out,
  // the last problems are the ones cut.
  if (!m_message.empty()) said = WrapText(Printable(m_message), width);
  if (!m_notice.empty()) {
    const std::vector<std::string> lines = WrapText(m_notice, width);
    said.insert(said.end(), lines.begin(), lines.end());
  }
  for (const CommandProblem& problem : judgement.problems) {
    const std::vector<std::string> lines = WrapText(Printable(problem.text), width);
    said.insert(said.end(), lines.begin(), lines.end());
  }
  std::vector<std::string> mml = WrapText(judgement.mml, width);
  // An empty text still takes one line, so that the MML part keeps its place.
  if (mml.empty()) mml.emplace_back();
  const std::vector<std::string> legend = WrapText(Legend(), width);
  // Each part keeps its first line; what is said comes before the rest of
  // the text and of the keys.
  const std::size_t room = static_cast<std::size_t>(std::max(count, 3));
  const std::size_t saidLines = std::min(said.size(), room - 2);
  const std::size_t mmlLines = std::min(mml.size(), room - 1 - saidLines);
  const std::size_t legendLines = std::min(legend.size(), room - saidLines - mmlLines);
  std::vector<StatusLine> lines;
  for (std::size_t i = 0; i < saidLines; ++i) lines.push_back({said[i], true});
  for (std::size_t i = 0; i < mmlLines; ++i) lines.push_back({mml[i], false});
  // Lines left over stay empty between the text and the keys.
  while (lines.size() + legendLines < room) lines.push_back({std::string(), false});
  for (std::size_t i = 0; i < legendLines; ++i) lines.push_back({legend[i], false});
  return lines;
}

void EditSession::ShowPanels() {
  // Judged anew each time the panels are set, so the title, the problems and the MML text always
  // agree with the command's present values.
  const EditJudgement judgement = Judge();
  std::string title = m_command.GetCmdName().Str() + ": " + m_command.GetCmdDisplayName().Str();
  title += judgement.Ready() ? "  (ready)" : "  (not ready)";
  const int rows = static_cast<int>(m_list->Rows().size());
  const int shown = std::min(rows, m_list->ShownRows());
  // Only a list that does not fit tells its place: 15 rows shown from row 5 of 40 read "rows 6-20
  // of 40 ^ v", the arrows saying that there is more above and below.
  if (shown < rows) {
    const int first = m_list->TopRow();
    title +=
        "  rows " + std::to_string(first + 1) + "-" + std::to_string(first + shown) + " of " + std::to_string(rows);
    if (first > 0) title += " ^";
    if (first + shown < rows) title += " v";
  }
  m_title->SetLines({{title, ::GetSysColor(COLOR_WINDOWTEXT)}}, m_metrics.lineHeight);
  const HostLayout& layout = m_list->Layout();
  // The status begins where the list ends: with 24 lines and a list ending at pixel 320, that is
  // 24 - 320 / 20 = 8 lines.
  const int statusLines = m_lines - layout.listRect.bottom / m_metrics.lineHeight;
  std::vector<CTextPanel::Line> status;
  for (const StatusLine& line : StatusLines(judgement, statusLines)) {
    status.push_back({line.text, line.alert ? RGB(128, 0, 0) : ::GetSysColor(COLOR_WINDOWTEXT)});
  }
  m_status->SetLines(std::move(status), m_metrics.lineHeight);
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
CellGrid EditSession::Render() {
  // The panels need their new lines before the windows are repainted, or the picture would show
  // the status of the event before.
  ShowPanels();
  CellGrid grid(m_columns, m_lines);
  RenderWindows(RepaintWindows(), m_metrics, grid);
  if (const HWND owner = AfxGetVisibleCaretWindow()) {
    POINT caret{};
    ::GetCaretPos(&caret);
    ::ClientToScreen(owner, &caret);
    // The caret's point was turned from its window's coordinates into the screen's, which the grid
    // uses. Adding half a cell rounds to the nearest column: with cells of 6 pixels, x = 14 gives
    // column 2 and x = 15 column 3.
    grid.SetCaret((caret.x + m_metrics.cellWidth / 2) / m_metrics.cellWidth, caret.y / m_metrics.lineHeight);
  }
  grid.SetBell(m_bell);
  // The bell goes out with one grid only; otherwise every later redraw would ring again.
  m_bell = false;
  // Help is painted over the finished grid and not into a window, so the windows below stay as
  // they are and return once it closes.
  if (m_helpPage >= 0) {
    const std::vector<std::vector<std::string>> pages = HelpPages();
    const CRect all(0, 0, m_columns, m_lines);
    grid.Fill(all, ::GetSysColor(COLOR_WINDOW));
    int line = 0;
    for (const std::string& text : pages[static_cast<std::size_t>(std::min<int>(m_helpPage, pages.size() - 1))]) {
      grid.PutText(0, line++, text, ::GetSysColor(COLOR_WINDOWTEXT), nullptr, all);
    }
  }
  return grid;
}
#endif

// Worked out from the present screen size and the open editor at each call, so Apply and Render
// count the same pages.
std::vector<std::vector<std::string>> EditSession::HelpPages() {
  std::vector<std::string> lines;
  for (const std::string& text : HelpLines()) {
    for (std::string& part : WrapText(text, static_cast<std::size_t>(m_columns))) lines.push_back(std::move(part));
  }
  const std::size_t height = static_cast<std::size_t>(m_lines);
  if (lines.size() <= height) return {lines};
  // A screen too small for them all: pages, each but the last ending in
  // how to turn it.
  const std::vector<std::string> turn = WrapText(kTurnHelpPage, static_cast<std::size_t>(m_columns));
  // With 24 lines, a turning hint of one line and 30 lines of help, the pages hold 23 lines and
  // the hint, then 7 lines. At least one line of help goes on each page, or the loop below would
  // never advance.
  const std::size_t room = height > turn.size() ? height - turn.size() : 1;
  std::vector<std::vector<std::string>> pages;
  for (std::size_t first = 0; first < lines.size(); first += room) {
    const std::size_t last = std::min(lines.size(), first + room);
    std::vector<std::string> page(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                  lines.begin() + static_cast<std::ptrdiff_t>(last));
    // The last page has no hint, since no key turns further.
    if (last < lines.size()) page.insert(page.end(), turn.begin(), turn.end());
    pages.push_back(std::move(page));
  }
  return pages;
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
std::string EditSession::Svg() {
  // Called for its effect on the panels, which must be up to date before the windows are repainted
  // for the picture; the grid itself is dropped. Help is drawn only into that grid, so it does not
  // appear in the SVG.
  Render();
  return SvgOfWindows(RepaintWindows(), CSize(m_columns * m_metrics.cellWidth, m_lines * m_metrics.lineHeight));
}
#endif

}  // namespace mmlkit_tool
