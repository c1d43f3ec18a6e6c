// The width of the widest entry of a list control, measured in the
// control's own font: the drop-down list editor and the check-list editor
// size their lists by it.
#pragma once

#include <functional>

#include "platform/afx.h"

namespace InPlaceEditing {

// The widest of nCount entries: each non-empty entry's text width plus the
// font's maximum character width and external leading; 0 when the control
// has no font. entryText reads entry i into its second argument.
long WidestEntryExtent(CWnd& control, int nCount, const std::function<void(int, CString&)>& entryText);

}  // namespace InPlaceEditing
