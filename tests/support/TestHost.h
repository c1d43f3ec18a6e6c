// The test host: what a host application supplies to the library, for the
// library's tests. It installs the host's string table with a text for each
// string number of the host contract.
//
// Usage: a test (or its fixture) holds a ScopedHostStrings for as long as the
// library may look strings up; the guard puts back whatever table was
// installed before it. A test that needs other texts copies HostStrings(),
// changes or erases entries, and installs that table instead:
//
//   CStringTable table = testhost::HostStrings();
//   table[IDS_REPLACE_KEYWORD] = "Keyword list";
//   testhost::ScopedHostStrings strings(table);
#pragma once

#include "host/HostContract.h"
#include "platform/afx.h"

namespace testhost {

// The texts of the default table.
inline constexpr char kLimitPattern[] = "Range: %d to %d";  // 797: lower, then upper limit
inline constexpr char kDefaultPattern[] = "Default: %s";    // 798: the default text
inline constexpr char kReplaceKeyword[] = "Replace";        // 3500: seven characters
inline constexpr int kReplaceKeywordLength = 7;
inline constexpr char kRestrictPattern[] = "%s is %s";  // 3501: display name, display value
inline constexpr char kRowName[] = "Parameter";         // 3503: row name of a parameter
inline constexpr char kRestrictSeparator[] = "; ";      // 3504: separator of restriction pieces

// The default table: the six texts above under their string numbers.
CStringTable HostStrings();

// Installs a host string table for its lifetime and then reinstalls the one
// that was there before, so guards nest.
class ScopedHostStrings {
 public:
  ScopedHostStrings();  // the default table
  explicit ScopedHostStrings(const CStringTable& table);
  ~ScopedHostStrings();
  ScopedHostStrings(const ScopedHostStrings&) = delete;
  ScopedHostStrings& operator=(const ScopedHostStrings&) = delete;

 private:
  CStringTable m_previous;
};

}  // namespace testhost
