// The thread's computer-based-training hooks, newest first. Handles are
// never reused, so a hook removed during a call is simply not found again.
#include "platform/headless/Hooks.h"

#include <algorithm>
#include <vector>

namespace {

struct Hook {
  HHOOK hHook;
  HOOKPROC proc;
};

struct Chain {
  std::vector<Hook> hooks;
  UINT_PTR nextHandle = 0x00060000;
};

Chain& TheChain() {
  static Chain chain;
  return chain;
}

// Calls the hook at index in the chain; 0 past its end.
LRESULT CallFrom(std::size_t index, int nCode, WPARAM wParam, LPARAM lParam) {
  const std::vector<Hook>& hooks = TheChain().hooks;
  if (index >= hooks.size()) return 0;
  return hooks[index].proc(nCode, wParam, lParam);
}

}  // namespace

DWORD WINAPI GetCurrentThreadId() { return 1; }

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE /*hmod*/, DWORD /*dwThreadId*/) {
  if (idHook != WH_CBT || lpfn == nullptr) return nullptr;
  Chain& chain = TheChain();
  const HHOOK hHook = reinterpret_cast<HHOOK>(chain.nextHandle++);
  chain.hooks.insert(chain.hooks.begin(), Hook{hHook, lpfn});
  return hHook;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
  std::vector<Hook>& hooks = TheChain().hooks;
  const auto found = std::find_if(hooks.begin(), hooks.end(), [hhk](const Hook& hook) { return hook.hHook == hhk; });
  if (found == hooks.end()) return FALSE;
  hooks.erase(found);
  return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
  const std::vector<Hook>& hooks = TheChain().hooks;
  const auto found = std::find_if(hooks.begin(), hooks.end(), [hhk](const Hook& hook) { return hook.hHook == hhk; });
  if (found == hooks.end()) return 0;
  return CallFrom(static_cast<std::size_t>(found - hooks.begin()) + 1, nCode, wParam, lParam);
}

LRESULT AFXAPI AfxCallCbtHooks(int nCode, WPARAM wParam, LPARAM lParam) { return CallFrom(0, nCode, wParam, lParam); }

void AFXAPI AfxResetHooks() { TheChain().hooks.clear(); }
