// CParaItem: the abstract base of every parameter class, with the host's
// parameter record SParaItem, the event-subscription record SEventStruct and
// the property-row type.
#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "model/AttributeItem.h"
#include "model/PropItem.h"
#include "model/ReplaceList.h"
#include "platform/afx.h"

// Filled by the host: a complete definition followed by the parameter's own
// fields. Both sides compile this declaration, so the field order is binding.
struct AFX_EXT_CLASS SParaItem : public SAttributeItem {
  int m_nParaType = MML_TYPE_NOT_SET;
  int m_nParaData1 = 0;  // given a value so that copying a fresh record never reads an indeterminate int
  int m_nParaData2 = 0;
  int m_nParaData3 = 0;
  CString m_szParaText;
  CString m_szRemark;  // the parameter's remark; the definition's own is carried unchanged
  CString m_szMMLName;
  int m_bMustGive = 1;
  int m_bNoQuote = 0;
  int m_bConstant = 0;
  CString m_szConstValue;
  int m_nParaData4 = 1;
  int m_bModified = 0;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SParaItem) == 152, "SParaItem keeps its 32-bit layout");

enum PROPITEM_TYPE { PROPITEM_PARA = 1 };

class CParaItem;
class CWriterKey;

// Refers to the parameter whose event subscription it describes; never owns it.
struct AFX_EXT_CLASS SEventStruct {
  SEventStruct() = default;
  SEventStruct(const SEventStruct& src) = default;
  SEventStruct& operator=(const SEventStruct& src) {
    m_pParaItem = src.m_pParaItem;  // only the pointer: the parameter belongs to its command
    return *this;
  }

  CParaItem* m_pParaItem = nullptr;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SEventStruct) == 4, "SEventStruct keeps its 32-bit layout");

class AFX_EXT_CLASS CParaItem : public CPropItem {
 public:
  CParaItem();
  explicit CParaItem(const CAttributeItem& def);
  CParaItem(const CParaItem& src) = default;
  // Copies every member except the row name, which is loaded afresh.
  explicit CParaItem(const CParaItem* const src);
  ~CParaItem() override = default;

  CParaItem& operator=(const CParaItem& src);
  CParaItem& operator=(const SParaItem& rec);

  // The host's virtual slots, in their order.
  const CString& GetDisplayMMLName() override;
  DWORD GetItemDataForPropItem() override { return 0x40000000; }
  CString GetDisplayValue() override = 0;
  virtual CString Format(int nOmitDefault) = 0;
  virtual int FillValue(const CStringArray& values) = 0;
  virtual void SetValue(CStringArray& values) = 0;
  virtual void Init() = 0;
  virtual int HasGive() = 0;
  virtual void FillEventSubscribeData() {}

  // Appended after the host's slots. A new object of this parameter's own
  // class, copied with its pointer constructor, so that copying an array is
  // sound whatever record was assigned to an item.
  virtual CParaItem* CreateCopy() const = 0;
  // Non-zero when Format(0) left out a value that it could not write safely
  // into MML text.
  virtual int HasUnsafeValue() { return 0; }
  // Appends what Format(nOmitDefault) returns to text. A class of this
  // library writes its MML form into text itself, so that a command writes
  // its text without a text per parameter, but only for an object of exactly
  // that class: a host's subclass may override Format, and a command writes
  // what Format returns.
  virtual void AppendFormat(CString& text, int nOmitDefault) { text += Format(nOmitDefault); }
  // What a command that writes the parameter asks of its value.
  enum class Requirement { Optional, Mandatory };
  // Whether the parameter lets a command that writes it be ready:
  // HasUnsafeValue() gives 0 and, when mandatory, Format(0) is not empty.
  // Asked through AppendFormat and HasUnsafeValue, in that order; a class of
  // this library answers for an object of exactly that class from its value
  // alone, without writing it.
  virtual bool IsReadyToWrite(Requirement requirement);
  // The text that Format(0) gives, as a view of the object's own texts, for
  // an object whose class can tell it without writing it; false for any
  // other, whose Format is then asked.
  virtual bool ViewOwnForm(std::string_view& /*form*/) { return false; }
  // What the writer of AppendFormat(text, 0) and the value replacement read,
  // for an object of exactly a class of this library; null for any other,
  // whose Format may read anything (model/WriterKey.h).
  virtual const CWriterKey* GetWriterKey() const { return nullptr; }

  const CString& GetMMLName() const { return m_szMMLName; }
  CString FormatKeyString();
  int IsConstant() const { return m_bConstant; }
  int IsMustGive() const { return m_bMustGive; }
  int IsLocateKey() const { return m_AttributeItem.IsLocateKey(); }
  int IsLimit() const;
  CString GetLimitText() const;
  CString GetDefaultText() const;
  int IsMatch(const CString& name) const;
  int GetMatchIndex(CStringArray& names);
  void SetValid(int bValid) { m_bValid = bValid; }
  int IsValid() const { return m_bValid; }
  PROPITEM_TYPE GetPropItemType() const { return PROPITEM_PARA; }

  // Value substitution, format hint and event subscription.
  void GetReplaceValue(CString key, CString& value);
  // GetReplaceValue without the range check: only the replace list rewrites
  // value. The text editor loads a value through it, so that opening an
  // editor on a number outside its limits never blanks the number.
  void GetReplaceListValue(CString key, CString& value) const;
  // GetReplaceValue(value, value) for the value that ends text from nStart
  // on, rewritten in place: the value is not copied to serve as the key.
  // Inline up to the two tests that most parameters fail, since a command
  // runs it for every parameter it writes: a replace list in the remark and
  // a range check.
  void ReplaceTrailingValue(CString& text, int nStart) {
    const std::size_t keyword = m_szRemark.View().find(CReplaceList::kKeyword);
    if (keyword != std::string_view::npos || HasRangeCheck()) RewriteTrailingValue(text, nStart, keyword, nullptr);
  }
  // The same with the replace list that known last read, which reads the
  // remark again only once the remark has changed.
  void ReplaceTrailingValue(CString& text, int nStart, CReplaceList& known) {
    if (!known.IsKnownWithoutList(m_szRemark) || HasRangeCheck()) {
      RewriteTrailingValue(text, nStart, std::string_view::npos, &known);
    }
  }
  // Whether the command text leaves out the value that Format(0) gives,
  // because the replace list or the range check blanks it; scratch is room
  // to write the value in, known the replace list as above, or null.
  bool IsBlankedInText(CString& scratch, CReplaceList* known);
  // The inputs that every class's writer key ends with: the MML name that
  // a command writes before the value, what selects and limits the writer
  // (type code, validity, constant flag and value), and what the value
  // replacement reads (the remark, and a decimal's limits). They come after
  // the class's own, and those read under a condition come last, so that
  // each input has one place in its class's key whatever comes before it.
  template <class Key>
  bool DescribeCommonInputs(Key& key) const {
    return key.Number(m_nParaType) && key.Number(m_bValid) && key.Number(m_bConstant) && key.Text(m_szMMLName) &&
           key.Text(m_szRemark) && (m_bConstant == 0 || key.Text(m_szConstValue)) &&
           (m_nParaType != MML_TYPE_DECIMAL ||
            (key.Number(m_AttributeItem.m_nMin) && key.Number(m_AttributeItem.m_nMax)));
  }
  CString GetFormatText() const;
  CString GetEventSubscribe() const { return m_AttributeItem.m_szEventSubscribe; }
  int ParseEventSubscribe(SEventStruct& ev);

  CAttributeItem m_AttributeItem;
  int m_nParaType = MML_TYPE_NOT_SET;
  int m_nParaData1 = 0;
  int m_nParaData2 = 0;
  CString m_szMMLName;
  int m_bConstant = 0;
  CString m_szConstValue;
  int m_bMustGive = 1;
  int m_nParaData4 = 1;
  CString m_szRemark;
  int m_nParaData3 = 0;
  CString m_szParaText;
  int m_bNoQuote = 0;
  int m_bModified = 0;
  CString m_szEventID;
  int m_bValid = 1;

 protected:
  // Whether the object is of exactly the class cls, so that the class's own
  // writer gives what Format gives.
  bool IsExactly(const std::type_info& cls) const { return typeid(*this) == cls; }
  // AppendFormat of a class whose MML form write(text, nOmitDefault)
  // appends: the writer for an object of exactly the class cls, Format for
  // any other, since a host's subclass may override Format.
  template <class Writer>
  void AppendOwnForm(const std::type_info& cls, CString& text, int nOmitDefault, const Writer& write) {
    if (IsExactly(cls)) {
      write(text, nOmitDefault);
    } else {
      text += Format(nOmitDefault);
    }
  }
  // IsReadyToWrite of a class whose writer gives a non-empty text and no
  // unsafe value exactly when isReady(mandatory) holds: that test for an
  // object of exactly the class cls, the base's questions for any other.
  template <class ReadyTest>
  bool IsOwnFormReady(const std::type_info& cls, Requirement requirement, const ReadyTest& isReady) {
    if (!IsExactly(cls)) return CParaItem::IsReadyToWrite(requirement);
    return isReady(requirement == Requirement::Mandatory);
  }
  // Whether Format(0) gives what the class's writer gives: always for an
  // object of exactly the class cls; for a host's subclass only when its
  // Format agrees, since otherwise that Format decides what is written.
  template <class Writer>
  bool FormatsAsOwn(const std::type_info& cls, const Writer& write) {
    if (IsExactly(cls)) return true;
    CString own;
    write(own, 0);
    return Format(0) == own;
  }

  // The C runtime's atoi, as the range check reads a value.
  static int DecimalValue(std::string_view text);

 private:
  // Whether the value of a decimal parameter is checked against its limits;
  // without limits (both 0) any number passes, as the limit queries and the
  // editor treat it.
  bool HasRangeCheck() const {
    return m_nParaType == MML_TYPE_DECIMAL && (m_AttributeItem.m_nMin != 0 || m_AttributeItem.m_nMax != 0);
  }
  // ReplaceTrailingValue past its inline tests, with the replace list known
  // or, without it, with the position of the remark's first "Replace" (npos
  // when there is none).
  void RewriteTrailingValue(CString& text, int nStart, std::size_t keyword, CReplaceList* known);
  // The replacement that the replace list gives for key, as a view of the
  // remark, or nothing; keyword as above.
  bool FindReplacement(std::size_t keyword, std::string_view key, std::string_view& replacement) const;
  // Whether the range check blanks value.
  bool IsOutOfRange(std::string_view value) const;
};
