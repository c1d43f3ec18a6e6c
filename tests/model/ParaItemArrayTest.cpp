// The parameter arrays: building typed parameters from records, deep copies
// by each item's actual class, emptying, value transfer by name, and the
// host's owning record array.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <typeinfo>

#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/ParaItemArray.h"
#include "model/TextPara.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using namespace modeltest;

// A record the host fills: type code, MML name, default text, and for
// enumerations two items (A/Item A, B/Item B) with B on by default.
SParaItem* NewRecord(int nType, const char* mmlName, const char* defaultText = "") {
  // The record is handed out as a raw pointer and is meant to go straight into a record array,
  // which owns it. With the defaults {0, 1}, a list made from it starts with B selected.
  auto* record = new SParaItem();
  record->m_nType = nType;
  record->m_nParaType = nType;
  record->m_szMMLName = mmlName;
  record->m_szDefault = defaultText;
  record->m_aEnumValue.Add("A");
  record->m_aEnumValue.Add("B");
  record->m_aEnumName.Add("Item A");
  record->m_aEnumName.Add("Item B");
  record->m_aEnumDefault.Add(0);
  record->m_aEnumDefault.Add(1);
  return record;
}

// The array takes over the record, so the caller must not delete it. Null is accepted as an entry.
void AddRecord(SParaItemArray& records, SParaItem* record) { records.Add(record); }

void AddItem(CParaItemArray& items, CParaItem* item) { items.Add(item); }

// The display row name is loaded from the host's strings when parameters are built or copied. As a
// base class member, the strings exist before the arrays of the derived fixtures and are destroyed
// after them.
class ParaItemArrayTest : public testing::Test {
 protected:
  testhost::ScopedHostStrings m_strings;
};

TEST_F(ParaItemArrayTest, TypeCodeSelectsTheClass) {
  struct Case {
    int nType;
    const std::type_info* type;  // null: no class
  };
  // Codes 2 and 10 lie between valid ones but have no class, just like -1 and 11 outside the
  // range. Codes 7 and 8 share CDTPara and differ only in the m_nParaType that is kept.
  const Case cases[] = {
      {0, &typeid(CDigitPara)},
      {1, &typeid(CTextPara)},
      {2, nullptr},
      {3, &typeid(CListPara)},
      {4, &typeid(CBitPara)},
      {5, &typeid(CPnPara)},
      {6, &typeid(CHexPara)},
      {7, &typeid(CDTPara)},
      {8, &typeid(CDTPara)},
      {9, &typeid(CIPPara)},
      {10, nullptr},
      {-1, nullptr},
      {11, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type code " << c.nType);
    SParaItemArray records;
    AddRecord(records, NewRecord(c.nType, "P"));
    CParaItemArray items;
    items = records;
    // A record without a class adds no item, not even a null one, so the array stays empty.
    EXPECT_EQ(c.type != nullptr ? 1 : 0, items.GetSize());
    // The size check above does not stop the test, so the size is tested again before GetAt(0) is
    // used.
    if (c.type != nullptr && items.GetSize() == 1) {
      EXPECT_EQ(*c.type, ClassOf(items.GetAt(0)));
      EXPECT_EQ(c.nType, items.GetAt(0)->m_nParaType);
    }
  }
}

// Seven records give four items: codes 2 and 10 and the null record are left out, and the rest
// close up. Code 3 therefore lands at index 1, code 4 at index 2 and code 8 at index 3.
TEST_F(ParaItemArrayTest, RecordsBecomeInitialisedParametersInOrder) {
  SParaItemArray records;
  AddRecord(records, NewRecord(1, "NAME", "abc"));
  AddRecord(records, NewRecord(2, "SKIPPED"));
  AddRecord(records, NewRecord(3, "MODE"));
  AddRecord(records, NewRecord(10, "UNSET"));
  AddRecord(records, nullptr);
  SParaItem* bits = NewRecord(4, "BITS");
  // These fields are set on the record to show that they reach the parameter and that Init does
  // not reset them afterwards.
  bits->m_bModified = 1;
  bits->m_nParaData1 = 41;
  bits->m_szConstValue = "kept";
  AddRecord(records, bits);
  AddRecord(records, NewRecord(8, "TIME", "09:05"));

  CParaItemArray items;
  items = records;
  ASSERT_EQ(4, items.GetSize());

  ASSERT_EQ(typeid(CTextPara), ClassOf(items.GetAt(0)));
  auto* text = static_cast<CTextPara*>(items.GetAt(0));
  EXPECT_STREQ("NAME", text->GetMMLName());
  EXPECT_STREQ("abc", text->m_szRealValue);
  EXPECT_STREQ("abc", text->m_szOriginValue);

  ASSERT_EQ(typeid(CListPara), ClassOf(items.GetAt(1)));
  EXPECT_STREQ("B", items.GetAt(1)->Format(0));

  ASSERT_EQ(typeid(CBitPara), ClassOf(items.GetAt(2)));
  auto* bitField = static_cast<CBitPara*>(items.GetAt(2));
  EXPECT_EQ(2, bitField->m_arrRealValue.GetSize());  // Init, not the constructor's n - 1
  // Only B shows. The default 0 of A does not count as a bit given as off; CopyTest has to write
  // state 0 by hand to get "Item A-0".
  EXPECT_STREQ("Item B-1", bitField->GetDisplayValue());
  EXPECT_EQ(1, bitField->m_bModified);
  EXPECT_EQ(41, bitField->m_nParaData1);
  EXPECT_STREQ("kept", bitField->m_szConstValue);
  EXPECT_STREQ(testhost::kRowName, bitField->m_szDisplayMMLName);

  // A date-time parameter starts without a value, whatever its default.
  ASSERT_EQ(typeid(CDTPara), ClassOf(items.GetAt(3)));
  EXPECT_EQ(COleDateTime::null, static_cast<CDTPara*>(items.GetAt(3))->m_dtValue.GetStatus());

  // Rebuilding replaces every item.
  SParaItemArray other;
  AddRecord(other, NewRecord(5, "PN", "12"));
  // The four old items must be gone afterwards; appending would leave five.
  items = other;
  ASSERT_EQ(1, items.GetSize());
  EXPECT_STREQ("K'12", items.GetAt(0)->Format(0));
}

// A source of every class, each with a value, flags and an event id that
// Init would not give it.
class CopyTest : public ParaItemArrayTest {
 protected:
  // The order matters: values first, flags afterwards, because a successful FillValue can set
  // m_bModified back to 0, as it does for a list. The event id and m_nParaData4 carry the index,
  // so items that changed places are noticed.
  void SetUp() override {
    SParaItemArray records;
    AddRecord(records, NewRecord(1, "TEXT", "abc"));
    AddRecord(records, NewRecord(3, "MODE"));
    AddRecord(records, NewRecord(4, "BITS"));
    AddRecord(records, NewRecord(0, "NUMBER"));
    AddRecord(records, NewRecord(7, "DATE"));
    m_source = records;
    m_source.GetAt(0)->FillValue(Texts({"xyz"}));
    m_source.GetAt(1)->FillValue(Texts({"Item A", "Item B"}));
    // Writes the off state for A directly into the real value; the default alone would leave this
    // bit out of the display.
    static_cast<CBitPara*>(m_source.GetAt(2))->m_arrRealValue.SetAt(0, 0);
    m_source.GetAt(3)->FillValue(Texts({"7"}));
    m_source.GetAt(4)->FillValue(Texts({"2004-05-01"}));
    for (int i = 0; i < m_source.GetSize(); ++i) {
      CParaItem* item = m_source.GetAt(i);
      item->m_bModified = 1;
      item->m_szEventID.Format("event %d", i);
      item->m_nParaData4 = 100 + i;
    }
    // Item 3 is made invalid so that the copies can be checked for this flag as well. It is also
    // why its expected Format text is empty while its display value is "7".
    m_source.GetAt(3)->SetValid(0);
  }

  // The expected texts are fixed and not read from m_source, so the check still works after a test
  // has changed or destroyed the source. They follow the order of SetUp: text, list, bit field,
  // number, date.
  static void ExpectSameAsSource(const CParaItemArray& copy) {
    ASSERT_EQ(5, copy.GetSize());
    // The date "2004-05-01" is written without leading zeros, with & in the command form and with
    // - in the display. The bit field writes just "A-0" although its display shows both bits.
    const char* const formats[] = {"\"xyz\"", "A&B", "A-0", "", "2004&5&1"};
    const char* const displays[] = {"xyz", "Item A&Item B", "Item A-0 Item B-1", "7", "2004-5-1"};
    for (int i = 0; i < copy.GetSize(); ++i) {
      SCOPED_TRACE(testing::Message() << "item " << i);
      CParaItem* item = copy.GetAt(i);
      EXPECT_STREQ(formats[i], item->Format(0));
      EXPECT_STREQ(displays[i], item->GetDisplayValue());
      EXPECT_EQ(1, item->m_bModified);
      EXPECT_EQ(i == 3 ? 0 : 1, item->IsValid());
      EXPECT_EQ(100 + i, item->m_nParaData4);
      CString eventID;
      eventID.Format("event %d", i);
      EXPECT_STREQ(eventID, item->m_szEventID);
    }
    EXPECT_EQ(typeid(CTextPara), ClassOf(copy.GetAt(0)));
    EXPECT_EQ(typeid(CListPara), ClassOf(copy.GetAt(1)));
    EXPECT_EQ(typeid(CBitPara), ClassOf(copy.GetAt(2)));
    EXPECT_EQ(typeid(CDigitPara), ClassOf(copy.GetAt(3)));
    EXPECT_EQ(typeid(CDTPara), ClassOf(copy.GetAt(4)));
  }

  CParaItemArray m_source;
};

TEST_F(CopyTest, CopyConstructorCopiesDeeply) {
  // The array under test is copied from an intermediate one that can be destroyed. Resetting it
  // before the comparison proves that the copy does not depend on the source's items.
  auto source = std::make_unique<CParaItemArray>(m_source);
  CParaItemArray copy(*source);
  for (int i = 0; i < copy.GetSize(); ++i) EXPECT_NE(source->GetAt(i), copy.GetAt(i));
  source.reset();
  ExpectSameAsSource(copy);
}

TEST_F(CopyTest, AssignmentReplacesTheItemsWithCopies) {
  CParaItemArray copy;
  SParaItemArray records;
  AddRecord(records, NewRecord(1, "OLD"));
  // Gives the target an item of its own before the assignment. If that stayed, the array would
  // have six items instead of five.
  copy = records;
  copy = m_source;
  // Changing the source after the assignment shows that the items are not shared: the copy must
  // still read "xyz".
  m_source.GetAt(0)->FillValue(Texts({"changed"}));
  ExpectSameAsSource(copy);
}

TEST_F(CopyTest, SelfAssignmentKeepsEverything) {
  CParaItem* first = m_source.GetAt(0);
  // Source and target are the same object here. An assignment that emptied the target first would
  // have nothing left to copy.
  CParaItemArray& alias = m_source;
  m_source = alias;
  // The same pointer as before means that the items were kept, not deleted and made again.
  EXPECT_EQ(first, m_source.GetAt(0));
  ExpectSameAsSource(m_source);
}

TEST_F(CopyTest, RowNameIsLoadedAfresh) {
  CStringTable table = testhost::HostStrings();
  table[IDS_PROPITEM_NAME] = "Row";
  // These strings replace the fixture's for the rest of the test. The copy made under them reads
  // "Row", while the source's items keep the name loaded when they were built.
  testhost::ScopedHostStrings strings(table);
  CParaItemArray copy(m_source);
  for (int i = 0; i < copy.GetSize(); ++i) {
    EXPECT_STREQ(testhost::kRowName, m_source.GetAt(i)->m_szDisplayMMLName);
    EXPECT_STREQ("Row", copy.GetAt(i)->m_szDisplayMMLName);
  }
}

// The host may assign a record of another type to an item it holds: the
// copy is made by the item's actual class.
TEST_F(CopyTest, ReassignedItemIsCopiedByItsActualClass) {
  SParaItem record;
  record.m_nParaType = 3;
  record.m_szMMLName = "NOW A LIST";
  *m_source.GetAt(0) = record;  // a CTextPara with type code 3
  SParaItem unset;
  unset.m_szMMLName = "NOW UNSET";
  *m_source.GetAt(1) = unset;  // a CListPara with type code 10

  CParaItemArray copy(m_source);
  // An item whose type code is 10 is left out, although its class is still CListPara; for the
  // others the class decides. Five items become four, and the bit field and the number move down
  // to indexes 1 and 2.
  ASSERT_EQ(4, copy.GetSize());
  ASSERT_EQ(typeid(CTextPara), ClassOf(copy.GetAt(0)));
  auto* text = static_cast<CTextPara*>(copy.GetAt(0));
  EXPECT_EQ(3, text->m_nParaType);
  EXPECT_STREQ("NOW A LIST", text->GetMMLName());
  // Assigning a record replaces the fields of the base but not the value held by CTextPara, so
  // "xyz" is still there to be copied.
  EXPECT_STREQ("xyz", text->m_szRealValue);
  EXPECT_EQ(typeid(CBitPara), ClassOf(copy.GetAt(1)));
  EXPECT_EQ(typeid(CDigitPara), ClassOf(copy.GetAt(2)));
}

TEST_F(ParaItemArrayTest, NullItemsAreSkippedByTheCopyAndTheClearing) {
  CParaItemArray items;
  AddItem(items, nullptr);
  AddItem(items, new CTextPara());
  // The code is set by hand because the copy leaves out an item whose code is 10. Here only the
  // null item is to be dropped.
  items.GetAt(1)->m_nParaType = 1;
  CParaItemArray copy(items);
  EXPECT_EQ(1, copy.GetSize());
  items.DeleteAllItems();
  EXPECT_EQ(0, items.GetSize());
  // Clearing an array that is already empty must be possible and leaves its size at 0.
  items.DeleteAllItems();
  EXPECT_EQ(0, items.GetSize());
}

// Two arrays of parameters that the host built, with their own names.
class SetValuesTest : public ParaItemArrayTest {
 protected:
  // Init is not called, so the default text sits in the definition alone and m_szRealValue stays
  // empty until a test or SetValues fills it.
  static CTextPara* NewText(const char* mmlName, const char* defaultText = "") {
    auto* para = new CTextPara();
    para->m_nParaType = 1;
    para->m_szMMLName = mmlName;
    para->m_AttributeItem.m_szDefault = defaultText;
    return para;
  }
  // The cast is not checked, so this may be used only on arrays whose item at nIndex came from
  // NewText.
  static CTextPara* Text(const CParaItemArray& items, int nIndex) {
    return static_cast<CTextPara*>(items.GetAt(nIndex));
  }

  CParaItemArray m_source;
  CParaItemArray m_target;
};

TEST_F(SetValuesTest, DisplayedDefaultTravelsAndMarksModifiedUnlessToldNot) {
  const struct {
    int bNoModify;
    int modified;
  } cases[] = {{0, 1}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bNoModify " << c.bNoModify);
    // Both arrays are built anew for each case, so neither the value nor the flag of the first
    // case can affect the second.
    CParaItemArray source;
    CParaItemArray target;
    AddItem(source, NewText("NAME", "abc"));
    AddItem(target, NewText("NAME"));
    // Starting from 1 shows that with bNoModify at 1 the flag is really set back to 0 and not just
    // left alone.
    Text(target, 0)->m_bModified = 1;
    // The source has no real value, only the default "abc". It arrives in the target as a real
    // value because the transfer takes what the source displays.
    EXPECT_EQ(1, target.SetValues(source, c.bNoModify));
    EXPECT_STREQ("abc", Text(target, 0)->m_szRealValue);
    EXPECT_STREQ("abc", Text(target, 0)->m_szOriginValue);
    EXPECT_EQ(c.modified, Text(target, 0)->m_bModified);
  }
}

TEST_F(SetValuesTest, FirstTargetOfANameOnlyAndUnmatchedSourcesUncounted) {
  AddItem(m_source, NewText("NAME", "v1"));
  AddItem(m_source, NewText("OTHER", "v2"));
  AddItem(m_target, NewText("NAME"));
  AddItem(m_target, NewText("NAME"));
  AddItem(m_target, NewText("name"));  // names compare case-sensitively
  // The result counts source items that found a target. NAME fills the first of its two namesakes
  // and OTHER finds none, so two sources give 1.
  EXPECT_EQ(1, m_target.SetValues(m_source, 0));
  EXPECT_STREQ("v1", Text(m_target, 0)->m_szRealValue);
  EXPECT_STREQ("", Text(m_target, 1)->m_szRealValue);
  EXPECT_STREQ("", Text(m_target, 2)->m_szRealValue);
}

TEST_F(SetValuesTest, NamesCompareByDisplayNameFirst) {
  CTextPara* source = NewText("P1");
  source->m_AttributeItem.m_szDisplayName = "Port";
  source->m_szRealValue = "3";
  AddItem(m_source, source);
  AddItem(m_target, NewText("P1"));    // same MML name, no display name: "P1" is not "Port"
  AddItem(m_target, NewText("Port"));  // the MML name stands in for a missing display name
  // The source is looked up as "Port", its display name. The first target is known as "P1" and is
  // passed over; the second has no display name and matches by its MML name.
  EXPECT_EQ(1, m_target.SetValues(m_source, 0));
  EXPECT_STREQ("", Text(m_target, 0)->m_szRealValue);
  EXPECT_STREQ("3", Text(m_target, 1)->m_szRealValue);
}

TEST_F(SetValuesTest, MatchesThatStoreNothingAreCounted) {
  CTextPara* source = NewText("MODE");
  source->m_szRealValue = "no such item";
  AddItem(m_source, source);
  auto* target = new CListPara();
  target->m_nParaType = 3;
  target->m_szMMLName = "MODE";
  target->m_AttributeItem.m_aEnumName.Add("Item A");
  AddItem(m_target, target);
  // The names match, so the pair is counted, but the list has no item called "no such item" and
  // takes no value. The count therefore says nothing about how many values were stored, and
  // m_bModified stays 0 although bNoModify is 0.
  EXPECT_EQ(1, m_target.SetValues(m_source, 0));
  EXPECT_EQ(0, target->m_bModified);
}

TEST_F(SetValuesTest, EmptyArrays) {
  EXPECT_EQ(0, m_target.SetValues(m_source, 0));
  AddItem(m_target, NewText("NAME", "d"));
  Text(m_target, 0)->m_szRealValue = "kept";
  // An empty source leaves the target's value as it is; the default "d" is not put in its place.
  EXPECT_EQ(0, m_target.SetValues(m_source, 0));
  EXPECT_STREQ("kept", Text(m_target, 0)->m_szRealValue);
  EXPECT_EQ(0, m_source.SetValues(m_target, 0));
}

TEST_F(SetValuesTest, NullItemsStopTheTransferAndKeepWhatWasDone) {
  AddItem(m_source, NewText("A", "1"));
  AddItem(m_source, nullptr);
  AddItem(m_source, NewText("B", "2"));
  AddItem(m_target, NewText("A"));
  AddItem(m_target, NewText("B"));
  // A null source item ends the transfer with -1. A was stored before it and is not undone; B
  // comes after it and is never reached.
  EXPECT_EQ(-1, m_target.SetValues(m_source, 0));
  EXPECT_STREQ("1", Text(m_target, 0)->m_szRealValue);
  EXPECT_STREQ("", Text(m_target, 1)->m_szRealValue);

  CParaItemArray source;
  AddItem(source, NewText("A", "x"));
  AddItem(source, NewText("B", "y"));
  CParaItemArray target;
  AddItem(target, NewText("A"));
  AddItem(target, nullptr);
  AddItem(target, NewText("B"));
  // The search for B meets the null target and ends the transfer, although a B follows. The result
  // is 0 even though A was stored, so 0 does not mean that the target is unchanged.
  EXPECT_EQ(0, target.SetValues(source, 0));  // A is found before the null, B is not
  EXPECT_STREQ("x", Text(target, 0)->m_szRealValue);
  EXPECT_STREQ("", Text(target, 2)->m_szRealValue);
}

TEST_F(ParaItemArrayTest, RecordArrayCopiesItsRecordsDeeply) {
  auto source = std::make_unique<SParaItemArray>();
  AddRecord(*source, NewRecord(1, "TEXT", "abc"));
  // The record array keeps a place for the null entry, unlike the parameter array, which leaves it
  // out: the copies have three records and the indexes stay the same.
  AddRecord(*source, nullptr);
  AddRecord(*source, NewRecord(3, "MODE"));
  source->GetAt(2)->m_nParaData2 = 5;

  SParaItemArray copy(*source);
  SParaItemArray assigned;
  AddRecord(assigned, NewRecord(0, "OLD"));
  assigned = *source;
  SParaItemArray& alias = assigned;
  // The assignment to itself comes while assigned already holds its copies, so the checks below
  // also show that these survived it.
  assigned = alias;
  // Both copies are read only after the source and its records are gone, so a shared record would
  // show.
  source.reset();

  for (const SParaItemArray* records : {&copy, &assigned}) {
    ASSERT_EQ(3, records->GetSize());
    EXPECT_STREQ("TEXT", records->GetAt(0)->m_szMMLName);
    EXPECT_STREQ("abc", records->GetAt(0)->m_szDefault);
    ASSERT_NE(nullptr, records->GetAt(1));  // a fresh record in place of a null one
    EXPECT_EQ(10, records->GetAt(1)->m_nParaType);
    EXPECT_EQ(5, records->GetAt(2)->m_nParaData2);
    EXPECT_EQ(2, records->GetAt(2)->m_aEnumName.GetSize());
  }
  // Two copies of one source must not share records with each other either, since each array owns
  // its own.
  EXPECT_NE(copy.GetAt(0), assigned.GetAt(0));
}

}  // namespace
