// The semantic copy of a command and the registration of its parameters'
// event subscriptions with the host.
#include <gtest/gtest.h>

#include "command/Cmd.h"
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

}  // namespace
