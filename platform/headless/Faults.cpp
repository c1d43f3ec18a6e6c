// Pending injected faults, counted down as the platform meets them.
#include "platform/headless/Faults.h"

#include "platform/core/String.h"

namespace {

// Keeps a count for each kind of injected fault, set by the AfxFail functions and used up by the
// matching AfxTake functions. Setting a count replaces what was pending and does not add to it.
struct Faults {
  int creations = 0;
  CString creationClass;
  int registrations = 0;
  int commonControls = 0;
};

Faults& Pending() {
  static Faults faults;
  return faults;
}

// A count of 2 fails two attempts and lets the third pass; zero or less fails none.
BOOL Take(int& count) {
  if (count <= 0) return FALSE;
  --count;
  return TRUE;
}

}  // namespace

void AFXAPI AfxFailWindowCreation(int nCount, LPCTSTR lpszClassName) {
  Pending().creations = nCount;
  Pending().creationClass = lpszClassName;
}

void AFXAPI AfxFailClassRegistration(int nCount) { Pending().registrations = nCount; }

void AFXAPI AfxFailCommonControls(int nCount) { Pending().commonControls = nCount; }

void AFXAPI AfxClearInjectedFaults() { Pending() = Faults(); }

BOOL AFXAPI AfxTakeWindowCreationFault(LPCTSTR lpszClassName) {
  Faults& faults = Pending();
  // A creation of another class passes without using up the count.
  if (!faults.creationClass.IsEmpty() &&
      (lpszClassName == nullptr || faults.creationClass.CompareNoCase(lpszClassName) != 0)) {
    return FALSE;
  }
  return Take(faults.creations);
}

BOOL AFXAPI AfxTakeClassRegistrationFault() { return Take(Pending().registrations); }

BOOL AFXAPI AfxTakeCommonControlsFault() { return Take(Pending().commonControls); }
