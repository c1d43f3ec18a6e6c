// Puts the whole platform back to its starting state between tests: every
// window destroyed, the queue emptied, the clock at 0, no hook, focus, capture or
// pressed key, default metrics and colours, no application class, no
// injected fault and no record of drawing or beeps.
#pragma once

#include "platform/core/Types.h"

AFX_EXT_API void AFXAPI AfxResetPlatform();
