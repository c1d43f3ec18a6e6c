// Edit distance, case-insensitive, between a name and each candidate.
#include "tools/NearMatch.h"

#include <algorithm>
#include <cctype>

namespace mmlkit_tool {
namespace {

// Finds the candidates closest to a name by an edit distance that ignores case, and words them as
// a question. NearMatches scores a candidate both whole and without its "m_" prefix, keeps the
// better score, and returns at most three different names, nearest first. DidYouMean joins these
// into one sentence, or returns an empty text when nothing is near. The cast to unsigned char is
// needed because tolower is undefined for negative values.
char Folded(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

std::size_t Distance(std::string_view a, std::string_view b) {
  // A single row of the distance table is reused: row[j] is the cost of turning the first i
  // characters of a into the first j of b. As the row is overwritten from the left, diagonal saves
  // the old value at j - 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "m_szMMLName" without "m_sz": the part a person is likely to type.
std::string_view WithoutPrefix(std::string_view candidate) {
  if (candidate.substr(0, 2) != "m_") return candidate;
  std::size_t start = 2;
  while (start < candidate.size() && std::islower(static_cast<unsigned char>(candidate[start]))) ++start;
  // When only lower-case letters follow "m_", as in "m_name", nothing would be left, so the whole
  // name is compared.
  return start < candidate.size() ? candidate.substr(start) : candidate;
}

}  // namespace

std::vector<std::string> NearMatches(std::string_view name, const std::vector<std::string>& candidates) {
  struct Scored {
    std::size_t distance;
    std::size_t order;
  };
  // A third of the name's letters may differ, and at least one.
  const std::size_t allowed = std::max<std::size_t>(1, name.size() / 3);
  std::vector<Scored> near;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::size_t distance = std::min(Distance(name, candidates[i]), Distance(name, WithoutPrefix(candidates[i])));
    if (distance <= allowed) near.push_back({distance, i});
  }
  // A stable sort leaves candidates of equal distance in the order they were given.
  std::stable_sort(near.begin(), near.end(), [](const Scored& a, const Scored& b) { return a.distance < b.distance; });
  std::vector<std::string> result;
  for (const Scored& scored : near) {
    const std::string& candidate = candidates[scored.order];
    // Repeats are dropped before counting, so they don't use up one of the three places.
    if (std::find(result.begin(), result.end(), candidate) != result.end()) continue;
    result.push_back(candidate);
    if (result.size() == 3) break;
  }
  return result;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  const std::vector<std::string> near = NearMatches(name, candidates);
  if (near.empty()) return std::string();
  std::string text = "did you mean ";
  for (std::size_t i = 0; i < near.size(); ++i) {
    if (i > 0) text += i + 1 == near.size() ? " or " : ", ";
    text += '"' + near[i] + '"';
  }
  return text + "?";
}

}  // namespace mmlkit_tool
