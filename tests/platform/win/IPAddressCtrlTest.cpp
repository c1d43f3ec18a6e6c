// CIPAddressCtrl over the IP address control, through the control's own
// messages: the address set is the address read, a cleared control is
// blank, and the text shows the four fields.
#include "WinTestSupport.h"

namespace {

using IPAddressCtrlTest = WinTest;

TEST_F(IPAddressCtrlTest, TheAddressSetIsTheAddressReadAndShown) {
  auto parent = NewTopLevel(CRect(0, 0, 200, 100));
  CIPAddressCtrl ip;
  ASSERT_TRUE(ip.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 32), parent.get(), 4));
  EXPECT_TRUE(ip.IsBlank());

  ip.SetAddress(10, 0, 0, 3);
  EXPECT_FALSE(ip.IsBlank());
  BYTE a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(ip.GetAddress(a, b, c, d), 4);
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{10, 0, 0, 3}));
  DWORD address = 0;
  EXPECT_EQ(ip.GetAddress(address), 4);
  EXPECT_EQ(address, 0x0A000003u);
  CString text;
  ip.GetWindowText(text);
  EXPECT_EQ(text, "10.0.0.3");

  ip.ClearAddress();
  EXPECT_TRUE(ip.IsBlank());
  EXPECT_EQ(ip.GetAddress(address), 0);
  EXPECT_EQ(address, 0u);
}

}  // namespace
