// The date-time picker: its format language, its value with the no-date
// and error outcomes, its range, and its fields edited with the keyboard
// and the mouse as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/platform/controls/Departures.h"

namespace {

using controls_test::NotUnderWine;
using controls_test::OnOurLayer;

// Wine's picker neither moves between its fields nor takes typed digits as
// the documented picker does.
const char kWineFieldEntry[] = "Wine's picker does not move between its fields or take typed digits as documented";

// Drives a date-time picker by messages, keyboard and mouse, and compares what it shows, holds and
// reports. NewPicker creates the control under m_parent and sets its starting value; the tests
// then read it back with Text, State and Value, while the parent's m_changes collects the
// DTN_DATETIMECHANGE notifications in order. Date fills a SYSTEMTIME without checking it, so
// impossible dates can be passed on purpose, and Describe turns a value into text for comparison.
// The date classes have to be initialized before a picker is created, which SetUp does.
SYSTEMTIME Date(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(nYear);
  time.wMonth = static_cast<WORD>(nMonth);
  time.wDay = static_cast<WORD>(nDay);
  time.wHour = static_cast<WORD>(nHour);
  time.wMinute = static_cast<WORD>(nMinute);
  time.wSecond = static_cast<WORD>(nSecond);
  return time;
}

// Leaves out the day of the week and the milliseconds, so two values that differ only there
// compare equal.
CString Describe(const SYSTEMTIME& time) {
  CString text;
  text.Format("%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
              time.wSecond);
  return text;
}

// The parent: records DTN_DATETIMECHANGE.
class CRecordingParent : public CWnd {
 public:
  std::vector<CString> m_changes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The cast is made for every message, but the pointer is followed only after the test for
    // WM_NOTIFY, because lParam need not be an address in other messages.
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header != nullptr && header->code == DTN_DATETIMECHANGE) {
      const NMDATETIMECHANGE* change = reinterpret_cast<const NMDATETIMECHANGE*>(lParam);
      // Under GDT_NONE the st member is not read; the entry becomes "none", the same word that
      // Value gives.
      m_changes.push_back(change->dwFlags == GDT_NONE ? CString("none") : Describe(change->st));
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class DateTimePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
  }
  void TearDown() override { AfxResetPlatform(); }

  HWND NewPicker(DWORD dwStyle, LPCTSTR lpszFormat, const SYSTEMTIME& time) {
    m_picker = std::make_unique<CWnd>();
    EXPECT_TRUE(m_picker->CreateEx(0, DATETIMEPICK_CLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | dwStyle,
                                   CRect(10, 10, 150, 32), &m_parent, 4));
    const HWND hWnd = m_picker->m_hWnd;
    if (lpszFormat != nullptr) {
      EXPECT_TRUE(DateTime_SetFormat(hWnd, lpszFormat));
    }
    EXPECT_TRUE(DateTime_SetSystemtime(hWnd, GDT_VALID, &time));
    return hWnd;
  }
  CString Text() const {
    CString text;
    m_picker->GetWindowText(text);
    return text;
  }
  // What the snapshot says of the picker's own state, after its
  // visibility and focus marks.
  CString State() const {
    CString line = AfxSnapshotWindowTree(m_picker->m_hWnd);
    line = line.Mid(line.Find(" visible") + 8);
    if (line.Find(" focus") == 0) line = line.Mid(6);
    line.TrimLeft();
    line.TrimRight();
    return line;
  }
  // The picker shows a text, with the selected field in brackets. Which
  // field is selected is a record of our layer's; the text is the
  // window's on either.
  void ExpectShown(const CString& shown) const {
    CString plain(shown);
    plain.Replace("[", "");
    plain.Replace("]", "");
    EXPECT_EQ(plain, Text());
#ifndef MMLKIT_SYSTEM_WINDOW_API
    EXPECT_EQ("shows \"" + shown + "\"", State());
#endif
  }
  CString Value() const {
    SYSTEMTIME time{};
    const DWORD result = DateTime_GetSystemtime(m_picker->m_hWnd, &time);
    return result == GDT_VALID ? Describe(time) : result == GDT_NONE ? CString("none") : CString("error");
  }

  // Members are destroyed in reverse order, so the picker's object goes before its parent's, both
  // after TearDown has reset the platform.
  CRecordingParent m_parent;
  std::unique_ptr<CWnd> m_picker;
  CInputDriver m_input;
};

TEST_F(DateTimePickerTest, FormatLanguageShowsTheValue) {
  struct Case {
    LPCTSTR format;
    LPCTSTR shown;
    // Where Wine departs from the documented picker; where the shown text
    // is our layer's choice.
    const char* wineDeparts;
    const char* ourChoice;
  };
  const Case cases[] = {
      {"yyyy'-'M'-'d", "2004-5-1", nullptr, nullptr},
      {"HH:mm", "09:05", nullptr, nullptr},
      {"dd/MM/yy", "01/05/04", nullptr, nullptr},
      {"dddd, MMMM d, yyyy", "Saturday, May 1, 2004", nullptr, nullptr},
      {"ddd d MMM", "Sat 1 May", "Wine's picker shows more than the abbreviated month for MMM at the end", nullptr},
      {"h:mm:ss tt", "9:05:07 AM", nullptr, nullptr},
      {"H 'h' m 'min' s t", "9 h 5 min 7 A", nullptr, nullptr},
      {"'it''s' y''", "it's 4'", "Wine's picker shows no quotation mark for two in a row", nullptr},
      {"yyyyy MMMMM ddddd HHH", "2004 May Saturday 09", nullptr,
       "what a letter repeated beyond its longest form shows is the picker's own"},
  };
  NewPicker(0, nullptr, Date(2004, 5, 1, 9, 5, 7));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.format);
    EXPECT_TRUE(DateTime_SetFormat(m_picker->m_hWnd, test.format));
    if (test.wineDeparts != nullptr && !NotUnderWine(test.wineDeparts)) continue;
    if (test.ourChoice != nullptr && !OnOurLayer(test.ourChoice)) continue;
    EXPECT_EQ(test.shown, Text());
  }
  // Without a format of its own the picker shows its style's format.
  EXPECT_TRUE(DateTime_SetFormat(m_picker->m_hWnd, nullptr));
  EXPECT_EQ("5/1/2004", Text());
}

TEST_F(DateTimePickerTest, StylesSelectTheDefaultFormat) {
  struct Case {
    DWORD style;
    LPCTSTR shown;
  };
  const Case cases[] = {
      {0, "5/1/2004"},
      {DTS_LONGDATEFORMAT | DTS_UPDOWN, "Saturday, May 1, 2004"},
      {DTS_TIMEFORMAT, "1:05:00 PM"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.shown);
    // The style is given at creation, so each case needs a new picker. The hour 13 shows that the
    // time style uses the 12-hour clock: 1:05:00 PM.
    NewPicker(test.style, nullptr, Date(2004, 5, 1, 13, 5));
    EXPECT_EQ(test.shown, Text());
  }
}

TEST_F(DateTimePickerTest, ArrowKeysChooseAndChangeTheFields) {
  if (!NotUnderWine(kWineFieldEntry)) return;
  NewPicker(DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 12, 31));
  m_picker->SetFocus();
  struct Step {
    UINT key;
    LPCTSTR shown;
  };
  // Left and Right go round the fields; Up and Down go round within a
  // field, keeping the day within its month.
  const Step steps[] = {
      {VK_RIGHT, "2004-[12]-31"}, {VK_UP, "2004-[1]-31"},   {VK_UP, "2004-[2]-29"},
      {VK_RIGHT, "2004-2-[29]"},  {VK_UP, "2004-2-[1]"},    {VK_DOWN, "2004-2-[29]"},
      {VK_RIGHT, "[2004]-2-29"},  {VK_DOWN, "[2003]-2-28"}, {VK_LEFT, "2003-2-[28]"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    m_input.TapKey(step.key);
    ExpectShown(step.shown);
  }
  EXPECT_EQ("2003-02-28 00:00:00", Value());
  EXPECT_EQ((std::vector<CString>{"2004-01-31 00:00:00", "2004-02-29 00:00:00", "2004-02-01 00:00:00",
                                  "2004-02-29 00:00:00", "2003-02-28 00:00:00"}),
            m_parent.m_changes);
}

TEST_F(DateTimePickerTest, TypedDigitsFillAFieldAndMoveOnOnceItIsFull) {
  if (!NotUnderWine(kWineFieldEntry)) return;
  struct Case {
    LPCTSTR format;
    SYSTEMTIME start;
    LPCTSTR typed;
    LPCTSTR shown;
    LPCTSTR value;
  };
  const Case cases[] = {
      {"HH:mm", Date(2004, 5, 1, 10, 20), "1345", "13:[45]", "2004-05-01 13:45:00"},
      {"yyyy-MM-dd", Date(2000, 1, 1), "20240315", "2024-03-[15]", "2024-03-15 00:00:00"},
      // A first digit that could still take a second keeps the field.
      {"HH:mm", Date(2004, 5, 1, 10, 20), "2", "[02]:20", "2004-05-01 02:20:00"},
      {"HH:mm", Date(2004, 5, 1, 10, 20), "0", "[00]:20", "2004-05-01 00:20:00"},
      {"HH:mm", Date(2004, 5, 1, 10, 20), "07", "07:[20]", "2004-05-01 07:20:00"},
      // 24 is no hour: the 4 starts the field again, and no digit can follow it.
      {"HH:mm", Date(2004, 5, 1, 10, 20), "24", "04:[20]", "2004-05-01 04:20:00"},
      // The last field keeps the typing; a further digit starts it again.
      {"HH:mm", Date(2004, 5, 1, 10, 20), "134567", "13:[07]", "2004-05-01 13:07:00"},
      {"HH:mm", Date(2004, 5, 1, 10, 20), "1360", "13:[00]", "2004-05-01 13:00:00"},
      // A year shows its digits until they make one the picker takes.
      {"yyyy-MM-dd", Date(2000, 1, 1), "199", "[199]-01-01", "2000-01-01 00:00:00"},
      {"yyyy-MM-dd", Date(2000, 1, 1), "1999", "1999-[01]-01", "1999-01-01 00:00:00"},
      // Full digits that make no value are dropped and the field kept.
      {"yyyy-MM-dd", Date(2000, 1, 1), "200000", "2000-[01]-01", "2000-01-01 00:00:00"},
      {"yyyy-MM-dd", Date(2000, 1, 1), "0999", "[2000]-01-01", "2000-01-01 00:00:00"},
      // Months above 1 move on at once, and so do days that no second digit
      // can follow in their month; the day is kept within the month typed.
      {"M/d/yyyy", Date(2004, 1, 31), "2", "2/[29]/2004", "2004-02-29 00:00:00"},
      {"M/d/yyyy", Date(2004, 1, 31), "123", "12/[3]/2004", "2004-12-03 00:00:00"},
      {"M/d/yyyy", Date(2004, 5, 1), "13", "3/[1]/2004", "2004-03-01 00:00:00"},
      {"yyyy-MM-dd", Date(2004, 2, 1), "2004023", "2004-02-[03]", "2004-02-03 00:00:00"},
      // The 12-hour field moves on to the minutes, and those to the marker.
      {"h:mm tt", Date(2004, 5, 1, 10, 20), "230p", "2:30 [PM]", "2004-05-01 14:30:00"},
      {"h:mm tt", Date(2004, 5, 1, 10, 20), "11", "11:[20] AM", "2004-05-01 11:20:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.format << " typed " << c.typed);
    NewPicker(DTS_UPDOWN, c.format, c.start);
    m_picker->SetFocus();
    m_input.TypeText(c.typed);
    ExpectShown(c.shown);
    EXPECT_EQ(c.value, Value());
    m_picker->DestroyWindow();
  }
}

TEST_F(DateTimePickerTest, EachDigitThatFormsAValueNotifiesTheParent) {
  if (!NotUnderWine(kWineFieldEntry)) return;
  NewPicker(DTS_UPDOWN, "HH:mm", Date(2004, 5, 1, 10, 20));
  m_picker->SetFocus();
  m_input.TypeText("1x345");
  EXPECT_EQ((std::vector<CString>{"2004-05-01 01:20:00", "2004-05-01 13:20:00", "2004-05-01 13:04:00",
                                  "2004-05-01 13:45:00"}),
            m_parent.m_changes);
}

TEST_F(DateTimePickerTest, EveryFirstHourDigitThatNoSecondCanFollowMovesOnAtOnce) {
  if (!NotUnderWine(kWineFieldEntry)) return;
  for (char digit = '3'; digit <= '9'; ++digit) {
    SCOPED_TRACE(digit);
    NewPicker(DTS_UPDOWN, "HH:mm", Date(2004, 5, 1, 10, 20));
    m_picker->SetFocus();
    m_input.TypeText(CString(digit, 1));
    ExpectShown(CString("0") + digit + ":[20]");
    m_picker->DestroyWindow();
  }
}

TEST_F(DateTimePickerTest, TimeFieldsGoRoundTheClock) {
  NewPicker(DTS_TIMEFORMAT, "HH:mm", Date(2004, 5, 1, 23, 5));
  EXPECT_EQ("23:05", Text());
  if (!NotUnderWine(kWineFieldEntry)) return;
  m_picker->SetFocus();
  m_input.TapKey(VK_UP);
  ExpectShown("[00]:05");
  m_input.TapKey(VK_RIGHT);
  m_input.TypeText("7");
  ExpectShown("00:[07]");
  m_input.TapKey(VK_DOWN, kShift);
  EXPECT_EQ("2004-05-01 00:06:00", Value());

  // The 12-hour field keeps the afternoon; the marker field switches it. A
  // new format selects its first field.
  DateTime_SetFormat(m_picker->m_hWnd, "h:mm tt");
  const SYSTEMTIME evening = Date(2004, 5, 1, 23, 5);
  DateTime_SetSystemtime(m_picker->m_hWnd, GDT_VALID, &evening);
  m_input.TapKey(VK_UP);
  EXPECT_EQ("12:05 PM", Text());
  m_input.TapKey(VK_LEFT);
  m_input.TypeText("a");
  EXPECT_EQ("12:05 AM", Text());
  EXPECT_EQ("2004-05-01 00:05:00", Value());
}

TEST_F(DateTimePickerTest, TheRangeHoldsEveryValueSet) {
  const HWND hWnd = NewPicker(DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 5, 1));
  SYSTEMTIME range[2] = {Date(2004, 1, 1), Date(2004, 12, 31, 12)};
  EXPECT_TRUE(DateTime_SetRange(hWnd, GDTR_MIN | GDTR_MAX, range));
  SYSTEMTIME read[2] = {Date(1, 1, 1), Date(1, 1, 1)};
  EXPECT_EQ(static_cast<DWORD>(GDTR_MIN | GDTR_MAX), DateTime_GetRange(hWnd, read));
  EXPECT_EQ("2004-01-01 00:00:00", Describe(read[0]));
  EXPECT_EQ("2004-12-31 12:00:00", Describe(read[1]));

  // Our picker pulls a value outside the range in; whether the system's
  // does so or keeps its value is not documented.
  const bool pullsIn = OnOurLayer("what the picker does with a value outside its range is its own");
  const SYSTEMTIME late = Date(2010, 6, 1);
  EXPECT_TRUE(DateTime_SetSystemtime(hWnd, GDT_VALID, &late));
  if (!pullsIn) DateTime_SetSystemtime(hWnd, GDT_VALID, &range[1]);
  EXPECT_EQ("2004-12-31 12:00:00", Value());
  // A year up from the maximum stays at the maximum.
  if (NotUnderWine(kWineFieldEntry)) {
    m_picker->SetFocus();
    m_input.TapKey(VK_UP);
    EXPECT_EQ("2004-12-31 12:00:00", Value());
    m_input.TapKey(VK_RIGHT);
    m_input.TapKey(VK_DOWN);
    EXPECT_EQ("2004-11-30 12:00:00", Value());
    m_input.TapKey(VK_LEFT);
    m_input.TapKey(VK_DOWN);
    EXPECT_EQ("2004-01-01 00:00:00", Value());
    EXPECT_EQ((std::vector<CString>{"2004-11-30 12:00:00", "2004-01-01 00:00:00"}), m_parent.m_changes);
  }

  // A maximum alone; a narrower range pulls the value in.
  range[1] = Date(2004, 3, 1);
  EXPECT_TRUE(DateTime_SetRange(hWnd, GDTR_MAX, range));
  EXPECT_EQ(static_cast<DWORD>(GDTR_MAX), DateTime_GetRange(hWnd, read));
  EXPECT_EQ(0, read[0].wYear);
  const SYSTEMTIME early = Date(1800, 1, 1);
  EXPECT_TRUE(DateTime_SetSystemtime(hWnd, GDT_VALID, &early));
  if (pullsIn) {
    EXPECT_EQ("1800-01-01 00:00:00", Value());
  }

  // Ranges that are no range are refused and change nothing.
  if (!OnOurLayer("what the picker does with a range that is no range is its own")) return;
  SYSTEMTIME reversed[2] = {Date(2005, 1, 1), Date(2004, 1, 1)};
  EXPECT_FALSE(DateTime_SetRange(hWnd, GDTR_MIN | GDTR_MAX, reversed));
  SYSTEMTIME impossible[2] = {Date(2004, 2, 30), Date(2005, 1, 1)};
  EXPECT_FALSE(DateTime_SetRange(hWnd, GDTR_MIN, impossible));
  EXPECT_FALSE(DateTime_SetRange(hWnd, GDTR_MIN, nullptr));
  EXPECT_EQ(static_cast<DWORD>(GDTR_MAX), DateTime_GetRange(hWnd, read));
  EXPECT_TRUE(DateTime_SetRange(hWnd, 0, nullptr));
  EXPECT_EQ(0u, DateTime_GetRange(hWnd, read));
}

TEST_F(DateTimePickerTest, SettingAndReadingAnswerValidNoDateAndError) {
  const HWND hWnd = NewPicker(DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 5, 1));
  SYSTEMTIME time = Date(1, 1, 1);
  EXPECT_EQ(static_cast<DWORD>(GDT_VALID), DateTime_GetSystemtime(hWnd, &time));
  // The day of the week is filled in.
  EXPECT_EQ(6, time.wDayOfWeek);
  if (OnOurLayer("what the picker answers when given no record to fill is its own")) {
    EXPECT_EQ(static_cast<DWORD>(GDT_ERROR), DateTime_GetSystemtime(hWnd, nullptr));
  }

  struct Case {
    LPCTSTR name;
    WPARAM flag;
    SYSTEMTIME time;
  };
  const Case refused[] = {
      {"no date without DTS_SHOWNONE", GDT_NONE, Date(2004, 1, 1)},
      {"30 February", GDT_VALID, Date(2004, 2, 30)},
      {"before the control's span", GDT_VALID, Date(1752, 9, 13)},
      {"hour 24", GDT_VALID, Date(2004, 1, 1, 24)},
      {"unknown flag", 2, Date(2004, 1, 1)},
  };
  for (const Case& test : refused) {
    SCOPED_TRACE(test.name);
    if (test.time.wYear == 1752 && !OnOurLayer("the first year the picker takes is its own")) continue;
    EXPECT_FALSE(::SendMessage(hWnd, DTM_SETSYSTEMTIME, test.flag, reinterpret_cast<LPARAM>(&test.time)));
    EXPECT_EQ("2004-05-01 00:00:00", Value());
  }
  EXPECT_FALSE(DateTime_SetSystemtime(hWnd, GDT_VALID, nullptr));
  EXPECT_TRUE(m_parent.m_changes.empty());
}

TEST_F(DateTimePickerTest, ShowNoneChecksAndUnchecksTheDate) {
  const HWND hWnd = NewPicker(DTS_SHOWNONE | DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 5, 1));
  // The check box's mark and the selected field are records of our layer's.
  const bool marks = OnOurLayer("the real system keeps no record of the check box's mark or the selected field");
  if (marks) {
    EXPECT_EQ("[x] shows \"2004-5-1\"", State());
  }
  // GDT_NONE needs no record; under Wine one is given.
  const SYSTEMTIME ignored = Date(2004, 5, 1);
  EXPECT_TRUE(DateTime_SetSystemtime(
      hWnd, GDT_NONE, NotUnderWine("Wine's picker refuses GDT_NONE with no record, which the documented picker ignores")
                          ? nullptr
                          : &ignored));
  if (marks) {
    EXPECT_EQ("no-date", State());
  }
  EXPECT_EQ("none", Value());

  // Without a date the fields take no keys; Space gives the date back.
  m_picker->SetFocus();
  m_input.TapKey(VK_UP);
  m_input.TypeText("7");
  EXPECT_EQ("none", Value());
  m_input.TapKey(VK_SPACE);
  if (OnOurLayer("whether Space checks the box is the picker's own")) {
    EXPECT_EQ("2004-05-01 00:00:00", Value());
    EXPECT_EQ("[x] shows \"[2004]-5-1\"", State());
    // A click on the check box takes it away again.
    m_input.Click(CInputDriver::ScreenPoint(m_picker.get(), CPoint(4, 8)));
    EXPECT_EQ("none", Value());
    EXPECT_EQ((std::vector<CString>{"2004-05-01 00:00:00", "none"}), m_parent.m_changes);
  }

  // A value set gives the date back, checked.
  const SYSTEMTIME time = Date(2006, 7, 8);
  EXPECT_TRUE(DateTime_SetSystemtime(hWnd, GDT_VALID, &time));
  EXPECT_EQ("2006-07-08 00:00:00", Value());
}

TEST_F(DateTimePickerTest, ClicksSelectAFieldAndTurnTheSpinButtons) {
  NewPicker(DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 5, 1));
  // The text starts 2 pixels in and each character of the default font is
  // 5 pixels wide: the month is at 27 to 32.
  m_input.Click(CInputDriver::ScreenPoint(m_picker.get(), CPoint(29, 8)));
  EXPECT_EQ(m_picker->m_hWnd, ::GetFocus());
  // Where the month is follows the font; the system's is its own.
  if (!OnOurLayer("which field a click selects follows the system font")) return;
  EXPECT_EQ("shows \"2004-[5]-1\"", State());
  CRect client;
  m_picker->GetClientRect(&client);
  m_input.Click(CInputDriver::ScreenPoint(m_picker.get(), CPoint(client.right - 4, 2)));
  m_input.Click(CInputDriver::ScreenPoint(m_picker.get(), CPoint(client.right - 4, 2)));
  m_input.Click(CInputDriver::ScreenPoint(m_picker.get(), CPoint(client.right - 4, client.bottom - 2)));
  EXPECT_EQ("2004-06-01 00:00:00", Value());
}

TEST_F(DateTimePickerTest, SnapshotReadsAsThePickerShows) {
  NewPicker(DTS_LONGDATEFORMAT | DTS_UPDOWN, "yyyy'-'M'-'d", Date(2004, 5, 1));
  if (OnOurLayer("the selected field is a record of our layer's")) {
    EXPECT_EQ("SysDateTimePick32 \"\" id=4 (10,10)-(150,32) style=0x50800005 visible shows \"2004-5-1\"\n",
              AfxSnapshotWindowTree(m_picker->m_hWnd));
  } else {
    EXPECT_NE(AfxSnapshotWindowTree(m_picker->m_hWnd).Find("SysDateTimePick32 \"2004-5-1\" id=4 (10,10)-(150,32)"), -1);
  }
}

TEST_F(DateTimePickerTest, CreationFailsWhereTheFaultIsInjected) {
  AfxFailWindowCreation(1, DATETIMEPICK_CLASS);
  CWnd picker;
  EXPECT_FALSE(
      picker.CreateEx(0, DATETIMEPICK_CLASS, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_parent, 4));
  EXPECT_EQ(nullptr, picker.m_hWnd);
  AfxFailCommonControls(1);
  EXPECT_FALSE(AfxInitCommonControls(ICC_DATE_CLASSES));
  EXPECT_TRUE(
      picker.CreateEx(0, DATETIMEPICK_CLASS, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_parent, 4));
}

}  // namespace
