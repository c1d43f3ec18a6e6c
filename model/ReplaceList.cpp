// Reading a remark's replace list once and finding replacements in it.
#include "model/ReplaceList.h"

#include <algorithm>
#include <new>
#include <vector>

// Read keeps a copy of the remark and cuts its list into entries that are views of that copy,
// which Find then scans. ListOf sets the list's bounds: for "Replace[a=1]" with a keyword length
// of 7 the list starts at 0 + 7 + 1 = 8, past the bracket. m_keyword is set last, so a Read that
// stops early leaves the object unread.
std::string_view CReplaceList::ListOf(std::string_view remark, std::size_t keyword, std::size_t keywordLength) {
  const std::size_t skipped = keyword + keywordLength + 1;
  std::string_view list = skipped <= remark.size() ? remark.substr(skipped) : std::string_view();
  const std::size_t end = list.find(']');
  return end == std::string_view::npos ? std::string_view() : list.substr(0, end);
}

bool CReplaceList::Read(const CString& remark, std::size_t keywordLength) noexcept {
  if (m_keyword != kUnread && Holds(remark) &&
      (m_keyword == kNone || m_keywordLength == static_cast<int>(keywordLength))) {
    return true;
  }
  // From here until Read succeeds, m_entries may view a text that is gone, so Find must not follow
  // a false result.
  m_keyword = kUnread;
  try {
    m_remark = remark;
    if (m_remark.View().data() != remark.View().data()) return false;
    const std::string_view text = m_remark.View();
    const std::size_t keyword = text.find(kKeyword);
    std::vector<Entry> entries;
    if (keyword != std::string_view::npos) {
      ForEachEntry(ListOf(text, keyword, keywordLength), [&entries](std::string_view key, std::string_view value) {
        entries.push_back(Entry{key, value});
        return false;
      });
    }
    m_entries = entries.empty() ? nullptr : std::make_unique<Entry[]>(entries.size());
    std::copy(entries.begin(), entries.end(), m_entries.get());
    m_count = static_cast<int>(entries.size());
    m_keywordLength = static_cast<int>(keywordLength);
    m_keyword = keyword == std::string_view::npos ? kNone : static_cast<int>(keyword);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CReplaceList::Find(std::string_view key, std::string_view& replacement) const {
  for (int i = 0; i < m_count; ++i) {
    // The first match wins: with "a=1,a=2" the key a gives 1.
    if (m_entries[i].key == key) {
      replacement = m_entries[i].replacement;
      return true;
    }
  }
  return false;
}
