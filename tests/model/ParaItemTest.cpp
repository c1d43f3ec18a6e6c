// The parameter base: the property row, the parameter record, construction
// and copying, and the non-virtual queries.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <typeinfo>

#include "model/ParaItem.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using modeltest::ExpectFieldsDiffer;
using modeltest::ExpectFieldsEqual;
using modeltest::FieldText;
using modeltest::FillAttribute;
using modeltest::FillParaItem;
using modeltest::ParaItemFields;
using modeltest::StubPara;

// A property row and nothing more.
class StubRow : public CPropItem {
 public:
  DWORD GetItemDataForPropItem() override { return 0; }
};

// The fixture is built anew for each test, so the host strings are in place before the test body
// constructs its first row or parameter.
class ParaItemTest : public ::testing::Test {
 protected:
  testhost::ScopedHostStrings m_strings;
};

// Texts keep the order they are given in, so a position in the braces is the index that
// GetMatchIndex should return.
CStringArray Strings(std::initializer_list<const char*> texts) {
  CStringArray strings;
  for (const char* text : texts) strings.Add(text);
  return strings;
}

TEST_F(ParaItemTest, RowNameIsTheHostString) {
  StubRow row;
  EXPECT_EQ(testhost::kRowName, row.m_szDisplayMMLName);
  EXPECT_EQ(testhost::kRowName, row.GetDisplayMMLName());
  EXPECT_EQ("", row.GetDisplayValue());

  // A row takes its name when it is constructed. The row above already holds its name, so the
  // missing string shows only in the new StubRow built below, after the reduced table is in place.
  CStringTable table = testhost::HostStrings();
  table.erase(IDS_PROPITEM_NAME);
  testhost::ScopedHostStrings without(table);
  EXPECT_EQ("", StubRow().m_szDisplayMMLName);
}

TEST_F(ParaItemTest, RowCopiesCarryTheName) {
  StubRow source;
  source.m_szDisplayMMLName = "Own row";
  const StubRow constructed(source);
  EXPECT_EQ("Own row", constructed.m_szDisplayMMLName);

  StubRow assigned;
  // Assigning through a CPropItem reference runs the base's own assignment instead of the one
  // generated for StubRow. The second reference, same, names the same object and turns the last
  // assignment into a self-assignment.
  CPropItem& target = assigned;
  target = source;
  EXPECT_EQ("Own row", assigned.m_szDisplayMMLName);
  CPropItem& same = target;
  target = same;
  EXPECT_EQ("Own row", assigned.m_szDisplayMMLName);
}

TEST_F(ParaItemTest, DefaultConstructionGivesTheInitialMembers) {
  // The entries must stand in the order of ParaItemFields(), because the loop pairs the two lists
  // by index. Expected values are in FieldText's form: numbers as digits, strings in quotes, so
  // "\"\"" is an empty string.
  const struct {
    const char* member;
    std::string expected;
  } initial[] = {
      {"m_AttributeItem", FieldText(SAttributeItem())},
      {"m_nParaType", "10"},
      {"m_nParaData1", "0"},
      {"m_nParaData2", "0"},
      {"m_szMMLName", "\"\""},
      {"m_bConstant", "0"},
      {"m_szConstValue", "\"\""},
      {"m_bMustGive", "1"},
      {"m_nParaData4", "1"},
      {"m_szRemark", "\"\""},
      {"m_nParaData3", "0"},
      {"m_szParaText", "\"\""},
      {"m_bNoQuote", "0"},
      {"m_bModified", "0"},
      {"m_szEventID", "\"\""},
      {"m_bValid", "1"},
      {"m_szDisplayMMLName", FieldText(CString(testhost::kRowName))},
  };
  const StubPara item;
  // The loop indexes ParaItemFields() by the length of this table. A difference in length has to
  // end the test here, before an index can run past the end; it also shows up a field added to one
  // list alone.
  ASSERT_EQ(std::size(initial), ParaItemFields().size());
  for (std::size_t i = 0; i < std::size(initial); ++i) {
    SCOPED_TRACE(initial[i].member);
    EXPECT_STREQ(initial[i].member, ParaItemFields()[i].name);
    EXPECT_EQ(initial[i].expected, ParaItemFields()[i].text(item));
  }
}

TEST_F(ParaItemTest, ConstructionFromADefinition) {
  CAttributeItem def;
  FillAttribute(def);
  // The type must differ from the default 10, or the check that it reaches m_nParaType would pass
  // without any copying.
  def.m_nType = 5;
  StubPara item(def);

  EXPECT_EQ(FieldText(def), FieldText(item.m_AttributeItem));
  EXPECT_EQ(5, item.m_nParaType);
  EXPECT_EQ("definition remark", item.m_szRemark);
  EXPECT_EQ(0, item.m_bMustGive);

  // Every other member has its default-constructor value.
  StubPara expected;
  // The definition is kept whole in m_AttributeItem, and its type and remark are also copied into
  // members of the parameter itself. These four writes are thus the full difference from a default
  // item, and the comparison covers the remaining fields too.
  expected.m_AttributeItem = def;
  expected.m_nParaType = 5;
  expected.m_szRemark = def.m_szRemark;
  expected.m_bMustGive = 0;
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), expected, item);

  EXPECT_EQ("Port", item.GetDisplayMMLName());
  // Only the local definition changes; item was built earlier. With no display name and an MML
  // name still empty, the query falls through to m_szMMLName.
  def.m_szDisplayName.Empty();
  StubPara unnamed(def);
  EXPECT_EQ("", unnamed.GetDisplayMMLName());
  // Comparing addresses shows that the query returns a reference to the member itself, not to a
  // temporary. Callers may hold it only as long as the item lives.
  EXPECT_EQ(&unnamed.m_szMMLName, &unnamed.GetDisplayMMLName());
}

// The host compiles the same declarations: record fields and members lie in
// their declared order, the record's own fields after its definition part.
TEST_F(ParaItemTest, FieldsLieInDeclarationOrder) {
  const SParaItem record;
  const struct {
    // The first entry is inherited from the definition part. Its lower address than m_nParaType
    // places it ahead of the record's own fields.
    const char* name;
    const void* address;
  } recordFields[] = {
      {"m_szEventSubscribe", &record.m_szEventSubscribe},
      {"m_nParaType", &record.m_nParaType},
      {"m_nParaData1", &record.m_nParaData1},
      {"m_nParaData2", &record.m_nParaData2},
      {"m_nParaData3", &record.m_nParaData3},
      {"m_szParaText", &record.m_szParaText},
      {"m_szRemark", &record.m_szRemark},
      {"m_szMMLName", &record.m_szMMLName},
      {"m_bMustGive", &record.m_bMustGive},
      {"m_bNoQuote", &record.m_bNoQuote},
      {"m_bConstant", &record.m_bConstant},
      {"m_szConstValue", &record.m_szConstValue},
      {"m_nParaData4", &record.m_nParaData4},
      {"m_bModified", &record.m_bModified},
  };
  // Each field is compared with the one before it, so the loop starts at 1. Strictly rising
  // addresses prove the order but allow padding between fields; offsets and sizes are not fixed
  // here.
  for (std::size_t i = 1; i < std::size(recordFields); ++i) {
    SCOPED_TRACE(recordFields[i].name);
    EXPECT_LT(static_cast<const char*>(recordFields[i - 1].address), static_cast<const char*>(recordFields[i].address));
  }

  const StubPara item;
  // The order matches ParaItemFields(), which supplies the names for the trace. m_szDisplayMMLName
  // is left out because it belongs to the CPropItem base, not to the members declared in the
  // parameter.
  const void* const members[] = {
      &item.m_AttributeItem, &item.m_nParaType, &item.m_nParaData1,   &item.m_nParaData2,
      &item.m_szMMLName,     &item.m_bConstant, &item.m_szConstValue, &item.m_bMustGive,
      &item.m_nParaData4,    &item.m_szRemark,  &item.m_nParaData3,   &item.m_szParaText,
      &item.m_bNoQuote,      &item.m_bModified, &item.m_szEventID,    &item.m_bValid,
  };
  for (std::size_t i = 1; i < std::size(members); ++i) {
    SCOPED_TRACE(ParaItemFields()[i].name);
    EXPECT_LT(static_cast<const char*>(members[i - 1]), static_cast<const char*>(members[i]));
  }
}

TEST_F(ParaItemTest, RecordStartsWithTheInitialValueOfEveryField) {
  const SParaItem record;
  EXPECT_EQ(FieldText(SAttributeItem()), FieldText(record));
  const struct {
    const char* field;
    int actual;
    int expected;
  } numbers[] = {
      {"m_nParaType", record.m_nParaType, 10},  {"m_nParaData1", record.m_nParaData1, 0},
      {"m_nParaData2", record.m_nParaData2, 0}, {"m_nParaData3", record.m_nParaData3, 0},
      {"m_bMustGive", record.m_bMustGive, 1},   {"m_bNoQuote", record.m_bNoQuote, 0},
      {"m_bConstant", record.m_bConstant, 0},   {"m_nParaData4", record.m_nParaData4, 1},
      {"m_bModified", record.m_bModified, 0},
  };
  for (const auto& number : numbers) {
    SCOPED_TRACE(number.field);
    EXPECT_EQ(number.expected, number.actual);
  }
  EXPECT_EQ("", record.m_szParaText);
  EXPECT_EQ("", record.m_szRemark);
  EXPECT_EQ("", record.m_szMMLName);
  EXPECT_EQ("", record.m_szConstValue);
}

// Every member, the carried ones, the event id and the validity included,
// goes through every way of copying; only the pointer form loads the row
// name afresh.
TEST_F(ParaItemTest, EveryCopyCarriesEveryMember) {
  StubPara source;
  FillParaItem(source);
  // Each field of the source has to differ from its default first. Otherwise a copy that skipped a
  // member would still look right, as the default would equal the source's value.
  ExpectFieldsDiffer<CParaItem>(ParaItemFields(), source, StubPara());

  const StubPara constructed(source);
  StubPara assigned;
  assigned = source;
  StubPara fromPointer(&source);
  const std::unique_ptr<CParaItem> created(source.CreateCopy());

  const struct {
    const char* name;
    const CParaItem& copy;
    const char* rowName;
  } copies[] = {
      {"copy constructor", constructed, "Row of the source"},
      {"assignment", assigned, "Row of the source"},
      {"pointer constructor", fromPointer, testhost::kRowName},
      {"CreateCopy", *created, testhost::kRowName},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    // The expected item is the source with just the row name replaced: "Row of the source" for the
    // copy constructor and assignment, the host's name for the two forms that load it again.
    StubPara expected(source);
    expected.m_szDisplayMMLName = copy.rowName;
    ExpectFieldsEqual<CParaItem>(ParaItemFields(), expected, copy.copy);
  }
  // typeid of a reference to a polymorphic object gives its dynamic type, so this shows that
  // CreateCopy yields a StubPara although the caller sees only a CParaItem.
  const CParaItem& createdItem = *created;
  EXPECT_EQ(typeid(StubPara), typeid(createdItem));
}

TEST_F(ParaItemTest, CopiesAreDeep) {
  StubPara source;
  FillParaItem(source);
  const StubPara copy(&source);
  // A second copy serves as the snapshot and must be taken before the source is changed.
  const StubPara expected(copy);

  // The writes reach an element of a nested list, a nested string, a single character in place and
  // a whole string. Storage shared between source and copy would let at least one of them show
  // through.
  source.m_AttributeItem.m_aEnumName.SetAt(0, "changed");
  source.m_AttributeItem.m_szDefault += "0";
  source.m_szMMLName.SetAt(0, 'X');
  source.m_szEventID.Empty();

  ExpectFieldsEqual<CParaItem>(ParaItemFields(), expected, copy);
}

TEST_F(ParaItemTest, SelfAssignmentChangesNothing) {
  StubPara item;
  FillParaItem(item);
  const StubPara before(item);
  // The detour through the base reference leads back to item, so source and target are one object.
  // An assignment that cleared its target before reading the source would lose the filled lists
  // here.
  CParaItem& same = item;
  item = static_cast<const StubPara&>(same);
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), before, item);
}

TEST_F(ParaItemTest, PointerConstructionFromNullGivesTheDefaults) {
  // The cast gives the null a type, which selects the constructor taking a pointer.
  const StubPara item(static_cast<const StubPara*>(nullptr));
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), StubPara(), item);
}

// The definition part and the thirteen own fields of a record go to their
// members; the row name, the event id and the validity stay the object's.
TEST_F(ParaItemTest, AssignmentFromARecordTakesEveryFieldAndKeepsTheObjectsOwn) {
  SParaItem record;
  // This fills the inherited definition part, including its own m_szRemark. The record declares a
  // second m_szRemark that hides it, so the later write of "record remark" leaves "definition
  // remark" in place, and both must arrive separately.
  FillAttribute(record);
  record.m_nParaType = 6;
  record.m_nParaData1 = 31;
  record.m_nParaData2 = 32;
  record.m_nParaData3 = 33;
  record.m_szParaText = "record text";
  record.m_szRemark = "record remark";
  record.m_szMMLName = "PORT";
  record.m_bMustGive = 0;
  record.m_bNoQuote = 2;
  record.m_bConstant = 3;
  record.m_szConstValue = "const value";
  record.m_nParaData4 = 34;
  record.m_bModified = 4;

  StubPara item;
  // These three have no counterpart in the record. They get values other than their defaults, so
  // that a reset during the assignment would be noticed as well as an overwrite.
  item.m_szDisplayMMLName = "Own row";
  item.m_szEventID = "42";
  item.m_bValid = 0;
  item = record;
  const SParaItem fresh;

  EXPECT_EQ(FieldText(static_cast<const SAttributeItem&>(record)), FieldText(item.m_AttributeItem));
  EXPECT_EQ("definition remark", item.m_AttributeItem.m_szRemark);
// Each row holds the field's name and its text in the record, in the item and in an untouched
// record, so one member name yields all four columns.
#define RECORD_FIELD(member) \
  { #member, FieldText(record.member), FieldText(item.member), FieldText(fresh.member) }
  const struct {
    const char* field;
    std::string fromRecord;
    std::string member;
    std::string initial;
  } fields[] = {
      RECORD_FIELD(m_nParaType),  RECORD_FIELD(m_nParaData1), RECORD_FIELD(m_nParaData2),   RECORD_FIELD(m_nParaData3),
      RECORD_FIELD(m_szParaText), RECORD_FIELD(m_szRemark),   RECORD_FIELD(m_szMMLName),    RECORD_FIELD(m_bMustGive),
      RECORD_FIELD(m_bNoQuote),   RECORD_FIELD(m_bConstant),  RECORD_FIELD(m_szConstValue), RECORD_FIELD(m_nParaData4),
      RECORD_FIELD(m_bModified),
  };
#undef RECORD_FIELD
  for (const auto& field : fields) {
    SCOPED_TRACE(field.field);
    EXPECT_EQ(field.fromRecord, field.member);
    // Guards the test data: a value equal to the initial one could not show that the field was
    // copied. For example, m_bMustGive is set to 0 because it starts at 1.
    EXPECT_NE(field.initial, field.fromRecord);
  }
  EXPECT_EQ("Own row", item.m_szDisplayMMLName);
  EXPECT_EQ("42", item.m_szEventID);
  EXPECT_EQ(0, item.m_bValid);
}

TEST_F(ParaItemTest, AssignmentFromARecordReplacesTheDefinitionLists) {
  StubPara item;
  FillParaItem(item);
  // A default record has empty lists, so the lists filled above must be replaced. Appending to
  // them would leave the old entries behind.
  item = SParaItem();
  EXPECT_EQ(FieldText(SAttributeItem()), FieldText(item.m_AttributeItem));
}

TEST_F(ParaItemTest, GetDisplayMMLNamePrefersTheDisplayName) {
  // Only an empty display name gives way to the MML name. A single space counts as a name, so " "
  // with "PORT" yields " ".
  const struct {
    const char* displayName;
    const char* mmlName;
    const char* expected;
  } cases[] = {
      {"Port", "PORT", "Port"}, {"Port", "", "Port"}, {"", "PORT", "PORT"}, {"", "", ""}, {" ", "PORT", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.displayName + "', '" + c.mmlName + "'");
    StubPara item;
    item.m_AttributeItem.m_szDisplayName = c.displayName;
    item.m_szMMLName = c.mmlName;
    EXPECT_EQ(c.expected, item.GetDisplayMMLName());
    // Through the row type the answer is still the parameter's, not the row name a plain CPropItem
    // returns, so the call is dispatched to the override.
    EXPECT_EQ(c.expected, static_cast<CPropItem&>(item).GetDisplayMMLName());
    EXPECT_EQ(c.mmlName, item.GetMMLName());
  }
}

TEST_F(ParaItemTest, FormatKeyStringJoinsMMLNameAndDisplayedValue) {
  const struct {
    const char* mmlName;
    const char* shown;
    const char* expected;
  } cases[] = {
      {"PORT", "3", "PORT=3"}, {"PORT", "", "PORT="}, {"", "3", "=3"}, {"", "", "="}, {"NAME", "a=b, c", "NAME=a=b, c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    StubPara item;
    item.m_szMMLName = c.mmlName;
    // Set to a text that must not turn up: the key uses the MML name even when a display name
    // exists. Values are joined as they are, so "a=b, c" keeps its own "=" and a reader has to
    // split at the first one.
    item.m_AttributeItem.m_szDisplayName = "Shown name";
    item.m_szShown = c.shown;
    EXPECT_EQ(c.expected, item.FormatKeyString());
  }
}

TEST_F(ParaItemTest, LimitsOnlyForDecimalAndTextWithANonZeroLimit) {
  // Types 0 and 1 are limited as soon as either bound is non-zero; 0 with 0 means no limits. The
  // bounds are not put in order, so 3 and 0 give "Range: 3 to 0". Other types give 0 and an empty
  // text whatever the bounds.
  const struct {
    int type;
    int min;
    int max;
    int limited;
    const char* text;
  } cases[] = {
      {0, 0, 0, 0, ""},
      {0, 0, 10, 1, "Range: 0 to 10"},
      {0, 1, 10, 1, "Range: 1 to 10"},
      {0, -5, 0, 1, "Range: -5 to 0"},
      {0, INT_MIN, INT_MAX, 1, "Range: -2147483648 to 2147483647"},
      {1, 3, 0, 1, "Range: 3 to 0"},
      {1, 0, 0, 0, ""},
      {2, 1, 10, 0, ""},
      {3, 1, 10, 0, ""},
      {4, 1, 10, 0, ""},
      {5, 1, 10, 0, ""},
      {6, 1, 10, 0, ""},
      {7, 1, 10, 0, ""},
      {8, 1, 10, 0, ""},
      {9, 1, 10, 0, ""},
      {10, 1, 10, 0, ""},
      {-1, 1, 10, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.min << " to " << c.max);
    StubPara item;
    item.m_nParaType = c.type;
    item.m_AttributeItem.m_nType = c.type == 0 ? 1 : 0;  // the definition's code plays no part
    item.m_AttributeItem.m_nMin = c.min;
    item.m_AttributeItem.m_nMax = c.max;
    EXPECT_EQ(c.limited, item.IsLimit());
    EXPECT_EQ(c.text, item.GetLimitText());
  }
}

TEST_F(ParaItemTest, LimitTextFollowsTheHostPattern) {
  StubPara item;
  item.m_nParaType = 0;
  item.m_AttributeItem.m_nMin = 1;
  item.m_AttributeItem.m_nMax = 10;

  CStringTable table = testhost::HostStrings();
  table[IDS_LIMIT_PATTERN] = "%d..%d%%";
  {
    // The pattern is looked up on each call, so the same item follows a changed table. With 1 and
    // 10, "%d..%d%%" gives "1..10%".
    testhost::ScopedHostStrings other(table);
    EXPECT_EQ("1..10%", item.GetLimitText());
  }
  table.erase(IDS_LIMIT_PATTERN);
  testhost::ScopedHostStrings without(table);
  // The item still has limits, but without a pattern there is nothing to format and the text is
  // empty.
  EXPECT_EQ("", item.GetLimitText());
}

TEST_F(ParaItemTest, DefaultTextQuotesANonEmptyDefault) {
  // The default is an argument to the pattern, never the pattern itself, so "50%d%s" comes out
  // unchanged. A single space is not empty: it follows the pattern's own space, hence two spaces
  // after the colon.
  const struct {
    const char* defaultValue;
    const char* expected;
  } cases[] = {
      {"abc", "Default: abc"},
      {"", ""},
      {" ", "Default:  "},
      {"50%d%s", "Default: 50%d%s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defaultValue);
    StubPara item;
    item.m_AttributeItem.m_szDefault = c.defaultValue;
    EXPECT_EQ(c.expected, item.GetDefaultText());
  }

  CStringTable table = testhost::HostStrings();
  table.erase(IDS_DEFAULT_PATTERN);
  testhost::ScopedHostStrings without(table);
  StubPara item;
  item.m_AttributeItem.m_szDefault = "abc";
  EXPECT_EQ("", item.GetDefaultText());
}

TEST_F(ParaItemTest, IsMatchUsesTheDisplayNameAndNeverMatchesAConstant) {
  StubPara item;
  item.m_AttributeItem.m_szDisplayName = "Port";
  item.m_szMMLName = "PORT";
  // The candidate is trimmed before the comparison, which is case-sensitive. The MML name plays no
  // part, so "PORT" fails even though it is the item's own MML name.
  EXPECT_TRUE(item.IsMatch(" Port "));
  EXPECT_FALSE(item.IsMatch("port"));
  EXPECT_FALSE(item.IsMatch("PORT"));

  // The constant flag overrides a name that would match, and GetMatchIndex follows the same rule
  // by returning -1.
  item.m_bConstant = 1;
  EXPECT_FALSE(item.IsMatch("Port"));
  CStringArray names = Strings({"Port"});
  EXPECT_EQ(-1, item.GetMatchIndex(names));
}

TEST_F(ParaItemTest, GetMatchIndexFindsTheFirstMatch) {
  const struct {
    const char* name;
    CStringArray names;
    int expected;
  } cases[] = {
      {"empty array", Strings({}), -1},
      {"no match", Strings({"Cell", "port"}), -1},
      {"only entry", Strings({"Port"}), 0},
      {"later entry, trimmed", Strings({"Cell", " Port\t"}), 1},
      {"two matches", Strings({"Cell", "Port", " Port "}), 1},
  };
  // Each case is copied because the table is const, which gives GetMatchIndex a modifiable array
  // to work on.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    StubPara item;
    item.m_AttributeItem.m_szDisplayName = "Port";
    EXPECT_EQ(c.expected, item.GetMatchIndex(c.names));
  }
}

TEST_F(ParaItemTest, SmallQueries) {
  StubPara item;
  item.m_AttributeItem.m_nLocateKey = 1;
  // Values other than 0 and 1 show that both queries return the stored number as it is. Callers
  // should test for non-zero, not compare with 1.
  item.m_bConstant = 2;
  item.m_bMustGive = 3;
  EXPECT_TRUE(item.IsLocateKey());
  EXPECT_EQ(2, item.IsConstant());
  EXPECT_EQ(3, item.IsMustGive());

  item.SetValid(0);
  EXPECT_EQ(0, item.IsValid());
  EXPECT_EQ(0, item.m_bValid);
  item.SetValid(1);
  EXPECT_EQ(1, item.IsValid());

  EXPECT_EQ(1, static_cast<int>(item.GetPropItemType()));
  CPropItem& row = item;
  EXPECT_EQ(0x40000000u, row.GetItemDataForPropItem());
}

}  // namespace
