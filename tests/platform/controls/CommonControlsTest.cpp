// The common controls' initialization: the flags it records, the records it
// refuses and the failure a test can inject.
#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

// Drives InitCommonControlsEx through an injected failure, a success and two refusals, reading
// back the recorded flags, then looks up the window classes those flags cover. The record and the
// injected failure outlast a single call, so the platform is reset after each test.
class CommonControlsTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }
};

TEST_F(CommonControlsTest, CommonControlsInitializeUnlessTheyAreMadeToFail) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the real system keeps no record of the common controls initialized";
#else
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
  // The failure is used up by one call: the same init is refused first and accepted next.
  AfxFailCommonControls();
  EXPECT_FALSE(InitCommonControlsEx(&init));
  EXPECT_EQ(AfxGetInitializedCommonControls(), 0u);
  EXPECT_TRUE(InitCommonControlsEx(&init));
  EXPECT_EQ(AfxGetInitializedCommonControls(), static_cast<DWORD>(ICC_DATE_CLASSES | ICC_INTERNET_CLASSES));
  // The size 3 is not the structure's, so the call is refused; its list view flag is in neither
  // earlier class set, so the last check would show it if it were recorded.
  INITCOMMONCONTROLSEX wrong{3, ICC_LISTVIEW_CLASSES};
  EXPECT_FALSE(InitCommonControlsEx(&wrong));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
  EXPECT_EQ(AfxGetInitializedCommonControls(), static_cast<DWORD>(ICC_DATE_CLASSES | ICC_INTERNET_CLASSES));
#endif
}

TEST_F(CommonControlsTest, InitializedClassesCanBeCreated) {
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&init));
  WNDCLASS found{};
  // ICC_INTERNET_CLASSES covers the IP address control and ICC_DATE_CLASSES the date-time picker,
  // so each flag has its own check.
  EXPECT_TRUE(GetClassInfo(nullptr, WC_IPADDRESS, &found));
  EXPECT_TRUE(GetClassInfo(nullptr, DATETIMEPICK_CLASS, &found));
}

}  // namespace
