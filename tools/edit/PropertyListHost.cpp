// The property-list host: its three windows, the rows, and the opening of
// an editor over a row's value cell.
#include "tools/edit/PropertyListHost.h"

#include <algorithm>
#include <utility>

#include "host/HostContract.h"
#include "model/ParaType.h"
#include "platform/testing/Testing.h"

namespace mmlkit_tool {

namespace {

template <class... Args>
CString Line(LPCTSTR lpszFormat, const Args&... args) {
  CString line;
  line.Format(lpszFormat, args...);
  return line;
}

// The client point of a mouse message.
CPoint MousePoint(LPARAM lParam) {
  return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// Whether the row's editor is one whose control takes typed characters but
// whose constructor leaves the opening character unused.
bool TypesIntoItsControl(const PropertyRow& row) {
  if (row.editor != RowEditor::ByType || row.item == nullptr) return false;
  const int type = row.item->m_nParaType;
  return type == MML_TYPE_DATE || type == MML_TYPE_TIME || type == MML_TYPE_IP;
}

}  // namespace

struct CPropertyListHost::Windows {
  // A window that keeps the font it is given, as the system's controls do:
  // the default window procedure keeps none.
  class CFontWindow : public CWnd {
   public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      switch (message) {
        case WM_SETFONT:
          m_hFont = reinterpret_cast<HFONT>(wParam);
          if (LOWORD(lParam) != 0) Invalidate();
          return 0;
        case WM_GETFONT:
          return reinterpret_cast<LRESULT>(m_hFont);
        default:
          return CWnd::WindowProc(message, wParam, lParam);
      }
    }

   private:
    HFONT m_hFont = nullptr;
  };

  // The top-level window above the owner: it shows the editors' messages.
  class CMessageWindow : public CWnd {
   public:
    explicit CMessageWindow(Windows& host) : m_host(host) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_INPLACE_SHOWMSG) {
        const auto* text = reinterpret_cast<const CString*>(wParam);
        m_host.shownMessages.push_back(text != nullptr ? *text : CString());
        m_host.log.push_back(Line("message WM_INPLACE_SHOWMSG text=%s kind=%u",
                                  text != nullptr ? static_cast<LPCTSTR>(*text) : "(null)", static_cast<UINT>(lParam)));
        return 0;
      }
      return CWnd::WindowProc(message, wParam, lParam);
    }

   private:
    Windows& m_host;
  };

  // The list's parent: it takes the end-edit notification and updates the
  // row's value text from it.
  class COwnerWindow : public CFontWindow {
   public:
    explicit COwnerWindow(Windows& host) : m_host(host) {}

   protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code != LVN_ENDLABELEDIT) return CFontWindow::OnNotify(wParam, lParam, pResult);
      const auto* dispinfo = reinterpret_cast<const LV_DISPINFO*>(lParam);
      const LV_ITEM& item = dispinfo->item;
      const CString text = item.pszText != nullptr ? CString(item.pszText) : CString();
      const HWND editor = ::GetDlgItem(header->hwndFrom, static_cast<int>(header->idFrom));
      m_host.notifications.push_back(EndEditNotification{
          wParam, header->hwndFrom, header->idFrom, header->code, item.mask, item.iItem, item.iSubItem, item.state,
          item.stateMask, text, item.cchTextMax, item.iImage, item.lParam, item.iIndent, ::IsWindow(editor) != FALSE});
      m_host.log.push_back(Line("owner WM_NOTIFY row=%d text=%s", item.iItem, static_cast<LPCTSTR>(text)));
      if (item.iItem >= 0 && item.iItem < static_cast<int>(m_host.rows.size())) m_host.rows[item.iItem].value = text;
      *pResult = 0;
      return TRUE;
    }

   private:
    Windows& m_host;
  };

  // The property list itself.
  class CListWindow : public CFontWindow {
   public:
    explicit CListWindow(Windows& host) : m_host(host) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      switch (message) {
        case WM_LBUTTONDOWN: {
          // Taking the focus ends an edit in progress before the next opens.
          SetFocus();
          const int row = m_host.RowAt(MousePoint(lParam));
          if (row >= 0) m_host.Open(row, 1);
          return 0;
        }
        case WM_KEYDOWN:
          m_host.log.push_back(Line("list WM_KEYDOWN key=%u", static_cast<UINT>(wParam)));
          m_host.MoveSelection(static_cast<UINT>(wParam));
          if (wParam == VK_RETURN) m_enterPressed = true;
          return 0;
        case WM_KEYUP:
          // Enter opens the selected row when it is released on the list:
          // opened on the press, the editor would get the release, which
          // ends the list, check and date-time editors at once.
          if (wParam == VK_RETURN && m_enterPressed && m_host.selected >= 0) {
            m_enterPressed = false;
            m_host.Open(m_host.selected, 1);
          }
          return 0;
        case WM_CHAR:
          // Enter, Escape and Tab are the list's own keys, and control
          // characters (Control with a letter) type nothing; any other
          // character starts an edit with it.
          if (wParam >= ' ' && wParam != 0x7F && m_host.selected >= 0) {
            const int row = m_host.selected;
            CWnd* editor = m_host.Open(row, static_cast<UINT>(wParam));
            // The date, time and IP address editors do not take the
            // character that opened them; a person who starts typing on
            // such a row expects it typed, so it goes on to the control.
            if (editor != nullptr && TypesIntoItsControl(m_host.rows[row])) {
              ::SendMessage(::GetFocus(), WM_CHAR, wParam, 0);
            }
          }
          return 0;
        case WM_INPLACE_REJECTED:
          m_host.log.push_back(Line("list WM_INPLACE_REJECTED row=%d", static_cast<int>(wParam)));
          m_host.Open(static_cast<int>(wParam), 1);
          return 0;
        case WM_INPLACE_TIPHIDDEN:
          m_host.log.push_back("list WM_INPLACE_TIPHIDDEN");
          return 0;
        case LVM_REDRAWITEMS:
          m_host.log.push_back(
              Line("list LVM_REDRAWITEMS first=%d last=%d", static_cast<int>(wParam), static_cast<int>(lParam)));
          Invalidate();
          return TRUE;
        case WM_COMMAND:
          m_host.commands.push_back(ControlCommand{LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
          // A list control's parent handling reflects the notification to
          // the control that sent it.
          return CFontWindow::WindowProc(message, wParam, lParam);
        case WM_PAINT:
          Paint();
          return 0;
        default:
          return CFontWindow::WindowProc(message, wParam, lParam);
      }
    }

   private:
    void Paint() {
      CPaintDC dc(this);
      CFont* previous = dc.SelectObject(GetFont());
      const HostLayout& layout = m_host.layout;
      const int last = std::min(static_cast<int>(m_host.rows.size()), m_host.top + m_host.ShownRows() + 1);
      for (int row = m_host.top; row < last; ++row) {
        const PropertyRow& shown = m_host.rows[row];
        const int top = (row - m_host.top) * layout.rowHeight;
        const bool selected = row == m_host.selected;
        if (selected) dc.FillSolidRect(0, top, layout.nameWidth, layout.rowHeight, ::GetSysColor(COLOR_HIGHLIGHT));
        const COLORREF oldText = dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const COLORREF oldBack = dc.SetBkColor(::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        CString name = shown.name;
        if (layout.marks == RowMarks::MandatoryAndGiven) {
          CString marks;
          marks += shown.item->IsMustGive() ? '*' : ' ';
          marks += shown.item->m_bModified == 1 ? '+' : ' ';
          name = marks + " " + name;
        }
        dc.TextOut(2, top + 2, name);
        dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
        dc.TextOut(layout.nameWidth + 2, top + 2, shown.value);
        dc.SetTextColor(oldText);
        dc.SetBkColor(oldBack);
      }
      dc.SelectObject(previous);
    }

    Windows& m_host;
    bool m_enterPressed = false;
  };

  Windows() : message(*this), owner(*this), list(*this) {}

  int RowAt(CPoint point) const {
    if (point.y < 0 || point.x < 0) return -1;
    const int row = top + point.y / layout.rowHeight;
    return row < static_cast<int>(rows.size()) ? row : -1;
  }

  // The rows the list shows whole; at least one.
  int ShownRows() const { return std::max(1, layout.listRect.Height() / layout.rowHeight); }

  // Scrolls the least that shows the row whole, and no further than the
  // last row needs.
  void ShowRow(int row) {
    const int shown = ShownRows();
    int first = top;
    if (row >= 0 && row < first) first = row;
    if (row >= first + shown) first = row - shown + 1;
    ScrollTo(first);
  }

  void ScrollTo(int first) {
    const int highest = std::max(0, static_cast<int>(rows.size()) - ShownRows());
    first = std::max(0, std::min(first, highest));
    if (first == top) return;
    top = first;
    list.Invalidate();
  }

  // Up and Down move by a row, Page Up and Page Down by the rows the list
  // shows, Home and End to the first and last row.
  void MoveSelection(UINT nChar) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (last < 0) return;
    const int page = std::max(1, ShownRows() - 1);
    int target = selected;
    switch (nChar) {
      case VK_UP:
        target = selected - 1;
        break;
      case VK_DOWN:
        target = selected + 1;
        break;
      case VK_PRIOR:
        target = selected - page;
        break;
      case VK_NEXT:
        target = selected + page;
        break;
      case VK_HOME:
        target = 0;
        break;
      case VK_END:
        target = last;
        break;
      default:
        return;
    }
    target = std::max(0, std::min(target, last));
    if (target != selected) {
      selected = target;
      list.Invalidate();
    }
    ShowRow(selected);
  }

  CRect ValueCell(int row) const {
    return CRect(layout.nameWidth, (row - top) * layout.rowHeight, layout.listRect.Width(),
                 (row - top + 1) * layout.rowHeight);
  }

  CWnd* Open(int row, UINT nFirstChar) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    if (selected != row) list.Invalidate();
    selected = row;
    // The editor opens over a cell on the screen.
    ShowRow(row);
    lastRect = ValueCell(row);
    EditorRequest request{&list,          lastRect,      kEditorID,       row, 1, nFirstChar,
                          rows[row].item, compareOrigin, rows[row].editor};
    CWnd* editor = factory ? factory(request) : CreateEditor(request);
    if (editor == nullptr) return nullptr;
    if (editor->m_hWnd == nullptr) {
      // Without a window the editor never deletes itself.
      delete editor;
      editorWindow = nullptr;
      return nullptr;
    }
    editorWindow = editor->m_hWnd;
    return editor;
  }

  HostLayout layout;
  CMessageWindow message;
  COwnerWindow owner;
  CListWindow list;
  CFont font;
  std::vector<PropertyRow> rows;
  int selected = -1;
  int top = 0;  // the first row shown
  int compareOrigin = 0;
  std::function<CWnd*(EditorRequest&)> factory;
  HWND editorWindow = nullptr;
  CRect lastRect;
  std::vector<EndEditNotification> notifications;
  std::vector<CString> log;
  std::vector<ControlCommand> commands;
  std::vector<CString> shownMessages;
};

CPropertyListHost::CPropertyListHost(HostFonts fonts, const HostLayout& layout)
    : m_windows(std::make_unique<Windows>()) {
  Windows& w = *m_windows;
  w.layout = layout;
  const CRect window(CPoint(0, 0), layout.windowSize);
  w.message.CreateEx(0, nullptr, "Messages", WS_POPUP | WS_VISIBLE, window, nullptr, 0);
  w.owner.Create(nullptr, "Owner", WS_CHILD | WS_VISIBLE, window, &w.message, 1);
  w.list.Create(nullptr, "List", WS_CHILD | WS_VISIBLE, layout.listRect, &w.owner, kListID);
  if (fonts != HostFonts::None) {
    if (layout.fontHeight == 0 && layout.fontWidth == 0) {
      w.font.CreatePointFont(80, "MS Sans Serif");
    } else {
      LOGFONT logFont{};
      logFont.lfHeight = layout.fontHeight;
      logFont.lfWidth = layout.fontWidth;
      logFont.lfWeight = FW_NORMAL;
      const CString face = "MS Sans Serif";
      std::copy(static_cast<LPCTSTR>(face), static_cast<LPCTSTR>(face) + face.GetLength() + 1, logFont.lfFaceName);
      w.font.CreateFontIndirect(&logFont);
    }
    if (fonts == HostFonts::OwnerAndList) w.owner.SetFont(&w.font, FALSE);
    w.list.SetFont(&w.font, FALSE);
  }
  w.list.SetFocus();
}

CPropertyListHost::~CPropertyListHost() {
  // The editor, a child of the list, goes with the windows and deletes itself.
  m_windows->message.DestroyWindow();
  AfxPumpMessages();
}

int CPropertyListHost::AddRow(CParaItem* item, RowEditor editor) {
  Windows& w = *m_windows;
  w.rows.push_back(PropertyRow{item, editor, item->GetDisplayMMLName(), item->GetDisplayValue()});
  if (w.selected < 0) w.selected = 0;
  w.list.Invalidate();
  return static_cast<int>(w.rows.size()) - 1;
}

const std::vector<PropertyRow>& CPropertyListHost::Rows() const { return m_windows->rows; }

void CPropertyListHost::RefreshValues() {
  for (PropertyRow& row : m_windows->rows) row.value = row.item->GetDisplayValue();
  m_windows->list.Invalidate();
}

int CPropertyListHost::SelectedRow() const { return m_windows->selected; }

int CPropertyListHost::TopRow() const { return m_windows->top; }

int CPropertyListHost::ShownRows() const { return m_windows->ShownRows(); }

void CPropertyListHost::Scroll(int rows) { m_windows->ScrollTo(m_windows->top + rows); }

void CPropertyListHost::SetLayout(const HostLayout& layout) {
  Windows& w = *m_windows;
  w.layout.windowSize = layout.windowSize;
  w.layout.listRect = layout.listRect;
  w.layout.rowHeight = layout.rowHeight;
  w.layout.nameWidth = layout.nameWidth;
  w.layout.marks = layout.marks;
  const CRect window(CPoint(0, 0), layout.windowSize);
  w.message.MoveWindow(&window);
  w.owner.MoveWindow(&window);
  w.list.MoveWindow(&layout.listRect);
  w.ScrollTo(w.top);
  w.ShowRow(w.selected);
  w.list.Invalidate();
}

const HostLayout& CPropertyListHost::Layout() const { return m_windows->layout; }

void CPropertyListHost::SetCompareOrigin(int bCompareOrigin) { m_windows->compareOrigin = bCompareOrigin; }

void CPropertyListHost::SetEditorFactory(std::function<CWnd*(EditorRequest&)> factory) {
  m_windows->factory = std::move(factory);
}

CWnd* CPropertyListHost::Open(int row, UINT nFirstChar) { return m_windows->Open(row, nFirstChar); }

HWND CPropertyListHost::EditorWindow() const {
  return ::IsWindow(m_windows->editorWindow) ? m_windows->editorWindow : nullptr;
}

CRect CPropertyListHost::LastEditorRect() const { return m_windows->lastRect; }

CWnd* CPropertyListHost::MessageWindow() const { return &m_windows->message; }
CWnd* CPropertyListHost::OwnerWindow() const { return &m_windows->owner; }
CWnd* CPropertyListHost::ListWindow() const { return &m_windows->list; }

CRect CPropertyListHost::ValueCellRect(int row) const { return m_windows->ValueCell(row); }

CPoint CPropertyListHost::ValueCellPoint(int row) const {
  const CRect cell = ValueCellRect(row);
  return CInputDriver::ScreenPoint(&m_windows->list, cell.CenterPoint());
}

CPoint CPropertyListHost::OutsidePoint() const {
  return CInputDriver::ScreenPoint(&m_windows->list, CPoint(20, m_windows->layout.listRect.Height() - 5));
}

const std::vector<EndEditNotification>& CPropertyListHost::Notifications() const { return m_windows->notifications; }

const std::vector<CString>& CPropertyListHost::Log() const { return m_windows->log; }

const std::vector<CString>& CPropertyListHost::ShownMessages() const { return m_windows->shownMessages; }

void CPropertyListHost::ClearLog() {
  m_windows->log.clear();
  m_windows->commands.clear();
}

void CPropertyListHost::ForgetRecords() {
  ClearLog();
  m_windows->notifications.clear();
  m_windows->shownMessages.clear();
}

const std::vector<ControlCommand>& CPropertyListHost::Commands() const { return m_windows->commands; }

}  // namespace mmlkit_tool
