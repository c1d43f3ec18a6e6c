// The index of a command's parameters by display name: a hash table of the
// trimmed names, each leading a chain of the positions that carry it.
#include "command/ParaIndex.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Eight characters at a time, as a look-up hashes the name it is given.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995u;
  word *= kMultiplier;
  word ^= word >> 47;
  return (hash ^ (word * kMultiplier)) * kMultiplier;
}

std::uint64_t WordAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

std::uint32_t HalfWordAt(const char* at) {
  std::uint32_t word = 0;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

// Whether two texts of size characters are the same, eight characters at a
// time, as the names of a look-up are short.
bool SameCharacters(const char* left, const char* right, std::size_t size) {
  if (size >= sizeof(std::uint64_t)) {
    const std::size_t last = size - sizeof(std::uint64_t);
    for (std::size_t at = 0; at < last; at += sizeof(std::uint64_t)) {
      if (WordAt(left + at) != WordAt(right + at)) return false;
    }
    return WordAt(left + last) == WordAt(right + last);
  }
  if (size >= sizeof(std::uint32_t)) {
    const std::size_t last = size - sizeof(std::uint32_t);
    return ((HalfWordAt(left) ^ HalfWordAt(right)) | (HalfWordAt(left + last) ^ HalfWordAt(right + last))) == 0;
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (left[at] != right[at]) return false;
  }
  return true;
}

bool SameText(std::string_view left, std::string_view right) {
  return left.size() == right.size() && SameCharacters(left.data(), right.data(), left.size());
}

// The high half folded into the low, which picks the slot.
std::uint32_t Folded(std::uint64_t hash) { return static_cast<std::uint32_t>(hash ^ hash >> 32); }

std::uint32_t Hash(std::string_view text) {
  std::uint64_t hash = text.size();
  std::size_t at = 0;
  for (; text.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
    hash = Mix(hash, WordAt(text.data() + at));
  }
  if (at == text.size()) return Folded(hash);
  // The last characters: the word that ends the text; of a shorter text
  // its first and last four, or its first, middle and last character.
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::uint64_t last = 0;
  if (size >= sizeof(std::uint64_t)) {
    last = WordAt(data + size - sizeof(std::uint64_t));
  } else if (size >= sizeof(std::uint32_t)) {
    last = static_cast<std::uint64_t>(HalfWordAt(data)) << 32 | HalfWordAt(data + size - sizeof(std::uint32_t));
  } else {
    last = static_cast<std::uint64_t>(static_cast<unsigned char>(data[0])) << 16 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(data[size / 2])) << 8 |
           static_cast<unsigned char>(data[size - 1]);
  }
  return Folded(Mix(hash, last));
}

const CString& DisplayName(const CParaItem& item) { return item.m_AttributeItem.m_szDisplayName; }

}  // namespace

class CParaIndex::CTable {
 public:
  // Throws std::bad_alloc, holding nothing then.
  explicit CTable(const CParaItemArray& paras)
      : m_nStamp(paras.GetChangeStamp()),
        m_names(static_cast<std::size_t>(paras.GetSize())),
        m_members(static_cast<std::size_t>(paras.GetSize()), nullptr),
        m_next(static_cast<std::size_t>(paras.GetSize()), kNone) {
    std::size_t slots = kLeastSlots;
    while (slots < m_names.size() * 2) slots *= 2;
    m_slots.assign(slots, Slot{0, kNone, std::string_view()});
    // From the last parameter back, so that each chain comes out in
    // parameter order.
    for (int position = paras.GetSize() - 1; position >= 0; --position) {
      const CParaItem* item = paras.GetAt(position);
      CString& kept = m_names[static_cast<std::size_t>(position)];
      // A position without a kept name is compared with itself.
      m_members[static_cast<std::size_t>(position)] = &kept;
      if (item == nullptr) continue;
      kept = DisplayName(*item);
      if (!Holds(kept, *item)) {
        kept.Empty();
        m_unkept.push_back(position);
        continue;
      }
      m_members[static_cast<std::size_t>(position)] = &DisplayName(*item);
      const std::string_view name = AfxTrimmedView(kept.View());
      Slot& slot = SlotFor(name, Hash(name));
      m_next[static_cast<std::size_t>(position)] = slot.first;
      slot.first = position;
    }
    std::reverse(m_unkept.begin(), m_unkept.end());
  }

  // Whether the table was made for the array as it stands.
  bool IsMadeFor(const CParaItemArray& paras) const { return paras.GetChangeStamp() == m_nStamp; }

  // The first match in paras, which the table was made for; false when a
  // name that decides the answer is no longer the one kept, so that the
  // table cannot answer. Inline in the look-up, which then makes no call
  // of its own on the way.
  [[gnu::always_inline]] bool Find(const CParaItemArray& paras, std::string_view trimmed, CParaItem*& found) const {
    int first = kNone;
    const std::uint32_t hash = Hash(trimmed);
    for (int position = SlotFor(trimmed, hash).first; position != kNone;
         position = m_next[static_cast<std::size_t>(position)]) {
      const CParaItem* item = paras.GetAt(position);
      if (item->IsConstant()) continue;
      first = position;
      break;
    }
    // The answer stands while every name up to it is the one kept: a name
    // changed before it could now match, and one changed after it cannot
    // come first. The items stand where they stood, so their names'
    // addresses do.
    if (!AreNamesHeld(first != kNone ? static_cast<std::size_t>(first) + 1 : m_names.size())) return false;
    // The names that could not be kept are read as they are now.
    for (const int position : m_unkept) {
      if (first != kNone && position > first) break;
      CParaItem* item = paras.GetAt(position);
      if (!item->IsConstant() && AfxTrimmedView(DisplayName(*item).View()) == trimmed) {
        found = item;
        return true;
      }
    }
    found = first != kNone ? paras.GetAt(first) : nullptr;
    return true;
  }

 private:
  static constexpr int kNone = -1;
  static constexpr std::size_t kLeastSlots = 8;
  // One distinct name: its hash, the first position that carries it, and
  // the name trimmed, a view of a kept copy.
  struct Slot {
    std::uint32_t hash;
    int first;
    std::string_view name;
  };

  // The slot of name, or the empty one where it would go.
  const Slot& SlotFor(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = m_slots[at];
      if (slot.first == kNone) return slot;
      if (slot.hash == hash && SameText(slot.name, name)) return slot;
    }
  }
  Slot& SlotFor(std::string_view name, std::uint32_t hash) {
    Slot& slot = const_cast<Slot&>(static_cast<const CTable&>(*this).SlotFor(name, hash));
    slot.hash = hash;
    slot.name = name;
    return slot;
  }

  // Whether the positions before end still hold the names kept for them.
  // Eight at a time, without a branch between them: a look-up reads every
  // name up to its answer.
  bool AreNamesHeld(std::size_t end) const {
    const std::size_t runs = end / 8 * 8;
    for (std::size_t position = 0; position < runs; position += 8) {
      if ((Changed(position) | Changed(position + 1) | Changed(position + 2) | Changed(position + 3) |
           Changed(position + 4) | Changed(position + 5) | Changed(position + 6) | Changed(position + 7)) != 0) {
        return false;
      }
    }
    for (std::size_t position = runs; position < end; ++position) {
      if (Changed(position) != 0) return false;
    }
    return true;
  }
  // Not 0 when the name member at position no longer holds the kept block.
  std::uintptr_t Changed(std::size_t position) const {
    return reinterpret_cast<std::uintptr_t>(static_cast<LPCTSTR>(*m_members[position])) ^
           reinterpret_cast<std::uintptr_t>(static_cast<LPCTSTR>(m_names[position]));
  }

  // Whether item still holds the name kept for it: a kept copy shares the
  // name's block, which then cannot be written in place.
  static bool Holds(const CString& kept, const CParaItem& item) {
    return static_cast<LPCTSTR>(kept) == static_cast<LPCTSTR>(DisplayName(item));
  }

  const std::uint64_t m_nStamp;
  // By position: a copy of each name, empty for a null parameter and for
  // one whose name is read on every look-up.
  std::vector<CString> m_names;
  // By position: the parameter's name member, or the kept copy itself where
  // no name is kept.
  std::vector<const CString*> m_members;
  // By position: the next position with the same name.
  std::vector<int> m_next;
  std::vector<Slot> m_slots;
  // In parameter order: the names locked by GetBuffer when the table was
  // built.
  std::vector<int> m_unkept;
};

CParaIndex::CParaIndex() noexcept = default;
CParaIndex::CParaIndex(const CParaIndex&) noexcept {}
CParaIndex& CParaIndex::operator=(const CParaIndex&) noexcept {
  Reset();
  return *this;
}
CParaIndex::~CParaIndex() = default;

void CParaIndex::Reset() noexcept { m_table.reset(); }

CParaItem* CParaIndex::Find(const CParaItemArray& paras, std::string_view name) {
  const std::string_view trimmed = AfxTrimmedView(name);
  if (paras.GetChangeStamp() == 0) {
    Reset();
    return Scan(paras, trimmed);
  }
  CParaItem* found = nullptr;
  if (m_table != nullptr && m_table->IsMadeFor(paras) && m_table->Find(paras, trimmed, found)) return found;
  Reset();
  try {
    m_table = std::make_unique<CTable>(paras);
  } catch (const std::bad_alloc&) {
    return Scan(paras, trimmed);
  }
  // A table just made holds every name it could keep.
  m_table->Find(paras, trimmed, found);
  return found;
}

CParaItem* CParaIndex::Scan(const CParaItemArray& paras, std::string_view trimmed) {
  for (int i = 0; i < paras.GetSize(); ++i) {
    CParaItem* item = paras.GetAt(i);
    if (item == nullptr || item->IsConstant()) continue;
    if (AfxTrimmedView(DisplayName(*item).View()) == trimmed) return item;
  }
  return nullptr;
}
