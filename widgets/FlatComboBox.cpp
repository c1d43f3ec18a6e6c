// CFlatComboBox: the flat frame drawn after the platform's painting, and
// the mouse tracking that polls with a window timer, since the control gets
// no notice when the mouse leaves it.
#include "widgets/FlatComboBox.h"

namespace {

// The draw styles.
constexpr DWORD kFlat = 1;
constexpr DWORD kRaised = 2;
constexpr DWORD kPressed = 4;

// The timer that polls the mouse, and its period in milliseconds.
constexpr UINT_PTR kTrackingTimer = 1;
constexpr UINT kTrackingPeriod = 10;

constexpr COLORREF kWhite = 0xffffff;

}  // namespace

// Shared by every instance. When the mouse passes from raised control A to B, B's ticks do nothing
// until A's own timer finds the mouse gone and clears the flag; B's next tick then raises it.
bool CFlatComboBox::s_bRaised = false;

BEGIN_MESSAGE_MAP(CFlatComboBox, CComboBox)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_PAINT()
END_MESSAGE_MAP()

int CFlatComboBox::Offset() { return ::GetSystemMetrics(SM_CXHTHUMB); }

void CFlatComboBox::DrawCombo(DWORD dwStyle, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  CRect rect;
  GetClientRect(&rect);
  CDC* pDC = GetDC();
  if (pDC == nullptr) return;

  pDC->Draw3dRect(&rect, clrTopLeft, clrBottomRight);
  ::InflateRect(&rect, -1, -1);
  const bool bEnabled = IsWindowEnabled() != FALSE;
  // A disabled control gets the highlight colour here and, further down, no button edge at all.
  const COLORREF inner = ::GetSysColor(bEnabled ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT);
  pDC->Draw3dRect(&rect, inner, inner);

  // The button area, framed twice in the face colour.
  ::InflateRect(&rect, -1, -1);
  // With a client area 100 by 20 and an offset of 17, the two insets leave 2,2 to 98,18, so the
  // button area starts at x = 81. The next inset makes it 82,3 to 97,17.
  rect.left = rect.right - Offset();
  pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNFACE));
  ::InflateRect(&rect, -1, -1);
  pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNFACE));

  if (bEnabled) {
    // Takes back the vertical part of the last inset, so the edge is as tall as the outer of the
    // two face-coloured frames: 82,2 to 97,18 in the example.
    rect.top -= 1;
    rect.bottom += 1;
    switch (dwStyle) {
      case kFlat:
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        rect.left -= 1;
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        break;
      case kRaised:
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        break;
      case kPressed:
        ::OffsetRect(&rect, 1, 1);
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        break;
      default:
        break;
    }
  }
  ReleaseDC(pDC);
}

void CFlatComboBox::OnMouseMove(UINT nFlags, CPoint point) {
  // Setting a timer with an id already in use replaces it, so repeated moves restart one timer
  // instead of piling up several.
  SetTimer(kTrackingTimer, kTrackingPeriod, nullptr);
  CComboBox::OnMouseMove(nFlags, point);
}

void CFlatComboBox::OnLButtonDown(UINT nFlags, CPoint point) {
  m_bButtonDown = true;
  CComboBox::OnLButtonDown(nFlags, point);
}

void CFlatComboBox::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bButtonDown = false;
  InvalidateRect(nullptr, TRUE);
  CComboBox::OnLButtonUp(nFlags, point);
}

void CFlatComboBox::OnTimer(UINT_PTR nIDEvent) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(&window);

  // Tested before the position, so a held button outranks leaving the control. Polling stops here
  // and resumes with the next mouse move.
  if (m_bButtonDown) {
    KillTimer(kTrackingTimer);
    if (s_bRaised) {
      DrawCombo(kPressed, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      s_bRaised = false;
    }
    return;
  }
  if (!::PtInRect(&window, cursor)) {
    // Stops polling even if this control was not the raised one; otherwise its timer would go on
    // running with the mouse elsewhere.
    KillTimer(kTrackingTimer);
    if (s_bRaised) {
      DrawCombo(kFlat, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNFACE));
      s_bRaised = false;
    }
    return;
  }
  // Drawn once on entering; later ticks inside change nothing.
  if (s_bRaised) return;
  s_bRaised = true;
  DrawCombo(kRaised, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  CComboBox::OnTimer(nIDEvent);
}

void CFlatComboBox::OnPaint() {
  // The platform's painting has to come first, because it would cover a frame drawn earlier.
  Default();
  DrawCombo(kPressed, kWhite, kWhite);
}
