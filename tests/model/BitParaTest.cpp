// CBitPara: the three bit states, the MML and display forms and the value
// list built from them, setting bits by display name and readiness, also with
// the constructor's short arrays and definitions whose lists differ in length.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/BitPara.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using namespace modeltest;

// Type 4 marks a bit field. The three lists run in parallel by position: what is written to the
// command, what is shown, and whether the bit is on at the start.
CAttributeItem Definition(std::initializer_list<const char*> values, std::initializer_list<const char*> names,
                          std::initializer_list<DWORD> defaults) {
  return EnumDefinition(4, values, names, defaults);
}

// The made-up bit field of three switches, the first on by default.
CAttributeItem SwitchDefinition() {
  return Definition({"SW1", "SW2", "SW3"}, {"Switch 1", "Switch 2", "Switch 3"}, {1, 0, 0});
}

std::unique_ptr<CBitPara> MandatoryBits(const CAttributeItem& def) {
  auto para = std::make_unique<CBitPara>(def);
  // The field is made mandatory because an optional one counts as given whatever its bits are,
  // which would hide the readiness these tests look at.
  para->m_szMMLName = "SW";
  para->m_bMustGive = 1;
  return para;
}

// In the display text a blank follows a shown item unless the item stands at the last position of
// m_arrOriginValue. Whether a later item is shown makes no difference, so "Switch 1-1 " with two
// hidden items after it ends in a blank.
struct Forms {
  const char* format;
  const char* display;
  std::vector<std::string> setValue;
};

void ExpectForms(CBitPara& para, const Forms& expected) {
  EXPECT_STREQ(expected.format, para.Format(0));
  EXPECT_STREQ(expected.format, para.Format(1));  // no omit-default rule
  EXPECT_STREQ(expected.display, para.GetDisplayValue());
  // The array starts with an entry so that a SetValue that appends instead of replacing is
  // noticed.
  CStringArray values = Texts({"stale"});
  para.SetValue(values);
  EXPECT_EQ(expected.setValue, ToVector(values));
}

// Both the bit field's own readiness and the one of its virtual slot.
void ExpectHasGive(CBitPara& para, int expected) {
  const CBitPara& bits = para;
  CParaItem& item = para;
  EXPECT_EQ(expected, bits.HasGive());
  EXPECT_EQ(expected, item.HasGive());
}

// m_arrRealValue holds what was given: 1 for on, 0 for off, 2 for not given. m_arrOriginValue
// holds the starting state and decides what is shown where nothing was given. Only given bits are
// written to the command.
TEST(CBitParaTest, WorkedExampleOfThreeSwitches) {
  auto para = MandatoryBits(SwitchDefinition());
  para->m_bModified = 1;

  para->Init();
  {
    SCOPED_TRACE("Init");
    EXPECT_EQ((std::vector<DWORD>{2, 2, 2}), ToVector(para->m_arrRealValue));
    EXPECT_EQ((std::vector<DWORD>{1, 0, 0}), ToVector(para->m_arrOriginValue));
    ExpectForms(*para, {"", "Switch 1-1 ", {"Switch 1"}});
    ExpectHasGive(*para, 0);
  }

  // Bit 0 stays at 2, so its origin of 1 shows it as "Switch 1-1" but the command leaves it out.
  // Bits 1 and 2 are given and become SW2-0&SW3-1. The value list names only the bits that are on,
  // so Switch 2 is missing from it.
  para->m_arrRealValue.Copy(States({2, 0, 1}));  // as the check-list editor writes it
  {
    SCOPED_TRACE("bit 1 off, bit 2 on");
    ExpectForms(*para, {"SW2-0&SW3-1", "Switch 1-1 Switch 2-0 Switch 3-1", {"Switch 1", "Switch 3"}});
    ExpectHasGive(*para, 1);
  }

  // Filling starts afresh: the named bit becomes 1 in both arrays, the others 2 in the given
  // states and 0 in the origins. Switch 1 therefore loses its starting state and is no longer
  // shown. A successful fill also clears the modified mark.
  EXPECT_EQ(1, para->FillValue(Texts({"Switch 2"})));
  {
    SCOPED_TRACE("FillValue of Switch 2");
    EXPECT_EQ((std::vector<DWORD>{2, 1, 2}), ToVector(para->m_arrRealValue));
    EXPECT_EQ((std::vector<DWORD>{0, 1, 0}), ToVector(para->m_arrOriginValue));
    EXPECT_EQ(0, para->m_bModified);
    ExpectForms(*para, {"SW2-1", "Switch 2-1 ", {"Switch 2"}});
    ExpectHasGive(*para, 1);
  }
}

TEST(CBitParaTest, EffectiveStateDecidesWhatIsShown) {
  struct Case {
    const char* name;
    CDWordArray real;
    CDWordArray origin;
    Forms forms;
  };
  // The origin counts only where the given state is neither 0 nor 1. That is why 5 is displayed
  // through its origin, as on, while the command carries the number itself.
  const Case cases[] = {
      {"nothing given, nothing on at the start", States({2, 2, 2}), States({0, 0, 0}), {"", "", {}}},
      {"not given but on at the start: shown, not written",
       States({2, 2, 2}),
       States({0, 1, 1}),
       {"", "Switch 2-1 Switch 3-1", {"Switch 2", "Switch 3"}}},
      {"set off whatever the origin",
       States({0, 0, 2}),
       States({1, 0, 0}),
       {"SW1-0&SW2-0", "Switch 1-0 Switch 2-0 ", {}}},
      {"set on whatever the origin",
       States({1, 2, 1}),
       States({0, 0, 0}),
       {"SW1-1&SW3-1", "Switch 1-1 Switch 3-1", {"Switch 1", "Switch 3"}}},
      {"last item not shown: a blank at the end",
       States({1, 2, 2}),
       States({0, 0, 0}),
       {"SW1-1", "Switch 1-1 ", {"Switch 1"}}},
      {"an unknown state is written as it is and shown by its origin",
       States({5, 2, 2}),
       States({1, 0, 0}),
       {"SW1-5", "Switch 1-1 ", {"Switch 1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryBits(SwitchDefinition());
    // Both arrays are set without Init, so the origins come from the case and not from the
    // definition's defaults.
    para->m_arrRealValue.Copy(c.real);
    para->m_arrOriginValue.Copy(c.origin);
    ExpectForms(*para, c.forms);
  }
}

// Being invalid only silences the command text; the states stay, and with them the display and the
// readiness. Switch 3 is the last position, so no blank follows it.
TEST(CBitParaTest, InvalidBitFieldFormatsNothingButStillDisplays) {
  auto para = MandatoryBits(SwitchDefinition());
  para->Init();
  para->FillValue(Texts({"Switch 3"}));
  para->SetValid(0);
  EXPECT_STREQ("", para->Format(0));
  EXPECT_STREQ("Switch 3-1", para->GetDisplayValue());
  ExpectHasGive(*para, 1);
}

TEST(CBitParaTest, MmlValuesAreTrimmedAndDisplayNamesAreNot) {
  auto para = MandatoryBits(Definition({" SW1\t", "SW2 "}, {" one ", "two "}, {0, 0}));
  para->Init();
  para->m_arrRealValue.Copy(States({1, 0}));
  // The display text is " one " with "-1", a blank, then "two " with "-0": the names' own blanks
  // remain, and the value list also returns " one " untrimmed.
  ExpectForms(*para, {"SW1-1&SW2-0", " one -1 two -0", {" one "}});
}

TEST(CBitParaTest, FillValueSetsBitsOnByTrimmedDisplayName) {
  struct Case {
    const char* name;
    CStringArray values;
    int result;
    std::vector<DWORD> real;
    std::vector<DWORD> origin;
  };
  // A list in which nothing matches still resets both arrays: the origins go from {1, 0, 0} to
  // zeros although the result is 0. Only the modified mark is left as it was.
  const Case cases[] = {
      {"two names, blanks around", Texts({" Switch 3 ", "Switch 1"}), 1, {1, 2, 1}, {1, 0, 1}},
      {"case differs", Texts({"switch 1"}), 0, {2, 2, 2}, {0, 0, 0}},
      {"the display form matches nothing", Texts({"Switch 1-1"}), 0, {2, 2, 2}, {0, 0, 0}},
      {"an MML value matches nothing", Texts({"SW1"}), 0, {2, 2, 2}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryBits(SwitchDefinition());
    para->Init();
    para->m_bModified = 1;
    EXPECT_EQ(c.result, para->FillValue(c.values));
    EXPECT_EQ(c.real, ToVector(para->m_arrRealValue));
    EXPECT_EQ(c.origin, ToVector(para->m_arrOriginValue));
    EXPECT_EQ(c.result ? 0 : 1, para->m_bModified);
  }
}

// An empty list differs from one without a match: it returns before the arrays are touched, so
// given states and starting states both survive.
TEST(CBitParaTest, FillValueOfNothingKeepsTheValue) {
  auto para = MandatoryBits(SwitchDefinition());
  para->Init();
  para->m_arrRealValue.Copy(States({0, 1, 2}));
  EXPECT_EQ(0, para->FillValue(CStringArray()));
  EXPECT_EQ((std::vector<DWORD>{0, 1, 2}), ToVector(para->m_arrRealValue));
  EXPECT_EQ((std::vector<DWORD>{1, 0, 0}), ToVector(para->m_arrOriginValue));
}

TEST(CBitParaTest, OptionalBitFieldIsAlwaysGiven) {
  auto para = MandatoryBits(SwitchDefinition());
  para->m_bMustGive = 0;
  para->Init();
  ExpectHasGive(*para, 1);
}

// The constructor from a definition leaves one state fewer than the items.
TEST(CBitParaTest, ConstructedFromADefinitionBeforeInit) {
  struct Case {
    const char* name;
    CAttributeItem def;
    std::vector<DWORD> states;
    const char* display;
  };
  // Three items leave two states and one item leaves none. The origins hold 2 as well, so Switch 1
  // is not shown until Init has read the defaults, even though it is on by default.
  const Case cases[] = {
      {"three items", SwitchDefinition(), {2, 2}, ""},
      {"one item", Definition({"SW1"}, {"Switch 1"}, {1}), {}, ""},
      {"no items", Definition({}, {}, {}), {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryBits(c.def);
    EXPECT_EQ(c.states, ToVector(para->m_arrRealValue));
    EXPECT_EQ(c.states, ToVector(para->m_arrOriginValue));
    ExpectForms(*para, {"", c.display, {}});
    ExpectHasGive(*para, 0);
  }

  // Bits set by the editor on the short arrays: the last item has no state.
  auto para = MandatoryBits(SwitchDefinition());
  para->m_arrRealValue.Copy(States({1, 0}));
  ExpectForms(*para, {"SW1-1&SW2-0", "Switch 1-1 Switch 2-0", {"Switch 1"}});
  // Init brings the arrays to the full number of items and discards the states given before.
  para->Init();
  EXPECT_EQ((std::vector<DWORD>{2, 2, 2}), ToVector(para->m_arrRealValue));
}

// The arrays and the definition's three lists taken as they are: a missing
// bit state counts as 2 and an item without a text is left out.
TEST(CBitParaTest, ListsOfDifferentLengths) {
  struct Case {
    const char* name;
    CAttributeItem def;
    CDWordArray real;  // written over the value of Init
    Forms forms;
    int hasGive;
  };
  // With defaults {0, 1, 1, 0} for two items, positions 3 and 4 have states but no texts and are
  // left out, yet b is not at the last position and keeps its blank. Where b has a name but no MML
  // value it is shown as "b-0" and not written; where SW2 has no name, its default of 1 shows
  // nothing.
  const Case cases[] = {
      {"fewer defaults than items",
       Definition({"SW1", "SW2", "SW3"}, {"a", "b", "c"}, {1}),
       States({2}),
       {"", "a-1", {"a"}},
       0},
      {"more defaults than items",
       Definition({"SW1", "SW2"}, {"a", "b"}, {0, 1, 1, 0}),
       States({0, 2, 1, 1}),
       {"SW1-0", "a-0 b-1 ", {"b"}},
       1},
      {"fewer states than origins",
       Definition({"SW1", "SW2", "SW3"}, {"a", "b", "c"}, {1, 0, 1}),
       States({0}),
       {"SW1-0", "a-0 c-1", {"c"}},
       1},
      {"more states than items", Definition({"SW1"}, {"a"}, {0}), States({1, 0, 1}), {"SW1-1", "a-1", {"a"}}, 1},
      {"fewer names than MML values", Definition({"SW1", "SW2"}, {"a"}, {0, 1}), States({2, 2}), {"", "", {}}, 0},
      {"fewer MML values than names",
       Definition({"SW1"}, {"a", "b"}, {0, 0}),
       States({1, 0}),
       {"SW1-1", "a-1 b-0", {"a"}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryBits(c.def);
    para->Init();
    // The given states are replaced after Init, so they can differ in length from the origins,
    // which still come from the definition's defaults.
    para->m_arrRealValue.Copy(c.real);
    ExpectForms(*para, c.forms);
    ExpectHasGive(*para, c.hasGive);
  }
}

// Filling sizes the arrays by the three display names, although there are two MML values and no
// defaults. The bit for "c" is on but has nothing to be written as, so the command text is empty;
// readiness goes by the states and still reports 1.
TEST(CBitParaTest, FillValueWithFewerDefaultsThanItems) {
  auto para = MandatoryBits(Definition({"SW1", "SW2"}, {"a", "b", "c"}, {}));
  para->Init();
  EXPECT_EQ(1, para->FillValue(Texts({"c"})));
  EXPECT_EQ((std::vector<DWORD>{2, 2, 1}), ToVector(para->m_arrRealValue));
  ExpectForms(*para, {"", "c-1", {"c"}});
  ExpectHasGive(*para, 1);
}

TEST(CBitParaTest, DynamicItemThatWouldBreakTheCommandIsNotWritten) {
  // The event subscription makes the definition dynamic, and the semicolon in the second MML value
  // is what would break the command. That matters only once the bit is given: at state 2 the item
  // is not written and the rest goes out as usual.
  CAttributeItem def = Definition({"SW1", "A;B"}, {"one", "A;B"}, {0, 0});
  def.m_szEventSubscribe = "EVENT_ID=7";
  auto para = MandatoryBits(def);
  para->Init();
  para->m_arrRealValue.Copy(States({1, 2}));
  EXPECT_STREQ("SW1-1", para->Format(0));
  EXPECT_EQ(0, para->HasUnsafeValue());

  // Giving the second bit, even as off, empties the whole command text, SW1-1 included, while the
  // display still shows both items.
  para->m_arrRealValue.Copy(States({1, 0}));
  EXPECT_STREQ("", para->Format(0));
  EXPECT_EQ(1, para->HasUnsafeValue());
  EXPECT_STREQ("one-1 A;B-0", para->GetDisplayValue());

  para->SetValid(0);
  EXPECT_EQ(0, para->HasUnsafeValue());  // nothing would be written anyway
}

TEST(CBitParaTest, PointerCopyIsABitField) {
  auto source = MandatoryBits(SwitchDefinition());
  source->Init();
  source->m_arrRealValue.Copy(States({0, 2, 1}));
  source->m_bModified = 1;
  source->m_szEventID = "9";

  std::unique_ptr<CParaItem> copy(source->CreateCopy());
  // The copy comes back as a CParaItem pointer, so its exact class is checked first: the calls
  // below must reach the bit field's own versions.
  ASSERT_EQ(typeid(CBitPara), ClassOf(copy.get()));
  // The source is destroyed before the copy is read, so arrays or texts shared between the two
  // would show up here.
  source.reset();
  EXPECT_STREQ("SW1-0&SW3-1", copy->Format(0));
  EXPECT_STREQ("Switch 1-0 Switch 3-1", copy->GetDisplayValue());
  EXPECT_EQ(1, copy->m_bModified);
  EXPECT_STREQ("9", copy->m_szEventID);
}

}  // namespace
