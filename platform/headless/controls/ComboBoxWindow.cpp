// The window procedures of the "ComboBox" and "ComboLBox" window classes.
//
// The control is one entry high plus its frame; the height it was created
// with is the height of the control with its list dropped. The list is a
// hidden pop-up window made with the control and shown under it (above it
// when the screen has no room below), at most as tall as its entries. It
// never takes the focus: the keys go to the control. A press on the control
// drops the list and the control keeps the mouse capture until the button
// is released, so that it hears the release: over an entry it chooses that
// entry, anywhere else it leaves the list open. While the list is open
// otherwise, the list has the capture, so that a click on an entry chooses
// it and a click anywhere else only closes the list.
//
// Colours: the control asks itself for the colours of the list with
// WM_CTLCOLORLISTBOX and for its own face with WM_CTLCOLOREDIT; its default
// handling passes both requests on to its parent.
#include "platform/headless/controls/ComboBoxWindow.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/ControlSupport.h"

namespace {

struct CComboItem {
  CString text;
  ULONG_PTR data = 0;
};

LPCTSTR ButtonLook(HWND hWnd);

class CComboState : public CWindowExtra {
 public:
  std::vector<CComboItem> items;
  int selection = CB_ERR;
  bool dropped = false;
  // The list was dropped by a press on the control, which holds the mouse
  // capture until the button is released.
  bool trackingFromControl = false;
  HWND hWndList = nullptr;
  int droppedHeight = 0;
  int itemHeight = 13;

  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
  int Count() const { return static_cast<int>(items.size()); }

  HWND hWnd = nullptr;

  // entries=[" ","Fast",*"Slow"], the chosen entry starred, then "dropped"
  // while the list is open and the look of the button as last framed over
  // the control.
  void DescribeState(CString& text) const override {
    text += " entries=[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text += ",";
      if (static_cast<int>(i) == selection) text += "*";
      text += "\"" + items[i].text + "\"";
    }
    text += "]";
    if (dropped) text += " dropped";
    if (LPCTSTR look = ButtonLook(hWnd)) text += CString(" look=") + look;
  }
};

// The look of the drop-down button as a subclass last framed it over the
// control with Draw3dRect: the last frame drawn within the button area (the
// client area less two pixels of frame, the width of a scroll-bar thumb at
// the right) tells it, unless a fill has reached the button area since. Highlight on
// all four edges is flat, highlight top-left and shadow bottom-right raised,
// the reverse sunk; null for any other frame or none.
LPCTSTR ButtonLook(HWND hWnd) {
  CRect client;
  if (!GetClientRect(hWnd, &client)) return nullptr;
  client.DeflateRect(2, 2);
  CRect button(client.right - GetSystemMetrics(SM_CXHTHUMB), client.top, client.right, client.bottom);
  CRect reach = button;
  reach.InflateRect(1, 1);
  // Calls on a window device context are in window coordinates.
  CRect window;
  GetWindowRect(hWnd, &window);
  POINT origin{0, 0};
  ClientToScreen(hWnd, &origin);
  const CPoint windowToClient(window.left - origin.x, window.top - origin.y);
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(hWnd);
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    CRect rect = call->rect;
    if (call->bWindowDC) rect.OffsetRect(windowToClient);
    const bool fill = call->kind == CDrawKind::FillRect || call->kind == CDrawKind::FillSolidRect;
    if (fill && !(rect & button).IsRectEmpty()) return nullptr;
    if (call->kind != CDrawKind::Draw3dRect || (rect & reach) != rect) continue;
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
    if (call->colour == highlight && call->colour2 == highlight) return "flat";
    if (call->colour == highlight && call->colour2 == shadow) return "raised";
    if (call->colour == shadow && call->colour2 == highlight) return "sunk";
    return nullptr;
  }
  return nullptr;
}

// The list window keeps only its control.
class CComboListState : public CWindowExtra {
 public:
  HWND hWndCombo = nullptr;
};

CComboState* ComboOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CComboState*>(state->extra.get()) : nullptr;
}

HWND ComboOfList(HWND hWndList) {
  CWindowState* state = AfxLookUpWindow(hWndList);
  const CComboListState* list = state != nullptr ? dynamic_cast<CComboListState*>(state->extra.get()) : nullptr;
  return list != nullptr ? list->hWndCombo : nullptr;
}

// The frame around the selection field: a 3-D edge on each side and a
// pixel of room.
const int kFieldFrame = 4;

void ShowSelection(HWND hWnd) {
  CComboState* combo = ComboOf(hWnd);
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (combo == nullptr || state == nullptr) return;
  state->text = combo->Valid(combo->selection) ? combo->items[static_cast<std::size_t>(combo->selection)].text : "";
  InvalidateRect(hWnd, nullptr, TRUE);
  if (combo->hWndList != nullptr) InvalidateRect(combo->hWndList, nullptr, TRUE);
}

// Selects an entry (or none, for an invalid index); the user's changes
// tell the parent.
void Select(HWND hWnd, int index, bool notify) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr) return;
  const int selection = combo->Valid(index) ? index : CB_ERR;
  if (selection == combo->selection) return;
  combo->selection = selection;
  ShowSelection(hWnd);
  if (notify) AfxNotifyParent(hWnd, CBN_SELCHANGE);
}

CRect DroppedRect(HWND hWnd, const CComboState& combo) {
  CRect window;
  GetWindowRect(hWnd, &window);
  const int available = std::max(combo.droppedHeight - window.Height(), combo.itemHeight + 2);
  const int wanted = std::max(combo.Count(), 1) * combo.itemHeight + 2;
  const int height = std::min(available, wanted);
  CRect rect(window.left, window.bottom, window.right, window.bottom + height);
  if (rect.bottom > GetSystemMetrics(SM_CYSCREEN) && window.top - height >= 0) {
    rect.OffsetRect(0, window.top - height - rect.top);
  }
  return rect;
}

void Drop(HWND hWnd, bool fromClick) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || combo->dropped) return;
  // The parent may fill the list before it opens.
  AfxNotifyParent(hWnd, CBN_DROPDOWN);
  combo = ComboOf(hWnd);
  if (combo == nullptr || combo->dropped || !IsWindow(combo->hWndList)) return;
  combo->dropped = true;
  combo->trackingFromControl = fromClick;
  const CRect rect = DroppedRect(hWnd, *combo);
  const HWND list = combo->hWndList;
  SetWindowPos(list, HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetCapture(fromClick ? hWnd : list);
  InvalidateRect(hWnd, nullptr, TRUE);
}

void CloseUp(HWND hWnd, bool accepted) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || !combo->dropped) return;
  combo->dropped = false;
  combo->trackingFromControl = false;
  const HWND list = combo->hWndList;
  if (GetCapture() == list || GetCapture() == hWnd) ReleaseCapture();
  ShowWindow(list, SW_HIDE);
  InvalidateRect(hWnd, nullptr, TRUE);
  AfxNotifyParent(hWnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  AfxNotifyParent(hWnd, CBN_CLOSEUP);
}

void MoveSelection(HWND hWnd, int delta, bool toEnd) {
  const CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || combo->Count() == 0) return;
  int target = combo->selection == CB_ERR ? 0 : combo->selection + delta;
  if (toEnd) target = delta < 0 ? 0 : combo->Count() - 1;
  Select(hWnd, std::max(0, std::min(target, combo->Count() - 1)), true);
}

void OnKeyDown(HWND hWnd, UINT key) {
  const CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr) return;
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      MoveSelection(hWnd, -1, false);
      break;
    case VK_DOWN:
    case VK_RIGHT:
      MoveSelection(hWnd, 1, false);
      break;
    case VK_HOME:
      MoveSelection(hWnd, -1, true);
      break;
    case VK_END:
      MoveSelection(hWnd, 1, true);
      break;
    case VK_F4:
      if (combo->dropped) {
        CloseUp(hWnd, true);
      } else {
        Drop(hWnd, false);
      }
      break;
    case VK_RETURN:
      CloseUp(hWnd, true);
      break;
    case VK_ESCAPE:
      CloseUp(hWnd, false);
      break;
    default:
      break;
  }
}

// A typed character selects the next entry that begins with it.
void OnChar(HWND hWnd, UINT character) {
  const CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || character < 0x20 || character > 0xFF || combo->Count() == 0) return;
  const int wanted = std::tolower(static_cast<int>(character));
  for (int step = 1; step <= combo->Count(); ++step) {
    const int index = (std::max(combo->selection, -1) + step) % combo->Count();
    const CString& text = combo->items[static_cast<std::size_t>(index)].text;
    if (!text.IsEmpty() && std::tolower(static_cast<unsigned char>(text[0])) == wanted) {
      Select(hWnd, index, true);
      return;
    }
  }
}

HBRUSH AskColour(HWND hWnd, UINT message, HDC hDC, HWND hWndColoured) {
  return reinterpret_cast<HBRUSH>(
      SendMessage(hWnd, message, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hWndColoured)));
}

void PaintControl(HWND hWnd) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  HBRUSH brush = AskColour(hWnd, WM_CTLCOLOREDIT, hDC, hWnd);
  const CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr) {
    EndPaint(hWnd, &paint);
    return;
  }
  CRect client;
  GetClientRect(hWnd, &client);
  const int button = GetSystemMetrics(SM_CXVSCROLL);
  CRect field(client.left, client.top, std::max(client.left, client.right - button), client.bottom);
  FillRect(hDC, &field, brush != nullptr ? brush : GetSysColorBrush(COLOR_WINDOW));
  const HFONT font = reinterpret_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
  const HGDIOBJ oldFont = font != nullptr ? SelectObject(hDC, font) : nullptr;
  if (combo->Valid(combo->selection)) {
    const CString& text = combo->items[static_cast<std::size_t>(combo->selection)].text;
    const bool highlight = GetFocus() == hWnd && !combo->dropped;
    const COLORREF oldText = highlight ? SetTextColor(hDC, GetSysColor(COLOR_HIGHLIGHTTEXT)) : GetTextColor(hDC);
    const COLORREF oldBack = highlight ? SetBkColor(hDC, GetSysColor(COLOR_HIGHLIGHT)) : GetBkColor(hDC);
    TextOut(hDC, field.left + kFieldFrame, field.top + kFieldFrame, text, text.GetLength());
    SetTextColor(hDC, oldText);
    SetBkColor(hDC, oldBack);
  }
  const CRect arrow(field.right, client.top, client.right, client.bottom);
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(hDC, &arrow, face);
  if (oldFont != nullptr) SelectObject(hDC, oldFont);
  EndPaint(hWnd, &paint);
}

void PaintList(HWND hWndList) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWndList, &paint);
  const HWND hWndCombo = ComboOfList(hWndList);
  const HBRUSH brush = hWndCombo != nullptr ? AskColour(hWndCombo, WM_CTLCOLORLISTBOX, hDC, hWndList) : nullptr;
  CRect client;
  GetClientRect(hWndList, &client);
  FillRect(hDC, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_WINDOW));
  const CComboState* combo = ComboOf(hWndCombo);
  if (combo != nullptr) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessage(hWndCombo, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = font != nullptr ? SelectObject(hDC, font) : nullptr;
    for (int index = 0; index < combo->Count() && index * combo->itemHeight < client.bottom; ++index) {
      const CRect row(client.left, index * combo->itemHeight, client.right, (index + 1) * combo->itemHeight);
      const bool selected = index == combo->selection;
      const COLORREF oldText = SetTextColor(hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      const COLORREF oldBack = SetBkColor(hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
      if (selected) FillRect(hDC, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
      const CString& text = combo->items[static_cast<std::size_t>(index)].text;
      TextOut(hDC, row.left + 2, row.top, text, text.GetLength());
      SetTextColor(hDC, oldText);
      SetBkColor(hDC, oldBack);
    }
    if (oldFont != nullptr) SelectObject(hDC, oldFont);
  }
  EndPaint(hWndList, &paint);
}

// The entry under a point of the list's client area, or CB_ERR.
int EntryAt(HWND hWndList, const CComboState& combo, LPARAM lParam) {
  const CPoint point(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
  CRect client;
  GetClientRect(hWndList, &client);
  if (!client.PtInRect(point)) return CB_ERR;
  const int index = point.y / combo.itemHeight;
  return combo.Valid(index) ? index : CB_ERR;
}

void OnListButton(HWND hWndList, bool down, LPARAM lParam) {
  const HWND hWnd = ComboOfList(hWndList);
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || !combo->dropped) return;
  const int entry = EntryAt(hWndList, *combo, lParam);
  CRect client;
  GetClientRect(hWndList, &client);
  const bool inside = client.PtInRect(CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))));
  if (down) {
    combo->trackingFromControl = false;
    if (!inside) {
      CloseUp(hWnd, false);
      return;
    }
    if (entry != CB_ERR) Select(hWnd, entry, true);
    return;
  }
  if (!inside) {
    combo->trackingFromControl = false;
    return;
  }
  if (entry == CB_ERR) return;
  Select(hWnd, entry, true);
  CloseUp(hWnd, true);
}

// The release of the press that dropped the list, heard by the control
// through its capture: over an entry it chooses the entry; anywhere else the
// list stays open and takes the capture.
void OnControlButtonUp(HWND hWnd, LPARAM lParam) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || !combo->dropped || !combo->trackingFromControl) return;
  combo->trackingFromControl = false;
  const HWND list = combo->hWndList;
  POINT point{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
  MapWindowPoints(hWnd, list, &point, 1);
  const int entry = EntryAt(list, *combo, MAKELPARAM(point.x, point.y));
  if (entry != CB_ERR) {
    Select(hWnd, entry, true);
    CloseUp(hWnd, true);
    return;
  }
  if (IsWindow(list)) SetCapture(list);
}

void OnCreate(HWND hWnd, const CREATESTRUCT* create) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr || create == nullptr) return;
  combo->itemHeight = AfxFontCellHeight(hWnd);
  combo->droppedHeight = create->cy;
  const HWND list = CreateWindowEx(WS_EX_TOOLWINDOW, WC_COMBOLBOX, "", WS_POPUP | WS_BORDER, 0, 0, create->cx,
                                   combo->itemHeight + 2, hWnd, nullptr, create->hInstance, nullptr);
  combo = ComboOf(hWnd);
  if (combo == nullptr) return;
  combo->hWndList = list;
  if (CWindowState* listState = AfxLookUpWindow(list)) {
    auto owner = std::make_unique<CComboListState>();
    owner->hWndCombo = hWnd;
    listState->extra = std::move(owner);
  }
}

LRESULT Insert(HWND hWnd, int index, LPCTSTR text) {
  CComboState* combo = ComboOf(hWnd);
  if (combo == nullptr) return CB_ERR;
  CComboItem item;
  item.text = text;
  if (index == -2) {
    index = combo->Count();
    if ((GetWindowLong(hWnd, GWL_STYLE) & CBS_SORT) != 0) {
      index = 0;
      while (index < combo->Count() && combo->items[static_cast<std::size_t>(index)].text.CompareNoCase(item.text) <= 0)
        ++index;
    }
  } else if (index == -1) {
    index = combo->Count();
  } else if (index < 0 || index > combo->Count()) {
    return CB_ERR;
  }
  combo->items.insert(combo->items.begin() + index, item);
  if (combo->selection != CB_ERR && combo->selection >= index) ++combo->selection;
  ShowSelection(hWnd);
  return index;
}

LRESULT ComboMessage(HWND hWnd, CComboState& combo, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<LONG>(wParam));
  switch (message) {
    case CB_ADDSTRING:
      return Insert(hWnd, -2, reinterpret_cast<LPCTSTR>(lParam));
    case CB_INSERTSTRING:
      return Insert(hWnd, index, reinterpret_cast<LPCTSTR>(lParam));
    case CB_DELETESTRING:
      if (!combo.Valid(index)) return CB_ERR;
      combo.items.erase(combo.items.begin() + index);
      if (combo.selection == index) combo.selection = CB_ERR;
      if (combo.selection > index) --combo.selection;
      ShowSelection(hWnd);
      return combo.Count();
    case CB_RESETCONTENT:
      combo.items.clear();
      combo.selection = CB_ERR;
      ShowSelection(hWnd);
      return CB_OKAY;
    case CB_GETCOUNT:
      return combo.Count();
    case CB_GETCURSEL:
      return combo.selection;
    case CB_SETCURSEL:
      Select(hWnd, index, false);
      return combo.Valid(index) ? index : CB_ERR;
    case CB_GETLBTEXT: {
      if (!combo.Valid(index)) return CB_ERR;
      const CString& text = combo.items[static_cast<std::size_t>(index)].text;
      if (LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam)) {
        std::copy(static_cast<LPCTSTR>(text), static_cast<LPCTSTR>(text) + text.GetLength() + 1, buffer);
      }
      return text.GetLength();
    }
    case CB_GETLBTEXTLEN:
      return combo.Valid(index) ? combo.items[static_cast<std::size_t>(index)].text.GetLength() : CB_ERR;
    case CB_GETITEMDATA:
      return combo.Valid(index) ? static_cast<LRESULT>(combo.items[static_cast<std::size_t>(index)].data) : CB_ERR;
    case CB_SETITEMDATA:
      if (!combo.Valid(index)) return CB_ERR;
      combo.items[static_cast<std::size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
      return CB_OKAY;
    case CB_FINDSTRINGEXACT:
      for (int step = 1; step <= combo.Count(); ++step) {
        const int candidate = (std::max(index, -1) + step) % combo.Count();
        if (combo.items[static_cast<std::size_t>(candidate)].text.CompareNoCase(reinterpret_cast<LPCTSTR>(lParam)) == 0)
          return candidate;
      }
      return CB_ERR;
    case CB_SETITEMHEIGHT: {
      const int height = LOWORD(lParam);
      if (height <= 0 || height > 255) return CB_ERR;
      combo.itemHeight = height;
      ShowSelection(hWnd);
      return CB_OKAY;
    }
    case CB_GETITEMHEIGHT:
      return combo.itemHeight;
    case CB_SHOWDROPDOWN:
      if (wParam != 0) {
        Drop(hWnd, false);
      } else {
        CloseUp(hWnd, false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return combo.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      RECT* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr) return CB_ERR;
      CRect window;
      GetWindowRect(hWnd, &window);
      *rect = CRect(window.left, window.top, window.right, window.top + std::max(combo.droppedHeight, window.Height()));
      return TRUE;
    }
    default:
      return DefWindowProc(hWnd, message, wParam, lParam);
  }
}

}  // namespace

BOOL AFXAPI AfxRegisterComboBoxClasses() {
  WNDCLASS combo{};
  combo.style = CS_DBLCLKS;
  combo.lpfnWndProc = &AfxComboBoxWindowProc;
  combo.lpszClassName = WC_COMBOBOX;
  WNDCLASS list{};
  list.style = CS_SAVEBITS;
  list.lpfnWndProc = &AfxComboListWindowProc;
  list.lpszClassName = WC_COMBOLBOX;
  return AfxRegisterSystemClass(combo) && AfxRegisterSystemClass(list);
}

HWND AFXAPI AfxGetComboListWindow(HWND hWndCombo) {
  const CComboState* combo = ComboOf(hWndCombo);
  return combo != nullptr && IsWindow(combo->hWndList) ? combo->hWndList : nullptr;
}

LRESULT CALLBACK AfxComboBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      if (CWindowState* state = AfxLookUpWindow(hWnd)) {
        auto combo = std::make_unique<CComboState>();
        combo->hWnd = hWnd;
        state->extra = std::move(combo);
      }
      return DefWindowProc(hWnd, message, wParam, lParam);
    case WM_CREATE: {
      OnCreate(hWnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
      const CComboState* combo = ComboOf(hWnd);
      if (combo == nullptr || combo->hWndList == nullptr) return -1;
      CRect window;
      GetWindowRect(hWnd, &window);
      SetWindowPos(hWnd, nullptr, 0, 0, window.Width(), combo->itemHeight + 2 * kFieldFrame,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SETFONT:
      // The entries are one line of the new font high, as at creation.
      DefWindowProc(hWnd, message, wParam, lParam);
      if (CComboState* combo = ComboOf(hWnd)) combo->itemHeight = AfxFontCellHeight(hWnd);
      return 0;
    case WM_DESTROY:
      if (CComboState* combo = ComboOf(hWnd)) {
        const HWND list = combo->hWndList;
        combo->hWndList = nullptr;
        combo->dropped = false;
        DestroyWindow(list);
      }
      return 0;
    case WM_SETTEXT:
      return CB_ERR;
    case WM_SETFOCUS:
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      CloseUp(hWnd, false);
      if (!IsWindow(hWnd)) return 0;
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, CBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != hWnd) SetFocus(hWnd);
      if (const CComboState* combo = ComboOf(hWnd); combo != nullptr && GetFocus() == hWnd) {
        if (combo->dropped) {
          CloseUp(hWnd, true);
        } else {
          Drop(hWnd, true);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      OnControlButtonUp(hWnd, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture while the button is held, other than to the
      // list, closes the list.
      if (CComboState* combo = ComboOf(hWnd); combo != nullptr && combo->dropped && combo->trackingFromControl &&
                                              reinterpret_cast<HWND>(lParam) != combo->hWndList) {
        CloseUp(hWnd, false);
      }
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+Down and Alt+Up open and close the list.
      if (wParam == VK_DOWN || wParam == VK_UP) {
        const CComboState* combo = ComboOf(hWnd);
        if (combo != nullptr && combo->dropped) {
          CloseUp(hWnd, true);
        } else {
          Drop(hWnd, false);
        }
        return 0;
      }
      return DefWindowProc(hWnd, message, wParam, lParam);
    case WM_CHAR:
      OnChar(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_PAINT:
      PaintControl(hWnd);
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      if (const HWND parent = GetParent(hWnd)) {
        if (const LRESULT brush = SendMessage(parent, message, wParam, lParam)) return brush;
      }
      return DefWindowProc(hWnd, message, wParam, lParam);
    default:
      break;
  }
  if (message >= CB_ADDSTRING && message <= CB_FINDSTRINGEXACT) {
    if (CComboState* combo = ComboOf(hWnd)) return ComboMessage(hWnd, *combo, message, wParam, lParam);
    return CB_ERR;
  }
  return DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CALLBACK AfxComboListWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnListButton(hWnd, true, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnListButton(hWnd, false, lParam);
      return 0;
    case WM_CAPTURECHANGED: {
      // Losing the capture to another window closes the list.
      const HWND combo = ComboOfList(hWnd);
      const CComboState* state = ComboOf(combo);
      if (state != nullptr && state->dropped && reinterpret_cast<HWND>(lParam) != hWnd) CloseUp(combo, false);
      return 0;
    }
    case WM_PAINT:
      PaintList(hWnd);
      return 0;
    default:
      return DefWindowProc(hWnd, message, wParam, lParam);
  }
}
