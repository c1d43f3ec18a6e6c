// The IP address editor through the property-list host: the address shown
// in the four fields, what is stored and flagged at the end, the keys and
// focus moves that end the edit and those that do not, and the protocol's
// order and failure path.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editors/InPlaceIPEdit.h"
#include "model/TextPara.h"
#include "platform/testing/Testing.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/PlatformRecords.h"
#include "tests/support/TestHost.h"
#include "tests/support/Wine.h"

namespace {

using testhost::CPropertyListHost;
using testhost::EditorRequest;
using testhost::NoteLeftOut;

constexpr int kIPType = 9;

// The window class of the control's four fields: edit controls on the
// system, a class of its own on our platform.
#ifdef MMLKIT_SYSTEM_WINDOW_API
constexpr char kFieldClass[] = "Edit";
#else
constexpr char kFieldClass[] = AFX_WC_IPADDRESSFIELD;
#endif

// Records its deletion, so that a test sees that it comes last.
class CRecordedIPEdit : public CInPlaceIPEdit {
 public:
  CRecordedIPEdit(EditorRequest& request, std::vector<CString>* pEvents)
      : CInPlaceIPEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn, request.nFirstChar,
                       request.item, request.bCompareOrigin),
        m_pEvents(pEvents) {}
  ~CRecordedIPEdit() override { m_pEvents->push_back("editor deleted"); }

 private:
  std::vector<CString>* m_pEvents;
};

class InPlaceIPEditTest : public ::testing::Test {
 protected:
  InPlaceIPEditTest() {
    for (CIPPara& item : items) {
      item.m_nParaType = kIPType;
      host.AddRow(&item);
    }
    items[1].m_szRealValue = "10.20.30.40";
  }

  // Opens row 0 holding value over a definition whose default is def.
  void Open(LPCTSTR value, LPCTSTR def = "") {
    items[0].m_szRealValue = value;
    items[0].m_AttributeItem.m_szDefault = def;
    // Past the double-click time, so that the click is a click of its own.
    driver.AdvanceClock(1000);
    driver.Click(host.ValueCellPoint(0));
    ASSERT_NE(host.EditorWindow(), nullptr);
  }
  // The fields from left to right: the control's child windows by their
  // place, since the control gives them no identifiers of their own.
  std::vector<HWND> FieldWindows() const {
    std::vector<HWND> fields;
    for (HWND child = ::GetWindow(host.EditorWindow(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      fields.push_back(child);
    }
    std::sort(fields.begin(), fields.end(), [](HWND a, HWND b) {
      CRect first, second;
      ::GetWindowRect(a, &first);
      ::GetWindowRect(b, &second);
      return first.left < second.left;
    });
    return fields;
  }
  HWND Field(int nIndex) const {
    const std::vector<HWND> fields = FieldWindows();
    return nIndex < static_cast<int>(fields.size()) ? fields[nIndex] : nullptr;
  }
  CString Fields() const {
    CString text;
    for (int i = 0; i < 4; ++i) {
      CString field;
      CWnd::FromHandle(Field(i))->GetWindowText(field);
      text += (i > 0 ? "|" : "") + field;
    }
    return text;
  }
  // The index of the field with the focus, -1 when no field has it.
  int FocusedField() const {
    const std::vector<HWND> fields = FieldWindows();
    const auto found = std::find(fields.begin(), fields.end(), ::GetFocus());
    return found != fields.end() ? static_cast<int>(found - fields.begin()) : -1;
  }
  void ClickField(int nIndex) {
    driver.Click(CInputDriver::ScreenPoint(CWnd::FromHandle(Field(nIndex)), CPoint(2, 2)));
  }
  void EmptyField(int nIndex) {
    ClickField(nIndex);
    driver.TapKey(VK_HOME);
    for (int i = 0; i < 3; ++i) driver.TapKey(VK_DELETE);
  }
  // Replaces the last field's text with typed.
  void RetypeLastField(LPCTSTR typed) {
    EmptyField(3);
    driver.TypeText(typed);
  }

  testhost::ScopedHostStrings strings;
  CIPPara items[2];
  CPropertyListHost host;
  CInputDriver driver;
};

TEST_F(InPlaceIPEditTest, OpensOverTheCellWithTheAddressAndStoresTheChangedAddress) {
  Open("192.168.0.1");
  const HWND editor = host.EditorWindow();
  CRect expected = host.ValueCellRect(0);
  expected.bottom += 2 * GetSystemMetrics(SM_CXBORDER);
  EXPECT_EQ(host.LastEditorRect(), expected);
  CRect actual;
  ::GetWindowRect(editor, &actual);
  host.ListWindow()->ScreenToClient(&actual);
  EXPECT_EQ(actual, expected);
  DWORD style = static_cast<DWORD>(::GetWindowLong(editor, GWL_STYLE));
  if (RunningUnderWine()) {
    NoteLeftOut("Wine's IP address control takes WS_BORDER off its window and draws an edge of its own");
    style |= WS_BORDER;
  }
  EXPECT_EQ(style, 0x50800000u);
  EXPECT_EQ(::GetDlgCtrlID(editor), static_cast<int>(CPropertyListHost::kEditorID));
  // The fields show the address in the font the editor copied.
  EXPECT_NE(::SendMessage(Field(0), WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(Fields(), "192|168|0|1");
  EXPECT_EQ(FocusedField(), 0);

  RetypeLastField("2");
  EXPECT_TRUE(host.Log().empty());
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(items[0].m_szRealValue, "192.168.0.2");
  EXPECT_EQ(items[0].m_bModified, 1);
  EXPECT_EQ(host.Rows()[0].value, "192.168.0.2");
  EXPECT_EQ(host.Log(), (std::vector<CString>{"owner WM_NOTIFY row=0 text=192.168.0.2"}));
  ASSERT_EQ(host.Notifications().size(), 1u);
  const testhost::EndEditNotification& notification = host.Notifications()[0];
  EXPECT_EQ(notification.idFrom, CPropertyListHost::kEditorID);
  EXPECT_EQ(notification.iSubItem, 1);
  EXPECT_EQ(notification.cchTextMax, 11);
  EXPECT_TRUE(notification.editorAlive);
}

// An address typed whole over the one shown replaces it field by field.
TEST_F(InPlaceIPEditTest, AnAddressTypedOverTheShownOneIsStoredAsTyped) {
  const struct {
    LPCTSTR value;
    LPCTSTR typed;
    LPCTSTR stored;
  } cases[] = {
      {"10.0.0.3", "192.168.1.1", "192.168.1.1"},
      {"10.0.0.3", "172.16.254.3", "172.16.254.3"},
      {"", "10.1.2.3", "10.1.2.3"},
      {"10.0.0.3", "1..9", "1.9.0.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    if (RunningUnderWine() && c.value[0] != '\0' && CString(c.typed).Find("..") < 0) {
      // A full field moves on with the caret before the next field's old
      // digits, which stay.
      NoteLeftOut("Wine's IP address control keeps a field's old digits when a full field moves on to it");
      continue;
    }
    Open(c.value);
    driver.TypeText(c.typed);
    driver.Click(host.OutsidePoint());
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(items[0].m_szRealValue, c.stored);
  }
}

// What a blank control, a partly filled one and the given-flag rule store.
TEST_F(InPlaceIPEditTest, BlankAndPartlyFilledAddressesStoreTheDisplayValue) {
  enum class Edit { None, EmptyAll, EmptyLast };
  struct Case {
    const char* name;
    const char* value;
    const char* def;
    const char* origin;
    int bCompareOrigin;
    Edit edit;
    const char* shown;
    const char* stored;
    int bModified;
  };
  const Case cases[] = {
      {"blank stays blank", "", "", "", 0, Edit::None, "|||", "", 0},
      {"blank against a given origin", "", "", "1.2.3.4", 1, Edit::None, "|||", "", 1},
      {"blank against an empty origin", "", "", "", 1, Edit::None, "|||", "", 0},
      {"the default shows and an emptied control stores it", "", "10.0.0.1", "", 0, Edit::EmptyAll, "10|0|0|1",
       "10.0.0.1", 0},
      {"three fields keep the value", "192.168.0.1", "", "", 0, Edit::EmptyLast, "192|168|0|1", "192.168.0.1", 1},
      {"three fields keep the default", "", "10.0.0.1", "", 0, Edit::EmptyLast, "10|0|0|1", "10.0.0.1", 0},
      {"the origin unchanged", "192.168.0.1", "", "192.168.0.1", 1, Edit::None, "192|168|0|1", "192.168.0.1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items[0].m_szOriginValue = c.origin;
    items[0].m_bModified = 1 - c.bModified;
    host.SetCompareOrigin(c.bCompareOrigin);
    Open(c.value, c.def);
    EXPECT_EQ(Fields(), c.shown);
    if (c.edit == Edit::EmptyAll) {
      for (int i = 0; i < 4; ++i) EmptyField(i);
      EXPECT_EQ(Fields(), "|||");
    }
    if (c.edit == Edit::EmptyLast) EmptyField(3);
    driver.Click(host.OutsidePoint());
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(items[0].m_szRealValue, c.stored);
    EXPECT_EQ(items[0].m_bModified, c.bModified);
    ASSERT_FALSE(host.Notifications().empty());
    EXPECT_EQ(host.Notifications().back().text, items[0].GetDisplayValue());
  }
}

// Parsed as the display text is read: the first four dotted parts, each
// part's low 8 bits; the control then keeps every field within its range.
TEST_F(InPlaceIPEditTest, TheDisplayValueIsReadIntoTheFourFields) {
  struct Case {
    const char* value;
    const char* shown;
    const char* stored;
  };
  const Case cases[] = {
      {"1.2.3.4.5", "1|2|3|4", "1.2.3.4"},
      {"10.1", "10|1|0|0", "10.1.0.0"},
      {"300.1.1.1", "44|1|1|1", "44.1.1.1"},
      {"010.000.000.001", "10|0|0|1", "10.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Open(c.value);
    EXPECT_EQ(Fields(), c.shown);
    driver.MoveFocusToOtherApplication();
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(items[0].m_szRealValue, c.stored);
  }
}

TEST_F(InPlaceIPEditTest, TheFirstFieldTakesOneTo255AndTheOthersZeroTo255) {
  Open("192.168.0.1");
  // The first field is selected on opening: a typed 0 replaces it.
  driver.TypeText("0");
  ClickField(1);
  EXPECT_EQ(Fields(), "1|168|0|1");
  driver.TapKey(VK_HOME);
  for (int i = 0; i < 3; ++i) driver.TapKey(VK_DELETE);
  // The third digit moves on to the next field, which corrects this one.
  driver.TypeText("300");
  if (RunningUnderWine()) {
    NoteLeftOut("Wine's IP address control corrects a full field out of range but does not move on");
  } else {
    EXPECT_EQ(FocusedField(), 2);
  }
  EXPECT_EQ(Fields(), "1|255|0|1");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(items[0].m_szRealValue, "1.255.0.1");
}

// Every way out stores the value once; the list sees the forwarded key once.
TEST_F(InPlaceIPEditTest, EveryEndStoresTheValueAndForwardsItsKeyOnce) {
  enum class End { ClickElsewhere, Key, OtherApplication };
  struct Case {
    const char* name;
    End end;
    UINT nKey;
    const char* forwarded;  // the list's line before the notification; null for none
    int selectedAfter;
  };
  const Case cases[] = {
      {"click elsewhere", End::ClickElsewhere, 0, nullptr, 0},
      {"Escape", End::Key, VK_ESCAPE, "list WM_KEYDOWN key=27", 0},
      {"Tab", End::Key, VK_TAB, "list WM_KEYDOWN key=9", 0},
      {"Down", End::Key, VK_DOWN, "list WM_KEYDOWN key=40", 1},
      {"Enter", End::Key, VK_RETURN, nullptr, 0},
      {"another application", End::OtherApplication, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("192.168.0.1");
    RetypeLastField("2");
    host.ClearLog();
    const size_t before = host.Notifications().size();
    if (c.end == End::ClickElsewhere) driver.Click(host.OutsidePoint());
    if (c.end == End::Key) driver.TapKey(c.nKey);
    if (c.end == End::OtherApplication) driver.MoveFocusToOtherApplication();
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(items[0].m_szRealValue, "192.168.0.2");
    std::vector<CString> expected;
    if (c.forwarded != nullptr) expected.push_back(c.forwarded);
    expected.push_back("owner WM_NOTIFY row=0 text=192.168.0.2");
    EXPECT_EQ(host.Log(), expected);
    EXPECT_EQ(host.Notifications().size(), before + 1);
    EXPECT_EQ(host.SelectedRow(), c.selectedAfter);
    if (c.end != End::OtherApplication) {
      EXPECT_EQ(CWnd::GetFocus(), host.ListWindow());
    }
    // Enter is not the list's: it opened no new editor.
    EXPECT_EQ(host.EditorWindow(), nullptr);
  }
}

TEST_F(InPlaceIPEditTest, MovingBetweenTheFieldsByMouseOrKeysDoesNotEndTheEdit) {
  Open("192.168.0.1");
  const HWND editor = host.EditorWindow();
  ClickField(2);
  EXPECT_EQ(FocusedField(), 2);
  ClickField(3);
  EXPECT_EQ(FocusedField(), 3);
  // Left at a field's start, Backspace there, Right at its end and '.'.
  driver.TapKey(VK_HOME);
  driver.TapKey(VK_LEFT);
  EXPECT_EQ(FocusedField(), 2);
  if (RunningUnderWine()) {
    NoteLeftOut(
        "Wine's IP address control deletes a digit of the previous field with a Backspace at a field's start, and "
        "'.' at a field's start does not move on");
    // Past the double-click time of the last click on that field.
    driver.AdvanceClock(1000);
    EmptyField(3);
  } else {
    driver.TapKey(VK_HOME);
    driver.TapKey(VK_BACK);
    EXPECT_EQ(FocusedField(), 1);
    driver.TapKey(VK_END);
    driver.TapKey(VK_RIGHT);
    EXPECT_EQ(FocusedField(), 2);
    driver.TypeText(".");
  }
  EXPECT_EQ(FocusedField(), 3);
  EXPECT_EQ(host.EditorWindow(), editor);
  EXPECT_TRUE(host.Log().empty());
  EXPECT_TRUE(host.Notifications().empty());
  EXPECT_EQ(items[0].m_bModified, 0);

  driver.TypeText("7");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(items[0].m_szRealValue, "192.168.0.7");
  EXPECT_EQ(host.Notifications().size(), 1u);
}

// The control's report that the focus left its fields ends the edit only
// when the focus is outside the editor.
TEST_F(InPlaceIPEditTest, TheFieldsFocusReportEndsTheEditOnlyWithTheFocusOutside) {
  Open("192.168.0.1");
  const HWND editor = host.EditorWindow();
  ClickField(2);
  const WPARAM report = MAKEWPARAM(CPropertyListHost::kEditorID, EN_KILLFOCUS);
  host.ListWindow()->SendMessage(WM_COMMAND, report, reinterpret_cast<LPARAM>(editor));
  AfxPumpMessages();
  EXPECT_EQ(host.EditorWindow(), editor);
  EXPECT_TRUE(host.Notifications().empty());

  driver.Click(host.OutsidePoint());
  EXPECT_EQ(host.EditorWindow(), nullptr);
  // One end, however many reports came.
  EXPECT_EQ(host.Notifications().size(), 1u);
}

// The owner's notification, then the posted close, the window's
// destruction, and the deletion last.
TEST_F(InPlaceIPEditTest, NotifiesFirstDestroysAfterTheCloseAndDeletesLast) {
  std::vector<CString> events;
  host.SetEditorFactory([&events](EditorRequest& request) -> CWnd* { return new CRecordedIPEdit(request, &events); });
  Open("192.168.0.1");
  const HWND editor = host.EditorWindow();
  CMessageSpy spy;
  spy.Watch(editor);
  spy.Watch(host.OwnerWindow()->m_hWnd);
  spy.OnlyMessages({WM_KILLFOCUS, WM_NOTIFY, WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
  spy.SetPayloadCopier(WM_NOTIFY, [&events](WPARAM, LPARAM) {
    events.push_back("owner notified");
    return CString();
  });
  driver.Click(host.OutsidePoint());
  std::vector<CString> order;
  for (const CSpiedMessage& message : spy.Messages()) {
    order.push_back(AfxMessageName(message.message) + (message.bPosted ? " (posted)" : ""));
  }
  // The control's own window hears no loss of the focus its fields had:
  // the control tells its parent (EN_KILLFOCUS), and the list reflects that.
  EXPECT_EQ(order, (std::vector<CString>{"WM_NOTIFY", "WM_CLOSE (posted)", "WM_DESTROY", "WM_NCDESTROY"}));
  const auto notify = std::find(order.begin(), order.end(), "WM_NOTIFY");
  ASSERT_NE(notify, order.end());
  EXPECT_EQ(spy.Messages()[notify - order.begin()].hWnd, host.OwnerWindow()->m_hWnd);
  EXPECT_EQ(events, (std::vector<CString>{"owner notified", "editor deleted"}));
  EXPECT_FALSE(::IsWindow(editor));
}

// A failed creation sends nothing and stores nothing; the host deletes
// the object, which has no window.
TEST_F(InPlaceIPEditTest, AFailedCreationSendsNothingAndIsDeletedByTheHost) {
  enum class Fault { ControlWindow, FieldWindow, CommonControls };
  const Fault faults[] = {Fault::ControlWindow, Fault::FieldWindow, Fault::CommonControls};
  std::vector<CString> events;
  host.SetEditorFactory([&events](EditorRequest& request) -> CWnd* { return new CRecordedIPEdit(request, &events); });
  for (Fault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    if (fault == Fault::FieldWindow && RunningUnderWine()) {
      NoteLeftOut("Wine's IP address control is made even when a field window cannot be");
      continue;
    }
    events.clear();
    AfxPumpMessages();
    host.ClearLog();
    if (fault == Fault::ControlWindow) AfxFailWindowCreation(1, WC_IPADDRESS);
    if (fault == Fault::FieldWindow) AfxFailWindowCreation(1, kFieldClass);
    if (fault == Fault::CommonControls) AfxFailCommonControls(1);
    items[0].m_szRealValue = "192.168.0.1";
    items[0].m_bModified = 0;
    EXPECT_EQ(host.Open(0), nullptr);
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(events, (std::vector<CString>{"editor deleted"}));
    EXPECT_EQ(AfxPumpMessages(), 0);
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(items[0].m_szRealValue, "192.168.0.1");
    EXPECT_EQ(items[0].m_bModified, 0);
  }
  AfxClearInjectedFaults();
}

}  // namespace
