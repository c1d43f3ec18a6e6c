// A command keeps each parameter's item of the text it wrote last and writes
// it again only once something it was written from has changed. A host may
// write any public member between two texts; the second text is always what
// a copy of the command, which has kept nothing, writes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"
#include "tests/support/allocation/FailingAllocation.h"

namespace {

using cmdtest::AddPara;
using cmdtest::MakeRecord;
using cmdtest::ParaFields;

// The positions of the command's parameters, one of every class.
enum Position { kName, kLac, kPower, kIp, kPn, kHex, kDay, kTime, kBand, kFeatures, kVersion, kOptional };

// Every test starts from the command that Build makes and judges later texts against kWritten or
// against the text of a copy. The helpers look a parameter up by position at each call, so after a
// parameter is replaced they reach the new object, and after one is removed the positions behind
// it are off by one.
class KeptItemsTest : public testing::Test {
 protected:
  // Adds the parameters in the order of the Position enumeration, which the helpers index by;
  // adding one here without its enumerator at the same place makes the casts below reach an object
  // of another class.
  static CCmd Build() {
    SCmd rec;
    rec.m_szCmdName = "ADD CELL";
    AddPara(rec, ParaFields{1, "NAME", "Name", "north", 1});
    // 50 lies inside the limits 1 to 100, so a table row can push it out from either side: a
    // maximum of 10 or a minimum of 60.
    AddPara(rec, ParaFields{0, "LAC", "Lac", "50", 1, 0, "", "", 1, 100});
    // The value LOW is replaced by 10 through the remark, and it is the replaced value that the
    // limits 0 to 50 apply to. Lowering the maximum to 5 therefore changes the text although LOW
    // itself is no number.
    AddPara(rec, ParaFields{0, "PWR", "Power", "LOW", 1, 0, "", "Replace[LOW=10, HIGH=43]", 0, 50});
    AddPara(rec, ParaFields{9, "IP", "Address", "10.0.0.1", 1});
    AddPara(rec, ParaFields{5, "PN", "Pn", "12", 1});
    AddPara(rec, ParaFields{6, "HEX", "Hex", "FF", 1});
    AddPara(rec, ParaFields{7, "DAY", "Day", "", 1});
    AddPara(rec, ParaFields{8, "TIME", "Time", "", 1});
    SParaItem* band = MakeRecord(ParaFields{3, "BAND", "Band", "", 1});
    // Both items start in state 1, so both are written. The comma in X,Y is accepted while the
    // items come from the record; a row below sets an event subscription, after which the same
    // item is refused.
    cmdtest::AddItems(*band, {cmdtest::EnumItem{"GSM900", "GSM 900", 1}, cmdtest::EnumItem{"X,Y", "X Y", 1}});
    rec.m_aParas.Add(band);
    SParaItem* bits = MakeRecord(ParaFields{4, "FEAT", "Features", "", 1});
    cmdtest::AddItems(*bits, {cmdtest::EnumItem{"MIMO", "MIMO", 0}, cmdtest::EnumItem{"DRX", "DRX", 0}});
    rec.m_aParas.Add(bits);
    // VER is written for being a constant, with its constant value. OPT is neither mandatory,
    // modified, a key nor a constant, so it stays out of the text until a row changes one of
    // these.
    AddPara(rec, ParaFields{1, "VER", "Version", "", 0, 1, "V2"});
    AddPara(rec, ParaFields{1, "OPT", "Optional", "o", 0});
    CCmd cmd(rec);
    // ParaFields carries no date or item state, so these are set on the finished objects. Date()
    // reaches only the DAY parameter, hence the separate cast for TIME.
    Date(cmd).m_dtValue.SetDate(2024, 5, 1);
    static_cast<CDTPara*>(cmd.m_aParas.GetAt(kTime))->m_dtValue.SetTime(13, 5, 0);
    // Only the first bit gets a state here, which gives FEAT=MIMO-1. DRX stays out of the text
    // until a row sets its state as well.
    Features(cmd).m_arrRealValue.SetAt(0, 1);
    return cmd;
  }

  static CParaItem& At(CCmd& cmd, int index) { return *cmd.m_aParas.GetAt(index); }
  // The cast is unchecked, so the index must name a parameter whose class derives from CTextPara:
  // not DAY, TIME, BAND or FEAT.
  static CTextPara& Text(CCmd& cmd, int index = kName) { return *static_cast<CTextPara*>(cmd.m_aParas.GetAt(index)); }
  static CDTPara& Date(CCmd& cmd) { return *static_cast<CDTPara*>(cmd.m_aParas.GetAt(kDay)); }
  static CListPara& Band(CCmd& cmd) { return *static_cast<CListPara*>(cmd.m_aParas.GetAt(kBand)); }
  static CBitPara& Features(CCmd& cmd) { return *static_cast<CBitPara*>(cmd.m_aParas.GetAt(kFeatures)); }

  // The text of an unchanged Build() command. It must follow any change made there, since the
  // tests compare with it before they write anything.
  static constexpr const char* kWritten =
      "ADD CELL:NAME=\"north\",LAC=50,PWR=10,IP=\"10.0.0.1\",PN=K'12,HEX=H'FF,DAY=2024&5&1,TIME=13&5,"
      "BAND=GSM900&X,Y,FEAT=MIMO-1,VER=V2;";

  // The replace keyword is among these host strings, so they have to be in place before a test
  // builds and formats its command.
  testhost::ScopedHostStrings strings_;
};

// Each row gets a new command that has already kept its text, makes one write, and then expects
// the command to give the same text as a copy of it. A new public member that a writer reads needs
// a row here.
TEST_F(KeptItemsTest, EveryWriteOfAMemberThatAWriterReadsShowsInTheNextText) {
  // The copy is taken first because the old parameter is its source. The array does not free what
  // SetAt overwrites, so the old object is deleted by hand.
  const auto replaced = [](CCmd& cmd, int index, const char* value) {
    // The new parameter may take the old one's address.
    CParaItem* item = At(cmd, index).CreateCopy();
    delete cmd.m_aParas.GetAt(index);
    static_cast<CTextPara*>(item)->m_szRealValue = value;
    cmd.m_aParas.SetAt(index, item);
  };
  // Rows marked false make a write that must not show in the text, such as a new default. They
  // catch a command that takes up something it should not read.
  const struct {
    const char* write;
    bool changes;  // whether the text written afresh differs
    std::function<void(CCmd&)> apply;
  } writes[] = {
      {"text value assigned", true, [](CCmd& cmd) { Text(cmd).m_szRealValue = "south"; }},
      {"text value SetAt", true, [](CCmd& cmd) { Text(cmd).m_szRealValue.SetAt(0, 'N'); }},
      {"text value appended", true, [](CCmd& cmd) { Text(cmd).m_szRealValue += "ern"; }},
      {"text value through its buffer", true,
       [](CCmd& cmd) {
         // Writes straight into the characters, turning north into forth with no assignment for
         // the command to notice. The row after this one leaves out ReleaseBuffer on purpose.
         Text(cmd).m_szRealValue.GetBuffer(0)[0] = 'f';
         Text(cmd).m_szRealValue.ReleaseBuffer();
       }},
      {"text value through a buffer not yet released", true,
       [](CCmd& cmd) { Text(cmd).m_szRealValue.GetBuffer(0)[1] = 'a'; }},
      {"text value made unsafe", true, [](CCmd& cmd) { Text(cmd).m_szRealValue = "a\"b"; }},
      {"text value assigned the empty text", true, [](CCmd& cmd) { Text(cmd).m_szRealValue = CString(); }},
      {"text value moved from", true, [](CCmd& cmd) { const CString taken(std::move(Text(cmd).m_szRealValue)); }},
      {"text value moved into", true,
       [](CCmd& cmd) {
         // Moving hands over the characters of another string, so the member changes without a
         // copy being made.
         CString value("west");
         Text(cmd).m_szRealValue = std::move(value);
       }},
      {"text value assigned the same text anew", false, [](CCmd& cmd) { Text(cmd).m_szRealValue = CString("north"); }},
      {"text value shared with a parameter not written, which is then written", false,
       [](CCmd& cmd) {
         // After the assignment the two strings may share their characters. Changing the first
         // letter of OPT must leave NAME as north, and OPT is not written, so the text stays the
         // same.
         Text(cmd, kOptional).m_szRealValue = Text(cmd).m_szRealValue;
         Text(cmd, kOptional).m_szRealValue.SetAt(0, 's');
       }},
      {"limits of a text, which are not checked", false, [](CCmd& cmd) { At(cmd, kName).m_AttributeItem.m_nMax = 1; }},
      {"constant value of a parameter that is not a constant", false,
       [](CCmd& cmd) { At(cmd, kName).m_szConstValue = "K"; }},
      {"constant value assigned the empty text", true, [](CCmd& cmd) { At(cmd, kVersion).m_szConstValue = CString(); }},
      {"MML name moved into", true,
       [](CCmd& cmd) {
         CString name("MYNAME");
         At(cmd, kName).m_szMMLName = std::move(name);
       }},
      {"text written bare", true, [](CCmd& cmd) { Text(cmd).m_bNoQuote = 1; }},
      {"text not valid", true, [](CCmd& cmd) { Text(cmd).m_bValid = 0; }},
      {"text made a constant", true,
       [](CCmd& cmd) {
         // NAME has an empty constant value in Build(), so both members are set: the first selects
         // the constant, the second gives the 7 to write.
         Text(cmd).m_bConstant = 1;
         Text(cmd).m_szConstValue = "7";
       }},
      {"constant value SetAt", true, [](CCmd& cmd) { Text(cmd, kVersion).m_szConstValue.SetAt(1, '3'); }},
      {"constant no longer a constant", true, [](CCmd& cmd) { Text(cmd, kVersion).m_bConstant = 0; }},
      {"MML name SetAt", true, [](CCmd& cmd) { At(cmd, kName).m_szMMLName.SetAt(0, 'M'); }},
      {"remark given a replace list", true, [](CCmd& cmd) { At(cmd, kName).m_szRemark = "Replace[\"north\"=N]"; }},
      {"replacement changed in place", true, [](CCmd& cmd) { At(cmd, kPower).m_szRemark.SetAt(12, '2'); }},
      {"type code read as a decimal with limits", true,
       [](CCmd& cmd) {
         // The object remains a CTextPara and only its type code changes. The limits 1 to 5, which
         // a text ignores, then apply to north.
         At(cmd, kName).m_nParaType = 0;
         At(cmd, kName).m_AttributeItem.m_nMin = 1;
         At(cmd, kName).m_AttributeItem.m_nMax = 5;
       }},
      {"decimal value", true, [](CCmd& cmd) { Text(cmd, kLac).m_szRealValue = "51"; }},
      {"maximum below the value", true, [](CCmd& cmd) { At(cmd, kLac).m_AttributeItem.m_nMax = 10; }},
      {"minimum above the value", true, [](CCmd& cmd) { At(cmd, kLac).m_AttributeItem.m_nMin = 60; }},
      {"replaced value out of a new range", true, [](CCmd& cmd) { At(cmd, kPower).m_AttributeItem.m_nMax = 5; }},
      {"address value", true, [](CCmd& cmd) { Text(cmd, kIp).m_szRealValue = "10.0.0.2"; }},
      {"prefixed value", true, [](CCmd& cmd) { Text(cmd, kPn).m_szRealValue = "13"; }},
      {"hexadecimal not valid", true, [](CCmd& cmd) { At(cmd, kHex).m_bValid = 0; }},
      {"date set", true, [](CCmd& cmd) { Date(cmd).m_dtValue.SetDate(2025, 12, 31); }},
      {"date bits written", true, [](CCmd& cmd) { Date(cmd).m_dtValue.m_dt += 1.0; }},
      {"date status null", true, [](CCmd& cmd) { Date(cmd).m_dtValue.SetStatus(COleDateTime::null); }},
      {"date read as a time", true, [](CCmd& cmd) { Date(cmd).m_nParaType = 8; }},
      {"item state SetAt", true, [](CCmd& cmd) { Band(cmd).m_arrRealValue.SetAt(1, 0); }},
      {"item state through a reference", true, [](CCmd& cmd) { Band(cmd).m_arrRealValue.ElementAt(0) = 0; }},
      {"item MML value SetAt", true, [](CCmd& cmd) { Band(cmd).m_AttributeItem.m_aEnumValue.SetAt(0, "GSM850"); }},
      {"item MML value through a reference", true,
       [](CCmd& cmd) { Band(cmd).m_AttributeItem.m_aEnumValue.ElementAt(0).SetAt(0, 'g'); }},
      {"items from the host, which refuses an unsafe one", true,
       [](CCmd& cmd) { Band(cmd).m_AttributeItem.m_szEventSubscribe = "EVENT_ID=CELLS"; }},
      {"bit set off", true, [](CCmd& cmd) { Features(cmd).m_arrRealValue.SetAt(0, 0); }},
      {"bit given", true, [](CCmd& cmd) { Features(cmd).m_arrRealValue.SetAt(1, 1); }},
      {"optional parameter modified", true, [](CCmd& cmd) { At(cmd, kOptional).m_bModified = 1; }},
      {"optional parameter made a key", true, [](CCmd& cmd) { At(cmd, kOptional).m_AttributeItem.m_nLocateKey = 1; }},
      {"mandatory parameter made optional", true, [](CCmd& cmd) { At(cmd, kName).m_bMustGive = 0; }},
      {"value set by name", true, [](CCmd& cmd) { cmd.SetParaValue("Name", "east"); }},
      {"default changed", false, [](CCmd& cmd) { At(cmd, kName).m_AttributeItem.m_szDefault = "west"; }},
      {"display name changed", false, [](CCmd& cmd) { At(cmd, kName).m_AttributeItem.m_szDisplayName = "N"; }},
      {"origin value changed", false, [](CCmd& cmd) { Text(cmd).m_szOriginValue = "x"; }},
      {"parameter replaced in the array", true, [&](CCmd& cmd) { replaced(cmd, kName, "west"); }},
      {"parameter replaced through a reference", true,
       [](CCmd& cmd) {
         // Stores the new pointer through the reference that ElementAt returns, so the array sees
         // no SetAt call and the command has to notice the other object by itself.
         CTextPara* item = static_cast<CTextPara*>(At(cmd, kName).CreateCopy());
         item->m_szRealValue = "up";
         delete cmd.m_aParas.GetAt(kName);
         cmd.m_aParas.ElementAt(kName) = item;
       }},
      {"parameter assigned over", true, [](CCmd& cmd) { Text(cmd) = Text(cmd, kIp); }},
      {"parameter removed", true,
       [](CCmd& cmd) {
         // RemoveAt takes out the pointer only, so the object is deleted first. LAC then moves to
         // position 0 and becomes the first item, with no comma before it.
         delete cmd.m_aParas.GetAt(kName);
         cmd.m_aParas.RemoveAt(kName);
       }},
      {"command name", true, [](CCmd& cmd) { cmd.m_szCmdName = "MOD CELL"; }},
      {"command assigned a command", true,
       [](CCmd& cmd) {
         // other is gone when this function returns, so the assignment has to give cmd parameters
         // of its own.
         CCmd other = Build();
         Text(other).m_szRealValue = "other";
         cmd = other;
       }},
      {"host's replace keyword longer", true,
       [](CCmd& /*cmd*/) {
         // Touches no member of the command: only the host's table changes, and with it how the
         // remark of PWR is read.
         CStringTable table = testhost::HostStrings();
         table[IDS_REPLACE_KEYWORD] = "Replace[";
         AfxSetHostStringTable(table);
       }},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.write);
    // Declared inside the loop so that a host table installed by one row, as the last one does,
    // stays within that row.
    testhost::ScopedHostStrings strings;
    CCmd cmd = Build();
    ASSERT_STREQ(kWritten, cmd.Format());
    // Formatted twice because items are kept from the second text on; after a single call the
    // write would not meet a kept text.
    ASSERT_STREQ(kWritten, cmd.Format());
    write.apply(cmd);
    // The copy has kept nothing, so its text is the expected one for whatever state the row left.
    const CString fresh = CCmd(cmd).Format();
    // Checks the row itself: if a write meant to show left the text equal to kWritten, the
    // comparisons below would pass without testing anything.
    EXPECT_EQ(write.changes, fresh != kWritten) << fresh;
    EXPECT_STREQ(fresh, cmd.Format());
    // And again, from what the second text kept.
    EXPECT_STREQ(fresh, cmd.Format());
  }
}

// Lets single items shrink, vanish, grow and return, so that the items after them must move and
// the commas must be set anew.
TEST_F(KeptItemsTest, ItemsKeptAroundARewrittenOneStayInPlace) {
  CCmd cmd = Build();
  ASSERT_STREQ(kWritten, cmd.Format());
  ASSERT_STREQ(kWritten, cmd.Format());
  // The changes add up, as nothing is put back between them. The address goes from 8 characters to
  // 7, NAME drops out and later returns in front of LAC, and PN grows from 2 digits to 39. HEX and
  // IP are empty at the end.
  const struct {
    int index;
    const char* value;
  } values[] = {{kIp, "1.2.3.4"}, {kName, ""}, {kPn, "123456789012345678901234567890123456789"},
                {kName, "n"},     {kHex, ""},  {kIp, ""},
                {kName, "north"}};
  for (const auto& value : values) {
    SCOPED_TRACE(value.value);
    Text(cmd, value.index).m_szRealValue = value.value;
    EXPECT_STREQ(CCmd(cmd).Format(), cmd.Format());
    // The second comparison covers what was kept while the first text was being rewritten.
    EXPECT_STREQ(CCmd(cmd).Format(), cmd.Format());
  }
}

TEST_F(KeptItemsTest, ATextCutShortByLackOfMemoryLeavesNothingWrongKept) {
  CCmd cmd = Build();
  // From a text written with short values, a hexadecimal value and then the
  // constant grow, together by more than the room that the last text
  // leaves: writing fails after the items between them have moved on. The
  // values are shared with these, so that no value is freed when the
  // command lets one go.
  const CString shortHex("FF");
  // 26 characters against 2, and the long constant is 26 against 2 as well, so the text grows by
  // 48. The growth of HEX shifts DAY, TIME, BAND and FEAT by 24 before VER needs its own 24.
  const CString longHex("0123456789ABCDEF0123456789");
  const CString shortVersion("V2");
  const CString longVersion("V0123456789012345678901234");
  const auto shortValues = [&] {
    Text(cmd, kHex).m_szRealValue = shortHex;
    At(cmd, kVersion).m_szConstValue = shortVersion;
  };
  testhost::FailEveryAllocation({[&] {
                                   // Brings back the short values whatever the command held
                                   // before, so that both comparisons with kWritten hold and a
                                   // short text is kept.
                                   shortValues();
                                   // The second text is the one kept.
                                   ASSERT_STREQ(kWritten, cmd.Format());
                                   ASSERT_STREQ(kWritten, cmd.Format());
                                   Text(cmd, kHex).m_szRealValue = longHex;
                                   At(cmd, kVersion).m_szConstValue = longVersion;
                                 },
                                 [&] { cmd.Format(); },
                                 [&](bool) {
                                   // Whatever the interrupted call left behind, the next text must
                                   // equal that of a copy, and going back to the short values must
                                   // give the first text again.
                                   EXPECT_STREQ(CCmd(cmd).Format(), cmd.Format());
                                   shortValues();
                                   EXPECT_STREQ(kWritten, cmd.Format());
                                 }});
}

// Writes a different text on every call.
class CCountingText : public CTextPara {
 public:
  // The result depends on a counter that the command cannot know of, so a text put together from a
  // kept item would repeat an old number.
  CString Format(int /*nOmitDefault*/) override {
    CString text;
    text.Format("%d", ++m_calls);
    return text;
  }
  // Also shows how often Format ran: the expected 1, 2 and 3 mean exactly one call for each text.
  int m_calls = 0;
};

TEST_F(KeptItemsTest, AHostsFormatIsCalledForEveryText) {
  CCmd cmd = Build();
  CParaItem* counting = new CCountingText();
  counting->m_szMMLName = "N";
  counting->m_bMustGive = 1;
  delete cmd.m_aParas.GetAt(kName);
  cmd.m_aParas.SetAt(kName, counting);
  // find returning 0 means that the text starts with these characters; the items after LAC are not
  // compared. The number has no quotes because the text is what this class's own Format returns.
  EXPECT_EQ(0, std::string(cmd.Format()).find("ADD CELL:N=1,LAC=50,"));
  EXPECT_EQ(0, std::string(cmd.Format()).find("ADD CELL:N=2,LAC=50,"));
  EXPECT_EQ(0, std::string(cmd.Format()).find("ADD CELL:N=3,LAC=50,"));
  // Its item, which is never kept, leaves the text once it is not written.
  counting->m_bMustGive = 0;
  EXPECT_EQ(0, std::string(cmd.Format()).find("ADD CELL:LAC=50,"));
}

// An unchanged command gives the text it kept; what the caller does with it
// changes neither the next text nor what is kept.
TEST_F(KeptItemsTest, ATextGivenAgainIsTheCallersOwn) {
  CCmd cmd = Build();
  ASSERT_STREQ(kWritten, cmd.Format());
  ASSERT_STREQ(kWritten, cmd.Format());
  CString given = cmd.Format();
  ASSERT_STREQ(kWritten, given);
  // Changes the caller's string by SetAt and by appending. If it still shared its characters with
  // the kept text, the next Format would return them changed.
  given.SetAt(0, 'M');
  given += "X";
  EXPECT_STREQ(kWritten, cmd.Format());
  CString locked = cmd.Format();
  // The buffer is still open during the next Format, so the command must not hand out or read the
  // characters that this caller is writing to.
  locked.GetBuffer(0)[0] = 'D';
  EXPECT_STREQ(kWritten, cmd.Format());
  locked.ReleaseBuffer();
  // Changing one parameter makes the command build its text from the other kept items, which shows
  // that those were not harmed either.
  Text(cmd).m_szRealValue = "south";
  EXPECT_STREQ(CCmd(cmd).Format(), cmd.Format());
  EXPECT_STREQ(CCmd(cmd).Format(), cmd.Format());
}

// Writes its command's text, in which it writes nothing itself.
class CNestedText : public CTextPara {
 public:
  // The command's Format calls this method, which calls the command's Format, which calls this
  // method again. The inner call finds m_inside set and returns an empty text, so the inner
  // command leaves the parameter out and the recursion ends.
  CString Format(int /*nOmitDefault*/) override {
    if (m_cmd == nullptr || m_inside) return CString();
    m_inside = true;
    const CString text = CString("\"") + m_cmd->Format() + "\"";
    // Cleared again so that the next text of the command gets the nested text too.
    m_inside = false;
    return text;
  }
  // Not owned: it points back to the command that holds this object. While it is null the
  // parameter writes nothing, so the object can be added before the pointer is set.
  CCmd* m_cmd = nullptr;
  bool m_inside = false;
};

// A host's Format that writes its own command's text while the command is
// writing it gets that text, and the outer text stays whole.
TEST_F(KeptItemsTest, AFormatWrittenInsideItsOwnCommandsFormatKeepsBothWhole) {
  SCmd rec;
  rec.m_szCmdName = "SET";
  AddPara(rec, ParaFields{1, "A", "a", "x", 1});
  CCmd cmd(rec);
  auto* nested = new CNestedText();
  nested->m_szMMLName = "N";
  nested->m_bMustGive = 1;
  CParaItem* added = nested;
  cmd.m_aParas.Add(added);
  EXPECT_STREQ("SET:A=\"x\";", cmd.Format());  // nothing yet to write inside
  nested->m_cmd = &cmd;
  // The inner Format runs in the middle of the outer one and uses the same kept items. Repeating
  // the call shows that neither left something wrong for the next text.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    EXPECT_STREQ("SET:A=\"x\",N=\"SET:A=\"x\";\";", cmd.Format());
  }
}

}  // namespace
