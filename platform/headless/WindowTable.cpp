// Window records keyed by handle; handles are never reused.
#include "platform/headless/WindowTable.h"

#include <algorithm>
#include <map>

// Keeps one process-wide map that owns the window records, plus the list of top-level handles.
// Adding a window makes only its map entry; entering the handle in a sibling list is left to the
// caller, while removal takes it out of that list. Each record has its own heap allocation, so its
// address holds until that window is removed.
void CWindowExtra::DescribeState(CString& /*text*/) const {}

namespace {

struct Table {
  // Ordered by handle, which is creation order.
  std::map<UINT_PTR, std::unique_ptr<CWindowState>> windows;
  std::vector<HWND> topLevel;
  // Starts above zero because a null handle means no window; the first two windows get 0x10000 and
  // 0x10004.
  UINT_PTR nextHandle = 0x10000;
};

Table& TheTable() {
  static Table table;
  return table;
}

UINT_PTR Key(HWND hWnd) { return reinterpret_cast<UINT_PTR>(hWnd); }

}  // namespace

CWindowState* AFXAPI AfxLookUpWindow(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  Table& table = TheTable();
  auto found = table.windows.find(Key(hWnd));
  return found != table.windows.end() ? found->second.get() : nullptr;
}

CWindowState& AFXAPI AfxAddWindow() {
  Table& table = TheTable();
  auto state = std::make_unique<CWindowState>();
  state->hWnd = reinterpret_cast<HWND>(table.nextHandle);
  table.nextHandle += 4;
  // Bound before the move below leaves state null.
  CWindowState& added = *state;
  table.windows.emplace(Key(added.hWnd), std::move(state));
  return added;
}

void AFXAPI AfxRemoveWindow(HWND hWnd) {
  Table& table = TheTable();
  auto found = table.windows.find(Key(hWnd));
  if (found == table.windows.end()) return;
  // Must run while the record is still in the table, since the parent is found through it.
  std::vector<HWND>* siblings = AfxSiblingsOf(hWnd);
  if (siblings != nullptr) siblings->erase(std::remove(siblings->begin(), siblings->end(), hWnd), siblings->end());
  // The record may hold the last reference to control state whose
  // destructor looks windows up, so it is unlinked before it is freed.
  std::unique_ptr<CWindowState> removed = std::move(found->second);
  table.windows.erase(found);
}

std::vector<HWND>& AFXAPI AfxTopLevelWindows() { return TheTable().topLevel; }

std::vector<HWND>* AFXAPI AfxSiblingsOf(HWND hWnd) {
  CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return nullptr;
  // Only the parent decides this; an owned window without a parent counts as top-level.
  if (state->hWndParent == nullptr) return &TheTable().topLevel;
  CWindowState* parent = AfxLookUpWindow(state->hWndParent);
  return parent != nullptr ? &parent->children : nullptr;
}

// Returns a copy, so windows may be destroyed while the caller walks it.
std::vector<HWND> AFXAPI AfxAllWindows() {
  std::vector<HWND> all;
  for (const auto& entry : TheTable().windows) all.push_back(entry.second->hWnd);
  return all;
}

BOOL AFXAPI AfxWindowsOfClassExist(const CString& className) {
  for (const auto& entry : TheTable().windows) {
    // A new record has no class until one is set, hence the null test.
    if (entry.second->pClass != nullptr && entry.second->pClass->className.CompareNoCase(className) == 0) return TRUE;
  }
  return FALSE;
}
