// Benchmarks of the command model on the reference command: building,
// MML text beside its floor, deep copy, setting values by name, readiness
// and the semantic copy, and a scaling run over 8, 64 and 512 parameters;
// beside Format, its floor and a hand-written writer.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/HandWrittenWriter.h"
#include "bench/ReferenceCommand.h"
#include "host/HostContract.h"

namespace {

using bench::MeasureAllocations;

// The host's strings that the model reads: the replace keyword and the row
// name of every parameter.
struct HostStrings {
  HostStrings() { AfxSetHostStringTable({{IDS_REPLACE_KEYWORD, "Replace"}, {IDS_PROPITEM_NAME, "Parameter"}}); }
};
const HostStrings g_hostStrings;

// A command with its values, as the host holds it before writing it. A
// parameter that its record did not create, or a value that no name took,
// would make the figures lie, so the run stops instead.
CCmd GivenCommand(benchmark::State& state, int nParaCount = bench::kReferenceParaCount) {
  CCmd cmd(bench::ReferenceRecord(nParaCount));
  if (cmd.GetParaCount() != nParaCount || !bench::GiveValues(cmd, bench::ReferenceValues(nParaCount)) ||
      !cmd.IsAllParaReady()) {
    state.SkipWithError("the reference command is incomplete");
  }
  return cmd;
}

void BM_BuildFromRecord(benchmark::State& state) {
  const SCmd rec = bench::ReferenceRecord(static_cast<int>(state.range(0)));
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(CCmd(rec)); }, rec.m_aParas.GetSize());
}

void BM_Format(benchmark::State& state) {
  CCmd cmd = GivenCommand(state, static_cast<int>(state.range(0)));
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(cmd.Format()); }, cmd.GetParaCount());
}

void BM_FormatFloor(benchmark::State& state) {
  CCmd cmd = GivenCommand(state, static_cast<int>(state.range(0)));
  const std::vector<bench::Piece> pieces = bench::PreformattedPieces(cmd);
  if (bench::FloorText(cmd.m_szCmdName, pieces) != cmd.Format()) {
    state.SkipWithError("the floor writes another text than Format()");
    return;
  }
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(bench::FloorText(cmd.m_szCmdName, pieces)); }, cmd.GetParaCount());
}

// What a host would write by hand into a std::string, the same bytes.
void BM_FormatHandWritten(benchmark::State& state) {
  CCmd cmd = GivenCommand(state, static_cast<int>(state.range(0)));
  if (bench::HandWrittenText(cmd) != cmd.Format().View()) {
    state.SkipWithError("the hand-written writer writes another text than Format()");
    return;
  }
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(bench::HandWrittenText(cmd)); }, cmd.GetParaCount());
}

void BM_Copy(benchmark::State& state) {
  const CCmd cmd = GivenCommand(state, static_cast<int>(state.range(0)));
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(CCmd(cmd)); }, cmd.GetParaCount());
}

void BM_SetParaValueByName(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CCmd cmd = GivenCommand(state, count);
  const std::vector<bench::NamedValue> values = bench::ReferenceValues(count);
  MeasureAllocations(
      state,
      [&] {
        for (const bench::NamedValue& value : values) cmd.SetParaValue(value.displayName.c_str(), value.values);
      },
      static_cast<int>(values.size()));
}

// The text form builds its one-element array itself.
void BM_SetParaValueByNameText(benchmark::State& state) {
  CCmd cmd = GivenCommand(state);
  const std::vector<bench::NamedValue> values = bench::ReferenceValues();
  MeasureAllocations(
      state,
      [&] {
        for (const bench::NamedValue& value : values) {
          cmd.SetParaValue(value.displayName.c_str(), value.values.ElementAt(0));
        }
      },
      static_cast<int>(values.size()));
}

void BM_GetParaValueByName(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CCmd cmd = GivenCommand(state, count);
  const std::vector<bench::NamedValue> values = bench::ReferenceValues(count);
  CStringArray read;
  MeasureAllocations(
      state,
      [&] {
        for (const bench::NamedValue& value : values) cmd.GetParaValue(value.displayName.c_str(), read);
      },
      static_cast<int>(values.size()));
}

// A name that no parameter has: every name is compared, nothing is set.
void BM_LookUpMissingName(benchmark::State& state) {
  CCmd cmd = GivenCommand(state);
  const CStringArray values;
  MeasureAllocations(state, [&] { benchmark::DoNotOptimize(cmd.SetParaValue("  No such parameter name  ", values)); });
}

void BM_IsAllParaReady(benchmark::State& state) {
  CCmd cmd = GivenCommand(state);
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(cmd.IsAllParaReady()); }, cmd.GetParaCount());
}

void BM_CopyBySemantics(benchmark::State& state) {
  CCmd cmd = GivenCommand(state);
  MeasureAllocations(
      state, [&] { benchmark::DoNotOptimize(cmd.CopyBySemantics()); }, cmd.GetParaCount());
}

// The argument is the number of parameters: 32 is the reference command,
// 8, 64 and 512 the scaling run.
BENCHMARK(BM_BuildFromRecord)->Arg(32)->Arg(8)->Arg(64)->Arg(512)->ArgName("paras");
BENCHMARK(BM_Copy)->Arg(32)->Arg(8)->Arg(64)->Arg(512)->ArgName("paras");
BENCHMARK(BM_Format)->Arg(32)->Arg(8)->Arg(64)->Arg(512)->ArgName("paras");
BENCHMARK(BM_FormatFloor)->Arg(32)->Arg(8)->Arg(64)->Arg(512)->ArgName("paras");
BENCHMARK(BM_FormatHandWritten)->Arg(32)->Arg(8)->Arg(64)->Arg(512)->ArgName("paras");
// Every value set or read by name: per item, the cost of one look-up.
BENCHMARK(BM_SetParaValueByName)->Arg(32)->Arg(8)->Arg(512)->Arg(4096)->ArgName("paras");
BENCHMARK(BM_SetParaValueByNameText);
BENCHMARK(BM_GetParaValueByName)->Arg(32)->Arg(8)->Arg(512)->Arg(4096)->ArgName("paras");
BENCHMARK(BM_LookUpMissingName);
BENCHMARK(BM_IsAllParaReady);
BENCHMARK(BM_CopyBySemantics);

}  // namespace

BENCHMARK_MAIN();
