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

// Builds commands from small records and compares what CopyBySemantics, RegisterEvent and
// UnRegisterEvent leave in the parameters and send to the host window. The copy tests read the
// real and origin values of source and copy side by side. The event tests follow m_szEventID,
// which holds the id while a parameter is registered and is empty otherwise, and check it against
// the messages that ScopedMDIHost records. That host has to exist before a call that is expected
// to send, because the calls look for an active MDI child at that moment.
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

// The name in the rule is compared without regard to case or outer blanks, but the rule word
// itself is case-sensitive: "equal to CELLID" stays a literal. The rule need not stand at the
// start of the value, and a partial name such as CELL does not match.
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
    // Real and origin value differ on purpose: the rule's parameter must end up with 12 and 11, so
    // a copy that filled both from the same string would fail.
    TextParaAt(source, 0)->m_szOriginValue = "11";

    const CCmd copy = source.CopyBySemantics();
    const CTextPara* next = TextParaAt(copy, 1);
    EXPECT_STREQ(c.copies ? "12" : c.rule, next->m_szRealValue);
    EXPECT_STREQ(c.copies ? "11" : c.rule, next->m_szOriginValue);
    // Taking over a value is not an edit, so the parameter stays unmarked.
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
  // A modified parameter keeps its own text, even though CELLID with the value 12 stands before
  // it.
  source.GetParaArray().GetAt(2)->m_bModified = 1;
  const auto before = Values(source);
  EXPECT_EQ(before, Values(source.CopyBySemantics()));
}

// The search runs from the front of the array up to the rule and compares display names. The MML
// names T, E, V and W play no part in it.
TEST_F(CopyBySemanticsTest, TheFirstEarlierDecimalWithAValueIsTaken) {
  SCmd rec;
  AddPara(rec, {1, "T", "CELLID", "text"});  // not a decimal
  AddPara(rec, {0, "E", "CELLID", ""});      // no value: Format(0) is empty
  AddPara(rec, {0, "V", "cellid", "7"});     // the one
  AddPara(rec, {0, "W", "CELLID", "8"});     // later match, not taken
  AddPara(rec, {0, "P", "P", "Equal to CELLID"});
  CCmd source(rec);
  // The copy is a temporary that owns its parameters, so the pointer may only be used within this
  // one statement.
  EXPECT_STREQ("7", TextParaAt(source.CopyBySemantics(), 4)->m_szRealValue);

  // An invalid candidate formats as nothing and is passed over.
  source.GetParaArray().GetAt(2)->SetValid(0);
  // With index 2 out, the search goes on to W and yields 8. A matching name alone does not end the
  // search.
  EXPECT_STREQ("8", TextParaAt(source.CopyBySemantics(), 4)->m_szRealValue);
}

TEST_F(CopyBySemanticsTest, RulesDoNotChain) {
  SCmd rec;
  AddPara(rec, {0, "A", "A", "1"});
  AddPara(rec, {0, "B", "B", "Equal to A"});
  AddPara(rec, {0, "C", "C", "Equal to B"});
  CCmd source(rec);
  // B still takes over 1 in the copy, so its rule is found whatever value B holds at that moment.
  // C reads B from the source and gets 2; reading from the half-built copy would give 1.
  SetTextValue(source, 1, "2");
  const CCmd copy = source.CopyBySemantics();
  EXPECT_STREQ("1", TextParaAt(copy, 1)->m_szRealValue);
  EXPECT_STREQ("2", TextParaAt(copy, 2)->m_szRealValue);  // B as it was before the copy
}

// The rule has index 2 in the source but 1 in the copy, because GONE is dropped. Searching the
// source only up to the copy's index would see GONE alone and miss CELLID.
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
  // Source and copy hold separate objects, so a later change to one does not reach the other.
  EXPECT_NE(source.GetParaArray().GetAt(0), copy.GetParaArray().GetAt(0));
}

// A and B and D subscribe to the events 10, 20 and 40; C does not.
SCmd SubscribingRecord() {
  SCmd rec;
  // The last field is the subscription text. RegisterEvent takes the id behind the '=' from it and
  // stores it in m_szEventID.
  AddPara(rec, {3, "A", "A", "", 0, 0, "", "", 0, 0, "EVENT_ID=10"});
  // The key is accepted in small letters and the blanks are dropped, so this yields the id "20".
  AddPara(rec, {1, "B", "B", "", 0, 0, "", "", 0, 0, " event_id = 20 "});
  AddPara(rec, {1, "C", "C"});
  AddPara(rec, {0, "D", "D", "", 0, 0, "", "", 0, 0, "EVENT_ID=40"});
  return rec;
}

using IdList = std::vector<std::string>;

// Gives one entry per parameter, empty for an unregistered one, so a position in the list equals
// the index in the command.
IdList HeldIds(const CCmd& cmd) {
  IdList ids;
  for (int i = 0; i < cmd.GetParaCount(); ++i) ids.push_back(cmd.GetParaArray().GetAt(i)->m_szEventID.Str());
  return ids;
}

// Joins both id lists of a recorded message, so the same comparison serves for registering, where
// each id comes with its parameter, and for unregistering.
IdList SentIds(const testhost::HostMessage& message) {
  IdList ids;
  for (const testhost::RegisteredEvent& event : message.registered) ids.push_back(event.eventID.Str());
  for (const CString& id : message.eventIDs) ids.push_back(id.Str());
  return ids;
}

class EventRegistrationTest : public testing::Test {
 protected:
  testhost::ScopedHostStrings strings_;
};

TEST_F(EventRegistrationTest, RegisteringSendsTheSubscribingParametersOnce) {
  testhost::ScopedMDIHost host;
  CCmd cmd(SubscribingRecord());
  cmd.RegisterEvent();
  ASSERT_EQ(1u, host.Messages().size());
  const testhost::HostMessage& sent = host.Messages()[0];
  EXPECT_EQ(WM_PARA_REGISTEREVENT, sent.message);
  const CParaItemArray& paras = cmd.GetParaArray();
  ASSERT_EQ(3u, sent.registered.size());
  // The message carries the addresses of the command's own parameters, not of copies. The indexes
  // go from 1 to 3 because C has no subscription.
  EXPECT_EQ(paras.GetAt(0), sent.registered[0].paraItem);
  EXPECT_EQ(paras.GetAt(1), sent.registered[1].paraItem);
  EXPECT_EQ(paras.GetAt(3), sent.registered[2].paraItem);
  EXPECT_EQ((IdList{"10", "20", "40"}), SentIds(sent));  // registered before the host sees them
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(cmd));

  cmd.RegisterEvent();  // every subscriber is registered already
  EXPECT_EQ(1u, host.Messages().size());
}

TEST_F(EventRegistrationTest, UnregisteringWithdrawsEveryIdThenRegisteringSendsAgain) {
  testhost::ScopedMDIHost host;
  CCmd cmd(SubscribingRecord());
  cmd.RegisterEvent();
  cmd.UnRegisterEvent();
  ASSERT_EQ(2u, host.Messages().size());
  EXPECT_EQ(WM_PARA_UNREGISTEREVENT, host.Messages()[1].message);
  // The ids arrive although the parameters no longer hold them, so they have to be collected
  // before they are cleared.
  EXPECT_EQ((IdList{"10", "20", "40"}), SentIds(host.Messages()[1]));
  EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(cmd));

  cmd.UnRegisterEvent();  // nothing registered: nothing sent
  EXPECT_EQ(2u, host.Messages().size());

  // The cleared ids are what makes this call send again, since a parameter that still holds an id
  // is skipped.
  cmd.RegisterEvent();
  ASSERT_EQ(3u, host.Messages().size());
  EXPECT_EQ((IdList{"10", "20", "40"}), SentIds(host.Messages()[2]));
}

// A child that looks at the command while the host handles the messages:
// both carry wParam 0, and the ids are withdrawn before 2530 arrives.
class CInspectingChild : public CMDIChildWnd {
 public:
  // Borrowed, and read without a null test on an unregister message, so it must be set before the
  // first one.
  const CCmd* cmd = nullptr;
  std::vector<WPARAM> wParams;
  std::vector<IdList> heldDuringUnregister;

  // Answers the two event messages itself and hands the rest to the base class, which the creation
  // and closing of the window depend on.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PARA_REGISTEREVENT || message == WM_PARA_UNREGISTEREVENT) {
      wParams.push_back(wParam);
      if (message == WM_PARA_UNREGISTEREVENT) heldDuringUnregister.push_back(HeldIds(*cmd));
      return 1;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(EventRegistrationTest, TheHostSeesWithdrawnIdsAndWParamZero) {
  testhost::ScopedMDIHost host(testhost::HostWindows::FrameWithoutChild);
  // Not deleted here, because an MFC frame window deletes itself once its window is destroyed.
  auto* child = new CInspectingChild;
  ASSERT_TRUE(child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                            host.Frame()));
  CCmd cmd(SubscribingRecord());
  child->cmd = &cmd;
  cmd.RegisterEvent();
  cmd.UnRegisterEvent();
  EXPECT_EQ((std::vector<WPARAM>{0, 0}), child->wParams);
  EXPECT_EQ((std::vector<IdList>{{"", "", "", ""}}), child->heldDuringUnregister);
}

// Of the six texts, the first four give no id: a wrong key, no id after the '=', no '=' and an
// empty text. Only "7" is left to send.
TEST_F(EventRegistrationTest, OnlyUnregisteredSubscriptionsThatParseAreRegistered) {
  testhost::ScopedMDIHost host;
  SCmd rec;
  const char* subscriptions[] = {"EVENT=42", "EVENT_ID=", "EVENT_ID", "", "EVENT_ID=7", "EVENT_ID=8"};
  for (const char* subscription : subscriptions) AddPara(rec, {1, "P", "P", "", 0, 0, "", "", 0, 0, subscription});
  CCmd cmd(rec);
  // The held id wins over the subscription: "8" is never taken over, and unregistering later sends
  // "old".
  cmd.m_aParas.GetAt(5)->m_szEventID = "old";  // registered already
  cmd.RegisterEvent();
  ASSERT_EQ(1u, host.Messages().size());
  EXPECT_EQ((IdList{"7"}), SentIds(host.Messages()[0]));
  EXPECT_EQ((IdList{"", "", "", "", "7", "old"}), HeldIds(cmd));

  cmd.UnRegisterEvent();
  ASSERT_EQ(2u, host.Messages().size());
  EXPECT_EQ((IdList{"7", "old"}), SentIds(host.Messages()[1]));
}

// An id may be set only when a host was told of it, and cleared only when a host was told of that
// too. Otherwise the command's state and the host's would part, and later calls would skip
// parameters wrongly.
TEST_F(EventRegistrationTest, WithoutAnActiveChildNothingIsSentOrChanged) {
  CCmd registered(SubscribingRecord());
  {
    testhost::ScopedMDIHost host;
    registered.RegisterEvent();
    ASSERT_EQ((IdList{"10", "20", "", "40"}), HeldIds(registered));
  }
  const testhost::HostWindows windows[] = {testhost::HostWindows::FrameWithoutChild,
                                           testhost::HostWindows::NoMainWindow};
  for (const testhost::HostWindows window : windows) {
    SCOPED_TRACE(static_cast<int>(window));
    testhost::ScopedMDIHost host(window);
    CCmd fresh(SubscribingRecord());
    fresh.RegisterEvent();
    EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(fresh));
    registered.UnRegisterEvent();
    EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(registered));
    EXPECT_TRUE(host.Messages().empty());
  }
  // No application at all.
  ASSERT_EQ(nullptr, AfxGetThread());
  // AfxGetThread() returns null here, so both calls have to stop before they ask for a main
  // window.
  CCmd fresh(SubscribingRecord());
  fresh.RegisterEvent();
  EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(fresh));
  registered.UnRegisterEvent();
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(registered));
}

TEST_F(EventRegistrationTest, AMainWindowThatIsNotAnMdiFrameIsNoHost) {
  testhost::ScopedMDIHost host(testhost::HostWindows::NoMainWindow);
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, "Plain"));
  // A plain CFrameWnd has no active MDI child to ask for, so its type must be checked before it is
  // used as a host.
  AfxGetThread()->m_pMainWnd = plain;
  CCmd cmd(SubscribingRecord());
  cmd.RegisterEvent();
  EXPECT_EQ((IdList{"", "", "", ""}), HeldIds(cmd));
  // Cleared before the window goes, so the thread does not keep a pointer to it. DestroyWindow()
  // also frees the object, so plain must not be used afterwards.
  AfxGetThread()->m_pMainWnd = nullptr;
  plain->DestroyWindow();
}

// Covers both ways to have nothing to send, no parameters and parameters without a subscription.
// Neither may lead to an empty message.
TEST_F(EventRegistrationTest, ACommandWithoutSubscribersSendsNothing) {
  testhost::ScopedMDIHost host;
  CCmd empty{SCmd()};
  empty.RegisterEvent();
  empty.UnRegisterEvent();
  SCmd rec;
  AddPara(rec, {1, "C", "C"});
  CCmd plain(rec);
  plain.RegisterEvent();
  plain.UnRegisterEvent();
  EXPECT_TRUE(host.Messages().empty());
}

// Since a copy starts with the ids held, RegisterEvent on it would skip these parameters, and
// UnRegisterEvent on it would withdraw the same ids that the original still holds.
TEST_F(EventRegistrationTest, CopiesAreRegisteredUnderTheSameIds) {
  testhost::ScopedMDIHost host;
  CCmd cmd(SubscribingRecord());
  cmd.RegisterEvent();
  const CCmd copy(cmd);
  const CCmd semantic = cmd.CopyBySemantics();
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(copy));
  EXPECT_EQ((IdList{"10", "20", "", "40"}), HeldIds(semantic));
}

}  // namespace
