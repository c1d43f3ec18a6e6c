// MFC's collections: CArray and CMap templates and the typed arrays and maps
// built on them.
//
// An index out of range is the caller's error. It is reported by ASSERT in
// debug builds and never touches memory outside the array in any build:
// reads give a default value, writes go nowhere.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/String.h"

// A CArray keeps its elements in one block: a header, then the elements.
// Copies share the block, counting its owners, until one of them changes;
// every change first gives the changing array a block of its own, and a
// change that fails leaves the array as it was. A reference or pointer to
// an element handed out for writing makes the block its array's for good:
// later copies copy the elements, so that a write through it reaches no
// copy. An array that has never held an element allocates nothing. The
// count of a block's owners is atomic, so that arrays sharing a block may be
// used on different threads at once, as strings may.

// The header of a CArray's block; the elements follow it, nSize of them
// constructed, room for nCapacity. An emptied array keeps a block that it
// owns alone, to fill again; a shared block always holds an element.
struct AFX_EXT_CLASS CArrayBlock {
  std::atomic<int> nRefs;
  int nSize;
  int nCapacity;
  bool bShareable;
};
// The block of every array that has never held an element. It is the only
// block without room for one, which is how it is told apart: it is never
// written and never freed.
inline constexpr CArrayBlock afxEmptyArrayBlock{1, 0, 0, true};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& source) : CObject(), m_pBlock(Share(source.m_pBlock)) {}
  CArray& operator=(const CArray& source) {
    if (this != &source) {
      Assign(source);
      Changed();
    }
    return *this;
  }
  ~CArray() override { Release(m_pBlock); }

  // Not MFC's: exchanges the elements without allocating, so that a class
  // built on CArray can copy into a temporary and swap (strong guarantee).
  void Swap(CArray& other) noexcept {
    std::swap(m_pBlock, other.m_pBlock);
    Changed();
    other.Changed();
  }

  // Not MFC's: a number that changes whenever the elements may have changed,
  // so that what a caller derived from them can be checked in constant time.
  // It is 0, and stays 0, once a reference or pointer to an element has been
  // handed out, since a write through it would change nothing here: nothing
  // derived from such an array can be trusted.
  std::uint64_t GetChangeStamp() const noexcept { return m_nChangeStamp; }

  int GetSize() const { return m_pBlock->nSize; }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return GetSize() == 0; }

  void SetSize(int nNewSize, int /*nGrowBy*/ = -1) {
    ASSERT(nNewSize >= 0);
    const int nSize = GetSize();
    if (nNewSize <= 0) {
      Clear();
    } else if (nNewSize < nSize) {
      Splice(nNewSize, nSize - nNewSize, 0, Growth::None, NoElements);
    } else if (nNewSize > nSize) {
      Splice(nSize, 0, nNewSize - nSize, Growth::Many, [](TYPE* where, int) { ::new (where) TYPE(); });
    }
    Changed();
  }
  void FreeExtra() {
    if (IsShared(m_pBlock) || m_pBlock->nCapacity == m_pBlock->nSize) return;
    if (m_pBlock->nSize == 0) {
      Release(m_pBlock);
      m_pBlock = EmptyBlock();
      return;
    }
    Block* block = m_pBlock;
    m_pBlock = Moved(block, block->nSize);
  }
  void RemoveAll() {
    Clear();
    Changed();
  }

  TYPE GetAt(int nIndex) const {
    if (!IsValidIndex(nIndex)) return TYPE();
    return Data(m_pBlock)[nIndex];
  }
  void SetAt(int nIndex, ARG_TYPE newElement) {
    if (IsValidIndex(nIndex)) Data(Own())[nIndex] = newElement;
    Changed();
  }
  TYPE& ElementAt(int nIndex) {
    m_nChangeStamp = 0;
    if (!IsValidIndex(nIndex)) return OutOfRange();
    return Data(HandOut())[nIndex];
  }
  const TYPE& ElementAt(int nIndex) const {
    if (!IsValidIndex(nIndex)) return OutOfRange();
    return Data(m_pBlock)[nIndex];
  }
  TYPE operator[](int nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

  const TYPE* GetData() const { return m_pBlock->nCapacity != 0 ? Data(m_pBlock) : nullptr; }
  TYPE* GetData() {
    m_nChangeStamp = 0;
    return m_pBlock->nCapacity != 0 ? Data(HandOut()) : nullptr;
  }

  void SetAtGrow(int nIndex, ARG_TYPE newElement) {
    ASSERT(nIndex >= 0);
    if (nIndex < 0) return;
    if (nIndex >= kMaxCapacity) throw std::bad_alloc();
    const int nSize = GetSize();
    if (nIndex < nSize) {
      Data(Own())[nIndex] = newElement;
    } else {
      // Defaults up to nIndex, then the element.
      const int nDefaults = nIndex - nSize;
      Splice(nSize, 0, nDefaults + 1, Growth::One, [&](TYPE* where, int k) {
        if (k < nDefaults) {
          ::new (where) TYPE();
        } else {
          ::new (where) TYPE(newElement);
        }
      });
    }
    Changed();
  }
  int Add(ARG_TYPE newElement) {
    const int nIndex = GetSize();
    if (!IsShared(m_pBlock) && nIndex < m_pBlock->nCapacity) {
      // Room in a block of its own: the element is made in place.
      ::new (Data(m_pBlock) + nIndex) TYPE(newElement);
      ++m_pBlock->nSize;
    } else {
      AddToNewBlock(newElement);
    }
    Changed();
    return nIndex;
  }
  int Append(const CArray& source) {
    const int oldSize = GetSize();
    if (&source == this) {
      const CArray copy(source);
      InsertElements(oldSize, copy);
    } else {
      InsertElements(oldSize, source);
    }
    Changed();
    return oldSize;
  }
  void Copy(const CArray& source) {
    if (&source != this) Assign(source);
    Changed();
  }

  // Inserting beyond the end grows the array first, as MFC does.
  void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1) {
    ASSERT(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0) return;
    const TYPE element(newElement);  // the argument may refer into this array
    const int nSize = GetSize();
    const int nStart = nIndex < nSize ? nIndex : nSize;
    const int nDefaults = nIndex - nStart;
    if (nCount > kMaxCapacity - nIndex) throw std::bad_alloc();
    Splice(nStart, 0, nDefaults + nCount, Growth::One, [&](TYPE* where, int k) {
      if (k < nDefaults) {
        ::new (where) TYPE();
      } else {
        ::new (where) TYPE(element);
      }
    });
    Changed();
  }
  void InsertAt(int nStartIndex, const CArray* pNewArray) {
    ASSERT(pNewArray != nullptr && nStartIndex >= 0);
    if (pNewArray == nullptr || nStartIndex < 0) return;
    if (pNewArray->IsEmpty()) return;  // nothing to insert, so nothing to grow
    if (pNewArray == this) {
      const CArray copy(*this);
      InsertElements(nStartIndex, copy);
    } else {
      InsertElements(nStartIndex, *pNewArray);
    }
    Changed();
  }
  void RemoveAt(int nIndex, int nCount = 1) {
    ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= GetSize());
    if (nIndex < 0 || nCount < 0 || nIndex > GetSize() - nCount) return;
    Splice(nIndex, nCount, 0, Growth::None, NoElements);
    Changed();
  }

 private:
  using Block = CArrayBlock;
  static constexpr std::size_t kElementOffset = (sizeof(Block) + alignof(TYPE) - 1) / alignof(TYPE) * alignof(TYPE);
  static constexpr int kMaxCapacity =
      static_cast<int>(std::min<std::size_t>(INT_MAX, (SIZE_MAX - kElementOffset) / sizeof(TYPE)));
  static constexpr bool kOverAligned = alignof(TYPE) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  // Elements that cannot throw while they move are moved, and shifted in
  // place; any other kind is copied into a new block, so that a failure
  // leaves the old one whole.
  static constexpr bool kMovesSafely =
      std::is_nothrow_move_constructible<TYPE>::value && std::is_nothrow_move_assignable<TYPE>::value;

  // What a change does to the size, which sizes a new block: a shrinking
  // array gets just the room it needs; a growing one gets room for more, so
  // that growing step by step stays linear, except that an empty array
  // given many elements at once gets just those.
  enum class Growth { None, One, Many };

  static Block* EmptyBlock() noexcept { return const_cast<Block*>(&afxEmptyArrayBlock); }
  static TYPE* Data(Block* block) noexcept {
    return reinterpret_cast<TYPE*>(reinterpret_cast<char*>(block) + kElementOffset);
  }
  static Block* Allocate(int nCapacity) {
    if (nCapacity > kMaxCapacity) throw std::bad_alloc();
    const std::size_t bytes = kElementOffset + sizeof(TYPE) * static_cast<std::size_t>(nCapacity);
    void* memory;
    if constexpr (kOverAligned) {
      memory = ::operator new(bytes, std::align_val_t(alignof(TYPE)));
    } else {
      memory = ::operator new(bytes);
    }
    return ::new (memory) Block{1, 0, nCapacity, true};
  }
  static void Free(Block* block) noexcept {
    if constexpr (kOverAligned) {
      ::operator delete(block, std::align_val_t(alignof(TYPE)));
    } else {
      ::operator delete(block);
    }
  }
  // Whether another array owns the block too. A block found unshared is
  // this array's alone: no other thread can take a share of it, and the
  // acquiring read orders what follows after the reads of its former owners.
  static bool IsShared(const Block* block) noexcept { return block->nRefs.load(std::memory_order_acquire) > 1; }
  // Drops one owner; the last one destroys the elements and frees the block.
  static void Release(Block* block) noexcept {
    if (block->nCapacity == 0) return;
    if (IsShared(block) && block->nRefs.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
    std::destroy_n(Data(block), block->nSize);
    Free(block);
  }
  // A new owner of block, or a copy of it where it may not be shared; none
  // for an empty array.
  static Block* Share(Block* block) {
    if (block->nSize == 0) return EmptyBlock();
    if (!block->bShareable) return Copied(block, block->nSize);
    block->nRefs.fetch_add(1, std::memory_order_relaxed);
    return block;
  }
  // A new block with room for nCapacity holding copies of block's elements.
  static Block* Copied(Block* block, int nCapacity) {
    Block* copy = Allocate(nCapacity);
    try {
      std::uninitialized_copy_n(Data(block), block->nSize, Data(copy));
    } catch (...) {
      Free(copy);
      throw;
    }
    copy->nSize = block->nSize;
    return copy;
  }
  // A new block with room for nCapacity holding the elements of block, which
  // this array owns alone; block is released.
  static Block* Moved(Block* block, int nCapacity) {
    Block* moved;
    if constexpr (kMovesSafely) {
      moved = Allocate(nCapacity);
      std::uninitialized_move_n(Data(block), block->nSize, Data(moved));
      moved->nSize = block->nSize;
    } else {
      moved = Copied(block, nCapacity);
    }
    Release(block);
    return moved;
  }

  void Assign(const CArray& source) {
    Block* block = Share(source.m_pBlock);
    Release(m_pBlock);
    m_pBlock = block;
  }
  // Removes every element, keeping the block when this array owns it alone.
  void Clear() noexcept {
    if (m_pBlock->nSize == 0) return;
    if (!IsShared(m_pBlock)) {
      std::destroy_n(Data(m_pBlock), m_pBlock->nSize);
      m_pBlock->nSize = 0;
    } else {
      Release(m_pBlock);
      m_pBlock = EmptyBlock();
    }
  }
  // This array's block, copied first when it is shared.
  Block* Own() {
    if (IsShared(m_pBlock)) {
      Block* copy = Copied(m_pBlock, m_pBlock->nSize);
      // The other owners may have let go meanwhile, on other threads.
      Release(m_pBlock);
      m_pBlock = copy;
    }
    return m_pBlock;
  }
  // This array's own block, which it never shares again: a reference or
  // pointer into it is being handed out.
  Block* HandOut() {
    Block* block = Own();
    block->bShareable = false;
    return block;
  }

  static void NoElements(TYPE*, int) {}

  // Add's path through a new block, apart so that its usual path stays small.
  [[gnu::noinline]] void AddToNewBlock(ARG_TYPE newElement) {
    Splice(GetSize(), 0, 1, Growth::One, [&](TYPE* where, int) { ::new (where) TYPE(newElement); });
  }

  // Inserts copies of source's elements at nIndex, after defaults up to
  // nIndex; source is not this array.
  void InsertElements(int nIndex, const CArray& source) {
    const int nSize = GetSize();
    const int nStart = nIndex < nSize ? nIndex : nSize;
    const int nDefaults = nIndex - nStart;
    const int nCount = source.GetSize();
    if (nCount > kMaxCapacity - nIndex) throw std::bad_alloc();
    const TYPE* elements = source.GetData();
    Splice(nStart, 0, nDefaults + nCount, Growth::Many, [&](TYPE* where, int k) {
      if (k < nDefaults) {
        ::new (where) TYPE();
      } else {
        ::new (where) TYPE(elements[k - nDefaults]);
      }
    });
  }

  // Replaces the nRemove elements at nPos (nPos <= GetSize()) with nInsert
  // elements that make(where, k) constructs; one of the two counts is 0.
  // The elements made may be copies of this array's own: they are made
  // before any element moves. On an exception nothing has changed.
  template <class Make>
  void Splice(int nPos, int nRemove, int nInsert, Growth growth, Make make) {
    const int nSize = GetSize();
    if (nInsert > kMaxCapacity - nSize) throw std::bad_alloc();
    const int nNewSize = nSize - nRemove + nInsert;
    if (nNewSize == nSize) return;
    if (nNewSize == 0) {
      Clear();
      return;
    }
    Block* block = m_pBlock;
    const bool alone = !IsShared(block);
    if (kMovesSafely && alone && nNewSize <= block->nCapacity) {
      TYPE* data = Data(block);
      if (nInsert > 0) {
        MakeAll(data + nSize, nInsert, make);
        block->nSize = nNewSize;
        if (nPos < nSize) std::rotate(data + nPos, data + nSize, data + nNewSize);
      } else {
        std::move(data + nPos + nRemove, data + nSize, data + nPos);
        std::destroy(data + nNewSize, data + nSize);
        block->nSize = nNewSize;
      }
      return;
    }
    Block* fresh = Allocate(NewCapacity(nNewSize, growth));
    TYPE* to = Data(fresh);
    try {
      MakeAll(to + nPos, nInsert, make);
    } catch (...) {
      Free(fresh);
      throw;
    }
    const int nAfter = nSize - nPos - nRemove;
    if (nSize > 0) {
      TYPE* from = Data(block);
      if (kMovesSafely && alone) {
        std::uninitialized_move_n(from, nPos, to);
        std::uninitialized_move_n(from + nPos + nRemove, nAfter, to + nPos + nInsert);
      } else {
        try {
          std::uninitialized_copy_n(from, nPos, to);
          try {
            std::uninitialized_copy_n(from + nPos + nRemove, nAfter, to + nPos + nInsert);
          } catch (...) {
            std::destroy_n(to, nPos);
            throw;
          }
        } catch (...) {
          std::destroy_n(to + nPos, nInsert);
          Free(fresh);
          throw;
        }
      }
    }
    fresh->nSize = nNewSize;
    Release(block);
    m_pBlock = fresh;
  }
  // Constructs nCount elements at where; on an exception destroys those
  // made and passes it on.
  template <class Make>
  static void MakeAll(TYPE* where, int nCount, Make& make) {
    int made = 0;
    try {
      for (; made < nCount; ++made) make(where + made, made);
    } catch (...) {
      std::destroy_n(where, made);
      throw;
    }
  }
  int NewCapacity(int nNewSize, Growth growth) const {
    if (growth == Growth::None || (growth == Growth::Many && GetSize() == 0)) return nNewSize;
    const int nCapacity = m_pBlock->nCapacity;
    if (nNewSize <= nCapacity) return nCapacity;
    const int nMore = std::max(4, nCapacity / 2);
    return std::max(nNewSize, nCapacity > kMaxCapacity - nMore ? kMaxCapacity : nCapacity + nMore);
  }

  void Changed() noexcept {
    if (m_nChangeStamp != 0) ++m_nChangeStamp;
  }
  bool IsValidIndex(int nIndex) const {
    const bool valid = nIndex >= 0 && nIndex < GetSize();
    ASSERT(valid);
    return valid;
  }
  // Where an out-of-range reference goes: a scratch element, reset on every
  // use, that belongs to no array. One per element type and thread serves
  // every array on that thread, and no array pays for it in size.
  static TYPE& OutOfRange() {
    static thread_local TYPE scratch{};
    scratch = TYPE();
    return scratch;
  }

  Block* m_pBlock = EmptyBlock();
  // Aligned as the 32-bit Windows target aligns 64-bit members, so that
  // records holding arrays have one layout in every 32-bit build.
  alignas(8) std::uint64_t m_nChangeStamp = 1;
};

// Hash functions for CMap keys, as MFC computes them.
template <class KEY, std::enable_if_t<std::is_integral<KEY>::value || std::is_enum<KEY>::value, int> = 0>
inline UINT HashKey(KEY key) {
  return static_cast<UINT>(static_cast<DWORD>(key) >> 4);
}
inline UINT HashKey(const void* key) { return static_cast<UINT>(reinterpret_cast<UINT_PTR>(key) >> 4); }
AFX_EXT_API UINT HashKey(LPCTSTR key);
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

class AFX_EXT_CLASS CStringArray : public CArray<CString, const CString&> {
  DECLARE_DYNAMIC(CStringArray)
};

class AFX_EXT_CLASS CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_DYNAMIC(CDWordArray)
};

class AFX_EXT_CLASS CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
  DECLARE_DYNAMIC(CMapStringToString)
};

class AFX_EXT_CLASS CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
  DECLARE_DYNAMIC(CMapStringToOb)
};
