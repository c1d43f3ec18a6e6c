// The command-line host's NAME=VALUE arguments and its near matches, from
// arbitrary texts, against the example definition file: any command name,
// any number of assignments, with or without the semantic copy. A command
// that is written is exactly one MML command of that name; a refusal says
// why on standard error and writes nothing on standard output.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "tools/cli/Actions.h"
#include "tools/definitions/NearMatch.h"

#ifndef MMLKIT_SOURCE_DIR
#error "MMLKIT_SOURCE_DIR names the repository, where the example file is"
#endif

namespace {

bool IsOneCommand(const std::string& line, const std::string& name) {
  if (line.rfind(name, 0) != 0 || line.size() < 2 || line.back() != '\n') return false;
  bool quoted = false;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if ((line[i] == ';' && !quoted && i + 2 != line.size()) || line[i] == '\n') return false;
  }
  return line[line.size() - 2] == ';';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzInput input(data, size);
  const auto choice = input.Number<std::uint8_t>();
  static const char* const kCommands[] = {"ADD CELL", "ADD NCELL", "SET ALMFLT", "ADD SIGLNK", "ADD EMCNUM"};
  mmlkit_tool::FormatRequest request;
  request.file = std::string(MMLKIT_SOURCE_DIR) + "/examples/network.json";
  request.command = choice < 200 ? kCommands[choice % 5] : std::string(input.Text());
  request.semantic = (choice & 1) != 0;
  std::vector<std::string> names;
  while (!input.Empty()) {
    request.assignments.emplace_back(input.Text());
    names.push_back(request.assignments.back().substr(0, request.assignments.back().find('=')));
  }

  std::ostringstream out, err;
  const int code = mmlkit_tool::FormatAction(request, out, err);
  if (code == mmlkit_tool::kExitDone && !IsOneCommand(out.str(), request.command)) std::abort();
  if (code != mmlkit_tool::kExitDone && (!out.str().empty() || err.str().empty())) std::abort();

  for (const std::string& name : names) mmlkit_tool::DidYouMean(name, names);
  return 0;
}
