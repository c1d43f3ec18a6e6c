// CTitleTip: a small popup in the tooltip colours that shows a text beside a
// rectangle of another window when the text does not fit there, wrapped and
// kept on the screen, and that hides itself at the next click or key.
#pragma once

#include "platform/afx.h"

class AFX_EXT_CLASS CTitleTip : public CWnd {
 public:
  // Registers the tip's window class on first use; throws the platform's
  // resource exception when that fails.
  CTitleTip();
  ~CTitleTip() override;
  CTitleTip(const CTitleTip&) = delete;
  CTitleTip& operator=(const CTitleTip&) = delete;

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Creates the hidden popup; pParentWnd gives the coordinates, the font
  // and the keys' destination.
  virtual BOOL Create(CWnd* pParentWnd);

  // Shows lpszTitleText next to rectTitle (in the parent's client
  // coordinates) when it does not fit there. The hover rectangle has no
  // effect; the text is measured, wrapped and drawn in the font that
  // lpLogFont describes, else in the parent window's.
  void Show(CRect rectTitle, LPCTSTR lpszTitleText, int xOffset = 0, int nMaxChars = 0, LPRECT lpHoverRect = nullptr,
            LPLOGFONT lpLogFont = nullptr);
  void Hide();

  CWnd* m_pParentWnd;
  CRect m_rectDisplay;
  CString m_strTitle;

 protected:
  // The window is made under the instance its class was registered with,
  // the library module's: the system finds a module's own class only so.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  // A click never activates the tip, so the focus stays where it is.
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The child-window creation of the base class does not apply to a tip.
  using CWnd::Create;

  // The font the text is measured and drawn in.
  HFONT TextFont() const;
  // The window under the tip at a screen point, or the parent window when
  // the tip is the only window there.
  CWnd* WindowBelow(POINT ptScreen);
  void PassClickThrough(MSG* pMsg);

  // The font made from Show's font description; empty when the parent
  // window's font is used.
  CFont m_font;
  // While set, hit tests see through the tip to the windows below it.
  bool m_bSeeThrough = false;
};
