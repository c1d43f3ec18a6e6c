// A CEdit subclass over the EDIT class hears its own EN_UPDATE and EN_CHANGE
// through its map, before the parent, when the text changes; the parent's
// map still gets what the control leaves to it.
#include "WinTestSupport.h"

namespace {

std::vector<CString> g_heard;

class CUpdatingEdit : public CEdit {
 protected:
  afx_msg void OnUpdate() { g_heard.push_back("control EN_UPDATE " + Text()); }
  // Returns FALSE so that the parent hears of the change too.
  afx_msg BOOL OnChange() {
    g_heard.push_back("control EN_CHANGE");
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CString Text() const {
    CString text;
    GetWindowText(text);
    return text;
  }
};
BEGIN_MESSAGE_MAP(CUpdatingEdit, CEdit)
ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

class CEditParent : public CWnd {
 protected:
  afx_msg void OnEditUpdate() { g_heard.push_back("parent EN_UPDATE"); }
  afx_msg void OnEditChange() { g_heard.push_back("parent EN_CHANGE"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CEditParent, CWnd)
ON_CONTROL(EN_UPDATE, 7, OnEditUpdate)
ON_CONTROL(EN_CHANGE, 7, OnEditChange)
END_MESSAGE_MAP()

using ReflectedEditTest = WinTest;

TEST_F(ReflectedEditTest, TheEditHearsItsOwnUpdateAndTheParentWhatItLeaves) {
  g_heard.clear();
  CEditParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  CUpdatingEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 30), &parent, 7));
  g_heard.clear();
  edit.ReplaceSel("abc");
  // EN_UPDATE comes when the text has changed and before it is shown.
  EXPECT_EQ(g_heard, (std::vector<CString>{"control EN_UPDATE abc", "control EN_CHANGE", "parent EN_CHANGE"}));
}

}  // namespace
