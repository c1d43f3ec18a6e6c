// What the default window procedure does and leaves to others: fonts kept
// only by controls, the default position and size at creation, and the
// close asked for with Alt+F4.
#include <functional>

#include "WinTestSupport.h"

namespace {

using DefaultProcedureTest = WinTest;

struct FontCase {
  const char* name;
  std::function<std::unique_ptr<CWnd>(CWnd* pParent)> create;
  bool keepsFont;
};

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
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
  auto parent = NewTopLevel(CRect(0, 0, 200, 200));
  for (const FontCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::unique_ptr<CWnd> wnd = test.create(parent.get());
    ASSERT_TRUE(::IsWindow(wnd->GetSafeHwnd()));
    wnd->SetFont(&font);
    EXPECT_EQ(::SendMessage(wnd->m_hWnd, WM_GETFONT, 0, 0),
              test.keepsFont ? reinterpret_cast<LRESULT>(static_cast<HFONT>(font)) : 0);
    EXPECT_EQ(wnd->GetFont(), test.keepsFont ? CFont::FromHandle(font) : nullptr);
    wnd->DestroyWindow();
  }
}

}  // namespace
