// Building, deep copying and value transfer of the parameter arrays.
#include "model/ParaItemArray.h"

#include <memory>
#include <utility>

#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/TextPara.h"

SParaItemArray::SParaItemArray(const SParaItemArray& src) : CArray() {
  // A constructor that throws runs no destructor of its own object.
  try {
    AppendCopies(src);
  } catch (...) {
    DeleteRecords();
    throw;
  }
}

SParaItemArray::~SParaItemArray() { DeleteRecords(); }

SParaItemArray& SParaItemArray::operator=(const SParaItemArray& src) {
  if (this == &src) return *this;
  SParaItemArray copy(src);
  Swap(copy);
  return *this;
}

void SParaItemArray::AppendCopies(const SParaItemArray& src) {
  // The pointers take one block; until a copy fills its place it is null.
  const int start = GetSize();
  SetSize(start + src.GetSize());
  for (int i = 0; i < src.GetSize(); ++i) {
    const SParaItem* record = src.GetAt(i);
    // Set through SetAt: a reference handed out would end the array's change
    // stamp.
    SParaItem* copy =
        (record != nullptr ? std::make_unique<SParaItem>(*record) : std::make_unique<SParaItem>()).release();
    SetAt(start + i, copy);
  }
}

void SParaItemArray::DeleteRecords() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

CParaItemArray::CParaItemArray(const CParaItemArray& src) : CArray() {
  // A constructor that throws runs no destructor of its own object.
  try {
    AppendCopies(src);
  } catch (...) {
    DeleteAllItems();
    throw;
  }
}

CParaItemArray::~CParaItemArray() { DeleteAllItems(); }

CParaItemArray& CParaItemArray::operator=(const CParaItemArray& src) {
  if (this == &src) return *this;
  CParaItemArray copy(src);
  Swap(copy);
  return *this;
}

CParaItem* CParaItemArray::CreateParaItem(int nType) {
  switch (nType) {
    case MML_TYPE_DECIMAL:
      return new CDigitPara();
    case MML_TYPE_TEXT:
      return new CTextPara();
    case MML_TYPE_ENUM:
      return new CListPara();
    case MML_TYPE_BIT:
      return new CBitPara();
    case MML_TYPE_PN:
      return new CPnPara();
    case MML_TYPE_HEX:
      return new CHexPara();
    case MML_TYPE_DATE:
    case MML_TYPE_TIME:
      return new CDTPara();
    case MML_TYPE_IP:
      return new CIPPara();
    default:
      return nullptr;
  }
}

CParaItemArray& CParaItemArray::operator=(const SParaItemArray& recs) {
  CParaItemArray built;
  built.AppendBuilt(recs);
  Swap(built);
  return *this;
}

void CParaItemArray::AppendBuilt(const SParaItemArray& recs) {
  // The pointers take one block; the places not filled are dropped at the
  // end, and a null one in between is deleted harmlessly on failure.
  int owned = GetSize();
  SetSize(owned + recs.GetSize());
  for (int i = 0; i < recs.GetSize(); ++i) {
    const SParaItem* record = recs.GetAt(i);
    if (record == nullptr) continue;
    std::unique_ptr<CParaItem> item(CreateParaItem(record->m_nParaType));
    if (item == nullptr) continue;
    *item = *record;
    item->Init();
    CParaItem* built = item.release();
    SetAt(owned++, built);
  }
  SetSize(owned);
}

void CParaItemArray::DeleteAllItems() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

void CParaItemArray::AppendCopies(const CParaItemArray& src) {
  // One block for the pointers, as in AppendBuilt.
  int owned = GetSize();
  SetSize(owned + src.GetSize());
  for (int i = 0; i < src.GetSize(); ++i) {
    const CParaItem* item = src.GetAt(i);
    // Items whose type code selects no class are skipped; the others are
    // copied by their actual class, whatever record was assigned to them.
    if (item == nullptr || !SelectsClass(item->m_nParaType)) continue;
    CParaItem* copy = item->CreateCopy();
    SetAt(owned++, copy);
  }
  SetSize(owned);
}

int CParaItemArray::SetValues(const CParaItemArray& src, int bNoModify) {
  int count = 0;
  for (int i = 0; i < src.GetSize(); ++i) {
    CParaItem* source = src.GetAt(i);
    if (source == nullptr) return -1;
    for (int j = 0; j < GetSize(); ++j) {
      CParaItem* target = GetAt(j);
      if (target == nullptr) return 0;
      if (target->GetDisplayMMLName() == source->GetDisplayMMLName()) {
        CStringArray values;
        values.Add(source->GetDisplayValue());
        const int stored = target->FillValue(values);
        if (bNoModify == 0 && stored == 1) target->m_bModified = 1;
        ++count;
        break;
      }
    }
  }
  return count;
}
