// The application object, the current thread and the pump.
#include "platform/mfc/WinApp.h"

#include "platform/core/Resources.h"
#include "platform/mfc/Wnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_pApp = nullptr;

// The instance handle of the process when no application names one.
HINSTANCE ProcessInstance() { return reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(0x00400000)); }

}  // namespace

CWnd* CWinThread::GetMainWnd() { return m_pActiveWnd != nullptr ? m_pActiveWnd : m_pMainWnd; }

BOOL CWinThread::InitInstance() { return TRUE; }

int CWinThread::ExitInstance() { return 0; }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  CWnd* pMainWnd = GetMainWnd();
  const HWND hWndMain = AfxGetSafeHwnd(pMainWnd);
  if (CWnd::WalkPreTranslateTree(hWndMain, pMsg)) return TRUE;
  if (pMainWnd != nullptr && ::IsWindow(hWndMain) && ::IsWindow(pMsg->hwnd) &&
      ::GetAncestor(pMsg->hwnd, GA_ROOTOWNER) != hWndMain && pMsg->hwnd != hWndMain) {
    return pMainWnd->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

namespace {
int g_reportedWndProcExceptions = 0;
}  // namespace

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
  ++g_reportedWndProcExceptions;
  if (e != nullptr) e->Delete();
  if (pMsg == nullptr) return 0;
  if (pMsg->message == WM_CREATE) return -1;
  if (pMsg->message == WM_PAINT) ::ValidateRect(pMsg->hwnd, nullptr);
  return 0;
}

int AFXAPI AfxGetReportedWndProcExceptionCount() { return g_reportedWndProcExceptions; }

void AFXAPI AfxResetReportedWndProcExceptions() { g_reportedWndProcExceptions = 0; }

BOOL CWinThread::PumpMessage() {
  MSG message;
  if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) return FALSE;
  if (!PreTranslateMessage(&message)) {
    ::TranslateMessage(&message);
    ::DispatchMessage(&message);
  }
  return TRUE;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(nullptr), m_hInstance(ProcessInstance()) {
  m_strAppName = lpszAppName;
  m_pszAppName = lpszAppName != nullptr ? static_cast<LPCTSTR>(m_strAppName) : nullptr;
  // The first application object is the process's; a second one is not
  // made current, as there is one application per process.
  if (g_pApp == nullptr) g_pApp = this;
}

CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = nullptr;
}

CWinThread* AFXAPI AfxGetThread() { return g_pApp; }

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() { return g_pApp != nullptr ? g_pApp->m_hInstance : ProcessInstance(); }

HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr) return pThread->PreTranslateMessage(pMsg);
  return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

int AFXAPI AfxPumpMessages(int nMaxMessages) {
  int delivered = 0;
  while (delivered < nMaxMessages) {
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr) {
      if (!pThread->PumpMessage()) break;
    } else {
      MSG message;
      if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) break;
      if (!AfxPreTranslateMessage(&message)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
      }
    }
    ++delivered;
  }
  return delivered;
}
