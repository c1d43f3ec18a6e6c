// Showing the edit action's windows until standard input ends.
#include "tools/edit/ShownWindows.h"

#include <memory>
#include <ostream>
#include <type_traits>

namespace mmlkit_tool {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Reads standard input to its end (or to an error, which ends it too), then
// sets the event.
DWORD WINAPI ReadToEnd(LPVOID event) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  if (input != nullptr && input != INVALID_HANDLE_VALUE) {
    char buffer[512];
    DWORD read = 0;
    while (::ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
  }
  ::SetEvent(static_cast<HANDLE>(event));
  return 0;
}

}  // namespace

bool HoldShownWindows(EditSession& session, std::ostream& out, std::string& error) {
  session.ShowPanels();
  const HWND window = session.List().MessageWindow()->m_hWnd;
  ::SetForegroundWindow(window);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  AfxPumpMessages();
  RECT place{};
  ::GetWindowRect(window, &place);
  out << "window " << place.left << " " << place.top << " " << place.right - place.left << " "
      << place.bottom - place.top << "\n"
      << std::flush;
  Handle ended(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!ended) {
    error = "no event to wait on";
    return false;
  }
  const Handle reader(::CreateThread(nullptr, 0, ReadToEnd, ended.get(), 0, nullptr));
  if (!reader) {
    error = "no thread to read standard input";
    return false;
  }
  // Messages left in the queue by a bounded pump wake the wait too. A
  // person who closes the window (Alt and F4) ends the wait as well.
  const HANDLE waited = ended.get();
  for (;;) {
    const DWORD woken = ::MsgWaitForMultipleObjectsEx(1, &waited, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0) break;
    if (woken == WAIT_FAILED) {
      error = "waiting for the end of standard input failed";
      return false;
    }
    AfxPumpMessages();
    if (!::IsWindow(window)) {
      // The reader still waits for input: its read is cancelled, or, where
      // that fails, it keeps its event until the program ends.
      if (!::CancelSynchronousIo(reader.get()) || ::WaitForSingleObject(reader.get(), 1000) != WAIT_OBJECT_0) {
        static_cast<void>(ended.release());
      }
      return true;
    }
  }
  ::WaitForSingleObject(reader.get(), INFINITE);
  return true;
}

}  // namespace mmlkit_tool
