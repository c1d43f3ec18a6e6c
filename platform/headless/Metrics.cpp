// The system metrics and colour tables and their defaults (see Metrics.h).
#include "platform/headless/Metrics.h"

#include <array>

#include "platform/headless/Messages.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

constexpr int kMetricCount = SM_CMETRICS;

struct Defaults {
  std::array<int, kMetricCount> metrics{};
  std::array<COLORREF, AFX_SYSCOLOR_COUNT> colours{};
  UINT doubleClickTime = 500;
};

Defaults MakeDefaults() {
  Defaults d;
  auto& m = d.metrics;
  m[SM_CXSCREEN] = 1024;
  m[SM_CYSCREEN] = 768;
  m[SM_CXVSCROLL] = m[SM_CYHSCROLL] = m[SM_CYVSCROLL] = m[SM_CXHSCROLL] = 16;
  m[SM_CYVTHUMB] = m[SM_CXHTHUMB] = 16;
  m[SM_CYCAPTION] = 19;
  m[SM_CXBORDER] = m[SM_CYBORDER] = 1;
  m[SM_CXDLGFRAME] = m[SM_CYDLGFRAME] = 3;
  m[SM_CXICON] = m[SM_CYICON] = 32;
  m[SM_CXCURSOR] = m[SM_CYCURSOR] = 32;
  m[SM_CYMENU] = 19;
  m[SM_CXFULLSCREEN] = 1024;
  m[SM_CYFULLSCREEN] = 768 - 19;
  m[SM_MOUSEPRESENT] = 1;
  m[SM_CXMIN] = m[SM_CXMINTRACK] = 112;
  m[SM_CYMIN] = m[SM_CYMINTRACK] = 27;
  m[SM_CXSIZE] = m[SM_CYSIZE] = 18;
  m[SM_CXFRAME] = m[SM_CYFRAME] = 4;
  m[SM_CXDOUBLECLK] = m[SM_CYDOUBLECLK] = 4;
  m[SM_CXICONSPACING] = m[SM_CYICONSPACING] = 75;
  m[SM_CMOUSEBUTTONS] = 3;
  m[SM_CXEDGE] = m[SM_CYEDGE] = 2;
  m[SM_CXSMICON] = m[SM_CYSMICON] = 16;
  m[SM_CYSMCAPTION] = 15;
  m[SM_CXSMSIZE] = 12;
  m[SM_CYSMSIZE] = 15;
  m[SM_CXMENUSIZE] = m[SM_CYMENUSIZE] = 18;
  m[SM_CXMAXIMIZED] = 1024 + 8;
  m[SM_CYMAXIMIZED] = 768 + 8;
  m[SM_CXDRAG] = m[SM_CYDRAG] = 4;
  m[SM_CXVIRTUALSCREEN] = 1024;
  m[SM_CYVIRTUALSCREEN] = 768;
  m[SM_CMONITORS] = 1;

  auto& c = d.colours;
  const COLORREF face = RGB(212, 208, 200);
  const COLORREF grey = RGB(128, 128, 128);
  const COLORREF white = RGB(255, 255, 255);
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF navy = RGB(10, 36, 106);
  c[COLOR_SCROLLBAR] = face;
  c[COLOR_BACKGROUND] = RGB(58, 110, 165);
  c[COLOR_ACTIVECAPTION] = navy;
  c[COLOR_INACTIVECAPTION] = grey;
  c[COLOR_MENU] = face;
  c[COLOR_WINDOW] = white;
  c[COLOR_WINDOWFRAME] = black;
  c[COLOR_MENUTEXT] = black;
  c[COLOR_WINDOWTEXT] = black;
  c[COLOR_CAPTIONTEXT] = white;
  c[COLOR_ACTIVEBORDER] = face;
  c[COLOR_INACTIVEBORDER] = face;
  c[COLOR_APPWORKSPACE] = grey;
  c[COLOR_HIGHLIGHT] = navy;
  c[COLOR_HIGHLIGHTTEXT] = white;
  c[COLOR_BTNFACE] = face;
  c[COLOR_BTNSHADOW] = grey;
  c[COLOR_GRAYTEXT] = grey;
  c[COLOR_BTNTEXT] = black;
  c[COLOR_INACTIVECAPTIONTEXT] = face;
  c[COLOR_BTNHIGHLIGHT] = white;
  c[COLOR_3DDKSHADOW] = RGB(64, 64, 64);
  c[COLOR_3DLIGHT] = face;
  c[COLOR_INFOTEXT] = black;
  c[COLOR_INFOBK] = RGB(255, 255, 225);
  c[COLOR_HOTLIGHT] = RGB(0, 0, 128);
  c[COLOR_GRADIENTACTIVECAPTION] = RGB(166, 202, 240);
  c[COLOR_GRADIENTINACTIVECAPTION] = RGB(192, 192, 192);
  return d;
}

Defaults& Current() {
  static Defaults current = MakeDefaults();
  return current;
}

}  // namespace

int WINAPI GetSystemMetrics(int nIndex) {
  if (nIndex < 0 || nIndex >= kMetricCount) return 0;
  return Current().metrics[static_cast<std::size_t>(nIndex)];
}

DWORD WINAPI GetSysColor(int nIndex) {
  if (nIndex < 0 || nIndex >= AFX_SYSCOLOR_COUNT) return 0;
  return Current().colours[static_cast<std::size_t>(nIndex)];
}

BOOL WINAPI SetSysColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues) {
  if (cElements < 0 || (cElements > 0 && (lpaElements == nullptr || lpaRgbValues == nullptr))) return FALSE;
  for (int i = 0; i < cElements; ++i) {
    const int index = lpaElements[i];
    if (index >= 0 && index < AFX_SYSCOLOR_COUNT) Current().colours[static_cast<std::size_t>(index)] = lpaRgbValues[i];
  }
  for (HWND hWnd : std::vector<HWND>(AfxTopLevelWindows())) SendMessage(hWnd, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}

UINT WINAPI GetDoubleClickTime() { return Current().doubleClickTime; }

BOOL WINAPI SetDoubleClickTime(UINT uInterval) {
  Current().doubleClickTime = uInterval != 0 ? uInterval : 500;
  return TRUE;
}

void AFXAPI AfxSetSystemMetric(int nIndex, int nValue) {
  if (nIndex >= 0 && nIndex < kMetricCount) Current().metrics[static_cast<std::size_t>(nIndex)] = nValue;
}

void AFXAPI AfxResetSystemDefaults() { Current() = MakeDefaults(); }
