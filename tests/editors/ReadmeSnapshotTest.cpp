// The README shows what a host's user sees of three editors as window
// snapshots; each picture there is made again here and must match it line
// for line, so the README cannot drift from the editors.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mmlkit.h"
#include "platform/testing/Testing.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/TestHost.h"

namespace {

// The indented lines that follow "<!-- snapshot: NAME -->" in the README.
std::vector<std::string> ReadmePicture(const std::string& name) {
  std::ifstream readme(std::string(MMLKIT_SOURCE_DIR) + "/README.md");
  const std::string marker = "<!-- snapshot: " + name + " -->";
  std::vector<std::string> lines;
  std::string line;
  bool found = false;
  while (std::getline(readme, line)) {
    if (!found) {
      found = line == marker;
      continue;
    }
    if (line.empty() && lines.empty()) continue;
    if (line.rfind("    ", 0) != 0) break;
    lines.push_back(line.substr(4));
  }
  return lines;
}

std::vector<std::string> Lines(const CString& text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  std::string line;
  while (std::getline(stream, line)) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

CAttributeItem Definition(int type, const char* name, std::vector<const char*> items, std::vector<DWORD> defaults) {
  CAttributeItem def;
  def.m_nType = type;
  def.m_szDisplayName = name;
  for (std::size_t i = 0; i < items.size(); ++i) {
    def.m_aEnumName.Add(CString(items[i]));
    def.m_aEnumValue.Add(CString(items[i]));
    def.m_aEnumDefault.Add(defaults[i]);
  }
  return def;
}

class ReadmeSnapshotTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }
  // Opens the row's editor with a click, then does what the picture shows.
  std::vector<std::string> Picture(CParaItem& item, const std::function<void(CInputDriver&)>& act = {}) {
    testhost::CPropertyListHost host;
    const int row = host.AddRow(&item);
    CInputDriver driver;
    driver.Click(host.ValueCellPoint(row));
    if (act) act(driver);
    return Lines(AfxSnapshotWindowTree(nullptr));
  }

  testhost::ScopedHostStrings strings;
};

TEST_F(ReadmeSnapshotTest, TheTextEditorWithItsHint) {
  CAttributeItem def = Definition(0, "Cell ID", {}, {});
  def.m_nMax = 50;
  def.m_szDefault = "7";
  CDigitPara cell(def);
  cell.Init();
  EXPECT_EQ(Picture(cell, [](CInputDriver& driver) { driver.TypeText("42"); }), ReadmePicture("text editor"));
}

TEST_F(ReadmeSnapshotTest, TheListEditorDropped) {
  CListPara band(Definition(3, "Band", {"GSM 900", "DCS 1800", "PCS 1900"}, {0, 1, 0}));
  band.Init();
  EXPECT_EQ(Picture(band), ReadmePicture("list editor"));
}

TEST_F(ReadmeSnapshotTest, TheCheckEditorWithThreeStates) {
  CBitPara features(Definition(4, "Features", {"MIMO", "DRX", "Hopping"}, {1, 0, 2}));
  features.Init();
  // Bits on, off and not given, as a user may have left them.
  features.m_arrRealValue.SetAt(0, 1);
  features.m_arrRealValue.SetAt(1, 0);
  EXPECT_EQ(Picture(features), ReadmePicture("check editor"));
}

}  // namespace
