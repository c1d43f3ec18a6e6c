// Fonts, brushes and pens, the stock objects and the font metrics rule.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/headless/GdiObjectTable.h"
#include "platform/headless/Metrics.h"

namespace {

// Keeps font, brush and pen records in one process-wide map and hands out their keys as handles.
// Creation functions build a record and pass it to Add; later calls get from handle back to record
// through AfxLookUpGdiObject. The first use of TheTable also fills two arrays of built-in handles,
// whose records sit in the same map but are marked stock, so that deletion and reset leave them.
// Font and text measuring uses no table: it computes from a LOGFONT and the text's bytes.
struct Table {
  std::map<UINT_PTR, std::unique_ptr<CGdiObjectState>> objects;
  UINT_PTR nextHandle = 0x20000;
  HGDIOBJ stock[DEFAULT_GUI_FONT + 1] = {};
  HGDIOBJ sysBrushes[AFX_SYSCOLOR_COUNT] = {};
};

// Takes ownership of the record and returns its key as the handle. Keys rise by 4, so the first
// stock object gets 0x20000 and the second 0x20004.
HGDIOBJ Add(Table& table, std::unique_ptr<CGdiObjectState> state) {
  const UINT_PTR key = table.nextHandle;
  table.nextHandle += 4;
  table.objects.emplace(key, std::move(state));
  return reinterpret_cast<HGDIOBJ>(key);
}

std::unique_ptr<CGdiObjectState> Brush(COLORREF colour, UINT style) {
  auto state = std::make_unique<CGdiObjectState>();
  state->type = OBJ_BRUSH;
  state->brush = LOGBRUSH{style, colour, 0};
  return state;
}

std::unique_ptr<CGdiObjectState> Pen(int style, COLORREF colour) {
  auto state = std::make_unique<CGdiObjectState>();
  state->type = OBJ_PEN;
  state->penStyle = style;
  state->penColour = colour;
  return state;
}

std::unique_ptr<CGdiObjectState> Font(LONG height, LONG weight, const char* face) {
  auto state = std::make_unique<CGdiObjectState>();
  state->type = OBJ_FONT;
  state->font.lfHeight = height;
  state->font.lfWeight = weight;
  state->font.lfCharSet = ANSI_CHARSET;
  std::strncpy(state->font.lfFaceName, face, LF_FACESIZE - 1);
  return state;
}

// Works on the table it is given, because TheTable calls it while its static is still being
// initialised, and calling back into TheTable then would be undefined.
void AddStock(Table& table) {
  auto stock = [&table](int index, std::unique_ptr<CGdiObjectState> state) {
    state->stock = true;
    table.stock[index] = Add(table, std::move(state));
  };
  stock(WHITE_BRUSH, Brush(RGB(255, 255, 255), BS_SOLID));
  stock(LTGRAY_BRUSH, Brush(RGB(192, 192, 192), BS_SOLID));
  stock(GRAY_BRUSH, Brush(RGB(128, 128, 128), BS_SOLID));
  stock(DKGRAY_BRUSH, Brush(RGB(64, 64, 64), BS_SOLID));
  stock(BLACK_BRUSH, Brush(RGB(0, 0, 0), BS_SOLID));
  stock(NULL_BRUSH, Brush(0, BS_NULL));
  stock(WHITE_PEN, Pen(PS_SOLID, RGB(255, 255, 255)));
  stock(BLACK_PEN, Pen(PS_SOLID, RGB(0, 0, 0)));
  stock(NULL_PEN, Pen(PS_NULL, 0));
  stock(ANSI_VAR_FONT, Font(12, FW_NORMAL, "MS Sans Serif"));
  stock(SYSTEM_FONT, Font(16, FW_BOLD, "System"));
  stock(DEFAULT_GUI_FONT, Font(-11, FW_NORMAL, "MS Shell Dlg"));
  for (int index = 0; index < AFX_SYSCOLOR_COUNT; ++index) {
    auto brush = Brush(0, BS_SOLID);
    // Records the index, not a colour: AfxGetBrushColor asks GetSysColor at each call, so the 0
    // passed to Brush is not used as the colour.
    brush->sysColorIndex = index;
    brush->stock = true;
    table.sysBrushes[index] = Add(table, std::move(brush));
  }
}

Table& TheTable() {
  static Table table = [] {
    Table initial;
    AddStock(initial);
    return initial;
  }();
  return table;
}

}  // namespace

// The table keeps ownership. The pointer stays valid while other objects are added, and dies when
// DeleteObject or AfxResetGdiObjects frees that record.
CGdiObjectState* AFXAPI AfxLookUpGdiObject(HGDIOBJ hObject) {
  if (hObject == nullptr) return nullptr;
  Table& table = TheTable();
  auto found = table.objects.find(reinterpret_cast<UINT_PTR>(hObject));
  return found != table.objects.end() ? found->second.get() : nullptr;
}

HFONT WINAPI CreateFontIndirect(const LOGFONT* lplf) {
  if (lplf == nullptr) return nullptr;
  auto state = std::make_unique<CGdiObjectState>();
  state->type = OBJ_FONT;
  state->font = *lplf;
  // The caller's face name may fill the array with no terminator, so the last element is forced to
  // 0.
  state->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(Add(TheTable(), std::move(state)));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return static_cast<HBRUSH>(Add(TheTable(), Brush(color, BS_SOLID))); }

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  auto state = Pen(iStyle, color);
  state->penWidth = cWidth;
  return static_cast<HPEN>(Add(TheTable(), std::move(state)));
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  if (nIndex < 0 || nIndex >= AFX_SYSCOLOR_COUNT) return nullptr;
  return static_cast<HBRUSH>(TheTable().sysBrushes[nIndex]);
}

// An index in range that AddStock did not fill gives null, as the array starts zeroed.
HGDIOBJ WINAPI GetStockObject(int i) {
  if (i < 0 || i > DEFAULT_GUI_FONT) return nullptr;
  return TheTable().stock[i];
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  Table& table = TheTable();
  auto found = table.objects.find(reinterpret_cast<UINT_PTR>(ho));
  if (found == table.objects.end()) return FALSE;
  if (found->second->stock) return TRUE;
  // The record (and the temporary object of the handle) is freed after it
  // has left the table.
  std::unique_ptr<CGdiObjectState> removed = std::move(found->second);
  table.objects.erase(found);
  return TRUE;
}

// A null pv asks for the size needed. A buffer smaller than the structure gets nothing, not a
// partial copy, and the answer is 0, as it is for pens and unknown handles.
int WINAPI GetObject(HGDIOBJ h, int c, LPVOID pv) {
  const CGdiObjectState* state = AfxLookUpGdiObject(h);
  if (state == nullptr) return 0;
  const void* source = nullptr;
  int size = 0;
  LOGBRUSH brush = state->brush;
  if (state->type == OBJ_FONT) {
    source = &state->font;
    size = static_cast<int>(sizeof(LOGFONT));
  } else if (state->type == OBJ_BRUSH) {
    // The colour goes into a local copy, so a system colour brush reports its present colour while
    // the stored record stays as it was.
    brush.lbColor = AfxGetBrushColor(static_cast<HBRUSH>(h));
    source = &brush;
    size = static_cast<int>(sizeof(LOGBRUSH));
  } else {
    return 0;
  }
  if (pv == nullptr) return size;
  if (c < size) return 0;
  std::memcpy(pv, source, static_cast<std::size_t>(size));
  return size;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  if (const CGdiObjectState* state = AfxLookUpGdiObject(h)) return state->type;
  return AfxLookUpDeviceContext(static_cast<HDC>(h)) != nullptr ? OBJ_DC : 0;
}

COLORREF AFXAPI AfxGetBrushColor(HBRUSH hBrush) {
  const CGdiObjectState* state = AfxLookUpGdiObject(hBrush);
  if (state == nullptr || state->type != OBJ_BRUSH || state->brush.lbStyle == BS_NULL) return CLR_INVALID;
  return state->sysColorIndex >= 0 ? GetSysColor(state->sysColorIndex) : state->brush.lbColor;
}

// Adds half the denominator before dividing, since integer division drops the fraction: MulDiv(5,
// 1, 2) is (5 + 1) / 2 = 3, and for -5 the half is negative too, giving -3. The product is formed
// in 64 bits so that it cannot overflow. -1 reports a zero denominator or a result outside int,
// and looks the same as a true -1.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  const long long product = static_cast<long long>(nNumber) * nNumerator;
  const long long half = (product < 0) != (nDenominator < 0) ? -(std::abs(static_cast<long long>(nDenominator)) / 2)
                                                             : std::abs(static_cast<long long>(nDenominator)) / 2;
  const long long result = (product + half) / nDenominator;
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// A negative lfHeight is a character height, to which leading is added; a positive one is the
// whole cell. For -11 the character is 11, internal leading 11 / 5 = 2 and the cell 13, giving
// ascent 54 / 5 = 10, descent 3 and average width 28 / 5 = 5, or 6 when bold. A height of 0 is
// treated as -11.
void AFXAPI AfxFontMetrics(const LOGFONT& logFont, TEXTMETRIC& metrics) {
  metrics = TEXTMETRIC{};
  const LONG height = logFont.lfHeight == 0 ? -11 : logFont.lfHeight;
  LONG cell = 0, internal = 0;
  if (height < 0) {
    // Character heights beyond any screen font are clamped so that the
    // arithmetic below cannot overflow.
    const LONG character = std::min<LONG>(-std::max<LONG>(height, -0x100000), 0x100000);
    internal = character / 5;
    cell = character + internal;
  } else {
    cell = std::min<LONG>(height, 0x100000);
    internal = cell / 6;
  }
  metrics.tmHeight = cell;
  metrics.tmAscent = (cell * 4 + 2) / 5;
  metrics.tmDescent = cell - metrics.tmAscent;
  metrics.tmInternalLeading = internal;
  metrics.tmExternalLeading = cell / 8;
  LONG average = logFont.lfWidth > 0 ? std::min<LONG>(logFont.lfWidth, 0x100000) : (2 * cell + 2) / 5;
  if (logFont.lfWeight >= FW_BOLD) ++average;
  metrics.tmAveCharWidth = average;
  metrics.tmMaxCharWidth = 2 * average;
  metrics.tmWeight = logFont.lfWeight == 0 ? FW_NORMAL : logFont.lfWeight;
  metrics.tmDigitizedAspectX = metrics.tmDigitizedAspectY = 96;
  metrics.tmFirstChar = 0x20;
  metrics.tmLastChar = 0xFF;
  metrics.tmDefaultChar = 0x1F;
  metrics.tmBreakChar = 0x20;
  metrics.tmItalic = logFont.lfItalic;
  metrics.tmUnderlined = logFont.lfUnderline;
  metrics.tmStruckOut = logFont.lfStrikeOut;
  metrics.tmPitchAndFamily = logFont.lfPitchAndFamily;
  metrics.tmCharSet = logFont.lfCharSet;
}

// Decodes one UTF-8 character, returns its columns (0, 1 or 2) and stores its byte length. nCount
// must be at least 1, since the first byte is read before nCount is looked at. E4 BD A0 starts as
// code 4, grows to 0x13D and then 0x4F60, which lies in a wide range: 3 bytes, 2 columns.
int AFXAPI AfxCharacterColumns(LPCTSTR lpszText, int nCount, int* pnBytes) {
  const auto byte = [lpszText](int i) { return static_cast<unsigned char>(lpszText[i]); };
  const unsigned char lead = byte(0);
  int length = 1;
  char32_t code = lead;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  }
  bool whole = length <= nCount;
  for (int i = 1; whole && i < length; ++i) {
    whole = (byte(i) & 0xC0) == 0x80;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // A broken or cut-off sequence uses up one byte and counts as U+FFFD, one column, so decoding
  // resumes at the very next byte and AfxTextWidth's loop still advances.
  if (!whole) length = 1, code = 0xFFFD;
  if (pnBytes != nullptr) *pnBytes = length;
  if (code < 0x300) return 1;
  const bool combining = (code >= 0x300 && code <= 0x36F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
                         (code >= 0x1DC0 && code <= 0x1DFF) || (code >= 0x20D0 && code <= 0x20FF) ||
                         (code >= 0xFE20 && code <= 0xFE2F) || code == 0x200B;
  if (combining) return 0;
  const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0x303E) ||
                    (code >= 0x3041 && code <= 0x33FF) || (code >= 0x3400 && code <= 0x4DBF) ||
                    (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xA000 && code <= 0xA4CF) ||
                    (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                    (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                    (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x1F300 && code <= 0x1F64F) ||
                    (code >= 0x1F900 && code <= 0x1F9FF) || (code >= 0x20000 && code <= 0x3FFFD);
  return wide ? 2 : 1;
}

int AFXAPI AfxTextWidth(const LOGFONT& logFont, LPCTSTR lpszText, int nCount) {
  if (lpszText == nullptr || nCount <= 0) return 0;
  TEXTMETRIC metrics;
  AfxFontMetrics(logFont, metrics);
  long long columns = 0;
  for (int i = 0; i < nCount;) {
    int bytes = 1;
    columns += AfxCharacterColumns(lpszText + i, nCount - i, &bytes);
    i += bytes;
  }
  // Multiplied in 64 bits and capped, so a very long text cannot wrap to a negative width.
  return static_cast<int>(std::min<long long>(columns * metrics.tmAveCharWidth, INT32_MAX));
}

void AfxResetGdiObjects() {
  Table& table = TheTable();
  for (auto it = table.objects.begin(); it != table.objects.end();) {
    if (it->second->stock) {
      ++it;
      continue;
    }
    // Holds the record until the end of this pass, so it is freed once its entry is gone and the
    // iterator has moved on. nextHandle is not reset, so old handles stay dead.
    std::unique_ptr<CGdiObjectState> removed = std::move(it->second);
    it = table.objects.erase(it);
  }
}
