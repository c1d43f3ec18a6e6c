// The command-line host: its string table, and the answers of its MDI
// child to the messages the library sends to the host's active child.
#include <gtest/gtest.h>

#include "host/HostContract.h"
#include "model/TextPara.h"
#include "tools/definitions/CommandLineHost.h"

namespace mmlkit_tool {
namespace {

// What library code does to reach the host: the active child of the
// thread's MDI main window.
LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
  // There is an application thread only while a CommandLineHost exists, so each step down to the
  // child allows for null, and dynamic_cast of a null pointer gives null again.
  CWinThread* thread = AfxGetThread();
  auto* frame = dynamic_cast<CMDIFrameWnd*>(thread != nullptr ? thread->GetMainWnd() : nullptr);
  CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
  // -1 means that no child was reached. The child's own answers in these tests are 0 and 1, so the
  // two cases cannot be confused.
  return child != nullptr ? child->SendMessage(message, wParam, lParam) : -1;
}

class CommandLineHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    definition.strings = DefaultHostStrings();
    definition.strings[IDS_PROPITEM_NAME] = "Row";
    definition.events["CELLS"].Add("NORTH");
    definition.events["CELLS"].Add("SOUTH");
  }
  // Runs even when an ASSERT leaves a test early, so an injected window failure cannot reach the
  // next test.
  void TearDown() override { AfxClearInjectedFaults(); }

  DefinitionFile definition;
};

TEST_F(CommandLineHostTest, InstallsTheFilesStringsWhileItExists) {
  {
    CommandLineHost host(definition);
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_PROPITEM_NAME));
    EXPECT_EQ(text, "Row");
  }
  CString text;
  // The host took its string table and its application thread with it, so the lookup fails and no
  // thread is left.
  EXPECT_FALSE(text.LoadString(IDS_PROPITEM_NAME));
  EXPECT_EQ(AfxGetThread(), nullptr);
}

TEST_F(CommandLineHostTest, AnswersTheItemsOfAnEventAndNothingForAnUnknownOne) {
  CommandLineHost host(definition);
  ASSERT_TRUE(host.HasWindows());

  CStringArray items;
  CMapStringToOb answers;
  // The map holds only the array's address, so the answer is written straight into items, which
  // must outlive the send.
  answers.SetAt("NBRCELL", &items);
  CString id = "CELLS";
  // The result 1 says that there are items, not how many: two arrive here.
  EXPECT_EQ(SendToHost(WM_PARA_GETENUMDATA, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>(&answers)), 1);
  ASSERT_EQ(items.GetSize(), 2);
  EXPECT_EQ(items.GetAt(0), "NORTH");
  EXPECT_EQ(items.GetAt(1), "SOUTH");

  CStringArray none;
  // Setting the same key again replaces the pointer, so the first array is out of reach of the
  // second request.
  answers.SetAt("NBRCELL", &none);
  CString unknown = "LINKS";
  EXPECT_EQ(SendToHost(WM_PARA_GETENUMDATA, reinterpret_cast<WPARAM>(&unknown), reinterpret_cast<LPARAM>(&answers)), 0);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(CommandLineHostTest, RecordsRegisteredAndWithdrawnEvents) {
  CommandLineHost host(definition);
  ASSERT_TRUE(host.HasWindows());
  CTextPara parameter;
  parameter.m_szEventID = "CELLS";
  CArray<SEventStruct, SEventStruct> subscriptions;
  SEventStruct subscription;
  subscription.m_pParaItem = &parameter;
  subscriptions.Add(subscription);
  SendToHost(WM_PARA_REGISTEREVENT, 0, reinterpret_cast<LPARAM>(&subscriptions));
  CStringArray withdrawn;
  withdrawn.Add("CELLS");
  SendToHost(WM_PARA_UNREGISTEREVENT, 0, reinterpret_cast<LPARAM>(&withdrawn));
  // The child keeps the event id it read through the subscription's parameter pointer, so
  // m_szEventID must be set before the send.
  ASSERT_EQ(host.GetChild()->m_registered.size(), 1u);
  EXPECT_EQ(host.GetChild()->m_registered[0], "CELLS");
  ASSERT_EQ(host.GetChild()->m_withdrawn.size(), 1u);
  EXPECT_EQ(host.GetChild()->m_withdrawn[0], "CELLS");
}

TEST_F(CommandLineHostTest, AShownCommandHasItsEventsRegisteredAndItsItemsFetched) {
  CommandLineHost host(definition);
  ASSERT_TRUE(host.HasWindows());
  SCmd record;
  record.m_szCmdName = "ADD NCELL";
  auto* parameter = new SParaItem;
  // Type 3 is an enumeration. It has no items of its own here, so whatever it offers must come
  // from the event.
  parameter->m_nParaType = 3;
  parameter->m_szMMLName = "NBRCELL";
  parameter->m_szEventSubscribe = "EVENT_ID=CELLS";
  record.m_aParas.Add(parameter);
  CCmd command(record);
  {
    // Constructing ShownCommand registers the events and fetches the items. Its destructor
    // withdraws them, hence the inner block.
    const ShownCommand shown(command);
    const CParaItem& item = *command.GetParaArray().GetAt(0);
    EXPECT_EQ(item.m_szEventID, "CELLS");
    ASSERT_EQ(item.m_AttributeItem.m_aEnumName.GetSize(), 2);
    EXPECT_EQ(item.m_AttributeItem.m_aEnumName.GetAt(1), "SOUTH");
    // An event item is a single text, which serves as both name and value.
    EXPECT_EQ(item.m_AttributeItem.m_aEnumValue.GetAt(1), "SOUTH");
    EXPECT_EQ(host.GetChild()->m_registered, std::vector<CString>{"CELLS"});
    EXPECT_TRUE(host.GetChild()->m_withdrawn.empty());
  }
  EXPECT_EQ(host.GetChild()->m_withdrawn, std::vector<CString>{"CELLS"});
  EXPECT_TRUE(command.GetParaArray().GetAt(0)->m_szEventID.IsEmpty());
}

TEST_F(CommandLineHostTest, AWindowThatCannotBeCreatedLeavesAHostWithoutWindows) {
  // The frame itself, and the frame's MDI client, which fails the frame's
  // creation from inside: each frees what it made, exactly once.
  const struct {
    // A null class name makes the first window of any class fail, which is the frame.
    const char* what;
    LPCTSTR className;
  } cases[] = {{"frame", nullptr}, {"MDI client", "MDICLIENT"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The fault has to be armed before the host is constructed, because its constructor creates
    // the windows.
    AfxFailWindowCreation(1, test.className);
    CommandLineHost host(definition);
    EXPECT_FALSE(host.HasWindows());
    EXPECT_EQ(host.GetChild(), nullptr);
    // No child is reached, so the null arguments are never read.
    EXPECT_EQ(SendToHost(WM_PARA_GETENUMDATA, 0, 0), -1);
    AfxClearInjectedFaults();
  }
}

}  // namespace
}  // namespace mmlkit_tool
