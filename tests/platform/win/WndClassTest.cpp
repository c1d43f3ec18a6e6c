// Window classes: registration, look-up, injected failures, and the class
// fields that windows use.
#include <iostream>

#include "WinTestSupport.h"

namespace {

using WndClassTest = WinTest;

// The answer to WM_USER is a mark that shows this procedure ran. Everything else takes the default
// path, which the test of the background relies on for erasing.
LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return 1234;
  return DefWindowProc(hWnd, message, wParam, lParam);
}

// Each call gives a fresh structure with the same name and fields, so a test can change or
// register its copy without touching another's.
WNDCLASS TipClass() {
  WNDCLASS wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = &CountingProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(32512));
  // A system colour stands in for a brush as its index plus one, because index 0 would otherwise
  // look like no brush at all.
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
  // The real system hands back the name as it was asked for.
  EXPECT_STRCASEEQ(found.lpszClassName, "XTestTip");
  // A null instance asks for the system's classes only.
  EXPECT_FALSE(GetClassInfo(nullptr, "XTestTip", &found));
  EXPECT_TRUE(GetClassInfo(nullptr, WC_LISTBOX, &found));
  EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), WC_LISTBOX, &found));
  // Registering again through MFC's function finds the class.
  EXPECT_TRUE(AfxRegisterClass(&wc));
  EXPECT_EQ(RegisterClass(&wc), 0);
  EXPECT_TRUE(UnregisterClass("XTestTip", AfxGetInstanceHandle()));
}

TEST_F(WndClassTest, InjectedRegistrationFailureFailsOnceThenRegisters) {
  WNDCLASS wc = TipClass();
  AfxFailClassRegistration();
  EXPECT_FALSE(AfxRegisterClass(&wc));
  WNDCLASS found{};
  EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "XTestTip", &found));
  EXPECT_TRUE(AfxRegisterClass(&wc));
  EXPECT_TRUE(UnregisterClass("XTestTip", AfxGetInstanceHandle()));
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
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the system keeps no record of drawing: the background's erasing is not checked\n";
#else
  AfxClearDrawCalls();
  AfxPumpMessages();
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(hWnd);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(AfxDescribeDrawCall(calls[0]), "FillRect (0,0)-(30,10) #FFFFE1");
#endif
  // A class with windows cannot be removed.
  EXPECT_FALSE(UnregisterClass("XTestTip", AfxGetInstanceHandle()));
  DestroyWindow(hWnd);
  EXPECT_EQ(GetClassLongPtr(hWnd, GCLP_WNDPROC), 0u);
  EXPECT_TRUE(UnregisterClass("XTestTip", AfxGetInstanceHandle()));
}

#ifndef MMLKIT_SYSTEM_WINDOW_API
// Our headless system's reset of the classes between tests.
TEST_F(WndClassTest, SystemClassesSurviveTheResetAndApplicationClassesDoNot) {
  WNDCLASS wc = TipClass();
  ASSERT_TRUE(AfxRegisterClass(&wc));
  AfxResetWindowClasses();
  EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "XTestTip", nullptr));
  EXPECT_TRUE(GetClassInfo(nullptr, AFX_WND, nullptr));
  EXPECT_TRUE(GetClassInfo(nullptr, WC_MDICLIENT, nullptr));
  EXPECT_FALSE(UnregisterClass(AFX_WND, nullptr));
  WNDCLASS empty{};
  EXPECT_EQ(RegisterClass(&empty), 0);
}
#endif

TEST_F(WndClassTest, GeneratedClassesAreNamedByTheirFieldsAndRegisteredOnce) {
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HBRUSH info = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_INFOBK + 1));
  const HINSTANCE instance = AfxGetInstanceHandle();
  const CString tip = AfxRegisterWndClass(CS_SAVEBITS, arrow, info);
  EXPECT_EQ(tip.Left(4), "Afx:");
  EXPECT_EQ(CString(AfxRegisterWndClass(CS_SAVEBITS, arrow, info)), tip);
  WNDCLASS found{};
  ASSERT_TRUE(GetClassInfo(instance, tip, &found));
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
    EXPECT_TRUE(GetClassInfo(instance, other, &found));
  }
  ASSERT_TRUE(GetClassInfo(instance, tip, &found));
  EXPECT_EQ(found.style, static_cast<UINT>(CS_SAVEBITS));

  // A window of the class erases in the tooltip colour.
  const HWND hWnd = CreateWindowEx(0, tip, "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the system keeps no record of drawing: the background's erasing is not checked\n";
#else
  AfxClearDrawCalls();
  AfxPumpMessages();
  ASSERT_EQ(AfxGetDrawCalls(hWnd).size(), 1u);
  EXPECT_EQ(AfxGetDrawCalls(hWnd)[0].colour, GetSysColor(COLOR_INFOBK));
#endif
  DestroyWindow(hWnd);
}

TEST_F(WndClassTest, AGeneratedClassThatCannotBeRegisteredThrowsAndIsRegisteredOnTheNextCall) {
  // A class style of this test only: the real system keeps the classes of
  // the tests before.
  const UINT style = CS_SAVEBITS | CS_NOCLOSE;
  AfxFailClassRegistration();
  bool thrown = false;
  try {
    AfxRegisterWndClass(style);
  } catch (CException* exception) {
    thrown = exception->IsKindOf(RUNTIME_CLASS(CResourceException));
    exception->Delete();
  }
  EXPECT_TRUE(thrown);
  const CString name = AfxRegisterWndClass(style);
  WNDCLASS found{};
  EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), name, &found));
#ifndef MMLKIT_SYSTEM_WINDOW_API
  // After the application's classes are removed, the next call registers
  // the class again under the same name.
  AfxResetWindowClasses();
  EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), name, &found));
  EXPECT_EQ(CString(AfxRegisterWndClass(style)), name);
  EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), name, &found));
#endif
}

TEST_F(WndClassTest, SystemCursorsHaveOneHandleEachAndNoOtherCursorLoads) {
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  EXPECT_NE(arrow, nullptr);
  // IDC_ARROW is the number 32512 made into a resource name, so both spellings must give one
  // handle.
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(32512)), arrow);
  EXPECT_NE(LoadCursor(nullptr, IDC_IBEAM), nullptr);
  EXPECT_NE(LoadCursor(nullptr, IDC_IBEAM), arrow);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(100)), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, "ARROW"), nullptr);
  // The system's cursors are found only without an instance; the application's own module has no
  // such cursor.
  EXPECT_EQ(LoadCursor(AfxGetInstanceHandle(), IDC_ARROW), nullptr);
}

}  // namespace

namespace {

// A host (or a test run after run) registers and removes classes without
// end: the class atoms, sixteen thousand of them, come round again, so a
// registration never fails for atoms used up long ago.
TEST_F(WndClassTest, AtomsOfRemovedClassesComeRoundAgain) {
  WNDCLASS wc = TipClass();
  // Class atoms run from 0xC000 to 0xFFFF, which is 16384 values. With 20000 turns the numbers run
  // out and have to be used again.
  for (int i = 0; i < 20000; ++i) {
    const ATOM atom = RegisterClass(&wc);
    ASSERT_NE(atom, 0) << "registration " << i;
    ASSERT_GE(atom, 0xC000);
    // Removing the class each turn frees both its atom and its name; otherwise the second
    // registration would fail as a duplicate.
    ASSERT_TRUE(UnregisterClass(wc.lpszClassName, wc.hInstance));
  }
}

}  // namespace
