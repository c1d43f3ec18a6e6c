// CPropItem: a row of the host's property list, which has a name and a
// displayed value.
#pragma once

#include "platform/afx.h"

class AFX_EXT_CLASS CPropItem : public CObject {
 public:
  // The row name is the host's string 3503.
  CPropItem();
  CPropItem(const CPropItem& src) = default;
  ~CPropItem() override = default;

  virtual const CString& GetDisplayMMLName() { return m_szDisplayMMLName; }
  virtual DWORD GetItemDataForPropItem() = 0;
  virtual CString GetDisplayValue() { return CString(); }
  virtual CPropItem& operator=(const CPropItem& src);

  CString m_szDisplayMMLName;
};
