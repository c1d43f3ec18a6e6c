// Message-map look-up and the routing of commands and notifications.
#include "platform/mfc/CmdTarget.h"

// Finds the handler for a command or notification in an object's message maps and calls it.
// OnCmdMsg splits its code, has AfxFindMessageEntry search from the object's own class towards the
// base, and uses the entry's signature to cast the stored pointer back before the call.
AFX_MSGMAP_CASTS_BEGIN

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The root of every chain: no entries but the terminator, and a null base getter that ends the
  // search.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
  static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMessageMap, UINT nMsg, UINT nCode, UINT nID) {
  for (; pMessageMap != nullptr;
       pMessageMap = pMessageMap->pfnGetBaseMap != nullptr ? pMessageMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = pMessageMap->lpEntries; entry->nSig != AfxSig_end; ++entry) {
      // Both ends of the identifier range match. Derived maps come first, so their entry wins over
      // a base class's.
      if (entry->nMessage == nMsg && entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID) return entry;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // For example, 0x004E0005 splits into message 0x004E and code 5; a high word of 0 means
  // WM_COMMAND.
  UINT nMsg = HIWORD(static_cast<DWORD>(nCode));
  const UINT nNotifyCode = LOWORD(static_cast<DWORD>(nCode));
  if (nMsg == 0) nMsg = WM_COMMAND;
  const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), nMsg, nNotifyCode, nID);
  if (entry == nullptr) return FALSE;
  // With pHandlerInfo the call is only a query: it reports the handler without running it.
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pmf = entry->pfn;
    return TRUE;
  }
  AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
  switch (static_cast<AfxSig>(entry->nSig)) {
    case AfxSigCmd_v:
      (this->*entry->pfn)();
      return TRUE;
    case AfxSigCmd_b:
      return (this->*reinterpret_cast<BOOL (CCmdTarget::*)()>(entry->pfn))();
    case AfxSigNotify_v:
      if (notify == nullptr) return FALSE;
      (this->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry->pfn))(notify->pNMHDR, notify->pResult);
      return TRUE;
    case AfxSigNotify_b:
      if (notify == nullptr) return FALSE;
      return (this->*reinterpret_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry->pfn))(notify->pNMHDR,
                                                                                           notify->pResult);
    default:
      return FALSE;
  }
}

AFX_MSGMAP_CASTS_END
