// CReplaceList: the replace list of a parameter's remark,
// "Replace[key=value, ...]", read once per remark text so that writing a
// command does not read the remark again for every parameter it writes.
// Library-internal.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/afx.h"

class AFX_EXT_CLASS CReplaceList {
 public:
  static constexpr std::string_view kKeyword = "Replace";

  CReplaceList() = default;
  // A copy knows nothing yet: it reads the remark it is next used with, so
  // that copying a parameter costs no allocation.
  CReplaceList(const CReplaceList& /*other*/) noexcept {}
  CReplaceList& operator=(const CReplaceList& /*other*/) noexcept { return *this; }

  // Whether remark is the text last read and holds no keyword.
  bool IsKnownWithoutList(const CString& remark) const { return m_keyword == kNone && Holds(remark); }
  // Reads remark's list, whose keyword the host's string of keywordLength
  // characters names, unless that is what was read last; false when the
  // list cannot be kept, for lack of memory or while remark's buffer is
  // handed out, and the remark is then to be read as it stands.
  bool Read(const CString& remark, std::size_t keywordLength) noexcept;
  // The replacement for key in the list last read, as a view of its remark.
  bool Find(std::string_view key, std::string_view& replacement) const;

  // The list of remark after the keyword at keyword, the host's keyword
  // being keywordLength characters long: up to the first ']' after it, empty
  // without one.
  static std::string_view ListOf(std::string_view remark, std::size_t keyword, std::size_t keywordLength);
  // Calls visit(key, replacement) for each entry of list in its order, with
  // both texts trimmed, until visit returns true; returns whether it did.
  // An entry without '=' has the empty key; a key runs up to the next '=',
  // even past a ',' (whose entry then replaces with nothing).
  template <class Visit>
  static bool ForEachEntry(std::string_view list, const Visit& visit);

 private:
  struct Entry {
    std::string_view key;
    std::string_view replacement;
  };

  // A held copy shares the member's block, which can then be neither freed
  // nor written in place: a remark whose characters are at the held copy's
  // address is the text that was read.
  bool Holds(const CString& remark) const { return m_remark.View().data() == remark.View().data(); }

  // What m_keyword holds for a remark without the keyword, and before any
  // remark is read. Small, so that every parameter carries its list.
  static constexpr int kNone = -1;
  static constexpr int kUnread = -2;

  CString m_remark;
  int m_keyword = kUnread;  // where the keyword starts in m_remark
  int m_keywordLength = 0;
  int m_count = 0;
  std::unique_ptr<Entry[]> m_entries;  // views of m_remark
};

template <class Visit>
bool CReplaceList::ForEachEntry(std::string_view list, const Visit& visit) {
  // The list is read in place: start is where the rest of it begins, and
  // equals the first '=' of the rest, which stays the same until the rest
  // begins after it.
  std::size_t start = 0;
  std::size_t equals = list.find('=');
  for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',', start)) {
    if (equals != std::string_view::npos && equals < start) equals = list.find('=', start);
    const std::string_view entryKey =
        equals == std::string_view::npos ? std::string_view() : AfxTrimmedView(list.substr(start, equals - start));
    std::string_view entryValue;
    if (equals == std::string_view::npos) {
      entryValue = list.substr(start, comma - start);
    } else if (equals < comma) {
      entryValue = list.substr(equals + 1, comma - equals - 1);
    }
    if (visit(entryKey, AfxTrimmedView(entryValue))) return true;
    start = comma + 1;
  }
  if (equals != std::string_view::npos && equals < start) equals = list.find('=', start);
  const std::string_view entryKey =
      equals == std::string_view::npos ? std::string_view() : AfxTrimmedView(list.substr(start, equals - start));
  return visit(entryKey,
               AfxTrimmedView(equals == std::string_view::npos ? list.substr(start) : list.substr(equals + 1)));
}
