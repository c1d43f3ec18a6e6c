// The semantic copy of a command and the registration of its parameters'
// event subscriptions with the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;
using cmdtest::SetTextValue;
using cmdtest::TextParaAt;

class CopyBySemanticsTest : public testing::Test {
 protected:
  // The value and origin of every text-family parameter, in order.
  static std::vector<std::pair<std::string, std::string>> Values(const CCmd& cmd) {
    std::vector<std::pair<std::string, std::string>> values;
    for (int i = 0; i < cmd.GetParaCount(); ++i) {
      const CTextPara* para = TextParaAt(cmd, i);
      values.emplace_back(para->m_szRealValue.Str(), para->m_szOriginValue.Str());
    }
    return values;
  }

  testhost::ScopedHostStrings strings_;
};

TEST_F(CopyBySemanticsTest, ARuleTakesTheValueOfTheEarlierParameterOfThatName) {
  const struct {
    const char* rule;
    bool copies;
  } cases[] = {
      {"Equal to CELLID", true},  {"Equal to cellid", true},   {"Equal to  CELLID ", true},
      {"EqualCELLID", true},      {"x Equal to CELLID", true}, {"Equal to CELL", false},
      {"equal to CELLID", false}, {"Equal to LAC", false},     {"Same as CELLID", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    SCmd rec;
    AddPara(rec, {0, "CELLID", "CELLID", "12"});
    AddPara(rec, {0, "NEXT", "Next", c.rule});
    AddPara(rec, {0, "LAC", "LAC", "3"});  // after the rule: never found
    CCmd source(rec);
    SetTextValue(source, 0, "12");
    TextParaAt(source, 0)->m_szOriginValue = "11";

    const CCmd copy = source.CopyBySemantics();
    const CTextPara* next = TextParaAt(copy, 1);
    EXPECT_STREQ(c.copies ? "12" : c.rule, next->m_szRealValue);
    EXPECT_STREQ(c.copies ? "11" : c.rule, next->m_szOriginValue);
    EXPECT_EQ(0, next->m_bModified);
    EXPECT_STREQ(c.rule, TextParaAt(source, 1)->m_szRealValue);  // the source is unchanged
  }
}

TEST_F(CopyBySemanticsTest, ParametersOutsideTheRuleAreNotChanged) {
  SCmd rec;
  AddPara(rec, {0, "FIRST", "First", "Equal to First"});  // no earlier parameter
  AddPara(rec, {0, "CELLID", "CELLID", "12"});
  AddPara(rec, {0, "MODIFIED", "Modified", "Equal to CELLID"});
  AddPara(rec, {1, "TEXT", "Text", "Equal to CELLID"});  // not a decimal
  AddPara(rec, {0, "PLAIN", "Plain", "4"});
  CCmd source(rec);
  source.GetParaArray().GetAt(2)->m_bModified = 1;
  const auto before = Values(source);
  EXPECT_EQ(before, Values(source.CopyBySemantics()));
}

TEST_F(CopyBySemanticsTest, TheFirstEarlierDecimalWithAValueIsTaken) {
  SCmd rec;
  AddPara(rec, {1, "T", "CELLID", "text"});  // not a decimal
  AddPara(rec, {0, "E", "CELLID", ""});      // no value: Format(0) is empty
  AddPara(rec, {0, "V", "cellid", "7"});     // the one
  AddPara(rec, {0, "W", "CELLID", "8"});     // later match, not taken
  AddPara(rec, {0, "P", "P", "Equal to CELLID"});
  CCmd source(rec);
  EXPECT_STREQ("7", TextParaAt(source.CopyBySemantics(), 4)->m_szRealValue);

  // An invalid candidate formats as nothing and is passed over.
  source.GetParaArray().GetAt(2)->SetValid(0);
  EXPECT_STREQ("8", TextParaAt(source.CopyBySemantics(), 4)->m_szRealValue);
}

TEST_F(CopyBySemanticsTest, RulesDoNotChain) {
  SCmd rec;
  AddPara(rec, {0, "A", "A", "1"});
  AddPara(rec, {0, "B", "B", "Equal to A"});
  AddPara(rec, {0, "C", "C", "Equal to B"});
  CCmd source(rec);
  SetTextValue(source, 1, "2");
  const CCmd copy = source.CopyBySemantics();
  EXPECT_STREQ("1", TextParaAt(copy, 1)->m_szRealValue);
  EXPECT_STREQ("2", TextParaAt(copy, 2)->m_szRealValue);  // B as it was before the copy
}

TEST_F(CopyBySemanticsTest, ItemsThatTheCopyLeavesOutDoNotShiftTheSearch) {
  SCmd rec;
  AddPara(rec, {1, "GONE", "Gone"});
  AddPara(rec, {0, "CELLID", "CELLID", "12"});
  AddPara(rec, {0, "P", "P", "Equal to CELLID"});
  CCmd source(rec);
  source.GetParaArray().GetAt(0)->m_nParaType = 2;  // as after a host assigned a record without class
  const CCmd copy = source.CopyBySemantics();
  ASSERT_EQ(2, copy.GetParaCount());
  EXPECT_STREQ("12", TextParaAt(copy, 1)->m_szRealValue);
}

TEST_F(CopyBySemanticsTest, TheCopyKeepsFlagsAndEventIds) {
  SCmd rec;
  rec.m_szCmdName = "ADD CELL";
  AddPara(rec, {0, "CELLID", "CELLID", "12"});
  CCmd source(rec);
  source.GetParaArray().GetAt(0)->m_szEventID = "42";
  source.GetParaArray().GetAt(0)->m_bModified = 1;
  const CCmd copy = source.CopyBySemantics();
  EXPECT_STREQ("ADD CELL", copy.GetCmdName());
  EXPECT_STREQ("42", copy.GetParaArray().GetAt(0)->m_szEventID);
  EXPECT_EQ(1, copy.GetParaArray().GetAt(0)->m_bModified);
  EXPECT_NE(source.GetParaArray().GetAt(0), copy.GetParaArray().GetAt(0));
}

// A host's MDI child that records the registration messages it receives,
// with copies of what their arguments pointed to during the call.
class CRegistrationChild : public CMDIChildWnd {
 public:
  struct Received {
    UINT message;
    WPARAM wParam;
    std::vector<CParaItem*> paras;     // 2529: the parameters of the elements
    std::vector<std::string> ids;      // 2529: their ids; 2530: the ids withdrawn
    std::vector<std::string> idsHeld;  // the ids that the command's parameters held meanwhile
  };
  std::vector<Received> received;
  const CCmd* cmd = nullptr;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PARA_REGISTEREVENT && message != WM_PARA_UNREGISTEREVENT) {
      return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
    Received copy{message, wParam, {}, {}, {}};
    if (message == WM_PARA_REGISTEREVENT) {
      const auto* events = reinterpret_cast<const CArray<SEventStruct, SEventStruct>*>(lParam);
      for (int i = 0; i < events->GetSize(); ++i) {
        copy.paras.push_back(events->GetAt(i).m_pParaItem);
        copy.ids.push_back(events->GetAt(i).m_pParaItem->m_szEventID.Str());
      }
    } else {
      const auto* ids = reinterpret_cast<const CStringArray*>(lParam);
      for (int i = 0; i < ids->GetSize(); ++i) copy.ids.push_back(ids->GetAt(i).Str());
    }
    for (int i = 0; cmd != nullptr && i < cmd->GetParaCount(); ++i) {
      copy.idsHeld.push_back(cmd->GetParaArray().GetAt(i)->m_szEventID.Str());
    }
    received.push_back(copy);
    return 1;
  }
};

class EventRegistrationTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CMDIFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, "Main"));
    app_.m_pMainWnd = frame_;
    child_ = new CRegistrationChild;
    ASSERT_TRUE(
        child_->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_));
  }
  void TearDown() override {
    if (app_.m_pMainWnd != nullptr && IsWindow(app_.m_pMainWnd->m_hWnd)) app_.m_pMainWnd->DestroyWindow();
  }

  // A, B and D subscribe to the events 10, 20 and 40; C does not.
  static SCmd Record() {
    SCmd rec;
    AddPara(rec, {3, "A", "A", "", 0, 0, "", "", 0, 0, "EVENT_ID=10"});
    AddPara(rec, {1, "B", "B", "", 0, 0, "", "", 0, 0, " event_id = 20 "});
    AddPara(rec, {1, "C", "C"});
    AddPara(rec, {0, "D", "D", "", 0, 0, "", "", 0, 0, "EVENT_ID=40"});
    return rec;
  }

  static std::vector<std::string> HeldIds(const CCmd& cmd) {
    std::vector<std::string> ids;
    for (int i = 0; i < cmd.GetParaCount(); ++i) ids.push_back(cmd.GetParaArray().GetAt(i)->m_szEventID.Str());
    return ids;
  }

  testhost::ScopedHostStrings strings_;
  CWinApp app_;
  CMDIFrameWnd* frame_ = nullptr;
  CRegistrationChild* child_ = nullptr;
};

using IdList = std::vector<std::string>;

TEST_F(EventRegistrationTest, RegisteringSendsTheSubscribingParametersOnce) {
  CCmd cmd(Record());
  child_->cmd = &cmd;
  cmd.RegisterEvent();
  ASSERT_EQ(1u, child_->received.size());
  const CRegistrationChild::Received& sent = child_->received[0];
  EXPECT_EQ(WM_PARA_REGISTEREVENT, sent.message);
  EXPECT_EQ(0u, sent.wParam);
  const CParaItemArray& paras = cmd.GetParaArray();
  EXPECT_EQ((std::vector<CParaItem*>{paras.GetAt(0), paras.GetAt(1), paras.GetAt(3)}), sent.paras);
  EXPECT_EQ((IdList{"10", "20", "40"}), sent.ids);
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(cmd));

  cmd.RegisterEvent();  // every subscriber is registered already
  EXPECT_EQ(1u, child_->received.size());
}

TEST_F(EventRegistrationTest, UnregisteringWithdrawsTheIdsBeforeTheHostSeesThem) {
  CCmd cmd(Record());
  child_->cmd = &cmd;
  cmd.RegisterEvent();
  cmd.UnRegisterEvent();
  ASSERT_EQ(2u, child_->received.size());
  const CRegistrationChild::Received& sent = child_->received[1];
  EXPECT_EQ(WM_PARA_UNREGISTEREVENT, sent.message);
  EXPECT_EQ(0u, sent.wParam);
  EXPECT_EQ((IdList{"10", "20", "40"}), sent.ids);
  EXPECT_EQ((IdList{"", "", "", ""}), sent.idsHeld);
  EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(cmd));

  cmd.UnRegisterEvent();  // nothing registered: nothing sent
  EXPECT_EQ(2u, child_->received.size());

  cmd.RegisterEvent();
  ASSERT_EQ(3u, child_->received.size());
  EXPECT_EQ((IdList{"10", "20", "40"}), child_->received[2].ids);
}

TEST_F(EventRegistrationTest, OnlyUnregisteredSubscriptionsThatParseAreRegistered) {
  SCmd rec;
  const char* subscriptions[] = {"EVENT=42", "EVENT_ID=", "EVENT_ID", "", "EVENT_ID=7", "EVENT_ID=8"};
  for (const char* subscription : subscriptions) AddPara(rec, {1, "P", "P", "", 0, 0, "", "", 0, 0, subscription});
  CCmd cmd(rec);
  cmd.m_aParas.GetAt(5)->m_szEventID = "old";  // registered already
  cmd.RegisterEvent();
  ASSERT_EQ(1u, child_->received.size());
  EXPECT_EQ((IdList{"7"}), child_->received[0].ids);
  EXPECT_EQ((IdList{"", "", "", "", "7", "old"}), HeldIds(cmd));

  cmd.UnRegisterEvent();
  ASSERT_EQ(2u, child_->received.size());
  EXPECT_EQ((IdList{"7", "old"}), child_->received[1].ids);
}

TEST_F(EventRegistrationTest, WithoutAnActiveChildNothingIsSentOrChanged) {
  CCmd cmd(Record());
  cmd.RegisterEvent();
  ASSERT_EQ(1u, child_->received.size());
  child_->DestroyWindow();
  ASSERT_EQ(nullptr, frame_->MDIGetActive());

  CCmd fresh(Record());
  fresh.RegisterEvent();
  EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(fresh));
  cmd.UnRegisterEvent();
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(cmd));
}

TEST_F(EventRegistrationTest, WithoutAnMdiMainWindowNothingIsSentOrChanged) {
  CCmd cmd(Record());
  cmd.RegisterEvent();
  ASSERT_EQ(1u, child_->received.size());
  CWnd* frame = app_.m_pMainWnd;

  // A main window that is not an MDI frame, then none at all.
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, "Plain"));
  for (CWnd* mainWnd : {static_cast<CWnd*>(plain), static_cast<CWnd*>(nullptr)}) {
    app_.m_pMainWnd = mainWnd;
    CCmd fresh(Record());
    fresh.RegisterEvent();
    EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(fresh));
    cmd.UnRegisterEvent();
    EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(cmd));
  }
  EXPECT_EQ(1u, child_->received.size());
  plain->DestroyWindow();
  app_.m_pMainWnd = frame;
}

TEST_F(EventRegistrationTest, ACommandWithoutSubscribersSendsNothing) {
  CCmd empty{SCmd()};
  empty.RegisterEvent();
  empty.UnRegisterEvent();
  SCmd rec;
  AddPara(rec, {1, "C", "C"});
  CCmd plain(rec);
  plain.RegisterEvent();
  plain.UnRegisterEvent();
  EXPECT_TRUE(child_->received.empty());
}

TEST_F(EventRegistrationTest, CopiesAreRegisteredUnderTheSameIds) {
  CCmd cmd(Record());
  cmd.RegisterEvent();
  const CCmd copy(cmd);
  const CCmd semantic = cmd.CopyBySemantics();
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(copy));
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(semantic));
}

}  // namespace
