// Edit distance, case-insensitive and bounded, between a name and each
// candidate.
#include "tools/definitions/NearMatch.h"

#include <algorithm>
#include <cctype>

namespace mmlkit_tool {
namespace {

// More changes than this never make a near match.
constexpr std::size_t kMostChanges = 8;

char Folded(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

// The edit distance of a and b when it is at most bound, else bound + 1: a
// letter put in, left out or changed, or two neighbouring letters swapped,
// counts as one change ("lsit" is one change from "list"). Only the cells
// within bound of the diagonal can stay within it, so a comparison costs
// the shorter length times the bound, and none at all when the lengths
// alone differ by more.
std::size_t BoundedDistance(std::string_view a, std::string_view b, std::size_t bound) {
  if (a.size() > b.size()) std::swap(a, b);
  const std::size_t beyond = bound + 1;
  if (b.size() - a.size() > bound) return beyond;
  // The rows of a's letters i - 2, i - 1 and i, in one block.
  const std::size_t width = b.size() + 1;
  std::vector<std::size_t> rows(3 * width, beyond);
  std::size_t* twoBack = rows.data();
  std::size_t* previous = twoBack + width;
  std::size_t* row = previous + width;
  for (std::size_t j = 0; j <= std::min(b.size(), bound); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t first = i > bound ? i - bound : 1;
    const std::size_t last = std::min(b.size(), i + bound);
    row[first - 1] = first == 1 && i <= bound ? i : beyond;
    std::size_t least = row[first - 1];
    const char letter = Folded(a[i - 1]);
    const char before = i > 1 ? Folded(a[i - 2]) : '\0';
    for (std::size_t j = first; j <= last; ++j) {
      std::size_t cost = std::min({previous[j] + 1, row[j - 1] + 1,
                                   previous[j - 1] + (letter == Folded(b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && letter == Folded(b[j - 2]) && before == Folded(b[j - 1])) {
        cost = std::min(cost, twoBack[j - 2] + 1);
      }
      row[j] = std::min(cost, beyond);
      least = std::min(least, row[j]);
    }
    // The cell past the band is never written and stays beyond the bound.
    if (last < b.size()) row[last + 1] = beyond;
    if (least > bound) return beyond;
    std::size_t* const oldest = twoBack;
    twoBack = previous;
    previous = row;
    row = oldest;
  }
  return previous[b.size()];
}

// "m_szMMLName" without "m_sz": the part a person is likely to type.
std::string_view WithoutPrefix(std::string_view candidate) {
  if (candidate.substr(0, 2) != "m_") return candidate;
  std::size_t start = 2;
  while (start < candidate.size() && std::islower(static_cast<unsigned char>(candidate[start]))) ++start;
  return start < candidate.size() ? candidate.substr(start) : candidate;
}

}  // namespace

std::vector<std::string> NearMatches(std::string_view name, const std::vector<std::string>& candidates) {
  struct Scored {
    std::size_t distance;
    std::size_t order;
  };
  // A third of the name's letters may differ, at least one and at most
  // kMostChanges, which bounds the cost of a long name.
  const std::size_t allowed = std::max<std::size_t>(1, std::min(name.size() / 3, kMostChanges));
  std::vector<Scored> near;
  // Nothing typed is near nothing: any one-letter candidate would pass.
  if (name.empty()) return std::vector<std::string>();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::size_t distance = std::min(BoundedDistance(name, candidates[i], allowed),
                                          BoundedDistance(name, WithoutPrefix(candidates[i]), allowed));
    if (distance <= allowed) near.push_back({distance, i});
  }
  std::stable_sort(near.begin(), near.end(), [](const Scored& a, const Scored& b) { return a.distance < b.distance; });
  std::vector<std::string> result;
  for (const Scored& scored : near) {
    const std::string& candidate = candidates[scored.order];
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
