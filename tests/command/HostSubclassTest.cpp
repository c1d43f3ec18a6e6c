// A host may derive its own parameter classes from the library's. The command
// writes what each object's Format(0) returns, so a subclass that overrides
// Format alone is written through its own Format, and one that overrides
// nothing is written as its base class writes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

enum class Kind { Ours, FormatOverridden, NothingOverridden };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Ours:
      return "the library's class";
    case Kind::FormatOverridden:
      return "a subclass overriding Format";
    case Kind::NothingOverridden:
      return "a subclass overriding nothing";
  }
  return "";
}

template <class Base>
std::unique_ptr<CParaItem> Make(Kind kind) {
  switch (kind) {
    case Kind::Ours:
      return std::make_unique<Base>();
    case Kind::FormatOverridden:
      return std::make_unique<CHostFormat<Base>>();
    case Kind::NothingOverridden:
      return std::make_unique<CHostPlain<Base>>();
  }
  return nullptr;
}

void GiveText(CParaItem& item, const char* value) { dynamic_cast<CTextPara&>(item).m_szRealValue = value; }

// Items A and B; a dynamic enumeration's item texts may be anything the host
// sent, so its second item's MML value is the given one.
void GiveItems(CParaItem& item, DWORD first, DWORD second, const char* secondValue = "B") {
  CListPara& list = dynamic_cast<CListPara&>(item);
  list.m_AttributeItem.m_szEventSubscribe = "EVENT_ID=1";
  list.m_AttributeItem.m_aEnumValue.Add(CString("A"));
  list.m_AttributeItem.m_aEnumValue.Add(CString(secondValue));
  list.m_AttributeItem.m_aEnumName.Add(CString("A name"));
  list.m_AttributeItem.m_aEnumName.Add(CString("B name"));
  list.m_AttributeItem.m_aEnumDefault.Add(0);
  list.m_AttributeItem.m_aEnumDefault.Add(0);
  list.m_arrRealValue.Add(first);
  list.m_arrRealValue.Add(second);
  list.m_arrOriginValue.Add(0);
  list.m_arrOriginValue.Add(0);
}

struct Family {
  const char* name;
  int type;
  std::function<std::unique_ptr<CParaItem>(Kind)> make;
  std::function<void(CParaItem&)> giveValue;
  // A value that the library's class refuses to write; none for a date.
  std::function<void(CParaItem&)> giveUnsafeValue;
};

const Family kFamilies[] = {
    {"text", 1, Make<CTextPara>, [](CParaItem& p) { GiveText(p, "abc"); }, [](CParaItem& p) { GiveText(p, "a;b"); }},
    {"decimal", 0, Make<CDigitPara>, [](CParaItem& p) { GiveText(p, "12"); }, [](CParaItem& p) { GiveText(p, "1:2"); }},
    {"IP address", 9, Make<CIPPara>, [](CParaItem& p) { GiveText(p, "10.0.0.1"); },
     [](CParaItem& p) { GiveText(p, "10\"1"); }},
    {"Pn", 5, Make<CPnPara>, [](CParaItem& p) { GiveText(p, "12*#"); }, [](CParaItem& p) { GiveText(p, "1,2"); }},
    {"hexadecimal", 6, Make<CHexPara>, [](CParaItem& p) { GiveText(p, "1F"); },
     [](CParaItem& p) { GiveText(p, "1F:"); }},
    {"enumeration", 3, Make<CListPara>, [](CParaItem& p) { GiveItems(p, 1, 1); },
     [](CParaItem& p) { GiveItems(p, 1, 1, "x;y"); }},
    {"bit field", 4, Make<CBitPara>, [](CParaItem& p) { GiveItems(p, 1, 0); },
     [](CParaItem& p) { GiveItems(p, 1, 0, "x,y"); }},
    {"date", 7, Make<CDTPara>, [](CParaItem& p) { dynamic_cast<CDTPara&>(p).m_dtValue.SetDate(2004, 5, 1); }, nullptr},
    {"time", 8, Make<CDTPara>, [](CParaItem& p) { dynamic_cast<CDTPara&>(p).m_dtValue.SetTime(9, 5, 0); }, nullptr},
};

constexpr Kind kKinds[] = {Kind::Ours, Kind::FormatOverridden, Kind::NothingOverridden};

class HostSubclassTest : public testing::Test {
 protected:
  // A command of one mandatory parameter P, which the command owns.
  static CCmd CommandOf(const Family& family, Kind kind, const std::function<void(CParaItem&)>& give) {
    CCmd cmd;
    cmd.m_szCmdName = "CMD";
    CParaItem* item = family.make(kind).release();
    item->m_nParaType = family.type;
    item->m_szMMLName = "P";
    item->m_bMustGive = 1;
    give(*item);
    cmd.m_aParas.Add(item);
    return cmd;
  }

  testhost::ScopedHostStrings strings_;
};

TEST_F(HostSubclassTest, CommandWritesWhatEachObjectsFormatReturns) {
  for (const Family& family : kFamilies) {
    CCmd ours = CommandOf(family, Kind::Ours, family.giveValue);
    const CString ownForm = ours.m_aParas.GetAt(0)->Format(0);
    ASSERT_FALSE(ownForm.IsEmpty()) << family.name;
    for (const Kind kind : kKinds) {
      SCOPED_TRACE(testing::Message() << family.name << ", " << KindName(kind));
      CCmd cmd = CommandOf(family, kind, family.giveValue);
      const CString expected = kind == Kind::FormatOverridden ? "H(" + ownForm + ")" : ownForm;
      EXPECT_STREQ(cmd.m_aParas.GetAt(0)->Format(0), expected);
      EXPECT_STREQ("CMD:P=" + expected + ";", cmd.Format());
      EXPECT_EQ(1, cmd.IsAllParaReady());
    }
  }
}

// A value that the library's class refuses leaves the parameter out and the
// command not ready; a subclass whose own Format writes something is written
// and ready, and one that overrides nothing refuses as its base does.
TEST_F(HostSubclassTest, RefusedValuesFollowTheObjectsFormat) {
  for (const Family& family : kFamilies) {
    if (!family.giveUnsafeValue) continue;
    for (const Kind kind : kKinds) {
      SCOPED_TRACE(testing::Message() << family.name << ", " << KindName(kind));
      CCmd cmd = CommandOf(family, kind, family.giveUnsafeValue);
      const bool hostWrites = kind == Kind::FormatOverridden;
      EXPECT_STREQ(hostWrites ? "CMD:P=H();" : "CMD:;", cmd.Format());
      EXPECT_EQ(hostWrites ? 0 : 1, cmd.m_aParas.GetAt(0)->HasUnsafeValue());
      EXPECT_EQ(hostWrites ? 1 : 0, cmd.IsAllParaReady());
    }
  }
}

}  // namespace
