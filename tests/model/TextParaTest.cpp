// The text family: construction and copying of the five classes, the value
// operations they share, their MML forms, and the rule that a value which
// would end its MML item early is never written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "model/TextPara.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using modeltest::ExpectFieldsEqual;
using modeltest::FieldText;
using modeltest::FillAttribute;
using modeltest::FillParaItem;
using modeltest::ParaItemFields;

// Keeps the order given. An empty list gives an array of size 0, which FillValue treats
// differently from an array holding one empty text.
CStringArray Strings(std::initializer_list<const char*> texts) {
  CStringArray strings;
  for (const char* text : texts) strings.Add(text);
  return strings;
}

template <class Para>
class TextFamilyTest : public ::testing::Test {
 protected:
  // As a fixture member it exists before the test body and outlives every item made there.
  // Constructors look up their row name in the host's table, so without it the comparisons with
  // kRowName would fail.
  testhost::ScopedHostStrings m_strings;
};

using TextFamily = ::testing::Types<CTextPara, CDigitPara, CIPPara, CPnPara, CHexPara>;
// Lets the test runner print class names instead of type indexes.
class TextFamilyNames {
 public:
  template <class T>
  static std::string GetName(int) {
    if (std::is_same<T, CTextPara>()) return "CTextPara";
    if (std::is_same<T, CDigitPara>()) return "CDigitPara";
    if (std::is_same<T, CIPPara>()) return "CIPPara";
    if (std::is_same<T, CPnPara>()) return "CPnPara";
    // The last class is the fallback, so a class added to TextFamily needs its own branch above,
    // or it would be listed as a second CHexPara.
    return "CHexPara";
  }
};
TYPED_TEST_SUITE(TextFamilyTest, TextFamily, TextFamilyNames);

TYPED_TEST(TextFamilyTest, ConstructionLeavesBothValuesEmpty) {
  const TypeParam fresh;
  EXPECT_EQ("", fresh.m_szRealValue);
  EXPECT_EQ("", fresh.m_szOriginValue);
  EXPECT_EQ(10, fresh.m_nParaType);
  EXPECT_EQ(testhost::kRowName, fresh.m_szDisplayMMLName);

  CAttributeItem def;
  FillAttribute(def);
  // Building from an attribute stores a copy of it and takes the parameter type from its m_nType.
  // The values stay empty because putting the default into them is the work of Init.
  const TypeParam defined(def);
  EXPECT_EQ("", defined.m_szRealValue);
  EXPECT_EQ("", defined.m_szOriginValue);
  EXPECT_EQ(FieldText(def), FieldText(defined.m_AttributeItem));
  EXPECT_EQ(def.m_nType, defined.m_nParaType);
  EXPECT_EQ(0, defined.m_bMustGive);
  EXPECT_EQ(1, defined.m_bValid);
}

// The four ways of copying fall into two groups: the copy constructor and assignment carry the
// source's row name over, while the pointer constructor and CreateCopy end up with the one from
// the host's table. Everything else compared must match in all four.
TYPED_TEST(TextFamilyTest, EveryCopyCarriesTheValuesAndEveryMember) {
  TypeParam source;
  FillParaItem(source);
  source.m_szRealValue = "real";
  source.m_szOriginValue = "origin";

  const TypeParam constructed(source);
  TypeParam assigned;
  assigned = source;
  const TypeParam fromPointer(&source);
  const std::unique_ptr<CParaItem> created(source.CreateCopy());
  // typeid on a reference to a polymorphic object yields its dynamic type, so a CreateCopy that
  // returned a base class object would be caught here. The downcasts of *created below rely on
  // this check having passed.
  const CParaItem& createdItem = *created;
  ASSERT_EQ(typeid(TypeParam), typeid(createdItem));

  const struct {
    const char* name;
    // A reference, so the rows look at the copies themselves and no further copy is made on the
    // way into the table.
    const CTextPara& copy;
    const char* rowName;
  } copies[] = {
      {"copy constructor", constructed, "Row of the source"},
      {"assignment", assigned, "Row of the source"},
      {"pointer constructor", fromPointer, testhost::kRowName},
      {"CreateCopy", static_cast<const CTextPara&>(*created), testhost::kRowName},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    // The expected item is the source with only the row name replaced, so each row states the
    // single member in which the ways of copying may differ.
    TypeParam expected(source);
    expected.m_szDisplayMMLName = copy.rowName;
    ExpectFieldsEqual<CParaItem>(ParaItemFields(), expected, copy.copy);
    EXPECT_EQ("real", copy.copy.m_szRealValue);
    EXPECT_EQ("origin", copy.copy.m_szOriginValue);
  }

  // Deep: the copies keep their values when the source changes.
  source.m_szRealValue.SetAt(0, 'X');
  // The filled source holds two enumeration entries. Emptying its list must leave the copy's count
  // at 2, which a shared array would not.
  source.m_AttributeItem.m_aEnumValue.RemoveAll();
  EXPECT_EQ("real", constructed.m_szRealValue);
  EXPECT_EQ(2, static_cast<const CTextPara&>(*created).m_AttributeItem.m_aEnumValue.GetSize());
}

// An assignment that cleared the target before reading the source would lose its contents here, so
// the state is saved in a separate copy first and compared afterwards.
TYPED_TEST(TextFamilyTest, SelfAssignmentChangesNothing) {
  TypeParam item;
  FillParaItem(item);
  item.m_szRealValue = "real";
  item.m_szOriginValue = "origin";
  const TypeParam before(item);
  TypeParam& same = item;
  item = same;
  ExpectFieldsEqual<CParaItem>(ParaItemFields(), before, item);
  EXPECT_EQ("real", item.m_szRealValue);
  EXPECT_EQ("origin", item.m_szOriginValue);
}

// Init overwrites both the real and the origin value with the default. It leaves m_bModified as it
// was, unlike a FillValue that receives an entry, which resets it to 0.
TYPED_TEST(TextFamilyTest, InitStartsFromTheDefault) {
  TypeParam item;
  item.m_AttributeItem.m_szDefault = "abc";
  item.m_szRealValue = "old";
  item.m_szOriginValue = "older";
  item.m_bModified = 1;
  item.Init();
  EXPECT_EQ("abc", item.m_szRealValue);
  EXPECT_EQ("abc", item.m_szOriginValue);
  EXPECT_EQ(1, item.m_bModified);
  EXPECT_EQ("abc", item.GetDisplayValue());
}

// A non-constant item shows its real value, or the default when that value is empty: \"\" with
// default \"d\" shows \"d\". A single blank counts as a value and is shown. A constant item shows
// nothing, neither its value nor m_szConstValue.
TYPED_TEST(TextFamilyTest, DisplayValue) {
  const struct {
    int constant;
    const char* value;
    const char* defaultValue;
    const char* expected;
  } cases[] = {
      {0, "v", "d", "v"}, {0, "", "d", "d"}, {0, "", "", ""}, {0, " ", "d", " "}, {1, "v", "d", ""}, {1, "", "d", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "constant " << c.constant << ", value '" << c.value << "'");
    TypeParam item;
    item.m_bConstant = c.constant;
    item.m_szConstValue = "C";
    item.m_szRealValue = c.value;
    item.m_AttributeItem.m_szDefault = c.defaultValue;
    EXPECT_EQ(c.expected, item.GetDisplayValue());
  }
}

TYPED_TEST(TextFamilyTest, FillValueTakesTheFirstEntry) {
  TypeParam item;
  item.m_szRealValue = "old";
  item.m_szOriginValue = "older";
  item.m_bModified = 1;
  // With no entry the call returns 0 and still clears both values, but m_bModified stays 1.
  // Callers therefore cannot take a result of 0 to mean that the item was left alone.
  EXPECT_EQ(0, item.FillValue(Strings({})));
  EXPECT_EQ("", item.m_szRealValue);
  EXPECT_EQ("", item.m_szOriginValue);
  EXPECT_EQ(1, item.m_bModified);

  EXPECT_EQ(1, item.FillValue(Strings({"x", "y"})));
  EXPECT_EQ("x", item.m_szRealValue);
  EXPECT_EQ("x", item.m_szOriginValue);
  EXPECT_EQ(0, item.m_bModified);

  // Stored as given: no trimming, no limits, no character check.
  item.m_AttributeItem.m_nMin = 1;
  // The limits 1 to 10 are set to show that FillValue ignores them: the text containing 99 is
  // stored unchanged.
  item.m_AttributeItem.m_nMax = 10;
  EXPECT_EQ(1, item.FillValue(Strings({" 99;\"x\" "})));
  EXPECT_EQ(" 99;\"x\" ", item.m_szRealValue);
  // One empty entry is a successful fill and returns 1, although the stored value is the same as
  // after the empty list above.
  EXPECT_EQ(1, item.FillValue(Strings({""})));
  EXPECT_EQ("", item.m_szRealValue);
}

// The value travels from the item into the array, the opposite direction to FillValue. Whatever
// the array held is replaced, so the two entries \"a\" and \"b\" shrink to one, even when the
// item's value is empty.
TYPED_TEST(TextFamilyTest, SetValueGivesTheValueAsTheOnlyEntry) {
  TypeParam item;
  CStringArray values = Strings({"a", "b"});
  item.SetValue(values);
  ASSERT_EQ(1, values.GetSize());
  EXPECT_EQ("", values.GetAt(0));

  item.m_AttributeItem.m_szDefault = "d";
  item.m_szRealValue = "v";
  item.SetValue(values);
  ASSERT_EQ(1, values.GetSize());
  EXPECT_EQ("v", values.GetAt(0));

  // The display form is accepted back.
  TypeParam other;
  EXPECT_EQ(1, other.FillValue(values));
  EXPECT_EQ(item.GetDisplayValue(), other.GetDisplayValue());
}

// The result is 0 in just one situation: the item is valid, not constant, mandatory and has an
// empty value. Any non-zero m_bMustGive counts as mandatory, as the row with 2 shows, and a single
// blank counts as given.
TYPED_TEST(TextFamilyTest, HasGive) {
  const struct {
    int valid;
    int constant;
    int mustGive;
    const char* value;
    int expected;
  } cases[] = {
      {1, 0, 1, "", 0},  {1, 0, 1, "v", 1}, {1, 0, 1, " ", 1}, {1, 0, 2, "", 0}, {1, 0, 0, "", 1},
      {1, 0, 0, "v", 1}, {1, 1, 1, "", 1},  {0, 0, 1, "", 1},  {0, 1, 1, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "valid " << c.valid << ", constant " << c.constant << ", mandatory "
                                    << c.mustGive << ", value '" << c.value << "'");
    TypeParam item;
    item.m_bValid = c.valid;
    item.m_bConstant = c.constant;
    item.m_bMustGive = c.mustGive;
    item.m_szRealValue = c.value;
    item.m_AttributeItem.m_szDefault = "abc";  // a default does not give the value
    EXPECT_EQ(c.expected, item.HasGive());
  }
}

// Being invalid takes precedence over the constant and quote settings and over the omit argument.
// Since nothing is to be written, the item neither counts as missing nor reports an unsafe value,
// even though its text contains a semicolon and a quote.
TYPED_TEST(TextFamilyTest, AnInvalidParameterIsWrittenAsNothing) {
  for (const int constant : {0, 1}) {
    for (const int noQuote : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "constant " << constant << ", no quote " << noQuote);
      TypeParam item;
      item.m_bValid = 0;
      item.m_bConstant = constant;
      item.m_bNoQuote = noQuote;
      item.m_szConstValue = "C";
      item.m_szRealValue = "v;\"";
      EXPECT_EQ("", item.Format(0));
      EXPECT_EQ("", item.Format(1));
      EXPECT_EQ(1, item.HasGive());
      EXPECT_EQ(0, item.HasUnsafeValue());
    }
  }
}

struct FormatCase {
  const char* name;
  const char* value;
  const char* defaultValue;
  int omit;
  const char* expected;
  // The members from here on have defaults, so a row names them only when it departs from a plain,
  // non-constant item. Rows are filled by position, so a new member belongs at the end.
  int constant = 0;
  int noQuote = 0;
  const char* constValue = "C1";
};

template <class Para>
void ExpectFormats(const FormatCase* begin, const FormatCase* end) {
  for (const FormatCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    // A new item for each row keeps one row's settings from leaking into the next.
    Para item;
    item.m_szRealValue = c->value;
    item.m_AttributeItem.m_szDefault = c->defaultValue;
    item.m_bConstant = c->constant;
    item.m_bNoQuote = c->noQuote;
    item.m_szConstValue = c->constValue;
    EXPECT_EQ(c->expected, item.Format(c->omit));
    // Holds for every row, including those where Format gives nothing because the value is empty
    // or equals the default. It also covers constant text with a quote and a semicolon in it. A
    // value with unsafe characters therefore does not belong in these tables.
    EXPECT_EQ(0, item.HasUnsafeValue());
  }
}

// Text and IP address parameters write a quoted value.
const FormatCase kQuotedCases[] = {
    {"value", "abc", "", 0, "\"abc\""},
    {"value equal to the default", "abc", "abc", 0, "\"abc\""},
    {"omitted default", "abc", "abc", 1, ""},
    {"default differs in case", "ABC", "abc", 1, "\"ABC\""},
    {"other value, omitting", "abd", "abc", 1, "\"abd\""},
    {"empty default, omitting", "abc", "", 1, "\"abc\""},
    {"no quotes", "abc", "", 0, "abc", 0, 1},
    {"no quotes, omitted default", "abc", "abc", 1, "", 0, 1},
    {"empty value", "", "abc", 0, ""},
    {"empty value, no quotes", "", "", 0, "", 0, 1},
    {"blanks kept", " a b ", "", 0, "\" a b \""},
    {"commas and colons inside quotes", "a,b:c=d", "", 0, "\"a,b:c=d\""},
    {"single quote", "K'1", "", 0, "\"K'1\""},
    {"constant", "abc", "abc", 1, "C1", 1},
    {"constant without a value", "", "", 0, "C1", 1},
    {"constant, no quotes", "abc", "", 0, "C1", 1, 1},
    {"constant with an empty text", "abc", "", 0, "", 1, 0, ""},
    {"constant text as it stands", "abc", "", 0, "a\";b:c", 1, 0, "a\";b:c"},
};

// Omission compares text exactly: \"abc\" against default \"abc\" gives nothing, while \"ABC\" is
// written. A constant is decided before omission, so \"C1\" appears even where value and default
// agree, and it gets no quotes.
TEST(TextParaFormatTest, TextIsQuoted) { ExpectFormats<CTextPara>(std::begin(kQuotedCases), std::end(kQuotedCases)); }

TEST(TextParaFormatTest, IPAddressIsWrittenAsText) {
  // The same table applies in full, so values such as \"abc\" pass through without any check that
  // they form an address.
  ExpectFormats<CIPPara>(std::begin(kQuotedCases), std::end(kQuotedCases));
  CIPPara address;
  address.m_szRealValue = "10.0.0.1";
  EXPECT_EQ("\"10.0.0.1\"", address.Format(0));
}

// Value and default are both turned into integers before comparing, so \"05\" matches \"5\". The
// conversion stops at the int bound: 4294967301 is 2^32 + 5 and would wrap to 5, but it becomes
// 2147483647 and is written. 99999999999 also stops there and so matches that default. An empty
// default is not treated as 0, which is why \"0\" is still written against it.
TEST(TextParaFormatTest, DecimalIsBareAndComparesDefaultsAsNumbers) {
  const FormatCase cases[] = {
      {"value", "5", "", 0, "5"},
      {"default kept", "5", "5", 0, "5"},
      {"default omitted", "5", "5", 1, ""},
      {"default omitted, leading zero", "05", "5", 1, ""},
      {"default with leading zero", "10", "010", 1, ""},
      {"other value", "6", "5", 1, "6"},
      {"empty default", "5", "", 1, "5"},
      {"empty default, zero", "0", "", 1, "0"},
      {"empty value", "", "", 0, ""},
      {"empty value against default 0", "", "0", 1, ""},
      {"empty value against default 5", "", "5", 1, ""},
      {"non-numeric value counts as 0", "abc", "0", 1, ""},
      {"non-numeric value written", "abc", "5", 1, "abc"},
      {"beyond the int range, no wrap onto the default", "4294967301", "5", 1, "4294967301"},
      {"saturated at the bound", "99999999999", "2147483647", 1, ""},
      {"no quotes changes nothing", "5", "", 0, "5", 0, 1},
      {"constant", "5", "5", 1, "C1", 1},
      {"constant without a value", "", "", 0, "C1", 1},
      {"constant text as it stands", "5", "", 0, "1,2;3", 1, 0, "1,2;3"},
  };
  ExpectFormats<CDigitPara>(std::begin(cases), std::end(cases));
}

// Pn and hexadecimal values carry a prefix, compare with the default as text
// and have no constant form.
const FormatCase kPrefixedCases[] = {
    {"value", "12", "", 0, "12"},
    {"default kept", "12", "12", 0, "12"},
    {"default omitted", "12", "12", 1, ""},
    {"compared as text", "012", "12", 1, "012"},
    {"empty value", "", "", 0, ""},
    {"empty value, omitting", "", "", 1, ""},
    {"no quotes changes nothing", "12", "", 0, "12", 0, 1},
    {"constant writes its value", "12", "", 0, "12", 1},
    {"constant without a value", "", "", 0, "", 1},
};

template <class Para>
void ExpectPrefixedFormats(const char* prefix) {
  for (const FormatCase& c : kPrefixedCases) {
    SCOPED_TRACE(c.name);
    Para item;
    item.m_szRealValue = c.value;
    item.m_AttributeItem.m_szDefault = c.defaultValue;
    item.m_bConstant = c.constant;
    item.m_bNoQuote = c.noQuote;
    // Set to \"C1\" in every row, yet the constant rows expect the value itself. This shows that
    // these classes do not write m_szConstValue.
    item.m_szConstValue = c.constValue;
    // The prefix goes only in front of a value that is written. Adding it to an empty expectation
    // would demand a bare \"K'\" or \"H'\", where Format gives nothing at all.
    const CString expected = *c.expected == '\0' ? CString() : prefix + CString(c.expected);
    EXPECT_EQ(expected, item.Format(c.omit));
  }
}

TEST(TextParaFormatTest, PnHasThePrefixK) {
  ExpectPrefixedFormats<CPnPara>("K'");
  CPnPara digits;
  // Characters other than digits are passed through behind the prefix.
  digits.m_szRealValue = "12*#";
  EXPECT_EQ("K'12*#", digits.Format(0));
}

TEST(TextParaFormatTest, HexadecimalHasThePrefixH) {
  ExpectPrefixedFormats<CHexPara>("H'");
  CHexPara hex;
  hex.m_szRealValue = "1F";
  EXPECT_EQ("H'1F", hex.Format(0));
}

// Filling, formatting, display and copying are all called through CParaItem pointers, so each must
// dispatch to the derived class. One input, \"7\", gives three written forms, while the display
// value stays \"7\" without quotes or prefix.
TEST(TextParaFormatTest, FormatThroughTheBase) {
  CTextPara text;
  CDigitPara digit;
  CIPPara address;
  CPnPara pn;
  CHexPara hex;
  const struct {
    CParaItem* item;
    const char* expected;
  } cases[] = {{&text, "\"7\""}, {&digit, "7"}, {&address, "\"7\""}, {&pn, "K'7"}, {&hex, "H'7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    CStringArray values = Strings({"7"});
    c.item->FillValue(values);
    EXPECT_EQ(c.expected, c.item->Format(0));
    EXPECT_EQ("7", c.item->GetDisplayValue());
    // The caller owns what CreateCopy returns. The temporary unique_ptr lives to the end of the
    // full expression, long enough for Format to run on the copy.
    EXPECT_EQ(c.expected, std::unique_ptr<CParaItem>(c.item->CreateCopy())->Format(0));
  }
}

// One way of writing a value: a class, with or without quotes, and the form
// that a safe value takes.
struct WritingForm {
  const char* name;
  // A factory rather than an item, so that each check starts from a new object.
  std::function<std::unique_ptr<CTextPara>()> create;
  int noQuote;
  // Must agree with the class and noQuote, because it selects both the expected shape and the set
  // of characters that the tests regard as unsafe.
  bool quoted;
  // Also tells the constant test which forms write the host's constant text: those with an empty
  // prefix.
  const char* prefix;
};

template <class Para>
std::function<std::unique_ptr<CTextPara>()> Creator() {
  // The unique_ptr to the derived class converts to one to CTextPara on return, which gives all
  // classes the same function signature.
  return [] { return std::make_unique<Para>(); };
}

// Only the factories are built during static initialisation. The items come into being inside the
// tests, when the fixture has already installed the host's strings.
const WritingForm kForms[] = {
    {"CTextPara", Creator<CTextPara>(), 0, true, ""},
    {"CTextPara without quotes", Creator<CTextPara>(), 1, false, ""},
    {"CIPPara", Creator<CIPPara>(), 0, true, ""},
    {"CIPPara without quotes", Creator<CIPPara>(), 1, false, ""},
    {"CDigitPara", Creator<CDigitPara>(), 0, false, ""},
    {"CPnPara", Creator<CPnPara>(), 0, false, "K'"},
    {"CHexPara", Creator<CHexPara>(), 0, false, "H'"},
};

// For \"ab\" this gives \"ab\" in quotes, plain ab, or K'ab. It is meant for non-empty values: an
// empty one would produce a pair of quotes here, whereas Format writes nothing.
CString SafeForm(const WritingForm& form, const CString& value) {
  return form.quoted ? "\"" + value + "\"" : form.prefix + value;
}

// Assigns the real value directly instead of going through FillValue, so the origin value keeps
// its initial state.
std::unique_ptr<CTextPara> Holding(const WritingForm& form, const CString& value) {
  std::unique_ptr<CTextPara> item = form.create();
  item->m_bNoQuote = form.noQuote;
  item->m_bMustGive = 1;
  item->m_szRealValue = value;
  return item;
}

class SafeValueTest : public ::testing::Test {
 protected:
  testhost::ScopedHostStrings m_strings;
};

// A second command smuggled into a value is never written, in any form; the
// value itself stays as it was given.
TEST_F(SafeValueTest, AnInjectedCommandIsNotWritten) {
  // In a quoted form the first quote would close the item and the semicolon would end the command.
  // The final quote would pair with the closing one. In a bare form the semicolon alone is enough.
  const CString injected = "abc\";RMV CELL:CELLID=1;\"";
  for (const WritingForm& form : kForms) {
    SCOPED_TRACE(form.name);
    std::unique_ptr<CTextPara> item = form.create();
    item->m_bNoQuote = form.noQuote;
    CStringArray given;
    given.Add(injected);
    ASSERT_EQ(1, item->FillValue(given));
    EXPECT_EQ("", item->Format(0));
    EXPECT_EQ("", item->Format(1));
    CString appended = "NAME=";
    item->AppendFormat(appended, 0);
    // Text already collected by the caller stays in place when the value is left out.
    EXPECT_EQ("NAME=", appended);
    EXPECT_EQ(1, item->HasUnsafeValue());

    EXPECT_EQ(injected, item->m_szRealValue);
    EXPECT_EQ(injected, item->GetDisplayValue());
    CStringArray values;
    item->SetValue(values);
    ASSERT_EQ(1, values.GetSize());
    EXPECT_EQ(injected, values.GetAt(0));
    // The value still counts as given, so HasGive alone does not reveal that it is absent from the
    // written command. HasUnsafeValue is what reports it.
    EXPECT_EQ(1, item->HasGive());
    EXPECT_EQ(injected, std::unique_ptr<CParaItem>(item->CreateCopy())->GetDisplayValue());
  }
}

// Inside quotes '"', ';' and the control characters (DEL among them) end an
// item; bare, ',' and ':' do too. Every other character is written.
TEST_F(SafeValueTest, EachCharacterThatWouldEndTheItem) {
  for (const WritingForm& form : kForms) {
    for (int code = 0; code < 256; ++code) {
      // Where char is signed, codes from 128 up become negative, for example 0xE9 becomes -23.
      // They are expected to be written, so a plain signed comparison with 0x20 in the check would
      // wrongly reject them.
      const char ch = static_cast<char>(code);
      const bool unsafe =
          code < 0x20 || code == 0x7f || ch == '"' || ch == ';' || (!form.quoted && (ch == ',' || ch == ':'));
      // The character is tried in the middle, at the end and alone, so a scan that skips the first
      // or last position is noticed.
      const std::string texts[] = {std::string("a") + ch + "b", std::string("ab") + ch, std::string(1, ch)};
      for (const std::string& text : texts) {
        // The explicit length keeps a NUL inside the value. Built from a C string, \"a\", NUL,
        // \"b\" would shrink to \"a\" and the case for code 0 would test nothing.
        const CString value(std::string_view(text.data(), text.size()));
        ASSERT_EQ(static_cast<int>(text.size()), value.GetLength());
        std::unique_ptr<CTextPara> item = Holding(form, value);
        const CString expected = unsafe ? CString() : SafeForm(form, value);
        // The command writes through AppendFormat: the rule holds there too.
        CString appended = "NAME=";
        item->AppendFormat(appended, 0);
        // One combined condition covers the results for each of the 7 x 256 x 3 combinations, and
        // a failure is added without stopping, so one run lists every character that behaves
        // wrongly.
        if (item->Format(0) != expected || appended != "NAME=" + expected ||
            item->HasUnsafeValue() != (unsafe ? 1 : 0)) {
          ADD_FAILURE() << form.name << ", character " << code << " at "
                        << (text.size() == 3 ? "the middle" : "the end") << ": Format gives '" << item->Format(0).Str()
                        << "', HasUnsafeValue " << item->HasUnsafeValue();
        }
      }
    }
  }
}

TEST_F(SafeValueTest, HasUnsafeValueOnlyForAValueLeftOut) {
  // A semicolon is unsafe both inside quotes and bare, so this one value serves all the forms.
  const CString unsafe = "a;b";
  for (const WritingForm& form : kForms) {
    SCOPED_TRACE(form.name);
    EXPECT_EQ(0, Holding(form, "")->HasUnsafeValue());
    EXPECT_EQ(0, Holding(form, "ab")->HasUnsafeValue());
    EXPECT_EQ(1, Holding(form, unsafe)->HasUnsafeValue());

    std::unique_ptr<CTextPara> invalid = Holding(form, unsafe);
    invalid->SetValid(0);
    EXPECT_EQ(0, invalid->HasUnsafeValue());

    // An unsafe value equal to the default: Format(0) still leaves it out.
    std::unique_ptr<CTextPara> atDefault = Holding(form, unsafe);
    atDefault->m_AttributeItem.m_szDefault = unsafe;
    // With omission on, matching the default is already reason enough to write nothing.
    // HasUnsafeValue takes no omit argument and answers for the value itself, so it still gives 1.
    EXPECT_EQ("", atDefault->Format(1));
    EXPECT_EQ(1, atDefault->HasUnsafeValue());
  }
}

// Text, decimal and IP address constants write the host's own constant text;
// Pn and hexadecimal constants write their value, which must be safe.
TEST_F(SafeValueTest, ConstantParameters) {
  for (const WritingForm& form : kForms) {
    SCOPED_TRACE(form.name);
    std::unique_ptr<CTextPara> item = Holding(form, "a;b");
    item->m_bConstant = 1;
    item->m_szConstValue = "x\";y";
    // Derived from the prefix rather than stored in the table. A new form with a prefix that
    // writes constant text would need a flag of its own.
    const bool writesConstText = form.prefix[0] == '\0';
    EXPECT_EQ(writesConstText ? "x\";y" : "", item->Format(0));
    // Constant text is not checked, and the unsafe \"a;b\" underneath does not matter because it
    // is not what gets written. For the prefixed forms it is the text to be written, so it is held
    // back and reported.
    EXPECT_EQ(writesConstText ? 0 : 1, item->HasUnsafeValue());

    item->m_szRealValue = "12";
    // With the safe value \"12\" the prefixed forms write K'12 and H'12, while the others still
    // write the constant text and ignore the value.
    EXPECT_EQ(writesConstText ? CString("x\";y") : SafeForm(form, "12"), item->Format(0));
    EXPECT_EQ(0, item->HasUnsafeValue());
  }
}

}  // namespace
