// What the window core's tests share: a fixture that resets the platform
// after each test, and small window classes that record what they receive.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/support/Wine.h"

// Rectangles, points and sizes as a failed assertion shows them.
inline void PrintTo(const CRect& rect, std::ostream* os) {
  *os << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* os) { *os << "(" << point.x << "," << point.y << ")"; }
inline void PrintTo(const CSize& size, std::ostream* os) { *os << size.cx << " x " << size.cy; }

class WinTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }

  // A top-level window of MFC's default class; the object destroys its
  // window when it goes.
  static std::unique_ptr<CWnd> NewTopLevel(const CRect& rect, DWORD dwStyle = WS_POPUP | WS_VISIBLE,
                                           DWORD dwExStyle = 0) {
    auto pWnd = std::make_unique<CWnd>();
    EXPECT_TRUE(pWnd->CreateEx(dwExStyle, nullptr, "top", dwStyle, rect, nullptr, 0));
    return pWnd;
  }
  // A child of MFC's default class.
  static std::unique_ptr<CWnd> NewChild(CWnd* pParent, const CRect& rect, UINT nID = 1, DWORD dwStyle = WS_VISIBLE) {
    auto pWnd = std::make_unique<CWnd>();
    EXPECT_TRUE(pWnd->Create(nullptr, "child", dwStyle, rect, pParent, nID));
    return pWnd;
  }
};

// A window object that deletes itself after its window is destroyed and
// says so through a flag.
class CSelfDeletingWnd : public CWnd {
 public:
  explicit CSelfDeletingWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
  ~CSelfDeletingWnd() override { *m_pDeleted = true; }

 protected:
  void PostNcDestroy() override { delete this; }

 private:
  bool* m_pDeleted;
};
