// CWnd: attaching objects to windows, their window procedure, creation and
// destruction, and the thin members over the window functions.
#include "platform/mfc/Wnd.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/TemporaryObjects.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WndClass.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace {

// The object whose CreateEx is running, until its window exists, and the
// creation hook installed meanwhile (one for nested creations too).
CWnd* g_pWndInit = nullptr;
HHOOK g_hHookCreation = nullptr;

int ClampToInt(long long value) {
  return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, value)));
}

#ifdef MMLKIT_SYSTEM_WINDOW_API
// The instance that a window of the class is created with. The system finds
// a module's own class only under that module's instance, so a class that
// an extension module registered is looked up along the module chain, as
// its resources are.
HINSTANCE ClassInstance(LPCTSTR lpszClassName, HINSTANCE hInstance) {
  WNDCLASS wndClass{};
  if (IS_INTRESOURCE(lpszClassName) || ::GetClassInfo(hInstance, lpszClassName, &wndClass)) return hInstance;
  for (int i = 0; i < AfxGetDynLinkLibraryCount(); ++i) {
    const HINSTANCE hModule = AfxGetDynLinkLibrary(i)->m_hModule;
    if (hModule != nullptr && ::GetClassInfo(hModule, lpszClassName, &wndClass)) return hModule;
  }
  return hInstance;
}
#endif

// The objects attached to windows, and the temporary objects made for
// windows without one. Never destroyed, so that objects of static storage
// may still look themselves up when the program ends.
struct HandleMaps {
  std::unordered_map<HWND, CWnd*> permanent;
  CTemporaryObjects<HWND, CWnd> temporary{[](CWnd& wnd) { wnd.m_hWnd = nullptr; }};
};

HandleMaps& TheMaps() {
  static HandleMaps* maps = new HandleMaps();
  return *maps;
}

}  // namespace

LRESULT CALLBACK CWnd::CreationHook(int nCode, WPARAM wParam, LPARAM lParam) {
  // The older hooks answer first: an object is attached only to a window
  // that none of them refused, so that a refused creation leaves the object
  // to its creator.
  const LRESULT refused = ::CallNextHookEx(g_hHookCreation, nCode, wParam, lParam);
  if (nCode == HCBT_CREATEWND && refused == 0 && g_pWndInit != nullptr) {
    CWnd* pWnd = g_pWndInit;
    g_pWndInit = nullptr;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (pWnd->Attach(hWnd)) {
      const WNDPROC previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWL_WNDPROC));
      if (previous != &AfxWndProc) {
        pWnd->m_pfnSuper = previous;
        ::SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
      }
    }
  }
  return refused;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // A window that gets a message is alive: its object needs no check.
  std::unordered_map<HWND, CWnd*>& permanent = TheMaps().permanent;
  const auto found = permanent.find(hWnd);
  if (found != permanent.end()) {
    CWnd* pWnd = found->second;
    const LRESULT lResult = AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
    // An object whose WM_NCDESTROY handler kept it attached loses its
    // window all the same; one that was deleted is no longer in the map.
    if (nMsg == WM_NCDESTROY) {
      const auto after = permanent.find(hWnd);
      if (after != permanent.end() && after->second == pWnd) pWnd->Detach();
    }
    return lResult;
  }
  // A window whose object has gone keeps its class's default handling.
  const WNDPROC classProc = reinterpret_cast<WNDPROC>(::GetClassLongPtr(hWnd, GCLP_WNDPROC));
  if (classProc != nullptr && classProc != &AfxWndProc) return classProc(hWnd, nMsg, wParam, lParam);
  return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
}

CWnd::~CWnd() {
  if (m_hWnd == nullptr || FromHandlePermanent(m_hWnd) != this) return;
  // An object deleted while its window lives takes its window with it.
  ::DestroyWindow(m_hWnd);
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) TheMaps().permanent.erase(m_hWnd);
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  auto& permanent = TheMaps().permanent;
  const auto found = permanent.find(hWnd);
  if (found == permanent.end()) return nullptr;
  // An object attached without its messages (Attach alone) learns of its
  // window's end only here.
  if (!::IsWindow(hWnd)) {
    found->second->m_hWnd = nullptr;
    permanent.erase(found);
    return nullptr;
  }
  return found->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!::IsWindow(hWnd)) return nullptr;
  const auto& permanent = TheMaps().permanent;
  const auto found = permanent.find(hWnd);
  if (found != permanent.end()) return found->second;
  CTemporaryObjects<HWND, CWnd>& temporary = TheMaps().temporary;
  if (CWnd* pWnd = temporary.Find(hWnd)) return pWnd;
  std::unique_ptr<CWnd> pWnd(new CWnd());
  pWnd->m_hWnd = hWnd;
  return temporary.Add(hWnd, std::move(pWnd), [](HWND hWndKept) { return ::IsWindow(hWndKept) != FALSE; });
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (m_hWnd != nullptr || !::IsWindow(hWndNew) || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
  TheMaps().permanent[hWndNew] = this;
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND hWnd = m_hWnd;
  auto& permanent = TheMaps().permanent;
  const auto found = permanent.find(hWnd);
  if (found != permanent.end() && found->second == this) permanent.erase(found);
  m_hWnd = nullptr;
  return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  const WNDPROC previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWL_WNDPROC));
  if (previous != &AfxWndProc) {
    m_pfnSuper = previous;
    ::SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  const HWND hWndControl = ::GetDlgItem(AfxGetSafeHwnd(pParent), static_cast<int>(nID));
  return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper != nullptr) ::SetWindowLongPtr(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  if (rect.left != CW_USEDEFAULT) {
    x = rect.left;
    y = rect.top;
    cx = ClampToInt(static_cast<long long>(rect.right) - rect.left);
    cy = ClampToInt(static_cast<long long>(rect.bottom) - rect.top);
  }
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, AfxGetSafeHwnd(pParentWnd),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(),     nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                  x,       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
  // A creation that fails leaves the object as it was: PostNcDestroy does
  // not run, so the creator still owns the object.
  if (!PreCreateWindow(cs)) return FALSE;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  cs.hInstance = ClassInstance(cs.lpszClass, cs.hInstance);
#endif
  const bool outermost = g_hHookCreation == nullptr;
  if (outermost) g_hHookCreation = ::SetWindowsHookEx(WH_CBT, &CWnd::CreationHook, nullptr, ::GetCurrentThreadId());
  if (g_hHookCreation == nullptr) return FALSE;
  g_pWndInit = this;
  const HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                     cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  if (g_pWndInit == this) g_pWndInit = nullptr;
  if (outermost) {
    ::UnhookWindowsHookEx(g_hHookCreation);
    g_hHookCreation = nullptr;
  }
  return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
    if (!AfxRegisterDefaultWndClass()) return FALSE;
#endif
    cs.lpszClass = AFX_WND;
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  // The object may be deleted during the call, so only the handle is used.
  const HWND hWnd = m_hWnd;
  if (hWnd == nullptr) return FALSE;
  return ::DestroyWindow(hWnd);
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

namespace {

BOOL Modify(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  if (!IsWindow(hWnd)) return FALSE;
  const DWORD style = static_cast<DWORD>(GetWindowLong(hWnd, nIndex));
  const DWORD newStyle = (style & ~dwRemove) | dwAdd;
  if (style == newStyle) return FALSE;
  SetWindowLong(hWnd, nIndex, static_cast<LONG>(newStyle));
  if (nFlags != 0)
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return Modify(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return Modify(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

namespace {

void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  // The children as they are now: a message may add or remove windows.
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  for (HWND child : children) {
    ::SendMessage(child, message, wParam, lParam);
    if (bDeep) SendToDescendants(child, message, wParam, lParam, bDeep);
  }
}

}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  // An object without a window has no text, whatever the system makes of
  // a null handle.
  if (m_hWnd == nullptr) {
    if (lpszStringBuf != nullptr && nMaxCount > 0) lpszStringBuf[0] = '\0';
    return 0;
  }
  return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const {
  if (m_hWnd == nullptr) {
    rString.Empty();
    return;
  }
  const int length = ::GetWindowTextLength(m_hWnd);
  LPTSTR buffer = rString.GetBuffer(length);
  ::GetWindowText(m_hWnd, buffer, length + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

void CWnd::ClientToScreen(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
  ::MapWindowPoints(m_hWnd, AfxGetSafeHwnd(pwndTo), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  ::MapWindowPoints(m_hWnd, AfxGetSafeHwnd(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect == nullptr) return;
  const CRect rect(lpRect);
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  return ::SetWindowPos(m_hWnd, AfxGetSafeHwnd(pWndInsertAfter), x, y, cx, cy, nFlags);
}

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }

CWnd* CWnd::ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, AfxGetSafeHwnd(pWndNewParent))); }

CWnd* CWnd::GetOwner() const { return m_hWndOwner != nullptr ? FromHandle(m_hWndOwner) : GetParent(); }

void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = AfxGetSafeHwnd(pOwnerWnd); }

CWnd* CWnd::GetTopLevelParent() const {
  HWND top = m_hWnd;
  for (HWND next = ::GetParent(top); next != nullptr; next = ::GetParent(top)) top = next;
  return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(parent);
  }
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, AfxGetSafeHwnd(pWnd)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWL_ID, nID)); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD)) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
