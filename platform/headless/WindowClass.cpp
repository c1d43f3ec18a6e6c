// The class registry, with the platform's system classes registered on
// first use.
#include "platform/headless/WindowClass.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/headless/Styles.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"
#include "platform/headless/controls/ComboBoxWindow.h"
#include "platform/headless/controls/EditWindow.h"
#include "platform/headless/controls/ListBoxWindow.h"
#include "platform/testing/Faults.h"

namespace {

struct Registry {
  std::vector<std::unique_ptr<CWindowClassInfo>> classes;
  ATOM nextAtom = 0xC000;
};

// A class by its name, ignoring case, or by its atom (MAKEINTATOM).
CWindowClassInfo* Find(Registry& registry, LPCTSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  const bool byAtom = IS_INTRESOURCE(lpszClassName);
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(lpszClassName));
  for (const std::unique_ptr<CWindowClassInfo>& info : registry.classes) {
    if (byAtom ? info->atom == atom : info->className.CompareNoCase(lpszClassName) == 0) return info.get();
  }
  return nullptr;
}

// Class atoms lie from 0xC000 to 0xFFFF, as the platform's string atoms do.
// The next one after the last given that no class holds: atoms of removed
// classes come round again, and only a full table refuses a class.
ATOM FreeAtom(Registry& registry) {
  constexpr unsigned kFirst = 0xC000;
  constexpr unsigned kCount = 0x10000 - kFirst;
  for (unsigned step = 0; step < kCount; ++step) {
    const auto candidate = static_cast<ATOM>(kFirst + (registry.nextAtom - kFirst + step) % kCount);
    const bool taken =
        std::any_of(registry.classes.begin(), registry.classes.end(),
                    [candidate](const std::unique_ptr<CWindowClassInfo>& info) { return info->atom == candidate; });
    if (taken) continue;
    registry.nextAtom = static_cast<ATOM>(kFirst + (candidate - kFirst + 1) % kCount);
    return candidate;
  }
  return 0;
}

ATOM Add(Registry& registry, const WNDCLASS& fields, bool system, bool control) {
  auto info = std::make_unique<CWindowClassInfo>();
  info->fields = fields;
  info->className = fields.lpszClassName;
  info->menuName = fields.lpszMenuName;
  info->fields.lpszClassName = info->className;
  info->fields.lpszMenuName = fields.lpszMenuName != nullptr ? static_cast<LPCTSTR>(info->menuName) : nullptr;
  if (info->fields.lpfnWndProc == nullptr) info->fields.lpfnWndProc = &DefWindowProc;
  info->atom = FreeAtom(registry);
  if (info->atom == 0) return 0;
  info->system = system;
  info->control = control;
  registry.classes.push_back(std::move(info));
  return registry.classes.back()->atom;
}

Registry& TheRegistry() {
  static Registry registry = [] {
    Registry initial;
    WNDCLASS client{};
    client.lpfnWndProc = &AfxMDIClientWindowProc;
    client.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(12 + 1));  // COLOR_APPWORKSPACE + 1
    client.lpszClassName = WC_MDICLIENT;
    Add(initial, client, true, false);
    WNDCLASS mfc{};
    mfc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    mfc.lpfnWndProc = &DefWindowProc;
    mfc.lpszClassName = AFX_WND;
    Add(initial, mfc, true, false);
    return initial;
  }();
  // The standard controls' classes join once the registry exists, since
  // they register through it.
  static bool controlsRegistered = false;
  if (!controlsRegistered) {
    controlsRegistered = true;
    AfxRegisterEditClass();
    AfxRegisterComboBoxClasses();
    AfxRegisterListBoxClass();
  }
  return registry;
}

}  // namespace

ATOM WINAPI RegisterClass(const WNDCLASS* lpWndClass) {
  // A new class needs a name: an atom names only a class that exists.
  if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr || IS_INTRESOURCE(lpWndClass->lpszClassName) ||
      *lpWndClass->lpszClassName == '\0') {
    return 0;
  }
  if (AfxTakeClassRegistrationFault()) return 0;
  Registry& registry = TheRegistry();
  if (Find(registry, lpWndClass->lpszClassName) != nullptr) return 0;
  return Add(registry, *lpWndClass, false, false);
}

BOOL WINAPI UnregisterClass(LPCTSTR lpClassName, HINSTANCE /*hInstance*/) {
  Registry& registry = TheRegistry();
  CWindowClassInfo* info = Find(registry, lpClassName);
  if (info == nullptr || info->system) return FALSE;
  if (AfxWindowsOfClassExist(info->className)) return FALSE;
  registry.classes.erase(
      std::remove_if(registry.classes.begin(), registry.classes.end(),
                     [info](const std::unique_ptr<CWindowClassInfo>& entry) { return entry.get() == info; }),
      registry.classes.end());
  return TRUE;
}

BOOL WINAPI GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass) {
  const CWindowClassInfo* info = Find(TheRegistry(), lpClassName);
  if (info == nullptr) return FALSE;
  // A null instance asks for the system's classes. An application's class
  // is found through the instance that registered it (one registered with
  // none belongs to the program), a global class through any.
  const bool global = info->system || (info->fields.style & CS_GLOBALCLASS) != 0;
  if (!global && (hInstance == nullptr || (info->fields.hInstance != nullptr && info->fields.hInstance != hInstance))) {
    return FALSE;
  }
  if (lpWndClass != nullptr) *lpWndClass = info->fields;
  return TRUE;
}

BOOL AFXAPI AfxRegisterSystemClass(const WNDCLASS& wndClass) {
  if (wndClass.lpszClassName == nullptr || *wndClass.lpszClassName == '\0') return FALSE;
  Registry& registry = TheRegistry();
  if (Find(registry, wndClass.lpszClassName) == nullptr) Add(registry, wndClass, true, true);
  return TRUE;
}

void AFXAPI AfxResetWindowClasses() {
  Registry& registry = TheRegistry();
  registry.classes.erase(std::remove_if(registry.classes.begin(), registry.classes.end(),
                                        [](const std::unique_ptr<CWindowClassInfo>& entry) {
                                          return !entry->system && !AfxWindowsOfClassExist(entry->className);
                                        }),
                         registry.classes.end());
}

HCURSOR WINAPI LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName) {
  static const WORD kSystemCursors[] = {32512, 32513, 32514, 32515, 32644, 32645, 32649};
  if (hInstance != nullptr || !IS_INTRESOURCE(lpCursorName)) return nullptr;
  const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpCursorName));
  if (std::find(std::begin(kSystemCursors), std::end(kSystemCursors), id) == std::end(kSystemCursors)) return nullptr;
  // System cursors have handles of their own, apart from windows and GDI
  // objects.
  return reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(0x00050000u + id));
}

const CWindowClassInfo* AFXAPI AfxLookUpWindowClass(LPCTSTR lpszClassName) {
  return Find(TheRegistry(), lpszClassName);
}

int WINAPI GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr || lpClassName == nullptr || nMaxCount <= 0) return 0;
  const CString& name = state->pClass->className;
  const int length = std::min(name.GetLength(), nMaxCount - 1);
  std::memcpy(lpClassName, static_cast<LPCTSTR>(name), static_cast<std::size_t>(length));
  lpClassName[length] = '\0';
  return length;
}

ULONG_PTR WINAPI GetClassLongPtr(HWND hWnd, int nIndex) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr || nIndex != GCLP_WNDPROC) return 0;
  return reinterpret_cast<ULONG_PTR>(state->pClass->fields.lpfnWndProc);
}
