// The window procedures of the "ListBox" window class.
//
// Items are one row each of a fixed height: the font's cell height, or
// what the owner answers to WM_MEASUREITEM for an owner-drawn list, or
// what LB_SETITEMHEIGHT sets. Item rectangles start at the left edge less
// the horizontal scroll position and are as wide as the client area or the
// horizontal extent, whichever is wider. Scroll bars that the style asked
// for are shown only while there is something to scroll.
#include "platform/headless/controls/ListBoxWindow.h"

#include <algorithm>
#include <vector>

#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/ScrollBar.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/ControlSupport.h"

namespace {

// One row. The data value, check state and enabled flag live beside the text, so inserting,
// sorting or deleting a row moves them along with it and no parallel array needs adjusting.
struct CListItem {
  CString text;
  ULONG_PTR data = 0;
  int check = 0;
  bool enabled = true;
};

// The state of one list box, attached to its window at WM_NCCREATE and reached through ListOf. The
// helpers that change items, top, extent or itemHeight finish with Changed or UpdateScrolling,
// which bring top, xPos and the scroll bars back into range; a new one must do the same.
class CListBoxState : public CWindowExtra {
 public:
  std::vector<CListItem> items;
  int selection = LB_ERR;
  // The item that keyboard moves start from. It is separate from the selection: it stays where it
  // is when LB_SETCURSEL clears the selection, and it still moves under LBS_NOSEL. It is 0 for an
  // empty list.
  int caret = 0;
  int top = 0;
  // Must stay above zero, because FullRows, FitWholeItems and ItemFromPoint divide by it.
  int itemHeight = 13;
  int extent = 0;
  int xPos = 0;
  // Both flags are taken from the creation style in OnCreate. UpdateScrolling goes by them and not
  // by the window's current style.
  bool hasVScroll = false;
  bool hasHScroll = false;
  UINT checkStyle = 0;

  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
  int Count() const { return static_cast<int>(items.size()); }

  // Appends a one-line description to text. Selection, top index and extent appear only when they
  // differ from their defaults, and check marks only when a check style is set: [x] for 1, [-] for
  // 2, [ ] otherwise.
  void DescribeState(CString& text) const override {
    CString part;
    if (selection != LB_ERR) {
      part.Format(" sel=%d", selection);
      text += part;
    }
    if (top != 0) {
      part.Format(" top=%d", top);
      text += part;
    }
    if (extent != 0) {
      part.Format(" extent=%d", extent);
      text += part;
    }
    text += " items:";
    for (std::size_t i = 0; i < items.size(); ++i) {
      text += i == 0 ? " " : ", ";
      if (checkStyle != 0) text += items[i].check == 1 ? "[x] " : items[i].check == 2 ? "[-] " : "[ ] ";
      text += "\"" + items[i].text + "\"";
      if (!items[i].enabled) text += " (disabled)";
    }
  }
};

// Null when the window is unknown, has no state yet or carries the state of another kind of
// control. Callers look the state up again after sending a message to the parent, since its
// handler may have destroyed the window.
CListBoxState* ListOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CListBoxState*>(state->extra.get()) : nullptr;
}

DWORD StyleOf(HWND hWnd) { return static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)); }

bool OwnerDrawn(HWND hWnd) { return (StyleOf(hWnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

// For the selection and click codes, which a list without LBS_NOTIFY keeps to itself. The parent's
// handler runs before this returns, so callers must not rely on earlier list pointers afterwards.
void Notify(HWND hWnd, int code) {
  if ((StyleOf(hWnd) & LBS_NOTIFY) != 0) AfxNotifyParent(hWnd, static_cast<UINT>(code));
}

CRect ClientOf(HWND hWnd) {
  CRect client;
  GetClientRect(hWnd, &client);
  return client;
}

// Counts whole rows only: a client height of 135 with 13-pixel items gives 10. The minimum of 1
// keeps paging and scrolling meaningful in a window lower than one item.
int FullRows(HWND hWnd, const CListBoxState& list) { return std::max(1, ClientOf(hWnd).Height() / list.itemHeight); }

// Keeps the top index and the horizontal position within their ranges and
// the scroll bars in step with them.
void UpdateScrolling(HWND hWnd) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr) return;
  // Showing or hiding one bar changes the client area and so the row count or width behind the
  // other. The second pass computes again with the sizes the first one left.
  for (int pass = 0; pass < 2; ++pass) {
    const int rows = FullRows(hWnd, *list);
    // The last page stays full: with 12 items and 10 rows, top is at most 2. When all items fit,
    // the inner result is zero or negative and the outer max makes it 0.
    list->top = std::max(0, std::min(list->top, list->Count() - rows));
    const int width = ClientOf(hWnd).Width();
    list->xPos = std::max(0, std::min(list->xPos, list->extent - width));
    if (list->hasVScroll) {
      // The range is inclusive and the page is the visible row count, so the largest position a
      // scroll bar allows is max - page + 1. For 12 items and 10 rows that is 11 - 10 + 1 = 2, the
      // same limit as for top above.
      SCROLLINFO info{sizeof(SCROLLINFO),
                      SIF_RANGE | SIF_PAGE | SIF_POS,
                      0,
                      std::max(0, list->Count() - 1),
                      static_cast<UINT>(rows),
                      list->top,
                      0};
      // Keeps the vertical bar visible but disabled when there is nothing to scroll, instead of
      // hiding it.
      if ((StyleOf(hWnd) & LBS_DISABLENOSCROLL) != 0) info.fMask |= SIF_DISABLENOSCROLL;
      SetScrollInfo(hWnd, SB_VERT, &info, FALSE);
    }
    if (list->hasHScroll) {
      SCROLLINFO info{sizeof(SCROLLINFO),
                      SIF_RANGE | SIF_PAGE | SIF_POS,
                      0,
                      std::max(0, list->extent - 1),
                      static_cast<UINT>(width),
                      list->xPos,
                      0};
      SetScrollInfo(hWnd, SB_HORZ, &info, FALSE);
    }
  }
}

// Works in client coordinates for any index, shown or not; items above top get negative
// coordinates. With top 2 and height 13, item 5 spans 39 to 52. With a client width of 100, an
// extent of 150 and xPos 20, it runs from -20 to 130.
CRect ItemRect(HWND hWnd, const CListBoxState& list, int index) {
  const int width = std::max(ClientOf(hWnd).Width(), list.extent);
  const int top = (index - list.top) * list.itemHeight;
  return CRect(-list.xPos, top, width - list.xPos, top + list.itemHeight);
}

// Scrolling is corrected before the repaint is requested, so that painting uses a valid top index.
void Changed(HWND hWnd) {
  UpdateScrolling(hWnd);
  InvalidateRect(hWnd, nullptr, TRUE);
}

// Without LBS_NOINTEGRALHEIGHT a list box taller than one item shows no
// partial item: its height shrinks to the last whole row.
void FitWholeItems(HWND hWnd) {
  const CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || (StyleOf(hWnd) & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE)) != 0) return;
  const int height = ClientOf(hWnd).Height();
  const int partial = height % list->itemHeight;
  // A list no taller than one item is left alone, or it could shrink to nothing. A partial of 0
  // also ends the chain when the resize below leads back here through WM_SIZE.
  if (height <= list->itemHeight || partial == 0) return;
  CRect window;
  GetWindowRect(hWnd, &window);
  // Only the leftover is taken off the window height, so borders and scroll bars keep their size:
  // with 13-pixel items a client height of 135 loses 5 and becomes 130.
  SetWindowPos(hWnd, nullptr, 0, 0, window.Width(), window.Height() - partial,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Scrolls by the least amount that shows the whole item: with 10 rows and top 0, item 12 gives top
// 3, showing 3 to 12. It repaints even when top stays the same, and Select relies on that to show
// a new selection.
void EnsureVisible(HWND hWnd, int index) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || !list->Valid(index)) return;
  const int rows = FullRows(hWnd, *list);
  if (index < list->top) list->top = index;
  if (index >= list->top + rows) list->top = index - rows + 1;
  Changed(hWnd);
}

// Index -2 means add and -1 means append; any other index must lie between 0 and the count, the
// count itself also appending. Returns the position the item got.
LRESULT Insert(HWND hWnd, int index, LPCTSTR text) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr) return LB_ERR;
  CListItem item;
  item.text = text;
  if (index == -2) {
    // LB_ADDSTRING: in order for LBS_SORT, else at the end.
    index = list->Count();
    if ((StyleOf(hWnd) & LBS_SORT) != 0) {
      index = 0;
      // Stepping past equal texts puts a new item after those that match it without regard to
      // case: adding "b" to "a", "B", "c" gives index 2. The scan assumes that the items are
      // already in order.
      while (index < list->Count() && list->items[static_cast<std::size_t>(index)].text.CompareNoCase(item.text) <= 0)
        ++index;
    }
  } else if (index == -1) {
    index = list->Count();
  } else if (index > list->Count() || index < 0) {
    return LB_ERR;
  }
  list->items.insert(list->items.begin() + index, item);
  // An item inserted at or before the selected one pushes it down, so the index follows to keep
  // the same item selected.
  if (list->selection != LB_ERR && list->selection >= index) ++list->selection;
  Changed(hWnd);
  return index;
}

LRESULT Delete(HWND hWnd, int index) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || !list->Valid(index)) return LB_ERR;
  list->items.erase(list->items.begin() + index);
  // Deleting the selected item leaves no selection instead of passing it to the neighbour. LB_ERR
  // is negative, so the next line then does nothing. A selection further down moves up by one with
  // its item.
  if (list->selection == index) list->selection = LB_ERR;
  if (list->selection > index) --list->selection;
  // For a list that is now empty the upper bound is -1, and the outer max turns it into 0.
  list->caret = std::max(0, std::min(list->caret, list->Count() - 1));
  Changed(hWnd);
  return list->Count();
}

// The one path by which mouse, keyboard and LB_SETCURSEL select an item. The caret moves in every
// valid case, the selection only without LBS_NOSEL. Choosing the item already selected sends no
// LBN_SELCHANGE.
void Select(HWND hWnd, int index, bool notify) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || !list->Valid(index)) return;
  list->caret = index;
  const bool select = (StyleOf(hWnd) & LBS_NOSEL) == 0 && list->selection != index;
  if (select) list->selection = index;
  EnsureVisible(hWnd, index);
  // Comes last because the parent may change the list or destroy the window in its handler;
  // nothing here touches the list after it.
  if (select && notify) Notify(hWnd, LBN_SELCHANGE);
}

// Returns the nearest item in the low word and 1 in the high word when the point is not on an
// item. With 13-pixel items, top 0 and three items in a client 130 high, y = 60 falls in row 4,
// which gives item 2 with the outside flag set. An empty list answers item 0, outside.
LRESULT ItemFromPoint(HWND hWnd, int x, int y) {
  const CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || list->Count() == 0) return MAKELONG(0, 1);
  const CRect client = ClientOf(hWnd);
  // Below the client area the nearest item is the last row it shows.
  const int shownRows = std::max(1, (client.Height() + list->itemHeight - 1) / list->itemHeight);
  // Negative y needs its own case because integer division rounds toward zero: -3 / 13 would be
  // row 0. Row -1 names the item just above the top one.
  const int row = y >= 0 ? std::min(y / list->itemHeight, shownRows - 1) : -1;
  const int index = std::max(0, std::min(list->top + row, list->Count() - 1));
  const bool outside = !client.PtInRect(CPoint(x, y)) || list->top + row != index;
  return MAKELONG(index, outside ? 1 : 0);
}

void OnButtonDown(HWND hWnd, LPARAM lParam, bool doubleClick) {
  // Changing the focus runs handlers in this and other windows, which may alter the list or
  // destroy it. The hit test therefore comes after it, and the window is checked again before
  // selecting.
  if (GetFocus() != hWnd) SetFocus(hWnd);
  // The casts to SHORT keep the sign of coordinates left of or above the client area.
  const LRESULT hit = ItemFromPoint(hWnd, static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
  if (!IsWindow(hWnd) || HIWORD(hit) != 0) return;
  Select(hWnd, LOWORD(hit), true);
  // The selection is settled first, so a parent that asks for it in LBN_DBLCLK gets the item
  // clicked. The window is checked again because LBN_SELCHANGE may have destroyed it.
  if (doubleClick && IsWindow(hWnd)) Notify(hWnd, LBN_DBLCLK);
}

void OnKeyDown(HWND hWnd, UINT key) {
  const CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || list->Count() == 0) return;
  const int rows = FullRows(hWnd, *list);
  int target = list->caret;
  switch (key) {
    case VK_UP:
      target = list->caret - 1;
      break;
    case VK_DOWN:
      target = list->caret + 1;
      break;
    case VK_PRIOR:
      // A page is one row less than fits, so that one row stays in view as context: with 10 rows,
      // Page Down from item 0 goes to item 9. The clamp at the end handles moves past either end.
      target = list->caret - (rows - 1);
      break;
    case VK_NEXT:
      target = list->caret + (rows - 1);
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = list->Count() - 1;
      break;
    default:
      return;
  }
  // Without a selection the first move selects the caret's item.
  const bool selects = (StyleOf(hWnd) & LBS_NOSEL) == 0;
  if (selects && list->selection == LB_ERR && (key == VK_UP || key == VK_DOWN)) target = list->caret;
  Select(hWnd, std::max(0, std::min(target, list->Count() - 1)), true);
}

void DrawPlainItem(HDC hDC, const CListItem& item, const CRect& rect, bool selected) {
  const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  const COLORREF fore = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  // Only a selected row needs its own background, since Paint has already filled the client area.
  if (selected) {
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(hDC, &rect, brush);
    DeleteObject(brush);
  }
  const COLORREF oldText = SetTextColor(hDC, fore);
  const COLORREF oldBack = SetBkColor(hDC, back);
  TextOut(hDC, rect.left + 2, rect.top, item.text, item.text.GetLength());
  // The old colours go back so that one row's highlight does not leak into whatever is drawn next
  // in the same device context.
  SetTextColor(hDC, oldText);
  SetBkColor(hDC, oldBack);
}

// Erases, then draws from the top index downward until the items or the client area run out. Plain
// items are drawn here, owner-drawn ones by the parent through WM_DRAWITEM.
void Paint(HWND hWnd) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  const HWND parent = GetParent(hWnd);
  HBRUSH brush = nullptr;
  if (parent != nullptr) {
    // The parent may supply the background brush. It stays the parent's and is not deleted here;
    // without one the system window colour is used.
    brush = reinterpret_cast<HBRUSH>(
        SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hWnd)));
  }
  const CRect client = ClientOf(hWnd);
  FillRect(hDC, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_WINDOW));
  const HFONT font = reinterpret_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
  const HGDIOBJ oldFont = font != nullptr ? SelectObject(hDC, font) : nullptr;
  const bool ownerDrawn = OwnerDrawn(hWnd);
  const int id = GetDlgCtrlID(hWnd);
  for (int index = 0;; ++index) {
    // The owner may change the list while it draws an item.
    const CListBoxState* list = ListOf(hWnd);
    if (list == nullptr) break;
    const int item = list->top + index;
    if (!list->Valid(item)) break;
    const CRect rect = ItemRect(hWnd, *list, item);
    // Tests the row's top edge and not its bottom, so that a partly visible last row is still
    // drawn.
    if (rect.top >= client.bottom) break;
    const bool selected = list->selection == item && (StyleOf(hWnd) & LBS_NOSEL) == 0;
    if (!ownerDrawn) {
      DrawPlainItem(hDC, list->items[static_cast<std::size_t>(item)], rect, selected);
      continue;
    }
    UINT state = selected ? ODS_SELECTED : 0;
    // The focus state follows the caret and not the selection, so an owner-drawn item can have
    // either without the other.
    if (GetFocus() == hWnd && list->caret == item) state |= ODS_FOCUS;
    if (!IsWindowEnabled(hWnd)) state |= ODS_DISABLED;
    DRAWITEMSTRUCT draw{ODT_LISTBOX,
                        static_cast<UINT>(id),
                        static_cast<UINT>(item),
                        ODA_DRAWENTIRE,
                        state,
                        hWnd,
                        hDC,
                        rect,
                        list->items[static_cast<std::size_t>(item)].data};
    if (parent != nullptr) SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&draw));
  }
  if (oldFont != nullptr && IsWindow(hWnd)) SelectObject(hDC, oldFont);
  EndPaint(hWnd, &paint);
}

void OnCreate(HWND hWnd, const CREATESTRUCT* create) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || create == nullptr) return;
  list->hasVScroll = (create->style & WS_VSCROLL) != 0;
  list->hasHScroll = (create->style & WS_HSCROLL) != 0;
  list->itemHeight = AfxFontCellHeight(hWnd);
  if (OwnerDrawn(hWnd)) {
    // The height starts as the font's, so a parent that does not answer WM_MEASUREITEM leaves a
    // usable value.
    MEASUREITEMSTRUCT measure{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(hWnd)), 0,
                              0,           static_cast<UINT>(list->itemHeight),   0};
    if (const HWND parent = GetParent(hWnd)) {
      SendMessage(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    }
    // The state is looked up again because the parent has just run code of its own. The minimum of
    // 1 guards the divisions by the item height against an answer of 0.
    if (CListBoxState* after = ListOf(hWnd)) after->itemHeight = std::max(1, static_cast<int>(measure.itemHeight));
  }
  UpdateScrolling(hWnd);
}

// The buffer must have room for the text and its terminating null; its size is not passed, so the
// caller asks LB_GETTEXTLEN first. The returned length leaves out the null.
LRESULT CopyText(const CListBoxState& list, int index, LPTSTR buffer) {
  if (!list.Valid(index)) return LB_ERR;
  const CString& text = list.items[static_cast<std::size_t>(index)].text;
  if (buffer != nullptr)
    std::copy(static_cast<LPCTSTR>(text), static_cast<LPCTSTR>(text) + text.GetLength() + 1, buffer);
  return text.GetLength();
}

// Searches from the item after start, wraps round and tries start itself last: with 4 items and
// start 1 the order is 2, 3, 0, 1. A negative start searches from item 0. An empty list never
// enters the loop, so the remainder by zero cannot occur.
LRESULT FindExact(const CListBoxState& list, int start, LPCTSTR text) {
  const int count = list.Count();
  for (int step = 1; step <= count; ++step) {
    const int index = ((start < 0 ? -1 : start) + step) % count;
    if (list.items[static_cast<std::size_t>(index)].text.CompareNoCase(text) == 0) return index;
  }
  return LB_ERR;
}

LRESULT ListMessage(HWND hWnd, CListBoxState& list, UINT message, WPARAM wParam, LPARAM lParam) {
  // Narrowing to a signed LONG makes a -1 passed in wParam arrive as -1, which the insert, select
  // and find cases depend on.
  const int index = static_cast<int>(static_cast<LONG>(wParam));
  switch (message) {
    case LB_ADDSTRING:
      return Insert(hWnd, -2, reinterpret_cast<LPCTSTR>(lParam));
    case LB_INSERTSTRING:
      return Insert(hWnd, index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_DELETESTRING:
      return Delete(hWnd, index);
    case LB_RESETCONTENT:
      list.items.clear();
      list.selection = LB_ERR;
      list.caret = list.top = 0;
      Changed(hWnd);
      return 0;
    case LB_GETCOUNT:
      return list.Count();
    case LB_GETTEXT:
      return CopyText(list, index, reinterpret_cast<LPTSTR>(lParam));
    case LB_GETTEXTLEN:
      return list.Valid(index) ? list.items[static_cast<std::size_t>(index)].text.GetLength() : LB_ERR;
    case LB_GETITEMDATA:
      return list.Valid(index) ? static_cast<LRESULT>(list.items[static_cast<std::size_t>(index)].data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!list.Valid(index)) return LB_ERR;
      list.items[static_cast<std::size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
      return LB_OKAY;
    case LB_SETCURSEL:
      // -1 clears the selection and still answers LB_ERR.
      if ((StyleOf(hWnd) & LBS_NOSEL) != 0) return LB_ERR;
      // Clearing the selection leaves caret and top as they are, so the list does not scroll.
      if (!list.Valid(index)) {
        list.selection = LB_ERR;
        InvalidateRect(hWnd, nullptr, TRUE);
        return LB_ERR;
      }
      // A selection made by message sends no LBN_SELCHANGE, so a parent may set it from its own
      // handler without being called again.
      Select(hWnd, index, false);
      return index;
    case LB_GETCURSEL:
      return list.selection;
    case LB_GETTOPINDEX:
      return list.top;
    case LB_SETTOPINDEX:
      if (!list.Valid(index)) return LB_ERR;
      list.top = index;
      // This may lower the index just set: asking for top 11 with 12 items and 10 rows ends at 2.
      // The answer is LB_OKAY all the same.
      Changed(hWnd);
      return LB_OKAY;
    case LB_GETCARETINDEX:
      return list.Count() > 0 ? list.caret : 0;
    case LB_SETCARETINDEX:
      if (!list.Valid(index)) return LB_ERR;
      list.caret = index;
      EnsureVisible(hWnd, index);
      return LB_OKAY;
    case LB_GETITEMRECT: {
      RECT* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || !list.Valid(index)) return LB_ERR;
      *rect = ItemRect(hWnd, list, index);
      return 1;
    }
    case LB_ITEMFROMPOINT:
      return ItemFromPoint(hWnd, static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
    case LB_SETITEMHEIGHT: {
      const int height = LOWORD(lParam);
      if (height <= 0 || height > 255) return LB_ERR;
      list.itemHeight = height;
      // The window is fitted first, so that the scroll range is then computed from its final
      // height.
      FitWholeItems(hWnd);
      Changed(hWnd);
      return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
      return list.itemHeight;
    case LB_SETHORIZONTALEXTENT: {
      // The extent it already has changes nothing and paints nothing, so an
      // owner may set it while it draws.
      const int extent = std::max(0, index);
      if (extent == list.extent) return 0;
      list.extent = extent;
      Changed(hWnd);
      return 0;
    }
    case LB_GETHORIZONTALEXTENT:
      return list.extent;
    case LB_FINDSTRINGEXACT:
      return FindExact(list, index, reinterpret_cast<LPCTSTR>(lParam));
    default:
      return DefWindowProc(hWnd, message, wParam, lParam);
  }
}

}  // namespace

BOOL AFXAPI AfxRegisterListBoxClass() {
  WNDCLASS windowClass{};
  // Without this style the system would send a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK,
  // and LBN_DBLCLK would never go out.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &AfxListBoxWindowProc;
  windowClass.lpszClassName = WC_LISTBOX;
  return AfxRegisterSystemClass(windowClass);
}

LRESULT CALLBACK AfxListBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      // The state must exist before WM_CREATE and the first WM_SIZE, whose handlers look it up.
      // List messages that find no state answer LB_ERR.
      if (CWindowState* state = AfxLookUpWindow(hWnd)) state->extra = std::make_unique<CListBoxState>();
      return DefWindowProc(hWnd, message, wParam, lParam);
    case WM_CREATE:
      OnCreate(hWnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
      return 0;
    case WM_SIZE:
      FitWholeItems(hWnd);
      UpdateScrolling(hWnd);
      return 0;
    case WM_SETFONT:
      // The default handling goes first so that the new font is in place when its cell height is
      // measured. An owner-drawn list keeps the height its owner chose; for other lists the font
      // replaces even a height set by LB_SETITEMHEIGHT.
      DefWindowProc(hWnd, message, wParam, lParam);
      if (CListBoxState* list = ListOf(hWnd); list != nullptr && !OwnerDrawn(hWnd)) {
        list->itemHeight = AfxFontCellHeight(hWnd);
        FitWholeItems(hWnd);
        Changed(hWnd);
      }
      return 0;
    // The focus notifications go to the parent with or without
    // LBS_NOTIFY, which asks only for the selection and click ones.
    case WM_SETFOCUS:
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(hWnd, lParam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnButtonDown(hWnd, lParam, true);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_PAINT:
      Paint(hWnd);
      return 0;
    default:
      break;
  }
  // Messages in this range that ListMessage does not handle still reach DefWindowProc through its
  // default case.
  if (message >= LB_ADDSTRING && message <= LB_ITEMFROMPOINT) {
    if (CListBoxState* list = ListOf(hWnd)) return ListMessage(hWnd, *list, message, wParam, lParam);
    return LB_ERR;
  }
  return DefWindowProc(hWnd, message, wParam, lParam);
}

void AFXAPI AfxListBoxSetCheckStyle(HWND hWnd, UINT nStyle) {
  if (CListBoxState* list = ListOf(hWnd)) list->checkStyle = nStyle;
}

// Accepts 0, 1 and 2 and refuses other values without changing the item. It requests no repaint.
BOOL AFXAPI AfxListBoxSetCheck(HWND hWnd, int nIndex, int nCheck) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || !list->Valid(nIndex) || nCheck < 0 || nCheck > 2) return FALSE;
  list->items[static_cast<std::size_t>(nIndex)].check = nCheck;
  return TRUE;
}

// An invalid index answers 0, the same as an unchecked item.
int AFXAPI AfxListBoxGetCheck(HWND hWnd, int nIndex) {
  const CListBoxState* list = ListOf(hWnd);
  return list != nullptr && list->Valid(nIndex) ? list->items[static_cast<std::size_t>(nIndex)].check : 0;
}

BOOL AFXAPI AfxListBoxEnableItem(HWND hWnd, int nIndex, BOOL bEnabled) {
  CListBoxState* list = ListOf(hWnd);
  if (list == nullptr || !list->Valid(nIndex)) return FALSE;
  list->items[static_cast<std::size_t>(nIndex)].enabled = bEnabled != FALSE;
  return TRUE;
}

// An invalid index or a window that is not a list box counts as not enabled.
BOOL AFXAPI AfxListBoxIsItemEnabled(HWND hWnd, int nIndex) {
  const CListBoxState* list = ListOf(hWnd);
  return list != nullptr && list->Valid(nIndex) && list->items[static_cast<std::size_t>(nIndex)].enabled;
}
