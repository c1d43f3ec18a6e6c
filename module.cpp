// The module entry point: registers the library as an extension module of
// the host when it is loaded, so that its classes join the host's and string
// look-ups are answered from the host's resources, and ends the registration
// when it is unloaded.
#include "module.h"

namespace {

AFX_EXTENSION_MODULE g_mmlkitModule;

}  // namespace

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_mmlkitModule, hInstance)) return 0;
    new CDynLinkLibrary(g_mmlkitModule);  // the resource chain owns it
  } else if (dwReason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_mmlkitModule);
  }
  return 1;
}

const AFX_EXTENSION_MODULE& MmlkitGetExtensionModule() { return g_mmlkitModule; }

// On Windows the loader calls the entry point of mmlkit.dll. Elsewhere, and
// where the library is linked statically, loading and unloading drive it as
// the loader's attach and detach notifications do.
#if !defined(_WIN32) || defined(MMLKIT_STATIC)
namespace {

struct ModuleLifetime {
  ModuleLifetime() { DllMain(reinterpret_cast<HINSTANCE>(&g_mmlkitModule), DLL_PROCESS_ATTACH, nullptr); }
  ~ModuleLifetime() { DllMain(reinterpret_cast<HINSTANCE>(&g_mmlkitModule), DLL_PROCESS_DETACH, nullptr); }
  ModuleLifetime(const ModuleLifetime&) = delete;
  ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

// Constructed after the resource chain it registers with, so destroyed first.
const ModuleLifetime g_moduleLifetime;

}  // namespace
#endif
