// The tests' reach into the platform beyond its windows.
#include "tests/support/PlatformAids.h"

#include <cstring>
#include <iostream>

namespace testhost {

#ifdef MMLKIT_SYSTEM_WINDOW_API

// False tells the caller to skip its check; the list is left untouched.
bool RecordedBeeps(std::vector<UINT>* /*pBeeps*/) {
  std::cout << "[   NOTE   ] the real system keeps no record of beeps: that assertion is skipped\n";
  return false;
}

void ClearRecordedBeeps() {}

void PutTextOnClipboard(LPCTSTR lpszText) {
  const std::size_t size = std::strlen(lpszText) + 1;
  // The clipboard takes movable global memory only, and the size includes the terminating null
  // that CF_TEXT needs.
  HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE, size);
  if (hText == nullptr) return;
  std::memcpy(GlobalLock(hText), lpszText, size);
  GlobalUnlock(hText);
  if (OpenClipboard(nullptr)) {
    // Emptying must come before SetClipboardData, since it clears the old formats.
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (SetClipboardData(CF_TEXT, hText) != nullptr) hText = nullptr;
    CloseClipboard();
  }
  // Still set only if the clipboard did not open or refused the data; otherwise the block is no
  // longer ours to free.
  if (hText != nullptr) GlobalFree(hText);
}

HWND ComboListWindow(HWND hWndCombo) {
  COMBOBOXINFO info = {};
  // GetComboBoxInfo fails unless the size is filled in first.
  info.cbSize = sizeof(info);
  return GetComboBoxInfo(hWndCombo, &info) ? info.hwndList : nullptr;
}

#else

bool RecordedBeeps(std::vector<UINT>* pBeeps) {
  *pBeeps = AfxGetBeeps();
  return true;
}

void ClearRecordedBeeps() { AfxClearBeeps(); }

void PutTextOnClipboard(LPCTSTR lpszText) { AfxSetClipboardText(lpszText); }

HWND ComboListWindow(HWND hWndCombo) { return AfxGetComboListWindow(hWndCombo); }

#endif

}  // namespace testhost
