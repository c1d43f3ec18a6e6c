// The message spy and the names of messages.
#include "platform/testing/MessageSpy.h"

#include <algorithm>
#include <utility>

#ifndef MMLKIT_SYSTEM_WINDOW_API
#include "platform/headless/Messages.h"
#endif

namespace {

// Records each message when its delivery starts and completes the record when it returns.
// Deliveries nest, so m_open works as a stack: OnDeliver pushes one entry, either the record's
// index or this marker for a message the filters rejected, and OnReturn pops one. Pointer
// arguments are turned into text by the copier registered for the message while the delivery is
// under way, and Describe and Trace later work from that text alone. The spy observes from its
// constructor to its destructor.
const std::size_t kNotRecorded = static_cast<std::size_t>(-1);

CString Pointer(const void* pointer) {
  CString text;
  text.Format("%p", pointer);
  return text;
}

// The quotes tell a null pointer, shown as null, from a text that reads "null".
CString Text(LPCTSTR text) { return text != nullptr ? "\"" + CString(text) + "\"" : CString("null"); }

// The code is printed as a signed number, so a notification code below zero reads as -2 and not as
// 4294967294.
CString CopyNotify(WPARAM, LPARAM lParam) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr) return CString("null");
  CString text;
  text.Format("from=%s id=%u code=%d", static_cast<LPCTSTR>(Pointer(header->hwndFrom)),
              static_cast<UINT>(header->idFrom), static_cast<int>(header->code));
  return text;
}

// Serves both WM_CREATE and WM_NCCREATE, whose lParam points to the same structure. The style is
// padded to eight hex digits: 0x80 is written 0x00000080.
CString CopyCreate(WPARAM, LPARAM lParam) {
  const CREATESTRUCT* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  if (create == nullptr) return CString("null");
  CString text;
  text.Format("class=%s name=%s style=0x%08X", static_cast<LPCTSTR>(Text(create->lpszClass)),
              static_cast<LPCTSTR>(Text(create->lpszName)), static_cast<UINT>(create->style));
  return text;
}

CString CopyPosition(WPARAM, LPARAM lParam) {
  const WINDOWPOS* position = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (position == nullptr) return CString("null");
  CString text;
  text.Format("x=%d y=%d cx=%d cy=%d flags=0x%X", position->x, position->y, position->cx, position->cy,
              position->flags);
  return text;
}

#ifdef MMLKIT_SYSTEM_WINDOW_API

// The thread's hooks, held while any spy lives, and the spies they tell.
struct SpyHooks {
  std::vector<CMessageObserver*> spies;
  HHOOK hCall = nullptr;
  HHOOK hReturn = nullptr;
  HHOOK hGet = nullptr;
  // Sent messages being delivered around the current one.
  int depth = 0;
};

SpyHooks& Hooks() {
  static SpyHooks hooks;
  return hooks;
}

LRESULT CALLBACK CallHook(int nCode, WPARAM wParam, LPARAM lParam) {
  SpyHooks& hooks = Hooks();
  if (nCode == HC_ACTION) {
    const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    const MSG message{sent->hwnd, sent->message, sent->wParam, sent->lParam, 0, {0, 0}};
    const std::vector<CMessageObserver*> spies = hooks.spies;
    for (CMessageObserver* spy : spies) spy->OnDeliver(message, hooks.depth, FALSE);
    ++hooks.depth;
  }
  return CallNextHookEx(hooks.hCall, nCode, wParam, lParam);
}

LRESULT CALLBACK ReturnHook(int nCode, WPARAM wParam, LPARAM lParam) {
  SpyHooks& hooks = Hooks();
  if (nCode == HC_ACTION) {
    const CWPRETSTRUCT* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    const MSG message{sent->hwnd, sent->message, sent->wParam, sent->lParam, 0, {0, 0}};
    if (hooks.depth > 0) --hooks.depth;
    const std::vector<CMessageObserver*> spies = hooks.spies;
    for (CMessageObserver* spy : spies) spy->OnReturn(message, sent->lResult, hooks.depth);
  }
  return CallNextHookEx(hooks.hReturn, nCode, wParam, lParam);
}

LRESULT CALLBACK GetHook(int nCode, WPARAM wParam, LPARAM lParam) {
  SpyHooks& hooks = Hooks();
  // A message only looked at stays in the queue and is not yet received.
  if (nCode == HC_ACTION && wParam == PM_REMOVE) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    const std::vector<CMessageObserver*> spies = hooks.spies;
    for (CMessageObserver* spy : spies) spy->OnDeliver(message, hooks.depth, TRUE);
  }
  return CallNextHookEx(hooks.hGet, nCode, wParam, lParam);
}

void AddMessageObserver(CMessageObserver* pObserver) {
  SpyHooks& hooks = Hooks();
  if (hooks.spies.empty()) {
    const DWORD thread = GetCurrentThreadId();
    hooks.hCall = SetWindowsHookEx(WH_CALLWNDPROC, &CallHook, nullptr, thread);
    hooks.hReturn = SetWindowsHookEx(WH_CALLWNDPROCRET, &ReturnHook, nullptr, thread);
    hooks.hGet = SetWindowsHookEx(WH_GETMESSAGE, &GetHook, nullptr, thread);
    hooks.depth = 0;
  }
  hooks.spies.push_back(pObserver);
}

void RemoveMessageObserver(CMessageObserver* pObserver) {
  SpyHooks& hooks = Hooks();
  hooks.spies.erase(std::remove(hooks.spies.begin(), hooks.spies.end(), pObserver), hooks.spies.end());
  if (!hooks.spies.empty()) return;
  for (HHOOK* hook : {&hooks.hCall, &hooks.hReturn, &hooks.hGet}) {
    if (*hook != nullptr) UnhookWindowsHookEx(*hook);
    *hook = nullptr;
  }
}

#else

void AddMessageObserver(CMessageObserver* pObserver) { AfxAddMessageObserver(pObserver); }
void RemoveMessageObserver(CMessageObserver* pObserver) { AfxRemoveMessageObserver(pObserver); }

#endif

}  // namespace

CMessageSpy::CMessageSpy() {
  m_copiers[WM_NOTIFY] = &CopyNotify;
  m_copiers[WM_SETTEXT] = [](WPARAM, LPARAM lParam) { return Text(reinterpret_cast<LPCTSTR>(lParam)); };
  m_copiers[WM_CREATE] = &CopyCreate;
  m_copiers[WM_NCCREATE] = &CopyCreate;
  m_copiers[WM_WINDOWPOSCHANGING] = &CopyPosition;
  m_copiers[WM_WINDOWPOSCHANGED] = &CopyPosition;
  AddMessageObserver(this);
}

CMessageSpy::~CMessageSpy() { RemoveMessageObserver(this); }

// The first call narrows the recording from all windows to the watched ones. Watching a window
// again replaces its descendants flag.
void CMessageSpy::Watch(HWND hWnd, BOOL bWithDescendants) { m_watched[hWnd] = bWithDescendants; }

void CMessageSpy::Name(HWND hWnd, LPCTSTR lpszName) { m_names[hWnd] = lpszName; }

// The copier must be callable, since OnDeliver calls whatever is stored for the message.
void CMessageSpy::SetPayloadCopier(UINT message, CPayloadCopier copier) { m_copiers[message] = std::move(copier); }

// Replaces the previous set; it does not add to it.
void CMessageSpy::OnlyMessages(std::set<UINT> messages) { m_only = std::move(messages); }

// A message must pass both filters, the message set and the watched windows, and an empty filter
// lets everything through.
bool CMessageSpy::Wanted(HWND hWnd, UINT message) const {
  if (!m_only.empty() && m_only.count(message) == 0) return false;
  if (m_watched.empty()) return true;
  for (const auto& watched : m_watched) {
    // One matching entry is enough: a child of a window watched without descendants still passes
    // when a window further up is watched with them.
    if (watched.first == hWnd || (watched.second && IsChild(watched.first, hWnd))) return true;
  }
  return false;
}

void CMessageSpy::OnDeliver(const MSG& message, int nDepth, BOOL bPosted) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  // The system reports no return for a posted message.
  const bool bWaitsForReturn = !bPosted;
#else
  const bool bWaitsForReturn = true;
#endif
  if (!Wanted(message.hwnd, message.message)) {
    if (bWaitsForReturn) m_open.push_back(kNotRecorded);
    return;
  }
  CString payload;
  auto copier = m_copiers.find(message.message);
  if (copier != m_copiers.end()) payload = copier->second(message.wParam, message.lParam);
  m_messages.push_back(
      CSpiedMessage{message.hwnd, message.message, message.wParam, message.lParam, nDepth, bPosted, FALSE, 0, payload});
  if (bWaitsForReturn) m_open.push_back(m_messages.size() - 1);
}

void CMessageSpy::OnReturn(const MSG& /*message*/, LRESULT lResult, int /*nDepth*/) {
  if (m_open.empty()) return;
  const std::size_t index = m_open.back();
  m_open.pop_back();
  if (index == kNotRecorded || index >= m_messages.size()) return;
  m_messages[index].bReturned = TRUE;
  m_messages[index].lResult = lResult;
}

// Matches the handle exactly, without descendants, and returns copies in recorded order that a
// later Clear does not touch.
std::vector<CSpiedMessage> CMessageSpy::MessagesOf(HWND hWnd) const {
  std::vector<CSpiedMessage> messages;
  for (const CSpiedMessage& message : m_messages) {
    if (message.hWnd == hWnd) messages.push_back(message);
  }
  return messages;
}

CString CMessageSpy::Describe(const CSpiedMessage& message) const {
  auto name = m_names.find(message.hWnd);
  CString window = name != m_names.end() ? name->second : Pointer(message.hWnd);
  CString line;
  // The arguments are widened to fit %llX whatever the pointer size. lParam passes through
  // ULONG_PTR first so that its sign is not extended: with 32-bit pointers, -1 prints as
  // 0xFFFFFFFF and not as sixteen F digits.
  line.Format("%s %s w=0x%llX l=0x%llX", static_cast<LPCTSTR>(window),
              static_cast<LPCTSTR>(AfxMessageName(message.message)), static_cast<unsigned long long>(message.wParam),
              static_cast<unsigned long long>(static_cast<ULONG_PTR>(message.lParam)));
  if (!message.payload.IsEmpty()) line += " {" + message.payload + "}";
  return line;
}

std::vector<CString> CMessageSpy::Trace() const {
  std::vector<CString> lines;
  // Two spaces per level: a message at depth 2 starts after four. Records are in order of
  // delivery, so a nested message follows the one it was sent from.
  for (const CSpiedMessage& message : m_messages) lines.push_back(CString(' ', 2 * message.nDepth) + Describe(message));
  return lines;
}

CString AFXAPI AfxMessageName(UINT message) {
  static const std::pair<UINT, const char*> kNames[] = {
      {WM_NULL, "WM_NULL"},
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_DRAWITEM, "WM_DRAWITEM"},
      {WM_MEASUREITEM, "WM_MEASUREITEM"},
      {WM_DELETEITEM, "WM_DELETEITEM"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_GETFONT, "WM_GETFONT"},
      {WM_COMPAREITEM, "WM_COMPAREITEM"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NOTIFY, "WM_NOTIFY"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
      {WM_NCRBUTTONDOWN, "WM_NCRBUTTONDOWN"},
      {WM_NCRBUTTONUP, "WM_NCRBUTTONUP"},
      {WM_NCMBUTTONDOWN, "WM_NCMBUTTONDOWN"},
      {WM_NCMBUTTONUP, "WM_NCMBUTTONUP"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_TIMER, "WM_TIMER"},
      {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
      {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
      {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
      {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"},
      {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
      {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
      {WM_MBUTTONUP, "WM_MBUTTONUP"},
      {WM_MBUTTONDBLCLK, "WM_MBUTTONDBLCLK"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_MDIACTIVATE, "WM_MDIACTIVATE"},
      {WM_MDIDESTROY, "WM_MDIDESTROY"},
      {WM_MDIGETACTIVE, "WM_MDIGETACTIVE"},
      {WM_USER, "WM_USER"},
  };
  // Only exact numbers have a name: WM_USER is found, while WM_USER + 1 falls through and is
  // returned as "1025".
  for (const auto& entry : kNames) {
    if (entry.first == message) return CString(entry.second);
  }
  CString number;
  number.Format("%u", message);
  return number;
}
