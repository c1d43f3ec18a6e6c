// The dynamic enumeration's request to the host (FillEventSubscribeData):
// what reaches the active MDI child of the main window, how its answer
// becomes the enumeration and the value, and that without a host window
// nothing is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/HostContract.h"
#include "model/BitPara.h"
#include "model/ListPara.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using namespace modeltest;

// A host window that fills every array it is given but answers 0, and
// records the messages that reach it.
class CRefusingChild : public CMDIChildWnd {
 public:
  std::vector<UINT> m_messages;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Messages below WM_USER go to the base class, which needs them to create, activate and
    // destroy the window. They are not recorded, so m_messages holds only the requests of the
    // application.
    if (message < WM_USER) return CMDIChildWnd::WindowProc(message, wParam, lParam);
    m_messages.push_back(message);
    if (message == WM_PARA_GETENUMDATA) {
      // The request passes a map from names to string arrays in lParam. The map stays the
      // sender's; the window only adds to the arrays, and the cast below relies on every value
      // being a CStringArray.
      const auto* pMap = reinterpret_cast<const CMapStringToOb*>(lParam);
      // GetNextAssoc moves the position on and sets it to null after the last pair, which ends the
      // loop.
      for (POSITION pos = pMap->GetStartPosition(); pos != nullptr;) {
        CString key;
        CObject* value = nullptr;
        pMap->GetNextAssoc(pos, key, value);
        static_cast<CStringArray*>(value)->Add("refused item");
      }
    }
    // The arrays now hold an item but the answer says there is none, so a sender that looked at
    // the arrays instead of the result would be caught.
    return 0;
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
  // Init runs once the definition is complete, and the modified flag is set after it, so the flag
  // is 1 when the request starts whatever Init does to it.
  para->Init();
  para->m_bModified = 1;
  return para;
}

template <class Para>
void ExpectEmptied(Para& para) {
  // The old default, all three definition arrays and both value arrays have to go together, since
  // the value arrays are matched to the items by index. HasGive is 0 because the parameter is
  // mandatory, and the modified flag stays as it was.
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
  CRefusingChild* AddRefusingChild() {
    // Allocated with new and never deleted here: an MFC frame window deletes itself when its
    // window is destroyed, which happens at the latest together with the main frame.
    auto* child = new CRefusingChild;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a pointer.
    EXPECT_TRUE(child->Create(nullptr, "Refusing", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              m_host.Frame()));
    return child;
  }

  testhost::ScopedMDIHost m_host;
};

TEST_F(HostEventTest, AnsweredItemsBecomeTheEnumeration) {
  // The parameter still holds "OLD" as item and default, so the checks below prove replacement and
  // not just addition.
  auto para = DynamicPara<CListPara>(3);
  m_host.SetEnumItems("42", {"Board 1", "Board 2", "Board 3"});
  para->FillEventSubscribeData();

  ASSERT_EQ(1u, m_host.Messages().size());
  const testhost::HostMessage& request = m_host.Messages()[0];
  EXPECT_EQ(WM_PARA_GETENUMDATA, request.message);
  EXPECT_STREQ("42", request.eventID);
  ASSERT_EQ(1u, request.mmlNames.size());
  EXPECT_STREQ("BOARD", request.mmlNames[0]);

  const std::vector<std::string> items{"Board 1", "Board 2", "Board 3"};
  // Each answered text serves as both name and value of an item. No item is a default and none is
  // selected, so the value arrays have one 0 for each of the three items.
  EXPECT_EQ(items, ToVector(para->m_AttributeItem.m_aEnumName));
  EXPECT_EQ(items, ToVector(para->m_AttributeItem.m_aEnumValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_AttributeItem.m_aEnumDefault));
  EXPECT_STREQ("", para->m_AttributeItem.m_szDefault);
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_arrOriginValue));
  EXPECT_EQ(1, para->m_bModified);

  // The editors then select among the items.
  para->m_arrRealValue.SetAt(1, 1);
  EXPECT_STREQ("Board 2", para->Format(0));
  EXPECT_STREQ("Board 2", para->GetDisplayValue());
}

TEST_F(HostEventTest, AnsweredItemThatWouldBreakTheCommandIsNotWritten) {
  auto para = DynamicPara<CListPara>(3);
  m_host.SetEnumItems("42", {"Board 1", "Board;2"});
  para->FillEventSubscribeData();
  // Only selected items count: with just the first one selected the command text is normal,
  // although "Board;2" is in the list.
  para->m_arrRealValue.SetAt(0, 1);
  EXPECT_STREQ("Board 1", para->Format(0));
  EXPECT_EQ(0, para->HasUnsafeValue());
  // Once the unsafe item is selected too, the whole command text is withheld, not just that item.
  // The display form still shows both, so the user can see what was chosen.
  para->m_arrRealValue.SetAt(1, 1);
  EXPECT_STREQ("", para->Format(0));
  EXPECT_EQ(1, para->HasUnsafeValue());
  EXPECT_STREQ("Board 1&Board;2", para->GetDisplayValue());
}

TEST_F(HostEventTest, BitFieldIsResetByItsOwnInit) {
  auto para = DynamicPara<CBitPara>(4);
  m_host.SetEnumItems("42", {"a", "b"});
  // The call goes through the base class, as for a caller that does not know the kind of
  // parameter, and must still reach the reset of the bit field.
  CParaItem& item = *para;
  item.FillEventSubscribeData();

  ASSERT_EQ(1u, m_host.Messages().size());
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), ToVector(para->m_AttributeItem.m_aEnumValue));
  // 2 marks a bit as not given, where an enumeration would start at 0. Starting at 0 here would
  // write "a-0&b-0" into the command and count as given.
  EXPECT_EQ((std::vector<DWORD>{2, 2}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0}), ToVector(para->m_arrOriginValue));
  EXPECT_STREQ("", para->Format(0));
  EXPECT_EQ(0, para->HasGive());
}

TEST_F(HostEventTest, HostWithoutItemsLeavesTheEnumerationEmpty) {
  // The items belong to event 7 while the parameter asks for 42. The request does arrive, but the
  // answer is 0, and the old definition is not brought back.
  m_host.SetEnumItems("7", {"for another event"});
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  ASSERT_EQ(1u, m_host.Messages().size());
  EXPECT_EQ(0, m_host.Messages()[0].result);
  ExpectEmptied(*para);
}

// Only a non-zero answer makes the array the enumeration, and only the
// active child is asked.
TEST_F(HostEventTest, AnswerZeroIgnoresWhatTheArrayHolds) {
  // The first child is remembered because the new one takes over as the active child; it is
  // activated again for the second half of the test.
  CMDIChildWnd* hostChild = m_host.ActiveChild();
  CRefusingChild* refusing = AddRefusingChild();
  // Without this the test could pass by asking the wrong window.
  ASSERT_EQ(refusing, m_host.Frame()->MDIGetActive());
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  EXPECT_EQ(std::vector<UINT>{WM_PARA_GETENUMDATA}, refusing->m_messages);
  EXPECT_TRUE(m_host.Messages().empty());
  ExpectEmptied(*para);

  m_host.Frame()->MDIActivate(hostChild);
  m_host.SetEnumItems("42", {"Board 1"});
  para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  // The count is still 1 from the first request: the second went only to the child that is active
  // now, and that one answered it.
  EXPECT_EQ(1u, refusing->m_messages.size());
  EXPECT_EQ(1u, m_host.Messages().size());
  EXPECT_EQ((std::vector<std::string>{"Board 1"}), ToVector(para->m_AttributeItem.m_aEnumName));
}

TEST(HostEventWithoutHostWindowTest, NothingIsSent) {
  const struct {
    const char* name;
    testhost::HostWindows windows;
  } cases[] = {
      {"no active child", testhost::HostWindows::FrameWithoutChild},
      {"no main window", testhost::HostWindows::NoMainWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::ScopedMDIHost host(c.windows);
    host.SetEnumItems("42", {"Board 1"});
    for (const int nType : {3, 4}) {
      std::unique_ptr<CListPara> para =
          nType == 3 ? DynamicPara<CListPara>(nType) : std::unique_ptr<CListPara>(DynamicPara<CBitPara>(nType));
      para->FillEventSubscribeData();
      // The definition is emptied even though no message goes out, so a missing host never leaves
      // outdated items to choose from.
      ExpectEmptied(*para);
    }
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST(HostEventWithoutHostWindowTest, MainWindowThatIsNoMDIFrameIsNotAsked) {
  CWinApp app("Host");
  // A main window exists here, but it is a plain frame and has no MDI children, so its type has to
  // be checked before an active child is asked for.
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, "Plain"));
  app.m_pMainWnd = plain;
  auto para = DynamicPara<CBitPara>(4);
  para->FillEventSubscribeData();
  ExpectEmptied(*para);
  // Destroying the window also deletes the frame object, so it must not be deleted or used
  // afterwards.
  plain->DestroyWindow();
}

TEST(HostEventWithoutHostWindowTest, NoApplicationSendsNothing) {
  // Makes sure that no application object is left from another test; with one present, a different
  // path would be tested.
  ASSERT_EQ(nullptr, AfxGetThread());
  auto para = DynamicPara<CListPara>(3);
  para->FillEventSubscribeData();
  ExpectEmptied(*para);
}

}  // namespace
