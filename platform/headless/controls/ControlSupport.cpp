// Services shared by the standard controls.
#include "platform/headless/controls/ControlSupport.h"

#include "platform/headless/Messages.h"

// Sends a control's notifications to its parent and measures its font; a missing parent drops the
// notification, and the control's handle travels in lParam.
void AFXAPI AfxNotifyParent(HWND hWnd, UINT code) {
  const HWND parent = GetParent(hWnd);
  if (parent == nullptr) return;
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), code), reinterpret_cast<LPARAM>(hWnd));
}

LOGFONT AFXAPI AfxWindowLogFont(HWND hWnd) {
  LOGFONT logFont{};
  // Without a font the record stays zeroed, which AfxFontCellHeight then measures.
  const HFONT font = reinterpret_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
  if (font != nullptr) GetObject(font, sizeof(logFont), &logFont);
  return logFont;
}

int AFXAPI AfxFontCellHeight(HWND hWnd) {
  TEXTMETRIC metrics{};
  AfxFontMetrics(AfxWindowLogFont(hWnd), metrics);
  return metrics.tmHeight;
}
