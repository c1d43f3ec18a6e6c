// The window tree snapshot.
#include "platform/testing/WindowSnapshot.h"

#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

// A text in double quotes on one line: line breaks are written as \n.
CString Quoted(const CString& text) {
  CString quoted = text;
  quoted.Replace("\r\n", "\\n");
  quoted.Replace("\n", "\\n");
  return "\"" + quoted + "\"";
}

void Describe(HWND hWnd, int depth, CString& out) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return;
  CString line(' ', 2 * depth);
  line += state->pClass->className;
  line += " \"" + state->text + "\"";
  CString part;
  if ((state->style & WS_CHILD) != 0) {
    part.Format(" id=%u", static_cast<UINT>(state->id));
    line += part;
  }
  part.Format(" (%d,%d)-(%d,%d) style=0x%08X", static_cast<int>(state->rectWindow.left),
              static_cast<int>(state->rectWindow.top), static_cast<int>(state->rectWindow.right),
              static_cast<int>(state->rectWindow.bottom), static_cast<UINT>(state->style));
  line += part;
  if (state->exStyle != 0) {
    part.Format(" ex=0x%08X", static_cast<UINT>(state->exStyle));
    line += part;
  }
  line += IsWindowVisible(hWnd) ? " visible" : " hidden";
  if ((state->style & WS_DISABLED) != 0) line += " disabled";
  if (GetFocus() == hWnd) line += " focus";
  if (GetActiveWindow() == hWnd) line += " active";
  if (state->extra != nullptr) {
    state->extra->DescribeState(line);
  } else {
    // A window without state of its own shows what its last paint wrote.
    const std::vector<CString> painted = AfxGetPaintedTexts(hWnd);
    for (std::size_t i = 0; i < painted.size(); ++i) line += (i == 0 ? " painted=" : ",") + Quoted(painted[i]);
  }
  out += line + "\n";
  const std::vector<HWND> children = state->children;
  for (HWND child : children) Describe(child, depth + 1, out);
}

}  // namespace

CString AFXAPI AfxSnapshotWindowTree(HWND hWndRoot) {
  CString out;
  if (hWndRoot != nullptr) {
    Describe(hWndRoot, 0, out);
    return out;
  }
  const std::vector<HWND> windows = AfxTopLevelWindows();
  for (HWND hWnd : windows) Describe(hWnd, 0, out);
  return out;
}
