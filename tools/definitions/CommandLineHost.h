// The host application that the command-line program plays. While it
// exists it installs the definition file's string table, so that the
// library's texts (limits, defaults, restrictions) are the file's, and runs
// an MDI application whose active child answers the library's event
// messages from the file's events: 2529 and 2530 register and withdraw
// subscriptions, 2531 asks for the items of a dynamic enumeration.
#pragma once

#include <memory>
#include <vector>

#include "command/Cmd.h"
#include "platform/afx.h"
#include "tools/definitions/DefinitionFile.h"

namespace mmlkit_tool {

// Frames delete themselves once their window is destroyed, also when a
// creation fails after the window came to exist. Each frame here sets the
// flag it was given before it goes, so that its creator knows whether a
// failed frame is still to be deleted.
class CHostFrame : public CMDIFrameWnd {
 public:
  explicit CHostFrame(bool* pDeleted) : m_pDeleted(pDeleted) {}

 protected:
  void PostNcDestroy() override;

 private:
  bool* m_pDeleted;
};

// The MDI child that answers the event messages, as a host's document
// window does.
class CEventAnsweringChild : public CMDIChildWnd {
 public:
  CEventAnsweringChild(const std::map<std::string, CStringArray>& events, bool* pDeleted)
      : m_events(events), m_pDeleted(pDeleted) {}

  // Event ids as the library registered and withdrew them, in order.
  std::vector<CString> m_registered;
  std::vector<CString> m_withdrawn;

 protected:
  afx_msg LRESULT OnRegisterEvent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUnregisterEvent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetEnumData(WPARAM wParam, LPARAM lParam);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  const std::map<std::string, CStringArray>& m_events;
  bool* m_pDeleted;
};

// A command as a host shows it: its event subscriptions registered with
// the host and its dynamic enumerations filled with the host's items; the
// subscriptions are withdrawn when it goes.
class ShownCommand {
 public:
  // The command must outlive this object.
  explicit ShownCommand(CCmd& command);
  ~ShownCommand();
  ShownCommand(const ShownCommand&) = delete;
  ShownCommand& operator=(const ShownCommand&) = delete;

 private:
  CCmd& m_command;
};

class CommandLineHost {
 public:
  // The definition must outlive the host.
  explicit CommandLineHost(const DefinitionFile& definition);
  ~CommandLineHost();
  CommandLineHost(const CommandLineHost&) = delete;
  CommandLineHost& operator=(const CommandLineHost&) = delete;

  // Whether the main window and its child exist; without them the library
  // reaches no host window.
  bool HasWindows() const { return m_child != nullptr && !m_childDeleted; }
  // The child that answers the event messages, or null.
  CEventAnsweringChild* GetChild() const { return HasWindows() ? m_child : nullptr; }

 private:
  const DefinitionFile& m_definition;
  CWinApp m_application;
  // Windows delete themselves once destroyed; the flags say when.
  bool m_frameDeleted = false;
  bool m_childDeleted = false;
  CHostFrame* m_frame = nullptr;
  CEventAnsweringChild* m_child = nullptr;
};

}  // namespace mmlkit_tool
