// CListPara: the enumerated parameter. Its value is one state per item of its
// definition's enumeration (1 selected, 0 not); a definition with an event
// subscription has no fixed items and asks the host for them.
//
// The state arrays and the definition's three lists may differ in length:
// every operation reads only the elements that exist, counting a missing
// default or origin state as 0 and skipping an item without a text.
#pragma once

#include "model/ParaItem.h"
#include "platform/afx.h"

class AFX_EXT_CLASS CListPara : public CParaItem {
 public:
  CListPara() = default;
  explicit CListPara(const CAttributeItem& def);
  explicit CListPara(const CListPara* other);
  // Copied only through the pointer form.
  CListPara(const CListPara&) = delete;
  CListPara& operator=(const CListPara&) = delete;
  ~CListPara() override = default;

  CString GetDisplayValue() override;
  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  int FillValue(const CStringArray& values) override;
  void SetValue(CStringArray& values) override;
  void Init() override;
  int HasGive() override;
  // Asks the host for a dynamic enumeration's items and resets the value.
  void FillEventSubscribeData() override;
  CParaItem* CreateCopy() const override { return new CListPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
  // The same key for a bit field, whose writer reads the same inputs.
  const CWriterKey* GetWriterKey() const override;

  // The MML values of the selected items, as stored.
  void GetEnumVal(CStringArray& values) const;

  CDWordArray m_arrRealValue;
  CDWordArray m_arrOriginValue;

 protected:
  // Which states put an item into the MML form.
  enum class WrittenItems { Selected, Given };

  // The element at nIndex, or missing where the array has none.
  static DWORD StateAt(const CDWordArray& states, int nIndex, DWORD missing) {
    return nIndex >= 0 && nIndex < states.GetSize() ? states.GetAt(nIndex) : missing;
  }
  static bool IsWritten(WrittenItems items, DWORD state) {
    return items == WrittenItems::Selected ? state == 1 : state != 2;
  }
  // The item's text, or null when the list has no element at nIndex.
  static const CString* TextAt(const CStringArray& texts, int nIndex) {
    return nIndex >= 0 && nIndex < texts.GetSize() ? &texts.ElementAt(nIndex) : nullptr;
  }
  // Appends one state per display name to the emptied arrays: 1 to both for
  // a name among values (both trimmed, then compared exactly), otherwise
  // notNamed to the value and 0 to the origin.
  // A name among values clears m_bModified; returns 1 when any was.
  int SelectNamedItems(const CStringArray& values, DWORD notNamed);

  // A dynamic enumeration's items come from the values it was given and from
  // the host's event data, not from the definition. MML has no escapes, so an
  // item that would end the parameter early (a '"', ',', ';', ':' or control
  // character) cannot be written.
  int HasUnsafeWrittenValue(WrittenItems items) const;
  // Whether the MML form of the items, once found safe, is not empty: a
  // selected item is written as its trimmed MML value, a given bit also
  // with its state.
  bool WritesAnItem(WrittenItems items) const;

 private:
  // The MML form that Format and AppendFormat share.
  void WriteSelected(CString& text, int nOmitDefault) const;
};
