// The command record and the command object: building from a record,
// copying, parameter access by name and the readiness checks.
#include "command/Cmd.h"

#include <new>
#include <utility>

#include "model/ListPara.h"
#include "model/MmlValue.h"

SCmd& SCmd::operator=(const SCmd& src) {
  if (this == &src) return *this;
  SCmd copy(src);
  Swap(copy);
  return *this;
}

void SCmd::Swap(SCmd& other) noexcept {
  std::swap(m_bNotReady, other.m_bNotReady);
  std::swap(m_nCmdData1, other.m_nCmdData1);
  std::swap(m_szCmdName, other.m_szCmdName);
  std::swap(m_szCmdDisplayName, other.m_szCmdDisplayName);
  std::swap(m_szCmdText1, other.m_szCmdText1);
  std::swap(m_nCmdData2, other.m_nCmdData2);
  std::swap(m_szCmdText2, other.m_szCmdText2);
  std::swap(m_nCmdData3, other.m_nCmdData3);
  m_aParas.Swap(other.m_aParas);
  std::swap(m_bNoDefault, other.m_bNoDefault);
}

CCmd::CCmd(const SCmd& rec) { Build(rec); }

CCmd& CCmd::operator=(const SCmd& rec) {
  CCmd built(rec);
  Swap(built);
  return *this;
}

CCmd& CCmd::operator=(const CCmd& other) {
  if (this == &other) return *this;
  CCmd copy(other);
  Swap(copy);
  return *this;
}

void CCmd::Swap(CCmd& other) noexcept {
  std::swap(m_bNotReady, other.m_bNotReady);
  std::swap(m_nCmdData1, other.m_nCmdData1);
  std::swap(m_szCmdName, other.m_szCmdName);
  std::swap(m_szCmdDisplayName, other.m_szCmdDisplayName);
  std::swap(m_szCmdText2, other.m_szCmdText2);
  std::swap(m_szCmdText1, other.m_szCmdText1);
  std::swap(m_nCmdData2, other.m_nCmdData2);
  std::swap(m_nCmdData3, other.m_nCmdData3);
  m_aParas.Swap(other.m_aParas);
  std::swap(m_bNoDefault, other.m_bNoDefault);
  // An index belongs to its array as it was.
  m_keptItems.ResetIndex();
  other.m_keptItems.ResetIndex();
}

void CCmd::Build(const SCmd& rec) {
  m_bNotReady = rec.m_bNotReady;
  m_nCmdData1 = rec.m_nCmdData1;
  m_nCmdData3 = rec.m_nCmdData3;
  m_aParas = rec.m_aParas;
  // The display name loses every '&', doubled ones included.
  m_szCmdDisplayName = rec.m_szCmdDisplayName;
  m_szCmdDisplayName.Remove('&');
  m_szCmdName = rec.m_szCmdName;
  m_szCmdText2 = rec.m_szCmdText2;
  m_szCmdText1 = rec.m_szCmdText1;
  m_nCmdData2 = rec.m_nCmdData2;
  m_bNoDefault = rec.m_bNoDefault;
  if (m_bNoDefault == 0) return;
  // Only the command's own copies of the definitions lose their defaults.
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr) continue;
    item->m_AttributeItem.m_szDefault.Empty();
    CDWordArray& defaults = item->m_AttributeItem.m_aEnumDefault;
    for (int state = 0; state < defaults.GetSize(); ++state) defaults.SetAt(state, 0);
    item->Init();
  }
}

CParaItem* CCmd::FindPara(const char* name) const {
  // The same rule as CParaItem::IsMatch, through an index of the trimmed
  // names so that a look-up neither copies a name nor passes every one.
  return m_keptItems.Find(m_aParas, name != nullptr ? std::string_view(name) : std::string_view());
}

int CCmd::SetParaValue(const char* name, const CStringArray& values) {
  CParaItem* item = FindPara(name);
  if (item == nullptr) return 0;
  if (item->FillValue(values) == 1 && m_bNoDefault == 0) item->m_bModified = 1;
  return 1;
}

int CCmd::SetParaValue(const char* name, const char* value) {
  CStringArray values;
  values.Add(CString(value));
  return SetParaValue(name, values);
}

int CCmd::GetParaValue(const char* name, CStringArray& values) const {
  values.RemoveAll();
  CParaItem* item = FindPara(name);
  if (item == nullptr) return 0;
  item->SetValue(values);
  return 1;
}

int CCmd::GetParaValue(const char* name, CString& value) const {
  CStringArray values;
  if (!GetParaValue(name, values)) return 0;
  if (values.GetSize() == 0) {
    value.Empty();
  } else {
    value = values.GetAt(0);
  }
  return 1;
}

int CCmd::GetParaEnumVal(const char* name, CStringArray& values) {
  values.RemoveAll();
  // The object's class, not its type code, says whether it has item states:
  // a host may have assigned a record of another type to it.
  CListPara* list = dynamic_cast<CListPara*>(FindPara(name));
  if (list == nullptr) return 0;
  list->GetEnumVal(values);
  return values.GetSize();
}

void CCmd::SetValuesFromParaArray(const CParaItemArray& source) { m_aParas.SetValues(source, m_bNoDefault); }

bool CCmd::HasUnsafeDefinition() const { return !m_keptItems.AreSafe(*this); }

int CCmd::IsAllParaReady() {
  if (m_bNotReady) return 0;
  return m_keptItems.IsReady(*this) ? 1 : 0;
}

int CCmd::IsMustGiveParaReady() {
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || item->HasGive() == 0) return 0;
  }
  return 1;
}
