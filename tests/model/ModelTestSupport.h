// Shared by the model's tests: field tables of the records and classes, each
// field with a text form of its value, so that a test can check that every
// field, the carried ones included, survives a copy or an assignment and name
// the one that did not; and a minimal parameter class for the base's own
// operations.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/ParaItem.h"

namespace modeltest {

// The dynamic class of a parameter.
inline const std::type_info& ClassOf(const CParaItem* item) { return typeid(*item); }

CStringArray Texts(std::initializer_list<const char*> texts);
CDWordArray States(std::initializer_list<DWORD> states);
std::vector<std::string> ToVector(const CStringArray& array);
std::vector<DWORD> ToVector(const CDWordArray& array);
// A definition of type nType with the three enumeration lists given.
CAttributeItem EnumDefinition(int nType, std::initializer_list<const char*> values,
                              std::initializer_list<const char*> names, std::initializer_list<DWORD> defaults);

std::string FieldText(int value);
std::string FieldText(const CString& value);
std::string FieldText(const CStringArray& value);
std::string FieldText(const CDWordArray& value);
// All sixteen fields of a definition in one text.
std::string FieldText(const SAttributeItem& value);

template <class Record>
struct Field {
  const char* name;
  std::function<std::string(const Record&)> text;
};

// The sixteen fields of a definition, in declaration order.
const std::vector<Field<SAttributeItem>>& AttributeFields();
// The members of a parameter, in declaration order, then the row name.
const std::vector<Field<CParaItem>>& ParaItemFields();

// Give every field a value that differs from its initial value and from the
// values of the other fields of its type, so that a dropped or swapped field
// shows.
void FillAttribute(SAttributeItem& item);
void FillParaItem(CParaItem& item);

// Expects each field of the table to read the same in actual as in expected.
template <class Record>
void ExpectFieldsEqual(const std::vector<Field<Record>>& fields, const Record& expected, const Record& actual);

// Expects each field of the table to differ between a filled and a fresh
// object, which makes a fill fit for the copy checks.
template <class Record>
void ExpectFieldsDiffer(const std::vector<Field<Record>>& fields, const Record& filled, const Record& fresh);

// A parameter class that adds nothing to the base but a display value of the
// test's choosing, so that the base's operations are seen on their own.
class StubPara : public CParaItem {
 public:
  StubPara() = default;
  explicit StubPara(const CAttributeItem& def) : CParaItem(def) {}
  StubPara(const StubPara& src) = default;
  explicit StubPara(const StubPara* const src) : CParaItem(src) {}
  StubPara& operator=(const StubPara& src) = default;
  using CParaItem::operator=;

  CString GetDisplayValue() override { return m_szShown; }
  CString Format(int /*nOmitDefault*/) override { return m_szShown; }
  int FillValue(const CStringArray& /*values*/) override { return 0; }
  void SetValue(CStringArray& /*values*/) override {}
  void Init() override {}
  int HasGive() override { return 1; }
  CParaItem* CreateCopy() const override { return new StubPara(this); }

  CString m_szShown;
};

}  // namespace modeltest
