// A command and its copy share their texts until one of them is written: a
// host that writes a public text member of a copy, directly or through its
// buffer, sees the change in the copy's next text, look-up and readiness,
// and the original stays as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "command/Cmd.h"
#include "model/TextPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;

struct MemberWrite {
  const char* name;
  void (*write)(CCmd& cmd);
  const char* text;       // the copy's Format() after the write
  const char* foundName;  // a display name the copy's look-up now finds
};

CTextPara& Name(CCmd& cmd) { return static_cast<CTextPara&>(*cmd.m_aParas.GetAt(1)); }

TEST(SharedTextTest, WritingAPublicTextOfACopyChangesOnlyTheCopy) {
  testhost::ScopedHostStrings strings;
  SCmd rec;
  rec.m_szCmdName = "ADD CELL";
  AddPara(rec, {0, "CELLID", "Cell ID", "12", 1, 0, "", "", 0, 100});
  AddPara(rec, {1, "CELLNAME", "Cell name", "north gate", 1});
  const CCmd original(rec);
  const CString originalText = CCmd(original).Format();
  ASSERT_STREQ("ADD CELL:CELLID=12,CELLNAME=\"north gate\";", originalText);

  const MemberWrite writes[] = {
      {"m_szRealValue assigned", [](CCmd& cmd) { Name(cmd).m_szRealValue = "south"; },
       "ADD CELL:CELLID=12,CELLNAME=\"south\";", "Cell name"},
      {"m_szRealValue through its buffer",
       [](CCmd& cmd) {
         std::memcpy(Name(cmd).m_szRealValue.GetBuffer(0), "s", 1);
         Name(cmd).m_szRealValue.ReleaseBuffer();
       },
       "ADD CELL:CELLID=12,CELLNAME=\"sorth gate\";", "Cell name"},
      {"m_szRealValue appended", [](CCmd& cmd) { Name(cmd).m_szRealValue += " 2"; },
       "ADD CELL:CELLID=12,CELLNAME=\"north gate 2\";", "Cell name"},
      {"m_szRemark given a replace list", [](CCmd& cmd) { cmd.m_aParas.GetAt(0)->m_szRemark = "Replace[12=7]"; },
       "ADD CELL:CELLID=7,CELLNAME=\"north gate\";", "Cell ID"},
      {"m_szMMLName changed in place", [](CCmd& cmd) { Name(cmd).m_szMMLName.SetAt(4, 'X'); },
       "ADD CELL:CELLID=12,CELLXAME=\"north gate\";", "Cell name"},
      {"m_szDisplayName renamed", [](CCmd& cmd) { Name(cmd).m_AttributeItem.m_szDisplayName.MakeUpper(); },
       "ADD CELL:CELLID=12,CELLNAME=\"north gate\";", "CELL NAME"},
      {"m_szCmdName", [](CCmd& cmd) { cmd.m_szCmdName.Delete(0, 4); }, "CELL:CELLID=12,CELLNAME=\"north gate\";",
       "Cell ID"},
  };
  for (const MemberWrite& write : writes) {
    SCOPED_TRACE(write.name);
    CCmd copy(original);
    ASSERT_EQ(originalText, copy.Format());
    write.write(copy);
    EXPECT_STREQ(write.text, copy.Format());
    CString value;
    EXPECT_EQ(1, copy.GetParaValue(write.foundName, value));
    EXPECT_EQ(1, copy.IsAllParaReady());
    CCmd again(original);
    EXPECT_EQ(originalText, again.Format());
    EXPECT_EQ(1, again.GetParaValue("Cell name", value));
    EXPECT_STREQ("north gate", value);
  }
}

}  // namespace
