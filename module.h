// The library's extension-module state, for hosts and tests that want to see
// its registration.
#pragma once

#include "platform/afx.h"

extern "C" AFX_EXT_API int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);
AFX_EXT_API const AFX_EXTENSION_MODULE& MmlkitGetExtensionModule();
