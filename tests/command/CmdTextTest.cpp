// The text forms of a command: the MML command text in its three forms, the
// key strings and the restriction texts.
#include <gtest/gtest.h>

#include <functional>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;
using cmdtest::MakeRecord;

using testhost::kRestrictSeparator;

class CmdTextTest : public testing::Test {
 protected:
  // The command of the worked examples: CELLID decimal, mandatory, 12;
  // CELLNAME text, optional, modified, abc; LAC decimal, optional, not
  // modified, 5. No display names, so names shown are the MML names.
  static SCmd AddCell() {
    SCmd rec;
    rec.m_szCmdName = "ADD CELL";
    AddPara(rec, {0, "CELLID", "", "12", 1, 0, "", "", 1, 100});
    SParaItem* name = MakeRecord({1, "CELLNAME", "", "abc", 0});
    name->m_bModified = 1;
    rec.m_aParas.Add(name);
    AddPara(rec, {0, "LAC", "", "5", 0, 0, "", "", 1, 100});
    return rec;
  }

  static CMapStringToString Map(std::initializer_list<std::pair<const char*, const char*>> entries) {
    CMapStringToString map;
    for (const auto& entry : entries) map.SetAt(entry.first, entry.second);
    return map;
  }

  static CString Joined(std::initializer_list<const char*> pieces) {
    CString text;
    for (const char* piece : pieces) {
      if (!text.IsEmpty()) text += kRestrictSeparator;
      text += piece;
    }
    return text;
  }

  testhost::ScopedHostStrings strings_;
};

TEST_F(CmdTextTest, WorkedExamples) {
  CCmd cmd(AddCell());
  CMapStringToString m = Map({{"CELLID", "7"}, {"CELLNAME", "x"}, {"LAC", "9"}});
  CMapStringToString two = Map({{"CELLID", "7"}, {"CELLNAME", "x"}});
  CString paras("CELLID=12");

  EXPECT_STREQ("ADD CELL:CELLID=12,CELLNAME=\"abc\";", cmd.Format());
  EXPECT_STREQ("ADD CELL:CELLID=7,CELLNAME=x;", cmd.Format(&m));
  EXPECT_STREQ("", cmd.Format(&two));
  EXPECT_STREQ("ADD CELL:CELLID=12;", cmd.Format1(paras));
  EXPECT_STREQ("CELLID=12", paras);
  EXPECT_STREQ("CELLID=12,CELLNAME=abc,LAC=5;", cmd.FormatKeyString());
  EXPECT_STREQ("CELLID=12;", cmd.FormatMandatoryKeyString());
  EXPECT_STREQ(Joined({"\"CELLID=12\"", "\"CELLNAME=abc\"", "\"LAC=5\""}), cmd.GetRestrictDisplayValue());
  CStringArray names;
  cmd.CreateRestrictInfo(names);
  ASSERT_EQ(3, names.GetSize());
  EXPECT_STREQ("CELLID", names.GetAt(0));
  EXPECT_STREQ("CELLNAME", names.GetAt(1));
  EXPECT_STREQ("LAC", names.GetAt(2));

  SCmd bare;
  bare.m_szCmdName = "ADD CELL";
  CCmd empty(bare);
  CMapStringToString none;
  EXPECT_STREQ("ADD CELL:;", empty.Format());
  EXPECT_STREQ("ADD CELL:;", empty.Format(&none));
  EXPECT_STREQ(";", empty.FormatKeyString());
  EXPECT_STREQ(";", empty.FormatMandatoryKeyString());
  EXPECT_STREQ("", empty.GetRestrictDisplayValue());

  // Without a value or a default, the restriction text reports CELLNAME.
  cmdtest::SetTextValue(cmd, 1, "");
  cmd.GetParaArray().GetAt(1)->m_AttributeItem.m_szDefault.Empty();
  EXPECT_STREQ("CELLNAME is ", cmd.GetRestrictDisplayValue());
}

TEST_F(CmdTextTest, FormatWritesTheSelectedParametersWithAValue) {
  SCmd rec;
  rec.m_szCmdName = "SET";
  AddPara(rec, {1, "EMPTY", "", "", 1});                                // mandatory, no value
  AddPara(rec, {1, "FIXED", "", "", 0, 1, "CONST"});                    // constant
  AddPara(rec, {0, "RANGE", "", "0", 1, 0, "", "", 1, 10});             // mandatory, out of range
  AddPara(rec, {0, "KEY", "", "3"});                                    // locate key, below
  AddPara(rec, {0, "MAPPED", "", "a", 1, 0, "", "Replace[a=4, b=5]"});  // replaced
  AddPara(rec, {0, "OPTIONAL", "", "9"});                               // not selected
  rec.m_aParas.GetAt(3)->m_nLocateKey = 1;
  CCmd cmd(rec);
  EXPECT_STREQ("SET:FIXED=CONST,KEY=3,MAPPED=4;", cmd.Format());
  EXPECT_EQ(0, cmd.IsAllParaReady());  // Format() does not check readiness

  // The restriction display stops at the first parameter without a value.
  EXPECT_STREQ("EMPTY is ", cmd.GetRestrictDisplayValue());
}

TEST_F(CmdTextTest, AnOutOfRangeDecimalIsReportedByTheRestrictionDisplay) {
  SCmd rec;
  AddPara(rec, {0, "CELLID", "Cell", "12", 1, 0, "", "", 1, 10});
  CCmd cmd(rec);
  EXPECT_STREQ(":;", cmd.Format());
  EXPECT_STREQ("Cell is 12", cmd.GetRestrictDisplayValue());
}

TEST_F(CmdTextTest, MapValuesAreLookedUpByMmlNameAndReplaced) {
  SCmd rec;
  rec.m_szCmdName = "MOD";
  AddPara(rec, {0, "A", "", "", 1, 0, "", "Replace[on=1, off=0]"});
  AddPara(rec, {1, "B", "", "", 1});
  AddPara(rec, {1, "C", "", "", 0});
  CCmd cmd(rec);

  CMapStringToString wrongKey = Map({{"A", "on"}, {"b", "x"}, {"C", "y"}});
  EXPECT_STREQ("MOD:A=1;", cmd.Format(&wrongKey));  // B has no entry; C is not selected
  CMapStringToString empty = Map({{"A", ""}, {"B", "x"}, {"C", "y"}});
  EXPECT_STREQ("MOD:B=x;", cmd.Format(&empty));
  EXPECT_STREQ("", cmd.Format(nullptr));
  CMapStringToString four = Map({{"A", "1"}, {"B", "x"}, {"C", "y"}, {"D", "z"}});
  EXPECT_STREQ("", cmd.Format(&four));
}

TEST_F(CmdTextTest, MapValuesThatWouldBreakTheCommandGiveNoText) {
  const struct {
    const char* value;
    bool written;
  } cases[] = {
      {"plain", true},    {"\"a,b:c\"", true}, {"\"a\"\"b\"", true},   {"a b-c&d", true}, {"a;b", false},
      {"\"a;b\"", false}, {"a,b", false},      {"a:b", false},         {"\"abc", false},  {"\"a\"b\"", false},
      {"a\tb", false},    {"a\nb", false},     {"\"a\",\"b\"", false}, {"\"x\":", false},
  };
  SCmd rec;
  rec.m_szCmdName = "MOD";
  AddPara(rec, {1, "A", "", "", 1});
  AddPara(rec, {1, "B", "", "", 0});
  CCmd cmd(rec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    CMapStringToString map = Map({{"A", c.value}, {"B", "z"}});
    EXPECT_STREQ(c.written ? CString("MOD:A=") + c.value + ";" : CString(), cmd.Format(&map));
    // A value that the command does not write is not looked at.
    CMapStringToString unselected = Map({{"A", "ok"}, {"B", c.value}});
    EXPECT_STREQ("MOD:A=ok;", cmd.Format(&unselected));
  }
}

// The command's name, a selected parameter's MML name and a constant's
// value go into the text as the host wrote them. One that would end an item
// or the command early, as a separator or a control character does, makes
// every text form empty and the command not ready. A name also ends at an
// '=', and an MML name is one word, so it holds no blank either.
TEST_F(CmdTextTest, DefinitionTextsThatWouldBreakTheCommandGiveNoText) {
  enum class Kind { CommandName, MmlName, ConstantValue };
  const struct {
    Kind kind;
    const char* name;
    const char* alsoBreaking;
    const char* carried;
  } kinds[] = {{Kind::CommandName, "command name", "=", " &-\x80"},
               {Kind::MmlName, "MML name", "= ", "&-\x80"},
               {Kind::ConstantValue, "constant", "", " &=\x80\"a,b:c\""}};
  std::string separators = "\",;:\x7f";
  for (int code = 0; code < 0x20; ++code) separators += static_cast<char>(code);
  const auto command = [](Kind kind, const std::string& text) {
    const CString inserted(std::string_view(text.data(), text.size()));
    SCmd rec;
    rec.m_szCmdName = kind == Kind::CommandName ? CString("ADD ") + inserted : CString("ADD X");
    AddPara(rec, {1, "A", "a", "v", 1});
    AddPara(rec, {0, "C", "c", "", 0, 1, "1"});
    if (kind == Kind::MmlName) rec.m_aParas.GetAt(0)->m_szMMLName = CString("A") + inserted;
    if (kind == Kind::ConstantValue) rec.m_aParas.GetAt(1)->m_szConstValue = CString("1") + inserted + "2";
    return CCmd(rec);
  };
  // A value for each parameter, under its MML name.
  const auto MapFor = [](const CCmd& cmd) {
    CMapStringToString map;
    map.SetAt(cmd.GetParaArray().GetAt(0)->GetMMLName(), "x");
    map.SetAt("C", "1");
    return map;
  };
  for (const auto& kind : kinds) {
    for (const char ch : separators + kind.alsoBreaking) {
      SCOPED_TRACE(testing::Message() << kind.name << " with character " << static_cast<int>(ch));
      CCmd cmd = command(kind.kind, std::string(1, ch));
      CMapStringToString map = MapFor(cmd);
      CString paras("A=x");
      EXPECT_STREQ("", cmd.Format());
      EXPECT_STREQ("", cmd.Format(&map));
      EXPECT_STREQ("", cmd.Format1(paras));
      EXPECT_EQ(0, cmd.IsAllParaReady());
    }
    // What MML carries is written as it stands: '&', bytes above DEL, blanks
    // in a command name, and in a constant blanks, '=' and the separators
    // inside double quotes.
    SCOPED_TRACE(kind.name);
    CCmd cmd = command(kind.kind, kind.carried);
    CMapStringToString map = MapFor(cmd);
    EXPECT_NE("", cmd.Format());
    EXPECT_NE("", cmd.Format(&map));
    EXPECT_EQ(1, cmd.IsAllParaReady());
  }
  // A parameter that the command does not write does not stop it.
  SCmd rec;
  rec.m_szCmdName = "ADD X";
  AddPara(rec, {1, "A;B", "a", "v", 0});
  AddPara(rec, {1, "D", "d", "w", 1});
  CCmd cmd(rec);
  EXPECT_STREQ("ADD X:D=\"w\";", cmd.Format());
  EXPECT_EQ(1, cmd.IsAllParaReady());
}

// A command checks its definition texts once and again only when one of
// them may have changed: every way a host can write a definition text or
// what selects a parameter between two calls is seen by the next one.
TEST_F(CmdTextTest, ADefinitionTextMadeUnsafeAfterACheckStopsTheNextText) {
  // A (text, mandatory, "v"), C (constant "1"), and two that the command does
  // not write, each with a text that would break it: B with the MML name
  // "B;" and D with the constant value "x;y" while it is no constant.
  const auto build = [] {
    SCmd rec;
    rec.m_szCmdName = "ADD X";
    AddPara(rec, {1, "A", "a", "v", 1});
    AddPara(rec, {0, "C", "c", "", 0, 1, "1"});
    AddPara(rec, {1, "B;", "b", "w", 0});
    SParaItem* d = MakeRecord({1, "D", "d", "u", 0});
    d->m_szConstValue = "x;y";
    rec.m_aParas.Add(d);
    return CCmd(rec);
  };
  const auto para = [](CCmd& cmd, int index) { return cmd.m_aParas.GetAt(index); };
  const auto replaced = [&](CCmd& cmd, int index, const char* name) {
    CParaItem* item = para(cmd, index)->CreateCopy();
    item->m_szMMLName = name;
    delete para(cmd, index);
    cmd.m_aParas.SetAt(index, item);
  };
  const struct {
    const char* write;
    std::function<void(CCmd&)> apply;
  } writes[] = {
      {"command name assigned", [](CCmd& cmd) { cmd.m_szCmdName = "ADD;X"; }},
      {"command name appended", [](CCmd& cmd) { cmd.m_szCmdName += ","; }},
      {"command name SetAt", [](CCmd& cmd) { cmd.m_szCmdName.SetAt(3, ':'); }},
      {"command name through its buffer",
       [](CCmd& cmd) {
         cmd.m_szCmdName.GetBuffer(0)[1] = '=';
         cmd.m_szCmdName.ReleaseBuffer();
       }},
      {"MML name assigned", [&](CCmd& cmd) { para(cmd, 0)->m_szMMLName = "A B"; }},
      {"MML name appended", [&](CCmd& cmd) { para(cmd, 0)->m_szMMLName += "="; }},
      {"MML name SetAt", [&](CCmd& cmd) { para(cmd, 0)->m_szMMLName.SetAt(0, '\n'); }},
      {"MML name through its buffer",
       [&](CCmd& cmd) {
         para(cmd, 0)->m_szMMLName.GetBuffer(0)[0] = ',';
         para(cmd, 0)->m_szMMLName.ReleaseBuffer();
       }},
      {"MML name through a buffer not yet released",
       [&](CCmd& cmd) { para(cmd, 0)->m_szMMLName.GetBuffer(0)[0] = ';'; }},
      {"constant value assigned", [&](CCmd& cmd) { para(cmd, 1)->m_szConstValue = "1;"; }},
      {"constant value SetAt", [&](CCmd& cmd) { para(cmd, 1)->m_szConstValue.SetAt(0, '"'); }},
      {"constant value through its buffer",
       [&](CCmd& cmd) {
         para(cmd, 1)->m_szConstValue.GetBuffer(0)[0] = ',';
         para(cmd, 1)->m_szConstValue.ReleaseBuffer();
       }},
      {"parameter replaced in the array", [&](CCmd& cmd) { replaced(cmd, 0, "A;"); }},
      {"parameter assigned over",
       [&](CCmd& cmd) {
         *para(cmd, 0) = *para(cmd, 2);
         para(cmd, 0)->m_bMustGive = 1;
       }},
      {"unwritten parameter made mandatory", [&](CCmd& cmd) { para(cmd, 2)->m_bMustGive = 1; }},
      {"unwritten parameter modified", [&](CCmd& cmd) { para(cmd, 2)->m_bModified = 1; }},
      {"unwritten parameter made a key", [&](CCmd& cmd) { para(cmd, 2)->m_AttributeItem.m_nLocateKey = 1; }},
      {"unwritten parameter made a constant", [&](CCmd& cmd) { para(cmd, 2)->m_bConstant = 1; }},
      {"unsafe constant value made a constant", [&](CCmd& cmd) { para(cmd, 3)->m_bConstant = 1; }},
      {"command assigned a command",
       [&](CCmd& cmd) {
         CCmd other = build();
         other.m_szCmdName = "ADD\x7fX";
         cmd = other;
       }},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.write);
    CCmd cmd = build();
    ASSERT_STREQ("ADD X:A=\"v\",C=1;", cmd.Format());
    ASSERT_EQ(1, cmd.IsAllParaReady());
    write.apply(cmd);
    EXPECT_STREQ("", cmd.Format());
    EXPECT_EQ(0, cmd.IsAllParaReady());
    // A copy made after the write is checked as it stands.
    CCmd copy(cmd);
    EXPECT_STREQ("", copy.Format());
  }
  // A copy made after a check knows nothing wrongly of its own texts.
  CCmd cmd = build();
  ASSERT_STREQ("ADD X:A=\"v\",C=1;", cmd.Format());
  CCmd copy(cmd);
  copy.m_szCmdName.SetAt(0, ';');
  EXPECT_STREQ("", copy.Format());
  EXPECT_STREQ("ADD X:A=\"v\",C=1;", cmd.Format());
  // A text changed to another safe one is written as it now stands.
  para(cmd, 0)->m_szMMLName.SetAt(0, 'E');
  EXPECT_STREQ("ADD X:E=\"v\",C=1;", cmd.Format());
}

TEST_F(CmdTextTest, Format1WrapsTheTextAsItStands) {
  SCmd rec;
  rec.m_szCmdName = "LST";
  CCmd cmd(rec);
  CString empty;
  CString closed("A=1;");
  EXPECT_STREQ("LST:;", cmd.Format1(empty));
  EXPECT_STREQ("LST:A=1;;", cmd.Format1(closed));
}

TEST_F(CmdTextTest, MandatoryKeyStringClosesAfterTheLastMandatoryParameter) {
  SCmd rec;
  AddPara(rec, {1, "A", "", "1", 1});
  AddPara(rec, {1, "B", "", "2", 0});
  AddPara(rec, {1, "C", "", "", 1});
  AddPara(rec, {1, "D", "", "4", 0});
  CCmd cmd(rec);
  EXPECT_STREQ("A=1,C=;", cmd.FormatMandatoryKeyString());
  EXPECT_STREQ("A=1,B=2,C=,D=4;", cmd.FormatKeyString());
}

TEST_F(CmdTextTest, RestrictionDisplaySkipsNamesAlreadyWritten) {
  SCmd rec;
  AddPara(rec, {1, "CELLID", "", "1"});
  AddPara(rec, {1, "CELL", "", "2"});
  AddPara(rec, {1, "LAC", "", "3"});
  AddPara(rec, {1, "ID", "", "4"});  // last position, skipped: the separator before it stays
  CCmd cmd(rec);
  EXPECT_STREQ(Joined({"\"CELLID=1\"", "\"LAC=3\""}) + kRestrictSeparator, cmd.GetRestrictDisplayValue());
}

TEST_F(CmdTextTest, MissingHostStringsLeaveTheirPiecesOut) {
  CStringTable table = testhost::HostStrings();
  table.erase(IDS_RESTRICT_SEPARATOR);
  table.erase(IDS_RESTRICT_PATTERN);
  testhost::ScopedHostStrings strings(table);
  CCmd cmd(AddCell());
  EXPECT_STREQ("\"CELLID=12\"\"CELLNAME=abc\"\"LAC=5\"", cmd.GetRestrictDisplayValue());
  cmdtest::SetTextValue(cmd, 0, "500");
  EXPECT_STREQ("", cmd.GetRestrictDisplayValue());
}

TEST_F(CmdTextTest, RestrictInfoListsEveryParameterAndEmptiesTheArrayFirst) {
  SCmd rec;
  AddPara(rec, {1, "A", "Shown A"});
  AddPara(rec, {1, "B", "", "", 0, 1, "C"});
  CCmd cmd(rec);
  CStringArray names;
  names.Add(CString("stale"));
  cmd.CreateRestrictInfo(names);
  ASSERT_EQ(2, names.GetSize());
  EXPECT_STREQ("Shown A", names.GetAt(0));
  EXPECT_STREQ("B", names.GetAt(1));
}

}  // namespace
