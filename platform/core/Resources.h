// Host string resources and extension-module registration.
//
// A host installs its string table once; CString::LoadString looks texts up
// there. Installed, the table is only read, so threads may load strings at
// once; installing a table or registering a module while another thread
// loads strings needs the host's own lock.
//
// The library registers itself as an extension module when it is loaded
// (AfxInitExtensionModule, then a CDynLinkLibrary), which puts its module on
// the resource chain that look-ups search after the host's own table, and
// ends the registration when it is unloaded.
#pragma once

#include <map>

#include "platform/core/Object.h"
#include "platform/core/String.h"

// The host's string table: resource id to text.
typedef std::map<UINT, CString> CStringTable;

// Installs (or, with an empty table, removes) the host application's strings.
AFX_EXT_API void AFXAPI AfxSetHostStringTable(const CStringTable& table);
AFX_EXT_API const CStringTable& AFXAPI AfxGetHostStringTable();

// Looks a string up along the resource chain; sets text and returns TRUE when
// found, leaves text unchanged and returns FALSE otherwise.
AFX_EXT_API BOOL AFXAPI AfxLoadStringResource(UINT nID, CString& text);

// Counts the changes of what look-ups find: a host table installed, a module
// joining or leaving the chain. Something computed from a string stays good
// while the count stays the same. A module's own strings are fixed while it
// is on the chain.
AFX_EXT_API UINT AFXAPI AfxGetStringResourceRevision();

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
  // Strings of the module itself; this library has none.
  CStringTable strings;
};

AFX_EXT_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
AFX_EXT_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// A module on the application's resource chain. Created with new by the
// module's entry point; AfxTermExtensionModule deletes it.
class AFX_EXT_CLASS CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
  ~CDynLinkLibrary() override;
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  const AFX_EXTENSION_MODULE* m_pModule;
};

// The modules currently on the resource chain, in registration order.
AFX_EXT_API int AFXAPI AfxGetDynLinkLibraryCount();
AFX_EXT_API CDynLinkLibrary* AFXAPI AfxGetDynLinkLibrary(int nIndex);

// Resource exception, thrown where a resource such as a window class cannot
// be obtained.
class AFX_EXT_CLASS CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  // Exceptions are thrown as pointers; the handler deletes them.
  void Delete() { delete this; }
};

class AFX_EXT_CLASS CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] AFX_EXT_API void AFXAPI AfxThrowResourceException();
