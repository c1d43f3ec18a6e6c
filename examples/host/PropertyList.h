// The host's property list: a message window (top level) that shows the
// editors' messages, inside it the owner window, which has the font and
// takes the end-edit notification, and inside that the list window with one
// row per parameter, a name cell and a value cell. The list opens the
// editor that fits a row's parameter over its value cell.
#pragma once

#include <vector>

#include "mmlkit.h"

// A window that keeps the font it is given and answers it, as a list
// control does; a plain window keeps none, and the editors copy the font.
class CFontWnd : public CWnd {
 protected:
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  HFONT m_hFont = nullptr;
};

class CPropertyListWnd : public CFontWnd {
 public:
  static constexpr int kRowHeight = 20;
  static constexpr int kNameWidth = 150;
  static constexpr int kWidth = 460;
  static constexpr int kHeight = 200;
  static constexpr UINT kEditorID = 7;

  void AddRow(CParaItem* pItem);
  // Opens the row's editor; nFirstChar is the typed character, 1 for a
  // click or Enter. Answers the editor, or null when it has no window.
  CWnd* OpenEditor(int nRow, UINT nFirstChar);
  // The value text of a row, from the end-edit notification.
  void SetValueText(int nRow, const CString& text);
  CRect ValueCellRect(int nRow) const;
  void PrintRows() const;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg LRESULT OnInplaceRejected(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnInplaceTipHidden(WPARAM wParam, LPARAM lParam);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  struct Row {
    CParaItem* item;  // the command's; it outlives the list
    CString value;
  };

  CWnd* CreateEditor(CRect& cell, int nRow, UINT nFirstChar, CParaItem* pItem);

  std::vector<Row> m_rows;
  int m_nSelected = 0;
};

class CPropertyOwnerWnd : public CFontWnd {
 public:
  explicit CPropertyOwnerWnd(CPropertyListWnd& list) : m_list(list) {}

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 private:
  CPropertyListWnd& m_list;
};

class CPropertyMessageWnd : public CWnd {
 protected:
  afx_msg LRESULT OnInplaceShowMsg(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// The three windows together, destroyed with it.
class CPropertyList {
 public:
  CPropertyList();
  ~CPropertyList();
  CPropertyList(const CPropertyList&) = delete;
  CPropertyList& operator=(const CPropertyList&) = delete;

  CPropertyListWnd& List() { return m_list; }
  CWnd& MessageWindow() { return m_message; }
  // A screen point in the middle of a row's value cell.
  CPoint ValueCellPoint(int nRow) const;

 private:
  CPropertyMessageWnd m_message;
  CPropertyListWnd m_list;
  CPropertyOwnerWnd m_owner{m_list};
  CFont m_font;
};
