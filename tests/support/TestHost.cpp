// The test host's string table.
#include "tests/support/TestHost.h"

namespace testhost {

static_assert(sizeof(kReplaceKeyword) - 1 == kReplaceKeywordLength, "the length is the one the replace list uses");

CStringTable HostStrings() {
  return CStringTable{
      {IDS_LIMIT_PATTERN, kLimitPattern},     {IDS_DEFAULT_PATTERN, kDefaultPattern},
      {IDS_REPLACE_KEYWORD, kReplaceKeyword}, {IDS_RESTRICT_PATTERN, kRestrictPattern},
      {IDS_PROPITEM_NAME, kRowName},          {IDS_RESTRICT_SEPARATOR, kRestrictSeparator},
  };
}

ScopedHostStrings::ScopedHostStrings() : ScopedHostStrings(HostStrings()) {}

ScopedHostStrings::ScopedHostStrings(const CStringTable& table) : m_previous(AfxGetHostStringTable()) {
  AfxSetHostStringTable(table);
}

ScopedHostStrings::~ScopedHostStrings() { AfxSetHostStringTable(m_previous); }

}  // namespace testhost
