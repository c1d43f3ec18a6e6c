// What the tests of the edit, combo box and list boxes share: a fixture
// with a top-level parent window that records the notifications and
// colour requests its controls send it, and that puts the platform back to
// its starting state after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/platform/controls/Departures.h"
#include "tests/support/PlatformAids.h"

namespace controls_test {

// One message that reached the parent from a control.
struct CReceived {
  UINT message;
  // The notification code of WM_COMMAND; the kind of a colour request.
  UINT code;
  UINT id;
  HWND hWndFrom;
};

class CRecordingParent : public CWnd {
 public:
  std::vector<CReceived> received;

  // The WM_COMMAND notification codes received, in order.
  std::vector<UINT> Notifications() const {
    std::vector<UINT> codes;
    for (const CReceived& entry : received) {
      if (entry.message == WM_COMMAND) codes.push_back(entry.code);
    }
    return codes;
  }
  std::vector<UINT> NotificationsExcept(std::vector<UINT> ignored) const {
    std::vector<UINT> codes;
    for (UINT code : Notifications()) {
      bool skip = false;
      for (UINT other : ignored) skip = skip || other == code;
      if (!skip) codes.push_back(code);
    }
    return codes;
  }

  // Notifications that the control's own object did not claim through
  // reflection reach the parent's command routing.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    const MSG* current = GetCurrentMessage();
    if (current->message == WM_COMMAND && HIWORD(static_cast<UINT>(nCode)) == 0) {
      received.push_back(
          CReceived{WM_COMMAND, LOWORD(static_cast<UINT>(nCode)), nID, reinterpret_cast<HWND>(current->lParam)});
    }
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
      received.push_back(CReceived{message, message - WM_CTLCOLORMSGBOX, 0, reinterpret_cast<HWND>(lParam)});
    } else if (message == WM_DRAWITEM || message == WM_MEASUREITEM) {
      received.push_back(CReceived{message, 0, static_cast<UINT>(wParam), nullptr});
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = std::make_unique<CRecordingParent>();
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
  }
  void TearDown() override {
    parent.reset();
    testhost::EmptyTheClipboard();
    AfxResetPlatform();
  }

  // A point of a window's client area on the screen.
  static CPoint OnScreen(const CWnd& wnd, int x, int y) { return CInputDriver::ScreenPoint(&wnd, CPoint(x, y)); }

  std::unique_ptr<CRecordingParent> parent;
  CInputDriver input;
};

}  // namespace controls_test
