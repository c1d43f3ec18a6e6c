// The date-time editor through the property-list host: the picker's
// settings by type, the value it opens with, what every end stores, the
// keys that end the edit and those that edit the value, and the protocol's
// order and failure path.
#include <gtest/gtest.h>

#include <vector>

#include "editors/InplaceDTEdit.h"
#include "model/DTPara.h"
#include "platform/testing/Testing.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/PlatformRecords.h"
#include "tests/support/TestHost.h"
#include "tests/support/Wine.h"

namespace {

using testhost::CPropertyListHost;
using testhost::EditorRequest;
using testhost::NoteLeftOut;

constexpr int kDateType = 7;
constexpr int kTimeType = 8;

// Records its deletion, so that a test sees that it comes last.
class CRecordedDTEdit : public CInplaceDTEdit {
 public:
  CRecordedDTEdit(EditorRequest& request, std::vector<CString>* pEvents)
      : CInplaceDTEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn, request.nFirstChar,
                       request.item),
        m_pEvents(pEvents) {}
  ~CRecordedDTEdit() override { m_pEvents->push_back("editor deleted"); }

 private:
  std::vector<CString>* m_pEvents;
};

class InplaceDTEditTest : public ::testing::Test {
 protected:
  InplaceDTEditTest() {
    date.m_nParaType = kDateType;
    date.m_dtValue = COleDateTime(2004, 5, 1, 0, 0, 0);
    time.m_nParaType = kTimeType;
    time.m_dtValue = COleDateTime(1899, 12, 30, 9, 5, 0);
    host.AddRow(&date);
    host.AddRow(&time);
  }

  HWND Open(int row) {
    // Past the double-click time, so that the click is a click of its own.
    driver.AdvanceClock(1000);
    driver.Click(host.ValueCellPoint(row));
    return host.EditorWindow();
  }
  // A picker selects its first field when it opens; Wine's selects none and
  // takes no keys until a field is clicked, so under Wine the test clicks it.
  void SelectFirstField(HWND hWndEditor) {
    if (!RunningUnderWine()) return;
    NoteLeftOut("Wine's picker selects no field until one is clicked: the test clicks the first");
    CRect client;
    ::GetClientRect(hWndEditor, &client);
    driver.Click(CInputDriver::ScreenPoint(CWnd::FromHandle(hWndEditor), CPoint(4, client.Height() / 2)));
  }
  // The value the picker holds.
  static COleDateTime PickerValue(HWND hWndEditor) {
    SYSTEMTIME shown{};
    if (::SendMessage(hWndEditor, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) != GDT_VALID) {
      return COleDateTime();
    }
    return COleDateTime(shown);
  }
  static CString TextOf(HWND hWnd) {
    CString text;
    CWnd::FromHandle(hWnd)->GetWindowText(text);
    return text;
  }

  testhost::ScopedHostStrings strings;
  CDTPara date;
  CDTPara time;
  CPropertyListHost host;
  CInputDriver driver;
};

TEST_F(InplaceDTEditTest, ADateOpensAsYearMonthDayAndEndingUnchangedStoresItAsGiven) {
  const HWND editor = Open(0);
  ASSERT_NE(editor, nullptr);
  CRect expected = host.ValueCellRect(0);
  expected.bottom += 2 * GetSystemMetrics(SM_CXBORDER);
  EXPECT_EQ(host.LastEditorRect(), expected);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLong(editor, GWL_STYLE)), 0x50800005u);
  EXPECT_EQ(::GetDlgCtrlID(editor), static_cast<int>(CPropertyListHost::kEditorID));
  EXPECT_NE(::SendMessage(editor, WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(::GetFocus(), editor);
  EXPECT_EQ(TextOf(editor), "2004-5-1");
  EXPECT_NE(AfxSnapshotWindowTree(editor).Find("SysDateTimePick32"), -1);
  // The selected field is what our picker shows; the system's snapshot
  // reads the control's value.
  const CString shown = testhost::kHeadlessPlatform ? "shows \"[2004]-5-1\"" : "time=2004-05-01 00:00:00";
  EXPECT_NE(AfxSnapshotWindowTree(editor).Find(shown), -1) << AfxSnapshotWindowTree(editor);

  driver.Click(host.OutsidePoint());
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(date.m_dtValue, COleDateTime(2004, 5, 1, 0, 0, 0));
  EXPECT_EQ(date.m_dtValue.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(date.m_bModified, 1);
  EXPECT_EQ(host.Log(), (std::vector<CString>{"owner WM_NOTIFY row=0 text=2004-5-1"}));
  ASSERT_EQ(host.Notifications().size(), 1u);
  EXPECT_EQ(host.Notifications()[0].idFrom, CPropertyListHost::kEditorID);
  EXPECT_EQ(host.Notifications()[0].iSubItem, 1);
  EXPECT_TRUE(host.Notifications()[0].editorAlive);
}

TEST_F(InplaceDTEditTest, ATimeOpensAsHoursAndMinutesWithSpinButtons) {
  const HWND editor = Open(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLong(editor, GWL_STYLE)), 0x50800009u);
  EXPECT_EQ(TextOf(editor), "09:05");
  SelectFirstField(editor);
  driver.TapKey(VK_UP);
  EXPECT_EQ(TextOf(editor), "10:05");
  driver.MoveFocusToOtherApplication();
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(time.m_dtValue.GetHour(), 10);
  EXPECT_EQ(time.m_dtValue.GetMinute(), 5);
  EXPECT_EQ(host.Log(), (std::vector<CString>{"owner WM_NOTIFY row=1 text=10:05"}));
}

// Digits typed into the opened picker fill each field and move on to the
// next, as the stored value shows.
TEST_F(InplaceDTEditTest, TypedDigitsMoveThroughTheFieldsAndAreStored) {
  const struct {
    int row;
    LPCTSTR typed;
    LPCTSTR stored;
  } cases[] = {
      {0, "20240315", "2024-3-15"},
      // The day typed by the case before is kept.
      {0, "199912", "1999-12-15"},
      {1, "1345", "13:45"},
      {1, "745", "7:45"},
  };
  if (RunningUnderWine()) {
    GTEST_SKIP() << "Wine's picker never moves on to the next field as digits fill one";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    host.ClearLog();
    const HWND editor = Open(c.row);
    ASSERT_NE(editor, nullptr);
    driver.TypeText(c.typed);
    driver.Click(host.OutsidePoint());
    EXPECT_FALSE(::IsWindow(editor));
    ASSERT_FALSE(host.Log().empty());
    EXPECT_EQ(host.Log().back(),
              CString("owner WM_NOTIFY row=") + CString(static_cast<char>('0' + c.row), 1) + " text=" + c.stored);
  }
}

// Control with an arrow or page key leaves for the list without moving its
// selection; the same keys without Control stay in the picker.
TEST_F(InplaceDTEditTest, ControlWithAnArrowOrPageKeyEndsAndWithoutItEditsTheValue) {
  struct Case {
    UINT nKey;
    const char* edited;  // the picker's text after the key without Control
    const char* stored;  // the display value then stored, without the hour's leading zero
  };
  const Case cases[] = {
      {VK_PRIOR, "09:05", "9:05"}, {VK_NEXT, "09:05", "9:05"},  {VK_LEFT, "09:05", "9:05"},
      {VK_UP, "10:05", "10:05"},   {VK_RIGHT, "09:05", "9:05"}, {VK_DOWN, "08:05", "8:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKey);
    time.m_dtValue = COleDateTime(1899, 12, 30, 9, 5, 0);
    const HWND editor = Open(1);
    ASSERT_NE(editor, nullptr);
    SelectFirstField(editor);
    host.ClearLog();
    driver.TapKey(c.nKey);
    EXPECT_EQ(host.EditorWindow(), editor);
    EXPECT_EQ(TextOf(editor), c.edited);
    driver.TapKey(c.nKey, kControl);
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(CWnd::GetFocus(), host.ListWindow());
    EXPECT_EQ(host.SelectedRow(), 1);
    EXPECT_EQ(host.Log(), (std::vector<CString>{"owner WM_NOTIFY row=1 text=" + CString(c.stored)}));
  }
}

// Tab, Enter and Escape end on their release; Escape stores like the others.
TEST_F(InplaceDTEditTest, TabEnterAndEscapeEndAndStoreThePickersValue) {
  const UINT keys[] = {VK_TAB, VK_RETURN, VK_ESCAPE};
  int day = 1;
  for (UINT key : keys) {
    SCOPED_TRACE(key);
    const HWND editor = Open(0);
    ASSERT_NE(editor, nullptr);
    SelectFirstField(editor);
    // The year is selected: Right to the month, Right to the day, Up.
    driver.TapKey(VK_RIGHT);
    driver.TapKey(VK_RIGHT);
    driver.TapKey(VK_UP);
    ++day;
    host.ClearLog();
    driver.PressKey(key);
    EXPECT_EQ(host.EditorWindow(), editor);
    driver.ReleaseKey(key);
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(date.m_dtValue, COleDateTime(2004, 5, day, 0, 0, 0));
    EXPECT_EQ(date.m_bModified, 1);
    CString line;
    line.Format("owner WM_NOTIFY row=0 text=2004-5-%d", day);
    EXPECT_EQ(host.Log(), (std::vector<CString>{line}));
    EXPECT_EQ(CWnd::GetFocus(), host.ListWindow());
  }
}

// A value without a valid date asks the picker for the no-date state or
// leaves it at its starting value; the end stores what the picker reports.
TEST_F(InplaceDTEditTest, AValueWithoutADateStoresWhatThePickerReports) {
  struct Case {
    const char* name;
    COleDateTime::DateTimeStatus status;
    bool noDateAsked;
    bool pickerAllowsNoDate;  // the test gives the picker a check box and unchecks it
    COleDateTime::DateTimeStatus stored;
  };
  const Case cases[] = {
      {"null: the picker keeps its start", COleDateTime::null, true, false, COleDateTime::valid},
      {"invalid: the picker keeps its start", COleDateTime::invalid, false, false, COleDateTime::valid},
      {"the picker reports no date", COleDateTime::null, true, true, COleDateTime::null},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pickerAllowsNoDate && RunningUnderWine()) {
      NoteLeftOut("Wine's picker takes DTS_SHOWNONE only when it is created with it");
      continue;
    }
    date.m_dtValue.SetStatus(c.status);
    date.m_bModified = 0;
    CMessageSpy spy;
    spy.OnlyMessages({DTM_SETSYSTEMTIME});
    const HWND editor = Open(0);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(spy.Messages().size(), c.noDateAsked ? 1u : 0u);
    if (c.noDateAsked) {
      EXPECT_EQ(spy.Messages()[0].wParam, static_cast<WPARAM>(GDT_NONE));
    }
    // Our picker starts at midnight of 1 January 2000, the system's at the
    // current date and time.
    const COleDateTime start = PickerValue(editor);
    if (testhost::kHeadlessPlatform) {
      EXPECT_EQ(start, COleDateTime(2000, 1, 1, 0, 0, 0));
    }
    if (c.pickerAllowsNoDate) {
      ::SetWindowLong(editor, GWL_STYLE, ::GetWindowLong(editor, GWL_STYLE) | DTS_SHOWNONE);
      const SYSTEMTIME none{};
      ASSERT_TRUE(::SendMessage(editor, DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&none)));
    }
    driver.Click(host.OutsidePoint());
    EXPECT_FALSE(::IsWindow(editor));
    EXPECT_EQ(date.m_dtValue.GetStatus(), c.stored);
    if (c.stored == COleDateTime::valid) {
      EXPECT_EQ(date.m_dtValue, start);
    }
    EXPECT_EQ(date.m_bModified, 1);
    ASSERT_FALSE(host.Notifications().empty());
    EXPECT_EQ(host.Notifications().back().text, c.stored == COleDateTime::valid ? start.Format("%#Y-%#m-%#d") : "");
  }
}

// The owner's notification, then the posted close, the window's
// destruction, and the deletion last.
TEST_F(InplaceDTEditTest, NotifiesFirstDestroysAfterTheCloseAndDeletesLast) {
  std::vector<CString> events;
  host.SetEditorFactory([&events](EditorRequest& request) -> CWnd* { return new CRecordedDTEdit(request, &events); });
  const HWND editor = Open(0);
  ASSERT_NE(editor, nullptr);
  CMessageSpy spy;
  spy.Watch(editor);
  spy.Watch(host.OwnerWindow()->m_hWnd);
  spy.OnlyMessages({WM_KILLFOCUS, WM_NOTIFY, WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
  spy.SetPayloadCopier(WM_NOTIFY, [&events](WPARAM, LPARAM) {
    events.push_back("owner notified");
    return CString();
  });
  driver.TapKey(VK_ESCAPE);
  std::vector<CString> order;
  for (const CSpiedMessage& message : spy.Messages()) {
    order.push_back(AfxMessageName(message.message) + (message.bPosted ? " (posted)" : ""));
  }
  EXPECT_EQ(order,
            (std::vector<CString>{"WM_KILLFOCUS", "WM_NOTIFY", "WM_CLOSE (posted)", "WM_DESTROY", "WM_NCDESTROY"}));
  EXPECT_EQ(spy.Messages()[1].hWnd, host.OwnerWindow()->m_hWnd);
  EXPECT_EQ(events, (std::vector<CString>{"owner notified", "editor deleted"}));
}

// A failed creation sends nothing and stores nothing; the host deletes
// the object, which has no window.
TEST_F(InplaceDTEditTest, AFailedCreationSendsNothingAndIsDeletedByTheHost) {
  enum class Fault { PickerWindow, CommonControls };
  const Fault faults[] = {Fault::PickerWindow, Fault::CommonControls};
  std::vector<CString> events;
  host.SetEditorFactory([&events](EditorRequest& request) -> CWnd* { return new CRecordedDTEdit(request, &events); });
  for (Fault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    events.clear();
    AfxPumpMessages();
    host.ClearLog();
    if (fault == Fault::PickerWindow) AfxFailWindowCreation(1, "SysDateTimePick32");
    if (fault == Fault::CommonControls) AfxFailCommonControls(1);
    EXPECT_EQ(host.Open(0), nullptr);
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(events, (std::vector<CString>{"editor deleted"}));
    EXPECT_EQ(AfxPumpMessages(), 0);
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(date.m_dtValue, COleDateTime(2004, 5, 1, 0, 0, 0));
    EXPECT_EQ(date.m_bModified, 0);
  }
  AfxClearInjectedFaults();
}

}  // namespace
