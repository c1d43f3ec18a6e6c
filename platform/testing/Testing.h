// The platform's testing aids in one header: the input driver, the message
// spy, the window snapshot and the reset. On the system's window API only
// the reset exists so far.
#pragma once

#include "platform/testing/PlatformReset.h"
#ifndef MMLKIT_SYSTEM_WINDOW_API
#include "platform/testing/InputDriver.h"
#include "platform/testing/MessageSpy.h"
#include "platform/testing/WindowSnapshot.h"
#endif
