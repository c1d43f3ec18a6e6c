// Device contexts of windows, their attributes, the drawing calls and their
// record.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "platform/headless/GdiObjectTable.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

// Hands out device contexts as numeric handles and keeps what is drawn through them. GetDC,
// GetWindowDC and BeginPaint put a state in the table, the attribute functions look it up by
// handle and change it, and ReleaseDC and EndPaint drop it. A drawing function copies the
// attributes in effect with MakeCall, adds its own colours or text and hands the result to
// AfxRecordDrawCall. That function files it under the window, not the context, so a record
// outlives the context that made it.
struct Table {
  std::map<UINT_PTR, std::unique_ptr<CDeviceContextState>> contexts;
  // Device contexts are 2 more than a multiple of 4 and graphics objects a
  // multiple of 4, so that no handle names both.
  UINT_PTR nextHandle = 0x30002;
  // Keyed by window handle; calls on a screen context, which has no window, go under key 0.
  std::map<UINT_PTR, std::vector<CDrawCall>> records;
  // The texts drawn through each window's latest paint context.
  std::map<UINT_PTR, std::vector<CString>> painted;
  // Destroyed windows whose records are still kept, oldest first.
  std::deque<UINT_PTR> destroyed;
};

// A long-running host draws without end: a window keeps its latest calls
// only, and only the latest destroyed windows keep theirs, so that tests can
// still read what a window drew just before it went.
constexpr std::size_t kRecordLimit = 8192;
constexpr std::size_t kDestroyedWindowsKept = 64;

Table& TheTable() {
  static Table table;
  return table;
}

HDC NewContext(HWND hWnd, BOOL bWindowDC, BOOL bPaint) {
  Table& table = TheTable();
  auto state = std::make_unique<CDeviceContextState>();
  state->hWnd = hWnd;
  state->bWindowDC = bWindowDC;
  state->bPaint = bPaint;
  state->hFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  state->hBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  state->hPen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  const UINT_PTR key = table.nextHandle;
  // The counter is not set back when a context is freed: 0x30002 is followed by 0x30006 and
  // 0x3000A, so a stale handle does not name the next context.
  table.nextHandle += 4;
  table.contexts.emplace(key, std::move(state));
  return reinterpret_cast<HDC>(key);
}

void FreeContext(HDC hDC) {
  Table& table = TheTable();
  auto found = table.contexts.find(reinterpret_cast<UINT_PTR>(hDC));
  if (found == table.contexts.end()) return;
  // The state is moved out first, so it is destroyed on return, when the table no longer has its
  // entry.
  std::unique_ptr<CDeviceContextState> removed = std::move(found->second);
  table.contexts.erase(found);
}

// Takes a snapshot: later changes to the context do not alter a call already made. Both colours,
// the text and the format start empty, and the caller fills in those its kind needs.
CDrawCall MakeCall(const CDeviceContextState& state, CDrawKind kind, const RECT& rect) {
  return CDrawCall{kind,         CRect(rect),    0, 0, CString(), 0, state.hFont, state.textColour, state.bkColour,
                   state.bkMode, state.bWindowDC};
}

CString Colour(COLORREF colour) {
  CString text;
  // Must come before the formatting, which would print CLR_INVALID as #FFFFFF, the same as white.
  if (colour == CLR_INVALID) return CString("none");
  // A COLORREF keeps red in its lowest byte, so 0x00C8D0D4 comes out as #D4D0C8.
  text.Format("#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

}  // namespace

CDeviceContextState* AFXAPI AfxLookUpDeviceContext(HDC hDC) {
  if (hDC == nullptr) return nullptr;
  Table& table = TheTable();
  auto found = table.contexts.find(reinterpret_cast<UINT_PTR>(hDC));
  return found != table.contexts.end() ? found->second.get() : nullptr;
}

HDC WINAPI GetDC(HWND hWnd) {
  // Null is allowed and means the screen; a handle that is neither null nor a live window gets no
  // context.
  if (hWnd != nullptr && !IsWindow(hWnd)) return nullptr;
  return NewContext(hWnd, FALSE, FALSE);
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  if (hWnd != nullptr && !IsWindow(hWnd)) return nullptr;
  return NewContext(hWnd, TRUE, FALSE);
}

int WINAPI ReleaseDC(HWND /*hWnd*/, HDC hDC) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  // A context from BeginPaint is refused and stays alive, as it is EndPaint's to free. The window
  // argument plays no part.
  if (state == nullptr || state->bPaint) return 0;
  FreeContext(hDC);
  return 1;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  if (lpPaint == nullptr || !IsWindow(hWnd)) return nullptr;
  *lpPaint = PAINTSTRUCT{};
  const HDC hDC = NewContext(hWnd, FALSE, TRUE);
  lpPaint->hdc = hDC;
  // Done before WM_ERASEBKGND goes out, so that texts drawn by the erase handler through this
  // context count as part of this paint.
  TheTable().painted[reinterpret_cast<UINT_PTR>(hWnd)].clear();
  // The rectangle has to be read before ValidateRect below empties the update area.
  GetUpdateRect(hWnd, &lpPaint->rcPaint, FALSE);
  const BOOL erase = AfxTakeEraseRequest(hWnd);
  ValidateRect(hWnd, nullptr);
  // A handler that answers 0 has not erased, so fErase becomes TRUE and leaves the erasing to the
  // caller. Without an erase request no message is sent and fErase stays FALSE.
  if (erase) lpPaint->fErase = SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0) == 0;
  return hDC;
}

BOOL WINAPI EndPaint(HWND /*hWnd*/, const PAINTSTRUCT* lpPaint) {
  if (lpPaint == nullptr || AfxLookUpDeviceContext(lpPaint->hdc) == nullptr) return FALSE;
  FreeContext(lpPaint->hdc);
  return TRUE;
}

HWND WINAPI WindowFromDC(HDC hDC) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  return state != nullptr ? state->hWnd : nullptr;
}

// Only the handle is stored, in the slot of the object's type, and the one it replaces is returned
// so that the caller can select it back. An object of another type changes nothing and gives null,
// as a dead handle does.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  const CGdiObjectState* object = AfxLookUpGdiObject(h);
  if (state == nullptr || object == nullptr) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (object->type) {
    case OBJ_FONT:
      previous = state->hFont;
      state->hFont = static_cast<HFONT>(h);
      break;
    case OBJ_BRUSH:
      previous = state->hBrush;
      state->hBrush = static_cast<HBRUSH>(h);
      break;
    case OBJ_PEN:
      previous = state->hPen;
      state->hPen = static_cast<HPEN>(h);
      break;
    default:
      break;
  }
  return previous;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return nullptr;
  if (type == OBJ_FONT) return state->hFont;
  if (type == OBJ_BRUSH) return state->hBrush;
  if (type == OBJ_PEN) return state->hPen;
  return nullptr;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return CLR_INVALID;
  // The swap leaves the old colour in the parameter, which is then the result.
  std::swap(state->textColour, color);
  return color;
}

COLORREF WINAPI GetTextColor(HDC hdc) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  return state != nullptr ? state->textColour : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return CLR_INVALID;
  std::swap(state->bkColour, color);
  return color;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  return state != nullptr ? state->bkColour : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  // The failure result 0 cannot be mistaken for an old mode, since TRANSPARENT is 1 and OPAQUE is
  // 2.
  if (state == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  std::swap(state->bkMode, mode);
  return mode;
}

int WINAPI GetBkMode(HDC hdc) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  return state != nullptr ? state->bkMode : 0;
}

// The handle is not looked at, so the answers are the same for every context, and for null too.
int WINAPI GetDeviceCaps(HDC /*hdc*/, int index) {
  switch (index) {
    case HORZRES:
      return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
      return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
      // Millimetres at 96 pixels to the inch: pixels * 25.4 / 96, scaled by ten to stay in
      // integers. A width of 960 pixels gives 254 mm.
      return MulDiv(GetSystemMetrics(SM_CXSCREEN), 254, 960);
    case VERTSIZE:
      return MulDiv(GetSystemMetrics(SM_CYSCREEN), 254, 960);
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case NUMCOLORS:
      // The platform's answer for a device with more than 8 bits per pixel.
      return -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    default:
      return 0;
  }
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
  // Only the arguments are checked and the points stay as they are; a null array passes when the
  // count is 0.
  return AfxLookUpDeviceContext(hdc) != nullptr && (lppt != nullptr || c == 0);
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) { return LPtoDP(hdc, lppt, c); }

int WINAPI SaveDC(HDC hdc) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return 0;
  // Copied field by field so that the saved stack is not copied into itself at each level. The
  // window, the context's kind and the suspend count are left out, because RestoreDC must not
  // change them.
  CDeviceContextState copy;
  copy.hFont = state->hFont, copy.hBrush = state->hBrush, copy.hPen = state->hPen;
  copy.textColour = state->textColour, copy.bkColour = state->bkColour, copy.bkMode = state->bkMode;
  copy.position = state->position;
  state->saved.push_back(copy);
  // The new depth serves as the level to pass to RestoreDC: 1 for the first save.
  return static_cast<int>(state->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr || state->saved.empty()) return FALSE;
  const int count = static_cast<int>(state->saved.size());
  // A negative number counts back from the latest save. With three levels saved, -1 gives 3 and -3
  // gives 1, while -4 gives 0 and is refused below, as is a plain 0.
  const int level = nSavedDC < 0 ? count + nSavedDC + 1 : nSavedDC;
  if (level < 1 || level > count) return FALSE;
  // A copy, because the resize below destroys this entry.
  const CDeviceContextState restored = state->saved[static_cast<std::size_t>(level - 1)];
  // Drops the restored level and those above it: restoring level 2 of 3 leaves only level 1.
  state->saved.resize(static_cast<std::size_t>(level - 1));
  state->hFont = restored.hFont, state->hBrush = restored.hBrush, state->hPen = restored.hPen;
  state->textColour = restored.textColour, state->bkColour = restored.bkColour, state->bkMode = restored.bkMode;
  state->position = restored.position;
  return TRUE;
}

void AFXAPI AfxRecordDrawCall(HDC hDC, CDrawCall call) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  // Calls on an unknown handle or a suspended context are dropped without any sign to the caller.
  if (state == nullptr || state->suspended > 0) return;
  const UINT_PTR key = reinterpret_cast<UINT_PTR>(state->hWnd);
  if (state->bPaint && (call.kind == CDrawKind::TextOut || call.kind == CDrawKind::DrawText)) {
    TheTable().painted[key].push_back(call.text);
  }
  std::vector<CDrawCall>& record = TheTable().records[key];
  // Half the record goes at once, so the costly erase at the front happens once in 4096 calls and
  // not at every call. A full record of 8192 keeps its latest 4096 and then takes the new one.
  if (record.size() >= kRecordLimit) record.erase(record.begin(), record.begin() + kRecordLimit / 2);
  record.push_back(std::move(call));
}

void AFXAPI AfxForgetDrawCalls(HWND hWnd) {
  Table& table = TheTable();
  const UINT_PTR key = reinterpret_cast<UINT_PTR>(hWnd);
  // A window with nothing recorded takes no place in the queue, so it cannot push out one that
  // drew.
  if (table.records.count(key) == 0 && table.painted.count(key) == 0) return;
  table.destroyed.push_back(key);
  // Up to 64 entries wait here; the 65th makes the oldest give up its calls and texts.
  if (table.destroyed.size() <= kDestroyedWindowsKept) return;
  table.records.erase(table.destroyed.front());
  table.painted.erase(table.destroyed.front());
  table.destroyed.pop_front();
}

void AFXAPI AfxSuspendDrawRecording(HDC hDC, BOOL bSuspend) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  if (state == nullptr) return;
  // A count and not a flag, so that suspensions can nest; a resume too many is held at 0 below.
  state->suspended += bSuspend ? 1 : -1;
  if (state->suspended < 0) state->suspended = 0;
}

// The result refers to the live record, which grows with later drawing and ends when the record is
// erased; copy it to compare before and after. Asking about a window that never drew creates an
// empty record.
const std::vector<CDrawCall>& AFXAPI AfxGetDrawCalls(HWND hWnd) {
  return TheTable().records[reinterpret_cast<UINT_PTR>(hWnd)];
}

void AFXAPI AfxClearDrawCalls(HWND hWnd) {
  if (hWnd == nullptr) {
    TheTable().records.clear();
    TheTable().painted.clear();
    TheTable().destroyed.clear();
  } else {
    TheTable().records.erase(reinterpret_cast<UINT_PTR>(hWnd));
    TheTable().painted.erase(reinterpret_cast<UINT_PTR>(hWnd));
  }
}

// Gives a copy, which later paints do not touch, and adds no entry for an unknown window.
std::vector<CString> AFXAPI AfxGetPaintedTexts(HWND hWnd) {
  const Table& table = TheTable();
  auto found = table.painted.find(reinterpret_cast<UINT_PTR>(hWnd));
  return found != table.painted.end() ? found->second : std::vector<CString>();
}

CString AFXAPI AfxDescribeDrawCall(const CDrawCall& call) {
  // Indexed by the value of CDrawKind, so the names must stay in the order of that enumeration.
  static const char* const kNames[] = {"FillSolidRect", "FillRect", "FrameRect", "Draw3dRect",
                                       "Rectangle",     "Line",     "TextOut",   "DrawText"};
  CString text;
  text.Format("%s (%d,%d)-(%d,%d)", kNames[static_cast<int>(call.kind)], static_cast<int>(call.rect.left),
              static_cast<int>(call.rect.top), static_cast<int>(call.rect.right), static_cast<int>(call.rect.bottom));
  switch (call.kind) {
    case CDrawKind::Draw3dRect:
      text += " " + Colour(call.colour) + " " + Colour(call.colour2);
      break;
    case CDrawKind::TextOut:
    case CDrawKind::DrawText:
      text += " \"" + call.text + "\" " + Colour(call.textColour);
      // The background colour shows only behind opaque text, so a transparent call leaves it out.
      if (call.bkMode == OPAQUE) text += " on " + Colour(call.bkColour);
      break;
    default:
      text += " " + Colour(call.colour);
      break;
  }
  return text;
}

BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  // A null text is accepted only with a count of 0, and a negative count is refused.
  if (state == nullptr || c < 0 || (lpString == nullptr && c > 0)) return FALSE;
  SIZE extent{0, 0};
  GetTextExtentPoint32(hdc, lpString, c, &extent);
  // The rectangle is the measured extent placed at the point: a text 30 wide and 16 high at
  // (10,20) gives (10,20)-(40,36).
  CDrawCall call = MakeCall(*state, CDrawKind::TextOut, CRect(x, y, x + extent.cx, y + extent.cy));
  call.text = CString(lpString, c);
  AfxRecordDrawCall(hdc, std::move(call));
  return TRUE;
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  if (state == nullptr || lprc == nullptr) return 0;
  const COLORREF colour = AfxGetBrushColor(hbr);
  // A brush without a colour paints nothing: the call succeeds unrecorded if the brush exists, and
  // answers 0 if the handle is dead.
  if (colour == CLR_INVALID) return AfxLookUpGdiObject(hbr) != nullptr;
  CDrawCall call = MakeCall(*state, CDrawKind::FillRect, *lprc);
  call.colour = colour;
  AfxRecordDrawCall(hDC, std::move(call));
  return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  if (state == nullptr || lprc == nullptr) return 0;
  const COLORREF colour = AfxGetBrushColor(hbr);
  // The same rule as in FillRect.
  if (colour == CLR_INVALID) return AfxLookUpGdiObject(hbr) != nullptr;
  CDrawCall call = MakeCall(*state, CDrawKind::FrameRect, *lprc);
  call.colour = colour;
  AfxRecordDrawCall(hDC, std::move(call));
  return 1;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return FALSE;
  CDrawCall call = MakeCall(*state, CDrawKind::Rectangle, CRect(left, top, right, bottom));
  // The interior goes to colour and the border to colour2. Either may be CLR_INVALID, and the call
  // is recorded even so.
  call.colour = AfxGetBrushColor(state->hBrush);
  const CGdiObjectState* pen = AfxLookUpGdiObject(state->hPen);
  call.colour2 = pen != nullptr && pen->penStyle != PS_NULL ? pen->penColour : CLR_INVALID;
  AfxRecordDrawCall(hdc, std::move(call));
  return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return FALSE;
  // The old position must be handed out before the next line overwrites it.
  if (lppt != nullptr) *lppt = state->position;
  state->position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  CDeviceContextState* state = AfxLookUpDeviceContext(hdc);
  if (state == nullptr) return FALSE;
  // Left and top hold the start, right and bottom the end, so a line drawn leftwards has its right
  // below its left.
  CDrawCall call = MakeCall(*state, CDrawKind::Line, CRect(state->position.x, state->position.y, x, y));
  const CGdiObjectState* pen = AfxLookUpGdiObject(state->hPen);
  call.colour = pen != nullptr && pen->penStyle != PS_NULL ? pen->penColour : CLR_INVALID;
  // The end becomes the next start, so successive calls draw a connected path, even with a null
  // pen.
  state->position = POINT{x, y};
  AfxRecordDrawCall(hdc, std::move(call));
  return TRUE;
}

LRESULT AFXAPI AfxEraseBackground(HWND hWnd, HDC hDC) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return FALSE;
  HBRUSH brush = state->pClass->fields.hbrBackground;
  // A class brush below the first handle names a system colour plus one.
  const UINT_PTR value = reinterpret_cast<UINT_PTR>(brush);
  // Zero is ruled out first, as it means no brush; COLOR_WINDOW + 1 gives the brush of
  // COLOR_WINDOW.
  if (value != 0 && value <= AFX_SYSCOLOR_COUNT) brush = GetSysColorBrush(static_cast<int>(value - 1));
  // When this is the answer to WM_ERASEBKGND, BeginPaint reports fErase as TRUE.
  if (brush == nullptr) return FALSE;
  CRect client;
  GetClientRect(hWnd, &client);
  FillRect(hDC, &client, brush);
  return TRUE;
}

// The background colour and the returned brush come from the same system colour, so that opaque
// text blends with the filled control. Kinds not named here get the 3D face colour.
HBRUSH AFXAPI AfxDefaultControlColor(HDC hDC, UINT nCtlType) {
  int background = COLOR_3DFACE;
  if (nCtlType == CTLCOLOR_EDIT || nCtlType == CTLCOLOR_LISTBOX) background = COLOR_WINDOW;
  if (nCtlType == CTLCOLOR_SCROLLBAR) background = COLOR_SCROLLBAR;
  SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hDC, GetSysColor(background));
  return GetSysColorBrush(background);
}

CDrawCall AFXAPI AfxMakeDrawCall(HDC hDC, CDrawKind kind, const RECT& rect) {
  const CDeviceContextState* state = AfxLookUpDeviceContext(hDC);
  // A call made for an unknown handle carries default attributes, and AfxRecordDrawCall ignores it
  // if given the same handle.
  return state != nullptr ? MakeCall(*state, kind, rect) : MakeCall(CDeviceContextState(), kind, rect);
}

void AFXAPI AfxResetGdi() {
  Table& table = TheTable();
  while (!table.contexts.empty()) FreeContext(reinterpret_cast<HDC>(table.contexts.begin()->first));
  table.records.clear();
  table.painted.clear();
  // The objects go last, when no context holds their handles any more.
  AfxResetGdiObjects();
}
