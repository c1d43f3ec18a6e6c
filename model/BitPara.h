// CBitPara: the bit-field parameter. Its items are an enumeration's, as for
// CListPara, and each bit is set on (1), set off (0) or not given (2); only
// given bits are written into MML text.
//
// Where the arrays and the definition's lists differ in length, a missing bit
// state counts as 2 (not given), a missing origin state as 0, and an item
// without a text is left out.
#pragma once

#include "model/ListPara.h"
#include "platform/afx.h"

class AFX_EXT_CLASS CBitPara : public CListPara {
 public:
  CBitPara() = default;
  // Leaves one state 2 fewer than the definition has items; Init() sizes the
  // arrays from the default states.
  explicit CBitPara(const CAttributeItem& def);
  explicit CBitPara(const CBitPara* other) : CListPara(other) {}
  ~CBitPara() override = default;

  CString GetDisplayValue() override;
  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  int FillValue(const CStringArray& values) override;
  void SetValue(CStringArray& values) override;
  void Init() override;
  CParaItem* CreateCopy() const override { return new CBitPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;

// A direct call on a bit field reaches this one; a call through the virtual
// slot reaches CListPara's, which gives the same result for states 0, 1, 2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
  int HasGive() const;
#pragma GCC diagnostic pop

 private:
  // The MML form that Format and AppendFormat share.
  void WriteGiven(CString& text) const;
  // The state shown for item nIndex: on when set on, or not given but on at
  // the start; off when set off; 2 (not shown) otherwise.
  DWORD EffectiveState(int nIndex) const;
};
