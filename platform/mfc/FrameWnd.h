// Frame windows: CFrameWnd, and the MDI frame and child windows.
//
// Frames live on the heap and delete themselves after their window is
// destroyed, as MFC's do. An MDI frame creates its MDI client window when
// it is created; its children are windows of that client, and the client
// keeps track of the active child.
#pragma once

#include "platform/mfc/Win32.h"
#include "platform/mfc/Wnd.h"

class CMDIChildWnd;
class CMenu;

class AFX_EXT_CLASS CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
 public:
  static const CRect rectDefault;

  CFrameWnd() = default;
  ~CFrameWnd() override = default;

  using CWnd::Create;
  // A top-level frame; a null class name selects MFC's default class.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                      DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
  // The active MDI child of an MDI frame, otherwise the frame itself.
  virtual CFrameWnd* GetActiveFrame();

 protected:
  void PostNcDestroy() override;
};

class AFX_EXT_CLASS CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)
 public:
  HWND m_hWndMDIClient = nullptr;

  CMDIFrameWnd() = default;
  ~CMDIFrameWnd() override = default;

  BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
  // The active MDI child, or null; *pbMaximized tells whether it is
  // maximized.
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  CFrameWnd* GetActiveFrame() override;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's MDI frame procedure, which sizes the client and routes
  // the window menu.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
#endif

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

class AFX_EXT_CLASS CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIChildWnd)
 public:
  CMDIChildWnd() = default;
  ~CMDIChildWnd() override = default;

  using CWnd::Create;
  // A child of the frame's MDI client, activated once created.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                      CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  // The frame's form, without defaults so that Create(class, title) means
  // the form above: an MDI child of pParentWnd when that is an MDI frame, of
  // the main window otherwise; a menu does not apply to a child.
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) override;
  CMDIFrameWnd* GetMDIFrame();
  void MDIActivate();
  void MDIDestroy();
  // Destroyed through the MDI client, which then activates another child.
  BOOL DestroyWindow() override;
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system's MDI child procedure, which keeps the client's record of
  // the active child.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
#endif
};
