// The host's document window: the active MDI child of the main window,
// which the library asks for event registration and enumeration items.
#pragma once

#include <map>
#include <vector>

#include "mmlkit.h"

class CDocumentChild : public CMDIChildWnd {
 public:
  // The items the host has for an event id.
  void SetEventItems(const CString& eventID, const std::vector<CString>& items);

 protected:
  afx_msg LRESULT OnRegisterEvent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUnregisterEvent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetEnumData(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::map<CString, std::vector<CString>> m_items;
};
