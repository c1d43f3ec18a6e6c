// Window classes: registration, look-up, injected failures, and the class
// fields that windows use.
#include "WinTestSupport.h"

namespace {

using WndClassTest = WinTest;

LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return 1234;
  return DefWindowProc(hWnd, message, wParam, lParam);
}

WNDCLASS TipClass() {
  WNDCLASS wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = &CountingProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(32512));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_INFOBK + 1));
  wc.lpszClassName = "XTestTip";
  return wc;
}

TEST_F(WndClassTest, RegisteredFieldsAreReadBackAndTheNameIgnoresCase) {
  WNDCLASS wc = TipClass();
  EXPECT_TRUE(AfxRegisterClass(&wc));
  WNDCLASS found{};
  ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "xtesttip", &found));
  EXPECT_EQ(found.style, static_cast<UINT>(CS_SAVEBITS));
  EXPECT_EQ(found.lpfnWndProc, &CountingProc);
  EXPECT_EQ(found.cbClsExtra, 0);
  EXPECT_EQ(found.cbWndExtra, 0);
  EXPECT_EQ(found.hCursor, wc.hCursor);
  EXPECT_EQ(found.hbrBackground, wc.hbrBackground);
  EXPECT_EQ(found.lpszMenuName, nullptr);
  EXPECT_STREQ(found.lpszClassName, "XTestTip");
  // Registering again through MFC's function finds the class.
  EXPECT_TRUE(AfxRegisterClass(&wc));
  EXPECT_EQ(RegisterClass(&wc), 0);
}

TEST_F(WndClassTest, InjectedRegistrationFailureFailsOnceThenRegisters) {
  WNDCLASS wc = TipClass();
  AfxFailClassRegistration();
  EXPECT_FALSE(AfxRegisterClass(&wc));
  EXPECT_FALSE(GetClassInfo(nullptr, "XTestTip", nullptr));
  EXPECT_TRUE(AfxRegisterClass(&wc));
}

TEST_F(WndClassTest, WindowsUseTheClassProcedureAndBackground) {
  WNDCLASS wc = TipClass();
  ASSERT_TRUE(AfxRegisterClass(&wc));
  const HWND hWnd =
      CreateWindowEx(0, "XTestTip", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(::SendMessage(hWnd, WM_USER, 0, 0), 1234);
  char name[16];
  EXPECT_EQ(GetClassName(hWnd, name, sizeof(name)), 8);
  EXPECT_STREQ(name, "XTestTip");
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetClassLongPtr(hWnd, GCLP_WNDPROC)), &CountingProc);
  EXPECT_EQ(GetClassLongPtr(hWnd, GWL_STYLE), 0u);
  AfxClearDrawCalls();
  AfxPumpMessages();
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(hWnd);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(AfxDescribeDrawCall(calls[0]), "FillRect (0,0)-(30,10) #FFFFE1");
  // A class with windows cannot be removed.
  EXPECT_FALSE(UnregisterClass("XTestTip", nullptr));
  DestroyWindow(hWnd);
  EXPECT_EQ(GetClassLongPtr(hWnd, GCLP_WNDPROC), 0u);
  EXPECT_TRUE(UnregisterClass("XTestTip", nullptr));
}

TEST_F(WndClassTest, SystemClassesSurviveTheResetAndApplicationClassesDoNot) {
  WNDCLASS wc = TipClass();
  ASSERT_TRUE(AfxRegisterClass(&wc));
  AfxResetWindowClasses();
  EXPECT_FALSE(GetClassInfo(nullptr, "XTestTip", nullptr));
  EXPECT_TRUE(GetClassInfo(nullptr, AFX_WND, nullptr));
  EXPECT_TRUE(GetClassInfo(nullptr, WC_MDICLIENT, nullptr));
  EXPECT_FALSE(UnregisterClass(AFX_WND, nullptr));
  WNDCLASS empty{};
  EXPECT_EQ(RegisterClass(&empty), 0);
}

TEST_F(WndClassTest, GeneratedClassesAreNamedByTheirFieldsAndRegisteredOnce) {
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HBRUSH info = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_INFOBK + 1));
  const CString tip = AfxRegisterWndClass(CS_SAVEBITS, arrow, info);
  EXPECT_EQ(tip.Left(4), "Afx:");
  EXPECT_EQ(CString(AfxRegisterWndClass(CS_SAVEBITS, arrow, info)), tip);
  WNDCLASS found{};
  ASSERT_TRUE(GetClassInfo(nullptr, tip, &found));
  EXPECT_EQ(found.style, static_cast<UINT>(CS_SAVEBITS));
  EXPECT_EQ(found.lpfnWndProc, &DefWindowProc);
  EXPECT_EQ(found.hInstance, AfxGetInstanceHandle());
  EXPECT_EQ(found.hCursor, arrow);
  EXPECT_EQ(found.hbrBackground, info);
  EXPECT_EQ(found.hIcon, nullptr);

  // Any other field gives another class; the first one is untouched.
  const CString others[] = {AfxRegisterWndClass(CS_SAVEBITS), AfxRegisterWndClass(CS_DBLCLKS, arrow, info),
                            AfxRegisterWndClass(CS_SAVEBITS, arrow), AfxRegisterWndClass(CS_SAVEBITS, nullptr, info)};
  for (const CString& other : others) {
    SCOPED_TRACE(static_cast<LPCTSTR>(other));
    EXPECT_NE(other, tip);
    EXPECT_TRUE(GetClassInfo(nullptr, other, nullptr));
  }
  ASSERT_TRUE(GetClassInfo(nullptr, tip, &found));
  EXPECT_EQ(found.style, static_cast<UINT>(CS_SAVEBITS));

  // A window of the class erases in the tooltip colour.
  const HWND hWnd = CreateWindowEx(0, tip, "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  AfxClearDrawCalls();
  AfxPumpMessages();
  ASSERT_EQ(AfxGetDrawCalls(hWnd).size(), 1u);
  EXPECT_EQ(AfxGetDrawCalls(hWnd)[0].colour, GetSysColor(COLOR_INFOBK));
  DestroyWindow(hWnd);
}

TEST_F(WndClassTest, AGeneratedClassThatCannotBeRegisteredThrowsAndIsRegisteredOnTheNextCall) {
  AfxFailClassRegistration();
  bool thrown = false;
  try {
    AfxRegisterWndClass(CS_SAVEBITS);
  } catch (CException* exception) {
    thrown = exception->IsKindOf(RUNTIME_CLASS(CResourceException));
    exception->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(GetClassInfo(nullptr, AfxRegisterWndClass(CS_SAVEBITS), nullptr));
  // After the application's classes are removed, the next call registers
  // the class again under the same name.
  const CString name = AfxRegisterWndClass(CS_SAVEBITS);
  AfxResetWindowClasses();
  EXPECT_FALSE(GetClassInfo(nullptr, name, nullptr));
  EXPECT_EQ(CString(AfxRegisterWndClass(CS_SAVEBITS)), name);
  EXPECT_TRUE(GetClassInfo(nullptr, name, nullptr));
}

TEST_F(WndClassTest, SystemCursorsHaveOneHandleEachAndNoOtherCursorLoads) {
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  EXPECT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(32512)), arrow);
  EXPECT_NE(LoadCursor(nullptr, IDC_IBEAM), nullptr);
  EXPECT_NE(LoadCursor(nullptr, IDC_IBEAM), arrow);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(100)), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, "ARROW"), nullptr);
  EXPECT_EQ(LoadCursor(AfxGetInstanceHandle(), IDC_ARROW), nullptr);
}

}  // namespace

namespace {

// A host (or a test run after run) registers and removes classes without
// end: the class atoms, sixteen thousand of them, come round again, so a
// registration never fails for atoms used up long ago.
TEST_F(WndClassTest, AtomsOfRemovedClassesComeRoundAgain) {
  WNDCLASS wc = TipClass();
  for (int i = 0; i < 20000; ++i) {
    const ATOM atom = RegisterClass(&wc);
    ASSERT_NE(atom, 0) << "registration " << i;
    ASSERT_GE(atom, 0xC000);
    ASSERT_TRUE(UnregisterClass(wc.lpszClassName, wc.hInstance));
  }
}

}  // namespace
