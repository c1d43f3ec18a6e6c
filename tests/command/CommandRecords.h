// Record builders shared by the command tests: short ways to describe the
// parameters of a command as the host's SParaItem records.
#pragma once

#include "command/Cmd.h"
#include "model/TextPara.h"
#include "platform/afx.h"

namespace cmdtest {

struct ParaSpec {
  int type = 1;
  const char* mmlName = "";
  const char* displayName = "";
  const char* defaultText = "";
  int mustGive = 0;
  int constant = 0;
  const char* constValue = "";
  const char* remark = "";
  int minimum = 0;
  int maximum = 0;
  const char* eventSubscribe = "";
};

// A record with the fields of spec; the rest keep the record's initial values.
inline SParaItem* MakeRecord(const ParaSpec& spec) {
  SParaItem* record = new SParaItem();
  record->m_nType = spec.type;
  record->m_nParaType = spec.type;
  record->m_szMMLName = spec.mmlName;
  record->m_szDisplayName = spec.displayName;
  record->m_szDefault = spec.defaultText;
  record->m_bMustGive = spec.mustGive;
  record->m_bConstant = spec.constant;
  record->m_szConstValue = spec.constValue;
  record->m_szRemark = spec.remark;
  record->m_nMin = spec.minimum;
  record->m_nMax = spec.maximum;
  record->m_szEventSubscribe = spec.eventSubscribe;
  return record;
}

// Adds the enumeration items (MML value, display name, default state) to a
// record made by MakeRecord.
struct EnumItem {
  const char* value;
  const char* name;
  DWORD defaultState;
};
template <std::size_t N>
void AddItems(SParaItem& record, const EnumItem (&items)[N]) {
  for (const EnumItem& item : items) {
    record.m_aEnumValue.Add(CString(item.value));
    record.m_aEnumName.Add(CString(item.name));
    record.m_aEnumDefault.Add(item.defaultState);
  }
}

inline void AddPara(SCmd& rec, const ParaSpec& spec) {
  SParaItem* record = MakeRecord(spec);
  rec.m_aParas.Add(record);
}

// A text parameter of the command, for tests that look at its value.
inline CTextPara* TextParaAt(const CCmd& cmd, int nIndex) {
  return dynamic_cast<CTextPara*>(cmd.GetParaArray().GetAt(nIndex));
}

// Gives a text parameter of the command a value, as an editor would.
inline void SetTextValue(const CCmd& cmd, int nIndex, const char* value) {
  CTextPara* para = TextParaAt(cmd, nIndex);
  para->m_szRealValue = value;
  para->m_szOriginValue = value;
}

}  // namespace cmdtest
