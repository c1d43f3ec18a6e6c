// The text family: parameters whose value is one piece of text. CTextPara
// holds the value and implements the value operations; the subclasses differ
// only in how the value is written into MML text.
#pragma once

#include "model/ParaItem.h"
#include "platform/afx.h"

class AFX_EXT_CLASS CTextPara : public CParaItem {
 public:
  CTextPara() = default;
  explicit CTextPara(const CAttributeItem& def) : CParaItem(def) {}
  CTextPara(const CTextPara& src) = default;
  // With a null src both texts stay empty.
  explicit CTextPara(const CTextPara* const src);
  ~CTextPara() override = default;
  CTextPara& operator=(const CTextPara& src);

  void Init() override;
  CString GetDisplayValue() override;
  int FillValue(const CStringArray& values) override;
  void SetValue(CStringArray& values) override;
  int HasGive() override;
  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  CParaItem* CreateCopy() const override { return new CTextPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
  // The same key for every class of the family: their writers read the
  // same inputs.
  const CWriterKey* GetWriterKey() const override;

  // Held without quotes or prefix, which the writers add.
  CString m_szRealValue;
  CString m_szOriginValue;
};

class AFX_EXT_CLASS CDigitPara : public CTextPara {
 public:
  CDigitPara() = default;
  explicit CDigitPara(const CAttributeItem& def) : CTextPara(def) {}
  CDigitPara(const CDigitPara& src) = default;
  explicit CDigitPara(const CDigitPara* const src) : CTextPara(src) {}
  ~CDigitPara() override = default;
  CDigitPara& operator=(const CDigitPara& src);

  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  CParaItem* CreateCopy() const override { return new CDigitPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
  // The view is of a member string, so it lasts only until that changes. False for a CIPPara,
  // which is not exactly this class.
  bool ViewOwnForm(std::string_view& form) override;

 private:
  // Whether the value is the default number, for the omit-default rule.
  bool IsDefaultNumber() const;
};

class AFX_EXT_CLASS CIPPara : public CDigitPara {
 public:
  CIPPara() = default;
  explicit CIPPara(const CAttributeItem& def) : CDigitPara(def) {}
  CIPPara(const CIPPara& src) = default;
  explicit CIPPara(const CIPPara* const src) : CDigitPara(src) {}
  ~CIPPara() override = default;
  CIPPara& operator=(const CIPPara& src);

  // Written as quoted text.
  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  CParaItem* CreateCopy() const override { return new CIPPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
};

class AFX_EXT_CLASS CPnPara : public CTextPara {
 public:
  CPnPara() = default;
  explicit CPnPara(const CAttributeItem& def) : CTextPara(def) {}
  CPnPara(const CPnPara& src) = default;
  explicit CPnPara(const CPnPara* const src) : CTextPara(src) {}
  ~CPnPara() override = default;
  CPnPara& operator=(const CPnPara& src);

  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  CParaItem* CreateCopy() const override { return new CPnPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
};

class AFX_EXT_CLASS CHexPara : public CTextPara {
 public:
  CHexPara() = default;
  explicit CHexPara(const CAttributeItem& def) : CTextPara(def) {}
  CHexPara(const CHexPara& src) = default;
  explicit CHexPara(const CHexPara* const src) : CTextPara(src) {}
  ~CHexPara() override = default;
  CHexPara& operator=(const CHexPara& src);

  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  CParaItem* CreateCopy() const override { return new CHexPara(this); }
  int HasUnsafeValue() override;
  bool IsReadyToWrite(Requirement requirement) override;
};
