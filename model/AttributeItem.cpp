// Copying and queries of a parameter definition.
#include "model/AttributeItem.h"

CAttributeItem& CAttributeItem::operator=(const CAttributeItem& src) {
  if (this != &src) SAttributeItem::operator=(src);
  return *this;
}

CAttributeItem& CAttributeItem::operator=(const SAttributeItem& src) {
  if (static_cast<const SAttributeItem*>(this) != &src) SAttributeItem::operator=(src);
  return *this;
}

int CAttributeItem::IsMatch(const CString& name) const {
  // Views of the trimmed texts: looking a parameter up by name copies nothing.
  return AfxTrimmedView(m_szDisplayName.View()) == AfxTrimmedView(name.View());
}

int CAttributeItem::Check(const CStringArray& values) const {
  if (m_nType != MML_TYPE_ENUM) return TRUE;
  if (m_aEnumName.GetSize() != 1) return TRUE;
  if (values.GetSize() == 0) return FALSE;
  return values.GetAt(0) == m_aEnumName.GetAt(0);
}
