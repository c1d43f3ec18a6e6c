// Look-ups by name through the command's index of display names: every write
// to the public parameter array, to an item, to its display name or to its
// constant flag between two look-ups is seen by the second one, which gives
// what a scan of the parameters in order gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "command/Cmd.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"
#include "tests/support/allocation/FailingAllocation.h"

namespace {

using cmdtest::AddPara;
using cmdtest::SetTextValue;

// The rule itself: the first parameter, in order, that IsMatch accepts.
const CParaItem* ScannedMatch(const CCmd& cmd, const char* name) {
  // An index position may hold a null pointer, so it is skipped, not treated as the end. The first
  // accepted item wins: with two parameters named Twin at 2 and 3 the answer is the one at 2, and
  // nullptr stands for no match.
  for (int i = 0; i < cmd.GetParaCount(); ++i) {
    const CParaItem* item = cmd.GetParaArray().GetAt(i);
    if (item != nullptr && item->IsMatch(CString(name))) return item;
  }
  return nullptr;
}

// The value that a look-up by name reads, or "-" when nothing matches.
std::string LookedUp(const CCmd& cmd, const char* name) {
  // The dash cannot be mistaken for a real answer, because the values that the tests store are
  // either a v with a number or the word new.
  CString value;
  return cmd.GetParaValue(name, value) ? std::string(value) : std::string("-");
}

// The command under test is a member that the tests write to directly. SetUp can be called again
// in the middle of a test, since it assigns a whole new command over the old one.
class ParaIndexTest : public testing::Test {
 protected:
  // Text parameters whose values name their positions: v0 to v8.
  void SetUp() override {
    SCmd rec;
    rec.m_szCmdName = "ADD CELL";
    // The positions matter to the expectations below: 0 and 6 share a name, as do 2 and 3,
    // position 1 matches only once its white space is trimmed, and 7 and 8 both count as empty
    // names.
    const char* names[] = {"Cell ID", " Cell name ", "Twin", "Twin", "Fixed", "Band", "Cell ID", "", "  "};
    for (const char* name : names) AddPara(rec, {1, "P", name});
    // The flag is set in the record, before the command is made from it, so the command starts out
    // with Fixed as a constant and its look-up gives no match.
    rec.m_aParas.GetAt(4)->m_bConstant = 1;
    cmd = CCmd(rec);
    // A value stays with its item when the item is moved, so after a reordering the answer v6
    // still means the item that began at position 6.
    for (int i = 0; i < cmd.GetParaCount(); ++i) SetTextValue(cmd, i, ("v" + std::to_string(i)).c_str());
  }

  // The pointer belongs to the command. It must be fetched again after SetUp or after a write that
  // deletes the item.
  CParaItem* Item(int nIndex) { return cmd.m_aParas.GetAt(nIndex); }
  // Returning a reference lets a test change the name in place, without any call to the command
  // that could tell it of the change.
  CString& Name(int nIndex) { return Item(nIndex)->m_AttributeItem.m_szDisplayName; }
  // A new text parameter named name with the value "new".
  static CParaItem* NewItem(const char* name) {
    // The caller owns the new item until it is stored in the command's array.
    CTextPara* item = new CTextPara();
    item->m_AttributeItem.m_szDisplayName = name;
    item->m_szRealValue = "new";
    return item;
  }
  // Puts item at nIndex, deleting the one it replaces.
  void Replace(int nIndex, CParaItem* item) {
    // The old pointer has to be read before SetAt overwrites the slot, or there would be nothing
    // left to delete.
    CParaItem* old = Item(nIndex);
    cmd.m_aParas.SetAt(nIndex, item);
    delete old;
  }
  // Both the look-up and the scan are held against the expected text, so a wrong entry in a test's
  // table shows up as a failure of the scan too. The cast requires that the parameters in cmd are
  // text parameters.
  void ExpectLookUp(const char* name, const char* expected) {
    SCOPED_TRACE(std::string("looking up \"") + name + "\"");
    EXPECT_EQ(expected, LookedUp(cmd, name));
    const CParaItem* scanned = ScannedMatch(cmd, name);
    const CString* value = scanned != nullptr ? &static_cast<const CTextPara*>(scanned)->m_szRealValue : nullptr;
    EXPECT_EQ(expected, value != nullptr ? std::string(*value) : std::string("-")) << "the test's own scan";
  }

  // Every name that a write below gives or takes: each is looked up and
  // compared with the test's own scan.
  void ExpectEveryNameAsScanned() {
    // A new case that uses another name should add it here, or the sweep after the write will not
    // ask for it.
    const char* names[] = {"Band",    "Range", "Hand",      "Band 2", "",     "Twin",
                           "Cell ID", "Fixed", "Cell name", "Blank",  "Other"};
    for (const char* name : names) {
      // The expected text comes from the scan itself, so what is really tested in this loop is the
      // look-up through the command.
      const CParaItem* scanned = ScannedMatch(cmd, name);
      ExpectLookUp(name, scanned != nullptr ? static_cast<const CTextPara*>(scanned)->m_szRealValue : "-");
    }
  }

  // Declared before cmd, so it is constructed first and destroyed last, and is in place for the
  // command's whole life.
  testhost::ScopedHostStrings strings;
  CCmd cmd;
};

TEST_F(ParaIndexTest, FirstMatchOfTheTrimmedNamesAndNoConstants) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Cell ID", "v0"}, {"Cell name", "v1"}, {"\tCell name  ", "v1"}, {"Twin", "v2"}, {"Fixed", "-"},
      {"Band", "v5"},    {"", "v7"},          {"   ", "v7"},           {"band", "-"},  {"Cell", "-"},
  };
  // The second round asks the same names again when nothing has been written, so an answer that
  // comes from a kept index must equal the first one.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) ExpectLookUp(c.name, c.expected);
  }
}

TEST_F(ParaIndexTest, EveryWriteBetweenTwoLookUpsIsSeen) {
  // Serves as source or swap partner in several cases, which is why the loop below gives it its
  // text again each time.
  CString other("Range");
  // Empty until the case that move-constructs it from a name, which leaves that name empty:
  // position 5 then comes before 7 and answers for the empty name.
  std::optional<CString> taken;
  const struct {
    const char* label;
    std::function<void()> write;
    const char* name;
    const char* expected;
  } cases[] = {
      {"name assigned a text", [&] { Name(5) = "Range"; }, "Range", "v5"},
      {"name assigned, the old name", [&] { Name(5) = "Range"; }, "Band", "-"},
      {"name assigned a CString", [&] { Name(5) = other; }, "Range", "v5"},
      {"name move-assigned", [&] { Name(5) = std::move(other); }, "Range", "v5"},
      {"name moved from", [&] { taken.emplace(std::move(Name(5))); }, "", "v5"},
      {"name moved into another", [&] { other = std::move(Name(5)); }, "Range", "v5"},
      {"name +=", [&] { Name(5) += " 2"; }, "Band 2", "v5"},
      {"name SetAt", [&] { Name(5).SetAt(0, 'H'); }, "Hand", "v5"},
      {"name through GetBuffer and ReleaseBuffer",
       [&] {
         // Only the first character changes, turning Band into Hand at the same length, so a check
         // of the length alone would miss it.
         Name(5).GetBuffer(0)[0] = 'H';
         Name(5).ReleaseBuffer();
       },
       "Hand", "v5"},
      {"name Empty", [&] { Name(5).Empty(); }, "Band", "-"},
      {"name Empty, now empty", [&] { Name(0).Empty(); }, "", "v0"},
      {"name TrimLeft", [&] { Name(1).TrimLeft(); }, "Cell name", "v1"},
      {"name Format", [&] { Name(5).Format("%s %d", "Band", 2); }, "Band 2", "v5"},
      {"name swapped with another CString", [&] { std::swap(Name(5), other); }, "Range", "v5"},
      {"two names swapped", [&] { std::swap(Name(0), Name(5)); }, "Band", "v0"},
      {"name given surrounding white space", [&] { Name(5) = "\tBand  "; }, "Band", "v5"},
      {"an earlier parameter renamed to the name", [&] { Name(2) = "Band"; }, "Band", "v2"},
      {"a later parameter renamed to the name", [&] { Name(6) = "Band"; }, "Band", "v5"},
      {"a later parameter renamed to the name, its old name", [&] { Name(6) = "Band"; }, "Cell ID", "v0"},
      {"an earlier parameter renamed to a twin", [&] { Name(0) = "Twin"; }, "Twin", "v0"},
      {"the first twin renamed", [&] { Name(2) = "Other"; }, "Twin", "v3"},
      {"the first of two renamed", [&] { Name(0) = "Other"; }, "Cell ID", "v6"},
      {"an empty name given one", [&] { Name(7) = "Range"; }, "Range", "v7"},
      {"an empty name given one, the empty name", [&] { Name(7) = "Range"; }, "", "v8"},
      {"a blank name given one", [&] { Name(8) = "Blank"; }, "Blank", "v8"},
      {"made constant", [&] { Item(2)->m_bConstant = 1; }, "Twin", "v3"},
      {"made not constant", [&] { Item(4)->m_bConstant = 0; }, "Fixed", "v4"},
      {"the whole item assigned", [&] { *Item(0) = *Item(5); }, "Band", "v0"},
      {"the whole item assigned, its old name", [&] { *Item(0) = *Item(5); }, "Cell ID", "v6"},
      {"item destroyed and made anew in place",
       [&] {
         // The new object stands at the same address, so the pointer in the array does not change.
         // Comparing pointers alone would not show that the name is another one.
         CTextPara* text = static_cast<CTextPara*>(Item(5));
         text->~CTextPara();
         new (text) CTextPara();
         text->m_AttributeItem.m_szDisplayName = "Range";
         text->m_szRealValue = "new";
       },
       "Range", "new"},
      {"SetAt", [&] { Replace(5, NewItem("Range")); }, "Range", "new"},
      {"SetAt, the old name", [&] { Replace(5, NewItem("Range")); }, "Band", "-"},
      {"InsertAt",
       [&] {
         // Inserting at the front moves the old Band from 5 to 6, so the new item is the first
         // match.
         CParaItem* item = NewItem("Band");
         cmd.m_aParas.InsertAt(0, item);
       },
       "Band", "new"},
      {"RemoveAt",
       [&] {
         // The item is deleted by hand because RemoveAt only takes its pointer out of the array.
         // The second Twin then moves from 3 to 2, but still carries v3.
         delete Item(2);
         cmd.m_aParas.RemoveAt(2);
       },
       "Twin", "v3"},
      {"reordered with SetAt",
       [&] {
         // Both pointers are saved first, since after the first SetAt the array holds the last
         // item twice. Both items are named Cell ID, so only their order decides the answer.
         CParaItem* first = Item(0);
         CParaItem* last = Item(6);
         cmd.m_aParas.SetAt(0, last);
         cmd.m_aParas.SetAt(6, first);
       },
       "Cell ID", "v6"},
      {"reordered through ElementAt", [&] { std::swap(cmd.m_aParas.ElementAt(2), cmd.m_aParas.ElementAt(5)); }, "Band",
       "v5"},
      {"reordered through ElementAt, the twin",
       [&] { std::swap(cmd.m_aParas.ElementAt(2), cmd.m_aParas.ElementAt(5)); }, "Twin", "v3"},
      {"replaced through operator[]",
       [&] {
         // The slot is a reference into the array, so the new pointer is stored without a call to
         // SetAt.
         CParaItem*& slot = cmd.m_aParas[5];
         delete slot;
         slot = NewItem("Range");
       },
       "Range", "new"},
      {"replaced through GetData",
       [&] {
         // The write goes through a plain pointer to the elements, where the array cannot notice
         // it.
         CParaItem** data = cmd.m_aParas.GetData();
         delete data[0];
         data[0] = NewItem("Band");
       },
       "Band", "new"},
      {"the array assigned another's copy",
       [&] {
         // The rename is made in the copy, so Range can reach cmd only through the array
         // assignment. The twin is gone when the look-up runs.
         CCmd twin(cmd);
         twin.m_aParas.GetAt(5)->m_AttributeItem.m_szDisplayName = "Range";
         cmd.m_aParas = twin.m_aParas;
       },
       "Range", "v5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts each case from the same nine parameters, whatever the previous write did to them.
    SetUp();
    other = "Range";
    taken.reset();
    // The first look-ups build the index.
    ExpectEveryNameAsScanned();
    c.write();
    // This is the first look-up after the write, so it is the one that must notice the change. The
    // sweep after it then covers the names the case did not mention.
    ExpectLookUp(c.name, c.expected);
    ExpectEveryNameAsScanned();
  }
}

TEST_F(ParaIndexTest, ANameLockedByGetBufferIsReadAsItIsWritten) {
  // The pointer stays writable until ReleaseBuffer, so the look-ups in between must read the
  // characters as they stand.
  char* buffer = Name(5).GetBuffer(0);
  ExpectLookUp("Band", "v5");
  buffer[0] = 'H';
  ExpectLookUp("Band", "-");
  ExpectLookUp("Hand", "v5");
  Name(5).ReleaseBuffer();
  Name(5) += "y";
  ExpectLookUp("Handy", "v5");
  // With its name emptied, position 5 comes before the blank names at 7 and 8.
  Name(5).Empty();
  ExpectLookUp("", "v5");
}

TEST_F(ParaIndexTest, CopiesAndAssignedCommandsLookUpTheirOwnNames) {
  ExpectLookUp("Band", "v5");
  // The copy is made after a look-up in cmd, so an index may already exist; renaming in one
  // command must not show in the other.
  CCmd copy(cmd);
  copy.m_aParas.GetAt(5)->m_AttributeItem.m_szDisplayName = "Range";
  EXPECT_EQ("v5", LookedUp(copy, "Range"));
  ExpectLookUp("Range", "-");
  ExpectLookUp("Band", "v5");
  CCmd assigned;
  EXPECT_EQ("-", LookedUp(assigned, "Band"));
  assigned = copy;
  EXPECT_EQ("v5", LookedUp(assigned, "Range"));
  Name(5) = "Other";
  // Assigning over a command that has already been searched must drop its old names: Other is
  // found and Range is not.
  assigned = cmd;
  EXPECT_EQ("v5", LookedUp(assigned, "Other"));
  EXPECT_EQ("-", LookedUp(assigned, "Range"));
}

// Many names, some shared and some only differing by white space, so that
// the index's chains and probes are long.
TEST_F(ParaIndexTest, ManyParametersGiveTheFirstMatchOfEach) {
  SCmd rec;
  for (int i = 0; i < 600; ++i) {
    // The 600 items share 250 names, so N0 to N99 occur three times and N100 to N249 twice. The
    // added space or tab must not make two of them differ.
    const std::string name = (i % 7 == 0 ? " N" : "N") + std::to_string(i % 250) + (i % 3 == 0 ? "\t" : "");
    AddPara(rec, {1, "P", name.c_str(), "", 0, i % 11 == 0 ? 1 : 0});
  }
  cmd = CCmd(rec);
  for (int i = 0; i < cmd.GetParaCount(); ++i) SetTextValue(cmd, i, ("v" + std::to_string(i)).c_str());
  for (int pass = 0; pass < 2; ++pass) {
    // The names N250 to N259 belong to no item, so the loop also covers look-ups that fail.
    for (int i = 0; i < 260; ++i) {
      const std::string name = "N" + std::to_string(i);
      const CParaItem* scanned = ScannedMatch(cmd, name.c_str());
      ExpectLookUp(name.c_str(), scanned != nullptr ? static_cast<const CTextPara*>(scanned)->m_szRealValue : "-");
    }
    // Position 1 had the name N1. In the second pass N2 is found there instead of at 2, and N1
    // falls back to a later item, at 251.
    Name(1) = "N2";
    Item(2)->m_bConstant = 1;
  }
}

// A look-up compares the names before its answer several at a time: a
// rename at any position before the answer, and one at the answer itself,
// is seen.
TEST_F(ParaIndexTest, ARenameAtAnyPositionBeforeTheAnswerIsSeen) {
  // Being a prime number, 23 is not filled by whole groups of any size above one, so a comparison
  // in groups also has a remainder to deal with.
  constexpr int kCount = 23;
  SCmd rec;
  for (int i = 0; i < kCount; ++i) AddPara(rec, {1, "P", ("Name " + std::to_string(i)).c_str()});
  const std::string last = "Name " + std::to_string(kCount - 1);
  for (int renamed = 0; renamed < kCount; ++renamed) {
    SCOPED_TRACE("renamed at " + std::to_string(renamed));
    cmd = CCmd(rec);
    for (int i = 0; i < cmd.GetParaCount(); ++i) SetTextValue(cmd, i, ("v" + std::to_string(i)).c_str());
    // Brings the index into use before the rename, with position 22 as the answer.
    ExpectLookUp(last.c_str(), ("v" + std::to_string(kCount - 1)).c_str());
    Name(renamed) = last.c_str();
    ExpectLookUp(last.c_str(), ("v" + std::to_string(renamed)).c_str());
    Name(renamed) = "Other";
    // Once the renamed item is called Other, the answer returns to position 22, unless that was
    // the renamed item itself.
    ExpectLookUp(last.c_str(), renamed == kCount - 1 ? "-" : ("v" + std::to_string(kCount - 1)).c_str());
  }
}

// Two names of one length that the index hashes alike are told apart by
// their characters.
TEST_F(ParaIndexTest, NamesWithOneHashAreToldApart) {
  // The pair is tied to the index's present hash. If the hash changes, the test still passes but
  // no longer covers a collision, so a new pair is needed.
  const char* first = "Name 0062013";
  const char* second = "Name 0116359";
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "both names" : "the first name alone");
    SCmd rec;
    AddPara(rec, {1, "P", first});
    if (both) AddPara(rec, {1, "P", second});
    cmd = CCmd(rec);
    for (int i = 0; i < cmd.GetParaCount(); ++i) SetTextValue(cmd, i, ("v" + std::to_string(i)).c_str());
    for (int round = 0; round < 2; ++round) {
      // With only the first name stored, asking for the second meets an equal hash and must still
      // answer no match.
      ExpectLookUp(second, both ? "v1" : "-");
      ExpectLookUp(first, "v0");
    }
  }
}

TEST_F(ParaIndexTest, AnIndexThatCannotBeBuiltGivesTheScannedAnswer) {
  std::string value;
  // A look-up that is reported as not completed is not judged, but one that completes must give
  // the answer of position 5.
  testhost::FailEveryAllocation({[&] { SetUp(); }, [&] { value = LookedUp(cmd, "Band"); },
                                 [&](bool completed) {
                                   if (completed) {
                                     EXPECT_EQ("v5", value);
                                   }
                                 }});
}

}  // namespace
