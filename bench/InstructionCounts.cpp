// The figures of the command model that must be repeatable: each operation
// runs a fixed number of times between two callgrind client requests, which
// zero the counters and dump them under the operation's name, so that
// scripts/bench reads exact instruction counts per run and per item. Run
// without valgrind the requests do nothing and the program prints only its
// allocation counts. Every text is checked against CCmd::Format first.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/HandWrittenWriter.h"
#include "bench/ReferenceCommand.h"
#include "host/HostContract.h"

namespace {

constexpr int kRuns = 20;
constexpr int kSampledLookUps = 32;

// Runs op kRuns times under the name, after one run that warms every lazy
// first use; prints "name runs items allocations-per-run".
template <class Operation>
void Count(const std::string& name, int items, Operation&& op) {
  op();
  const std::size_t before = bench::AllocationCount();
  CALLGRIND_ZERO_STATS;
  for (int run = 0; run < kRuns; ++run) op();
  CALLGRIND_DUMP_STATS_AT(name.c_str());
  const double allocations = static_cast<double>(bench::AllocationCount() - before) / kRuns;
  std::printf("%s %d %d %.3f\n", name.c_str(), kRuns, items, allocations);
}

bool Fail(const char* what, int count) {
  std::fprintf(stderr, "%s differs at %d parameters\n", what, count);
  return false;
}

bool CountCommand(int count) {
  CCmd cmd(bench::ReferenceRecord(count));
  const std::vector<bench::NamedValue> values = bench::ReferenceValues(count);
  if (cmd.GetParaCount() != count || !bench::GiveValues(cmd, values) || !cmd.IsAllParaReady()) {
    return Fail("the reference command", count);
  }
  const std::string size = std::to_string(count);
  const CString text = cmd.Format();
  const std::vector<bench::Piece> pieces = bench::PreformattedPieces(cmd);
  if (bench::FloorText(cmd.m_szCmdName, pieces) != text) return Fail("the floor", count);
  if (bench::HandWrittenText(cmd) != text.View()) return Fail("the hand-written writer", count);

  Count("format/" + size, count, [&] { CString written = cmd.Format(); });
  Count("floor/" + size, count, [&] { CString written = bench::FloorText(cmd.m_szCmdName, pieces); });
  Count("hand/" + size, count, [&] { std::string written = bench::HandWrittenText(cmd); });
  Count("ready/" + size, count, [&] { cmd.IsAllParaReady(); });

  // Look-ups by name, sampled evenly over the command.
  std::vector<const bench::NamedValue*> sample;
  const std::size_t step = values.size() > kSampledLookUps ? values.size() / kSampledLookUps : 1;
  for (std::size_t i = 0; i < values.size() && sample.size() < kSampledLookUps; i += step) sample.push_back(&values[i]);
  const int looked = static_cast<int>(sample.size());
  Count("set/" + size, looked, [&] {
    for (const bench::NamedValue* value : sample) cmd.SetParaValue(value->displayName.c_str(), value->values);
  });
  CStringArray read;
  Count("get/" + size, looked, [&] {
    for (const bench::NamedValue* value : sample) cmd.GetParaValue(value->displayName.c_str(), read);
  });
  const bench::NamedValue& one = *sample.front();
  const CStringArray oneValue = [&] {
    CStringArray single;
    single.Add(one.values.GetAt(0));
    return single;
  }();
  Count("set_one/" + size, 1, [&] { cmd.SetParaValue(one.displayName.c_str(), oneValue); });
  // The property list's loop: one value set, then the whole text written.
  Count("set_format/" + size, count, [&] {
    cmd.SetParaValue(one.displayName.c_str(), oneValue);
    CString written = cmd.Format();
  });
  // The same loop asking readiness after each text: the first readiness
  // after a text that rewrote an item.
  Count("set_format_ready/" + size, count, [&] {
    cmd.SetParaValue(one.displayName.c_str(), oneValue);
    CString written = cmd.Format();
    cmd.IsAllParaReady();
  });
  Count("set_hand/" + size, count, [&] {
    cmd.SetParaValue(one.displayName.c_str(), oneValue);
    std::string written = bench::HandWrittenText(cmd);
  });
  if (cmd.Format() != text) return Fail("the text after the look-ups", count);

  const SCmd rec = bench::ReferenceRecord(count);
  Count("build/" + size, count, [&] { CCmd built(rec); });
  Count("copy/" + size, count, [&] { CCmd copy(cmd); });
  // The first look-up of a command, which makes its index of names, and
  // the first readiness of one never written.
  Count("copy_set_one/" + size, count, [&] {
    CCmd copy(cmd);
    copy.SetParaValue(one.displayName.c_str(), oneValue);
  });
  Count("copy_ready/" + size, count, [&] {
    CCmd copy(cmd);
    copy.IsAllParaReady();
  });
  // A one-shot host: a command never formatted, written once.
  Count("copy_format/" + size, count, [&] {
    CCmd copy(cmd);
    CString written = copy.Format();
  });
  Count("copy_hand/" + size, count, [&] {
    CCmd copy(cmd);
    std::string written = bench::HandWrittenText(copy);
  });
  return true;
}

}  // namespace

int main() {
  AfxSetHostStringTable({{IDS_REPLACE_KEYWORD, "Replace"}, {IDS_PROPITEM_NAME, "Parameter"}});
  bool passed = true;
  for (const int count : {8, 32, 64, 512, 4096}) passed = CountCommand(count) && passed;
  return passed ? 0 : 1;
}
