// CListPara: initial states, the text forms, selection by display name,
// dynamic enumerations given by value, readiness and copying, also with
// definitions whose lists differ in length.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/ListPara.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using namespace modeltest;

// The order is MML values, display names, default states. The lists are passed on without matching
// their lengths, which ListsOfDifferentLengths needs.
CAttributeItem Definition(std::initializer_list<const char*> values, std::initializer_list<const char*> names,
                          std::initializer_list<DWORD> defaults) {
  return EnumDefinition(3, values, names, defaults);
}

// The made-up definition of three modes, AUTO by default.
CAttributeItem ModeDefinition() {
  return Definition({"FAST", "SLOW", "AUTO"}, {"Fast mode", "Slow mode", "Automatic"}, {0, 0, 1});
}

// The parameter is mandatory because HasGive answers 1 for an optional one whatever its states
// are. Init is left to the caller, so the states are still empty here.
std::unique_ptr<CListPara> MandatoryList(const CAttributeItem& def) {
  auto para = std::make_unique<CListPara>(def);
  para->m_szMMLName = "MODE";
  para->m_bMustGive = 1;
  return para;
}

// All the readings of one selection. Format(0) writes the selected MML values, and Format(1)
// writes the same text but stays empty while the states equal the defaults. The display text and
// setValue use the display names, enumVal the MML values.
struct Forms {
  std::vector<DWORD> states;
  const char* format0;
  const char* format1;
  const char* display;
  std::vector<std::string> setValue;
  std::vector<std::string> enumVal;
};

void ExpectForms(CListPara& para, const Forms& expected) {
  EXPECT_EQ(expected.states, ToVector(para.m_arrRealValue));
  EXPECT_STREQ(expected.format0, para.Format(0));
  EXPECT_STREQ(expected.format1, para.Format(1));
  EXPECT_STREQ(expected.display, para.GetDisplayValue());
  // SetValue fills the array it is handed from the parameter, not the other way round. The old
  // entry shows that earlier content is dropped, even when nothing is selected.
  CStringArray values = Texts({"stale"});
  para.SetValue(values);
  EXPECT_EQ(expected.setValue, ToVector(values));
  // The array is made stale again so that GetEnumVal has to clear it by itself.
  values.Copy(Texts({"stale"}));
  para.GetEnumVal(values);
  EXPECT_EQ(expected.enumVal, ToVector(values));
}

TEST(CListParaTest, ConstructionLeavesTheValueEmptyUntilInit) {
  CAttributeItem def = ModeDefinition();
  // A non-zero m_nAttrData1 must not reach m_bNoQuote in a list parameter.
  def.m_nAttrData1 = 7;
  CListPara para(def);
  EXPECT_EQ(0, para.m_bNoQuote);
  EXPECT_EQ(3, para.m_nParaType);
  EXPECT_EQ(0, para.m_arrRealValue.GetSize());
  EXPECT_EQ(0, para.m_arrOriginValue.GetSize());
  EXPECT_STREQ("", para.Format(0));

  // Init copies the default states into both the current and the origin value.
  para.Init();
  EXPECT_EQ((std::vector<DWORD>{0, 0, 1}), ToVector(para.m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 0, 1}), ToVector(para.m_arrOriginValue));
}

TEST(CListParaTest, WorkedExampleOfThreeModes) {
  auto para = MandatoryList(ModeDefinition());
  para->m_bModified = 1;

  para->Init();
  {
    SCOPED_TRACE("Init");
    // The states equal the defaults here, so Format(1) is empty although AUTO is selected.
    ExpectForms(*para, {{0, 0, 1}, "AUTO", "", "Automatic", {"Automatic"}, {"AUTO"}});
    // Init leaves m_bModified as it was; a FillValue that finds a match resets it.
    EXPECT_EQ(1, para->m_bModified);
  }

  // The names select the states anew and the blanks around " Automatic " are ignored. Format(1)
  // then writes the whole selection, FAST&AUTO, not just the part that differs from the default.
  EXPECT_EQ(1, para->FillValue(Texts({"Fast mode", " Automatic "})));
  {
    SCOPED_TRACE("FillValue of two display names");
    ExpectForms(
        *para,
        {{1, 0, 1}, "FAST&AUTO", "FAST&AUTO", "Fast mode&Automatic", {"Fast mode", "Automatic"}, {"FAST", "AUTO"}});
    EXPECT_EQ((std::vector<DWORD>{1, 0, 1}), ToVector(para->m_arrOriginValue));
    EXPECT_EQ(0, para->m_bModified);
  }

  para->m_bModified = 1;
  // FAST is an MML value, not a display name, so nothing matches. The result 0 does not mean that
  // the old selection survives: the current and the origin states are all cleared.
  EXPECT_EQ(0, para->FillValue(Texts({"FAST"})));
  {
    SCOPED_TRACE("FillValue of an MML value");
    ExpectForms(*para, {{0, 0, 0}, "", "", "", {}, {}});
    EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), ToVector(para->m_arrOriginValue));
    EXPECT_EQ(1, para->m_bModified);  // nothing was stored
    EXPECT_EQ(0, para->HasGive());
  }
}

// Init takes the number of states from the default list, not from the items, so without defaults
// there are no states at all.
TEST(CListParaTest, DefinitionWithoutDefaultsHasNoValue) {
  auto para = MandatoryList(Definition({"A", "B"}, {"a", "b"}, {}));
  para->Init();
  EXPECT_EQ(0, para->m_arrRealValue.GetSize());
  EXPECT_EQ(0, para->m_arrOriginValue.GetSize());
  EXPECT_STREQ("", para->Format(0));
  EXPECT_STREQ("", para->Format(1));
  EXPECT_EQ(0, para->HasGive());
}

TEST(CListParaTest, InvalidParameterFormatsNothingButStillDisplays) {
  auto para = MandatoryList(ModeDefinition());
  para->Init();
  para->FillValue(Texts({"Slow mode"}));
  para->SetValid(0);
  EXPECT_STREQ("", para->Format(0));
  EXPECT_STREQ("", para->Format(1));
  EXPECT_STREQ("Slow mode", para->GetDisplayValue());
  // Format is empty because the parameter is invalid, not because of its text, so an empty Format
  // alone does not point to an unsafe value.
  EXPECT_EQ(0, para->HasUnsafeValue());
}

TEST(CListParaTest, MmlValuesAreTrimmedOnlyInTheMmlForm) {
  auto para = MandatoryList(Definition({" A ", "\tB\n"}, {" one ", "two  "}, {1, 1}));
  para->Init();
  ExpectForms(*para, {{1, 1}, "A&B", "", " one &two  ", {" one ", "two  "}, {" A ", "\tB\n"}});
}

// A given text is trimmed and must then equal a whole display name, case included. One match among
// many is enough for the result 1, and a name that occurs twice in the enumeration selects both of
// its items.
TEST(CListParaTest, FillValueMatchesTrimmedDisplayNamesExactly) {
  struct Case {
    const char* name;
    CStringArray values;
    int result;
    std::vector<DWORD> states;
  };
  const Case cases[] = {
      {"case differs", Texts({"fast mode"}), 0, {0, 0, 0, 0}},
      {"part of a name", Texts({"Fast"}), 0, {0, 0, 0, 0}},
      {"blanks around", Texts({"  Slow mode\t"}), 1, {0, 1, 0, 0}},
      {"given twice", Texts({"Slow mode", "Slow mode"}), 1, {0, 1, 0, 0}},
      {"name twice in the enumeration", Texts({"Automatic"}), 1, {0, 0, 1, 1}},
      {"one of several unknown", Texts({"nothing", "Fast mode"}), 1, {1, 0, 0, 0}},
      {"empty text", Texts({""}), 0, {0, 0, 0, 0}},
      {"first of many values", Texts({"Slow mode", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), 1, {0, 1, 0, 0}},
      {"last of many values, blanks around", Texts({"a", "b", "c", "d", "e", "f", "g", "h", "i", "\tAutomatic "}), 1,
       {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There are no defaults and no Init call, so FillValue has to make the four states itself, one
    // for each display name.
    auto para = MandatoryList(
        Definition({"FAST", "SLOW", "AUTO", "AUTO2"}, {"Fast mode", "Slow mode", "Automatic", "Automatic"}, {}));
    EXPECT_EQ(c.result, para->FillValue(c.values));
    EXPECT_EQ(c.states, ToVector(para->m_arrRealValue));
    EXPECT_EQ(c.states, ToVector(para->m_arrOriginValue));
  }
}

// An empty array differs from texts that match nothing: it keeps the states and m_bModified, where
// an unknown text clears the states.
TEST(CListParaTest, FillValueOfNothingKeepsTheValue) {
  auto para = MandatoryList(ModeDefinition());
  para->Init();
  para->FillValue(Texts({"Slow mode"}));
  para->m_bModified = 1;
  EXPECT_EQ(0, para->FillValue(CStringArray()));
  EXPECT_EQ((std::vector<DWORD>{0, 1, 0}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{0, 1, 0}), ToVector(para->m_arrOriginValue));
  EXPECT_EQ(1, para->m_bModified);
}

TEST(CListParaTest, DynamicEnumerationTakesTheGivenTextAsItsOnlyItem) {
  CAttributeItem def = ModeDefinition();
  def.m_szDefault = "AUTO";
  // The event subscription makes the enumeration dynamic: FillValue no longer looks names up but
  // rebuilds the lists from the first text given.
  def.m_szEventSubscribe = "EVENT_ID=7";
  auto para = MandatoryList(def);
  para->Init();
  para->m_bModified = 1;

  EXPECT_EQ(1, para->FillValue(Texts({" Board 3 ", "ignored"})));
  EXPECT_EQ(0, para->m_bModified);
  EXPECT_STREQ("", para->m_AttributeItem.m_szDefault);
  EXPECT_EQ((std::vector<std::string>{" Board 3 "}), ToVector(para->m_AttributeItem.m_aEnumValue));
  EXPECT_EQ((std::vector<std::string>{" Board 3 "}), ToVector(para->m_AttributeItem.m_aEnumName));
  // The new item gets default 0 but state 1, so it differs from the default and Format(1) writes
  // it too.
  EXPECT_EQ((std::vector<DWORD>{0}), ToVector(para->m_AttributeItem.m_aEnumDefault));
  EXPECT_EQ((std::vector<DWORD>{1}), ToVector(para->m_arrOriginValue));
  ExpectForms(*para, {{1}, "Board 3", "Board 3", " Board 3 ", {" Board 3 "}, {" Board 3 "}});
  EXPECT_EQ(0, para->HasUnsafeValue());

  // Any text is taken, whatever the enumeration held before.
  EXPECT_EQ(1, para->FillValue(Texts({"Fast mode"})));
  EXPECT_EQ((std::vector<std::string>{"Fast mode"}), ToVector(para->m_AttributeItem.m_aEnumValue));
  // "Fast mode" was a display name for FAST in the first definition. Those lists are gone, so the
  // text itself is now the MML value.
  EXPECT_STREQ("Fast mode", para->Format(0));
}

// The text of a dynamic item comes from the caller of FillValue and is checked before it is
// written. Comma and colon are refused as well, although they would pass between quotes.
TEST(CListParaTest, DynamicItemThatWouldBreakTheCommandIsNotWritten) {
  const char* const unsafe[] = {"A;B", "A,B", "A:B", "say \"x\"", "A\tB", "A\x01"};
  for (const char* text : unsafe) {
    SCOPED_TRACE(testing::PrintToString(text));
    CAttributeItem def;
    def.m_nType = 3;
    def.m_szEventSubscribe = "EVENT_ID=7";
    auto para = MandatoryList(def);
    EXPECT_EQ(1, para->FillValue(Texts({text})));
    EXPECT_STREQ("", para->Format(0));
    // This tells a refused text apart from an empty selection, for which Format(0) is empty too.
    EXPECT_EQ(1, para->HasUnsafeValue());
    EXPECT_STREQ(text, para->GetDisplayValue());  // the user still sees what was given
    // HasGive looks at the states, not at what can be written, so it has to be read together with
    // HasUnsafeValue.
    EXPECT_EQ(1, para->HasGive());
  }
}

// The semicolon that is refused in a dynamic item passes here, because this definition has no
// event subscription.
TEST(CListParaTest, DefinitionValuesAreWrittenAsTheHostGaveThem) {
  auto para = MandatoryList(Definition({"A;B"}, {"ab"}, {1}));
  para->Init();
  EXPECT_STREQ("A;B", para->Format(0));
  EXPECT_EQ(0, para->HasUnsafeValue());
}

TEST(CListParaTest, HasGive) {
  struct Case {
    const char* name;
    int mustGive;
    int paraType;
    CDWordArray states;
    int expected;
  };
  const Case cases[] = {
      {"optional, nothing selected", 0, 3, States({0, 0}), 1},
      {"optional, no states", 0, 3, States({}), 1},
      {"mandatory, no states", 1, 3, States({}), 0},
      {"mandatory, nothing selected", 1, 3, States({0, 0}), 0},
      {"mandatory, one selected", 1, 3, States({0, 1}), 1},
      {"mandatory bit field, a bit off", 1, 4, States({2, 0}), 1},
      {"mandatory bit field, nothing given", 1, 4, States({2, 2}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CListPara para(ModeDefinition());
    para.m_bMustGive = c.mustGive;
    para.m_nParaType = c.paraType;
    // The states are copied in directly, as Init and FillValue would not give these mixes. In a
    // list at least one state must be 1. In a bit field 0 is a given value too and 2 means not
    // given, so {2, 0} counts as given.
    para.m_arrRealValue.Copy(c.states);
    EXPECT_EQ(c.expected, para.HasGive());
  }
}

// The states and the definition's three lists taken as they are: nothing is
// read past any of them, and a missing default state counts as 0.
TEST(CListParaTest, ListsOfDifferentLengths) {
  struct Case {
    const char* name;
    CAttributeItem def;
    CStringArray fill;  // empty: the value of Init
    int fillResult;
    Forms forms;
    int hasGive;
  };
  // Each form stops at the end of the list it reads. In the first row the states are {1, 0, 1, 1}:
  // the third has a name but no MML value, so it shows as "c" and is not written, and the fourth
  // appears in neither. In the last row FillValue sizes the states by the names, so none remain.
  const Case cases[] = {
      {"more defaults than items",
       Definition({"A", "B"}, {"a", "b", "c"}, {1, 0, 1, 1}),
       {},
       0,
       {{1, 0, 1, 1}, "A", "", "a&c", {"a", "c"}, {"A"}},
       1},
      {"fewer defaults, the value equals them",
       Definition({"A", "B", "C"}, {"a", "b", "c"}, {1}),
       Texts({"a"}),
       1,
       {{1, 0, 0}, "A", "", "a", {"a"}, {"A"}},
       1},
      {"fewer defaults, an item beyond them selected",
       Definition({"A", "B", "C"}, {"a", "b", "c"}, {0}),
       Texts({"c"}),
       1,
       {{0, 0, 1}, "C", "C", "c", {"c"}, {"C"}},
       1},
      {"fewer MML values than names",
       Definition({"A"}, {"a", "b"}, {1, 1}),
       Texts({"a", "b"}),
       1,
       {{1, 1}, "A", "", "a&b", {"a", "b"}, {"A"}},
       1},
      {"fewer names than MML values",
       Definition({"A", "B", "C"}, {"a"}, {0, 1, 1}),
       {},
       0,
       {{0, 1, 1}, "B&C", "", "", {}, {"B", "C"}},
       1},
      {"no names at all", Definition({"A"}, {}, {1}), Texts({"a"}), 0, {{}, "", "", "", {}, {}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryList(c.def);
    para->Init();
    if (!c.fill.IsEmpty()) {
      EXPECT_EQ(c.fillResult, para->FillValue(c.fill));
    }
    ExpectForms(*para, c.forms);
    // HasGive counts states alone, so B and C count as given even where they have no display name.
    EXPECT_EQ(c.hasGive, para->HasGive());
  }
}

TEST(CListParaTest, PointerCopyKeepsStatesAndBase) {
  auto source = MandatoryList(ModeDefinition());
  source->Init();
  source->FillValue(Texts({"Fast mode"}));
  // The current states become {1, 0, 1} while the origin stays {1, 0, 0}, so a copy that took one
  // array for both would be noticed.
  source->m_arrRealValue.SetAt(2, 1);  // as the check-list editor writes it
  source->m_bModified = 1;
  source->m_szEventID = "42";
  source->SetValid(0);

  std::unique_ptr<CParaItem> copy(source->CreateCopy());
  // The exact class is asserted first, because the static_cast below is valid only for a
  // CListPara.
  ASSERT_EQ(typeid(CListPara), ClassOf(copy.get()));
  auto& list = static_cast<CListPara&>(*copy);
  EXPECT_EQ((std::vector<DWORD>{1, 0, 1}), ToVector(list.m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{1, 0, 0}), ToVector(list.m_arrOriginValue));
  EXPECT_STREQ("MODE", list.m_szMMLName);
  EXPECT_EQ(1, list.m_bModified);
  EXPECT_EQ(0, list.IsValid());
  EXPECT_STREQ("42", list.m_szEventID);

  // The copy is independent of its source.
  source.reset();
  // The copy took over the invalid state, and Format would stay empty without this.
  list.SetValid(1);
  EXPECT_STREQ("FAST&AUTO", list.Format(0));
}

}  // namespace
