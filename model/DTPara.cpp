// Value operations and text forms of the date-time parameter. The forms use
// the platform's date-time formatting; "#" after "%" drops leading zeros.
#include "model/DTPara.h"

CDTPara::CDTPara(const CDTPara* const src) : CParaItem(src) {
  if (src == nullptr) return;
  m_dtValue = src->m_dtValue;
  m_dtOriginValue = src->m_dtOriginValue;
}

CDTPara& CDTPara::operator=(const CDTPara& src) {
  if (this == &src) return *this;
  CParaItem::operator=(src);
  m_dtValue = src.m_dtValue;
  m_dtOriginValue = src.m_dtOriginValue;
  return *this;
}

void CDTPara::Init() { m_dtValue.SetStatus(COleDateTime::null); }

CString CDTPara::GetDisplayValue() {
  if (!HoldsValue()) return CString();
  return m_dtValue.Format(IsDate() ? "%#Y-%#m-%#d" : "%#H:%M");
}

CString CDTPara::Format(int /*nOmitDefault*/) {
  if (!m_bValid || !HoldsValue()) return CString();
  if (m_nParaType == 7) return m_dtValue.Format("%#Y&%#m&%#d");
  if (m_nParaType == 8) return m_dtValue.Format("%#H&%#M");
  return CString();
}

int CDTPara::FillValue(const CStringArray& values) {
  if (values.IsEmpty()) {
    m_dtValue.SetStatus(COleDateTime::null);
  } else {
    m_dtValue.ParseDateTime(values.GetAt(0), 0, LANG_USER_DEFAULT);
  }
  return HoldsValue() ? 1 : 0;
}

void CDTPara::SetValue(CStringArray& values) {
  values.RemoveAll();
  if (HoldsValue()) values.Add(m_dtValue.Format(IsDate() ? "%Y-%m-%d" : "%H:%M"));
}

int CDTPara::HasGive() {
  if (!m_bMustGive) return 1;
  return HoldsValue() ? 1 : 0;
}
