// What the tests read from or put into the platform beyond its windows, on
// either window API: the beeps, the clipboard, a combo box's list.
#pragma once

#include <vector>

#include "platform/afx.h"

namespace testhost {

// The beeps given since the last clear, in order. Our layer records them;
// the real system keeps no record, so there the answer is false and a note
// says that the assertion on them is skipped.
bool RecordedBeeps(std::vector<UINT>* pBeeps);
void ClearRecordedBeeps();

// Replaces the clipboard's contents with a text.
void PutTextOnClipboard(LPCTSTR lpszText);

// The drop-down list window of a combo box, or null.
HWND ComboListWindow(HWND hWndCombo);

}  // namespace testhost
