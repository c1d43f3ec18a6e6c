// The numbers of the host contract: the host compiles the same numbers, and
// every other test uses the names, so only a table of the numbers themselves
// catches a wrong one.
#include <gtest/gtest.h>

#include "host/HostContract.h"

namespace {

TEST(HostContractTest, MessageAndStringNumbers) {
  const struct {
    const char* name;
    unsigned int value;
    unsigned int expected;
  } numbers[] = {
      {"WM_PARA_REGISTEREVENT", WM_PARA_REGISTEREVENT, 0x9E1},
      {"WM_PARA_UNREGISTEREVENT", WM_PARA_UNREGISTEREVENT, 0x9E2},
      {"WM_PARA_GETENUMDATA", WM_PARA_GETENUMDATA, 0x9E3},
      {"WM_INPLACE_REJECTED", WM_INPLACE_REJECTED, 0x9E4},
      {"WM_INPLACE_TIPHIDDEN", WM_INPLACE_TIPHIDDEN, 0x9E6},
      {"WM_INPLACE_SHOWMSG", WM_INPLACE_SHOWMSG, 0xA41},
      {"IDS_LIMIT_PATTERN", IDS_LIMIT_PATTERN, 797},
      {"IDS_DEFAULT_PATTERN", IDS_DEFAULT_PATTERN, 798},
      {"IDS_REPLACE_KEYWORD", IDS_REPLACE_KEYWORD, 3500},
      {"IDS_RESTRICT_PATTERN", IDS_RESTRICT_PATTERN, 3501},
      {"IDS_PROPITEM_NAME", IDS_PROPITEM_NAME, 3503},
      {"IDS_RESTRICT_SEPARATOR", IDS_RESTRICT_SEPARATOR, 3504},
  };
  for (const auto& number : numbers) {
    SCOPED_TRACE(number.name);
    EXPECT_EQ(number.expected, number.value);
  }
}

}  // namespace
