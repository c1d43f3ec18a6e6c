// A parameter's definition: the host's plain record SAttributeItem and its
// object form CAttributeItem, which adds copying and four queries.
#pragma once

#include "model/ParaType.h"
#include "platform/afx.h"

// Filled by the host; both sides compile this declaration, so the field
// order and initial values are binding.
struct AFX_EXT_CLASS SAttributeItem {
  int m_nType = MML_TYPE_NOT_SET;
  int m_nAttrData1 = 0;
  int m_nLocateKey = 0;
  int m_nAttrData2 = 1;
  CString m_szDisplayName;
  int m_nMax = 0;
  int m_nMin = 0;
  CString m_szDefault;
  CString m_szRemark;
  CString m_szAttrText;
  int m_nAttrData3 = 0;
  int m_nAttrData4 = 0;
  CStringArray m_aEnumValue;
  CStringArray m_aEnumName;
  CDWordArray m_aEnumDefault;
  CString m_szEventSubscribe;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SAttributeItem) == 104, "SAttributeItem keeps its 32-bit layout");

class AFX_EXT_CLASS CAttributeItem : public SAttributeItem {
 public:
  CAttributeItem() = default;
  CAttributeItem(const CAttributeItem& src) = default;
  virtual ~CAttributeItem() = default;

  CAttributeItem& operator=(const CAttributeItem& src);
  CAttributeItem& operator=(const SAttributeItem& src);

  const CString& GetDisplayName() const { return m_szDisplayName; }
  int IsLocateKey() const { return m_nLocateKey >= 1; }
  // Whether name names this parameter: both texts trimmed, compared exactly.
  int IsMatch(const CString& name) const;
  // Whether values is acceptable; only an enumeration with a single item is
  // constrained: the first value must be that item's display name.
  int Check(const CStringArray& values) const;
};
