// The command object: building from a record, copying, parameter access by
// name and the two readiness checks.
#include <gtest/gtest.h>

#include "command/Cmd.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;
using cmdtest::TextParaAt;

// Builds commands from records, changes them through the calls that take a parameter name, and
// checks the values, marks and readiness that result. CellRecord supplies three parameters at
// indexes 0 to 2; tests append further ones behind them, so those indexes stay valid. Setting,
// reading and the item query find a parameter by its display name, and an accepted value marks it
// as modified unless the command was built without defaults. The readiness checks then depend on
// these values and marks, so a test sets them first and asks afterwards.
class CmdTest : public testing::Test {
 protected:
  // CELLID (decimal, mandatory, default 1), CELLNAME (text, optional,
  // default abc), LAC (decimal, optional).
  static SCmd CellRecord() {
    SCmd rec;
    rec.m_szCmdName = "ADD CELL";
    // The fields are type code, MML name, display name, default and the mandatory flag, in this
    // order.
    AddPara(rec, {0, "CELLID", "Cell ID", "1", 1});
    AddPara(rec, {1, "CELLNAME", "Cell name", "abc", 0});
    AddPara(rec, {0, "LAC", "LAC", "", 0});
    return rec;
  }

  testhost::ScopedHostStrings strings_;
};

// The -1 in the first two host values belongs to a command that was never given a record. Building
// from a default record replaces it with the record's 0.
TEST_F(CmdTest, DefaultCommandAndDefaultRecordDifferInTheirHostValues) {
  const CCmd empty;
  EXPECT_EQ(-1, empty.m_nCmdData1);
  EXPECT_EQ(-1, empty.m_nCmdData2);
  EXPECT_EQ(0, empty.m_nCmdData3);
  EXPECT_EQ(0, empty.GetParaCount());

  // The braces make this a variable; with parentheses the line would declare a function.
  const CCmd fromRecord{SCmd()};
  EXPECT_EQ(0, fromRecord.m_nCmdData1);
  EXPECT_EQ(0, fromRecord.m_nCmdData2);
  EXPECT_EQ(0, fromRecord.GetParaCount());
}

TEST_F(CmdTest, BuildingCopiesTheRecordByFieldName) {
  SCmd rec;
  // A value other than 0 and 1 shows that the number is taken over as it is and not reduced to a
  // truth value.
  rec.m_bNotReady = 3;
  rec.m_nCmdData1 = 11;
  rec.m_szCmdName = "ADD CELL";
  rec.m_szCmdText1 = "first";
  rec.m_nCmdData2 = 22;
  rec.m_szCmdText2 = "second";
  rec.m_nCmdData3 = 33;
  rec.m_bNoDefault = 0;
  const CCmd cmd(rec);
  EXPECT_EQ(3, cmd.m_bNotReady);
  EXPECT_EQ(11, cmd.m_nCmdData1);
  EXPECT_STREQ("ADD CELL", cmd.GetCmdName());
  EXPECT_STREQ("first", cmd.m_szCmdText1);
  EXPECT_STREQ("second", cmd.m_szCmdText2);
  EXPECT_EQ(22, cmd.m_nCmdData2);
  EXPECT_EQ(33, cmd.m_nCmdData3);
}

// A doubled ampersand does not survive as a single one: "A&&B" becomes "AB". The command name is
// left alone, since it goes into the command text.
TEST_F(CmdTest, DisplayNameLosesEveryAmpersand) {
  const struct {
    const char* given;
    const char* expected;
  } cases[] = {{"&Add Cell", "Add Cell"}, {"A&&B", "AB"}, {"&", ""}, {"Plain", "Plain"}, {"a&b&c&", "abc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    SCmd rec;
    rec.m_szCmdName = "&NAME";
    rec.m_szCmdDisplayName = c.given;
    const CCmd cmd(rec);
    EXPECT_STREQ(c.expected, cmd.GetCmdDisplayName());
    EXPECT_STREQ("&NAME", cmd.GetCmdName());
  }
}

// The codes 2, 10 and -1 produce no parameter, so the indexes of record and command part: C is
// record 2 but parameter 1, and F is record 5 but parameter 2.
TEST_F(CmdTest, ParametersFollowTheRecordsAndSkipTypesWithoutClass) {
  SCmd rec;
  AddPara(rec, {1, "A"});
  AddPara(rec, {2, "B"});
  AddPara(rec, {0, "C", "", "7"});
  AddPara(rec, {10, "D"});
  AddPara(rec, {-1, "E"});
  AddPara(rec, {9, "F"});
  const CCmd cmd(rec);
  ASSERT_EQ(3, cmd.GetParaCount());
  EXPECT_STREQ("A", cmd.GetParaArray().GetAt(0)->GetMMLName());
  EXPECT_STREQ("C", cmd.GetParaArray().GetAt(1)->GetMMLName());
  EXPECT_STREQ("7", TextParaAt(cmd, 1)->m_szRealValue);  // given its starting value
  EXPECT_STREQ("F", cmd.GetParaArray().GetAt(2)->GetMMLName());
}

TEST_F(CmdTest, NoDefaultStartsEveryParameterEmptyAndKeepsTheRecord) {
  SCmd rec = CellRecord();
  SParaItem* list = cmdtest::MakeRecord({3, "MODE", "Mode", "", 1});
  const cmdtest::EnumItem items[] = {{"FAST", "Fast", 1}, {"SLOW", "Slow", 1}};
  cmdtest::AddItems(*list, items);
  rec.m_aParas.Add(list);
  // The record still holds its defaults, such as "abc" and the chosen FAST, so there is something
  // for the command to leave out.
  rec.m_bNoDefault = 1;
  CCmd cmd(rec);

  ASSERT_EQ(4, cmd.GetParaCount());
  CParaItem* mode = cmd.GetParaArray().GetAt(3);
  const CDWordArray& defaults = mode->m_AttributeItem.m_aEnumDefault;
  ASSERT_EQ(2, defaults.GetSize());  // the number of states is kept
  EXPECT_EQ(0u, defaults.GetAt(0));
  EXPECT_EQ(0u, defaults.GetAt(1));
  EXPECT_TRUE(mode->GetDisplayValue().IsEmpty());
  EXPECT_TRUE(mode->Format(0).IsEmpty());
  // FAST is still chosen in the record, so the states were cleared in the command's own copy of
  // them.
  EXPECT_EQ(1u, rec.m_aParas.GetAt(3)->m_aEnumDefault.GetAt(0));
  // Stops before index 3, which is the list parameter and not one of the text family.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(TextParaAt(cmd, i)->m_szRealValue.IsEmpty());
    EXPECT_TRUE(cmd.GetParaArray().GetAt(i)->GetDisplayValue().IsEmpty());
    EXPECT_TRUE(cmd.GetParaArray().GetAt(i)->m_AttributeItem.m_szDefault.IsEmpty());
  }
  EXPECT_STREQ("abc", rec.m_aParas.GetAt(1)->m_szDefault);

  // Values set through such a command do not mark parameters as modified.
  EXPECT_EQ(1, cmd.SetParaValue("Cell name", "xyz"));
  EXPECT_STREQ("xyz", TextParaAt(cmd, 1)->m_szRealValue);
  EXPECT_EQ(0, cmd.GetParaArray().GetAt(1)->m_bModified);
}

TEST_F(CmdTest, RecordCopiesAreDeep) {
  SCmd rec = CellRecord();
  rec.m_nCmdData3 = 5;
  SCmd copy(rec);
  // If the two records shared their items, this change would show up in rec.
  copy.m_aParas.GetAt(0)->m_szMMLName = "CHANGED";
  EXPECT_STREQ("CELLID", rec.m_aParas.GetAt(0)->m_szMMLName);
  EXPECT_EQ(5, copy.m_nCmdData3);

  SCmd assigned;
  assigned = rec;
  ASSERT_EQ(3, assigned.m_aParas.GetSize());
  EXPECT_NE(rec.m_aParas.GetAt(2), assigned.m_aParas.GetAt(2));
  EXPECT_STREQ("LAC", assigned.m_aParas.GetAt(2)->m_szMMLName);

  SCmd& self = rec;
  // Self-assignment must not release the items it is about to copy: all three and the default
  // "abc" have to survive.
  rec = self;
  ASSERT_EQ(3, rec.m_aParas.GetSize());
  EXPECT_STREQ("abc", rec.m_aParas.GetAt(1)->m_szDefault);
}

TEST_F(CmdTest, CommandCopiesOwnTheirParametersWithValuesAndFlags) {
  auto source = std::make_unique<CCmd>(CellRecord());
  source->SetParaValue("LAC", "9");
  CParaItem* first = source->GetParaArray().GetAt(0);
  // The id and the validity are set on the built object and do not come from the record, so a copy
  // that merely rebuilt its parameters from a record would lose them.
  first->m_szEventID = "42";
  first->SetValid(0);

  const CCmd copied(*source);
  CCmd assigned;
  assigned = *source;
  // The source is gone before the copies are read, so a parameter pointer shared with it would now
  // dangle.
  source.reset();

  for (const CCmd* cmd : std::initializer_list<const CCmd*>{&copied, &assigned}) {
    ASSERT_EQ(3, cmd->GetParaCount());
    EXPECT_STREQ("ADD CELL", cmd->GetCmdName());
    EXPECT_STREQ("42", cmd->GetParaArray().GetAt(0)->m_szEventID);
    EXPECT_EQ(0, cmd->GetParaArray().GetAt(0)->IsValid());
    EXPECT_STREQ("9", TextParaAt(*cmd, 2)->m_szRealValue);
    EXPECT_EQ(1, cmd->GetParaArray().GetAt(2)->m_bModified);
  }
  EXPECT_NE(copied.GetParaArray().GetAt(1), assigned.GetParaArray().GetAt(1));
}

TEST_F(CmdTest, SelfAssignmentKeepsAndRecordAssignmentRebuilds) {
  CCmd cmd(CellRecord());
  cmd.SetParaValue("LAC", "9");
  // Comparing addresses shows that self-assignment leaves the objects in place; equal values alone
  // would not tell them from fresh ones.
  CParaItem* before = cmd.GetParaArray().GetAt(2);
  CCmd& self = cmd;
  cmd = self;
  EXPECT_EQ(before, cmd.GetParaArray().GetAt(2));
  EXPECT_STREQ("9", TextParaAt(cmd, 2)->m_szRealValue);

  // Assigning a record rebuilds the parameters, so LAC loses both its 9 and its mark. A pointer
  // taken earlier, such as before, must not be used from here on.
  cmd = CellRecord();
  ASSERT_EQ(3, cmd.GetParaCount());
  EXPECT_TRUE(TextParaAt(cmd, 2)->m_szRealValue.IsEmpty());
  EXPECT_EQ(0, cmd.GetParaArray().GetAt(2)->m_bModified);
}

// Outer blanks of the name are ignored, but case counts and the MML name is not accepted. A
// constant is not found at all, so "Fixed" gives 0 although a parameter has that name.
TEST_F(CmdTest, SetParaValueFindsTheFirstMatchingDisplayName) {
  SCmd rec = CellRecord();
  AddPara(rec, {1, "DUP1", "Twin"});
  AddPara(rec, {1, "DUP2", "Twin"});
  AddPara(rec, {1, "FIXED", "Fixed", "", 0, 1, "C"});
  CCmd cmd(rec);

  const struct {
    const char* name;
    int result;
    int index;  // the parameter that receives the value, or -1
  } cases[] = {
      {"Cell name", 1, 1}, {"  Cell name\t", 1, 1}, {"cell name", 0, -1}, {"CELLNAME", 0, -1},
      {"Twin", 1, 3},      {"Fixed", 0, -1},        {"", 0, -1},          {nullptr, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
    // Each case works on a fresh copy, so a value set by an earlier case cannot be taken for its
    // own.
    CCmd target(cmd);
    EXPECT_EQ(c.result, target.SetParaValue(c.name, "v"));
    // Looks at the other parameters too: for "Twin" index 3 must receive the value and index 4
    // must not, and with -1 none may.
    for (int i = 0; i < target.GetParaCount(); ++i) {
      const bool receives = i == c.index;
      EXPECT_EQ(receives, TextParaAt(target, i)->m_szRealValue == "v") << i;
      EXPECT_EQ(receives ? 1 : 0, target.GetParaArray().GetAt(i)->m_bModified) << i;
    }
  }
}

// The result 1 says that the name was found, not that the value was accepted. The empty array is
// refused, yet the default "abc" is gone afterwards and the mark stays 0.
TEST_F(CmdTest, SetParaValueMatchesEvenWhenTheValueIsRejected) {
  CCmd cmd(CellRecord());
  const CStringArray none;
  EXPECT_EQ(1, cmd.SetParaValue("Cell name", none));
  EXPECT_TRUE(TextParaAt(cmd, 1)->m_szRealValue.IsEmpty());
  EXPECT_EQ(0, cmd.GetParaArray().GetAt(1)->m_bModified);
}

// On an unknown name the array form empties its output, while the string form leaves the caller's
// text as it was. A caller has to look at the result before using the string.
TEST_F(CmdTest, GetParaValueReadsTheMatchingParameter) {
  SCmd rec = CellRecord();
  AddPara(rec, {1, "EMPTY", "Empty"});
  CCmd cmd(rec);

  CStringArray values;
  values.Add(CString("stale"));
  EXPECT_EQ(0, cmd.GetParaValue("nothing", values));
  EXPECT_EQ(0, values.GetSize());
  EXPECT_EQ(1, cmd.GetParaValue("Cell name", values));
  ASSERT_EQ(1, values.GetSize());
  EXPECT_STREQ("abc", values.GetAt(0));

  CString value("kept");
  EXPECT_EQ(0, cmd.GetParaValue("nothing", value));
  EXPECT_STREQ("kept", value);
  // An empty value still counts as found, so the result and not the text tells the two cases
  // apart.
  EXPECT_EQ(1, cmd.GetParaValue("Empty", value));
  EXPECT_STREQ("", value);
  EXPECT_EQ(1, cmd.GetParaValue(" Cell ID ", value));
  EXPECT_STREQ("1", value);
}

TEST_F(CmdTest, GetParaEnumValReadsOnlyParametersWithItemStates) {
  SCmd rec;
  SParaItem* list = cmdtest::MakeRecord({3, "MODE", "Mode"});
  const cmdtest::EnumItem modes[] = {{"FAST", "Fast mode", 0}, {" SLOW ", "Slow mode", 0}, {"AUTO", "Automatic", 1}};
  cmdtest::AddItems(*list, modes);
  rec.m_aParas.Add(list);
  SParaItem* bits = cmdtest::MakeRecord({4, "SW", "Switches"});
  const cmdtest::EnumItem switches[] = {{"SW1", "Switch 1", 0}, {"SW2", "Switch 2", 0}};
  cmdtest::AddItems(*bits, switches);
  rec.m_aParas.Add(bits);
  AddPara(rec, {1, "NAME", "Name", "abc"});
  CCmd cmd(rec);

  CStringArray values;
  values.Add(CString("stale"));
  EXPECT_EQ(0, cmd.GetParaEnumVal("Nothing", values));
  EXPECT_EQ(0, values.GetSize());

  CStringArray chosen;
  chosen.Add(CString("Slow mode"));
  chosen.Add(CString("Automatic"));
  // Items are chosen by their display text but read back by their first name: "Slow mode" comes
  // back as " SLOW ".
  cmd.SetParaValue("Mode", chosen);
  ASSERT_EQ(2, cmd.GetParaEnumVal("Mode", values));
  EXPECT_STREQ(" SLOW ", values.GetAt(0));  // as stored
  EXPECT_STREQ("AUTO", values.GetAt(1));

  cmd.SetParaValue("Switches", "Switch 2");
  ASSERT_EQ(1, cmd.GetParaEnumVal("Switches", values));
  EXPECT_STREQ("SW2", values.GetAt(0));

  values.Add(CString("stale"));
  // The 0 is the same as for an unknown name, so the result does not tell a missing parameter from
  // one without items. The array is emptied in both cases.
  EXPECT_EQ(0, cmd.GetParaEnumVal("Name", values));
  EXPECT_EQ(0, values.GetSize());

  // The object's class decides, not a type code that a host assigned later.
  cmd.GetParaArray().GetAt(2)->m_nParaType = 3;
  cmd.GetParaArray().GetAt(0)->m_nParaType = 1;
  EXPECT_EQ(0, cmd.GetParaEnumVal("Name", values));
  EXPECT_EQ(2, cmd.GetParaEnumVal("Mode", values));
}

// Parameters are paired by display name, so OTHER feeds CELLNAME. The value arrives in both
// rounds; m_bNoDefault only decides whether it is marked.
TEST_F(CmdTest, SetValuesFromParaArrayMarksUnlessNoDefault) {
  SCmd sourceRec;
  AddPara(sourceRec, {1, "OTHER", "Cell name", "from source"});
  const CCmd source(sourceRec);

  for (const int noDefault : {0, 1}) {
    SCOPED_TRACE(noDefault);
    SCmd rec = CellRecord();
    rec.m_bNoDefault = noDefault;
    CCmd cmd(rec);
    cmd.SetValuesFromParaArray(source.GetParaArray());
    EXPECT_STREQ("from source", TextParaAt(cmd, 1)->m_szRealValue);
    EXPECT_EQ(noDefault ? 0 : 1, cmd.GetParaArray().GetAt(1)->m_bModified);
  }
}

TEST_F(CmdTest, IsAllParaReadyLooksAtTheFormattedMandatoryParameters) {
  CCmd empty{SCmd()};
  EXPECT_EQ(1, empty.IsAllParaReady());
  empty.m_bNotReady = 1;
  EXPECT_EQ(0, empty.IsAllParaReady());

  SCmd rec;
  AddPara(rec, {1, "NAME", "Name", "", 1});
  // Stays empty to the end of the test; as it is optional and unmodified, it holds back neither
  // check.
  AddPara(rec, {1, "NOTE", "Note", "", 0});
  CCmd cmd(rec);
  EXPECT_EQ(0, cmd.IsAllParaReady());  // the mandatory text has no value
  EXPECT_EQ(0, cmd.IsMustGiveParaReady());
  cmd.SetParaValue("Name", "x");
  EXPECT_EQ(1, cmd.IsAllParaReady());
  EXPECT_EQ(1, cmd.IsMustGiveParaReady());

  // An invalid text formats as nothing but never holds up its command.
  cmd.GetParaArray().GetAt(0)->SetValid(0);
  EXPECT_EQ(0, cmd.IsAllParaReady());
  EXPECT_EQ(1, cmd.IsMustGiveParaReady());

  // m_bNotReady plays no part in the check of the mandatory values.
  cmd.GetParaArray().GetAt(0)->SetValid(1);
  cmd.m_bNotReady = 1;
  EXPECT_EQ(0, cmd.IsAllParaReady());
  EXPECT_EQ(1, cmd.IsMustGiveParaReady());
}

// The other parameters would pass, since the mandatory CELLID has its default 1, so the null entry
// alone causes both zeros. Each check has to test the pointer before it uses it.
TEST_F(CmdTest, ANullParameterIsNeverReady) {
  CCmd cmd(CellRecord());
  CParaItem* none = nullptr;
  cmd.m_aParas.Add(none);
  EXPECT_EQ(0, cmd.IsAllParaReady());
  EXPECT_EQ(0, cmd.IsMustGiveParaReady());
}

TEST_F(CmdTest, AValueLeftOutAsUnsafeMakesASelectedParameterNotReady) {
  const struct {
    const char* name;
    const char* value;
    int ready;
  } cases[] = {
      {"Mandatory", "a;b", 0},  // mandatory: always selected
      {"Modified", "a\"b", 0},  // set by name, so modified
      {"Mandatory", "a,b", 1},  // a comma is safe inside the quotes
      {"Bare", "1,2", 0},       // a decimal is written bare
      {"Bare", "12", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
    SCmd rec;
    // Starts with an acceptable value, so that in the rounds for the other two parameters it is
    // not the cause of a 0.
    AddPara(rec, {1, "M", "Mandatory", "ok", 1});
    AddPara(rec, {1, "O", "Modified", "", 0});
    AddPara(rec, {0, "B", "Bare", "", 0});
    CCmd cmd(rec);
    // Setting by name also marks the parameter, which selects the optional ones. Thus "1,2" in
    // Bare gives 0, and "12" gives 1.
    cmd.SetParaValue(c.name, c.value);
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
  }

  // An optional parameter that the command does not write holds up nothing.
  SCmd rec;
  AddPara(rec, {1, "O", "Optional", "a;b", 0});
  CCmd cmd(rec);
  EXPECT_EQ(1, cmd.IsAllParaReady());
  // The mark alone selects the parameter: the value "a;b" is unchanged, but it now has to be
  // written, and the answer turns from 1 to 0.
  cmd.GetParaArray().GetAt(0)->m_bModified = 1;
  EXPECT_EQ(0, cmd.IsAllParaReady());
}

}  // namespace
