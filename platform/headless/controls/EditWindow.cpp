// The procedure of the "Edit" window class.
//
// The text is the window's own text; the class keeps the selection (an
// anchor and the caret, which is the end that moves), the text limit, the
// first visible character and the modified flag. Every change of the text,
// whatever made it, sends EN_UPDATE and then EN_CHANGE to the parent; a
// change refused by the limit, or by the width of a control without
// ES_AUTOHSCROLL, sends EN_MAXTEXT. The text starts at the left edge of the
// client area and a line is one font cell high.
//
// The text is in the multibyte code page, UTF-8: the caret, the selection,
// Backspace, Delete and the limit act on whole characters. A character
// typed as several WM_CHAR bytes is held until its last byte arrives, then
// goes in as one or, when the limit leaves no room for all of it, not at
// all; a byte that starts or continues no character is dropped.
#include "platform/headless/controls/EditWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/headless/Clipboard.h"
#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/ControlSupport.h"

namespace {

class CEditState : public CWindowExtra {
 public:
  int anchor = 0;
  int caret = 0;
  UINT limit = AFX_EDIT_DEFAULT_LIMIT;
  int firstVisible = 0;
  BOOL modified = FALSE;
  std::string pending;  // the first bytes of a character still being typed

  int Start() const { return std::min(anchor, caret); }
  int End() const { return std::max(anchor, caret); }

  void DescribeState(CString& text) const override {
    CString part;
    part.Format(" sel=%d-%d", Start(), End());
    text += part;
    if (anchor != caret && caret == Start()) {
      part.Format(" caret=%d", caret);
      text += part;
    }
    if (limit != AFX_EDIT_DEFAULT_LIMIT) {
      part.Format(" limit=%u", limit);
      text += part;
    }
    if (firstVisible != 0) {
      part.Format(" scroll=%d", firstVisible);
      text += part;
    }
  }
};

CEditState* EditOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CEditState*>(state->extra.get()) : nullptr;
}

CString TextOf(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? state->text : CString();
}

int TextWidth(const LOGFONT& logFont, const CString& text, int first, int last) {
  if (last <= first) return 0;
  return AfxTextWidth(logFont, static_cast<LPCTSTR>(text) + first, last - first);
}

bool IsTrailByte(TCHAR ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// The number of bytes of the character that a lead byte starts; 0 for a
// byte that starts none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The character boundary at or before position.
int BoundaryAtOrBefore(const CString& text, int position) {
  position = std::max(0, std::min(position, text.GetLength()));
  while (position > 0 && position < text.GetLength() && IsTrailByte(text[position])) --position;
  return position;
}

int NextBoundary(const CString& text, int position) {
  if (position >= text.GetLength()) return text.GetLength();
  ++position;
  while (position < text.GetLength() && IsTrailByte(text[position])) ++position;
  return position;
}

int PreviousBoundary(const CString& text, int position) {
  if (position <= 0) return 0;
  return BoundaryAtOrBefore(text, position - 1);
}

int ClientWidth(HWND hWnd) {
  CRect client;
  GetClientRect(hWnd, &client);
  return client.Width();
}

// With ES_AUTOHSCROLL the first visible character follows the caret so that
// the caret stays within the client area.
void ScrollCaret(HWND hWnd) {
  CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return;
  const CString text = TextOf(hWnd);
  if ((GetWindowLong(hWnd, GWL_STYLE) & ES_AUTOHSCROLL) == 0) {
    edit->firstVisible = 0;
    return;
  }
  const LOGFONT logFont = AfxWindowLogFont(hWnd);
  const int width = ClientWidth(hWnd);
  edit->firstVisible = std::min(edit->firstVisible, edit->caret);
  while (edit->firstVisible < edit->caret && TextWidth(logFont, text, edit->firstVisible, edit->caret) > width) {
    edit->firstVisible = NextBoundary(text, edit->firstVisible);
  }
}

// The system caret follows the edit's caret while the edit has it.
void PlaceSystemCaret(HWND hWnd) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr || GetFocus() != hWnd) return;
  const int x = TextWidth(AfxWindowLogFont(hWnd), TextOf(hWnd), edit->firstVisible, edit->caret);
  SetCaretPos(x, 0);
}

void ScrollAndPlaceCaret(HWND hWnd) {
  ScrollCaret(hWnd);
  PlaceSystemCaret(hWnd);
}

// Sets the text and the caret, then tells the parent.
void ChangeText(HWND hWnd, const CString& text, int caret, BOOL modified) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  CEditState* edit = EditOf(hWnd);
  if (state == nullptr || edit == nullptr) return;
  state->text = text;
  edit->anchor = edit->caret = caret;
  if (modified) edit->modified = TRUE;
  ScrollAndPlaceCaret(hWnd);
  InvalidateRect(hWnd, nullptr, TRUE);
  AfxNotifyParent(hWnd, EN_UPDATE);
  AfxNotifyParent(hWnd, EN_CHANGE);
}

// Replaces the selection with as much of the insertion as the limit (and,
// without ES_AUTOHSCROLL, the width) allows. A character that does not fit
// at all changes nothing. FALSE when the text did not change.
bool ReplaceSelection(HWND hWnd, CString insertion) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return false;
  const CString text = TextOf(hWnd);
  const int start = edit->Start(), end = edit->End();
  const long long kept = static_cast<long long>(text.GetLength()) - (end - start);
  const long long room = std::max<long long>(0, static_cast<long long>(edit->limit) - kept);
  bool refused = false;
  if (insertion.GetLength() > room) {
    insertion = insertion.Left(BoundaryAtOrBefore(insertion, static_cast<int>(room)));
    refused = true;
  }
  if ((GetWindowLong(hWnd, GWL_STYLE) & ES_AUTOHSCROLL) == 0) {
    const LOGFONT logFont = AfxWindowLogFont(hWnd);
    const int width = ClientWidth(hWnd);
    while (!insertion.IsEmpty()) {
      const CString candidate = text.Left(start) + insertion + text.Mid(end);
      if (TextWidth(logFont, candidate, 0, candidate.GetLength()) <= width) break;
      insertion = insertion.Left(PreviousBoundary(insertion, insertion.GetLength()));
      refused = true;
    }
  }
  const bool changes = !insertion.IsEmpty() || (!refused && start != end);
  if (changes) ChangeText(hWnd, text.Left(start) + insertion + text.Mid(end), start + insertion.GetLength(), TRUE);
  if (refused) AfxNotifyParent(hWnd, EN_MAXTEXT);
  return changes;
}

void DeleteRange(HWND hWnd, int first, int last) {
  const CString text = TextOf(hWnd);
  first = std::max(first, 0);
  last = std::min(last, text.GetLength());
  if (last <= first) return;
  ChangeText(hWnd, text.Left(first) + text.Mid(last), first, TRUE);
}

void DeleteSelection(HWND hWnd) {
  const CEditState* edit = EditOf(hWnd);
  if (edit != nullptr) DeleteRange(hWnd, edit->Start(), edit->End());
}

void CopySelection(HWND hWnd) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr || edit->Start() == edit->End()) return;
  AfxSetClipboardText(TextOf(hWnd).Mid(edit->Start(), edit->End() - edit->Start()));
}

// A single-line edit pastes the clipboard's first line.
void Paste(HWND hWnd) {
  CString text;
  if (!AfxGetClipboardText(text)) return;
  const int lineEnd = text.FindOneOf("\r\n");
  if (lineEnd >= 0) text = text.Left(lineEnd);
  ReplaceSelection(hWnd, text);
}

void MoveCaret(HWND hWnd, int caret, bool extend) {
  CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return;
  edit->caret = BoundaryAtOrBefore(TextOf(hWnd), caret);
  if (!extend) edit->anchor = edit->caret;
  ScrollAndPlaceCaret(hWnd);
  InvalidateRect(hWnd, nullptr, TRUE);
}

void OnKeyDown(HWND hWnd, UINT key) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool selection = edit->Start() != edit->End();
  const CString text = TextOf(hWnd);
  switch (key) {
    case VK_LEFT:
      // Without Shift a selection collapses to its start.
      MoveCaret(hWnd, !shift && selection ? edit->Start() : PreviousBoundary(text, edit->caret), shift);
      break;
    case VK_RIGHT:
      MoveCaret(hWnd, !shift && selection ? edit->End() : NextBoundary(text, edit->caret), shift);
      break;
    case VK_HOME:
      MoveCaret(hWnd, 0, shift);
      break;
    case VK_END:
      MoveCaret(hWnd, TextOf(hWnd).GetLength(), shift);
      break;
    case VK_DELETE:
      if (shift && selection) CopySelection(hWnd);
      if (selection) {
        DeleteSelection(hWnd);
      } else {
        DeleteRange(hWnd, edit->caret, NextBoundary(text, edit->caret));
      }
      break;
    case VK_INSERT:
      if (shift) Paste(hWnd);
      if (control) CopySelection(hWnd);
      break;
    default:
      break;
  }
}

// Collects the bytes (0x80 and above) of a multibyte character; true with
// the whole character in complete once its last byte has come.
bool CollectMultibyte(CEditState& edit, unsigned char byte, CString& complete) {
  if (byte <= 0xBF) {
    if (edit.pending.empty()) return false;
    edit.pending += static_cast<char>(byte);
  } else {
    edit.pending.assign(1, static_cast<char>(byte));
  }
  const int length = SequenceLength(static_cast<unsigned char>(edit.pending[0]));
  if (length == 0) {
    edit.pending.clear();
    return false;
  }
  if (static_cast<int>(edit.pending.size()) < length) return false;
  complete = CString(edit.pending.c_str());
  edit.pending.clear();
  return true;
}

void OnChar(HWND hWnd, UINT character) {
  CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return;
  if (character >= 0x80 && character <= 0xFF) {
    CString complete;
    if (CollectMultibyte(*edit, static_cast<unsigned char>(character), complete)) ReplaceSelection(hWnd, complete);
    return;
  }
  edit->pending.clear();
  switch (character) {
    case '\b':
      if (edit->Start() != edit->End()) {
        DeleteSelection(hWnd);
      } else {
        const CString text = TextOf(hWnd);
        DeleteRange(hWnd, PreviousBoundary(text, edit->caret), edit->caret);
      }
      return;
    case 0x03:  // Ctrl+C
      CopySelection(hWnd);
      return;
    case 0x16:  // Ctrl+V
      Paste(hWnd);
      return;
    case 0x18:  // Ctrl+X
      CopySelection(hWnd);
      DeleteSelection(hWnd);
      return;
    default:
      break;
  }
  // Other control characters (Enter, Tab, Escape among them) type nothing.
  if (character < 0x20 || character == 0x7F || character > 0xFF) return;
  ReplaceSelection(hWnd, CString(static_cast<TCHAR>(character)));
}

// The character boundary nearest to a point of the client area.
int CharacterAt(HWND hWnd, int x) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return 0;
  const CString text = TextOf(hWnd);
  const LOGFONT logFont = AfxWindowLogFont(hWnd);
  int best = edit->firstVisible, bestDistance = std::abs(x);
  for (int i = edit->firstVisible; i < text.GetLength();) {
    i = NextBoundary(text, i);
    const int distance = std::abs(TextWidth(logFont, text, edit->firstVisible, i) - x);
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

void DrawRun(HDC hDC, int x, const CString& text, int first, int last) {
  if (last > first) TextOut(hDC, x, 0, static_cast<LPCTSTR>(text) + first, last - first);
}

void Paint(HWND hWnd) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  HBRUSH brush = nullptr;
  if (const HWND parent = GetParent(hWnd)) {
    brush = reinterpret_cast<HBRUSH>(
        SendMessage(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hWnd)));
  }
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) {
    EndPaint(hWnd, &paint);
    return;
  }
  if (brush == nullptr) brush = GetSysColorBrush(COLOR_WINDOW);
  CRect client;
  GetClientRect(hWnd, &client);
  FillRect(hDC, &client, brush);
  const HFONT font = reinterpret_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
  const HGDIOBJ oldFont = font != nullptr ? SelectObject(hDC, font) : nullptr;
  const CString text = TextOf(hWnd);
  const LOGFONT logFont = AfxWindowLogFont(hWnd);
  const int first = edit->firstVisible;
  const bool showSelection = GetFocus() == hWnd && edit->Start() != edit->End();
  const int start = showSelection ? std::max(edit->Start(), first) : text.GetLength();
  const int end = showSelection ? std::max(edit->End(), first) : text.GetLength();
  DrawRun(hDC, 0, text, first, start);
  if (end > start) {
    const int x = TextWidth(logFont, text, first, start);
    const COLORREF oldText = SetTextColor(hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const COLORREF oldBack = SetBkColor(hDC, GetSysColor(COLOR_HIGHLIGHT));
    DrawRun(hDC, x, text, start, end);
    SetTextColor(hDC, oldText);
    SetBkColor(hDC, oldBack);
  }
  DrawRun(hDC, TextWidth(logFont, text, first, end), text, end, text.GetLength());
  if (oldFont != nullptr) SelectObject(hDC, oldFont);
  EndPaint(hWnd, &paint);
}

LRESULT SetSelection(HWND hWnd, WPARAM wParam, LPARAM lParam) {
  CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return 0;
  const CString text = TextOf(hWnd);
  const int length = text.GetLength();
  const int start = static_cast<int>(static_cast<LONG>(wParam));
  const int end = static_cast<int>(static_cast<LONG>(lParam));
  // A start of -1 only removes the selection; a negative end means the end
  // of the text; positions past the text are taken as its end.
  // A position inside a multibyte character is taken as its start.
  if (start < 0) {
    edit->anchor = edit->caret;
  } else {
    edit->anchor = BoundaryAtOrBefore(text, std::min(start, length));
    edit->caret = end < 0 ? length : BoundaryAtOrBefore(text, std::min(end, length));
  }
  PlaceSystemCaret(hWnd);
  InvalidateRect(hWnd, nullptr, TRUE);
  return 0;
}

LRESULT GetSelection(HWND hWnd, WPARAM wParam, LPARAM lParam) {
  const CEditState* edit = EditOf(hWnd);
  if (edit == nullptr) return 0;
  if (DWORD* start = reinterpret_cast<DWORD*>(wParam)) *start = static_cast<DWORD>(edit->Start());
  if (DWORD* end = reinterpret_cast<DWORD*>(lParam)) *end = static_cast<DWORD>(edit->End());
  if (edit->End() > 0xFFFF) return -1;
  return static_cast<LRESULT>(MAKELONG(edit->Start(), edit->End()));
}

}  // namespace

BOOL AFXAPI AfxRegisterEditClass() {
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = &AfxEditWindowProc;
  windowClass.lpszClassName = WC_EDIT;
  return AfxRegisterSystemClass(windowClass);
}

LRESULT CALLBACK AfxEditWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      if (CWindowState* state = AfxLookUpWindow(hWnd)) state->extra = std::make_unique<CEditState>();
      return DefWindowProc(hWnd, message, wParam, lParam);
    case WM_SETTEXT: {
      CEditState* edit = EditOf(hWnd);
      if (edit == nullptr) return FALSE;
      edit->firstVisible = 0;
      edit->modified = FALSE;
      ChangeText(hWnd, reinterpret_cast<LPCTSTR>(lParam), 0, FALSE);
      return TRUE;
    }
    case WM_SETFOCUS: {
      // The system caret is the edit's while it has the focus.
      const LOGFONT logFont = AfxWindowLogFont(hWnd);
      CreateCaret(hWnd, nullptr, 1, logFont.lfHeight != 0 ? std::abs(logFont.lfHeight) : 16);
      PlaceSystemCaret(hWnd);
      ShowCaret(hWnd);
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, EN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS:
      DestroyCaret();
      InvalidateRect(hWnd, nullptr, TRUE);
      AfxNotifyParent(hWnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hWnd) SetFocus(hWnd);
      if (!IsWindow(hWnd)) return 0;
      MoveCaret(hWnd, CharacterAt(hWnd, static_cast<SHORT>(LOWORD(lParam))), (wParam & MK_SHIFT) != 0);
      return 0;
    }
    case WM_KEYDOWN:
      OnKeyDown(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      OnChar(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_PASTE:
      Paste(hWnd);
      return 0;
    case WM_COPY:
      CopySelection(hWnd);
      return 0;
    case WM_CUT:
      CopySelection(hWnd);
      DeleteSelection(hWnd);
      return 0;
    case WM_CLEAR:
      DeleteSelection(hWnd);
      return 0;
    case WM_PAINT:
      Paint(hWnd);
      return 0;
    case EM_GETSEL:
      return GetSelection(hWnd, wParam, lParam);
    case EM_SETSEL:
      return SetSelection(hWnd, wParam, lParam);
    case EM_REPLACESEL:
      ReplaceSelection(hWnd, reinterpret_cast<LPCTSTR>(lParam));
      return 0;
    case EM_SCROLLCARET: {
      ScrollAndPlaceCaret(hWnd);
      InvalidateRect(hWnd, nullptr, TRUE);
      return TRUE;
    }
    case EM_LIMITTEXT:
      if (CEditState* edit = EditOf(hWnd)) {
        const UINT limit = static_cast<UINT>(wParam);
        edit->limit = limit == 0 || limit > AFX_EDIT_DEFAULT_LIMIT ? AFX_EDIT_DEFAULT_LIMIT : limit;
      }
      return 0;
    case EM_GETLIMITTEXT: {
      const CEditState* edit = EditOf(hWnd);
      return edit != nullptr ? static_cast<LRESULT>(edit->limit) : 0;
    }
    case EM_GETMODIFY: {
      const CEditState* edit = EditOf(hWnd);
      return edit != nullptr ? edit->modified : FALSE;
    }
    case EM_SETMODIFY:
      if (CEditState* edit = EditOf(hWnd)) edit->modified = wParam != 0 ? TRUE : FALSE;
      return 0;
    default:
      return DefWindowProc(hWnd, message, wParam, lParam);
  }
}
