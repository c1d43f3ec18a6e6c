// The in-place forms that a command uses to write its text: AppendFormat
// appends exactly what Format returns, and ReplaceTrailingValue rewrites a
// value at the end of a text exactly as GetReplaceValue rewrites a copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/BitPara.h"
#include "model/ListPara.h"
#include "model/TextPara.h"
#include "tests/support/TestHost.h"

namespace {

// The host strings are held for the whole of each test, since the parameters are built and
// formatted inside it.
class FormatAppendTest : public testing::Test {
 protected:
  testhost::ScopedHostStrings strings_;
};

template <class T>
std::unique_ptr<CParaItem> Text(const char* value, std::function<void(T&)> adjust = nullptr) {
  // The value, the default and the constant text are all different, so the text that comes out
  // tells which one was used. The adjustment runs last and can therefore override any of them.
  auto para = std::make_unique<T>();
  para->m_szRealValue = value;
  para->m_AttributeItem.m_szDefault = "dflt";
  para->m_szConstValue = "CONST";
  if (adjust) adjust(*para);
  return para;
}

template <class T>
std::unique_ptr<CParaItem> Items(std::initializer_list<DWORD> states, std::function<void(T&)> adjust = nullptr) {
  auto para = std::make_unique<T>();
  // One value per state, so at most four states can be passed. The second is padded with blanks,
  // to bring untrimmed items into the comparison.
  const char* values[] = {"A", " B ", "C", "D"};
  int i = 0;
  for (const DWORD state : states) {
    para->m_AttributeItem.m_aEnumValue.Add(CString(values[i]));
    para->m_AttributeItem.m_aEnumName.Add(CString(values[i]) + " name");
    // Only the first item is a default, so the states {1, 0, 0} are an enumeration at its defaults
    // and {1, 0, 1} are not.
    para->m_AttributeItem.m_aEnumDefault.Add(i == 0 ? 1 : 0);
    para->m_arrRealValue.Add(state);
    para->m_arrOriginValue.Add(state);
    ++i;
  }
  if (adjust) adjust(*para);
  return para;
}

TEST_F(FormatAppendTest, AppendFormatAppendsWhatFormatReturns) {
  struct Case {
    const char* name;
    std::unique_ptr<CParaItem> para;
  };
  // The cases do not state the resulting text, only that both methods agree on it. They run
  // through the decisions that could differ between the two: quoting, default omission, constants,
  // validity and values that would break the command.
  Case cases[] = {
      {"text", Text<CTextPara>("abc")},
      {"text equal to its default", Text<CTextPara>("dflt")},
      {"text without quotes", Text<CTextPara>("abc", [](CTextPara& p) { p.m_bNoQuote = 1; })},
      {"text, unsafe", Text<CTextPara>("a;b")},
      {"text without quotes, unsafe", Text<CTextPara>("a,b", [](CTextPara& p) { p.m_bNoQuote = 1; })},
      {"text, constant", Text<CTextPara>("abc", [](CTextPara& p) { p.m_bConstant = 1; })},
      {"text, invalid", Text<CTextPara>("abc", [](CTextPara& p) { p.SetValid(0); })},
      {"text, empty", Text<CTextPara>("")},
      {"decimal", Text<CDigitPara>("12")},
      {"decimal equal to its default",
       Text<CDigitPara>("05", [](CDigitPara& p) { p.m_AttributeItem.m_szDefault = "5"; })},
      {"decimal, constant", Text<CDigitPara>("12", [](CDigitPara& p) { p.m_bConstant = 1; })},
      {"decimal, unsafe", Text<CDigitPara>("1:2")},
      {"IP address", Text<CIPPara>("10.0.0.1")},
      {"Pn", Text<CPnPara>("12*#")},
      {"Pn, constant", Text<CPnPara>("123", [](CPnPara& p) { p.m_bConstant = 1; })},
      {"hexadecimal", Text<CHexPara>("1F")},
      {"hexadecimal equal to its default", Text<CHexPara>("dflt")},
      {"enumeration", Items<CListPara>({1, 0, 1})},
      {"enumeration at its defaults", Items<CListPara>({1, 0, 0})},
      {"enumeration, nothing selected", Items<CListPara>({0, 0})},
      {"enumeration, invalid", Items<CListPara>({1, 1}, [](CListPara& p) { p.SetValid(0); })},
      {"dynamic enumeration, unsafe", Items<CListPara>({1},
                                                       [](CListPara& p) {
                                                         p.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=1";
                                                         p.m_AttributeItem.m_aEnumValue.SetAt(0, CString("x;y"));
                                                       })},
      {"bit field", Items<CBitPara>({2, 0, 1, 1})},
      {"bit field, nothing given", Items<CBitPara>({2, 2})},
      {"bit field, invalid", Items<CBitPara>({1, 0}, [](CBitPara& p) { p.SetValid(0); })},
  };
  for (Case& c : cases) {
    // Both settings are tried on every case because leaving out a default must not touch what is
    // already in the text.
    for (const int omitDefault : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.name << ", nOmitDefault " << omitDefault);
      CString text("NAME=");
      c.para->AppendFormat(text, omitDefault);
      EXPECT_STREQ(CString("NAME=") + c.para->Format(omitDefault), text);
    }
  }
}

TEST_F(FormatAppendTest, ItemsAreJoinedWithinTheAppendedValueOnly) {
  auto list = Items<CListPara>({1, 0, 1});
  auto bits = Items<CBitPara>({0, 2, 1});
  // In an enumeration 1 selects an item, so {1, 0, 1} gives "A&C". In a bit field 0 and 1 are the
  // bit written after the name and 2 means not given, so {0, 2, 1} gives "A-0&C-1". The second
  // value must not start with "&" although the text before it is not empty.
  CString text("X=");
  list->AppendFormat(text, 0);
  text += ',';
  bits->AppendFormat(text, 0);
  EXPECT_STREQ("X=A&C,A-0&C-1", text);
}

TEST_F(FormatAppendTest, ReplaceTrailingValueRewritesLikeGetReplaceValue) {
  struct Case {
    const char* name;
    int type;
    int minimum;
    int maximum;
    const char* value;
  };
  const Case cases[] = {
      {"text, replaced", 1, 0, 0, "a"},
      {"text, last entry replaced", 1, 0, 0, "b"},
      {"text, no entry", 1, 0, 0, "c"},
      {"text, key not trimmed", 1, 0, 0, "a "},
      {"text, empty", 1, 0, 0, ""},
      {"decimal in range", 0, 1, 10, "5"},
      {"decimal out of range", 0, 1, 10, "11"},
      {"decimal replaced into range", 0, 1, 10, "a"},
      {"decimal replaced out of range", 0, 1, 10, "big"},
      {"decimal without limits", 0, 0, 0, "99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextPara para;
    para.m_nParaType = c.type;
    para.m_AttributeItem.m_nMin = c.minimum;
    para.m_AttributeItem.m_nMax = c.maximum;
    // The entries are spaced unevenly, and a second "]" follows the list, so trimming and the end
    // of the list both matter. "a" becomes 1 and lies within 1 to 10; "big" becomes 20 and does
    // not, so the limits have to be applied after the replacement.
    para.m_szRemark = "Values: Replace[a=1 , b = 2, big=20] and more]";
    CString expected(c.value);
    // The same string is passed as source and result, so GetReplaceValue has to cope with that as
    // well.
    para.GetReplaceValue(expected, expected);

    CString text("NAME=");
    text += c.value;
    // 5 is the length of "NAME=", the position where the value starts; everything before it has to
    // survive.
    para.ReplaceTrailingValue(text, 5);
    EXPECT_STREQ(CString("NAME=") + expected, text);
  }
}

// The remark itself as the text: its replacement outgrows the text, which is
// rewritten while the replacement is still read from the remark.
TEST_F(FormatAppendTest, ReplaceTrailingValueRewritesTheRemarkItself) {
  CTextPara para;
  para.m_nParaType = 1;
  para.m_szRemark = "Replace[k=0123456789]k";
  // The list takes up positions 0 to 20, so position 21 is the final "k". Its replacement has ten
  // characters and the text grows from 22 to 31, which may move the buffer the replacement is
  // being read from.
  para.ReplaceTrailingValue(para.m_szRemark, 21);
  EXPECT_STREQ("Replace[k=0123456789]0123456789", para.m_szRemark);
}

TEST_F(FormatAppendTest, ReplaceTrailingValueIgnoresAStartOutsideTheText) {
  CTextPara para;
  para.m_nParaType = 0;
  para.m_AttributeItem.m_nMax = 1;
  CString text("77");
  // The length is 2, so -1 and 3 lie outside and change nothing, while 2 is still allowed and
  // means an empty value at the end.
  para.ReplaceTrailingValue(text, -1);
  EXPECT_STREQ("77", text);
  para.ReplaceTrailingValue(text, 3);
  EXPECT_STREQ("77", text);
  para.ReplaceTrailingValue(text, 2);  // an empty value stays empty
  EXPECT_STREQ("77", text);
  // Taken from the start, 77 exceeds the maximum of 1 and is removed. This shows that the limits
  // were active in the calls above and that only the start position protected the text.
  para.ReplaceTrailingValue(text, 0);
  EXPECT_STREQ("", text);
}

}  // namespace
