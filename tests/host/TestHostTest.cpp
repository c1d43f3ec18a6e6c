// The test host that stands in for the host application: its string table
// and its MDI main window, seen the way library code reaches them.
#include <gtest/gtest.h>

#include "model/TextPara.h"
#include "tests/support/TestHost.h"

namespace {

using testhost::HostWindows;
using testhost::ScopedMDIHost;

// What library code does: the active MDI child of the thread's main window.
CWnd* HostWindow() {
  // Any link of this chain can be missing: without an application object the thread is null, and
  // without a main window the frame is. Both cases end in nullptr, so a test can call this
  // whichever windows it has set up.
  CWinThread* thread = AfxGetThread();
  CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
  // The cast is unchecked, so the main window has to be an MDI frame whenever it is not null.
  CMDIFrameWnd* frame = static_cast<CMDIFrameWnd*>(main);
  return frame != nullptr ? frame->MDIGetActive() : nullptr;
}

// The string table is shared state that outlives a single test, hence the check for an empty one
// at both ends. Each ScopedHostStrings puts back on destruction what it found, so nested scopes
// have to unwind in reverse order.
TEST(TestHostTest, StringTableIsInstalledAndRestored) {
  ASSERT_TRUE(AfxGetHostStringTable().empty());
  {
    testhost::ScopedHostStrings strings;
    CString text;
    const struct {
      UINT id;
      const char* expected;
    } texts[] = {
        {797, testhost::kLimitPattern},     {798, testhost::kDefaultPattern}, {3500, testhost::kReplaceKeyword},
        {3501, testhost::kRestrictPattern}, {3503, testhost::kRowName},       {3504, testhost::kRestrictSeparator},
    };
    for (const auto& entry : texts) {
      SCOPED_TRACE(entry.id);
      EXPECT_TRUE(text.LoadString(entry.id));
      EXPECT_EQ(entry.expected, text);
    }
    // The length is a constant of its own beside the text, so changing the keyword means changing
    // both.
    EXPECT_EQ(testhost::kReplaceKeywordLength, CString(testhost::kReplaceKeyword).GetLength());

    // An inner table replaces the outer one instead of adding to it: with only the row name in it,
    // IDS_LIMIT_PATTERN no longer loads. CTextPara reads its display name from the table while it
    // is constructed, so a temporary is enough to see which table is in force.
    CStringTable table;
    table[IDS_PROPITEM_NAME] = "Inner";
    {
      testhost::ScopedHostStrings inner(table);
      EXPECT_EQ("Inner", CTextPara().m_szDisplayMMLName);
      EXPECT_FALSE(text.LoadString(IDS_LIMIT_PATTERN));
    }
    EXPECT_EQ(testhost::kRowName, CTextPara().m_szDisplayMMLName);
  }
  EXPECT_TRUE(AfxGetHostStringTable().empty());
}

// Both arrays are destroyed before the messages are read, and an event ID is changed after the
// send, so a record that only pointed at the sender's data would fail here. The item itself is
// recorded by address, which is why both items live to the end of the test.
TEST(TestHostTest, ActiveChildRecordsCopiesOfWhatTheMessagesCarry) {
  ScopedMDIHost host;
  CWnd* window = HostWindow();
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(host.ActiveChild(), window);
  EXPECT_EQ(host.Frame(), AfxGetThread()->GetMainWnd());

  CTextPara first;
  first.m_szMMLName = "MODE";
  first.m_szEventID = "42";
  CTextPara second;
  second.m_szMMLName = "LEVEL";
  {
    CArray<SEventStruct, SEventStruct> events;
    SEventStruct ev;
    ev.m_pParaItem = &first;
    events.Add(ev);
    ev.m_pParaItem = &second;
    events.Add(ev);
    // A default event has a null item. The host has to keep it as an entry of its own, without
    // reading a name or an event ID through the pointer.
    events.Add(SEventStruct());
    EXPECT_EQ(0, window->SendMessage(WM_PARA_REGISTEREVENT, 0, reinterpret_cast<LPARAM>(&events)));
  }
  first.m_szEventID = "changed after the send";
  {
    CStringArray ids;
    ids.Add("42");
    ids.Add("43");
    window->SendMessage(WM_PARA_UNREGISTEREVENT, 0, reinterpret_cast<LPARAM>(&ids));
  }

  const std::vector<testhost::HostMessage>& messages = host.Messages();
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ(WM_PARA_REGISTEREVENT, messages[0].message);
  ASSERT_EQ(3u, messages[0].registered.size());
  EXPECT_EQ(&first, messages[0].registered[0].paraItem);
  EXPECT_EQ("42", messages[0].registered[0].eventID);
  EXPECT_EQ("MODE", messages[0].registered[0].mmlName);
  EXPECT_EQ(&second, messages[0].registered[1].paraItem);
  EXPECT_EQ("", messages[0].registered[1].eventID);
  EXPECT_EQ("LEVEL", messages[0].registered[1].mmlName);
  EXPECT_EQ(nullptr, messages[0].registered[2].paraItem);

  EXPECT_EQ(WM_PARA_UNREGISTEREVENT, messages[1].message);
  EXPECT_EQ((std::vector<CString>{"42", "43"}), messages[1].eventIDs);

  host.ClearMessages();
  EXPECT_TRUE(host.Messages().empty());
}

// The request carries a pointer to the event ID in wParam and a map from MML names to string
// arrays in lParam. The host writes its items into the arrays and returns 1 when there are some,
// otherwise 0.
TEST(TestHostTest, EnumerationRequestIsAnsweredPerEventID) {
  ScopedMDIHost host;
  host.SetEnumItems("42", {"Fast mode", "Slow mode"});
  host.SetEnumItems("43", {});
  CWnd* window = HostWindow();
  ASSERT_NE(nullptr, window);

  // "43" is registered with an empty list and "44" is not registered at all; a sender cannot tell
  // the two apart by the result.
  const struct {
    const char* eventID;
    LRESULT result;
    std::vector<CString> items;
  } cases[] = {
      {"42", 1, {"Fast mode", "Slow mode"}},
      {"43", 0, {}},
      {"44", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventID);
    host.ClearMessages();
    CString id = c.eventID;
    CStringArray answer;
    CStringArray other;
    CMapStringToOb map;
    // The map holds bare pointers and owns nothing, so the answer lands directly in these local
    // arrays.
    map.SetAt("MODE", &answer);
    map.SetAt("ALSO", &other);
    EXPECT_EQ(c.result,
              window->SendMessage(WM_PARA_GETENUMDATA, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>(&map)));
    ASSERT_EQ(static_cast<int>(c.items.size()), answer.GetSize());
    for (int i = 0; i < answer.GetSize(); ++i) EXPECT_EQ(c.items[static_cast<std::size_t>(i)], answer.GetAt(i));
    EXPECT_EQ(answer.GetSize(), other.GetSize());

    ASSERT_EQ(1u, host.Messages().size());
    const testhost::HostMessage& received = host.Messages()[0];
    EXPECT_EQ(WM_PARA_GETENUMDATA, received.message);
    EXPECT_EQ(c.eventID, received.eventID);
    // MODE was put in first but ALSO is expected first: the recorded names are in sorted order,
    // not in that of insertion.
    EXPECT_EQ((std::vector<CString>{"ALSO", "MODE"}), received.mmlNames);
    EXPECT_EQ(c.result, received.result);
  }
}

TEST(TestHostTest, OtherMessagesAreLeftToTheWindow) {
  ScopedMDIHost host;
  CWnd* window = HostWindow();
  ASSERT_NE(nullptr, window);
  window->SendMessage(WM_INPLACE_SHOWMSG, 0, 0);
  // One past the last parameter message: 0x9E3 + 1 is 0x9E4, the number of WM_INPLACE_REJECTED. It
  // catches a host that takes a range of numbers too wide.
  window->SendMessage(WM_PARA_GETENUMDATA + 1, 0, 0);
  EXPECT_TRUE(host.Messages().empty());
}

TEST(TestHostTest, MainWindowWithoutAnActiveChild) {
  ScopedMDIHost host(HostWindows::FrameWithoutChild);
  ASSERT_NE(nullptr, host.Frame());
  EXPECT_EQ(host.Frame(), AfxGetThread()->GetMainWnd());
  EXPECT_EQ(nullptr, host.ActiveChild());
  EXPECT_EQ(nullptr, HostWindow());
}

TEST(TestHostTest, ApplicationWithoutAMainWindow) {
  ScopedMDIHost host(HostWindows::NoMainWindow);
  ASSERT_NE(nullptr, AfxGetThread());
  EXPECT_EQ(nullptr, AfxGetThread()->GetMainWnd());
  EXPECT_EQ(nullptr, host.Frame());
  EXPECT_EQ(nullptr, HostWindow());
}

// With no application the host brings its own and removes it again. With one already there it
// borrows that object and only exchanges m_pMainWnd, which it has to put back.
TEST(TestHostTest, WindowsGoAndTheApplicationsMainWindowComesBack) {
  EXPECT_EQ(nullptr, AfxGetThread());
  {
    ScopedMDIHost host;
    EXPECT_NE(nullptr, AfxGetThread());
  }
  EXPECT_EQ(nullptr, AfxGetThread());

  CWinApp application("Own application");
  CWnd* ownMain = new CMDIFrameWnd;
  ASSERT_TRUE(static_cast<CMDIFrameWnd*>(ownMain)->Create(nullptr, "Own main window"));
  // The handle is saved because an MFC frame window deletes its object when its window is
  // destroyed; after DestroyWindow only the handle may still be used. For the same reason the
  // frame is made with new and not deleted here.
  const HWND ownHandle = ownMain->m_hWnd;
  application.m_pMainWnd = ownMain;
  HWND hostFrame = nullptr;
  {
    ScopedMDIHost host;
    EXPECT_EQ(&application, AfxGetThread());
    EXPECT_EQ(host.Frame(), application.m_pMainWnd);
    hostFrame = host.Frame()->m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hostFrame));
  EXPECT_EQ(ownMain, application.m_pMainWnd);
  ownMain->DestroyWindow();
  EXPECT_FALSE(IsWindow(ownHandle));
}

// After this the host's own cleanup meets windows that are already gone. Frame() has to answer
// null by then, not return a pointer to the deleted frame.
TEST(TestHostTest, ATestMayDestroyTheHostWindowsItself) {
  ScopedMDIHost host;
  host.ActiveChild()->DestroyWindow();
  EXPECT_EQ(nullptr, HostWindow());
  host.Frame()->DestroyWindow();
  EXPECT_EQ(nullptr, host.Frame());
  EXPECT_EQ(nullptr, AfxGetThread()->GetMainWnd());
}

}  // namespace
