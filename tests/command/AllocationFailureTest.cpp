// Every operation on records, commands and operation groups survives running
// out of memory at any point: the k-th allocation is made to fail, for
// k = 1, 2, ... until the operation completes. At every k nothing is
// leaked, the failure reaches the caller as std::bad_alloc, the source is
// unchanged, and a failed copy or assignment leaves its target as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "command/Cmd.h"
#include "command/OpGrpItem.h"
#include "model/ListPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"
#include "tests/support/allocation/FailingAllocation.h"

namespace {

using cmdtest::AddPara;
using cmdtest::ParaFields;
using testhost::FailEveryAllocation;

// A command with a parameter of every class: limits, a replace list, a
// format hint, an enumeration and bit field with defaults, a constant, an
// event subscription and a cross-parameter rule.
SCmd ReferenceRecord() {
  // SetUp and the test cases address these parameters by display name, such as "Cell ID" or
  // "Band", while the values given to Format use the short names, such as CELLID. A renamed
  // parameter must be changed there too.
  SCmd rec;
  rec.m_szCmdName = "ADD CELL";
  rec.m_szCmdDisplayName = "Add &cell";
  AddPara(rec, ParaFields{0, "CELLID", "Cell ID", "", 1, 0, "", "FORMAT:0..65535]", 0, 65535});
  AddPara(rec, ParaFields{1, "CELLNAME", "Cell name", "north", 1, 0, "", "Replace[a=b]"});
  AddPara(rec, ParaFields{0, "CI", "Cell identity", "Equal to Cell ID", 0, 0, "", "", 0, 65535});
  AddPara(rec, ParaFields{5, "NUM", "Number", "112", 0});
  AddPara(rec, ParaFields{6, "MASK", "Mask", "FF", 0});
  AddPara(rec, ParaFields{7, "DAY", "Day", "", 0});
  AddPara(rec, ParaFields{8, "TIME", "Time", "", 0});
  AddPara(rec, ParaFields{9, "IP", "Address", "10.0.0.1", 0});
  AddPara(rec, ParaFields{1, "VER", "Version", "", 0, 1, "V2"});
  AddPara(rec, ParaFields{3, "NBR", "Neighbour", "", 0, 0, "", "", 0, 0, "EVENT_ID=CELLS"});
  SParaItem* band = cmdtest::MakeRecord(ParaFields{3, "BAND", "Band", "GSM 900", 0});
  // Two values are needed: SetUp moves the band to DCS 1800, so the command under test differs
  // from its record.
  cmdtest::AddItems(*band, {cmdtest::EnumItem{"GSM900", "GSM 900", 1}, cmdtest::EnumItem{"DCS1800", "DCS 1800", 0}});
  rec.m_aParas.Add(band);
  SParaItem* bits = cmdtest::MakeRecord(ParaFields{4, "FEAT", "Features", "", 0});
  cmdtest::AddItems(*bits, {cmdtest::EnumItem{"MIMO", "MIMO", 1}, cmdtest::EnumItem{"DRX", "DRX", 2}});
  rec.m_aParas.Add(bits);
  return rec;
}

// Everything a command shows of itself, to compare a command before and
// after an operation.
std::string Fingerprint(CCmd& cmd) {
  // The modified flag is part of the text, so an operation that fails after changing only that
  // flag is still noticed.
  std::string text = std::string(cmd.GetCmdName()) + "|" + std::string(cmd.GetCmdDisplayName()) + "|" +
                     std::string(cmd.Format()) + "|" + std::to_string(cmd.GetParaCount());
  for (int i = 0; i < cmd.GetParaCount(); ++i) {
    CParaItem* item = cmd.GetParaArray().GetAt(i);
    text += "|" + std::string(item->GetDisplayMMLName()) + "=" + std::string(item->GetDisplayValue()) + "/" +
            std::to_string(item->m_bModified);
  }
  return text;
}

// A record is shown through a command built from it, with the record's own parameter count added.
// The call therefore allocates and must run where allocation works.
std::string Fingerprint(const SCmd& rec) {
  CCmd cmd(rec);
  return Fingerprint(cmd) + "|" + std::to_string(rec.m_aParas.GetSize());
}

std::string Fingerprint(COpGrpItem& group) {
  std::string text = std::string(group.m_szGroupName) + "|" + std::to_string(group.m_mapOperation.GetCount());
  // Only keys 0 to 3 are looked at, which covers the keys 1 and 2 used below. A command stored
  // under a higher key would not show.
  for (DWORD key = 0; key < 4; ++key) {
    // Made anew for each key, so nothing from the previous look-up can show under the next.
    CCmd cmd;
    if (group.m_mapCmd.Lookup(key, cmd)) text += "|" + std::to_string(key) + ":" + Fingerprint(cmd);
  }
  return text;
}

// Holds a record, a command built from it with values set, and their fingerprints from before the
// test. Each test runs its operations on these and compares the fingerprints afterwards.
class AllocationFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = ReferenceRecord();
    sourceCmd = CCmd(source);
    // The values are set before the fingerprints are taken, so the set values belong to the state
    // that must survive.
    sourceCmd.SetParaValue("Cell ID", "12");
    sourceCmd.SetParaValue("Cell name", "abc");
    sourceCmd.SetParaValue("Band", "DCS 1800");
    sourcePrint = Fingerprint(sourceCmd);
    recordPrint = Fingerprint(source);
    // A copy whose arrays a host has written through pointers: they are
    // never shared again, so copying it copies their elements.
    handedOut = sourceCmd;
    for (int i = 0; i < handedOut.GetParaCount(); ++i) {
      CParaItem* item = handedOut.m_aParas.GetAt(i);
      // The returned pointers are not used: asking for them is what marks the arrays as handed
      // out.
      item->m_AttributeItem.m_aEnumValue.GetData();
      item->m_AttributeItem.m_aEnumName.GetData();
      item->m_AttributeItem.m_aEnumDefault.GetData();
      // Only list parameters have these two arrays; for the other kinds the cast gives null.
      if (auto* list = dynamic_cast<CListPara*>(item)) {
        list->m_arrRealValue.GetData();
        list->m_arrOriginValue.GetData();
      }
    }
    // Another name and a single parameter make this record's fingerprint differ from the source's,
    // so an old target can be told from a new one.
    otherRecord.m_szCmdName = "RMV CELL";
    AddPara(otherRecord, ParaFields{0, "CELLID", "Cell ID", "7", 1});
  }
  // Checks both the command and its record, since an operation on one might reach data shared with
  // the other.
  void ExpectSourceUnchanged() {
    EXPECT_EQ(Fingerprint(sourceCmd), sourcePrint);
    EXPECT_EQ(Fingerprint(source), recordPrint);
  }

  // Declared first, so the strings exist before the records and commands are made and go only
  // after them.
  testhost::ScopedHostStrings strings;
  SCmd source;
  CCmd sourceCmd;
  CCmd handedOut;
  SCmd otherRecord;
  std::string sourcePrint, recordPrint;
};

// Each operation builds its result in a local object that is gone when the operation ends, so
// memory still held afterwards is a leak.
TEST_F(AllocationFailureTest, CopiesAndBuildsLeakNothingAndLeaveTheSourceAlone) {
  const struct {
    const char* name;
    std::function<void()> operation;
  } cases[] = {
      {"SCmd copy", [&] { SCmd copy(source); }},
      {"SParaItemArray copy", [&] { SParaItemArray copy(source.m_aParas); }},
      {"CParaItemArray copy", [&] { CParaItemArray copy(sourceCmd.m_aParas); }},
      {"CParaItemArray from records",
       [&] {
         CParaItemArray built;
         built = source.m_aParas;
       }},
      {"CCmd from a record", [&] { CCmd built(source); }},
      {"CCmd copy", [&] { CCmd copy(sourceCmd); }},
      {"CCmd copy of arrays handed out", [&] { CCmd copy(handedOut); }},
      {"CopyBySemantics", [&] { CCmd copy = sourceCmd.CopyBySemantics(); }},
      {"Format", [&] { sourceCmd.Format(); }},
      {"Format with values",
       [&] {
         // The map is filled inside the operation, so its own allocations are among those made to
         // fail.
         CMapStringToString values;
         values.SetAt("CELLID", "13");
         // The value contains quotation marks, so formatting has to deal with them as well.
         values.SetAt("CELLNAME", "\"south\"");
         sourceCmd.Format(&values);
       }},
      {"Format1",
       [&] {
         CString paras;
         sourceCmd.Format1(paras);
       }},
      {"key strings",
       [&] {
         sourceCmd.FormatKeyString();
         sourceCmd.FormatMandatoryKeyString();
       }},
      {"restriction text", [&] { sourceCmd.GetRestrictDisplayValue(); }},
      {"readiness",
       [&] {
         sourceCmd.IsAllParaReady();
         sourceCmd.IsMustGiveParaReady();
       }},
      {"reading values",
       [&] {
         CString value;
         CStringArray values;
         sourceCmd.GetParaValue("Cell name", value);
         sourceCmd.GetParaEnumVal("Band", values);
       }},
  };
  for (const auto& entry : cases) {
    // Names the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(entry.name);
    // There is nothing to prepare, and the completed flag is ignored: the source must be the same
    // whether the run failed or not.
    FailEveryAllocation({[] {}, [&] { entry.operation(); }, [&](bool) { ExpectSourceUnchanged(); }});
  }
}

// The target starts from the other record and takes over the source. After a failure it must show
// the old state in full, never a mixture of both.
TEST_F(AllocationFailureTest, AFailedAssignmentLeavesTheTargetAsItWas) {
  CCmd target;
  const struct {
    const char* name;
    std::function<void()> assign;
  } cases[] = {
      {"CCmd = CCmd", [&] { target = sourceCmd; }},
      {"CCmd = SCmd", [&] { target = source; }},
      {"CParaItemArray = CParaItemArray", [&] { target.m_aParas = sourceCmd.m_aParas; }},
      {"CParaItemArray = SParaItemArray", [&] { target.m_aParas = source.m_aParas; }},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    target = CCmd(otherRecord);
    const std::string before = Fingerprint(target);
    // One run without failures gives the expected result. It is measured because the cases differ:
    // assigning a command also changes the name to ADD CELL, while assigning the array alone
    // leaves RMV CELL.
    entry.assign();
    const std::string after = Fingerprint(target);
    // The target is set back for each attempt, or an attempt could start from the result of an
    // earlier one.
    FailEveryAllocation({[&] { target = CCmd(otherRecord); }, entry.assign,
                         [&](bool completed) {
                           ExpectSourceUnchanged();
                           // If the first allocation fails, the target must still match before;
                           // once the assignment completes it must match after.
                           EXPECT_EQ(Fingerprint(target), completed ? after : before);
                         }});
  }
}

// The same check for records and groups, whose assignment has to carry over a name, a map of
// operations and a map of commands together.
TEST_F(AllocationFailureTest, RecordsAndGroupsAssignWhollyOrNotAtAll) {
  SCmd targetRecord;
  COpGrpItem group;
  SOpGrpItem groupRecord;
  groupRecord.m_szGroupName = "Cells";
  tagOPERATION operation;
  groupRecord.m_mapOperation.SetAt(1, operation);
  // Two different commands, so a copy that stops after the first one has a fingerprint of its own.
  groupRecord.m_mapCmd.SetAt(1, source);
  groupRecord.m_mapCmd.SetAt(2, otherRecord);
  const COpGrpItem sourceGroup(groupRecord);
  // Fingerprint takes a group that is not const, so the const source is shown through a copy.
  COpGrpItem groupCopy(sourceGroup);
  const std::string groupPrint = Fingerprint(groupCopy);

  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> assign;
    // Each case supplies its own text, because the targets have different types. The plain copy
    // has no lasting target and returns an empty text.
    std::function<std::string()> print;
  } cases[] = {
      {"SCmd = SCmd", [&] { targetRecord = otherRecord; }, [&] { targetRecord = source; },
       [&] { return Fingerprint(targetRecord); }},
      {"COpGrpItem = SOpGrpItem", [&] { group = COpGrpItem(); }, [&] { group = groupRecord; },
       [&] { return Fingerprint(group); }},
      {"COpGrpItem = COpGrpItem", [&] { group = COpGrpItem(); }, [&] { group = sourceGroup; },
       [&] { return Fingerprint(group); }},
      {"COpGrpItem copy", [] {}, [&] { COpGrpItem copy(sourceGroup); }, [&] { return std::string(); }},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    entry.prepare();
    const std::string before = entry.print();
    entry.assign();
    const std::string after = entry.print();
    FailEveryAllocation({entry.prepare, entry.assign, [&](bool completed) {
                           EXPECT_EQ(entry.print(), completed ? after : before);
                           // A fresh copy shows whether the source group is still whole, as it
                           // cannot be printed directly.
                           COpGrpItem copy(sourceGroup);
                           EXPECT_EQ(Fingerprint(copy), groupPrint);
                           EXPECT_EQ(Fingerprint(source), recordPrint);
                         }});
  }
}

// Unlike assignment, setting values is not checked for an unchanged target after a failure, only
// for leaks and for the source.
TEST_F(AllocationFailureTest, SettingValuesLeaksNothing) {
  // The command is made inside the run, so that what a failed run leaves
  // shows once it is gone.
  FailEveryAllocation({[] {},
                       [&] {
                         CCmd cmd(sourceCmd);
                         // A long value needs memory of its own, which gives the run an allocation
                         // to fail while the value is set.
                         cmd.SetParaValue("Cell name", "a long name that does not fit in a short string");
                         CStringArray bands;
                         bands.Add("GSM 900");
                         // The band is set from an array here, a different way in from the single
                         // string used in SetUp.
                         cmd.SetParaValue("Band", bands);
                         // Takes the values from the source's own array, so the check that follows
                         // also shows that reading them left the source alone.
                         cmd.SetValuesFromParaArray(sourceCmd.m_aParas);
                       },
                       [&](bool) { ExpectSourceUnchanged(); }});
}

}  // namespace
