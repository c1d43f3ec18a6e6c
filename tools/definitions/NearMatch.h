// Suggestions for misspelt names: the candidates closest to a name that
// matched nothing, for error messages such as "did you mean ...?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mmlkit_tool {

// The candidates nearest to name, nearest first, at most three. A candidate
// counts as near when few letters need changing (case aside), either in its
// whole form or without its "m_" and type prefix, so that "mmlName" finds
// "m_szMMLName". An empty name has none.
std::vector<std::string> NearMatches(std::string_view name, const std::vector<std::string>& candidates);

// "did you mean "a" or "b"?" for the near matches, or an empty text.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace mmlkit_tool
