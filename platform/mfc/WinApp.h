// The application and its user-interface thread, and the message pump.
//
// A host constructs one CWinApp object; while it exists it is both the
// application (AfxGetApp) and the current thread (AfxGetThread). With none,
// both answer null.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"

class CException;
class CWnd;

// The most messages one pump call delivers, so that a test never hangs on a
// window that keeps posting to itself.
#define AFX_PUMP_BOUND 10000

class AFX_EXT_CLASS CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWinThread() = default;
  ~CWinThread() override = default;
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  CWnd* m_pMainWnd = nullptr;
  CWnd* m_pActiveWnd = nullptr;
  BOOL m_bAutoDelete = TRUE;

  // The active in-place window if there is one, else the main window.
  virtual CWnd* GetMainWnd();
  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The pre-translation walk from the message's window up to the main
  // window, then the main window's own pre-translation for a message of
  // another top-level window.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Takes one message from the queue and delivers it: pre-translation,
  // then translation and dispatch. FALSE when the queue was empty.
  virtual BOOL PumpMessage();
  // What becomes of an exception that a window procedure let through, as
  // MFC handles it: a failed WM_CREATE answers -1, so the window is not
  // made; a failed WM_PAINT validates the window, so it is not painted
  // again and again; the error is reported (counted: the layer has no
  // message box) and the exception deleted. Answers the message's result.
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
};

class AFX_EXT_CLASS CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  LPCTSTR m_pszAppName;
  HINSTANCE m_hInstance;

 private:
  CString m_strAppName;
};

AFX_EXT_API CWinThread* AFXAPI AfxGetThread();
AFX_EXT_API CWinApp* AFXAPI AfxGetApp();
// The current thread's main window, or null.
AFX_EXT_API CWnd* AFXAPI AfxGetMainWnd();
AFX_EXT_API HINSTANCE AFXAPI AfxGetInstanceHandle();
AFX_EXT_API HINSTANCE AFXAPI AfxGetResourceHandle();

// The pre-translation of the current thread, or the plain walk when there
// is no application.
AFX_EXT_API BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
// Delivers queued messages one by one until the queue is empty or the bound
// is reached; answers the number delivered.
AFX_EXT_API int AFXAPI AfxPumpMessages(int nMaxMessages = AFX_PUMP_BOUND);
// How many exceptions window procedures have let through since the start
// (or the last platform reset).
AFX_EXT_API int AFXAPI AfxGetReportedWndProcExceptionCount();
AFX_EXT_API void AFXAPI AfxResetReportedWndProcExceptions();
