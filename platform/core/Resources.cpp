// The resource chain: the host's string table, then the registered modules.
#include "platform/core/Resources.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// A local static is built on first use, so a module that registers while other statics are still
// being initialised finds the table and the chain ready.
CStringTable& HostTable() {
  static CStringTable table;
  return table;
}

std::vector<CDynLinkLibrary*>& Chain() {
  static std::vector<CDynLinkLibrary*> chain;
  return chain;
}

// Moved only as the host installs its strings and modules join or leave
// the chain; read by every thread that writes commands.
std::atomic<UINT> g_revision{0};

}  // namespace

void AFXAPI AfxSetHostStringTable(const CStringTable& table) {
  HostTable() = table;
  // Counted after the table is in place: a reader that sees the new count through the acquire load
  // also sees the new strings.
  ++g_revision;
}

const CStringTable& AFXAPI AfxGetHostStringTable() { return HostTable(); }

UINT AFXAPI AfxGetStringResourceRevision() { return g_revision.load(std::memory_order_acquire); }

// The host's table is asked first, so it can override a module's text for the same id. Among the
// modules the one registered earliest wins.
BOOL AFXAPI AfxLoadStringResource(UINT nID, CString& text) {
  const CStringTable& host = HostTable();
  auto found = host.find(nID);
  if (found != host.end()) {
    text = found->second;
    return TRUE;
  }
  for (const CDynLinkLibrary* library : Chain()) {
    if (library->m_pModule == nullptr) continue;
    auto own = library->m_pModule->strings.find(nID);
    if (own != library->m_pModule->strings.end()) {
      text = own->second;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  // A repeated call succeeds but keeps the handles of the first one.
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.bInitialized = TRUE;
  return TRUE;
}

// With bAll, every module on the chain goes, as at the end of the process.
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
  // The modules are gathered first because the CDynLinkLibrary destructor erases its entry from
  // the chain, which would invalidate the loop's iterator if the deletion happened there.
  std::vector<CDynLinkLibrary*> owned;
  for (CDynLinkLibrary* library : Chain()) {
    if (bAll || library->m_pModule == &state) owned.push_back(library);
  }
  for (CDynLinkLibrary* library : owned) delete library;
  state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pModule(&state) {
  // The chain holds a plain pointer to this object, and the object one to the module's state, so
  // the state has to outlive the registration. The destructor takes the entry out again.
  Chain().push_back(this);
  ++g_revision;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  std::vector<CDynLinkLibrary*>& chain = Chain();
  chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
  ++g_revision;
}

int AFXAPI AfxGetDynLinkLibraryCount() { return static_cast<int>(Chain().size()); }

CDynLinkLibrary* AFXAPI AfxGetDynLinkLibrary(int nIndex) {
  // An index outside the chain gives null. Indexes shift down when an earlier module leaves, so
  // they should not be kept.
  if (nIndex < 0 || nIndex >= AfxGetDynLinkLibraryCount()) return nullptr;
  return Chain()[static_cast<std::size_t>(nIndex)];
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CResourceException, CException)

void AFXAPI AfxThrowResourceException() { throw new CResourceException(); }
