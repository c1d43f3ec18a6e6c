// The host window that receives event registrations and enumeration requests.
#include "model/HostWindow.h"

CWnd* GetActiveHostChild() {
  CWinThread* thread = AfxGetThread();
  CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
  if (mainWnd == nullptr || !mainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return nullptr;
  return static_cast<CMDIFrameWnd*>(mainWnd)->MDIGetActive(nullptr);
}
