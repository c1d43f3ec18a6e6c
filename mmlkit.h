// Umbrella header: every exported class of the library.
#pragma once

#include "platform/afx.h"
#include "host/HostContract.h"
#include "module.h"
