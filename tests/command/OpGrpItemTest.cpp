// Operation groups: building from the host's record, deep copies, emptying.
#include <gtest/gtest.h>

#include "command/OpGrpItem.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;
using cmdtest::TextParaAt;

// Hand-made SOpGrpItem records are turned into COpGrpItem groups, which are then copied, assigned,
// emptied and refilled. Group() makes the full record and ExpectGroup() spells out what a group
// made from it must hold, so the two have to be changed together. Several tests change, empty or
// destroy a group and then run ExpectGroup() on what is left, which shows lost entries, leftovers
// and contents shared between groups.
class OpGrpItemTest : public testing::Test {
 protected:
  // The second text and number are derived from the first: Operation("remove", 20) also holds
  // "remove2" and 21. The four values differ, so a field lost or swapped in a copy shows.
  static tagOPERATION Operation(const char* text, int data) {
    tagOPERATION operation;
    operation.m_szOpText1 = text;
    operation.m_nOpData1 = data;
    operation.m_szOpText2 = CString(text) + "2";
    operation.m_nOpData2 = data + 1;
    return operation;
  }

  static SCmd Command(const char* name, const char* defaultText, int noDefault = 0) {
    SCmd rec;
    rec.m_szCmdName = name;
    rec.m_bNoDefault = noDefault;
    AddPara(rec, {1, "NAME", "Name", defaultText, 1});
    AddPara(rec, {0, "ID", "Id", "7", 0});
    return rec;
  }

  // Three commands under keys 1, 0x80000000 and 0xFFFFFFFF, two operations.
  static SOpGrpItem Group() {
    SOpGrpItem rec;
    rec.m_szGroupName = "Cells";
    rec.m_mapOperation[5] = Operation("add", 10);
    rec.m_mapOperation[0xFFFFFFFFu] = Operation("remove", 20);
    SCmd add = Command("ADD CELL", "north");
    SCmd rmv = Command("RMV CELL", "south");
    SCmd lst = Command("LST CELL", "east", 1);
    // Two of the keys have the top bit set and would be negative as a signed int, so they show
    // whether a DWORD key survives the copying unchanged.
    rec.m_mapCmd.SetAt(1, add);
    rec.m_mapCmd.SetAt(0x80000000u, rmv);
    rec.m_mapCmd.SetAt(0xFFFFFFFFu, lst);
    return rec;
  }

  static CCmd CommandAt(const COpGrpItem& group, DWORD key) {
    // ASSERT_TRUE cannot stand in a function that returns a value. A missing key is recorded as a
    // failure and a default command goes back to the caller.
    CCmd cmd;
    EXPECT_TRUE(group.m_mapCmd.Lookup(key, cmd)) << key;
    return cmd;
  }

  static void ExpectGroup(const COpGrpItem& group) {
    EXPECT_STREQ("Cells", group.m_szGroupName);
    // A failed ASSERT leaves only this function, not the test that called it. The counts are
    // checked before the entries, so a leftover entry fails as well as a missing one.
    ASSERT_EQ(2, group.m_mapOperation.GetCount());
    tagOPERATION operation;
    ASSERT_TRUE(group.m_mapOperation.Lookup(0xFFFFFFFFu, operation));
    EXPECT_STREQ("remove", operation.m_szOpText1);
    EXPECT_EQ(20, operation.m_nOpData1);
    EXPECT_STREQ("remove2", operation.m_szOpText2);
    EXPECT_EQ(21, operation.m_nOpData2);
    ASSERT_EQ(3, group.m_mapCmd.GetCount());
    const struct {
      DWORD key;
      const char* name;
      const char* value;
    } commands[] = {{1, "ADD CELL", "north"}, {0x80000000u, "RMV CELL", "south"}, {0xFFFFFFFFu, "LST CELL", ""}};
    for (const auto& c : commands) {
      SCOPED_TRACE(c.name);
      const CCmd cmd = CommandAt(group, c.key);
      EXPECT_STREQ(c.name, cmd.GetCmdName());
      ASSERT_EQ(2, cmd.GetParaCount());
      EXPECT_STREQ(c.value, TextParaAt(cmd, 0)->m_szRealValue);  // the record's m_bNoDefault is honoured
    }
  }

  testhost::ScopedHostStrings strings_;
};

TEST_F(OpGrpItemTest, OperationDefaultsAndCopy) {
  const tagOPERATION fresh;
  EXPECT_EQ(65535, fresh.m_nOpData1);
  EXPECT_EQ(0, fresh.m_nOpData2);
  EXPECT_TRUE(fresh.m_szOpText1.IsEmpty());
  EXPECT_TRUE(fresh.m_szOpText2.IsEmpty());
  tagOPERATION copy;
  copy = Operation("x", -1);
  EXPECT_STREQ("x", copy.m_szOpText1);
  EXPECT_EQ(-1, copy.m_nOpData1);
  EXPECT_STREQ("x2", copy.m_szOpText2);
  EXPECT_EQ(0, copy.m_nOpData2);
}

TEST_F(OpGrpItemTest, BuildingTurnsEveryCommandRecordIntoACommand) {
  const COpGrpItem empty;
  EXPECT_TRUE(empty.m_szGroupName.IsEmpty());
  EXPECT_EQ(0, empty.m_mapOperation.GetCount());
  EXPECT_EQ(0, empty.m_mapCmd.GetCount());

  SOpGrpItem rec;
  rec.m_szGroupName = "No commands";
  rec.m_mapOperation[3] = Operation("only", 1);
  const COpGrpItem withoutCommands(rec);
  EXPECT_EQ(0, withoutCommands.m_mapCmd.GetCount());
  EXPECT_EQ(1, withoutCommands.m_mapOperation.GetCount());

  ExpectGroup(COpGrpItem(Group()));
}

TEST_F(OpGrpItemTest, CopiesOwnTheirCommandsAndParameters) {
  auto source = std::make_unique<COpGrpItem>(Group());
  // Both ways of copying run while the source is alive, one into a new group and one into an
  // existing empty one.
  const COpGrpItem copied(*source);
  COpGrpItem assigned;
  assigned = *source;

  CCmd& original = source->m_mapCmd[1];
  CCmd& copy = assigned.m_mapCmd[1];
  EXPECT_NE(original.GetParaArray().GetAt(0), copy.GetParaArray().GetAt(0));
  original.SetParaValue("Name", "changed");
  EXPECT_STREQ("north", TextParaAt(copy, 0)->m_szRealValue);
  // From here the reference named original dangles. A copy that still pointed into the source
  // would now read freed parameters in the checks below.
  source.reset();

  ExpectGroup(copied);
  ExpectGroup(assigned);
}

TEST_F(OpGrpItemTest, AssigningARecordLeavesExactlyItsEntries) {
  SOpGrpItem other;
  // Keys 99 and 2 do not occur in Group(), so finding either after the assignment would mean that
  // the old entries were merged instead of replaced.
  other.m_szGroupName = "Old";
  other.m_mapOperation[99] = Operation("old", 1);
  other.m_mapCmd[2] = Command("OLD", "x");
  COpGrpItem group(other);

  group = Group();
  ExpectGroup(group);
  CCmd unused;
  EXPECT_FALSE(group.m_mapCmd.Lookup(2, unused));
  tagOPERATION operation;
  EXPECT_FALSE(group.m_mapOperation.Lookup(99, operation));
}

TEST_F(OpGrpItemTest, RemoveAllItemsEmptiesTheGroupForRefilling) {
  COpGrpItem group(Group());
  group.RemoveAllItems();
  EXPECT_TRUE(group.m_szGroupName.IsEmpty());
  EXPECT_EQ(0, group.m_mapOperation.GetCount());
  EXPECT_EQ(0, group.m_mapCmd.GetCount());
  group = Group();
  ExpectGroup(group);
}

TEST_F(OpGrpItemTest, SelfAssignmentChangesNothing) {
  COpGrpItem group(Group());
  // The address is kept because equal contents would not be enough: a group that cleared and
  // rebuilt itself could look the same but would hold a new parameter object.
  CParaItem* before = group.m_mapCmd[1].GetParaArray().GetAt(0);
  COpGrpItem& self = group;
  group = self;
  EXPECT_EQ(before, group.m_mapCmd[1].GetParaArray().GetAt(0));
  ExpectGroup(group);
}

}  // namespace
