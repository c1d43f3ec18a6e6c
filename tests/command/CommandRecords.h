// Record builders shared by the command tests: short ways to describe the
// parameters of a command as the host's SParaItem records.
#pragma once

#include "command/Cmd.h"
#include "model/TextPara.h"
#include "platform/afx.h"

namespace cmdtest {

struct ParaFields {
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

// A record with the given fields; the rest keep the record's initial values.
inline SParaItem* MakeRecord(const ParaFields& fields) {
  SParaItem* record = new SParaItem();
  record->m_nType = fields.type;
  record->m_nParaType = fields.type;
  record->m_szMMLName = fields.mmlName;
  record->m_szDisplayName = fields.displayName;
  record->m_szDefault = fields.defaultText;
  record->m_bMustGive = fields.mustGive;
  record->m_bConstant = fields.constant;
  record->m_szConstValue = fields.constValue;
  record->m_szRemark = fields.remark;
  record->m_nMin = fields.minimum;
  record->m_nMax = fields.maximum;
  record->m_szEventSubscribe = fields.eventSubscribe;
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

inline void AddPara(SCmd& rec, const ParaFields& fields) {
  SParaItem* record = MakeRecord(fields);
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
