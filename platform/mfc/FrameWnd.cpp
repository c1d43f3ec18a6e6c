// CFrameWnd, CMDIFrameWnd and CMDIChildWnd.
#include "platform/mfc/FrameWnd.h"

#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR /*lpszMenuName*/, DWORD dwExStyle, CCreateContext* pContext) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, 0, pContext);
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::PostNcDestroy() { delete this; }

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  return CreateClient(lpCreateStruct, nullptr) ? 0 : -1;
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
// The system's MDI client class, which its headers name nowhere.
#define WC_MDICLIENT "MDICLIENT"
#endif

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT /*lpCreateStruct*/, CMenu* /*pWindowMenu*/) {
  CRect client;
  GetClientRect(&client);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's client reads its window menu and first child id from here.
  CLIENTCREATESTRUCT clientCreate{nullptr, 0xFF00};
  void* lpParam = &clientCreate;
#else
  void* lpParam = nullptr;
#endif
  m_hWndMDIClient = ::CreateWindowEx(
      WS_EX_CLIENTEDGE, WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0,
      client.Width(), client.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0xE900)),
      AfxGetInstanceHandle(), lpParam);
  return m_hWndMDIClient != nullptr;
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}
#endif

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  if (pbMaximized != nullptr) *pbMaximized = FALSE;
  if (!::IsWindow(m_hWndMDIClient)) return nullptr;
  const HWND hWnd =
      reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) return nullptr;
  return static_cast<CMDIChildWnd*>(pWnd);
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(AfxGetSafeHwnd(pWndActivate)), 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* pActive = MDIGetActive();
  return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  if (pParentWnd == nullptr) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
      pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
    }
  }
  if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWndMDIClient)) return FALSE;
  const HWND hWndClient = pParentWnd->m_hWndMDIClient;
  if (!CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, CWnd::FromHandle(hWndClient),
                0, pContext)) {
    return FALSE;
  }
  const HWND hWnd = m_hWnd;
  ::SendMessage(hWndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
  return ::IsWindow(hWnd);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, LPCTSTR /*lpszMenuName*/, DWORD dwExStyle, CCreateContext* pContext) {
  CMDIFrameWnd* pFrame = pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                             ? static_cast<CMDIFrameWnd*>(pParentWnd)
                             : nullptr;
  if (pParentWnd != nullptr && pFrame == nullptr) return FALSE;
  if (!Create(lpszClassName, lpszWindowName, dwStyle, rect, pFrame, pContext)) return FALSE;
  if (dwExStyle != 0) ModifyStyleEx(0, dwExStyle);
  return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() {
  CWnd* pClient = GetParent();
  CWnd* pFrame = pClient != nullptr ? pClient->GetParent() : nullptr;
  if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return nullptr;
  return static_cast<CMDIFrameWnd*>(pFrame);
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
  const HWND hWnd = m_hWnd;
  if (hWnd == nullptr) return FALSE;
  const HWND hWndClient = ::GetParent(hWnd);
  if (hWndClient == nullptr) return ::DestroyWindow(hWnd);
  ::SendMessage(hWndClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hWnd), 0);
  return !::IsWindow(hWnd);
}
