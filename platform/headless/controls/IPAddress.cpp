// The IP address control's window procedures: the control, which lays out
// and answers the IPM_ messages, and its four field windows, which take the
// keys and move the focus between them.
#include "platform/headless/controls/IPAddress.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/String.h"
#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Input.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/EditWindow.h"

namespace {

// Shows and edits a dotted address through a control window and four child windows, each holding
// the text and selection of one number. Those texts are the only store of the address: the
// control's messages write them and read them back, and no separate value is kept. Typing changes
// a field at once, but the field is put into its range and reported to the control's parent when
// it loses the focus. Each window's state is attached at WM_NCCREATE and found again through its
// handle.
constexpr int kFieldCount = 4;
constexpr int kMaxDigits = 3;

// Where a field puts its caret when it next gets the focus.
enum class CEntry { SelectAll, CaretAtStart, CaretAtEnd, CaretAt };

// State of one field window. Both selection ends are positions in the text, and SetFieldText and
// SetSelection keep them within its length. The range is 0 to 255 until IPM_SETRANGE changes it.
class CFieldState : public CWindowExtra {
 public:
  int nIndex = 0;
  int nLower = 0;
  int nUpper = 255;
  // The selection, nSelEnd being the caret.
  int nSelStart = 0;
  int nSelEnd = 0;
  // Set by EnterField before the focus moves and read by OnFieldSetFocus, which then puts it back
  // to SelectAll. nEntryCaret counts only for CaretAt.
  CEntry entry = CEntry::SelectAll;
  int nEntryCaret = 0;
  // The field's own handle, kept so that DescribeState can tell whether this field has the focus.
  HWND hWnd = nullptr;

  void DescribeState(CString& text) const override {
    CString part;
    if (GetFocus() == hWnd) {
      part.Format(" sel=%d-%d", nSelStart, nSelEnd);
      text += part;
    }
    if (nLower != 0 || nUpper != 255) {
      part.Format(" range=%d-%d", nLower, nUpper);
      text += part;
    }
  }
};

class CAddressState : public CWindowExtra {
 public:
  HWND fields[kFieldCount] = {};

  // Shows the texts as they are, without clamping them, and a blank field leaves a gap: 10, blank,
  // blank, 5 reads " address=10...5".
  void DescribeState(CString& text) const override {
    CString address;
    bool blank = true;
    for (int i = 0; i < kFieldCount; ++i) {
      const CWindowState* field = AfxLookUpWindow(fields[i]);
      if (i > 0) address += '.';
      if (field == nullptr) continue;
      address += field->text;
      if (!field->text.IsEmpty()) blank = false;
    }
    text += blank ? CString(" blank") : " address=" + address;
  }
};

// Null when the handle has no window or the window's state is of another kind, so callers also use
// it to ask whether a field still exists.
CFieldState* FieldOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CFieldState*>(state->extra.get()) : nullptr;
}

CAddressState* AddressOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? dynamic_cast<CAddressState*>(state->extra.get()) : nullptr;
}

CString TextOf(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  return state != nullptr ? state->text : CString();
}

// The leading digits of a field's text, -1 for a blank field. A text set
// from outside may be anything; past 999 the value stays at 1000.
int ValueOf(const CString& text) {
  // Only an empty text is blank; one that starts with no digit, such as "x", reads as 0.
  if (text.IsEmpty()) return -1;
  int value = 0;
  for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // The cap is applied at each digit, so a long run of digits cannot overflow the int: "12345"
    // goes 1, 12, 123, 1000, 1000.
    value = std::min(1000, value * 10 + (text[i] - '0'));
  }
  return value;
}

// The average character width of the window's font (the default GUI font
// when it has none): every character of our fonts advances it.
int CharWidthOf(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  LOGFONT logFont{};
  if (state != nullptr && state->hFont != nullptr) GetObject(state->hFont, sizeof(logFont), &logFont);
  TEXTMETRIC metrics{};
  AfxFontMetrics(logFont, metrics);
  // At least 1, since the click handling divides by this width.
  return std::max<int>(1, metrics.tmAveCharWidth);
}

void SetFieldText(HWND hWnd, const CString& text, int nCaret) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  CFieldState* field = FieldOf(hWnd);
  if (state == nullptr || field == nullptr) return;
  // Written straight into the window's state and not through WM_SETTEXT, whose handler would put
  // the caret at 0.
  state->text = text;
  field->nSelStart = field->nSelEnd = std::max(0, std::min(nCaret, text.GetLength()));
  InvalidateRect(hWnd, nullptr, TRUE);
}

void SetSelection(HWND hWnd, int nStart, int nEnd) {
  CFieldState* field = FieldOf(hWnd);
  if (field == nullptr) return;
  const int length = TextOf(hWnd).GetLength();
  field->nSelStart = std::max(0, std::min(nStart, length));
  field->nSelEnd = std::max(0, std::min(nEnd, length));
  InvalidateRect(hWnd, nullptr, FALSE);
}

HWND FieldAt(HWND hWndControl, int nIndex) {
  const CAddressState* address = AddressOf(hWndControl);
  if (address == nullptr || nIndex < 0 || nIndex >= kFieldCount) return nullptr;
  return address->fields[nIndex];
}

// Gives a field the focus with its caret placed as asked.
void EnterField(HWND hWnd, CEntry entry, int nCaret = 0) {
  CFieldState* field = FieldOf(hWnd);
  if (field == nullptr) return;
  // The field already has the focus, so its caret is placed here without a focus change; a second
  // click in the active field takes this path.
  if (GetFocus() == hWnd) {
    const int length = TextOf(hWnd).GetLength();
    if (entry == CEntry::SelectAll) SetSelection(hWnd, 0, length);
    if (entry == CEntry::CaretAtStart) SetSelection(hWnd, 0, 0);
    if (entry == CEntry::CaretAtEnd) SetSelection(hWnd, length, length);
    if (entry == CEntry::CaretAt) SetSelection(hWnd, nCaret, nCaret);
    return;
  }
  // The wish is stored before SetFocus because OnFieldSetFocus reads it while the focus change is
  // handled.
  field->entry = entry;
  field->nEntryCaret = nCaret;
  SetFocus(hWnd);
}

void EnterNeighbour(HWND hWndField, int nStep, CEntry entry) {
  const CFieldState* field = FieldOf(hWndField);
  if (field == nullptr) return;
  // Past either end FieldAt gives null and the focus stays: from field 3 a step of 1 asks for
  // index 4, from field 0 a step of -1 asks for index -1.
  const HWND neighbour = FieldAt(GetParent(hWndField), field->nIndex + nStep);
  if (neighbour != nullptr) EnterField(neighbour, entry);
}

// The field's value put into its range; a blank field stays blank.
void CorrectField(HWND hWnd) {
  const CFieldState* field = FieldOf(hWnd);
  if (field == nullptr) return;
  const int value = ValueOf(TextOf(hWnd));
  if (value < 0) return;
  // With the default range "300" becomes "255", and "007" becomes "7" because the number is
  // written afresh. A text that is already right is not set again, which leaves its selection
  // alone.
  const int corrected = std::max(field->nLower, std::min(value, field->nUpper));
  CString text;
  text.Format("%d", corrected);
  if (text != TextOf(hWnd)) SetFieldText(hWnd, text, text.GetLength());
}

// Reports the field's value, -1 when blank, and lets the receiver answer by changing iValue. A
// changed value within the field's range is written into the field; one outside it is ignored.
void NotifyFieldChanged(HWND hWndControl, HWND hWndField) {
  const CFieldState* field = FieldOf(hWndField);
  if (field == nullptr) return;
  NMIPADDRESS notify{};
  notify.hdr.hwndFrom = hWndControl;
  notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWndControl));
  notify.hdr.code = IPN_FIELDCHANGED;
  notify.iField = field->nIndex;
  notify.iValue = ValueOf(TextOf(hWndField));
  const int sent = notify.iValue;
  SendMessage(GetParent(hWndControl), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
  // Looked up again because the parent's handler may have destroyed the field or changed its
  // range.
  const CFieldState* after = FieldOf(hWndField);
  if (after == nullptr || notify.iValue == sent) return;
  if (notify.iValue < after->nLower || notify.iValue > after->nUpper) return;
  CString text;
  text.Format("%d", notify.iValue);
  SetFieldText(hWndField, text, text.GetLength());
}

bool IsBeingDestroyed(HWND hWnd) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  return state == nullptr || state->bDestroying;
}

void OnFieldChar(HWND hWnd, UINT nChar) {
  CFieldState* field = FieldOf(hWnd);
  const CString text = TextOf(hWnd);
  const int start = std::min(field->nSelStart, field->nSelEnd);
  const int end = std::max(field->nSelStart, field->nSelEnd);
  if (nChar >= '0' && nChar <= '9') {
    // The digit replaces the selection, so a full field can be typed over: "192" wholly selected
    // and a 1 typed gives "1", not four digits.
    const CString typed = text.Left(start) + static_cast<char>(nChar) + text.Mid(end);
    if (typed.GetLength() > kMaxDigits) {
      MessageBeep(MB_OK);
      return;
    }
    SetFieldText(hWnd, typed, start + 1);
    // Moves on only when the third digit was typed at the end: a 3 typed in front of "12" gives
    // "312" with the caret at 1, and the focus stays.
    if (typed.GetLength() == kMaxDigits && start + 1 == kMaxDigits) {
      EnterNeighbour(hWnd, 1, CEntry::SelectAll);
    }
    return;
  }
  if (nChar == '.') {
    // Nothing typed yet into a field the focus entered, its text still all
    // selected: the '.' is the one that ended the previous field.
    const bool wholeSelected = start == 0 && end == text.GetLength();
    // After "192" the third digit has already moved the focus, so the '.' that follows must not
    // skip the field it lands in. After "10" the caret is at the end with nothing selected, and
    // the '.' moves on.
    if (!text.IsEmpty() && !wholeSelected) EnterNeighbour(hWnd, 1, CEntry::SelectAll);
    return;
  }
  if (nChar == '\b') {
    if (start != end) {
      SetFieldText(hWnd, text.Left(start) + text.Mid(end), start);
    } else if (start > 0) {
      SetFieldText(hWnd, text.Left(start - 1) + text.Mid(start), start - 1);
    } else {
      // At the start of a field Backspace deletes nothing and only steps back to the end of the
      // previous field.
      EnterNeighbour(hWnd, -1, CEntry::CaretAtEnd);
    }
    return;
  }
  // Other printable characters are refused; control characters are not ours.
  if (nChar >= ' ') MessageBeep(MB_OK);
}

// TRUE when the key was handled; for other keys the window procedure goes on to the default
// handling.
BOOL OnFieldKeyDown(HWND hWnd, UINT nVirtKey) {
  CFieldState* field = FieldOf(hWnd);
  const CString text = TextOf(hWnd);
  const int length = text.GetLength();
  const int start = std::min(field->nSelStart, field->nSelEnd);
  const int end = std::max(field->nSelStart, field->nSelEnd);
  switch (nVirtKey) {
    case VK_LEFT:
      // With a selection, an arrow key only collapses it to the side of the arrow; later presses
      // move the caret, and at the edge of the text they move to the neighbouring field.
      if (start != end) {
        SetSelection(hWnd, start, start);
      } else if (start > 0) {
        SetSelection(hWnd, start - 1, start - 1);
      } else {
        EnterNeighbour(hWnd, -1, CEntry::CaretAtEnd);
      }
      return TRUE;
    case VK_RIGHT:
      if (start != end) {
        SetSelection(hWnd, end, end);
      } else if (end < length) {
        SetSelection(hWnd, end + 1, end + 1);
      } else {
        EnterNeighbour(hWnd, 1, CEntry::CaretAtStart);
      }
      return TRUE;
    case VK_HOME:
      SetSelection(hWnd, 0, 0);
      return TRUE;
    case VK_END:
      SetSelection(hWnd, length, length);
      return TRUE;
    case VK_DELETE:
      if (start != end) {
        SetFieldText(hWnd, text.Left(start) + text.Mid(end), start);
      } else if (start < length) {
        // At the end of the text Delete does nothing; unlike the arrows it does not reach into the
        // next field.
        SetFieldText(hWnd, text.Left(start) + text.Mid(start + 1), start);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

// Whether a window is the control or one of its fields.
bool IsOfControl(HWND hWndControl, HWND hWnd) {
  return hWnd != nullptr && (hWnd == hWndControl || GetParent(hWnd) == hWndControl);
}

// The control tells its parent, as an edit does, when the focus enters it
// and when it leaves; moving between the fields is neither.
void NotifyParent(HWND hWndControl, UINT nCode) {
  const int id = GetDlgCtrlID(hWndControl);
  SendMessage(GetParent(hWndControl), WM_COMMAND, MAKEWPARAM(id, nCode), reinterpret_cast<LPARAM>(hWndControl));
}

void OnFieldSetFocus(HWND hWnd, HWND hWndOldFocus) {
  // The control passes a focus it is given on to a field at once, so a
  // focus that comes through the control comes from outside.
  const HWND control = GetParent(hWnd);
  if (hWndOldFocus == nullptr || GetParent(hWndOldFocus) != control) {
    NotifyParent(control, EN_SETFOCUS);
    // The parent's handler may have destroyed the field or moved the focus on, and then there is
    // no caret to place.
    if (!IsWindow(hWnd) || GetFocus() != hWnd) return;
  }
  CFieldState* field = FieldOf(hWnd);
  const int length = TextOf(hWnd).GetLength();
  switch (field->entry) {
    case CEntry::SelectAll:
      SetSelection(hWnd, 0, length);
      break;
    case CEntry::CaretAtStart:
      SetSelection(hWnd, 0, 0);
      break;
    case CEntry::CaretAtEnd:
      SetSelection(hWnd, length, length);
      break;
    case CEntry::CaretAt:
      SetSelection(hWnd, field->nEntryCaret, field->nEntryCaret);
      break;
  }
  // Focus that comes from elsewhere selects the whole field.
  field->entry = CEntry::SelectAll;
}

void OnFieldKillFocus(HWND hWnd, HWND hWndNewFocus) {
  const HWND control = GetParent(hWnd);
  // A control that is going away tells nobody.
  if (IsBeingDestroyed(control)) return;
  // Corrected before it is reported, so the parent is told the value in range and not what was
  // typed.
  CorrectField(hWnd);
  NotifyFieldChanged(control, hWnd);
  // The parent's handler may have destroyed the control, so it is checked again before anything
  // more is sent.
  if (!IsWindow(control) || IsOfControl(control, hWndNewFocus)) return;
  // After the field's correction and its notification, so that the parent
  // reads the address as it stays. The control window itself hears
  // nothing: it never had the focus that its field lost.
  NotifyParent(control, EN_KILLFOCUS);
}

void PaintText(HWND hWnd, int x, const CString& text) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (hDC != nullptr && state != nullptr && !text.IsEmpty()) {
    const HGDIOBJ oldFont = state->hFont != nullptr ? SelectObject(hDC, state->hFont) : nullptr;
    TextOut(hDC, x, 0, text, text.GetLength());
    if (oldFont != nullptr) SelectObject(hDC, oldFont);
  }
  EndPaint(hWnd, &paint);
}

LRESULT CALLBACK FieldWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    CWindowState* state = AfxLookUpWindow(hWnd);
    auto field = std::make_unique<CFieldState>();
    field->hWnd = hWnd;
    // Attached before the default handling, since the handlers below rely on this state; a message
    // that comes without it falls through to DefWindowProc.
    state->extra = std::move(field);
    return DefWindowProc(hWnd, message, wParam, lParam);
  }
  if (FieldOf(hWnd) == nullptr) return DefWindowProc(hWnd, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(hWnd, message, wParam, lParam);
      // The new text may be shorter than the old one, so the old selection cannot be kept.
      SetSelection(hWnd, 0, 0);
      return result;
    }
    case WM_CHAR:
      OnFieldChar(hWnd, static_cast<UINT>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (OnFieldKeyDown(hWnd, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SETFOCUS:
      OnFieldSetFocus(hWnd, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_KILLFOCUS:
      OnFieldKillFocus(hWnd, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_LBUTTONDOWN: {
      const int x = static_cast<SHORT>(LOWORD(lParam));
      const int width = CharWidthOf(hWnd);
      // Rounds to the nearest gap between characters: with a width of 8, x = 11 gives 15 / 8 = 1
      // and x = 12 gives 16 / 8 = 2. A result past the text is clamped by SetSelection.
      EnterField(hWnd, CEntry::CaretAt, (x + width / 2) / width);
      return 0;
    }
    case WM_PAINT:
      PaintText(hWnd, 0, TextOf(hWnd));
      return 0;
    default:
      break;
  }
  return DefWindowProc(hWnd, message, wParam, lParam);
}

void LayOutFields(HWND hWnd) {
  const CAddressState* address = AddressOf(hWnd);
  if (address == nullptr) return;
  CRect client;
  GetClientRect(hWnd, &client);
  const int slot = client.Width() / kFieldCount;
  const int dot = CharWidthOf(hWnd);
  for (int i = 0; i < kFieldCount; ++i) {
    // Each field leaves room for a dot at the right of its slot: a client width of 200 gives slots
    // of 50, and with a dot of 8 the fields are 42 wide. PaintDots repeats these sums, so the two
    // must change together.
    MoveWindow(address->fields[i], i * slot, 0, std::max(0, slot - dot), client.Height(), FALSE);
  }
}

void PaintDots(HWND hWnd) {
  PAINTSTRUCT paint;
  const HDC hDC = BeginPaint(hWnd, &paint);
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (hDC != nullptr && state != nullptr) {
    const HGDIOBJ oldFont = state->hFont != nullptr ? SelectObject(hDC, state->hFont) : nullptr;
    CRect client;
    GetClientRect(hWnd, &client);
    const int slot = client.Width() / kFieldCount;
    const int dot = CharWidthOf(hWnd);
    // Starts at 1 because each dot ends the slot before it: with slots of 50 and a dot of 8 the
    // dots stand at 42, 92 and 142.
    for (int i = 1; i < kFieldCount; ++i) TextOut(hDC, i * slot - dot, 0, ".", 1);
    if (oldFont != nullptr) SelectObject(hDC, oldFont);
  }
  EndPaint(hWnd, &paint);
}

LRESULT CreateFields(HWND hWnd) {
  CAddressState* address = AddressOf(hWnd);
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(hWnd, GWL_HINSTANCE));
  for (int i = 0; i < kFieldCount; ++i) {
    const HWND field = CreateWindowEx(0, AFX_WC_IPADDRESSFIELD, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hWnd,
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(i)), instance, nullptr);
    // Looked up afresh in each round, since creating a window runs window procedures and the
    // control's state may be gone afterwards.
    address = AddressOf(hWnd);
    // Returning -1 from WM_CREATE makes the creation of the control fail.
    if (field == nullptr || address == nullptr) return -1;
    address->fields[i] = field;
    FieldOf(field)->nIndex = i;
  }
  LayOutFields(hWnd);
  return 0;
}

// Packs the fields into one value, field 0 in the highest byte, and counts the filled ones. With
// the default ranges 10, blank, 0, 5 gives 0x0A000005 and a count of 3.
DWORD GetAddress(HWND hWnd, int* pnFilled) {
  DWORD value = 0;
  int filled = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    const HWND hWndField = FieldAt(hWnd, i);
    const CFieldState* field = FieldOf(hWndField);
    const int fieldValue = ValueOf(TextOf(hWndField));
    // Shifted before the blank check, so that a blank field still takes up its byte, as 0.
    value <<= 8;
    if (field == nullptr || fieldValue < 0) continue;
    ++filled;
    // A field still being typed reads as its corrected value.
    value |= static_cast<DWORD>(std::max(field->nLower, std::min(fieldValue, field->nUpper)));
  }
  *pnFilled = filled;
  return value;
}

LRESULT CALLBACK AddressWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    AfxLookUpWindow(hWnd)->extra = std::make_unique<CAddressState>();
    return DefWindowProc(hWnd, message, wParam, lParam);
  }
  if (AddressOf(hWnd) == nullptr) return DefWindowProc(hWnd, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      return CreateFields(hWnd);
    case WM_SIZE:
      LayOutFields(hWnd);
      return 0;
    case WM_SETFOCUS:
      EnterField(FieldAt(hWnd, 0), CEntry::SelectAll);
      return 0;
    case WM_LBUTTONDOWN: {
      CRect client;
      GetClientRect(hWnd, &client);
      // At least 1, so that a control narrower than four pixels does not divide by zero. The index
      // is clamped too: a width of 203 gives slots of 50, and x = 201 would ask for field 4.
      const int slot = std::max(1, client.Width() / kFieldCount);
      const int x = static_cast<SHORT>(LOWORD(lParam));
      EnterField(FieldAt(hWnd, std::max(0, std::min(x / slot, kFieldCount - 1))), CEntry::CaretAtEnd);
      return 0;
    }
    case WM_SETFONT:
      // The control takes the font first and lays out last, because the room for the dots is
      // measured with its own font.
      DefWindowProc(hWnd, message, wParam, lParam);
      for (int i = 0; i < kFieldCount; ++i) SendMessage(FieldAt(hWnd, i), WM_SETFONT, wParam, lParam);
      LayOutFields(hWnd);
      return 0;
    case WM_ENABLE:
      for (int i = 0; i < kFieldCount; ++i) EnableWindow(FieldAt(hWnd, i), static_cast<BOOL>(wParam));
      return 0;
    case WM_PAINT:
      PaintDots(hWnd);
      return 0;
    // The control's text is its address in dots, blank fields as 0.
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      int filled = 0;
      const DWORD value = GetAddress(hWnd, &filled);
      CString text;
      text.Format("%u.%u.%u.%u", static_cast<UINT>((value >> 24) & 0xFF), static_cast<UINT>((value >> 16) & 0xFF),
                  static_cast<UINT>((value >> 8) & 0xFF), static_cast<UINT>(value & 0xFF));
      if (message == WM_GETTEXTLENGTH) return text.GetLength();
      LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      const int length = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
      std::memcpy(buffer, static_cast<LPCTSTR>(text), static_cast<std::size_t>(length));
      buffer[length] = '\0';
      return length;
    }
    case IPM_CLEARADDRESS:
      for (int i = 0; i < kFieldCount; ++i) SetFieldText(FieldAt(hWnd, i), CString(), 0);
      return 0;
    case IPM_SETADDRESS:
      for (int i = 0; i < kFieldCount; ++i) {
        CString text;
        // The shifts are 24, 16, 8 and 0, so the highest byte goes to field 0. A byte outside a
        // field's range is stored as given; reading the address or leaving the field clamps it.
        text.Format("%u", static_cast<UINT>((static_cast<DWORD>(lParam) >> (8 * (kFieldCount - 1 - i))) & 0xFF));
        SetFieldText(FieldAt(hWnd, i), text, 0);
      }
      return TRUE;
    case IPM_GETADDRESS: {
      int filled = 0;
      const DWORD value = GetAddress(hWnd, &filled);
      if (DWORD* pAddress = reinterpret_cast<DWORD*>(lParam)) *pAddress = value;
      return filled;
    }
    case IPM_SETRANGE: {
      // Compared while still unsigned, so a huge wParam is turned away and cannot become a
      // negative index.
      CFieldState* field = wParam < kFieldCount ? FieldOf(FieldAt(hWnd, static_cast<int>(wParam))) : nullptr;
      if (field == nullptr) return FALSE;
      // The low byte is one bound and the next byte the other: 0x140A gives 10 to 20. The text
      // already in the field is not touched.
      const int lower = static_cast<BYTE>(lParam & 0xFF);
      const int upper = static_cast<BYTE>((lParam >> 8) & 0xFF);
      // Bounds given the wrong way round still make a range.
      field->nLower = std::min(lower, upper);
      field->nUpper = std::max(lower, upper);
      return TRUE;
    }
    case IPM_SETFOCUS: {
      int index = 0;
      if (wParam < kFieldCount) {
        index = static_cast<int>(wParam);
      } else {
        // Past the last field: the first blank field, or the first field.
        for (int i = kFieldCount - 1; i >= 0; --i) {
          // Runs from last to first and overwrites the index at each blank field, so the lowest
          // blank one remains; with none blank it stays 0.
          if (TextOf(FieldAt(hWnd, i)).IsEmpty()) index = i;
        }
      }
      EnterField(FieldAt(hWnd, index), CEntry::SelectAll);
      return 0;
    }
    case IPM_ISBLANK:
      for (int i = 0; i < kFieldCount; ++i) {
        if (!TextOf(FieldAt(hWnd, i)).IsEmpty()) return FALSE;
      }
      return TRUE;
    default:
      break;
  }
  return DefWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace

BOOL AFXAPI AfxRegisterIPAddressClass() {
  WNDCLASS control{};
  control.style = CS_DBLCLKS | CS_GLOBALCLASS;
  control.lpfnWndProc = &AddressWindowProc;
  control.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1));
  control.lpszClassName = WC_IPADDRESS;
  WNDCLASS field{};
  field.style = CS_DBLCLKS | CS_GLOBALCLASS;
  field.lpfnWndProc = &FieldWindowProc;
  field.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1));
  field.lpszClassName = AFX_WC_IPADDRESSFIELD;
  // The field class is not tried when the control's class fails, and TRUE means that both are
  // registered.
  return AfxRegisterSystemClass(control) && AfxRegisterSystemClass(field);
}
