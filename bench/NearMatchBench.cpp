// Near matches for a misspelt name: a real field name, and names of 2,000,
// 20,000 and 100,000 characters with a few letters changed, against the
// parameter record's field names and the long name itself. Each is measured
// next to its floor, one comparison of the name with the candidate of its
// length, character by character, so that the ratio shows the cost of the
// bounded edit distance. A search that takes longer than kBound fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "tools/definitions/NearMatch.h"
#include "tools/definitions/RecordFields.h"

namespace {

// The longest that one search for a 20,000-character name may take; the
// other lengths scale it linearly.
constexpr double kBoundSecondsPer20000 = 0.05;

struct Misspelling {
  std::string name;
  std::vector<std::string> candidates;
};

Misspelling MakeMisspelling(std::size_t length) {
  Misspelling misspelling;
  misspelling.candidates = mmlkit_tool::ParameterFieldNames();
  if (length == 0) {
    misspelling.name = "m_szMMLNam";
    return misspelling;
  }
  std::string correct;
  for (std::size_t i = 0; correct.size() < length; ++i) correct += static_cast<char>('A' + i % 26);
  misspelling.candidates.push_back(correct);
  misspelling.name = correct;
  for (std::size_t i = 0; i < 5; ++i) misspelling.name[(i + 1) * length / 7] = '_';
  return misspelling;
}

// The floor: the name compared with its candidate, ignoring case.
void BM_CompareOnce(benchmark::State& state) {
  const Misspelling misspelling = MakeMisspelling(static_cast<std::size_t>(state.range(0)));
  const std::string& candidate = state.range(0) == 0 ? misspelling.candidates[0] : misspelling.candidates.back();
  for (auto _ : state) {
    const std::string& name = misspelling.name;
    std::size_t differences = 0;
    for (std::size_t i = 0; i < std::min(name.size(), candidate.size()); ++i) {
      differences +=
          std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(candidate[i]));
    }
    benchmark::DoNotOptimize(differences);
  }
}

void BM_NearMatches(benchmark::State& state) {
  const Misspelling misspelling = MakeMisspelling(static_cast<std::size_t>(state.range(0)));
  const double bound = kBoundSecondsPer20000 * std::max(1.0, static_cast<double>(misspelling.name.size()) / 20000.0);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> matches = mmlkit_tool::NearMatches(misspelling.name, misspelling.candidates);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (matches.empty()) state.SkipWithError("the misspelt name found no near match");
    if (taken.count() > bound) state.SkipWithError("a search took longer than its bound");
    benchmark::DoNotOptimize(matches);
  }
}

// Argument: the name's length; 0 for a real field name.
BENCHMARK(BM_CompareOnce)->Arg(0)->Arg(2000)->Arg(20000)->Arg(100000);
BENCHMARK(BM_NearMatches)->Arg(0)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
