// The property-list host that the editors' tests drive: it opens an editor
// over the value cell on a click or a typed character, passes the request
// through, moves its selection on forwarded keys, updates a row from the
// end-edit notification, reopens a rejected row and deletes an editor whose
// window could not be created.
#include <gtest/gtest.h>

#include <vector>

#include "editors/InPlaceEditing.h"
#include "model/TextPara.h"
#include "platform/testing/Testing.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/TestHost.h"

namespace {

using testhost::CPropertyListHost;
using testhost::EditorRequest;

// What the host asked for, one per opening.
struct Opening {
  int row;
  UINT nFirstChar;
  CRect rect;
  UINT nID;
  int nColumn;
};

// The least editor that keeps the protocol: it stores its text as the value
// when the focus leaves and forwards the navigation keys.
class CProbeEditor : public CEdit {
 public:
  explicit CProbeEditor(EditorRequest& request) : m_pItem(request.item), m_nRow(request.nRow) {
    if (!Create(WS_CHILD | WS_VISIBLE, request.rect, request.list, request.nID)) return;
    SetWindowText(m_pItem->GetDisplayValue());
    SetFocus();
  }
  ~CProbeEditor() override { ++s_deleted; }
  static int s_deleted;

 protected:
  afx_msg void OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    CString text;
    GetWindowText(text);
    static_cast<CTextPara*>(m_pItem)->m_szRealValue = text;
    InPlaceEditing::NotifyOwner(*this, *m_pItem, m_nRow);
    InPlaceEditing::Close(*this, m_font);
  }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (InPlaceEditing::IsNavigationKey(nChar)) {
      InPlaceEditing::ForwardNavigationKey(*this, nChar, nFlags);
      return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  void PostNcDestroy() override {
    CEdit::PostNcDestroy();
    delete this;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CParaItem* m_pItem;
  int m_nRow;
  CFont m_font;
};
int CProbeEditor::s_deleted = 0;

BEGIN_MESSAGE_MAP(CProbeEditor, CEdit)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class PropertyListHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CProbeEditor::s_deleted = 0;
    for (CTextPara& item : items) item.m_nParaType = 1;
    items[0].m_szRealValue = "first";
    items[1].m_szRealValue = "second";
    for (CTextPara& item : items) host.AddRow(&item);
    host.SetEditorFactory([this](EditorRequest& request) -> CWnd* {
      openings.push_back(Opening{request.nRow, request.nFirstChar, request.rect, request.nID, request.nColumn});
      if (failCreation) AfxFailWindowCreation(1);
      return new CProbeEditor(request);
    });
  }

  testhost::ScopedHostStrings strings;
  CTextPara items[2];
  CPropertyListHost host;
  CInputDriver driver;
  std::vector<Opening> openings;
  bool failCreation = false;
};

TEST_F(PropertyListHostTest, AClickOpensTheEditorOverTheValueCellAndTheNotificationUpdatesTheRow) {
  driver.Click(host.ValueCellPoint(1));
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].row, 1);
  EXPECT_EQ(openings[0].nFirstChar, 1u);
  EXPECT_EQ(openings[0].rect, host.ValueCellRect(1));
  EXPECT_EQ(openings[0].nID, CPropertyListHost::kEditorID);
  ASSERT_NE(host.EditorWindow(), nullptr);
  EXPECT_EQ(CWnd::GetFocus()->m_hWnd, host.EditorWindow());

  driver.TypeText("!");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_EQ(CProbeEditor::s_deleted, 1);
  // The probe's caret starts at the beginning of its text.
  EXPECT_EQ(items[1].m_szRealValue, "!second");
  EXPECT_EQ(host.Rows()[1].value, "!second");
  ASSERT_EQ(host.Notifications().size(), 1u);
  const testhost::EndEditNotification& notification = host.Notifications()[0];
  EXPECT_EQ(notification.wParam, static_cast<WPARAM>(CPropertyListHost::kListID));
  EXPECT_EQ(notification.hwndFrom, host.ListWindow()->m_hWnd);
  EXPECT_EQ(notification.idFrom, CPropertyListHost::kEditorID);
  EXPECT_EQ(notification.code, LVN_ENDLABELEDIT);
  EXPECT_EQ(notification.mask, static_cast<UINT>(LVIF_TEXT | LVIF_PARAM));
  EXPECT_EQ(notification.iItem, 1);
  EXPECT_EQ(notification.iSubItem, 1);
  EXPECT_EQ(notification.cchTextMax, 7);
  EXPECT_TRUE(notification.editorAlive);
}

TEST_F(PropertyListHostTest, ATypedCharacterOpensTheSelectedRowWithThatCharacter) {
  driver.TypeText("x");
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].row, 0);
  EXPECT_EQ(openings[0].nFirstChar, static_cast<UINT>('x'));
}

TEST_F(PropertyListHostTest, ForwardedDownMovesTheSelectionAndEndsTheEdit) {
  host.Open(0);
  driver.TapKey(VK_DOWN);
  EXPECT_EQ(host.SelectedRow(), 1);
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_EQ(host.Log(), (std::vector<CString>{"list WM_KEYDOWN key=40", "owner WM_NOTIFY row=0 text=first"}));
}

TEST_F(PropertyListHostTest, ARejectedRowIsOpenedAgain) {
  host.ListWindow()->PostMessage(WM_INPLACE_REJECTED, 1, 0);
  AfxPumpMessages();
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].row, 1);
  EXPECT_NE(host.EditorWindow(), nullptr);
}

TEST_F(PropertyListHostTest, AnEditorWithoutAWindowIsDeletedByTheHost) {
  failCreation = true;
  EXPECT_EQ(host.Open(0), nullptr);
  EXPECT_EQ(CProbeEditor::s_deleted, 1);
  EXPECT_TRUE(host.Log().empty());
}

}  // namespace
