// The one header through which the library reaches the platform: the
// stand-in for MFC, Win32 and the common controls.
#pragma once

#include "platform/core/Types.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Collections.h"
#include "platform/core/Resources.h"
#include "platform/core/OleDateTime.h"
