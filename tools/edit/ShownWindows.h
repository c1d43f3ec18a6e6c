// The edit action's windows shown on the system's screen (--show): brought
// to the front, drawn in full, their place on the screen told, and kept
// working until standard input ends or the window is closed, so that a
// person can look at them, or a picture of the screen can be taken. Only on the system's windows.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/edit/EditSession.h"

namespace mmlkit_tool {

// Writes "window LEFT TOP WIDTH HEIGHT" (the session's top-level window on
// the screen, in pixels) to out, then delivers the windows' messages until
// standard input ends or the window is closed; false with the reason when
// it cannot wait for that.
bool HoldShownWindows(EditSession& session, std::ostream& out, std::string& error);

}  // namespace mmlkit_tool
