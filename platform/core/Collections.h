// MFC's collections: CArray and CMap templates and the typed arrays and maps
// built on them.
//
// An index out of range is the caller's error. It is reported by ASSERT in
// debug builds and never touches memory outside the array in any build:
// reads give a default value, writes go nowhere.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/String.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& source) : CObject(), m_elements(source.m_elements) {}
  CArray& operator=(const CArray& source) {
    if (this != &source) {
      m_elements = source.m_elements;
      Changed();
    }
    return *this;
  }
  ~CArray() override = default;

  // Not MFC's: exchanges the elements without allocating, so that a class
  // built on CArray can copy into a temporary and swap (strong guarantee).
  void Swap(CArray& other) noexcept {
    m_elements.swap(other.m_elements);
    Changed();
    other.Changed();
  }

  // Not MFC's: a number that changes whenever the elements may have changed,
  // so that what a caller derived from them can be checked in constant time.
  // It is 0, and stays 0, once a reference or pointer to an element has been
  // handed out, since a write through it would change nothing here: nothing
  // derived from such an array can be trusted.
  std::uint64_t GetChangeStamp() const noexcept { return m_nChangeStamp; }

  int GetSize() const { return static_cast<int>(m_elements.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_elements.empty(); }

  void SetSize(int nNewSize, int /*nGrowBy*/ = -1) {
    ASSERT(nNewSize >= 0);
    m_elements.resize(nNewSize > 0 ? static_cast<std::size_t>(nNewSize) : 0);
    Changed();
  }
  void FreeExtra() { m_elements.shrink_to_fit(); }
  void RemoveAll() {
    m_elements.clear();
    Changed();
  }

  TYPE GetAt(int nIndex) const {
    if (!IsValidIndex(nIndex)) return TYPE();
    return m_elements[static_cast<std::size_t>(nIndex)];
  }
  void SetAt(int nIndex, ARG_TYPE newElement) {
    if (IsValidIndex(nIndex)) m_elements[static_cast<std::size_t>(nIndex)] = newElement;
    Changed();
  }
  TYPE& ElementAt(int nIndex) {
    m_nChangeStamp = 0;
    if (!IsValidIndex(nIndex)) return OutOfRange();
    return m_elements[static_cast<std::size_t>(nIndex)];
  }
  const TYPE& ElementAt(int nIndex) const {
    if (!IsValidIndex(nIndex)) return OutOfRange();
    return m_elements[static_cast<std::size_t>(nIndex)];
  }
  TYPE operator[](int nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

  const TYPE* GetData() const { return m_elements.data(); }
  TYPE* GetData() {
    m_nChangeStamp = 0;
    return m_elements.data();
  }

  void SetAtGrow(int nIndex, ARG_TYPE newElement) {
    ASSERT(nIndex >= 0);
    if (nIndex < 0) return;
    if (nIndex >= GetSize()) SetSize(nIndex + 1);
    m_elements[static_cast<std::size_t>(nIndex)] = newElement;
    Changed();
  }
  int Add(ARG_TYPE newElement) {
    m_elements.push_back(newElement);
    Changed();
    return GetSize() - 1;
  }
  int Append(const CArray& source) {
    const int oldSize = GetSize();
    if (&source == this) {
      const std::vector<TYPE> copy(source.m_elements);
      m_elements.insert(m_elements.end(), copy.begin(), copy.end());
    } else {
      m_elements.insert(m_elements.end(), source.m_elements.begin(), source.m_elements.end());
    }
    Changed();
    return oldSize;
  }
  void Copy(const CArray& source) {
    if (&source != this) m_elements = source.m_elements;
    Changed();
  }

  // Inserting beyond the end grows the array first, as MFC does.
  void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1) {
    ASSERT(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0) return;
    const TYPE element(newElement);  // the argument may refer into this array
    if (nIndex >= GetSize()) SetSize(nIndex);
    m_elements.insert(m_elements.begin() + nIndex, static_cast<std::size_t>(nCount), element);
    Changed();
  }
  void InsertAt(int nStartIndex, const CArray* pNewArray) {
    ASSERT(pNewArray != nullptr && nStartIndex >= 0);
    if (pNewArray == nullptr || nStartIndex < 0) return;
    if (pNewArray->IsEmpty()) return;  // nothing to insert, so nothing to grow
    const std::vector<TYPE> copy(pNewArray->m_elements);
    if (nStartIndex >= GetSize()) SetSize(nStartIndex);
    m_elements.insert(m_elements.begin() + nStartIndex, copy.begin(), copy.end());
    Changed();
  }
  void RemoveAt(int nIndex, int nCount = 1) {
    ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= GetSize());
    if (nIndex < 0 || nCount < 0 || nIndex > GetSize() - nCount) return;
    m_elements.erase(m_elements.begin() + nIndex, m_elements.begin() + nIndex + nCount);
    Changed();
  }

 private:
  void Changed() noexcept {
    if (m_nChangeStamp != 0) ++m_nChangeStamp;
  }
  bool IsValidIndex(int nIndex) const {
    const bool valid = nIndex >= 0 && nIndex < GetSize();
    ASSERT(valid);
    return valid;
  }
  // Where an out-of-range reference goes: a scratch element, reset on every
  // use, that belongs to no array. The platform has one thread, so one per
  // element type serves every array and no array pays for it in size.
  static TYPE& OutOfRange() {
    static TYPE scratch{};
    scratch = TYPE();
    return scratch;
  }

  std::vector<TYPE> m_elements;
  std::uint64_t m_nChangeStamp = 1;
};

// Hash functions for CMap keys, as MFC computes them.
template <class KEY, std::enable_if_t<std::is_integral<KEY>::value || std::is_enum<KEY>::value, int> = 0>
inline UINT HashKey(KEY key) {
  return static_cast<UINT>(static_cast<DWORD>(key) >> 4);
}
inline UINT HashKey(const void* key) { return static_cast<UINT>(reinterpret_cast<UINT_PTR>(key) >> 4); }
UINT HashKey(LPCTSTR key);
inline UINT HashKey(const CString& key) { return HashKey(static_cast<LPCTSTR>(key)); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  explicit CMap(int /*nBlockSize*/ = 10) {}
  CMap(const CMap& source) : CObject() { CopyFrom(source); }
  CMap& operator=(const CMap& source) {
    if (this != &source) {
      RemoveAll();
      CopyFrom(source);
    }
    return *this;
  }
  ~CMap() override { RemoveAll(); }

  // Not MFC's: exchanges the entries without allocating (strong guarantee
  // for the classes that copy into a temporary and swap).
  void Swap(CMap& other) noexcept {
    m_buckets.swap(other.m_buckets);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_nHashTableSize, other.m_nHashTableSize);
  }

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    const CAssoc* assoc = Find(key);
    if (assoc == nullptr) return FALSE;
    rValue = assoc->value;
    return TRUE;
  }
  VALUE& operator[](ARG_KEY key) {
    CAssoc* assoc = Find(key);
    if (assoc == nullptr) assoc = NewAssoc(key);
    return assoc->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

  BOOL RemoveKey(ARG_KEY key) {
    if (m_buckets.empty()) return FALSE;
    std::unique_ptr<CAssoc>* link = &m_buckets[HashKey(key) % m_buckets.size()];
    while (*link != nullptr) {
      if ((*link)->key == key) {
        std::unique_ptr<CAssoc> removed = std::move(*link);
        *link = std::move(removed->pNext);
        --m_nCount;
        return TRUE;
      }
      link = &(*link)->pNext;
    }
    return FALSE;
  }
  void RemoveAll() {
    for (std::unique_ptr<CAssoc>& head : m_buckets) {
      // Unlink iteratively so that long chains never recurse deeply.
      while (head != nullptr) head = std::move(head->pNext);
    }
    m_buckets.clear();
    m_nCount = 0;
  }

  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : ToPosition(First()); }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    const CAssoc* assoc = reinterpret_cast<const CAssoc*>(rNextPosition);
    ASSERT(assoc != nullptr);
    if (assoc == nullptr) return;
    rKey = assoc->key;
    rValue = assoc->value;
    rNextPosition = ToPosition(Next(assoc));
  }

  UINT GetHashTableSize() const { return m_buckets.empty() ? m_nHashTableSize : static_cast<UINT>(m_buckets.size()); }
  void InitHashTable(UINT nHashSize, BOOL /*bAllocNow*/ = TRUE) {
    ASSERT(m_nCount == 0 && nHashSize > 0);
    if (m_nCount == 0 && nHashSize > 0) {
      m_buckets.clear();  // the table of a map emptied by RemoveKey takes the new size too
      m_nHashTableSize = nHashSize;
    }
  }

 private:
  struct CAssoc {
    explicit CAssoc(ARG_KEY newKey) : key(newKey), value() {}
    std::unique_ptr<CAssoc> pNext;
    UINT nHashValue = 0;
    KEY key;
    VALUE value;
  };

  // A position is an opaque handle on an entry; iteration never writes through it.
  static POSITION ToPosition(const CAssoc* assoc) { return reinterpret_cast<POSITION>(const_cast<CAssoc*>(assoc)); }
  CAssoc* Find(ARG_KEY key) const {
    if (m_buckets.empty()) return nullptr;
    for (CAssoc* assoc = m_buckets[HashKey(key) % m_buckets.size()].get(); assoc != nullptr;
         assoc = assoc->pNext.get()) {
      if (assoc->key == key) return assoc;
    }
    return nullptr;
  }
  CAssoc* NewAssoc(ARG_KEY key) {
    if (m_buckets.empty()) m_buckets.resize(m_nHashTableSize);
    auto assoc = std::make_unique<CAssoc>(key);
    assoc->nHashValue = HashKey(key) % static_cast<UINT>(m_buckets.size());
    std::unique_ptr<CAssoc>& head = m_buckets[assoc->nHashValue];
    assoc->pNext = std::move(head);
    head = std::move(assoc);
    ++m_nCount;
    return head.get();
  }
  const CAssoc* First() const {
    for (const std::unique_ptr<CAssoc>& head : m_buckets) {
      if (head != nullptr) return head.get();
    }
    return nullptr;
  }
  const CAssoc* Next(const CAssoc* assoc) const {
    if (assoc->pNext != nullptr) return assoc->pNext.get();
    for (std::size_t bucket = assoc->nHashValue + 1; bucket < m_buckets.size(); ++bucket) {
      if (m_buckets[bucket] != nullptr) return m_buckets[bucket].get();
    }
    return nullptr;
  }
  void CopyFrom(const CMap& source) {
    m_nHashTableSize = source.GetHashTableSize();
    for (const CAssoc* assoc = source.First(); assoc != nullptr; assoc = source.Next(assoc)) {
      (*this)[assoc->key] = assoc->value;
    }
  }

  std::vector<std::unique_ptr<CAssoc>> m_buckets;
  int m_nCount = 0;
  UINT m_nHashTableSize = 17;
};

class CStringArray : public CArray<CString, const CString&> {
  DECLARE_DYNAMIC(CStringArray)
};

class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_DYNAMIC(CDWordArray)
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
  DECLARE_DYNAMIC(CMapStringToString)
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
  DECLARE_DYNAMIC(CMapStringToOb)
};
