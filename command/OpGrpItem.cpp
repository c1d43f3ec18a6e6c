// Building, copying and emptying of operation groups.
#include "command/OpGrpItem.h"

#include <utility>

COpGrpItem::COpGrpItem(const SOpGrpItem& rec) { FillFrom(rec); }

// Assignments copy into a new group and swap, so that one that runs out of
// memory leaves the target as it was. A map's copy creates each entry and
// assigns the source's value to it, so every command copy owns its
// parameters.
COpGrpItem& COpGrpItem::operator=(const COpGrpItem& other) {
  if (this == &other) return *this;
  COpGrpItem copy(other);
  Swap(copy);
  return *this;
}

COpGrpItem& COpGrpItem::operator=(const SOpGrpItem& rec) {
  COpGrpItem built(rec);
  Swap(built);
  return *this;
}

void COpGrpItem::Swap(COpGrpItem& other) noexcept {
  std::swap(m_szGroupName, other.m_szGroupName);
  m_mapOperation.Swap(other.m_mapOperation);
  m_mapCmd.Swap(other.m_mapCmd);
}

void COpGrpItem::RemoveAllItems() {
  m_szGroupName.Empty();
  m_mapOperation.RemoveAll();
  m_mapCmd.RemoveAll();
}

void COpGrpItem::FillFrom(const SOpGrpItem& rec) {
  m_szGroupName = rec.m_szGroupName;
  DWORD key = 0;
  tagOPERATION operation;
  for (POSITION pos = rec.m_mapOperation.GetStartPosition(); pos != nullptr;) {
    rec.m_mapOperation.GetNextAssoc(pos, key, operation);
    m_mapOperation[key] = operation;
  }
  SCmd command;
  for (POSITION pos = rec.m_mapCmd.GetStartPosition(); pos != nullptr;) {
    rec.m_mapCmd.GetNextAssoc(pos, key, command);
    // The new entry is built from the record in place, as a command built
    // from it and assigned would be.
    m_mapCmd[key] = command;
  }
}
