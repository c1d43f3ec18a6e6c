// CFlatComboBox: a combo box that paints a thin flat frame over the
// platform's drawing, raises its drop-down button while the mouse is over
// it and sinks the button while the left button is held.
#pragma once

#include "platform/afx.h"

class AFX_EXT_CLASS CFlatComboBox : public CComboBox {
 public:
  CFlatComboBox() = default;
  ~CFlatComboBox() override = default;

  // Frames the control and its drop-down button in the given style: 1 flat,
  // 2 raised, 4 pressed; the colours are those of the outer frame.
  void DrawCombo(DWORD dwStyle, COLORREF clrTopLeft, COLORREF clrBottomRight);
  // The width of the drop-down button area.
  int Offset();

 protected:
  // The left button went down on the control and has not come up.
  bool m_bButtonDown = false;
  // One control at a time is drawn raised: the one the mouse reached while
  // no other was raised.
  static bool s_bRaised;

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
