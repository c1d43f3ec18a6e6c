// An example host of the library: it fills the records of one command,
// installs its string table, runs an MDI main window whose document window
// answers the event messages, shows the command's parameters in a property
// list with the library's in-place editors, drives a short session through
// the platform layer's input driver and prints the command's MML text.
#include <cstdio>

#include "examples/host/DocumentChild.h"
#include "examples/host/PropertyList.h"
#include "examples/host/Records.h"
#include "mmlkit.h"
#include "platform/testing/Testing.h"

namespace {

// The texts the library loads by number.
void InstallHostStrings() {
  AfxSetHostStringTable({
      {IDS_LIMIT_PATTERN, "Range %d to %d"},         // 797: lower, then upper limit
      {IDS_DEFAULT_PATTERN, "Default %s"},           // 798: the default text
      {IDS_REPLACE_KEYWORD, "Replace"},              // 3500: only its length counts
      {IDS_RESTRICT_PATTERN, "%s has no value %s"},  // 3501: display name, display value
      {IDS_PROPITEM_NAME, "Parameter"},              // 3503: row name of a parameter
      {IDS_RESTRICT_SEPARATOR, "; "},                // 3504: between restriction pieces
  });
}

// The main window and the document window delete themselves once their
// windows are destroyed, also when a creation fails after the window came
// to exist; the flag tells the creator which case it is in.
class CMainFrame : public CMDIFrameWnd {
 public:
  explicit CMainFrame(bool& bDeleted) : m_bDeleted(bDeleted) {}

 protected:
  void PostNcDestroy() override {
    m_bDeleted = true;
    CMDIFrameWnd::PostNcDestroy();
  }

 private:
  bool& m_bDeleted;
};

class CLinkDocument : public CDocumentChild {
 public:
  explicit CLinkDocument(bool& bDeleted) : m_bDeleted(bDeleted) {}

 protected:
  void PostNcDestroy() override {
    m_bDeleted = true;
    CDocumentChild::PostNcDestroy();
  }

 private:
  bool& m_bDeleted;
};

void Step(const char* what) { std::printf("> %s\n", what); }

// The drop-down list window of a combo box: the system's GetComboBoxInfo
// gives it, and our headless layer's AfxGetComboListWindow.
HWND ComboListWindow(HWND hWndCombo) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  return GetComboBoxInfo(hWndCombo, &info) ? info.hwndList : nullptr;
#else
  return AfxGetComboListWindow(hWndCombo);
#endif
}

// Clicks an entry of a drop-down list editor's opened list.
void ChooseEntry(CInputDriver& driver, HWND hWndCombo, int nEntry) {
  const HWND hWndList = ComboListWindow(hWndCombo);
  const int height = static_cast<int>(::SendMessage(hWndCombo, CB_GETITEMHEIGHT, 0, 0));
  driver.Click(CInputDriver::ScreenPoint(CWnd::FromHandle(hWndList), CPoint(5, nEntry * height + height / 2)));
}

// Clicks the check box of an item of a check-list editor.
void ClickCheckBox(CInputDriver& driver, HWND hWndEditor, int nItem) {
  auto* boxes = static_cast<CCheckListBox*>(CWnd::FromHandle(hWndEditor));
  CRect item;
  boxes->GetItemRect(nItem, &item);
  driver.Click(CInputDriver::ScreenPoint(boxes, CPoint(item.left + 3, item.CenterPoint().y)));
}

void RunSession(CPropertyList& properties) {
  CPropertyListWnd& list = properties.List();
  CInputDriver driver;
  std::printf("rows:\n");
  list.PrintRows();

  Step("click Link ID, type 5, Tab");
  driver.Click(properties.ValueCellPoint(0));
  driver.TypeText("5");
  driver.TapKey(VK_TAB);
  Step("type 12, Tab");
  driver.TypeText("12");
  driver.TapKey(VK_TAB);

  Step("type To Berlin on Link name, Tab");
  driver.TypeText("To Berlin");
  driver.TapKey(VK_TAB);

  Step("click Peer office, choose PARIS, Tab");
  driver.Click(properties.ValueCellPoint(2));
  ChooseEntry(driver, ::GetFocus(), 2);
  std::printf("%s", static_cast<LPCTSTR>(AfxSnapshotWindowTree(properties.MessageWindow().m_hWnd)));
  driver.TapKey(VK_TAB);

  Step("click Alarm levels, check Minor, Tab");
  driver.Click(properties.ValueCellPoint(3));
  ClickCheckBox(driver, ::GetFocus(), 2);
  driver.TapKey(VK_TAB);

  Step("click Start date, Tab");
  driver.Click(properties.ValueCellPoint(4));
  driver.TapKey(VK_TAB);

  Step("click Peer IP address, type 10.1.2.3, Enter");
  driver.Click(properties.ValueCellPoint(5));
  driver.TypeText("10.1.2.3");
  driver.TapKey(VK_RETURN);

  std::printf("rows:\n");
  list.PrintRows();
}

}  // namespace

int main() {
  InstallHostStrings();
  CWinApp application("Example host");

  bool bFrameDeleted = false;
  auto* frame = new CMainFrame(bFrameDeleted);
  if (!frame->Create(nullptr, "Example host")) {
    if (!bFrameDeleted) delete frame;
    return 2;
  }
  application.m_pMainWnd = frame;
  bool bDocumentDeleted = false;
  auto* document = new CLinkDocument(bDocumentDeleted);
  if (!document->Create(nullptr, "Links", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame)) {
    if (!bDocumentDeleted) delete document;
    frame->DestroyWindow();
    return 2;
  }
  document->SetEventItems("PEERS", {"BERLIN", "PARIS", "ROME"});

  SCmd record;
  FillLinkCommand(record);
  CCmd command(record);
  command.RegisterEvent();
  {
    CPropertyList properties;
    for (int i = 0; i < command.GetParaCount(); ++i) properties.List().AddRow(command.GetParaArray().GetAt(i));
    RunSession(properties);
  }

  const int ready = command.IsAllParaReady();
  if (ready) {
    std::printf("%s\n", static_cast<LPCTSTR>(command.Format()));
  } else {
    std::printf("not ready: %s\n", static_cast<LPCTSTR>(command.GetRestrictDisplayValue()));
  }
  command.UnRegisterEvent();
  frame->DestroyWindow();
  AfxSetHostStringTable({});
  return ready ? 0 : 1;
}
