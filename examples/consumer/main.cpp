// A small host of the library: it installs its string table, builds a
// command from records, sets a value by name and prints the MML text and
// the restriction display.
#include <cstdio>
#include <memory>

#include "host/HostContract.h"
#include "mmlkit.h"

namespace {

// Appends a parameter record; the command record owns it once it is added.
void AddRecord(SCmd& command, int type, const char* mmlName, const char* defaultText, int mustGive) {
  auto record = std::make_unique<SParaItem>();
  record->m_nType = type;
  record->m_nParaType = type;
  record->m_szMMLName = mmlName;
  record->m_szDisplayName = mmlName;
  record->m_szDefault = defaultText;
  record->m_bMustGive = mustGive;
  record->m_nMin = 1;
  record->m_nMax = 100;
  SParaItem* added = record.get();
  command.m_aParas.Add(added);
  record.release();
}

}  // namespace

int main() {
  // The library reads the separator from the host's strings, which shows that
  // host and library share one platform.
  AfxSetHostStringTable({{IDS_RESTRICT_SEPARATOR, " and "}});

  SCmd record;
  record.m_szCmdName = "ADD CELL";
  record.m_szCmdDisplayName = "&Add Cell";
  AddRecord(record, 0, "CELLID", "12", 1);
  AddRecord(record, 1, "CELLNAME", "", 0);
  AddRecord(record, 0, "LAC", "5", 0);

  CCmd command(record);
  if (!command.SetParaValue("CELLNAME", "abc") || !command.IsAllParaReady()) {
    std::fprintf(stderr, "%s is not ready\n", static_cast<LPCTSTR>(command.GetCmdDisplayName()));
    return 1;
  }
  std::printf("%s\n%s\n", static_cast<LPCTSTR>(command.Format()),
              static_cast<LPCTSTR>(command.GetRestrictDisplayValue()));
  AfxSetHostStringTable({});
  return 0;
}
