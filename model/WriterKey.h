// What a parameter's MML writer reads, so that a command that kept an item
// its parameter wrote can tell whether the parameter would write the same
// item again. Each class of this library describes its writer's inputs once,
// beside its writer, as a functor that hands every input to a key in turn:
//
//   struct Inputs {
//     template <class Key> bool operator()(const CParaItem& item, Key& key) const;
//   };
//
// Key.Text(text), Key.Number(number) and Key.Stamp(changeStamp) each return
// whether to go on. A description may read an input only under a condition
// on inputs handed over before it, so that keeping and comparing follow the
// same path. From that one description CWriterKey::Of makes both the keeping
// and the comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/afx.h"

class CParaItem;

// The inputs one writer read: each text as a copy of the member it was read
// from, which shares the member's block, so that a member whose characters
// are still at the copy's address still holds the text (a shared block is
// never written in place); each number as it was.
struct SKeptInputs {
  static constexpr int kTexts = 4;
  static constexpr int kNumbers = 8;
  CString texts[kTexts];
  std::int64_t numbers[kNumbers] = {};
};

// Keeps each input it is handed. A text whose copy does not share the
// member's block (its buffer is locked) or that cannot be copied for lack of
// memory, a change stamp of 0 (the array stamps nothing), and more inputs
// than there is room for all stop it: nothing is kept.
class CInputKeeper {
 public:
  explicit CInputKeeper(SKeptInputs& kept) noexcept : m_kept(kept) {}

  bool Text(const CString& text) noexcept {
    if (m_texts == SKeptInputs::kTexts) return false;
    CString& copy = m_kept.texts[m_texts++];
    try {
      copy = text;
    } catch (const std::bad_alloc&) {
      copy.Empty();
      return false;
    }
    return static_cast<LPCTSTR>(copy) == static_cast<LPCTSTR>(text);
  }
  bool Number(std::int64_t number) noexcept {
    if (m_numbers == SKeptInputs::kNumbers) return false;
    m_kept.numbers[m_numbers++] = number;
    return true;
  }
  bool Stamp(std::uint64_t stamp) noexcept { return stamp != 0 && Number(static_cast<std::int64_t>(stamp)); }
  // Lets go of the texts kept in vain, all of them when not whole, so that
  // no copy keeps a member's block shared.
  void Release(bool whole) noexcept {
    for (int i = whole ? m_texts : 0; i < SKeptInputs::kTexts; ++i) m_kept.texts[i].Empty();
  }

 private:
  SKeptInputs& m_kept;
  int m_texts = 0;
  int m_numbers = 0;
};

// Compares each input it is handed with the one kept in its place.
class CInputComparer {
 public:
  explicit CInputComparer(const SKeptInputs& kept) noexcept : m_kept(kept) {}

  bool Text(const CString& text) noexcept {
    return static_cast<LPCTSTR>(m_kept.texts[m_texts++]) == static_cast<LPCTSTR>(text);
  }
  bool Number(std::int64_t number) noexcept { return m_kept.numbers[m_numbers++] == number; }
  bool Stamp(std::uint64_t stamp) noexcept { return Number(static_cast<std::int64_t>(stamp)); }

 private:
  const SKeptInputs& m_kept;
  int m_texts = 0;
  int m_numbers = 0;
};

// The keeping and the comparison of one class's writer inputs.
class CWriterKey {
 public:
  // A key that keeps nothing and matches nothing.
  constexpr CWriterKey() noexcept : m_keep(&KeepNothing), m_matches(&MatchNothing), m_matchesRun(&MatchNoRun) {}

  // Keeps what the writer of item reads; false when nothing could be kept.
  bool Keep(const CParaItem& item, SKeptInputs& kept) const noexcept { return m_keep(item, kept); }
  // Whether item still holds the inputs that Keep kept.
  bool Matches(const CParaItem& item, const SKeptInputs& kept) const noexcept { return m_matches(item, kept); }
  // How many of count items in a row, from the first, still hold the inputs
  // kept for them; each item must be the object its inputs were kept from.
  // The inputs kept for items[i] stand stride bytes after those of
  // items[i - 1]. One call for a run, so that a run of like parameters is
  // compared without a call for each.
  int CountMatching(const CParaItem* const* items, const SKeptInputs& first, std::ptrdiff_t stride,
                    int count) const noexcept {
    return m_matchesRun(items, first, stride, count);
  }
  // Whether two keys make the same comparison.
  bool operator==(const CWriterKey& other) const noexcept { return m_matchesRun == other.m_matchesRun; }

  // The key that Inputs describes, one per description.
  template <class Inputs>
  static const CWriterKey& Of() noexcept {
    static constexpr CWriterKey key(&KeepWith<Inputs>, &CompareWith<Inputs>, &CompareRunWith<Inputs>);
    return key;
  }

 private:
  using KeepFunction = bool (*)(const CParaItem&, SKeptInputs&) noexcept;
  using MatchFunction = bool (*)(const CParaItem&, const SKeptInputs&) noexcept;
  using MatchRunFunction = int (*)(const CParaItem* const*, const SKeptInputs&, std::ptrdiff_t, int) noexcept;
  constexpr CWriterKey(KeepFunction keep, MatchFunction matches, MatchRunFunction matchesRun)
      : m_keep(keep), m_matches(matches), m_matchesRun(matchesRun) {}

  static bool KeepNothing(const CParaItem& /*item*/, SKeptInputs& /*kept*/) noexcept { return false; }
  static bool MatchNothing(const CParaItem& /*item*/, const SKeptInputs& /*kept*/) noexcept { return false; }
  static int MatchNoRun(const CParaItem* const* /*items*/, const SKeptInputs& /*first*/, std::ptrdiff_t /*stride*/,
                        int /*count*/) noexcept {
    return 0;
  }

  template <class Inputs>
  static bool KeepWith(const CParaItem& item, SKeptInputs& kept) noexcept {
    CInputKeeper keeper(kept);
    const bool whole = Inputs()(item, keeper);
    keeper.Release(whole);
    return whole;
  }
  template <class Inputs>
  static bool CompareWith(const CParaItem& item, const SKeptInputs& kept) noexcept {
    CInputComparer comparer(kept);
    return Inputs()(item, comparer);
  }

  template <class Inputs>
  static int CompareRunWith(const CParaItem* const* items, const SKeptInputs& first, std::ptrdiff_t stride,
                            int count) noexcept {
    const unsigned char* kept = reinterpret_cast<const unsigned char*>(&first);
    const CParaItem* const* const end = items + count;
    for (const CParaItem* const* item = items; item != end; ++item, kept += stride) {
      CInputComparer comparer(*reinterpret_cast<const SKeptInputs*>(kept));
      if (!Inputs()(**item, comparer)) return static_cast<int>(item - items);
    }
    return count;
  }

  KeepFunction m_keep;
  MatchFunction m_matches;
  MatchRunFunction m_matchesRun;
};
