// The title tip: its window class, the placement of its text, its painting
// and the clicks and keys it passes on.
#include "widgets/TitleTip.h"

#include <cstdlib>
#include <cstring>

#include "module.h"

namespace {

// Shows a popup over a title that is too wide for its place and gives clicks and keys back to the
// windows beneath. Create must come before Show, which measures the text, returns without showing
// when it fits, and otherwise leaves a screen rectangle in m_rectDisplay and the trimmed text in
// m_strTitle. OnPaint draws from those two members, with the font choice that Show measured with.
// PreTranslateMessage ends the display: a click goes to the window below, a key to the parent, and
// both hide the tip first.
constexpr char kTitleTipClass[] = "XTitleTip";

// Word breaks as an edit control makes them, ampersands drawn as they are.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

// The tip's margins around its text, in pixels.
constexpr int kScreenMargin = 8;
constexpr int kLeftMargin = 3;
constexpr int kTopMargin = 1;

void RegisterTitleTipClass() {
  const HINSTANCE hInstance = MmlkitGetExtensionModule().hModule;
  WNDCLASS wndClass{};
  // Each constructor calls this, so a class that is already registered ends the work here.
  if (::GetClassInfo(hInstance, kTitleTipClass, &wndClass)) return;
  wndClass.style = CS_SAVEBITS;
  wndClass.lpfnWndProc = ::DefWindowProc;
  wndClass.hInstance = hInstance;
  wndClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  // A window class takes a system colour as its index plus one, cast to a brush handle.
  wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_INFOBK + 1));
  wndClass.lpszClassName = kTitleTipClass;
  if (!AfxRegisterClass(&wndClass)) AfxThrowResourceException();
}

// Selects a font into a device context for the guard's lifetime; a null
// font leaves the context's own.
class CFontSelection {
 public:
  CFontSelection(CDC& dc, HFONT hFont) : m_dc(dc), m_hOldFont(hFont != nullptr ? dc.SelectObject(hFont) : nullptr) {}
  ~CFontSelection() {
    if (m_hOldFont != nullptr) m_dc.SelectObject(m_hOldFont);
  }
  CFontSelection(const CFontSelection&) = delete;
  CFontSelection& operator=(const CFontSelection&) = delete;

 private:
  CDC& m_dc;
  HGDIOBJ m_hOldFont;
};

// Moves the rectangle left to keep it within the usable screen width, but no
// further left than the parent's client area allows, then right to keep it
// within that area as far as the screen allows; what still sticks out is cut.
void KeepOnScreen(CRect& rect, const CRect& client, int nScreenWidth) {
  // With a screen width of 1016, a client left of 850 and a rectangle from 900 to 1100, the
  // overflow is 84 but the room only 50: it moves to 850..1050 and is then cut at 1016.
  if (rect.right > nScreenWidth) {
    const int overflow = rect.right - nScreenWidth;
    const int room = rect.left > client.left ? rect.left - client.left : 0;
    rect.OffsetRect(-(room >= overflow ? overflow : room), 0);
    if (rect.right > nScreenWidth) rect.right = nScreenWidth;
  }
  // A rectangle from 80 to 200 with a client left of 100 moves right by 20, to 100..220. With no
  // room left on the right it stays, and its left edge is cut instead.
  if (rect.left < client.left) {
    const int shortfall = client.left - rect.left;
    const int room = rect.right < nScreenWidth ? nScreenWidth - rect.right : 0;
    rect.OffsetRect(room >= shortfall ? shortfall : room, 0);
    if (rect.left < client.left) rect.left = client.left;
  }
}

// The desktop window, under every other window, is none of the program's.
bool IsDesktopWindow(HWND hWnd) {
  char name[16] = "";
  return ::GetClassName(hWnd, name, sizeof name) > 0 && std::strcmp(name, "#32769") == 0;
}

UINT NonClientButtonMessage(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
      return WM_NCRBUTTONDOWN;
    case WM_MBUTTONDOWN:
      return WM_NCMBUTTONDOWN;
    default:
      return WM_NCLBUTTONDOWN;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CTitleTip::CTitleTip() : m_pParentWnd(nullptr) { RegisterTitleTipClass(); }

CTitleTip::~CTitleTip() { m_pParentWnd = nullptr; }

BOOL CTitleTip::Create(CWnd* pParentWnd) {
  m_pParentWnd = pParentWnd;
  // Without WS_VISIBLE the window starts hidden, and it gets no owner: the link to the parent is
  // m_pParentWnd alone.
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTitleTipClass, nullptr, WS_POPUP | WS_BORDER, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr);
}

BOOL CTitleTip::PreCreateWindow(CREATESTRUCT& cs) {
  cs.hInstance = MmlkitGetExtensionModule().hModule;
  return CWnd::PreCreateWindow(cs);
}

void CTitleTip::Show(CRect rectTitle, LPCTSTR lpszTitleText, int xOffset, int nMaxChars, LPRECT /*lpHoverRect*/,
                     LPLOGFONT lpLogFont) {
  if (rectTitle.IsRectEmpty()) return;
  // A tip whose window was never made has nothing to show.
  if (!::IsWindow(m_hWnd) || m_pParentWnd == nullptr) return;
  // A visible tip keeps its text; Hide must come before another Show can take effect.
  if (IsWindowVisible()) return;
  if (CWnd::GetFocus() == nullptr) return;

  m_pParentWnd->ClientToScreen(&rectTitle);
  // The added spaces widen the measured text; they are trimmed again before wrapping and painting.
  m_strTitle = " ";
  m_strTitle += lpszTitleText;
  m_strTitle += " ";

  // The tip is hidden here, so the font it painted with may go.
  m_font.DeleteObject();
  if (lpLogFont != nullptr) m_font.CreateFontIndirect(lpLogFont);

  CClientDC dc(this);
  const CFontSelection selection(dc, TextFont());
  CSize extent = dc.GetTextExtent(m_strTitle);
  dc.LPtoDP(&extent);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  extent.cx += metrics.tmOverhang;

  m_rectDisplay = rectTitle;
  m_rectDisplay.left += xOffset - 1;
  m_rectDisplay.top += 2;
  // For a title from 100 to 200, an offset of 4 and a text 90 wide, the tip spans 103 to 197. That
  // passes 200 - 4 = 196, so it is shown; a text 80 wide ends at 187 and is not.
  m_rectDisplay.right = m_rectDisplay.left + extent.cx + xOffset;
  m_rectDisplay.bottom = m_rectDisplay.top + extent.cy;
  if (m_rectDisplay.right <= rectTitle.right - xOffset) return;

  if (nMaxChars > 0) {
    // An average character width of 6 and 40 characters limit the width to 240; longer text wraps.
    const int limit = std::abs(metrics.tmAveCharWidth * nMaxChars);
    if (m_rectDisplay.Width() > limit) m_rectDisplay.right = m_rectDisplay.left + limit;
  }

  CRect client;
  m_pParentWnd->GetClientRect(&client);
  m_pParentWnd->ClientToScreen(&client);
  const int nScreenWidth = dc.GetDeviceCaps(HORZRES) - kScreenMargin;
  const int nScreenHeight = dc.GetDeviceCaps(VERTRES) - kScreenMargin;
  KeepOnScreen(m_rectDisplay, client, nScreenWidth);

  m_strTitle.TrimLeft(' ');
  m_strTitle.TrimRight(' ');
  CRect layout = m_rectDisplay;
  // DT_CALCRECT draws nothing and returns the wrapped height. It may change the rectangle's width,
  // so it works on a copy.
  const int height = dc.DrawText(m_strTitle, &layout, kTextFormat | DT_NOCLIP | DT_CALCRECT);
  m_rectDisplay.bottom = m_rectDisplay.top + height;
  if (m_rectDisplay.bottom > nScreenHeight) m_rectDisplay.bottom = nScreenHeight;

  SetWindowPos(&wndTop, m_rectDisplay.left - kLeftMargin, m_rectDisplay.top - kTopMargin,
               m_rectDisplay.Width() + kLeftMargin, m_rectDisplay.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CTitleTip::Hide() {
  if (!::IsWindow(m_hWnd)) return;
  if (CWnd::GetCapture() == this) ::ReleaseCapture();
  ShowWindow(SW_HIDE);
}

BOOL CTitleTip::PreTranslateMessage(MSG* pMsg) {
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      PassClickThrough(pMsg);
      return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      Hide();
      if (m_pParentWnd != nullptr) m_pParentWnd->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
      return TRUE;
    default:
      break;
  }
  // Any other message that arrives while the thread has no focus window hides the tip and goes no
  // further.
  if (CWnd::GetFocus() == nullptr) {
    Hide();
    return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

void CTitleTip::PassClickThrough(MSG* pMsg) {
  // The casts keep the sign: a low word of 0xFFFB is -5, not 65531.
  CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
  ClientToScreen(&point);
  CWnd* pTarget = WindowBelow(point);
  if (pTarget == nullptr) {
    Hide();
    return;
  }
  UINT message = pMsg->message;
  WPARAM wParam = pMsg->wParam;
  LPARAM lParam = MAKELPARAM(point.x, point.y);
  // The hit test takes screen coordinates, so the point is converted to the target's client area
  // only after HTCLIENT.
  const LRESULT hit = pTarget->SendMessage(WM_NCHITTEST, 0, lParam);
  if (hit == HTCLIENT) {
    pTarget->ScreenToClient(&point);
    lParam = MAKELPARAM(point.x, point.y);
  } else {
    // Non-client messages carry the hit code in wParam and keep screen coordinates: a left click
    // on a caption becomes WM_NCLBUTTONDOWN with HTCAPTION.
    message = NonClientButtonMessage(message);
    wParam = static_cast<WPARAM>(hit);
  }
  Hide();
  pTarget->PostMessage(message, wParam, lParam);
}

CWnd* CTitleTip::WindowBelow(POINT ptScreen) {
  // WindowFromPoint hit-tests the tip itself, and OnNcHitTest answers HTTRANSPARENT only while
  // this flag is set. It is cleared at once so that the tip gets its own mouse messages again.
  m_bSeeThrough = true;
  CWnd* pWnd = CWnd::WindowFromPoint(ptScreen);
  m_bSeeThrough = false;
  if (pWnd == nullptr || pWnd == this || IsDesktopWindow(pWnd->m_hWnd)) return m_pParentWnd;
  return pWnd;
}

HFONT CTitleTip::TextFont() const {
  if (m_font.GetSafeHandle() != nullptr) return static_cast<HFONT>(m_font.GetSafeHandle());
  if (m_pParentWnd == nullptr) return nullptr;
  return reinterpret_cast<HFONT>(::SendMessage(m_pParentWnd->GetSafeHwnd(), WM_GETFONT, 0, 0));
}

void CTitleTip::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}

void CTitleTip::OnPaint() {
  CPaintDC dc(this);
  const CFontSelection selection(dc, TextFont());
  // m_rectDisplay stays in screen coordinates, so a copy is converted for each painting.
  CRect rect = m_rectDisplay;
  ScreenToClient(&rect);
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(m_strTitle, &rect, kTextFormat);
}

int CTitleTip::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/) { return MA_NOACTIVATE; }

LRESULT CTitleTip::OnNcHitTest(CPoint point) {
  if (m_bSeeThrough) return HTTRANSPARENT;
  return CWnd::OnNcHitTest(point);
}
