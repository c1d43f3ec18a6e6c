// The property-list host: its three windows, the rows, and the opening of
// an editor over a row's value cell.
#include "tests/support/PropertyListHost.h"

#include <utility>

#include "host/HostContract.h"
#include "platform/testing/Testing.h"

namespace testhost {

namespace {

// The arguments go on to CString::Format, which trusts the format's type codes, so callers cast
// each value to what its code expects: a CString to LPCTSTR for %s, a WPARAM to UINT for %u.
template <class... Args>
CString Line(LPCTSTR lpszFormat, const Args&... args) {
  CString line;
  line.Format(lpszFormat, args...);
  return line;
}

// The client point of a mouse message.
CPoint MousePoint(LPARAM lParam) {
  // Client coordinates are signed, hence the casts to short: a low word of 0xFFFF gives x = -1,
  // which RowAt turns down, where the bare word would give 65535.
  return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

// The windows and the state they share. Each window holds a reference back to this struct and
// changes rows, selection and log directly, so the struct must stay at one address; the host keeps
// it behind a unique_ptr.
struct CPropertyListHost::Windows {
  // The top-level window above the owner: it shows the editors' messages.
  class CMessageWindow : public CWnd {
   public:
    explicit CMessageWindow(Windows& host) : m_host(host) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      // wParam points to a CString and lParam carries the kind. The text is copied into the log
      // during the send, so the sender's string need not live any longer.
      if (message == WM_INPLACE_SHOWMSG) {
        const auto* text = reinterpret_cast<const CString*>(wParam);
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
  class COwnerWindow : public CWnd {
   public:
    explicit COwnerWindow(Windows& host) : m_host(host) {}

   protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code != LVN_ENDLABELEDIT) return CWnd::OnNotify(wParam, lParam, pResult);
      const auto* dispinfo = reinterpret_cast<const LV_DISPINFO*>(lParam);
      const LV_ITEM& item = dispinfo->item;
      const CString text = item.pszText != nullptr ? CString(item.pszText) : CString();
      // The editor is looked up as the child of hwndFrom with the id idFrom. The last field of the
      // record thus tells whether its window still existed while the notification was being
      // handled.
      const HWND editor = ::GetDlgItem(header->hwndFrom, static_cast<int>(header->idFrom));
      m_host.notifications.push_back(EndEditNotification{
          wParam, header->hwndFrom, header->idFrom, header->code, item.mask, item.iItem, item.iSubItem, item.state,
          item.stateMask, text, item.cchTextMax, item.iImage, item.lParam, item.iIndent, ::IsWindow(editor) != FALSE});
      m_host.log.push_back(Line("owner WM_NOTIFY row=%d text=%s", item.iItem, static_cast<LPCTSTR>(text)));
      // A row index outside the list is still recorded and logged above, but changes no row.
      if (item.iItem >= 0 && item.iItem < static_cast<int>(m_host.rows.size())) m_host.rows[item.iItem].value = text;
      *pResult = 0;
      // TRUE tells the caller that the notification was handled here and *pResult holds the
      // answer.
      return TRUE;
    }

   private:
    Windows& m_host;
  };

  // The property list itself.
  class CListWindow : public CWnd {
   public:
    explicit CListWindow(Windows& host) : m_host(host) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      switch (message) {
        case WM_LBUTTONDOWN: {
          // Taking the focus ends an edit in progress before the next opens.
          SetFocus();
          // Only the height of the point picks the row, so a click on the name opens the editor as
          // well as one on the value.
          const int row = m_host.RowAt(MousePoint(lParam));
          // The first character is 1 whenever no typed character starts the edit: here, for Enter
          // and after a rejected value. WM_CHAR passes the character itself.
          if (row >= 0) m_host.Open(row, 1);
          return 0;
        }
        case WM_KEYDOWN:
          m_host.log.push_back(Line("list WM_KEYDOWN key=%u", static_cast<UINT>(wParam)));
          // The selection stops at both ends: with three rows, Down goes from 1 to 2 and then
          // stays. With no rows it stays at -1, since -1 + 1 is not below 0.
          if (wParam == VK_UP && m_host.selected > 0) --m_host.selected;
          if (wParam == VK_DOWN && m_host.selected + 1 < static_cast<int>(m_host.rows.size())) ++m_host.selected;
          // The same key press can also bring a WM_CHAR with VK_RETURN. That case ignores it, so
          // Enter opens one editor and not two.
          if (wParam == VK_RETURN && m_host.selected >= 0) m_host.Open(m_host.selected, 1);
          return 0;
        case WM_CHAR:
          // Enter, Escape and Tab are the list's own keys; any other
          // character starts an edit with it.
          if (wParam != VK_RETURN && wParam != VK_ESCAPE && wParam != VK_TAB && m_host.selected >= 0) {
            m_host.Open(m_host.selected, static_cast<UINT>(wParam));
          }
          return 0;
        case WM_INPLACE_REJECTED:
          m_host.log.push_back(Line("list WM_INPLACE_REJECTED row=%d", static_cast<int>(wParam)));
          // Open also selects the row, so the selection returns to the rejected value even if it
          // had moved on.
          m_host.Open(static_cast<int>(wParam), 1);
          return 0;
        case WM_INPLACE_TIPHIDDEN:
          m_host.log.push_back("list WM_INPLACE_TIPHIDDEN");
          return 0;
        // This window is a plain CWnd, so it has to answer the list control's message itself. It
        // repaints everything, whatever range was asked for.
        case LVM_REDRAWITEMS:
          m_host.log.push_back(
              Line("list LVM_REDRAWITEMS first=%d last=%d", static_cast<int>(wParam), static_cast<int>(lParam)));
          Invalidate();
          return TRUE;
        case WM_COMMAND:
          // The low word is the control's id and the high word its notification code. The entry is
          // made before the base class runs, so it precedes any that the handling brings about.
          m_host.commands.push_back(ControlCommand{LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
          // A list control's parent handling reflects the notification to
          // the control that sent it.
          return CWnd::WindowProc(message, wParam, lParam);
        case WM_PAINT:
          Paint();
          return 0;
        default:
          return CWnd::WindowProc(message, wParam, lParam);
      }
    }

   private:
    void Paint() {
      // CPaintDC validates the update region; without it WM_PAINT would be sent again and again.
      CPaintDC dc(this);
      CFont* previous = dc.SelectObject(GetFont());
      for (int row = 0; row < static_cast<int>(m_host.rows.size()); ++row) {
        const int top = row * kRowHeight;
        dc.TextOut(2, top + 2, m_host.rows[row].name);
        dc.TextOut(kNameWidth + 2, top + 2, m_host.rows[row].value);
      }
      dc.SelectObject(previous);
    }

    Windows& m_host;
  };

  // The windows may only store the reference here: rows, log and the other members are declared
  // after them and are not constructed yet.
  Windows() : message(*this), owner(*this), list(*this) {}

  // The inverse of the layout in Paint and Open: row r covers y from r * kRowHeight up to, but not
  // including, (r + 1) * kRowHeight. Negative points are refused first because integer division
  // rounds towards zero and would put y = -1 in row 0.
  int RowAt(CPoint point) const {
    if (point.y < 0 || point.x < 0) return -1;
    const int row = point.y / kRowHeight;
    return row < static_cast<int>(rows.size()) ? row : -1;
  }

  // Makes the editor and returns it, or null if there is none with a window. The selection and
  // lastRect are set before the editor is made, so they hold for a failed opening too. A returned
  // editor deletes itself; callers must not.
  CWnd* Open(int row, UINT nFirstChar) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    selected = row;
    lastRect = CRect(kNameWidth, row * kRowHeight, kListWidth, (row + 1) * kRowHeight);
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
    // The handle is kept rather than the pointer: once the editor has deleted itself, a handle can
    // still be tested with IsWindow.
    editorWindow = editor->m_hWnd;
    return editor;
  }

  static constexpr int kListWidth = 500;
  static constexpr int kListHeight = 400;

  CMessageWindow message;
  COwnerWindow owner;
  CListWindow list;
  CFont font;
  std::vector<PropertyRow> rows;
  int selected = -1;
  int compareOrigin = 0;
  // While this is empty, CreateEditor chooses the editor.
  std::function<CWnd*(EditorRequest&)> factory;
  HWND editorWindow = nullptr;
  CRect lastRect;
  std::vector<EndEditNotification> notifications;
  std::vector<CString> log;
  std::vector<ControlCommand> commands;
};

// The windows are created from the outside in, because each one is the parent of the next.
CPropertyListHost::CPropertyListHost(HostFonts fonts) : m_windows(std::make_unique<Windows>()) {
  Windows& w = *m_windows;
  w.message.CreateEx(0, nullptr, "Messages", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
  w.owner.Create(nullptr, "Owner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &w.message, 1);
  w.list.Create(nullptr, "List", WS_CHILD | WS_VISIBLE,
                CRect(10, 10, 10 + Windows::kListWidth, 10 + Windows::kListHeight), &w.owner, kListID);
  if (fonts != HostFonts::None) {
    // The size is in tenths of a point, so 80 means 8 points. The windows use this font object
    // without owning it, so it has to outlive them.
    w.font.CreatePointFont(80, "MS Sans Serif");
    if (fonts == HostFonts::OwnerAndList) w.owner.SetFont(&w.font, FALSE);
    w.list.SetFont(&w.font, FALSE);
  }
  // With the focus here, keys reach the list without a click first.
  w.list.SetFocus();
}

// The windows are destroyed while the shared state is still whole, since their last messages can
// write to it. Left to the members' destructors, log and rows would be gone before the windows.
CPropertyListHost::~CPropertyListHost() {
  // The editor, a child of the list, goes with the windows and deletes itself.
  m_windows->message.DestroyWindow();
  AfxPumpMessages();
}

// Name and value are read from the item once, here; afterwards the value text changes only through
// the end-edit notification. The item must not be null, and the host never deletes it. The first
// row added becomes the selected one.
int CPropertyListHost::AddRow(CParaItem* item, RowEditor editor) {
  Windows& w = *m_windows;
  w.rows.push_back(PropertyRow{item, editor, item->GetDisplayMMLName(), item->GetDisplayValue()});
  if (w.selected < 0) w.selected = 0;
  w.list.Invalidate();
  return static_cast<int>(w.rows.size()) - 1;
}

const std::vector<PropertyRow>& CPropertyListHost::Rows() const { return m_windows->rows; }

int CPropertyListHost::SelectedRow() const { return m_windows->selected; }

void CPropertyListHost::SetCompareOrigin(int bCompareOrigin) { m_windows->compareOrigin = bCompareOrigin; }

void CPropertyListHost::SetEditorFactory(std::function<CWnd*(EditorRequest&)> factory) {
  m_windows->factory = std::move(factory);
}

CWnd* CPropertyListHost::Open(int row, UINT nFirstChar) { return m_windows->Open(row, nFirstChar); }

// Nothing resets the stored handle when an edit ends, so each call tests whether the window still
// exists.
HWND CPropertyListHost::EditorWindow() const {
  return ::IsWindow(m_windows->editorWindow) ? m_windows->editorWindow : nullptr;
}

CRect CPropertyListHost::LastEditorRect() const { return m_windows->lastRect; }

CWnd* CPropertyListHost::MessageWindow() const { return &m_windows->message; }
CWnd* CPropertyListHost::OwnerWindow() const { return &m_windows->owner; }
CWnd* CPropertyListHost::ListWindow() const { return &m_windows->list; }

// In the list's client coordinates, by the same formula as Open. The row is not checked, so a row
// that does not exist gets a rectangle too.
CRect CPropertyListHost::ValueCellRect(int row) const {
  return CRect(kNameWidth, row * kRowHeight, Windows::kListWidth, (row + 1) * kRowHeight);
}

CPoint CPropertyListHost::ValueCellPoint(int row) const {
  const CRect cell = ValueCellRect(row);
  return CInputDriver::ScreenPoint(&m_windows->list, cell.CenterPoint());
}

// The point lies at y = 395, near the list's bottom edge. It misses the rows as long as they end
// above that height.
CPoint CPropertyListHost::OutsidePoint() const {
  return CInputDriver::ScreenPoint(&m_windows->list, CPoint(20, Windows::kListHeight - 5));
}

const std::vector<EndEditNotification>& CPropertyListHost::Notifications() const { return m_windows->notifications; }

const std::vector<CString>& CPropertyListHost::Log() const { return m_windows->log; }

// Clears the log and the commands; the recorded notifications stay.
void CPropertyListHost::ClearLog() {
  m_windows->log.clear();
  m_windows->commands.clear();
}

const std::vector<ControlCommand>& CPropertyListHost::Commands() const { return m_windows->commands; }

}  // namespace testhost
