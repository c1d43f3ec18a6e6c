// The IP address control driven as a person uses it: typing, the focus
// moving between the fields, the range correction, the notifications in
// their order, and its messages and creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/platform/controls/Departures.h"
#include "tests/support/PlatformAids.h"

namespace {

using controls_test::NotUnderWine;
using controls_test::OnOurLayer;

// Wine's address control drops a field's third digit in many sequences.
const char kWineLosesDigits[] = "Wine's address control loses digits typed into its fields";
// Our fields tell the control when the focus leaves it for a window outside;
// on the system only the field, which had the focus, hears of it.

// One log of what the parent and the control hear, in order.
typedef std::vector<CString> CEventLog;

// The parent: records IPN_FIELDCHANGED and may change the value, and
// records the focus notifications apart.
class CRecordingParent : public CWnd {
 public:
  explicit CRecordingParent(CEventLog* pLog) : m_pLog(pLog) {}
  // A value to put into iValue while handling the notification; -2 for none.
  int m_nReplyValue = -2;
  // EN_SETFOCUS and EN_KILLFOCUS from the control, in order.
  std::vector<UINT> m_focusCodes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header != nullptr && header->code == IPN_FIELDCHANGED) {
      NMIPADDRESS* notify = reinterpret_cast<NMIPADDRESS*>(lParam);
      CString line;
      line.Format("changed id=%u field=%d value=%d", static_cast<UINT>(header->idFrom), notify->iField, notify->iValue);
      m_pLog->push_back(line);
      if (m_nReplyValue != -2) notify->iValue = m_nReplyValue;
    }
    const UINT code = HIWORD(wParam);
    if (message == WM_COMMAND && LOWORD(wParam) == 7 && (code == EN_SETFOCUS || code == EN_KILLFOCUS)) {
      m_focusCodes.push_back(code);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  CEventLog* m_pLog;
};

// The field windows of an address control from left to right: their ids and
// z-order are the control's own business.
std::vector<HWND> FieldWindows(HWND hWndControl) {
  std::vector<HWND> fields;
  for (HWND hWnd = ::GetWindow(hWndControl, GW_CHILD); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    fields.push_back(hWnd);
  }
  std::sort(fields.begin(), fields.end(), [](HWND a, HWND b) {
    CRect left, right;
    ::GetWindowRect(a, &left);
    ::GetWindowRect(b, &right);
    return left.left < right.left;
  });
  return fields;
}

// The index of a field of an address control, -1 for any other window.
int FieldIndex(HWND hWndControl, HWND hWnd) {
  const std::vector<HWND> fields = FieldWindows(hWndControl);
  const auto found = std::find(fields.begin(), fields.end(), hWnd);
  return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

// The control as a class over it sees it: its own WM_KILLFOCUS.
class CRecordingAddressCtrl : public CIPAddressCtrl {
 public:
  explicit CRecordingAddressCtrl(CEventLog* pLog) : m_pLog(pLog) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KILLFOCUS) {
      const HWND hWndNew = reinterpret_cast<HWND>(wParam);
      CString line("control kill focus to ");
      if (hWndNew == nullptr) {
        line += "nothing";
      } else if (FieldIndex(m_hWnd, hWndNew) >= 0) {
        line += CString("field ") + CString(static_cast<char>('0' + FieldIndex(m_hWnd, hWndNew)), 1);
      } else {
        line += "outside";
      }
      m_pLog->push_back(line);
    }
    return CIPAddressCtrl::WindowProc(message, wParam, lParam);
  }

 private:
  CEventLog* m_pLog;
};

// A window that takes the focus when clicked, as a host's controls do.
class CClickFocusWnd : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN) SetFocus();
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class IPAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_other.Create(nullptr, "other", WS_VISIBLE, CRect(0, 100, 100, 120), &m_parent, 2));
    ASSERT_TRUE(m_address.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 130, 30), &m_parent, 7));
  }
  void TearDown() override { AfxResetPlatform(); }

  HWND Field(int nIndex) const {
    const std::vector<HWND> fields = FieldWindows(m_address.m_hWnd);
    return nIndex < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(nIndex)] : nullptr;
  }
  // The index of the field that has the focus, -1 when none has it.
  int FocusedField() const { return FieldIndex(m_address.m_hWnd, ::GetFocus()); }
  CString FieldText(int nIndex) const {
    CString text;
    CWnd::FromHandle(Field(nIndex))->GetWindowText(text);
    return text;
  }
  CString Fields() const { return FieldText(0) + "|" + FieldText(1) + "|" + FieldText(2) + "|" + FieldText(3); }
  void ClickField(int nIndex, int x = 2) {
    m_input.Click(CInputDriver::ScreenPoint(CWnd::FromHandle(Field(nIndex)), CPoint(x, 2)));
  }
  void ClickOutside() { m_input.Click(CInputDriver::ScreenPoint(&m_other, CPoint(5, 5))); }

  CEventLog m_log;
  CRecordingParent m_parent{&m_log};
  CClickFocusWnd m_other;
  CRecordingAddressCtrl m_address{&m_log};
  CInputDriver m_input;
};

TEST_F(IPAddressTest, TypingAnAddressMovesThroughTheFieldsAndNotifiesAsEachFieldIsLeft) {
  if (!NotUnderWine(kWineLosesDigits)) return;
  ClickField(0);
  m_log.clear();
  m_input.TypeText("192.168.0.1");
  EXPECT_EQ("192|168|0|1", Fields());
  EXPECT_EQ(3, FocusedField());
  // The dot typed right after a full field lands in a blank field and is
  // swallowed, so the user may type the dots or not.
  EXPECT_EQ(
      (CEventLog{"changed id=7 field=0 value=192", "changed id=7 field=1 value=168", "changed id=7 field=2 value=0"}),
      m_log);
  DWORD address = 0;
  EXPECT_EQ(4, m_address.GetAddress(address));
  EXPECT_EQ(static_cast<DWORD>(MAKEIPADDRESS(192, 168, 0, 1)), address);
  std::vector<UINT> beeps;
  if (testhost::RecordedBeeps(&beeps)) {
    EXPECT_TRUE(beeps.empty());
  }
}

TEST_F(IPAddressTest, TypedDigitsReplaceTheFieldsTheFocusEnters) {
  struct Case {
    bool blank;
    LPCTSTR typed;
    LPCTSTR fields;
    int focused;
    std::size_t beeps;
  };
  // Each case starts on 10.0.0.3, or on a blank control, with the focus
  // given to the control.
  const Case cases[] = {
      // The dot after a field's third digit is swallowed, whether the next
      // field was blank or held a value.
      {false, "192.168.1.1", "192|168|1|1", 3, 0},
      {true, "192.168.1.1", "192|168|1|1", 3, 0},
      {false, "1.2.3.4", "1|2|3|4", 3, 0},
      // Leading zeros stay until the field is left.
      {false, "192168001001", "192|168|1|001", 3, 0},
      // A dot moves on from a field typed into; in a blank field, or in
      // one whose value is still all selected, it does nothing.
      {false, "1..5", "1|5|0|3", 1, 0},
      {true, "1..5", "1|5||", 1, 0},
      {true, ".", "|||", 0, 0},
      {false, "...", "10|0|0|3", 0, 0},
      {false, ".5", "5|0|0|3", 0, 0},
      {false, "19.5", "19|5|0|3", 1, 0},
      // A full last field takes no fourth digit.
      {false, "1.2.3.1234", "1|2|3|123", 3, 1},
      // Values above 255 are corrected as the third digit leaves the field.
      {false, "999888", "255|255|0|3", 2, 0},
      {false, "1.2.3.999", "1|2|3|999", 3, 0},
      // Backspace empties the entered field's selection, then goes on into
      // the previous field at its end.
      {false, "192\b\b\b5", "195||0|3", 1, 0},
      {true, "1.\b\b7", "7|||", 0, 0},
  };
  if (!NotUnderWine(kWineLosesDigits)) return;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.blank ? "blank" : "10.0.0.3") << " typed " << c.typed);
    if (c.blank) {
      m_address.ClearAddress();
    } else {
      m_address.SetAddress(10, 0, 0, 3);
    }
    m_address.SetFocus();
    testhost::ClearRecordedBeeps();
    m_input.TypeText(c.typed);
    EXPECT_EQ(c.fields, Fields());
    EXPECT_EQ(c.focused, FocusedField());
    std::vector<UINT> beeps;
    if (testhost::RecordedBeeps(&beeps)) {
      EXPECT_EQ(c.beeps, beeps.size());
    }
    ClickOutside();
  }
}

TEST_F(IPAddressTest, LeavingTheControlNotifiesTheChangedFieldsAndNotTheControlWindow) {
  ClickField(1);
  m_input.TypeText("5");
  ClickField(2);
  m_input.TypeText("77");
  ClickOutside();
  // The control window never had the focus its fields lost, so it hears of
  // no loss, also not from the click outside.
  EXPECT_EQ((CEventLog{"changed id=7 field=1 value=5", "changed id=7 field=2 value=77"}), m_log);
  BYTE b0 = 9, b1 = 0, b2 = 0, b3 = 9;
  EXPECT_EQ(2, m_address.GetAddress(b0, b1, b2, b3));
  EXPECT_EQ(0, b0);
  EXPECT_EQ(5, b1);
  EXPECT_EQ(77, b2);
  EXPECT_EQ(0, b3);
}

// As an edit does, the control tells its parent when the focus enters it
// and when it leaves, not as it moves between the fields.
TEST_F(IPAddressTest, TheParentHearsWhenTheFocusEntersAndLeavesTheControl) {
  ClickField(1);
  m_input.TypeText("5");
  ClickField(2);
  ClickField(0);
  EXPECT_EQ(std::vector<UINT>{EN_SETFOCUS}, m_parent.m_focusCodes);
  ClickOutside();
  EXPECT_EQ((std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS}), m_parent.m_focusCodes);
  // Focus given to the control itself enters it too.
  m_address.SetFocus();
  EXPECT_EQ(0, FocusedField());
  EXPECT_EQ((std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS, EN_SETFOCUS}), m_parent.m_focusCodes);
}

TEST_F(IPAddressTest, FocusLeavingForAnotherApplicationTellsTheParent) {
  ClickField(3);
  m_log.clear();
  m_parent.m_focusCodes.clear();
  m_input.MoveFocusToOtherApplication();
  EXPECT_EQ(std::vector<UINT>{EN_KILLFOCUS}, m_parent.m_focusCodes);
  if (OnOurLayer("whether a blank field left for another application notifies is the control's own")) {
    EXPECT_EQ((CEventLog{"changed id=7 field=3 value=-1"}), m_log);
  }
}

TEST_F(IPAddressTest, ArrowsAndBackspaceMoveBetweenFieldsAtTheirEnds) {
  m_address.SetAddress(10, 20, 30, 40);
  m_address.SetFieldFocus(1);
  struct Step {
    UINT key;
    int field;
    LPCTSTR selection;
  };
  // The field entered by the focus has its text selected; Left and Right
  // first collapse a selection, then move the caret, then leave the field.
  const Step steps[] = {
      {VK_RIGHT, 1, "sel=2-2"}, {VK_RIGHT, 2, "sel=0-0"}, {VK_RIGHT, 2, "sel=1-1"}, {VK_LEFT, 2, "sel=0-0"},
      {VK_LEFT, 1, "sel=2-2"},  {VK_HOME, 1, "sel=0-0"},  {VK_LEFT, 0, "sel=2-2"},  {VK_LEFT, 0, "sel=1-1"},
      {VK_END, 0, "sel=2-2"},   {VK_BACK, 0, "sel=1-1"},  {VK_BACK, 0, "sel=0-0"},  {VK_BACK, 0, "sel=0-0"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "key " << step.key << " to field " << step.field);
    m_input.TapKey(step.key);
    EXPECT_EQ(step.field, FocusedField());
    EXPECT_NE(-1, AfxSnapshotWindowTree(::GetFocus()).Find(step.selection)) << AfxSnapshotWindowTree(::GetFocus());
  }
  EXPECT_EQ("|20|30|40", Fields());
  if (!NotUnderWine(kWineLosesDigits)) return;
  // Backspace at the start of a field goes to the end of the previous one.
  m_address.SetFieldFocus(2);
  m_input.TapKey(VK_HOME);
  m_input.TapKey(VK_BACK);
  EXPECT_EQ(1, FocusedField());
  m_input.TypeText("5");
  EXPECT_EQ("|205|30|40", Fields());
  EXPECT_EQ(2, FocusedField());
}

TEST_F(IPAddressTest, LeavingAFieldCorrectsItIntoItsRange) {
  if (!NotUnderWine(kWineLosesDigits)) return;
  m_address.SetFieldRange(0, 1, 223);
  m_address.SetFieldRange(1, 100, 10);
  ClickField(0);
  m_log.clear();
  m_input.TypeText("0.");
  m_input.TypeText("5.");
  m_input.TypeText("250");
  m_input.TypeText("999");
  EXPECT_EQ("1|10|250|999", Fields());
  ClickOutside();
  EXPECT_EQ("1|10|250|255", Fields());
  // Reversed bounds make the range 10 to 100.
  EXPECT_EQ((CEventLog{"changed id=7 field=0 value=1", "changed id=7 field=1 value=10",
                       "changed id=7 field=2 value=250", "changed id=7 field=3 value=255"}),
            m_log);
  EXPECT_EQ(0, ::SendMessage(m_address.m_hWnd, IPM_SETRANGE, 4, MAKEIPRANGE(0, 9)));
}

TEST_F(IPAddressTest, TheParentMayReplaceTheValueOfAChangedField) {
  m_parent.m_nReplyValue = 42;
  ClickField(0);
  m_input.TypeText("7.");
  EXPECT_EQ("42|||", Fields());
  // A reply outside the field's range is ignored.
  m_parent.m_nReplyValue = 300;
  m_input.TypeText("8.");
  if (OnOurLayer("what the control does with a reply outside the field's range is its own")) {
    EXPECT_EQ("42|8||", Fields());
  }
}

TEST_F(IPAddressTest, RefusedCharactersBeep) {
  if (!NotUnderWine(kWineLosesDigits)) return;
  ClickField(3);
  m_input.TypeText("1a2-34");
  EXPECT_EQ("|||123", Fields());
  std::vector<UINT> beeps;
  if (testhost::RecordedBeeps(&beeps)) {
    EXPECT_EQ(3u, beeps.size());
  }
  // Typing over the selection replaces it, within the three digits.
  m_input.TapKey(VK_LEFT);
  m_input.TapKey(VK_DELETE);
  m_input.TypeText("9");
  EXPECT_EQ("|||129", Fields());
}

TEST_F(IPAddressTest, AddressMessagesAnswerAsTheControlDoes) {
  EXPECT_TRUE(m_address.IsBlank());
  DWORD address = 1;
  EXPECT_EQ(0, m_address.GetAddress(address));
  EXPECT_EQ(0u, address);

  m_address.SetAddress(0xC0A80001);
  EXPECT_EQ("192|168|0|1", Fields());
  EXPECT_FALSE(m_address.IsBlank());
  EXPECT_EQ(4, m_address.GetAddress(address));
  EXPECT_EQ(0xC0A80001u, address);

  // A field emptied by the user reads as 0 and is not counted.
  m_address.SetFieldFocus(2);
  m_input.TapKey(VK_DELETE);
  EXPECT_EQ(3, m_address.GetAddress(address));
  EXPECT_EQ(0xC0A80001u, address);
  EXPECT_EQ(2, FocusedField());

  // Past the last field, the focus goes to the first blank field.
  m_address.SetFieldFocus(9);
  if (NotUnderWine("Wine's address control gives the focus past the last field to the first field, not the first "
                   "blank one")) {
    EXPECT_EQ(2, FocusedField());
  }

  m_address.ClearAddress();
  EXPECT_TRUE(m_address.IsBlank());
  EXPECT_EQ("|||", Fields());
}

TEST_F(IPAddressTest, SnapshotShowsTheAddressAndTheFocusedField) {
  m_address.SetAddress(10, 0, 0, 1);
  m_address.SetFieldRange(0, 1, 255);
  m_address.SetFieldFocus(1);
  if (!OnOurLayer("the system's fields and their frame are the control's own")) {
    EXPECT_NE(-1, AfxSnapshotWindowTree(m_address.m_hWnd).Find(" address=10.0.0.1\n"));
    return;
  }
  EXPECT_EQ(
      "SysIPAddress32 \"\" id=7 (10,10)-(130,30) style=0x50800000 visible address=10.0.0.1\n"
      "  IPAddressField \"10\" id=0 (0,0)-(24,18) style=0x50000000 visible range=1-255\n"
      "  IPAddressField \"0\" id=1 (29,0)-(53,18) style=0x50000000 visible focus sel=0-1\n"
      "  IPAddressField \"0\" id=2 (58,0)-(82,18) style=0x50000000 visible\n"
      "  IPAddressField \"1\" id=3 (87,0)-(111,18) style=0x50000000 visible\n",
      AfxSnapshotWindowTree(m_address.m_hWnd));
  m_address.ClearAddress();
  EXPECT_NE(-1, AfxSnapshotWindowTree(m_address.m_hWnd).Find("style=0x50800000 visible blank\n"));
}

TEST_F(IPAddressTest, FocusGivenToTheControlGoesToTheFirstField) {
  m_address.SetAddress(1, 2, 3, 4);
  m_address.SetFocus();
  EXPECT_EQ(0, FocusedField());
  EXPECT_EQ((CEventLog{"control kill focus to field 0"}), m_log);
}

TEST(IPAddressCreationTest, CreationFailsWhereTheFaultIsInjected) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
  struct Case {
    LPCTSTR name;
    void (*inject)();
  };
  const Case cases[] = {
      {"control window", [] { AfxFailWindowCreation(1, WC_IPADDRESS); }},
#ifndef MMLKIT_SYSTEM_WINDOW_API
      // The class of the real control's fields is not documented.
      {"a field window", [] { AfxFailWindowCreation(1, AFX_WC_IPADDRESSFIELD); }},
#endif
      {"common controls", [] { AfxFailCommonControls(1); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test.inject();
    CIPAddressCtrl address;
    EXPECT_FALSE(address.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 20), &parent, 3));
    EXPECT_EQ(nullptr, address.m_hWnd);
    // Nothing is left behind: the fields made before the failure are gone.
    EXPECT_EQ(nullptr, ::GetWindow(parent.m_hWnd, GW_CHILD));
  }
  CIPAddressCtrl address;
  EXPECT_TRUE(address.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 20), &parent, 3));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of the common controls initialized: that assertion is "
               "skipped\n";
#else
  EXPECT_NE(0u, AfxGetInitializedCommonControls() & ICC_INTERNET_CLASSES);
#endif
  AfxResetPlatform();
}

}  // namespace
