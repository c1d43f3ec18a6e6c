// The platform's testing aids in one header: the input driver, the message
// spy, the window snapshot and the reset.
#pragma once

#include "platform/testing/InputDriver.h"
#include "platform/testing/MessageSpy.h"
#include "platform/testing/PlatformReset.h"
#include "platform/testing/WindowSnapshot.h"
