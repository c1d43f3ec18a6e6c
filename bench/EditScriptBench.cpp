// mmlkit edit driven by --keys scripts: the time of a 1 MiB script of each
// kind (typing into an editor, moving in the list, opening and ending
// editors, a mixture with clicks, the wheel and resizes), beside the budget
// of 5 seconds and per byte beside a 64 KiB script of the same kind, the
// first run and a repeated one; and the heap left by the editors opened in
// one session, after 4,000 and after 16,000 of them.
// Usage: mmlkit_bench_edit_script DEFINITION_FILE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/HeapCounter.h"
#include "tools/definitions/DefinitionUse.h"
#include "tools/edit/EditAction.h"
#include "tools/edit/EditSession.h"
#include "tools/edit/KeyScript.h"

namespace {

struct Kind {
  const char* name;
  const char* prefix;
  const char* unit;  // repeated to the size
};

const Kind kKinds[] = {
    {"typing", "<Down>", "abcdefghij"},
    {"moving", "", "<Down><Down><Up><PageDown><Home><End>"},
    {"editors", "", "<Enter>12<Down>North gate<Tab><Up>"},
    {"mixed", "", "<Down><Enter>x<Backspace><Esc><click 30 3><wheel down><resize 100 30><resize 80 8>"},
};

std::string Script(const Kind& kind, std::size_t size) {
  std::string script = kind.prefix;
  while (script.size() + std::char_traits<char>::length(kind.unit) <= size) script += kind.unit;
  return script;
}

// Seconds for the whole edit action on the script, file read and parsed
// as main does it.
double Seconds(const std::string& file, const std::string& script) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<mmlkit_tool::InputEvent> events;
  std::string error;
  if (!mmlkit_tool::ParseKeyScript(script, events, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  mmlkit_tool::ScriptFrontEnd frontEnd(std::move(events), 80, 24);
  mmlkit_tool::EditRequest request;
  request.file = file;
  request.command = "ADD CELL";
  std::ostringstream out;
  std::ostringstream err;
  mmlkit_tool::EditAction(request, frontEnd, out, err);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The heap in use after opening and ending editors count times in one
// session, beside the heap just after the session opened.
long long HeapAfterEditors(const std::string& file, int count) {
  mmlkit_tool::DefinitionFile definition;
  std::ostringstream err;
  if (!mmlkit_tool::LoadForUse(file, definition, err)) {
    std::fprintf(stderr, "%s", err.str().c_str());
    std::exit(1);
  }
  mmlkit_tool::EditSession session(definition, *definition.FindCommand("ADD CELL"), 80, 24, true);
  std::vector<mmlkit_tool::InputEvent> events;
  std::string error;
  mmlkit_tool::ParseKeyScript("<Enter>12<Down>North gate<Tab><Up>", events, error);
  // One round first, so that what is made once is not counted.
  for (const mmlkit_tool::InputEvent& event : events) session.Apply(event);
  const long long before = bench::HeapBytesLive();
  for (int i = 0; i < count / 2; ++i) {
    for (const mmlkit_tool::InputEvent& event : events) session.Apply(event);
  }
  return bench::HeapBytesLive() - before;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mmlkit_bench_edit_script DEFINITION_FILE\n");
    return 2;
  }
  const std::string file = argv[1];
  constexpr std::size_t kMebibyte = 1u << 20;
  constexpr std::size_t kSmall = 64u << 10;
  constexpr double kBudget = 5.0;
  std::printf("A 1 MiB key script / the budget of 5 s (goal < 1); per byte / a 64 KiB script (goal: about 1):\n");
  for (const Kind& kind : kKinds) {
    const std::string large = Script(kind, kMebibyte);
    const std::string small = Script(kind, kSmall);
    const double first = Seconds(file, large);
    const double repeated = Seconds(file, large);
    const double perByteSmall = Seconds(file, small) / static_cast<double>(small.size());
    const double perByteLarge = repeated / static_cast<double>(large.size());
    std::printf("  %-8s first %.3fx, repeated %.3fx; per byte %.2fx\n", kind.name, first / kBudget, repeated / kBudget,
                perByteLarge / perByteSmall);
  }
  // A first session makes what the program makes once (tables, fonts).
  HeapAfterEditors(file, 1000);
  const long long fewer = HeapAfterEditors(file, 4000);
  const long long more = HeapAfterEditors(file, 16000);
  std::printf("Heap kept by the editors of one session (goal: flat): %lld bytes after 4000, %lld after 16000"
              " (%.2f bytes per editor beyond the first 4000)\n",
              fewer, more, static_cast<double>(more - fewer) / 12000.0);
  return 0;
}
