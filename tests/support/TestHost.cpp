// The test host: its string table and its MDI main window.
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace testhost {

// sizeof counts the closing zero as well: "Replace" takes 8 bytes, and 8 - 1 = 7.
static_assert(sizeof(kReplaceKeyword) - 1 == kReplaceKeywordLength, "the length is the one the replace list uses");

CStringTable HostStrings() {
  return CStringTable{
      {IDS_LIMIT_PATTERN, kLimitPattern},     {IDS_DEFAULT_PATTERN, kDefaultPattern},
      {IDS_REPLACE_KEYWORD, kReplaceKeyword}, {IDS_RESTRICT_PATTERN, kRestrictPattern},
      {IDS_PROPITEM_NAME, kRowName},          {IDS_RESTRICT_SEPARATOR, kRestrictSeparator},
  };
}

ScopedHostStrings::ScopedHostStrings() : ScopedHostStrings(HostStrings()) {}

// The old table is saved in the initializer, before the body installs the new one; in the other
// order the guard would put back its own table.
ScopedHostStrings::ScopedHostStrings(const CStringTable& table) : m_previous(AfxGetHostStringTable()) {
  AfxSetHostStringTable(table);
}

// Nested guards must end in the reverse order of their making, as scopes do, or an inner guard
// would reinstall a table whose guard is already gone.
ScopedHostStrings::~ScopedHostStrings() { AfxSetHostStringTable(m_previous); }

}  // namespace testhost

namespace testhost {

namespace {

// Answers the enumeration request and records what the host contract's
// messages carry.
class RecordingChild : public CMDIChildWnd {
 public:
  // Both arguments are kept by reference and belong to the host's State, which must outlive this
  // window. Items set after the child was created are therefore seen by the next request.
  RecordingChild(std::vector<HostMessage>& messages, const std::map<CString, std::vector<CString>>& items)
      : m_messages(messages), m_items(items) {}

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PARA_REGISTEREVENT:
        return Record(Registered(lParam));
      case WM_PARA_UNREGISTEREVENT:
        return Record(Unregistered(lParam));
      case WM_PARA_GETENUMDATA:
        return Record(EnumData(wParam, lParam));
      default:
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
  }

 private:
  // The message has been moved from by the time of the return, so the answer is read from the
  // stored copy.
  LRESULT Record(HostMessage received) {
    m_messages.push_back(std::move(received));
    return m_messages.back().result;
  }

  // Copies the texts while the sender's array is still valid. A null array gives an empty record;
  // a null item gives an entry with a null pointer and empty texts. The answer is 0 either way.
  static HostMessage Registered(LPARAM lParam) {
    HostMessage received{WM_PARA_REGISTEREVENT, {}, {}, {}, {}, 0};
    const auto* events = reinterpret_cast<const CArray<SEventStruct, SEventStruct>*>(lParam);
    for (int i = 0; events != nullptr && i < events->GetSize(); ++i) {
      CParaItem* item = events->GetAt(i).m_pParaItem;
      received.registered.push_back(RegisteredEvent{item, item != nullptr ? item->m_szEventID : CString(),
                                                    item != nullptr ? item->GetMMLName() : CString()});
    }
    return received;
  }

  static HostMessage Unregistered(LPARAM lParam) {
    HostMessage received{WM_PARA_UNREGISTEREVENT, {}, {}, {}, {}, 0};
    const auto* ids = reinterpret_cast<const CStringArray*>(lParam);
    for (int i = 0; ids != nullptr && i < ids->GetSize(); ++i) received.eventIDs.push_back(ids->GetAt(i));
    return received;
  }

  // Works in two passes: first it notes the keys and gathers the arrays, then it fills them if the
  // event id has items. With two items set, each array ends with those two and the answer is 1.
  HostMessage EnumData(WPARAM wParam, LPARAM lParam) const {
    HostMessage received{WM_PARA_GETENUMDATA, {}, {}, {}, {}, 0};
    const auto* id = reinterpret_cast<const CString*>(wParam);
    if (id != nullptr) received.eventID = *id;
    auto* map = reinterpret_cast<CMapStringToOb*>(lParam);
    std::vector<CStringArray*> arrays;
    // GetNextAssoc moves the position on and sets it to null after the last entry, so the loop has
    // no step of its own.
    for (POSITION position = map != nullptr ? map->GetStartPosition() : nullptr; position != nullptr;) {
      CString key;
      CObject* value = nullptr;
      map->GetNextAssoc(position, key, value);
      received.mmlNames.push_back(key);
      // A value of another class has its key recorded but is not filled; the class check is what
      // makes the cast valid.
      if (value != nullptr && value->IsKindOf(RUNTIME_CLASS(CStringArray))) {
        arrays.push_back(static_cast<CStringArray*>(value));
      }
    }
    // The map is a hash table without a fixed order; sorting lets a test compare the names
    // directly.
    std::sort(received.mmlNames.begin(), received.mmlNames.end());

    const auto found = m_items.find(received.eventID);
    // SetEnumItems can store an empty list, so an id that is found may still have nothing to give.
    if (found == m_items.end() || found->second.empty()) return received;
    for (CStringArray* array : arrays) {
      // The items replace what the array held rather than adding to it.
      array->RemoveAll();
      for (const CString& item : found->second) array->Add(item);
    }
    received.result = 1;
    return received;
  }

  std::vector<HostMessage>& m_messages;
  const std::map<CString, std::vector<CString>>& m_items;
};

}  // namespace

struct ScopedMDIHost::State {
  std::unique_ptr<CWinApp> ownApplication;
  CWinThread* thread = nullptr;
  CWnd* previousMainWindow = nullptr;
  // A handle and not a pointer, because the frame object deletes itself with its window; Frame()
  // checks the handle before each use.
  HWND frame = nullptr;
  std::vector<HostMessage> messages;
  std::map<CString, std::vector<CString>> items;
};

ScopedMDIHost::ScopedMDIHost(HostWindows windows) : m_state(std::make_unique<State>()) {
  if (AfxGetThread() == nullptr) m_state->ownApplication = std::make_unique<CWinApp>("Test host");
  // Read again here, since the application made above may have only just supplied the thread.
  m_state->thread = AfxGetThread();
  m_state->previousMainWindow = m_state->thread->m_pMainWnd;
  // Cleared before anything is created, so NoMainWindow and a failed frame both leave the thread
  // without a main window.
  m_state->thread->m_pMainWnd = nullptr;
  if (windows == HostWindows::NoMainWindow) return;

  // Both windows delete themselves when they are destroyed.
  auto* frame = new CMDIFrameWnd;
  if (!frame->Create(nullptr, "Test host")) {
    delete frame;
    // Google Test's ASSERT macros return from the function and cannot be used in a constructor, so
    // the failure is recorded and the constructor returns by itself.
    ADD_FAILURE() << "the test host's MDI frame could not be created";
    return;
  }
  m_state->frame = frame->m_hWnd;
  m_state->thread->m_pMainWnd = frame;
  if (windows == HostWindows::FrameWithoutChild) return;

  auto* child = new RecordingChild(m_state->messages, m_state->items);
  if (!child->Create(nullptr, "Document", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame)) {
    delete child;
    ADD_FAILURE() << "the test host's MDI child could not be created";
  }
}

// The frame takes its child with it. This happens while State is intact, because the child refers
// to its lists until it is destroyed. Frame() is null if the window was closed earlier.
ScopedMDIHost::~ScopedMDIHost() {
  if (CMDIFrameWnd* frame = Frame()) frame->DestroyWindow();
  m_state->thread->m_pMainWnd = m_state->previousMainWindow;
}

void ScopedMDIHost::SetEnumItems(const CString& eventID, std::vector<CString> items) {
  m_state->items[eventID] = std::move(items);
}

const std::vector<HostMessage>& ScopedMDIHost::Messages() const { return m_state->messages; }

void ScopedMDIHost::ClearMessages() { m_state->messages.clear(); }

// FromHandlePermanent finds the existing object and never makes a temporary one. The cast holds
// because the handle is only ever set from a CMDIFrameWnd.
CMDIFrameWnd* ScopedMDIHost::Frame() const {
  if (m_state->frame == nullptr || !IsWindow(m_state->frame)) return nullptr;
  return static_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(m_state->frame));
}

CMDIChildWnd* ScopedMDIHost::ActiveChild() const {
  CMDIFrameWnd* frame = Frame();
  return frame != nullptr ? frame->MDIGetActive() : nullptr;
}

}  // namespace testhost
