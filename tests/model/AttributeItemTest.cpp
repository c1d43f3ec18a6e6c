// The parameter definition: the host's record, its object form, copying and
// the four queries.
#include <gtest/gtest.h>

#include <climits>

#include "model/AttributeItem.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using modeltest::AttributeFields;
using modeltest::ExpectFieldsDiffer;
using modeltest::ExpectFieldsEqual;
using modeltest::FieldText;
using modeltest::FillAttribute;

CStringArray Strings(std::initializer_list<const char*> texts) {
  CStringArray strings;
  for (const char* text : texts) strings.Add(text);
  return strings;
}

// The table is matched to AttributeFields() by position, so the size is asserted first and the
// names are compared along the way. Texts appear in quotes and lists in brackets, which keeps an
// empty string apart from an empty list. A new field needs a row here at the same position.
TEST(AttributeItemTest, StartsWithTheInitialValueOfEveryField) {
  const struct {
    const char* field;
    std::string expected;
  } initial[] = {
      {"m_nType", "10"},           {"m_nAttrData1", "0"},    {"m_nLocateKey", "0"},    {"m_nAttrData2", "1"},
      {"m_szDisplayName", "\"\""}, {"m_nMax", "0"},          {"m_nMin", "0"},          {"m_szDefault", "\"\""},
      {"m_szRemark", "\"\""},      {"m_szAttrText", "\"\""}, {"m_nAttrData3", "0"},    {"m_nAttrData4", "0"},
      {"m_aEnumValue", "[]"},      {"m_aEnumName", "[]"},    {"m_aEnumDefault", "[]"}, {"m_szEventSubscribe", "\"\""},
  };
  const SAttributeItem record;
  const CAttributeItem item;
  ASSERT_EQ(std::size(initial), AttributeFields().size());
  for (std::size_t i = 0; i < std::size(initial); ++i) {
    SCOPED_TRACE(initial[i].field);
    EXPECT_STREQ(initial[i].field, AttributeFields()[i].name);
    EXPECT_EQ(initial[i].expected, AttributeFields()[i].text(record));
    EXPECT_EQ(initial[i].expected, AttributeFields()[i].text(item));
  }
  EXPECT_FALSE(item.IsLocateKey());
}

// The host compiles the same declaration: the fields must lie in their
// declared order.
TEST(AttributeItemTest, FieldsLieInDeclarationOrder) {
  // Comparing each address with the one before it proves the order only; it does not show a change
  // in a field's size or in the padding.
  const SAttributeItem record;
  const void* const addresses[] = {
      &record.m_nType,         &record.m_nAttrData1, &record.m_nLocateKey,   &record.m_nAttrData2,
      &record.m_szDisplayName, &record.m_nMax,       &record.m_nMin,         &record.m_szDefault,
      &record.m_szRemark,      &record.m_szAttrText, &record.m_nAttrData3,   &record.m_nAttrData4,
      &record.m_aEnumValue,    &record.m_aEnumName,  &record.m_aEnumDefault, &record.m_szEventSubscribe,
  };
  for (std::size_t i = 1; i < std::size(addresses); ++i) {
    SCOPED_TRACE(AttributeFields()[i].name);
    EXPECT_LT(static_cast<const char*>(addresses[i - 1]), static_cast<const char*>(addresses[i]));
  }
  // The first field has to lie at the very start of the record. A virtual function added to
  // SAttributeItem would usually put a hidden pointer there and move the fields.
  EXPECT_EQ(static_cast<const void*>(&record), addresses[0]);
}

// Every field, the carried ones included, goes through every way of copying.
TEST(AttributeItemTest, EveryCopyCarriesEveryField) {
  CAttributeItem source;
  FillAttribute(source);
  // The filled values must differ from the initial ones in each field; otherwise a copy that
  // forgot a field would still compare equal below.
  ExpectFieldsDiffer<SAttributeItem>(AttributeFields(), source, CAttributeItem());
  // This record is filled by the same helper as the source, so the item assigned from it can be
  // compared with the source as well.
  SAttributeItem record;
  FillAttribute(record);

  const CAttributeItem constructed(source);
  CAttributeItem assigned;
  assigned = source;
  CAttributeItem fromRecord;
  fromRecord = record;
  // The rows hold references, so the table tests the three objects themselves and not further
  // copies made while it is built.
  const struct {
    const char* name;
    const CAttributeItem& copy;
  } copies[] = {{"copy constructor", constructed}, {"assignment", assigned}, {"assignment from a record", fromRecord}};
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    ExpectFieldsEqual<SAttributeItem>(AttributeFields(), source, copy.copy);
  }
}

TEST(AttributeItemTest, CopiesAreDeep) {
  CAttributeItem source;
  FillAttribute(source);
  const CAttributeItem copy(source);
  const std::string before = FieldText(copy);

  // One change of each kind: an element replaced, a list emptied, a list extended and a character
  // overwritten in place. The last would show through if the two strings still shared a buffer
  // after the write.
  source.m_aEnumValue.SetAt(0, "changed");
  source.m_aEnumName.RemoveAll();
  source.m_aEnumDefault.Add(7);
  source.m_szDisplayName.SetAt(0, 'X');

  EXPECT_EQ(before, FieldText(copy));
}

// Assignment has to replace the lists, not append to them or skip an empty source. The item is
// filled again in between because the assignment from an item and the one from a record are
// separate operators.
TEST(AttributeItemTest, AssigningEmptyListsEmptiesTheFilledOnes) {
  CAttributeItem filled;
  FillAttribute(filled);
  filled = CAttributeItem();
  EXPECT_EQ(0, filled.m_aEnumValue.GetSize());
  EXPECT_EQ(0, filled.m_aEnumName.GetSize());
  EXPECT_EQ(0, filled.m_aEnumDefault.GetSize());

  FillAttribute(filled);
  filled = SAttributeItem();
  EXPECT_EQ(0, filled.m_aEnumValue.GetSize());
  EXPECT_EQ(0, filled.m_aEnumName.GetSize());
  EXPECT_EQ(0, filled.m_aEnumDefault.GetSize());
}

// An assignment that emptied its lists before copying would lose them when both sides are the same
// object. The cast selects the operator that takes a record, with the item still on both sides.
TEST(AttributeItemTest, SelfAssignmentChangesNothing) {
  CAttributeItem item;
  FillAttribute(item);
  const std::string before = FieldText(item);

  CAttributeItem& same = item;
  item = same;
  EXPECT_EQ(before, FieldText(item));
  item = static_cast<const SAttributeItem&>(same);
  EXPECT_EQ(before, FieldText(item));
}

TEST(AttributeItemTest, GetDisplayNameReturnsTheField) {
  CAttributeItem item;
  item.m_szDisplayName = "Port";
  // The addresses are compared, not the texts: the method returns a reference to the field, which
  // is valid only as long as the item lives.
  EXPECT_EQ(&item.m_szDisplayName, &item.GetDisplayName());
}

// The result is 0 or 1 and not the stored number, so 2 gives 1; negative numbers count as no key.
TEST(AttributeItemTest, IsLocateKeyFromOneUp) {
  const struct {
    int locateKey;
    int expected;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {INT_MIN, 0}, {INT_MAX, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locateKey);
    CAttributeItem item;
    item.m_nLocateKey = c.locateKey;
    EXPECT_EQ(c.expected, item.IsLocateKey());
  }
}

// Blanks, tabs and line ends are dropped at both ends of both texts, but those inside count: "Cell
// id" with two blanks does not match "Cell id". A name of blanks only becomes empty and so matches
// an empty display name.
TEST(AttributeItemTest, IsMatchComparesTrimmedDisplayNamesExactly) {
  const struct {
    const char* displayName;
    const char* name;
    int expected;
  } cases[] = {
      {"Port", "Port", 1},
      {"Port", " Port ", 1},
      {"Port", "\t Port\r\n", 1},
      {"  Port\t", "Port", 1},
      {"Port", "port", 0},
      {"Port", "", 0},
      {"Port", "Po rt", 0},
      {"Port", "Port1", 0},
      {"Cell id", "Cell id", 1},
      {"Cell id", "Cell  id", 0},
      {"", "  ", 1},
      {"", "", 1},
      {"", "x", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("display name '") + c.displayName + "', name '" + c.name + "'");
    CAttributeItem item;
    item.m_szDisplayName = c.displayName;
    EXPECT_EQ(c.expected, item.IsMatch(c.name));
    // The trimming has to work on a copy; the stored display name keeps its blanks.
    EXPECT_EQ(c.displayName, item.m_szDisplayName);
  }
}

// Only type 3 with exactly one name is restricted, and there the first value must equal that name
// to the letter. So {"On", "x"} passes, {"x", "On"} fails, and so does an empty list. With two
// names, no names or another type, the values are not looked at.
TEST(AttributeItemTest, CheckConstrainsOnlyASingleItemEnumeration) {
  const struct {
    const char* name;
    int type;
    CStringArray enumNames;
    CStringArray values;
    int expected;
  } cases[] = {
      {"single item, no value", 3, Strings({"On"}), Strings({}), 0},
      {"single item, its name", 3, Strings({"On"}), Strings({"On"}), 1},
      {"single item, other case", 3, Strings({"On"}), Strings({"on"}), 0},
      {"single item, blank added", 3, Strings({"On"}), Strings({"On "}), 0},
      {"single item, further values ignored", 3, Strings({"On"}), Strings({"On", "x"}), 1},
      {"single item, only a later value fits", 3, Strings({"On"}), Strings({"x", "On"}), 0},
      {"two items, no value", 3, Strings({"On", "Off"}), Strings({}), 1},
      {"two items, any value", 3, Strings({"On", "Off"}), Strings({"x"}), 1},
      {"no items", 3, Strings({}), Strings({}), 1},
      {"decimal definition", 0, Strings({"On"}), Strings({}), 1},
      {"bit field definition", 4, Strings({"On"}), Strings({"x"}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAttributeItem item;
    item.m_nType = c.type;
    item.m_aEnumName.Copy(c.enumNames);
    EXPECT_EQ(c.expected, item.Check(c.values));
  }
}

}  // namespace
