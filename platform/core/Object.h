// CObject and the run-time class information that MFC attaches to it.
#pragma once

#include "platform/core/Types.h"

// Gives each class declared through the macros one static descriptor that points to its base
// class's descriptor. The virtual GetRuntimeClass returns the descriptor of an object's actual
// class, from which a kind test can follow the base links. DECLARE_DYNAMIC goes in the class and
// needs a matching IMPLEMENT_DYNAMIC in one source file.
class CObject;

// IMPLEMENT_DYNAMIC fills this record by position, so the order of the first four members must
// match the macro's initialiser.
struct AFX_EXT_CLASS CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CRuntimeClass* m_pBaseClass;

  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

// Pastes the class name into the member name: RUNTIME_CLASS(CException) becomes
// (&CException::classCException).
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so members that follow it are public unless the class says
// otherwise.
#define DECLARE_DYNAMIC(class_name)       \
 public:                                  \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                    \
  CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF, \
                                                 RUNTIME_CLASS(base_class_name)};         \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

class AFX_EXT_CLASS CObject {
 public:
  static CRuntimeClass classCObject;

  virtual CRuntimeClass* GetRuntimeClass() const;
  // Virtual so that deleting through a base pointer, as CException::Delete does, runs the derived
  // destructor.
  virtual ~CObject() = default;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
