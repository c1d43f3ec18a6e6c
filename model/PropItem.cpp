// The property-list row: its name comes from the host's resources.
#include "model/PropItem.h"

#include "host/HostContract.h"

CPropItem::CPropItem() { m_szDisplayMMLName.LoadString(IDS_PROPITEM_NAME); }

CPropItem& CPropItem::operator=(const CPropItem& src) {
  if (this != &src) m_szDisplayMMLName = src.m_szDisplayMMLName;
  return *this;
}
