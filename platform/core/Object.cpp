// Run-time class queries of CObject and the debug assertion hook.
#include "platform/core/Object.h"

#include <cstdio>
#include <cstdlib>

// Answers class queries by following m_pBaseClass from record to record up to CObject's own, whose
// null base ends the walk, and sends failed assertions through one replaceable handler.
CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass) {
    // Records are compared by address, and the walk starts at the class itself, so a class counts
    // as derived from itself.
    if (pClass == pBaseClass) return TRUE;
  }
  return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return pClass != nullptr && GetRuntimeClass()->IsDerivedFrom(pClass);
}

namespace {
void DefaultAssertHandler(const char* file, int line) {
  std::fprintf(stderr, "assertion failed: %s(%d)\n", file, line);
  std::abort();
}
AFX_ASSERT_HANDLER g_assertHandler = &DefaultAssertHandler;
}  // namespace

void AFXAPI AfxAssertFailedLine(const char* file, int line) { g_assertHandler(file, line); }

AFX_ASSERT_HANDLER AFXAPI AfxSetAssertHandler(AFX_ASSERT_HANDLER handler) {
  AFX_ASSERT_HANDLER previous = g_assertHandler;
  // Null brings back the default handler, so AfxAssertFailedLine can call g_assertHandler without
  // a check.
  g_assertHandler = handler != nullptr ? handler : &DefaultAssertHandler;
  return previous;
}
