// The notations of a parameter's remark and subscription: the replace list
// with the decimal range check, the format hint, and the event subscription
// with its record.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "model/ParaItem.h"
#include "model/TextPara.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using modeltest::ExpectFieldsEqual;
using modeltest::FillParaItem;
using modeltest::ParaItemFields;
using modeltest::StubPara;

class SubstitutionTest : public ::testing::Test {
 protected:
  testhost::ScopedHostStrings m_strings;
};

CString Replaced(CParaItem& item, const char* key, const char* value) {
  CString result = value;
  item.GetReplaceValue(key, result);
  return result;
}

struct ReplaceCase {
  const char* remark;
  const char* key;
  const char* expected;  // from the value "x"
};

// The host's keyword is seven characters long, so one character after the
// keyword is skipped.
TEST_F(SubstitutionTest, ReplaceListWithTheSevenCharacterKeyword) {
  ASSERT_EQ(7, CString(testhost::kReplaceKeyword).GetLength());
  const ReplaceCase cases[] = {
      {"Replace[a=1 , b = 2]", "a", "1"},
      {"Replace[a=1 , b = 2]", "b", "2"},
      {"Replace[a=1 , b = 2]", "c", "x"},
      {"Replace[a=1 , b = 2]", "a ", "x"},
      {"Replace[a=1 , b = 2]", " b", "x"},
      {"Replace[a=1 , b = 2]", "A", "x"},
      {"Replace[a=1 , b = 2", "a", "x"},
      {"Replace[a=1 , b = 2", "b", "x"},
      {"Free text first. Replace[a=1 , b = 2] then more", "b", "2"},
      {"Replace[a=1 , b = 2] then [c=3]", "b", "2"},
      {"Replace[a=1 , b = 2] then [c=3]", "c", "x"},
      {"Replace[ a\t=  1 ,b=2\t]", "a", "1"},
      {"Replace[a=1,a=2]", "a", "1"},
      {"Replace[a=b=c,d=1]", "a", "b=c"},
      {"Replace[d=1,a=b=c]", "a", "b=c"},
      {"Replace[a=,b=2]", "a", ""},
      {"Replace[a=1] and Replace[a=2]", "a", "1"},
      {"replace[a=1]", "a", "x"},
      {"REPLACE[a=1]", "a", "x"},
      {"Replace", "x", "x"},
      {"Replace[", "x", "x"},
      {"Replace[]", "x", "x"},
      {"", "x", "x"},
      {"a=1, b=2]", "a", "x"},
      // Without an "=" in what is left of the list, an entry has an empty key
      // and its text as value.
      {"Replace[a=1,none]", "", "none"},
      {"Replace[a=1,none]", "a", "1"},
      {"Replace[none]", "", "none"},
      {"Replace[a=1,none,b=2]", "", "x"},
      // With the first "=" after the first ",", the key runs up to that "="
      // and the value is empty.
      {"Replace[none,a=1]", "none,a", ""},
      {"Replace[none,a=1]", "", "x"},
      {"Replace[none,a=1]", "a", "1"},
      // The first character after the keyword is skipped, whatever it is.
      {"Replace a=1,b=2]", "a", "1"},
      {"Replacea=1,b=2]", "a", "x"},
      {"Replacea=1,b=2]", "b", "2"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(std::string("remark '") + c.remark + "', key '" + c.key + "'");
    StubPara item;
    item.m_nParaType = 1;
    item.m_szRemark = c.remark;
    EXPECT_EQ(c.expected, Replaced(item, c.key, "x"));
    EXPECT_EQ(c.remark, item.m_szRemark);
  }
}

// The callers pass the value itself as the key: an empty value can be given
// a replacement.
TEST_F(SubstitutionTest, ReplaceListRewritesTheValuePassedAsBoth) {
  StubPara item;
  item.m_nParaType = 1;
  item.m_szRemark = "Replace[=none, on=1, off=0]";
  for (const auto& [value, expected] : {std::pair{"on", "1"}, {"off", "0"}, {"", "none"}, {"other", "other"}}) {
    SCOPED_TRACE(value);
    CString text = value;
    item.GetReplaceValue(text, text);
    EXPECT_EQ(expected, text);
  }
}

// A command keeps the list it read from a remark and reads the remark again
// only once it has changed: what it finds is what the remark gives, and any
// write to the remark or to the host's keyword is seen by the next rewrite.
TEST_F(SubstitutionTest, AKeptReplaceListFollowsTheRemark) {
  const char* remarks[] = {"Replace[a=1 , b = 2]",
                           "Free text. Replace[a=1 , b = 2] then [c=3]",
                           "Replace[a=1,none]",
                           "Replace[none,a=1]",
                           "Replace[a=1,a=2]",
                           "Replace[a=b=c,d=1]",
                           "Replace[",
                           "Replace",
                           "no list",
                           ""};
  const char* keys[] = {"a", "b", "c", "", "none", "none,a", "a "};
  const auto rewritten = [](CParaItem& item, CReplaceList* known, const char* value) {
    CString text("N=");
    text += value;
    if (known != nullptr) {
      item.ReplaceTrailingValue(text, 2, *known);
    } else {
      item.ReplaceTrailingValue(text, 2);
    }
    return text;
  };
  for (const char* remark : remarks) {
    StubPara item;
    item.m_nParaType = 1;
    item.m_szRemark = remark;
    CReplaceList known;
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* key : keys) {
        SCOPED_TRACE(std::string("remark '") + remark + "', key '" + key + "', pass " + std::to_string(pass));
        EXPECT_EQ(CString("N=") + Replaced(item, key, key), rewritten(item, &known, key));
      }
    }
  }

  const struct {
    const char* write;
    std::function<void(StubPara&)> apply;
    const char* expected;  // for the value "a"
  } writes[] = {
      {"assigned", [](StubPara& p) { p.m_szRemark = "Replace[a=9]"; }, "N=9"},
      {"emptied", [](StubPara& p) { p.m_szRemark.Empty(); }, "N=a"},
      {"SetAt", [](StubPara& p) { p.m_szRemark.SetAt(10, '7'); }, "N=7"},
      {"appended to", [](StubPara& p) { p.m_szRemark += ", a=5"; }, "N=1"},
      {"keyword broken", [](StubPara& p) { p.m_szRemark.SetAt(0, 'r'); }, "N=a"},
      {"through its buffer",
       [](StubPara& p) {
         p.m_szRemark.GetBuffer(0)[8] = 'b';
         p.m_szRemark.ReleaseBuffer();
       },
       "N=a"},
      {"through a buffer not yet released", [](StubPara& p) { p.m_szRemark.GetBuffer(0)[10] = '4'; }, "N=4"},
      {"through a copy, which leaves it alone",
       [](StubPara& p) {
         CString copy = p.m_szRemark;
         copy.SetAt(10, '8');
       },
       "N=1"},
      {"host keyword lengthened",
       [](StubPara&) {
         AfxSetHostStringTable({{IDS_REPLACE_KEYWORD, "Replace["}});
       },
       "N=a"},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.write);
    testhost::ScopedHostStrings strings;
    StubPara item;
    item.m_nParaType = 1;
    item.m_szRemark = "Replace[a=1, b=2]";
    CReplaceList known;
    ASSERT_EQ("N=1", rewritten(item, &known, "a"));
    write.apply(item);
    EXPECT_EQ(write.expected, rewritten(item, &known, "a"));
    EXPECT_EQ(rewritten(item, nullptr, "a"), rewritten(item, &known, "a"));
    item.m_szRemark.ReleaseBuffer();
  }
}

// Only the length of the host's keyword string counts: the list begins that
// many characters plus one after the keyword's first letter.
TEST_F(SubstitutionTest, ReplaceListWithOtherKeywordLengths) {
  const struct {
    const char* name;
    const char* keyword;  // nullptr: the host lacks the string
    const char* remark;
    const char* key;
    const char* expected;
  } cases[] = {
      {"K = 10", "Substitute", "Replace = [a=1, b=2]", "a", "1"},
      {"K = 10", "Substitute", "Replace = [a=1, b=2]", "b", "2"},
      {"K = 7, same remark", "Replace", "Replace = [a=1, b=2]", "a", "x"},
      {"K = 7, same remark", "Replace", "Replace = [a=1, b=2]", "", "[a=1"},
      {"K = 3", "Rep", "Replace[a=1]", "ace[a", "1"},
      {"K = 3", "Rep", "Replace[a=1]", "a", "x"},
      {"missing string, K = 0", nullptr, "Replace[a=1]", "eplace[a", "1"},
      {"missing string, K = 0", nullptr, "Replace[a=1]", "a", "x"},
      {"K beyond the remark", "A keyword far too long", "Replace[a=1]", "a", "x"},
      {"K reaching the end exactly", "Replace[a=1", "Replace[a=1]", "a", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", key '" + c.key + "'");
    CStringTable table = testhost::HostStrings();
    if (c.keyword != nullptr) {
      table[IDS_REPLACE_KEYWORD] = c.keyword;
    } else {
      table.erase(IDS_REPLACE_KEYWORD);
    }
    testhost::ScopedHostStrings strings(table);
    StubPara item;
    item.m_nParaType = 1;
    item.m_szRemark = c.remark;
    EXPECT_EQ(c.expected, Replaced(item, c.key, "x"));
  }
}

// A decimal value outside both limits is blanked after the replacement; a
// decimal without limits and every other type keep any value.
TEST_F(SubstitutionTest, RangeCheckOfDecimalValues) {
  const struct {
    int type;
    int min;
    int max;
    const char* value;
    const char* expected;
  } cases[] = {
      {0, 1, 10, "5", "5"},
      {0, 1, 10, "1", "1"},
      {0, 1, 10, "10", "10"},
      {0, 1, 10, "0", ""},
      {0, 1, 10, "11", ""},
      {0, 1, 10, "-5", ""},
      {0, 1, 10, "", ""},
      {0, 1, 10, "abc", ""},
      // The number is read as atoi reads it; the value itself stays as it was.
      {0, 1, 10, " 7", " 7"},
      {0, 1, 10, "+7", "+7"},
      {0, 1, 10, "7abc", "7abc"},
      {0, 1, 10, "07", "07"},
      {0, 1, 10, "- 7", ""},
      {0, -1, 1, "abc", "abc"},
      {0, -10, -1, "-5", "-5"},
      {0, -10, -1, "0", ""},
      {0, 0, 10, "0", "0"},
      {0, -10, 0, "1", ""},
      // A number beyond the int range saturates; it never wraps into the limits.
      {0, 0, 10, "4294967296", ""},
      {0, 1, 10, "4294967297", ""},
      {0, -10, 10, "-4294967295", ""},
      {0, 0, 10, "2147483648", ""},
      {0, INT_MIN, INT_MAX, "99999999999999999999", "99999999999999999999"},
      {0, INT_MIN, INT_MAX, "-99999999999999999999", "-99999999999999999999"},
      {0, INT_MIN, INT_MAX - 1, "2147483648", ""},
      {0, INT_MIN + 1, INT_MAX, "-2147483649", ""},
      // Both limits 0: no limits, as IsLimit and the editor see it.
      {0, 0, 0, "12345", "12345"},
      {0, 0, 0, "-7", "-7"},
      {0, 0, 0, "0", "0"},
      {1, 1, 10, "11", "11"},
      {1, 1, 10, "abc", "abc"},
      {5, 1, 10, "99", "99"},
      {6, 1, 10, "FF", "FF"},
      {9, 1, 10, "10.0.0.1", "10.0.0.1"},
      {10, 1, 10, "11", "11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.min << " to " << c.max << ", value '" << c.value
                                    << "'");
    StubPara item;
    item.m_nParaType = c.type;
    item.m_AttributeItem.m_nType = c.type == 0 ? 1 : 0;  // the definition's code plays no part
    item.m_AttributeItem.m_nMin = c.min;
    item.m_AttributeItem.m_nMax = c.max;
    EXPECT_EQ(c.expected, Replaced(item, c.value, c.value));
  }
}

TEST_F(SubstitutionTest, RangeCheckAppliesToTheReplacement) {
  StubPara item;
  item.m_nParaType = 0;
  item.m_AttributeItem.m_nMin = 1;
  item.m_AttributeItem.m_nMax = 10;
  item.m_szRemark = "Replace[a=1 , b = 20, c=x]";
  EXPECT_EQ("1", Replaced(item, "a", "a"));
  EXPECT_EQ("", Replaced(item, "b", "b"));
  EXPECT_EQ("", Replaced(item, "c", "c"));
  EXPECT_EQ("5", Replaced(item, "d", "5"));

  item.m_nParaType = 1;
  EXPECT_EQ("20", Replaced(item, "b", "b"));
}

TEST_F(SubstitutionTest, FormatHint) {
  const struct {
    const char* remark;
    const char* expected;
  } cases[] = {
      {"FORMAT:hh-mm]", "hh-mm"},
      {"FORMAT hh-mm]", " hh-mm"},
      {"FORMAT:hh:mm]", "hh:mm"},
      {"FORMAT hh:mm]", "mm"},
      {"FORMAT:hh-mm", ""},
      {"a remark without a hint]", ""},
      {"", ""},
      {"format:hh-mm]", ""},
      {"Time [FORMAT:hh-mm]", "hh-mm"},
      {"Time [FORMAT: hh-mm ] ", " hh-mm "},
      {"[FORMAT:hh-mm] Replace[a=1]", "hh-mm] Replace[a=1"},
      {"]FORMAT:hh-mm", ""},
      {"FORMAT]", ""},
      {"FORMAT:]", ""},
      {"FORMAT", ""},
      {"FORMAT:a] FORMAT:b]", "a] FORMAT:b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remark);
    StubPara item;
    item.m_szRemark = c.remark;
    item.m_AttributeItem.m_szRemark = "FORMAT:definition]";  // the parameter's own remark counts
    EXPECT_EQ(c.expected, item.GetFormatText());
  }
}

TEST_F(SubstitutionTest, ParseEventSubscribe) {
  const struct {
    const char* subscription;
    int result;
    const char* id;
  } cases[] = {
      {"event_id = 42", 1, "42"},
      {"EVENT_ID=42", 1, "42"},
      {" Event_Id\t=\t42 ", 1, "42"},
      {"EVENT_ID=4 2", 1, "4 2"},
      {"EVENT_ID=a=b", 1, "a=b"},
      {"EVENT_ID=", 0, "old"},
      {"EVENT_ID=  \t", 0, "old"},
      {"EVENT=42", 0, "old"},
      {"EVENT_IDS=42", 0, "old"},
      {"EVENT ID=42", 0, "old"},
      {"=42", 0, "old"},
      {"EVENT_ID 42", 0, "old"},
      {"", 0, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subscription);
    StubPara item;
    item.m_AttributeItem.m_szEventSubscribe = c.subscription;
    item.m_szEventID = "old";
    SEventStruct ev;
    ev.m_pParaItem = &item;
    EXPECT_EQ(c.result, item.ParseEventSubscribe(ev));
    EXPECT_EQ(c.id, item.m_szEventID);
    EXPECT_EQ(&item, ev.m_pParaItem);
    EXPECT_EQ(c.subscription, item.GetEventSubscribe());
  }
}

TEST_F(SubstitutionTest, ParseEventSubscribeWithoutAParameterChangesNothing) {
  StubPara item;
  item.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=42";
  SEventStruct ev;
  EXPECT_EQ(0, item.ParseEventSubscribe(ev));
  EXPECT_EQ("", item.m_szEventID);
  EXPECT_EQ(nullptr, ev.m_pParaItem);
}

// The subscription is read from the parameter called; the id goes to the one
// that the record refers to.
TEST_F(SubstitutionTest, ParseEventSubscribeWritesIntoTheRecordsParameter) {
  StubPara reader;
  reader.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=7";
  StubPara target;
  target.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=8";
  SEventStruct ev;
  ev.m_pParaItem = &target;
  EXPECT_EQ(1, reader.ParseEventSubscribe(ev));
  EXPECT_EQ("7", target.m_szEventID);
  EXPECT_EQ("", reader.m_szEventID);
}

TEST_F(SubstitutionTest, GetEventSubscribeReturnsACopy) {
  StubPara item;
  item.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=42";
  CString text = item.GetEventSubscribe();
  text.Empty();
  EXPECT_EQ("EVENT_ID=42", item.m_AttributeItem.m_szEventSubscribe);
}

TEST_F(SubstitutionTest, QueriesChangeNoState) {
  StubPara item;
  FillParaItem(item);
  item.m_nParaType = 0;
  item.m_szRemark = "Replace[a=1] FORMAT:hh]";
  const StubPara before(item);
  CString value = "a";
  item.GetReplaceValue(value, value);
  item.GetFormatText();
  item.GetEventSubscribe();
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), before, item);
}

// Only the enumeration fetches data for its event; the base and the text
// family ask the host nothing.
TEST_F(SubstitutionTest, FillEventSubscribeDataOfTheBaseDoesNothing) {
  testhost::ScopedMDIHost host;
  host.SetEnumItems("9", {"Fast mode"});
  StubPara stub;
  FillParaItem(stub);
  const StubPara stubBefore(stub);
  stub.FillEventSubscribeData();
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), stubBefore, stub);

  CTextPara text;
  FillParaItem(text);
  text.m_szRealValue = "value";
  const CTextPara textBefore(text);
  static_cast<CParaItem&>(text).FillEventSubscribeData();
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), textBefore, text);
  EXPECT_EQ("value", text.m_szRealValue);

  EXPECT_TRUE(host.Messages().empty());
}

TEST(EventStructTest, RefersToAParameterWithoutOwningIt) {
  const SEventStruct empty;
  EXPECT_EQ(nullptr, empty.m_pParaItem);

  auto first = std::make_unique<StubPara>();
  auto second = std::make_unique<StubPara>();
  SEventStruct ev;
  ev.m_pParaItem = first.get();
  const SEventStruct copy(ev);
  EXPECT_EQ(first.get(), copy.m_pParaItem);

  // Assigning over a record that refers to a parameter leaves that parameter
  // alone: it belongs to its command.
  SEventStruct other;
  other.m_pParaItem = second.get();
  other = ev;
  EXPECT_EQ(first.get(), other.m_pParaItem);
  second->m_szEventID = "still alive";
  EXPECT_EQ("still alive", second->m_szEventID);

  SEventStruct& same = other;
  other = same;
  EXPECT_EQ(first.get(), other.m_pParaItem);

  CArray<SEventStruct, SEventStruct> events;
  events.Add(ev);
  events.Add(SEventStruct());
  const CArray<SEventStruct, SEventStruct> events2(events);
  EXPECT_EQ(first.get(), events2.GetAt(0).m_pParaItem);
  EXPECT_EQ(nullptr, events2.GetAt(1).m_pParaItem);
}

}  // namespace
