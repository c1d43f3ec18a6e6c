// IsAllParaReady against its plain definition: a command is ready when
// m_bNotReady is 0, its definition texts are safe, every parameter exists,
// every mandatory parameter's Format(0) is not empty and is not blanked by
// its replace list or range check, and no parameter that
// the command writes has an unsafe value. The library's classes answer from
// their values without writing them, so every class and every kind of value
// is compared with that definition, also after a host writes a public member
// between two checks; a host's subclass is asked through its own Format and
// HasUnsafeValue.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "command/Cmd.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/TextPara.h"
#include "tests/support/HostSubclasses.h"
#include "tests/support/TestHost.h"

namespace {

using testhost::CHostFormat;
using testhost::CHostPlain;

// Writes m_szParaText as its MML form and answers m_nParaData1 for its
// unsafe value, noting each call: F for Format, U for HasUnsafeValue.
class CHostText : public CTextPara {
 public:
  CString Format(int /*nOmitDefault*/) override {
    // The letters are appended in the order of the calls, so FU means that Format was asked before
    // HasUnsafeValue.
    calls += 'F';
    return m_szParaText;
  }
  int HasUnsafeValue() override {
    calls += 'U';
    return m_nParaData1;
  }
  // Nothing clears this record, so a test that compares it exactly needs a new object for each
  // case.
  std::string calls;
};

// The modified flag counts only when it is exactly 1: a value of 2 does not select the parameter.
// A constant or a locate key is selected even when it is optional and unmodified.
bool IsSelected(const CParaItem& item) {
  return item.m_bModified == 1 || item.IsMustGive() || item.IsConstant() || item.IsLocateKey();
}

// The definition, asked only through the public operations. A command with
// an unsafe definition text writes no text at all.
int PlainReadiness(CCmd& cmd) {
  if (cmd.m_bNotReady || cmd.Format().IsEmpty()) return 0;
  // The search for null pointers is a loop of its own, so a null at the end already answers 0
  // before the next loop follows any of the pointers.
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    if (cmd.m_aParas.GetAt(i) == nullptr) return 0;
  }
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item->IsMustGive()) {
      // Written into the command text as the command writes it: the replace
      // list and the range check may blank it.
      CString value = item->Format(0);
      // Tested before the replace list is applied, because a list may supply a text for an empty
      // value. With Replace[=30] an empty mandatory value would otherwise pass as 30.
      if (value.IsEmpty()) return 0;
      // The same string is input and output, so the second test sees the replaced text. With
      // Replace[OFF=] the value OFF becomes empty here and the command is not ready.
      item->GetReplaceValue(value, value);
      if (value.IsEmpty()) return 0;
    }
    // An optional parameter that is not selected may hold an unsafe value without harm to
    // readiness, because that value is not written.
    if (IsSelected(*item) && item->HasUnsafeValue() != 0) return 0;
  }
  return 1;
}

// What IsReadyToWrite must answer, by the same definition.
bool PlainReadyToWrite(CParaItem& item, CParaItem::Requirement requirement) {
  // This is the narrower rule of a single item: the replace list, the range check and the
  // selection flags play no part, as PlainReadiness applies those itself. An optional item is not
  // asked for its form at all.
  if (requirement == CParaItem::Requirement::Mandatory && item.Format(0).IsEmpty()) return false;
  return item.HasUnsafeValue() == 0;
}

// One parameter, made afresh for each case.
struct Variant {
  // Goes into the trace of a failing case, so it should tell which class and which state are
  // meant.
  std::string name;
  // Each call makes a new object that the caller owns, which lets one variant serve in several
  // commands without sharing a parameter between them.
  std::function<CParaItem*()> make;
};

// The values of the text family, given through the public members.
struct TextState {
  // Each state is given to every class of the text family, so a row such as plain is also tried as
  // a decimal or an IP address, whatever sense it makes there.
  const char* name;
  const char* value;
  int valid;
  int constant;
  const char* constValue;
  int minimum;
  int maximum;
  const char* remark;
};

// ParametersTogetherAnswerAsTheDefinitionSays takes the plain row by its index 1, so new rows
// belong after it. In the row with the tab, the tab stands at index 10, which a check reading
// eight bytes at a time meets only in its second step.
const TextState kTextStates[] = {
    {"empty", "", 1, 0, "", 0, 0, ""},
    {"plain", "abc", 1, 0, "", 0, 0, ""},
    {"number", "12", 1, 0, "", 0, 0, ""},
    {"blank", "  ", 1, 0, "", 0, 0, ""},
    {"semicolon", "a;b", 1, 0, "", 0, 0, ""},
    {"comma", "a,b", 1, 0, "", 0, 0, ""},
    {"colon", "1:2", 1, 0, "", 0, 0, ""},
    {"quote", "a\"b", 1, 0, "", 0, 0, ""},
    {"delete", "ab\x7f", 1, 0, "", 0, 0, ""},
    {"control past a word", "abcdefghij\tk", 1, 0, "", 0, 0, ""},
    {"invalid", "abc", 0, 0, "", 0, 0, ""},
    {"invalid unsafe", "a;b", 0, 0, "", 0, 0, ""},
    {"constant", "a;b", 1, 1, "K", 0, 0, ""},
    {"constant without value", "abc", 1, 1, "", 0, 0, ""},
    {"unsafe constant", "abc", 1, 1, "a;b", 0, 0, ""},
    {"out of range", "99", 1, 0, "", 1, 10, ""},
    {"replaced", "MID", 1, 0, "", 0, 10, "Replace[MID=5]"},
    {"replaced out of range", "HIGH", 1, 0, "", 0, 10, "Replace[HIGH=50]"},
    {"replaced by nothing", "OFF", 1, 0, "", 0, 0, "Replace[OFF=]"},
};

// Works for any class that has the members written below. The expected outcome is not stored with
// the state; it comes from PlainReadiness at run time.
template <class Para>
std::function<CParaItem*()> TextMaker(const TextState& state, int type, int noQuote) {
  // The state is captured by value, so the returned function does not depend on the reference that
  // it was made from.
  return [state, type, noQuote]() -> CParaItem* {
    Para* para = new Para();
    para->m_nParaType = type;
    para->m_bNoQuote = noQuote;
    para->m_szRealValue = state.value;
    // The origin value equals the real one here. Whether the parameter counts as modified is
    // decided by the flag that Selected sets, not by these two texts.
    para->m_szOriginValue = state.value;
    para->m_bValid = state.valid;
    para->m_bConstant = state.constant;
    para->m_szConstValue = state.constValue;
    para->m_AttributeItem.m_nMin = state.minimum;
    para->m_AttributeItem.m_nMax = state.maximum;
    para->m_szRemark = state.remark;
    return para;
  };
}

// Item states of an enumeration or bit field over the items A, B and a third
// whose MML value is given; a dynamic one takes its texts as they came.
struct ItemState {
  const char* name;
  // As the rows below use them, 1 means on, 0 means off and 2 means not given. The list may be
  // shorter or longer than the three items.
  std::vector<DWORD> states;
  const char* thirdValue;
  int dynamic;
  int valid;
};

// Besides the ordinary states, the rows include one with no states at all, one with four states
// for three items, and one with the state 3, so that a class is also tried where states and items
// do not fit together.
const ItemState kItemStates[] = {
    {"no states", {}, "C", 0, 1},
    {"none selected", {0, 0, 0}, "C", 0, 1},
    {"none given", {2, 2, 2}, "C", 0, 1},
    {"first on", {1, 0, 2}, "C", 0, 1},
    {"first off", {0, 2, 2}, "C", 0, 1},
    {"blank value on", {0, 0, 1}, "  ", 0, 1},
    {"blank value off", {2, 2, 0}, "  ", 0, 1},
    {"state without an item", {0, 0, 0, 1}, "C", 0, 1},
    {"state 3", {3, 2, 2}, "C", 0, 1},
    {"static unsafe value on", {0, 0, 1}, "x;y", 0, 1},
    {"dynamic unsafe value on", {0, 0, 1}, "x;y", 1, 1},
    {"dynamic unsafe value off", {1, 0, 0}, "x,y", 1, 1},
    {"dynamic unsafe value not given", {1, 2, 2}, "x:y", 1, 1},
    {"dynamic safe", {1, 1, 0}, "C", 1, 1},
    {"invalid", {1, 0, 0}, "C", 0, 0},
    {"invalid unsafe", {1, 0, 1}, "x;y", 1, 0},
};

// The first two items are always A and B; only the third one's value comes from the state, so an
// unsafe or blank text can be placed on a selected or an unselected item.
template <class Para>
std::function<CParaItem*()> ItemMaker(const ItemState& state, int type) {
  return [state, type]() -> CParaItem* {
    Para* para = new Para();
    para->m_nParaType = type;
    para->m_bValid = state.valid;
    // What makes the field dynamic is a subscription text that is not empty; a static one keeps
    // the member as constructed.
    if (state.dynamic) para->m_AttributeItem.m_szEventSubscribe = "EVENT_ID=1";
    const char* values[] = {"A", "B", state.thirdValue};
    for (const char* value : values) {
      // Value, name and default are added together, so the three arrays stay equally long and one
      // index reads the same item in each of them.
      para->m_AttributeItem.m_aEnumValue.Add(CString(value));
      para->m_AttributeItem.m_aEnumName.Add(CString(value) + " name");
      para->m_AttributeItem.m_aEnumDefault.Add(0);
    }
    // The real and the origin array grow together, one entry per given state, with 0 as the origin
    // of each. With no states both stay empty although there are three items.
    for (const DWORD itemState : state.states) {
      para->m_arrRealValue.Add(itemState);
      para->m_arrOriginValue.Add(0);
    }
    return para;
  };
}

struct DateState {
  const char* name;
  // The rows pair 7 with a date and 8 with a time. One row gives a date the type code 2, to see
  // how a code that fits neither is answered.
  int type;
  int valid;
  // A function rather than a value, so that a row can set either a date, a time or a bare status
  // on the object that the parameter already holds.
  std::function<void(COleDateTime&)> give;
};

// ReadyCommand takes the rows 0 and 1 by index as its valid date and time, so those two have to
// stay in front.
const DateState kDateStates[] = {
    {"date", 7, 1, [](COleDateTime& dt) { dt.SetDate(2004, 5, 1); }},
    {"time", 8, 1, [](COleDateTime& dt) { dt.SetTime(9, 5, 0); }},
    {"null date", 7, 1, [](COleDateTime& dt) { dt.SetStatus(COleDateTime::null); }},
    {"invalid status", 8, 1, [](COleDateTime& dt) { dt.SetStatus(COleDateTime::invalid); }},
    {"type code 2", 2, 1, [](COleDateTime& dt) { dt.SetDate(2004, 5, 1); }},
    {"invalid parameter", 7, 0, [](COleDateTime& dt) { dt.SetDate(2004, 5, 1); }},
};

// The type code is written separately from the value, so a row can combine a valid date with a
// code that does not suit it.
template <class Para>
std::function<CParaItem*()> DateMaker(const DateState& state) {
  return [state]() -> CParaItem* {
    Para* para = new Para();
    para->m_nParaType = state.type;
    para->m_bValid = state.valid;
    state.give(para->m_dtValue);
    return para;
  };
}

// Yields 275 variants: 19 text states in ten forms, 16 item states in four, 6 date states in
// three, and the 3 answers of the host class.
std::vector<Variant> Variants() {
  std::vector<Variant> variants;
  for (const TextState& state : kTextStates) {
    const std::string name = std::string(" (") + state.name + ")";
    // The number after the state is the type code that goes with the class, such as 0 for a
    // decimal or 6 for a hexadecimal number, and the last one is the no-quote flag.
    variants.push_back({"text" + name, TextMaker<CTextPara>(state, 1, 0)});
    variants.push_back({"bare text" + name, TextMaker<CTextPara>(state, 1, 1)});
    variants.push_back({"decimal" + name, TextMaker<CDigitPara>(state, 0, 0)});
    variants.push_back({"IP address" + name, TextMaker<CIPPara>(state, 9, 0)});
    variants.push_back({"Pn" + name, TextMaker<CPnPara>(state, 5, 0)});
    variants.push_back({"hexadecimal" + name, TextMaker<CHexPara>(state, 6, 0)});
    // The host classes get the same states as the library's own, so a way of answering that is
    // meant for the library's classes is also checked on subclasses of them.
    variants.push_back({"host Format of a text" + name, TextMaker<CHostFormat<CTextPara>>(state, 1, 0)});
    variants.push_back({"host Format of a decimal" + name, TextMaker<CHostFormat<CDigitPara>>(state, 0, 0)});
    variants.push_back({"host plain IP address" + name, TextMaker<CHostPlain<CIPPara>>(state, 9, 0)});
    variants.push_back({"host plain hexadecimal" + name, TextMaker<CHostPlain<CHexPara>>(state, 6, 0)});
  }
  for (const ItemState& state : kItemStates) {
    const std::string name = std::string(" (") + state.name + ")";
    variants.push_back({"enumeration" + name, ItemMaker<CListPara>(state, 3)});
    variants.push_back({"bit field" + name, ItemMaker<CBitPara>(state, 4)});
    variants.push_back({"host Format of an enumeration" + name, ItemMaker<CHostFormat<CListPara>>(state, 3)});
    variants.push_back({"host plain bit field" + name, ItemMaker<CHostPlain<CBitPara>>(state, 4)});
  }
  for (const DateState& state : kDateStates) {
    const std::string name = std::string(" (") + state.name + ")";
    variants.push_back({"date-time" + name, DateMaker<CDTPara>(state)});
    variants.push_back({"host Format of a date-time" + name, DateMaker<CHostFormat<CDTPara>>(state)});
    variants.push_back({"host plain date-time" + name, DateMaker<CHostPlain<CDTPara>>(state)});
  }
  const struct {
    const char* name;
    const char* written;
    int unsafe;
  } hostAnswers[] = {{"writes, safe", "x", 0}, {"writes, unsafe", "x", 1}, {"writes nothing", "", 0}};
  for (const auto& answer : hostAnswers) {
    // The answer is captured by value because the table is local: a reference to it would dangle
    // once the variants are returned.
    variants.push_back({std::string("host Format and HasUnsafeValue (") + answer.name + ")", [answer]() -> CParaItem* {
                          CHostText* para = new CHostText();
                          para->m_szParaText = answer.written;
                          para->m_nParaData1 = answer.unsafe;
                          return para;
                        }});
  }
  return variants;
}

// Which flags select the parameter into the command text.
struct Selection {
  // The three flags are written to the parameter after it is made, so one variant can be tried
  // under every selection.
  const char* name;
  int mustGive;
  int modified;
  int locateKey;
};

// The test of several parameters takes the rows 1 and 4 by index. The row with modified 2 is there
// because only the value 1 selects a parameter.
const Selection kSelections[] = {
    {"optional", 0, 0, 0},
    {"optional, modified", 0, 1, 0},
    {"optional, modified 2", 0, 2, 0},
    {"optional, locate key", 0, 0, 1},
    {"mandatory", 1, 0, 0},
};

// Offers the two steps that the tests share: Selected makes a parameter and sets its flags, and
// CommandOf puts finished parameters into a command.
class ReadinessTest : public testing::Test {
 protected:
  // A command CMD that owns the given parameters, named P0, P1, ...
  static CCmd CommandOf(const std::vector<CParaItem*>& items) {
    CCmd cmd;
    cmd.m_szCmdName = "CMD";
    // The pointers are handed over, not copied. A test that kept its own pointer can go on reading
    // that object while the returned command lives, as the test of the recorded calls does.
    for (std::size_t i = 0; i < items.size(); ++i) {
      CParaItem* item = items[i];
      // Replaces any MML name with one given by position, so a case that wants an unsafe name has
      // to write it after this.
      item->m_szMMLName = ("P" + std::to_string(i)).c_str();
      cmd.m_aParas.Add(item);
    }
    return cmd;
  }

  static CParaItem* Selected(const Variant& variant, const Selection& selection) {
    CParaItem* item = variant.make();
    // Set after the maker has run, so these values win over whatever the new object started with.
    item->m_bMustGive = selection.mustGive;
    item->m_bModified = selection.modified;
    item->m_AttributeItem.m_nLocateKey = selection.locateKey;
    return item;
  }

  testhost::ScopedHostStrings strings_;
};

TEST_F(ReadinessTest, EveryParameterAnswersAsTheDefinitionSays) {
  int ready = 0;
  int notReady = 0;
  for (const Variant& variant : Variants()) {
    for (const Selection& selection : kSelections) {
      SCOPED_TRACE(variant.name + ", " + selection.name);
      // Every combination gets a command of its own, so nothing that an earlier check kept can
      // affect this answer.
      CCmd cmd = CommandOf({Selected(variant, selection)});
      // Asked first, so that nothing the definition's own calls leave behind
      // helps the answer.
      const int answer = cmd.IsAllParaReady();
      // The definition writes the command text while it works, which is why it may run only after
      // the answer was taken.
      EXPECT_EQ(PlainReadiness(cmd), answer);
      (answer != 0 ? ready : notReady) += 1;
      CParaItem* item = cmd.m_aParas.GetAt(0);
      // A class that tells its form without writing it tells Format's.
      std::string_view form;
      // When the call answers false the class tells nothing, and there is nothing to compare. The
      // CString that Format returns is a temporary, but it lives until the comparison is done.
      if (item->ViewOwnForm(form)) {
        EXPECT_EQ(item->Format(0).View(), form);
      }
      // Both requirements are put to the same item whatever its own mandatory flag says, since the
      // requirement is passed in and not read from the item.
      for (const CParaItem::Requirement requirement :
           {CParaItem::Requirement::Optional, CParaItem::Requirement::Mandatory}) {
        // The item answers before PlainReadyToWrite calls its Format, so that call cannot prepare
        // the answer.
        const bool asked = item->IsReadyToWrite(requirement);
        EXPECT_EQ(PlainReadyToWrite(*item, requirement), asked)
            << (requirement == CParaItem::Requirement::Mandatory ? "mandatory" : "optional");
      }
    }
  }
  // The table holds both answers, so that it proves something either way.
  EXPECT_GT(ready, 0);
  // Without both counts above zero, a check that always gave one answer could agree with a table
  // that happened to hold only that answer.
  EXPECT_GT(notReady, 0);
}

// A command of several parameters is ready only when each one lets it be:
// each variant beside a ready mandatory text, before and after it.
TEST_F(ReadinessTest, ParametersTogetherAnswerAsTheDefinitionSays) {
  // These three are fixed indexes into the tables above: the plain text, the mandatory selection
  // and the modified one.
  const TextState plain = kTextStates[1];
  const Selection mandatory = kSelections[4];
  const Selection modified = kSelections[1];
  for (const Variant& variant : Variants()) {
    for (const Selection* selection : {&mandatory, &modified}) {
      SCOPED_TRACE(variant.name + ", " + selection->name);
      // Selected makes a new object from this on each use, so the two commands below do not share
      // a parameter.
      const Variant ready{"text", TextMaker<CTextPara>(plain, 1, 0)};
      // With the variant in front, a check that kept only the last parameter's answer would fail,
      // since the ready text would hide a refusal.
      CCmd before = CommandOf({Selected(variant, *selection), Selected(ready, mandatory)});
      const int beforeAnswer = before.IsAllParaReady();
      EXPECT_EQ(PlainReadiness(before), beforeAnswer);
      // With the variant behind, a check that stopped at the first ready parameter would fail
      // instead.
      CCmd after = CommandOf({Selected(ready, mandatory), Selected(variant, *selection)});
      const int afterAnswer = after.IsAllParaReady();
      EXPECT_EQ(PlainReadiness(after), afterAnswer);
    }
  }
}

// A host's subclass that overrides both operations is asked as the plain
// check asks it: Format for a mandatory parameter, then, when that wrote
// something, HasUnsafeValue; only HasUnsafeValue for an optional one that is
// written; nothing for one that is not.
TEST_F(ReadinessTest, AHostSubclassIsAskedThroughFormatThenHasUnsafeValue) {
  const struct {
    const char* name;
    int mustGive;
    int modified;
    const char* written;
    int unsafe;
    // An empty text means that the parameter must not be asked at all. F alone means that the
    // check stops once a mandatory parameter wrote nothing.
    const char* calls;
    int ready;
  } cases[] = {
      {"mandatory, written, safe", 1, 0, "x", 0, "FU", 1}, {"mandatory, written, unsafe", 1, 0, "x", 1, "FU", 0},
      {"mandatory, nothing written", 1, 0, "", 0, "F", 0}, {"optional, modified, unsafe", 0, 1, "", 1, "U", 0},
      {"optional, modified, safe", 0, 1, "", 0, "U", 1},   {"optional, not written", 0, 0, "x", 1, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw pointer is kept because the record of calls is read from it at the end; the command
    // owns the object by then.
    CHostText* para = new CHostText();
    para->m_bMustGive = c.mustGive;
    para->m_bModified = c.modified;
    para->m_szParaText = c.written;
    para->m_nParaData1 = c.unsafe;
    CCmd cmd = CommandOf({para});
    // The plain definition is not used here, because its own calls would be added to the record
    // that is compared next.
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
    EXPECT_EQ(c.calls, para->calls);
  }
}

// A ready command of every class; each case writes public members of the
// command or of one parameter between two checks, and the second check
// answers for what the members now hold.
class ReadinessAfterWritesTest : public ReadinessTest {
 protected:
  // The order must match the order in which ReadyCommand adds the parameters, as the names are
  // used as array indexes. A new kind goes before kCount, together with its push_back.
  enum Position { kText, kDecimal, kIP, kPn, kHex, kList, kBits, kDate, kTime, kOptional, kHost, kCount };

  // Each call builds eleven new parameters, so a case may change or delete them freely without
  // touching the next case.
  static CCmd ReadyCommand() {
    std::vector<CParaItem*> items;
    CTextPara* text = new CTextPara();
    text->m_nParaType = 1;
    text->m_bMustGive = 1;
    text->m_szRealValue = "abc";
    items.push_back(text);
    CDigitPara* decimal = new CDigitPara();
    decimal->m_nParaType = 0;
    decimal->m_bMustGive = 0;
    // Optional but modified, so the decimal is written and its value is checked for safety, while
    // an empty or blanked value does not count against it.
    decimal->m_bModified = 1;
    decimal->m_szRealValue = "12";
    // The value 12 lies inside 1 to 20. The cases below move one limit past it, to 5 from above or
    // to 15 from below.
    decimal->m_AttributeItem.m_nMin = 1;
    decimal->m_AttributeItem.m_nMax = 20;
    items.push_back(decimal);
    CIPPara* ip = new CIPPara();
    ip->m_nParaType = 9;
    ip->m_szRealValue = "10.0.0.1";
    items.push_back(ip);
    CPnPara* pn = new CPnPara();
    pn->m_nParaType = 5;
    pn->m_szRealValue = "12*#";
    items.push_back(pn);
    CHexPara* hex = new CHexPara();
    hex->m_nParaType = 6;
    hex->m_szRealValue = "1F";
    items.push_back(hex);
    // The states 0, 1, 0 select the item B, so the cases that spoil the enumeration's value write
    // to index 1.
    items.push_back(ItemMaker<CListPara>({"", {0, 1, 0}, "C", 0, 1}, 3)());
    // The first bit is on, the second is off and the third is not given, so a case needs to
    // withdraw two bits to leave the field without any.
    items.push_back(ItemMaker<CBitPara>({"", {1, 0, 2}, "C", 0, 1}, 4)());
    items.push_back(DateMaker<CDTPara>(kDateStates[0])());
    items.push_back(DateMaker<CDTPara>(kDateStates[1])());
    // Optional and not written, with a value that would be refused.
    CTextPara* optional = new CTextPara();
    optional->m_nParaType = 1;
    optional->m_bMustGive = 0;
    optional->m_szRealValue = "a;b";
    items.push_back(optional);
    CHostText* host = new CHostText();
    host->m_szParaText = "x";
    items.push_back(host);
    CCmd cmd = CommandOf(items);
    for (int i = 0; i < kCount; ++i) {
      // The decimal and the optional text keep the flags they were given above; for the other nine
      // an empty form is enough to make the command not ready.
      if (i != kDecimal && i != kOptional) cmd.m_aParas.GetAt(i)->m_bMustGive = 1;
    }
    return cmd;
  }

  template <class Para>
  static Para& At(CCmd& cmd, Position position) {
    // Casting to a reference throws when the parameter at the position has another class, so a
    // wrong position stops the case instead of writing to members that are not there.
    return dynamic_cast<Para&>(*cmd.m_aParas.GetAt(position));
  }
};

TEST_F(ReadinessAfterWritesTest, TheSecondCheckSeesEveryWrite) {
  const struct {
    const char* name;
    std::function<void(CCmd&)> write;
    int ready;
  } cases[] = {
      {"nothing", [](CCmd&) {}, 1},
      {"m_bNotReady", [](CCmd& cmd) { cmd.m_bNotReady = 1; }, 0},
      {"m_szCmdName unsafe", [](CCmd& cmd) { cmd.m_szCmdName = "CMD;"; }, 0},
      {"a null parameter added",
       [](CCmd& cmd) {
         // The null is appended after eleven parameters that are ready, so the check has to look
         // at the whole array to find it.
         CParaItem* none = nullptr;
         cmd.m_aParas.Add(none);
       },
       0},
      {"m_szMMLName of a written parameter unsafe", [](CCmd& cmd) { At<CParaItem>(cmd, kPn).m_szMMLName = "P=1"; }, 0},
      {"m_szMMLName of a parameter not written unsafe",
       [](CCmd& cmd) { At<CParaItem>(cmd, kOptional).m_szMMLName = "P=1"; }, 1},
      {"text m_szRealValue emptied", [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue.Empty(); }, 0},
      {"text m_szRealValue unsafe", [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue = "a;b"; }, 0},
      {"text m_szRealValue written through its buffer",
       [](CCmd& cmd) {
         CString& value = At<CTextPara>(cmd, kText).m_szRealValue;
         // Puts a quotation mark in the middle of abc while the length stays 3, so the change
         // shows only in the characters.
         value.GetBuffer(0)[1] = '"';
         value.ReleaseBuffer();
       },
       0},
      {"text m_szRealValue safe only in quotes", [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue = "a,b"; }, 1},
      {"text m_bNoQuote with a comma",
       [](CCmd& cmd) {
         // The same value is accepted in the row before, where it is written in quotes. It is the
         // flag for leaving the quotes out that makes the comma a reason to refuse.
         At<CTextPara>(cmd, kText).m_szRealValue = "a,b";
         At<CTextPara>(cmd, kText).m_bNoQuote = 1;
       },
       0},
      {"text m_bValid", [](CCmd& cmd) { At<CTextPara>(cmd, kText).SetValid(0); }, 0},
      {"text m_bConstant without a value", [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_bConstant = 1; }, 0},
      {"text m_bConstant with a value",
       [](CCmd& cmd) {
         // The flag alone makes the command not ready, as the row before shows, because a constant
         // text is written from its constant value and not from abc.
         At<CTextPara>(cmd, kText).m_bConstant = 1;
         At<CTextPara>(cmd, kText).m_szConstValue = "K";
       },
       1},
      {"text m_szConstValue unsafe",
       [](CCmd& cmd) {
         // The real value abc is still safe, but it is the constant value K; that would be
         // written.
         At<CTextPara>(cmd, kText).m_bConstant = 1;
         At<CTextPara>(cmd, kText).m_szConstValue = "K;";
       },
       0},
      {"decimal m_szRealValue unsafe", [](CCmd& cmd) { At<CDigitPara>(cmd, kDecimal).m_szRealValue = "1,2"; }, 0},
      {"decimal m_szRealValue emptied", [](CCmd& cmd) { At<CDigitPara>(cmd, kDecimal).m_szRealValue.Empty(); }, 1},
      {"decimal emptied and m_bMustGive",
       [](CCmd& cmd) {
         // Emptying the optional decimal alone leaves the command ready; only together with the
         // mandatory flag does the empty value count.
         At<CDigitPara>(cmd, kDecimal).m_szRealValue.Empty();
         At<CDigitPara>(cmd, kDecimal).m_bMustGive = 1;
       },
       0},
      {"decimal limits exclude the value", [](CCmd& cmd) { At<CDigitPara>(cmd, kDecimal).m_AttributeItem.m_nMax = 5; },
       1},
      {"decimal m_szRemark replaces the value by nothing",
       [](CCmd& cmd) { At<CDigitPara>(cmd, kDecimal).m_szRemark = "Replace[12=]"; }, 1},
      {"IP address m_szRealValue unsafe", [](CCmd& cmd) { At<CIPPara>(cmd, kIP).m_szRealValue = "10\"1"; }, 0},
      {"Pn m_szRealValue unsafe", [](CCmd& cmd) { At<CPnPara>(cmd, kPn).m_szRealValue = "1:2"; }, 0},
      {"Pn m_bConstant is not its form", [](CCmd& cmd) { At<CPnPara>(cmd, kPn).m_bConstant = 1; }, 1},
      {"hexadecimal m_szRealValue emptied", [](CCmd& cmd) { At<CHexPara>(cmd, kHex).m_szRealValue.Empty(); }, 0},
      {"enumeration item unselected", [](CCmd& cmd) { At<CListPara>(cmd, kList).m_arrRealValue.SetAt(1, 0); }, 0},
      {"enumeration states removed", [](CCmd& cmd) { At<CListPara>(cmd, kList).m_arrRealValue.RemoveAll(); }, 0},
      {"enumeration item's MML value blank",
       [](CCmd& cmd) { At<CListPara>(cmd, kList).m_AttributeItem.m_aEnumValue.ElementAt(1) = " "; }, 0},
      {"enumeration items removed",
       [](CCmd& cmd) { At<CListPara>(cmd, kList).m_AttributeItem.m_aEnumValue.RemoveAll(); }, 0},
      {"enumeration made dynamic with an unsafe value",
       [](CCmd& cmd) {
         // The value is changed at index 1 because that is the selected item and therefore the one
         // that is written.
         CListPara& list = At<CListPara>(cmd, kList);
         list.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=1";
         list.m_AttributeItem.m_aEnumValue.SetAt(1, CString("x;y"));
       },
       0},
      {"bit field bits not given",
       [](CCmd& cmd) {
         // The third bit is already not given, so with these two no bit is left to write and the
         // mandatory field has no form.
         At<CBitPara>(cmd, kBits).m_arrRealValue.SetAt(0, 2);
         At<CBitPara>(cmd, kBits).m_arrRealValue.SetAt(1, 2);
       },
       0},
      {"bit field bit written through its element",
       [](CCmd& cmd) {
         // Makes the same change as the case before, but through references to the elements
         // instead of through SetAt.
         At<CBitPara>(cmd, kBits).m_arrRealValue.ElementAt(0) = 2;
         At<CBitPara>(cmd, kBits).m_arrRealValue.ElementAt(1) = 2;
       },
       0},
      {"bit field m_bValid", [](CCmd& cmd) { At<CBitPara>(cmd, kBits).m_bValid = 0; }, 0},
      {"date m_dtValue null", [](CCmd& cmd) { At<CDTPara>(cmd, kDate).m_dtValue.SetStatus(COleDateTime::null); }, 0},
      {"date m_dtValue invalid", [](CCmd& cmd) { At<CDTPara>(cmd, kDate).m_dtValue.SetStatus(COleDateTime::invalid); },
       0},
      {"date m_dtValue another date", [](CCmd& cmd) { At<CDTPara>(cmd, kDate).m_dtValue.SetDate(2030, 1, 2); }, 1},
      {"date m_nParaType 2", [](CCmd& cmd) { At<CDTPara>(cmd, kDate).m_nParaType = 2; }, 0},
      {"time m_nParaType 7", [](CCmd& cmd) { At<CDTPara>(cmd, kTime).m_nParaType = 7; }, 1},
      {"optional unsafe text m_bModified", [](CCmd& cmd) { At<CTextPara>(cmd, kOptional).m_bModified = 1; }, 0},
      {"optional unsafe text m_bModified 2", [](CCmd& cmd) { At<CTextPara>(cmd, kOptional).m_bModified = 2; }, 1},
      {"optional unsafe text m_bMustGive", [](CCmd& cmd) { At<CTextPara>(cmd, kOptional).m_bMustGive = 1; }, 0},
      {"optional unsafe text made a locate key",
       [](CCmd& cmd) { At<CTextPara>(cmd, kOptional).m_AttributeItem.m_nLocateKey = 1; }, 0},
      {"optional unsafe text made a constant",
       [](CCmd& cmd) {
         // The parameter is now selected, as constants are, but what it writes is K and no longer
         // a;b, so the command stays ready.
         At<CTextPara>(cmd, kOptional).m_bConstant = 1;
         At<CTextPara>(cmd, kOptional).m_szConstValue = "K";
       },
       1},
      {"text m_szRealValue assigned the empty text",
       [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue = CString(); }, 0},
      {"text m_szRealValue moved from",
       [](CCmd& cmd) {
         // Moving the text out leaves the member empty, and a mandatory text without a value is
         // not ready.
         const CString taken(std::move(At<CTextPara>(cmd, kText).m_szRealValue));
         // Confirms that the whole text arrived in the new string, and so that the member was
         // really moved from.
         EXPECT_EQ(CString("abc"), taken);
       },
       0},
      {"text m_szRealValue moved into, unsafe",
       [](CCmd& cmd) {
         // The member takes over a text that was built elsewhere, so the unsafe character arrives
         // without any edit of the member's own characters.
         CString unsafe("a;b");
         At<CTextPara>(cmd, kText).m_szRealValue = std::move(unsafe);
       },
       0},
      {"text m_szRealValue written through a buffer still locked",
       [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue.GetBuffer(0)[1] = ';'; }, 0},
      {"text m_szRealValue locked and left as it was",
       [](CCmd& cmd) { At<CTextPara>(cmd, kText).m_szRealValue.GetBuffer(0); }, 1},
      {"decimal made mandatory, its empty m_szRemark given a list that replaces the value by nothing",
       [](CCmd& cmd) {
         // The mandatory flag is needed here: the same list on the optional decimal leaves the
         // command ready in a row above.
         At<CDigitPara>(cmd, kDecimal).m_bMustGive = 1;
         At<CDigitPara>(cmd, kDecimal).m_szRemark = "Replace[12=]";
       },
       0},
      {"text m_szMMLName moved into, unsafe",
       [](CCmd& cmd) {
         // Here the parameter's name is unsafe while its value stays good, so a check that looks
         // again only at values would miss it.
         CString unsafe("P;");
         At<CTextPara>(cmd, kText).m_szMMLName = std::move(unsafe);
       },
       0},
      {"m_szCmdName written through a buffer still locked", [](CCmd& cmd) { cmd.m_szCmdName.GetBuffer(0)[1] = ';'; },
       0},
      {"decimal made mandatory, m_nMin above the value",
       [](CCmd& cmd) {
         // The limits are now 15 to 20, so the range check blanks 12, and a mandatory value may
         // not be left out.
         At<CDigitPara>(cmd, kDecimal).m_bMustGive = 1;
         At<CDigitPara>(cmd, kDecimal).m_AttributeItem.m_nMin = 15;
       },
       0},
      {"decimal made mandatory, m_nParaType 1 leaves the limits unchecked",
       [](CCmd& cmd) {
         // A maximum of 5 would blank 12 for a decimal, but the limits are not applied under type
         // code 1, so the value is kept and the command is ready.
         At<CDigitPara>(cmd, kDecimal).m_bMustGive = 1;
         At<CDigitPara>(cmd, kDecimal).m_AttributeItem.m_nMax = 5;
         At<CDigitPara>(cmd, kDecimal).m_nParaType = 1;
       },
       1},
      {"Pn m_bValid", [](CCmd& cmd) { At<CPnPara>(cmd, kPn).m_bValid = 0; }, 0},
      {"time m_dtValue status null", [](CCmd& cmd) { At<CDTPara>(cmd, kTime).m_dtValue.SetStatus(COleDateTime::null); },
       0},
      {"enumeration's MML values handed out and written",
       [](CCmd& cmd) {
         // Index 1 is the selected item, so emptying its value through the handed-out pointer
         // leaves the enumeration with nothing to write.
         CString* values = At<CListPara>(cmd, kList).m_AttributeItem.m_aEnumValue.GetData();
         values[1] = "";
       },
       0},
      {"a parameter replaced through the array's elements handed out",
       [](CCmd& cmd) {
         // The new object has no text to write, so once it is mandatory it keeps the command from
         // being ready.
         CParaItem* host = new CHostText();
         // CommandOf has already run, so the replacement has to be given the name that belongs to
         // position 9 here.
         host->m_szMMLName = "P9";
         host->m_bMustGive = 1;
         delete cmd.m_aParas.GetAt(kOptional);
         // Stored through the plain pointer, so no member function of the array is called. The old
         // parameter was deleted just before, as this store would lose its pointer.
         cmd.m_aParas.GetData()[kOptional] = host;
       },
       0},
      {"host's Format writes nothing", [](CCmd& cmd) { At<CHostText>(cmd, kHost).m_szParaText.Empty(); }, 0},
      {"host's HasUnsafeValue answers 1", [](CCmd& cmd) { At<CHostText>(cmd, kHost).m_nParaData1 = 1; }, 0},
      {"a parameter replaced by a host's object",
       [](CCmd& cmd) {
         // The same replacement as above, this time put in place with SetAt.
         CParaItem* host = new CHostText();
         host->m_szMMLName = "P9";
         host->m_bMustGive = 1;
         delete cmd.m_aParas.GetAt(kOptional);
         cmd.m_aParas.SetAt(kOptional, host);
       },
       0},
  };
  // The first check on a command that has written no text yet, or after
  // one or two texts (from the second on the command keeps its items with
  // what readiness asks of them); the write then comes between the two
  // checks, or also before a text written again.
  const struct {
    const char* name;
    // The number of texts matters because what the command has kept by the time of the first check
    // depends on it.
    int textsFirst;
    // A text written after the change may renew what the command keeps, and the following check
    // must still answer for the changed members.
    bool textBetween;
  } orders[] = {{"without a text", 0, false},
                {"after a text", 1, false},
                {"after two texts", 2, false},
                {"a text between", 1, true},
                {"two texts, then one between", 2, true}};
  for (const auto& order : orders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(order.name) + ": " + c.name);
      // Built anew for each pair of order and case, since the write may leave the command damaged
      // for good.
      CCmd cmd = ReadyCommand();
      for (int text = 0; text < order.textsFirst; ++text) {
        // Stops the test if the ready command writes no text, since the orders would then no
        // longer differ in the way they are meant to.
        ASSERT_FALSE(cmd.Format().IsEmpty());
      }
      // The command must be ready before the write, or an expected 0 would prove nothing about the
      // write being seen.
      ASSERT_EQ(1, cmd.IsAllParaReady());
      c.write(cmd);
      if (order.textBetween) cmd.Format();
      const int answer = cmd.IsAllParaReady();
      EXPECT_EQ(c.ready, answer);
      // Also holds the table against the plain definition, so an entry with a wrong expected value
      // is found. It comes after the answer was taken because it writes the command text itself.
      EXPECT_EQ(PlainReadiness(cmd), answer);
      // Asked again, as the command now knows it.
      EXPECT_EQ(answer, cmd.IsAllParaReady());
    }
  }
}

}  // namespace

// A mandatory number that the command text leaves out, because it lies
// outside its limits or its replace list gives nothing, keeps the command
// from being ready; the text is not sent without it.
TEST_F(ReadinessTest, AMandatoryValueTheTextLeavesOutKeepsTheCommandFromBeingReady) {
  const struct {
    const char* name;
    // Given through SetParaValue and not through the member, so these cases also cover the look-up
    // by display name.
    const char* value;
    const char* remark;
    int mustGive;
    int ready;
    // The name P0 comes from CommandOf. When the value is left out, nothing stands between the
    // colon and the semicolon.
    const char* text;
  } cases[] = {
      {"inside the limits", "70", "", 1, 1, "CMD:P0=70;"},
      {"outside the limits", "700", "", 1, 0, "CMD:;"},
      {"replaced inside the limits", "MID", "Replace[MID=30]", 1, 1, "CMD:P0=30;"},
      {"replaced outside the limits", "HIGH", "Replace[HIGH=300]", 1, 0, "CMD:;"},
      {"replaced by nothing", "OFF", "Replace[OFF=]", 1, 0, "CMD:;"},
      {"optional, outside the limits", "700", "", 0, 1, "CMD:;"},
      // The value is missing, whatever the replace list writes for it.
      {"empty, replaced by a value", "", "Replace[=30]", 1, 0, "CMD:P0=30;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDigitPara* para = new CDigitPara();
    para->m_nParaType = 0;
    // Must be the same name that SetParaValue is called with below.
    para->m_AttributeItem.m_szDisplayName = "Power";
    // With limits of 0 to 100, 70 is written and 700 is left out. The limits apply to the replaced
    // value: MID becomes 30 and is written, while HIGH becomes 300 and is left out.
    para->m_AttributeItem.m_nMin = 0;
    para->m_AttributeItem.m_nMax = 100;
    para->m_szRemark = c.remark;
    // The same value 700 gives both answers: the command is not ready when the parameter is
    // mandatory, and ready when it is optional, with the same text in both cases.
    para->m_bMustGive = c.mustGive;
    CCmd cmd = CommandOf({para});
    // A result of 1 means that the value was taken. Without it the checks below would judge a
    // parameter that was never given its value.
    ASSERT_EQ(1, cmd.SetParaValue("Power", c.value));
    // Asked before any text is written, so this answer cannot come from something that Format has
    // kept.
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
    EXPECT_EQ(CString(c.text), cmd.Format());
    // Asked again, from what the command kept of the remark.
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
    // And from what it keeps of its second text.
    EXPECT_EQ(CString(c.text), cmd.Format());
    // Asked twice in a row, so an answer kept by the first of these two checks is compared as
    // well.
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
    EXPECT_EQ(c.ready, cmd.IsAllParaReady());
  }
}
