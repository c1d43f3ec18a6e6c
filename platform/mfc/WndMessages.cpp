// CWnd's message handling: the call of an object's WindowProc, the
// message-map dispatcher, reflection of notifications to the child that
// sent them, the default handling and the pre-translation walk.
#include <vector>

#include "platform/core/Resources.h"
#include "platform/mfc/Dc.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"

// Turns a raw window message into a call of a CWnd member function and decides what happens when
// no handler takes it. AfxCallWndProc records the message on a stack and calls WindowProc, which
// tries OnWndMsg and falls back to DefWindowProc. OnWndMsg sends commands and notifications
// through OnCommand and OnNotify, which offer them to the sending child first, and finds a handler
// for other messages in the message map for DispatchEntry to call. Reflection and Default read the
// message back from the stack, so they depend on a call being in progress. WalkPreTranslateTree is
// separate and works on a queued message before dispatch.
AFX_MSGMAP_CASTS_BEGIN

namespace {

// The message of each WindowProc call in progress, the innermost last.
std::vector<MSG>& CurrentMessages() {
  static std::vector<MSG> messages;
  return messages;
}

// Outside any WindowProc call this yields an all-zero message instead of reading an empty vector.
// The reference points into the vector, so a nested call may invalidate it; callers here pass its
// fields on by value.
const MSG& LastMessage() {
  static const MSG none{};
  return CurrentMessages().empty() ? none : CurrentMessages().back();
}

// Relies on the seven WM_CTLCOLOR* messages being consecutive, from 0x0132 (message box) to 0x0138
// (static).
bool IsControlColor(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// Restores the member function type that the entry's pfn was stored without. Nothing checks the
// match, so the type chosen for each nSig must agree with the handler's real parameters and return
// type.
template <class Handler>
Handler As(const AFX_MSGMAP_ENTRY* pEntry) {
  return reinterpret_cast<Handler>(pEntry->pfn);
}

}  // namespace

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // The destructor pops the entry on every way out, so an exception cannot leave a stale message
  // behind. The object stands outside the try block, which keeps the message current while the
  // exception is being processed below.
  struct CurrentMessage {
    CurrentMessage(const MSG& message) { CurrentMessages().push_back(message); }
    ~CurrentMessage() { CurrentMessages().pop_back(); }
  } current(MSG{hWnd, nMsg, wParam, lParam, 0, POINT{0, 0}});
  // An exception goes no further than the window procedure, as in MFC: the
  // thread handles it, or, without one, the same default applies.
  try {
    return pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    const MSG message{hWnd, nMsg, wParam, lParam, 0, POINT{0, 0}};
    if (CWinThread* pThread = AfxGetThread()) return pThread->ProcessWndProcException(e, &message);
    CWinThread fallback;
    return fallback.ProcessWndProcException(e, &message);
  }
}

// The pointer is good only until the next WindowProc call starts or this one ends; copy the
// message to keep it longer.
const MSG* CWnd::GetCurrentMessage() { return &LastMessage(); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  // A handled message may have deleted this object: nothing touches it then.
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

// A window with a saved earlier procedure in m_pfnSuper must pass its messages there, or the
// behaviour of that window class would be lost.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != nullptr) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Repeats the default handling with the parameters the message arrived with, whatever the handler
// has changed in its own copies.
LRESULT CWnd::Default() {
  const MSG& message = LastMessage();
  return DefWindowProc(message.message, message.wParam, message.lParam);
}

// FALSE means unhandled and sends WindowProc on to the default handling. WM_COMMAND and WM_NOTIFY
// return before the map lookup at the end, so an entry for the bare message number is not found
// from here.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult != nullptr) *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // OnNotify reads the header without checking it, so a null header or sender has to be turned
    // away here.
    if (header == nullptr || header->hwndFrom == nullptr || !OnNotify(wParam, lParam, &lResult)) return FALSE;
    if (pResult != nullptr) *pResult = lResult;
    return TRUE;
  }
  // One WM_CTLCOLOR entry serves all seven control colour messages. Only the lookup uses the
  // folded number; DispatchEntry gets the original, from which it works out the kind of control.
  const UINT lookup = IsControlColor(message) ? static_cast<UINT>(WM_CTLCOLOR) : message;
  const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), lookup, 0, 0);
  if (pEntry == nullptr) return FALSE;
  return DispatchEntry(pEntry, message, wParam, lParam, pResult);
}

// Unpacks wParam and lParam as the entry's signature demands. Handlers that return nothing leave
// the result at 0 unless their case sets it. An unknown signature returns FALSE with *pResult
// untouched, as if there were no entry.
BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY* pEntry, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  // Both halves are unsigned here. Cases that pass coordinates or sizes as int cast them to SHORT
  // first, so that 0xFFFE arrives as -2 and not as 65534.
  const UINT low = LOWORD(lParam), high = HIWORD(lParam);
  switch (static_cast<AfxSig>(pEntry->nSig)) {
    case AfxSig_lwl:
      lResult = (this->*As<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pEntry))(wParam, lParam);
      break;
    case AfxSig_vv:
      (this->*As<void (CWnd::*)()>(pEntry))();
      break;
    case AfxSig_is:
      lResult = (this->*As<int (CWnd::*)(LPCREATESTRUCT)>(pEntry))(reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_bs:
      lResult = (this->*As<BOOL (CWnd::*)(LPCREATESTRUCT)>(pEntry))(reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_vW:
      (this->*As<void (CWnd::*)(CWnd*)>(pEntry))(FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    case AfxSig_vWl:
      (this->*As<void (CWnd::*)(CWnd*)>(pEntry))(FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_vwww:
      (this->*As<void (CWnd::*)(UINT, UINT, UINT)>(pEntry))(static_cast<UINT>(wParam), low, high);
      break;
    case AfxSig_vwp:
      (this->*As<void (CWnd::*)(UINT, CPoint)>(pEntry))(static_cast<UINT>(wParam), CPoint(lParam));
      break;
    case AfxSig_vt:
      (this->*As<void (CWnd::*)(UINT_PTR)>(pEntry))(static_cast<UINT_PTR>(wParam));
      break;
    case AfxSig_hDWw: {
      // The distance from the first message is the CTLCOLOR_* value: WM_CTLCOLORSTATIC gives
      // 0x0138 - 0x0132 = 6, which is CTLCOLOR_STATIC. A message outside the range counts as a
      // message box.
      const UINT kind = IsControlColor(message) ? message - WM_CTLCOLORMSGBOX : CTLCOLOR_MSGBOX;
      lResult = reinterpret_cast<LRESULT>((this->*As<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pEntry))(
          CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)), kind));
      break;
    }
    case AfxSig_hDw: {
      // Reflected: wParam is the device context, lParam the kind.
      const HBRUSH brush = (this->*As<HBRUSH (CWnd::*)(CDC*, UINT)>(pEntry))(
          CDC::FromHandle(reinterpret_cast<HDC>(wParam)), static_cast<UINT>(lParam));
      // A null brush means the child declines: FALSE lets the message go on as unreflected. The
      // unreflected case above reports even a null brush as handled.
      if (brush == nullptr) return FALSE;
      lResult = reinterpret_cast<LRESULT>(brush);
      break;
    }
    case AfxSig_bD:
      lResult = (this->*As<BOOL (CWnd::*)(CDC*)>(pEntry))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      break;
    case AfxSig_vwii:
      (this->*As<void (CWnd::*)(UINT, int, int)>(pEntry))(static_cast<UINT>(wParam), static_cast<SHORT>(low),
                                                          static_cast<SHORT>(high));
      break;
    case AfxSig_vii:
      (this->*As<void (CWnd::*)(int, int)>(pEntry))(static_cast<SHORT>(low), static_cast<SHORT>(high));
      break;
    case AfxSig_vbw:
      (this->*As<void (CWnd::*)(BOOL, UINT)>(pEntry))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      break;
    case AfxSig_vb:
      (this->*As<void (CWnd::*)(BOOL)>(pEntry))(static_cast<BOOL>(wParam));
      break;
    // wParam carries two values, the state in its low word and the flag in its high word; the
    // window comes from lParam.
    case AfxSig_vwWb:
      (this->*As<void (CWnd::*)(UINT, CWnd*, BOOL)>(pEntry))(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)),
                                                             HIWORD(wParam));
      break;
    case AfxSig_vbd:
      (this->*As<void (CWnd::*)(BOOL, DWORD)>(pEntry))(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
      break;
    case AfxSig_bb:
      lResult = (this->*As<BOOL (CWnd::*)(BOOL)>(pEntry))(static_cast<BOOL>(wParam));
      break;
    case AfxSig_lp:
      lResult = (this->*As<LRESULT (CWnd::*)(CPoint)>(pEntry))(CPoint(lParam));
      break;
    case AfxSig_iWww:
      lResult =
          (this->*As<int (CWnd::*)(CWnd*, UINT, UINT)>(pEntry))(FromHandle(reinterpret_cast<HWND>(wParam)), low, high);
      break;
    case AfxSig_bWww:
      lResult =
          (this->*As<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pEntry))(FromHandle(reinterpret_cast<HWND>(wParam)), low, high);
      break;
    case AfxSig_vWp:
      (this->*As<void (CWnd::*)(CWnd*, CPoint)>(pEntry))(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
      break;
    case AfxSig_wv:
      lResult = (this->*As<UINT (CWnd::*)()>(pEntry))();
      break;
    // wParam is the window losing activation and lParam the one gaining it. The flag is TRUE only
    // when this window is the one gaining it.
    case AfxSig_vbWW: {
      const HWND activated = reinterpret_cast<HWND>(lParam);
      (this->*As<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(pEntry))(activated == m_hWnd, FromHandle(activated),
                                                              FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    }
    case AfxSig_vPOS:
      (this->*As<void (CWnd::*)(WINDOWPOS*)>(pEntry))(reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case AfxSig_vDRAWITEM:
      (this->*As<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pEntry))(static_cast<int>(wParam),
                                                                 reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case AfxSig_vMEASUREITEM:
      (this->*As<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pEntry))(static_cast<int>(wParam),
                                                                    reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case AfxSig_iCOMPAREITEM:
      lResult = (this->*As<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pEntry))(
          static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_vDELETEITEM:
      (this->*As<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pEntry))(static_cast<int>(wParam),
                                                                   reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    // The reflected forms drop the control ID, since the control itself is handling the message.
    // Where the handler returns nothing, TRUE reports the message as processed.
    case AfxSig_vDRAWITEMr:
      (this->*As<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pEntry))(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_vMEASUREITEMr:
      (this->*As<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pEntry))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_iCOMPAREITEMr:
      lResult = (this->*As<int (CWnd::*)(LPCOMPAREITEMSTRUCT)>(pEntry))(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_vDELETEITEMr:
      (this->*As<void (CWnd::*)(LPDELETEITEMSTRUCT)>(pEntry))(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    default:
      return FALSE;
  }
  // Touches only locals and the caller's storage, because the handler may have deleted this
  // object.
  if (pResult != nullptr) *pResult = lResult;
  return TRUE;
}

// With wParam 0x03000065, nID is 0x65 (101) and nCode is 0x0300 (768, EN_CHANGE). Menus and
// accelerators have no control handle in lParam and skip the reflection.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nID = LOWORD(wParam);
  const int nCode = HIWORD(wParam);
  const HWND hWndControl = reinterpret_cast<HWND>(lParam);
  if (hWndControl != nullptr) {
    // The control's own object sees its notification first.
    if (ReflectLastMsg(hWndControl)) return TRUE;
  }
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
  if (ReflectLastMsg(header->hwndFrom, pResult)) return TRUE;
  // Carries the result pointer and the header to the handler. It lives on this stack frame, so it
  // must not be kept after the call.
  AFX_NOTIFY notify{pResult, header};
  // The high word marks the code as a WM_NOTIFY one, apart from command codes, whose high word is
  // 0. NM_CLICK (-2) keeps its low word 0xFFFE and becomes 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                  nullptr);
}

// Only a child that already has a permanent CWnd object can take its own notification; for others
// FALSE leaves it to the parent.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  CWnd* pWnd = FromHandlePermanent(hWndChild);
  return pWnd != nullptr && pWnd->SendChildNotifyLastMsg(pResult);
}

// Runs on the child but takes the parent's message from the stack, not from the arguments of
// OnCommand or OnNotify. That message must therefore still be the innermost one.
BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG& message = LastMessage();
  return OnChildNotify(message.message, message.wParam, message.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks for a handler in the child's own map, with WM_REFLECT_BASE added to keep reflected entries
// apart from ordinary ones. The ID is 0 because the child is itself the sender. TRUE stops the
// parent from handling the message too.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_COMMAND: {
      const int nCode = HIWORD(wParam);
      return OnCmdMsg(0, static_cast<int>(MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr);
    }
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      AFX_NOTIFY notify{pResult, header};
      return OnCmdMsg(0, static_cast<int>(MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr);
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
      // The qualified call goes straight to this class's lookup, bypassing any override of
      // OnWndMsg in a derived class.
      return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
      if (pEntry == nullptr) return FALSE;
      // Calls DispatchEntry directly because lParam is replaced: the child needs no handle to
      // itself, so the kind travels there instead, 1 for WM_CTLCOLOREDIT (0x0133 - 0x0132).
      return DispatchEntry(pEntry, WM_REFLECT_BASE + WM_CTLCOLOR, wParam,
                           static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX), pResult);
    }
    default:
      return FALSE;
  }
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::PreTranslateMessage(MSG* /*pMsg*/) { return FALSE; }

// Offers the message to the target window, then to each parent up to and including hWndStop; a
// null hWndStop lets the walk run to the top. TRUE means some window consumed it. Windows without
// a permanent object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  // Handles only: a window may be destroyed by its own pre-translation.
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    // Tested after the window has had its turn, so hWndStop is still asked, and GetParent is not
    // called on a handle that has just been destroyed.
    if (hWnd == hWndStop || !::IsWindow(hWnd)) break;
  }
  return FALSE;
}

AFX_MSGMAP_CASTS_END
