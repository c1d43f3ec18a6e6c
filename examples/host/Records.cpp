// ADD SIGLNK: a decimal with limits, a text, a dynamic enumeration, a bit
// field, a date and an IP address.
#include "examples/host/Records.h"

#include <memory>

namespace {

// A record with the fields every parameter needs. The command's array owns
// the record once it is added.
SParaItem& AddParameter(SCmd& record, int nParaType, const char* mmlName, const char* displayName) {
  auto parameter = std::make_unique<SParaItem>();
  parameter->m_nType = nParaType;
  parameter->m_nParaType = nParaType;
  parameter->m_szMMLName = mmlName;
  parameter->m_szDisplayName = displayName;
  SParaItem* added = parameter.get();
  record.m_aParas.Add(added);
  return *parameter.release();
}

}  // namespace

void FillLinkCommand(SCmd& record) {
  record.m_szCmdName = "ADD SIGLNK";
  record.m_szCmdDisplayName = "Add &signalling link";

  // A decimal: limits 10 to 1023, a locate key, so always written.
  SParaItem& link = AddParameter(record, 0, "LNKID", "Link ID");
  link.m_nMin = 10;
  link.m_nMax = 1023;
  link.m_nLocateKey = 1;

  // A text, optional; the format hint follows "FORMAT:" up to "]".
  SParaItem& name = AddParameter(record, 1, "LNKNAME", "Link name");
  name.m_bMustGive = 0;
  name.m_szRemark = "FORMAT:up to 32 characters]";

  // An enumeration whose items the host gives for the event PEERS.
  SParaItem& peer = AddParameter(record, 3, "PEER", "Peer office");
  peer.m_szEventSubscribe = "EVENT_ID=PEERS";

  // A bit field: item i of the three lists belongs together.
  SParaItem& levels = AddParameter(record, 4, "ALMLVL", "Alarm levels");
  const char* values[] = {"CRITICAL", "MAJOR", "MINOR", "WARNING"};
  const char* names[] = {"Critical", "Major", "Minor", "Warning"};
  const DWORD defaults[] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    levels.m_aEnumValue.Add(values[i]);
    levels.m_aEnumName.Add(names[i]);
    levels.m_aEnumDefault.Add(defaults[i]);
  }

  // A date without a default.
  AddParameter(record, 7, "STARTDATE", "Start date").m_szRemark = "FORMAT:YYYY-MM-DD]";

  // An IP address.
  AddParameter(record, 9, "PEERIP", "Peer IP address");
}
