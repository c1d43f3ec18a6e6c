// What the default window procedure does and leaves to others: fonts kept
// only by controls, the default position and size at creation, and the
// close asked for with Alt+F4.
#include <functional>
#include <vector>

#include "WinTestSupport.h"

namespace {

using DefaultProcedureTest = WinTest;

// One row of the font table. The factory returns a plain CWnd pointer, so that top-level windows,
// children and controls of different classes run through the same loop.
struct FontCase {
  const char* name;
  std::function<std::unique_ptr<CWnd>(CWnd* pParent)> create;
  bool keepsFont;
};

// Checks with EXPECT, because a function that returns a value cannot use ASSERT. A failed creation
// still returns the object, and the caller's IsWindow check stops the test there.
template <typename Control>
std::unique_ptr<CWnd> NewControl(CWnd* pParent, DWORD dwStyle) {
  auto control = std::make_unique<Control>();
  EXPECT_TRUE(control->Create(WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 80, 60), pParent, 2));
  return control;
}

TEST_F(DefaultProcedureTest, OnlyControlsKeepTheFontTheyAreGiven) {
  const FontCase cases[] = {
      {"a top-level window of MFC's class", [](CWnd*) { return NewTopLevel(CRect(0, 0, 40, 40)); }, false},
      {"a child of MFC's class", [](CWnd* pParent) { return NewChild(pParent, CRect(0, 0, 10, 10)); }, false},
      {"an edit", [](CWnd* pParent) { return NewControl<CEdit>(pParent, ES_AUTOHSCROLL); }, true},
      {"a list box", [](CWnd* pParent) { return NewControl<CListBox>(pParent, LBS_NOTIFY); }, true},
      {"a combo box", [](CWnd* pParent) { return NewControl<CComboBox>(pParent, CBS_DROPDOWNLIST); }, true},
  };
  // Declared before the parent and so destroyed after it: a control does not own the font it is
  // given, and the handle must stay valid while a window may use it.
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
  auto parent = NewTopLevel(CRect(0, 0, 200, 200));
  for (const FontCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::unique_ptr<CWnd> wnd = test.create(parent.get());
    ASSERT_TRUE(::IsWindow(wnd->GetSafeHwnd()));
    wnd->SetFont(&font);
    // Asks with the raw message first, so that the window procedure's own answer is seen. GetFont
    // then wraps the same handle, and an answer of 0 has to come back as nullptr.
    EXPECT_EQ(::SendMessage(wnd->m_hWnd, WM_GETFONT, 0, 0),
              test.keepsFont ? reinterpret_cast<LRESULT>(static_cast<HFONT>(font)) : 0);
    EXPECT_EQ(wnd->GetFont(), test.keepsFont ? CFont::FromHandle(font) : nullptr);
    wnd->DestroyWindow();
  }
}

struct DefaultPlaceCase {
  const char* name;
  DWORD style;
  bool child;
  bool defaultSize;
};

TEST_F(DefaultProcedureTest, TheDefaultPlaceAndSizeAreForOverlappedWindowsOnly) {
  const DefaultPlaceCase cases[] = {
      {"an overlapped window", WS_OVERLAPPEDWINDOW, false, true},
      {"a pop-up", WS_POPUP | WS_BORDER, false, false},
      {"a child", WS_CHILD | WS_BORDER, true, false},
  };
  auto parent = NewTopLevel(CRect(10, 10, 210, 210));
  for (const DefaultPlaceCase& test : cases) {
    SCOPED_TRACE(test.name);
    CWnd wnd;
    // All four values are CW_USEDEFAULT. For the pop-up and the child they count as zero, which
    // gives the empty rectangle expected below.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "default", test.style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, test.child ? parent->m_hWnd : nullptr, nullptr, nullptr));
    CRect rect;
    wnd.GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates. Without this step the child's rectangle would
    // carry the parent's place on the screen and could not equal (0,0,0,0).
    if (test.child) parent->ScreenToClient(&rect);
    if (test.defaultSize) {
      // The system chooses the size of an overlapped window, so no exact number can be expected
      // here.
      EXPECT_GT(rect.Width(), 0);
      EXPECT_GT(rect.Height(), 0);
    } else {
      EXPECT_EQ(rect, CRect(0, 0, 0, 0));
    }
    wnd.DestroyWindow();
  }
}

// Although it has WS_CHILD, an MDI child gets a default size, unlike the plain child in the table
// above. Both objects are made with new and not deleted here: MFC frame windows delete themselves
// when their window is destroyed, and destroying the frame takes the child with it.
TEST_F(DefaultProcedureTest, AnMDIChildGetsTheDefaultSize) {
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
  auto* child = new CMDIChildWnd;
  ASSERT_TRUE(child->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
  CRect rect;
  child->GetWindowRect(&rect);
  EXPECT_GT(rect.Width(), 0);
  EXPECT_GT(rect.Height(), 0);
  frame->DestroyWindow();
}

// A window that logs the keys it gets as the focus, the close commands and
// its destruction, and that may refuse to close.
class CClosingWnd : public CWnd {
 public:
  CClosingWnd(std::vector<CString>* pLog, LPCTSTR name, bool refuseClose = false)
      : m_pLog(pLog), m_name(name), m_refuseClose(refuseClose) {}

 protected:
  // Logs before it passes the message on. The default handling sends further messages from inside
  // this call, so logging afterwards would put "Close" ahead of the "SC_CLOSE" that caused it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    CString event;
    if (message == WM_SYSKEYDOWN && wParam != VK_MENU && ::GetFocus() == m_hWnd) {
      // The press of Alt is a WM_SYSKEYDOWN too. The condition leaves it out, so that the log
      // starts with F4, whose key code is 115.
      event.Format("SysKeyDown %u", static_cast<UINT>(wParam));
    } else if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
      event = "SC_CLOSE";
    } else if (message == WM_CLOSE) {
      event = "Close";
    } else if (message == WM_DESTROY) {
      event = "Destroy";
    }
    if (!event.IsEmpty()) m_pLog->push_back(m_name + " " + event);
    // The default handling of WM_CLOSE is what destroys the window, so returning without it is the
    // whole refusal.
    if (message == WM_CLOSE && m_refuseClose) return 0;
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::vector<CString>* m_pLog;
  CString m_name;
  bool m_refuseClose;
};

struct CloseKeyCase {
  const char* name;
  UINT modifiers;
  bool childHasFocus;
  bool refuseClose;
  std::vector<CString> log;
};

TEST_F(DefaultProcedureTest, AltF4ClosesTheTopLevelWindowThroughTheCloseCommand) {
  // A parent gets WM_DESTROY before its children, hence "top Destroy" ahead of "child Destroy". F4
  // without Alt arrives as WM_KEYDOWN, which the windows do not log, so its list is empty.
  const CloseKeyCase cases[] = {
      {"Alt+F4 in the top-level window", kAlt, false, false,
       {"top SysKeyDown 115", "top SC_CLOSE", "top Close", "top Destroy", "child Destroy"}},
      {"Alt+F4 in a child", kAlt, true, false,
       {"child SysKeyDown 115", "top SC_CLOSE", "top Close", "top Destroy", "child Destroy"}},
      {"a window that refuses to close", kAlt, false, true, {"top SysKeyDown 115", "top SC_CLOSE", "top Close"}},
      {"F4 alone", kNoModifiers, true, false, {}},
  };
  for (const CloseKeyCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<CString> log;
    CClosingWnd top(&log, "top", test.refuseClose);
    CClosingWnd child(&log, "child");
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 220, 160), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(10, 10, 60, 40), &top, 1));
    (test.childHasFocus ? child : top).SetFocus();
    CInputDriver input;
    input.TapKey(VK_F4, test.modifiers);
    EXPECT_EQ(log, test.log);
    // The window survives in two cases: nothing asked it to close, or it refused.
    EXPECT_EQ(::IsWindow(top.m_hWnd) != FALSE, test.log.empty() || test.refuseClose);
    // Comes after the log is compared, since it adds "Destroy" entries of its own for a window
    // still alive. The refusing window goes too, because DestroyWindow sends no WM_CLOSE.
    top.DestroyWindow();
  }
}

}  // namespace
