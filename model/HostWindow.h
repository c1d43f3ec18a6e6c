// The host window that the model and the command send their requests to.
// Library-internal.
#pragma once

#include "platform/afx.h"

// The active MDI child of the calling thread's main window. Null without an
// application thread or a main window, with a main window that is not an MDI
// frame, or without an active child.
CWnd* GetActiveHostChild();
