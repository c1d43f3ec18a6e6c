// Repainting the window tree and taking its drawing records.
#include "tools/edit/WindowDrawing.h"

#include <algorithm>

namespace mmlkit_tool {
namespace {

// Visible windows in painting order, each with the screen area it may
// draw on.
void Collect(HWND hWnd, const CRect& parentClip, std::vector<DrawnWindow>& windows) {
  if (!::IsWindowVisible(hWnd)) return;
  DrawnWindow window{hWnd, CRect(), CRect(), (::GetWindowLong(hWnd, GWL_STYLE) & WS_BORDER) != 0, {}};
  window.popup = (::GetWindowLong(hWnd, GWL_STYLE) & WS_POPUP) != 0;
  ::GetWindowRect(hWnd, &window.windowRect);
  CRect client;
  ::GetClientRect(hWnd, &client);
  CPoint origin(0, 0);
  ::ClientToScreen(hWnd, &origin);
  client.OffsetRect(origin);
  window.clipRect.IntersectRect(&client, &parentClip);
  windows.push_back(window);
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  const CRect clip = windows.back().clipRect;
  for (auto child = children.rbegin(); child != children.rend(); ++child) Collect(*child, clip, windows);
}

std::vector<DrawnWindow> CollectAll() {
  std::vector<HWND> tops;
  for (HWND top = ::GetTopWindow(nullptr); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT)) tops.push_back(top);
  std::vector<DrawnWindow> windows;
  const CRect everywhere(-100000, -100000, 100000, 100000);
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) Collect(*top, everywhere, windows);
  return windows;
}

// The lines of a DrawText call as TextOut calls, laid out as DrawText lays
// them out.
void AddTextLines(HWND hWnd, const CDrawCall& call, std::vector<CDrawCall>& calls) {
  LOGFONT logFont{};
  if (call.hFont == nullptr || ::GetObject(call.hFont, sizeof logFont, &logFont) == 0) logFont.lfHeight = 0;
  TEXTMETRIC metrics{};
  AfxFontMetrics(logFont, metrics);
  std::vector<CString> lines;
  const HDC hDC = ::GetDC(hWnd);
  if (call.hFont != nullptr) ::SelectObject(hDC, call.hFont);
  lines = AfxBreakTextLines(hDC, call.text, call.text.GetLength(), call.rect.Width(), call.format);
  ::ReleaseDC(hWnd, hDC);
  const int height = std::max<LONG>(1, metrics.tmHeight);
  int top = call.rect.top;
  if ((call.format & DT_SINGLELINE) != 0 && (call.format & DT_VCENTER) != 0) {
    top += (call.rect.Height() - height) / 2;
  } else if ((call.format & DT_SINGLELINE) != 0 && (call.format & DT_BOTTOM) != 0) {
    top = call.rect.bottom - height;
  }
  for (const CString& text : lines) {
    const int width = AfxTextWidth(logFont, text, text.GetLength());
    int left = call.rect.left;
    if ((call.format & DT_CENTER) != 0) left += (call.rect.Width() - width) / 2;
    if ((call.format & DT_RIGHT) != 0) left = call.rect.right - width;
    CDrawCall line = call;
    line.kind = CDrawKind::TextOut;
    line.text = text;
    line.rect = CRect(left, top, left + width, top + height);
    calls.push_back(line);
    top += height;
  }
}

}  // namespace

bool IsLyingOver(const DrawnWindow& window, int lineHeight) {
  // A bordered editor of one line is a line and its border high.
  return window.bordered && (window.popup || 2 * window.windowRect.Height() > 3 * lineHeight);
}

std::vector<DrawnWindow> RepaintWindows() {
  for (const DrawnWindow& window : CollectAll()) {
    AfxClearDrawCalls(window.hWnd);
    ::InvalidateRect(window.hWnd, nullptr, TRUE);
    ::UpdateWindow(window.hWnd);
  }
  // Painting may move windows (a combo box sizes its list when it colours
  // it), so the tree is taken again.
  std::vector<DrawnWindow> windows = CollectAll();
  for (DrawnWindow& window : windows) {
    CPoint client(0, 0);
    ::ClientToScreen(window.hWnd, &client);
    for (const CDrawCall& recorded : AfxGetDrawCalls(window.hWnd)) {
      CDrawCall call = recorded;
      const CPoint origin = call.bWindowDC ? window.windowRect.TopLeft() : client;
      // A line's rectangle holds its two ends, which move alike.
      call.rect.OffsetRect(origin);
      if (call.kind == CDrawKind::DrawText) {
        AddTextLines(window.hWnd, call, window.calls);
      } else {
        window.calls.push_back(call);
      }
    }
  }
  return windows;
}

}  // namespace mmlkit_tool
