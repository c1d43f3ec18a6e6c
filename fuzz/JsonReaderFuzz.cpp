// Feeds arbitrary text to the fast JSON reader and to nlohmann's parser:
// whatever the fast reader takes, the parser must take too and give a
// handler the same events with the same marks of how far it had read. A
// handler sees nothing else of the reading, so the loader's records and
// messages are those of the parser's reading on every text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/testing/JsonEventLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fast;
  if (!mmlkit_tool::LogFastReading(text, fast)) return 0;
  std::string parser;
  if (!mmlkit_tool::LogParserReading(text, parser)) {
    std::fputs("the fast reader took a text that nlohmann's parser does not\n", stderr);
    __builtin_trap();
  }
  if (fast != parser) {
    std::fprintf(stderr, "the readers' events differ:\nfast reader:\n%s\nparser:\n%s\n", fast.c_str(), parser.c_str());
    __builtin_trap();
  }
  return 0;
}
