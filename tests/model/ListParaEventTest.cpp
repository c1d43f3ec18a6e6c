// The dynamic enumeration's request to the host (FillEventSubscribeData):
// what reaches the active MDI child of the main window, how its answer
// becomes the enumeration and the value, and that without a host window
// nothing is sent.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/HostContract.h"
#include "model/BitPara.h"
#include "model/ListPara.h"

namespace {

std::vector<std::string> ToVector(const CStringArray& array) {
  std::vector<std::string> texts;
  for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array.GetAt(i));
  return texts;
}

std::vector<DWORD> ToVector(const CDWordArray& array) {
  std::vector<DWORD> states;
  for (int i = 0; i < array.GetSize(); ++i) states.push_back(array.GetAt(i));
  return states;
}

// What the host saw of one enumeration request, copied while it was handled.
struct Request {
  const CString* pEventID;
  std::string eventID;
  std::vector<std::string> keys;
  bool arrayArrivedEmpty;
};

// The host's document window: answers the enumeration request with the items
// and the result the test chose, and records every host message.
class CHostChild : public CMDIChildWnd {
 public:
  std::vector<UINT> m_messages;
  std::vector<Request> m_requests;
  std::vector<std::string> m_items;
  LRESULT m_result = 1;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message < WM_USER) return CMDIChildWnd::WindowProc(message, wParam, lParam);
    m_messages.push_back(message);
    if (message != WM_PARA_GETENUMDATA) return 0;
    const auto* pEventID = reinterpret_cast<const CString*>(wParam);
    const auto* pMap = reinterpret_cast<const CMapStringToOb*>(lParam);
    Request request{pEventID, std::string(*pEventID), {}, false};
    CStringArray* pItems = nullptr;
    for (POSITION pos = pMap->GetStartPosition(); pos != nullptr;) {
      CString key;
      CObject* value = nullptr;
      pMap->GetNextAssoc(pos, key, value);
      request.keys.emplace_back(key);
      pItems = static_cast<CStringArray*>(value);
    }
    if (pItems != nullptr) {
      request.arrayArrivedEmpty = pItems->IsEmpty() != FALSE;
      for (const std::string& item : m_items) pItems->Add(item.c_str());
    }
    m_requests.push_back(request);
    return m_result;
  }
};

// A dynamic enumeration that already holds a fixed definition and a value,
// so that the request's replacement of both shows.
template <class Para>
std::unique_ptr<Para> DynamicPara(int nType) {
  CAttributeItem def;
  def.m_nType = nType;
  def.m_szDefault = "OLD";
  def.m_szEventSubscribe = "EVENT_ID = 42";
  def.m_aEnumValue.Add("OLD");
  def.m_aEnumName.Add("Old item");
  def.m_aEnumDefault.Add(1);
  auto para = std::make_unique<Para>(def);
  para->m_nParaType = nType;
  para->m_szMMLName = "BOARD";
  para->m_szEventID = "42";
  para->m_bMustGive = 1;
  para->Init();
  para->m_bModified = 1;
  return para;
}

template <class Para>
void ExpectEmptied(Para& para) {
  EXPECT_STREQ("", para.m_AttributeItem.m_szDefault);
  EXPECT_EQ(0, para.m_AttributeItem.m_aEnumValue.GetSize());
  EXPECT_EQ(0, para.m_AttributeItem.m_aEnumName.GetSize());
  EXPECT_EQ(0, para.m_AttributeItem.m_aEnumDefault.GetSize());
  EXPECT_EQ(0, para.m_arrRealValue.GetSize());
  EXPECT_EQ(0, para.m_arrOriginValue.GetSize());
  EXPECT_STREQ("", para.Format(0));
  EXPECT_STREQ("", para.GetDisplayValue());
  EXPECT_EQ(0, para.HasGive());
  EXPECT_EQ(1, para.m_bModified);
}

class HostEventTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, "Host"));
    m_app.m_pMainWnd = m_frame;
    m_child = new CHostChild;
    ASSERT_TRUE(m_child->Create(nullptr, "Document", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CFrameWnd::rectDefault, m_frame));
  }
  void TearDown() override {
    if (m_app.m_pMainWnd != nullptr) m_app.m_pMainWnd->DestroyWindow();
  }

  CWinApp m_app;
  CMDIFrameWnd* m_frame = nullptr;
  CHostChild* m_child = nullptr;
};

TEST_F(HostEventTest, AnsweredItemsBecomeTheEnumeration) {
  auto para = DynamicPara<CListPara>(3);
  m_child->m_items = {"Board 1", "Board 2", "Board 3"};
  para->FillEventSubscribeData();

  ASSERT_EQ(1u, m_child->m_requests.size());
  EXPECT_EQ(std::vector<UINT>{WM_PARA_GETENUMDATA}, m_child->m_messages);
  const Request& request = m_child->m_requests[0];
  EXPECT_EQ(&para->m_szEventID, request.pEventID);
  EXPECT_EQ("42", request.eventID);
  EXPECT_EQ(std::vector<std::string>{"BOARD"}, request.keys);
  EXPECT_TRUE(request.arrayArrivedEmpty);

  const std::vector<std::string> items{"Board 1", "Board 2", "Board 3"};
  EXPECT_EQ(items, ToVector(para->m_AttributeItem.m_aEnumName));
  EXPECT_EQ(items, ToVector(para->m_AttributeItem.m_aEnumValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_AttributeItem.m_aEnumDefault));
  EXPECT_STREQ("", para->m_AttributeItem.m_szDefault);
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_arrOriginValue));
  EXPECT_EQ(1, para->m_bModified);

  // The items are then chosen by name as in a fixed enumeration.
  CStringArray values;
  values.Add("Board 2");
  EXPECT_EQ(1, para->FillValue(values));
  EXPECT_STREQ("Board 2", para->Format(0));
}

TEST_F(HostEventTest, BitFieldIsResetByItsOwnInit) {
  auto para = DynamicPara<CBitPara>(4);
  m_child->m_items = {"a", "b"};
  CParaItem& item = *para;
  item.FillEventSubscribeData();

  ASSERT_EQ(1u, m_child->m_requests.size());
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), ToVector(para->m_AttributeItem.m_aEnumValue));
  EXPECT_EQ((std::vector<DWORD>{2, 2}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0}), ToVector(para->m_arrOriginValue));
  EXPECT_STREQ("", para->Format(0));
  EXPECT_EQ(0, para->HasGive());
}

TEST_F(HostEventTest, HostWithNothingLeavesTheEnumerationEmpty) {
  const struct {
    const char* name;
    std::vector<std::string> items;
    LRESULT result;
  } cases[] = {
      {"answer 0 with items", {"ignored"}, 0},
      {"answer 1 without items", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_child->m_requests.clear();
    m_child->m_items = c.items;
    m_child->m_result = c.result;
    auto para = DynamicPara<CListPara>(3);
    para->FillEventSubscribeData();
    EXPECT_EQ(1u, m_child->m_requests.size());
    ExpectEmptied(*para);
  }
}

TEST_F(HostEventTest, OnlyTheActiveChildIsAsked) {
  auto* other = new CHostChild;
  ASSERT_TRUE(
      other->Create(nullptr, "Other", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, m_frame));
  m_frame->MDIActivate(m_child);
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  EXPECT_EQ(1u, m_child->m_requests.size());
  EXPECT_TRUE(other->m_messages.empty());
}

TEST_F(HostEventTest, NoActiveChildSendsNothing) {
  m_child->DestroyWindow();
  ASSERT_EQ(nullptr, m_frame->MDIGetActive());
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  ExpectEmptied(*para);
}

TEST_F(HostEventTest, NoMainWindowSendsNothing) {
  m_app.m_pMainWnd = nullptr;
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  EXPECT_TRUE(m_child->m_messages.empty());
  ExpectEmptied(*para);
  m_app.m_pMainWnd = m_frame;
}

TEST_F(HostEventTest, MainWindowThatIsNoMDIFrameSendsNothing) {
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, "Plain"));
  m_app.m_pMainWnd = plain;
  auto bits = DynamicPara<CBitPara>(4);
  bits->FillEventSubscribeData();
  EXPECT_TRUE(m_child->m_messages.empty());
  ExpectEmptied(*bits);
  plain->DestroyWindow();
  m_app.m_pMainWnd = m_frame;
}

TEST(HostEventWithoutApplicationTest, NothingIsSent) {
  ASSERT_EQ(nullptr, AfxGetThread());
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  ExpectEmptied(*para);
}

}  // namespace
