// The platform's testing aids in one header: the input driver, the message
// spy, the window snapshot and the reset. On the system's window API the
// input driver does not exist yet.
#pragma once

#include "platform/testing/MessageSpy.h"
#include "platform/testing/PlatformReset.h"
#include "platform/testing/WindowSnapshot.h"
#ifndef MMLKIT_SYSTEM_WINDOW_API
#include "platform/testing/InputDriver.h"
#endif
