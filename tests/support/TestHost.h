// The test host: what a host application supplies to the library, for the
// library's tests.
//
// Strings. A test (or its fixture) holds a ScopedHostStrings for as long as
// the library may look strings up; the guard installs a text for each string
// number of the host contract and puts back whatever table was installed
// before it. A test that needs other texts copies HostStrings(), changes or
// erases entries, and installs that table instead:
//
//   CStringTable table = testhost::HostStrings();
//   table[IDS_REPLACE_KEYWORD] = "Keyword list";
//   testhost::ScopedHostStrings strings(table);
//
// Main window. A ScopedMDIHost makes an MDI frame the main window of the
// application (a CWinApp of its own when the test has none) with one active
// MDI child. The child records messages 2529 to 2531 with copies of what
// they carry and answers 2531 with the items the test set for the event id:
//
//   testhost::ScopedMDIHost host;
//   host.SetEnumItems("42", {"Fast mode", "Slow mode"});
//   ... library code that sends to the host ...
//   ASSERT_EQ(1u, host.Messages().size());
//   EXPECT_EQ(WM_PARA_GETENUMDATA, host.Messages()[0].message);
//
// ScopedMDIHost(HostWindows::FrameWithoutChild) gives a main window without
// an active child, ScopedMDIHost(HostWindows::NoMainWindow) an application
// without a main window; with no ScopedMDIHost and no CWinApp at all there
// is no application thread either.
#pragma once

#include <memory>
#include <vector>

#include "host/HostContract.h"
#include "model/ParaItem.h"
#include "platform/afx.h"

namespace testhost {

// The texts of the default table.
inline constexpr char kLimitPattern[] = "Range: %d to %d";  // 797: lower, then upper limit
inline constexpr char kDefaultPattern[] = "Default: %s";    // 798: the default text
inline constexpr char kReplaceKeyword[] = "Replace";        // 3500: seven characters
inline constexpr int kReplaceKeywordLength = 7;
inline constexpr char kRestrictPattern[] = "%s is %s";  // 3501: display name, display value
inline constexpr char kRowName[] = "Parameter";         // 3503: row name of a parameter
inline constexpr char kRestrictSeparator[] = "; ";      // 3504: separator of restriction pieces

// The default table: the six texts above under their string numbers.
CStringTable HostStrings();

// Installs a host string table for its lifetime and then reinstalls the one
// that was there before, so guards nest.
class ScopedHostStrings {
 public:
  ScopedHostStrings();  // the default table
  explicit ScopedHostStrings(const CStringTable& table);
  ~ScopedHostStrings();
  ScopedHostStrings(const ScopedHostStrings&) = delete;
  ScopedHostStrings& operator=(const ScopedHostStrings&) = delete;

 private:
  CStringTable m_previous;
};

// One parameter of a WM_PARA_REGISTEREVENT array, as it was during the send.
struct RegisteredEvent {
  CParaItem* paraItem;  // the element's pointer, null as given
  CString eventID;      // its m_szEventID
  CString mmlName;      // its MML name
};

// One message that reached the active child, with copies of what its
// pointer arguments pointed to during the send.
struct HostMessage {
  UINT message;
  std::vector<RegisteredEvent> registered;  // WM_PARA_REGISTEREVENT
  std::vector<CString> eventIDs;            // WM_PARA_UNREGISTEREVENT
  CString eventID;                          // WM_PARA_GETENUMDATA: the id
  std::vector<CString> mmlNames;            // WM_PARA_GETENUMDATA: the map's keys, sorted
  LRESULT result;                           // what the host answered
};

enum class HostWindows { ActiveChild, FrameWithoutChild, NoMainWindow };

// Installs the host's main window for its lifetime; afterwards the windows
// are destroyed and the application's main window is what it was before.
class ScopedMDIHost {
 public:
  explicit ScopedMDIHost(HostWindows windows = HostWindows::ActiveChild);
  ~ScopedMDIHost();
  ScopedMDIHost(const ScopedMDIHost&) = delete;
  ScopedMDIHost& operator=(const ScopedMDIHost&) = delete;

  // The answer to WM_PARA_GETENUMDATA for an event id: every array of the
  // map is filled with these items, and the result is non-zero when there
  // is at least one. An id without items is answered 0, arrays untouched.
  void SetEnumItems(const CString& eventID, std::vector<CString> items);

  // The messages 2529 to 2531 received so far, in order.
  const std::vector<HostMessage>& Messages() const;
  void ClearMessages();

  // The main window and its active child; null where there is none.
  CMDIFrameWnd* Frame() const;
  CMDIChildWnd* ActiveChild() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace testhost
