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
  AfxClearDrawCalls();
  AfxPumpMessages();
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(hWnd);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(AfxDescribeDrawCall(calls[0]), "FillRect (0,0)-(30,10) #FFFFE1");
  // A class with windows cannot be removed.
  EXPECT_FALSE(UnregisterClass("XTestTip", nullptr));
  DestroyWindow(hWnd);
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

}  // namespace
