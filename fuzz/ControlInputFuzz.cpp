// What a person types into the IP address control and the date-time
// picker, in arbitrary order: characters, editing and navigation keys with
// and without modifiers, and clicks. The picker's display format comes from
// the input too. Properties: the IP control reads back four bytes with at
// most four filled fields; the picker answers a value inside its span.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/afx.h"
#include "platform/testing/Testing.h"

namespace {

const UINT kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,    VK_DOWN, VK_HOME,   VK_END,    VK_BACK, VK_DELETE,
                      VK_TAB,  VK_SPACE, VK_PRIOR, VK_NEXT, VK_RETURN, VK_ESCAPE, '0',     '9'};

// Plays the input's bytes into the focused window: a printable byte is
// typed, any other selects a key and its modifiers, and 0xFF clicks.
void Play(CInputDriver& driver, std::string_view keys, const CWnd& window) {
  for (const char byte : keys) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
      const char text[2] = {static_cast<char>(code), '\0'};
      driver.TypeText(text);
    } else if (code == 0xFF) {
      CRect rect;
      window.GetClientRect(&rect);
      driver.Click(CInputDriver::ScreenPoint(&window, CPoint(rect.Width() * (code & 7) / 8, rect.Height() / 2)));
    } else {
      driver.TapKey(kKeys[code % 16], (code >> 4) & (kShift | kControl));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzInput input(data, size);
  const CString format(input.Text());
  const std::string_view addressKeys = input.Text();
  const std::string_view pickerKeys = input.Rest();
  {
    CWnd frame;
    frame.CreateEx(0, nullptr, "Frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0);
    CInputDriver driver;

    CIPAddressCtrl address;
    address.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &frame, 1);
    address.SetFieldRange(0, 1, 255);
    address.SetFocus();
    Play(driver, addressKeys, address);
    BYTE fields[4] = {};
    const int filled = address.GetAddress(fields[0], fields[1], fields[2], fields[3]);
    if (filled < 0 || filled > 4) std::abort();

    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    CWnd picker;
    if (!picker.CreateEx(0, DATETIMEPICK_CLASS, nullptr, WS_CHILD | WS_VISIBLE | DTS_SHOWNONE, CRect(10, 50, 200, 70),
                         &frame, 2)) {
      std::abort();
    }
    picker.SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(format)));
    picker.SetFocus();
    Play(driver, pickerKeys, picker);
    SYSTEMTIME time{};
    if (picker.SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID) {
      if (time.wYear < 1752 || time.wYear > 9999 || time.wMonth < 1 || time.wMonth > 12 || time.wDay < 1 ||
          time.wDay > 31 || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59) {
        std::abort();
      }
    }
  }
  AfxResetPlatform();
  return 0;
}
