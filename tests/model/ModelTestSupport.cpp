// Field tables of the model's records and classes.
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace modeltest {

// Builds one table entry: the member's name as text, and a function that reads the member and lets
// its type choose the FieldText overload. A member of a new type needs an overload of its own
// first.
#define MODEL_FIELD(Record, member)                                    \
  Field<Record> {                                                      \
#member, [](const Record& item) { return FieldText(item.member); } \
  }

std::string FieldText(int value) { return std::to_string(value); }

// The quotes keep an empty text visible in a failure message.
std::string FieldText(const CString& value) { return "\"" + value.Str() + "\""; }

// Joins the entries in order, so {"V1", "V2"} gives "[V1|V2]" and an empty array "[]". A changed
// order or a lost entry changes the text.
std::string FieldText(const CStringArray& value) {
  std::string text = "[";
  for (int i = 0; i < value.GetSize(); ++i) text += (i > 0 ? "|" : "") + value.GetAt(i).Str();
  return text + "]";
}

std::string FieldText(const CDWordArray& value) {
  std::string text = "[";
  for (int i = 0; i < value.GetSize(); ++i) text += (i > 0 ? "|" : "") + std::to_string(value.GetAt(i));
  return text + "]";
}

std::string FieldText(const SAttributeItem& value) {
  std::string text;
  // The inner parentheses are needed: they join "=" to a std::string first, while field.name + "="
  // would try to add two character pointers and not compile. A filled record begins with
  // "m_nType=1 ".
  for (const Field<SAttributeItem>& field : AttributeFields()) text += field.name + ("=" + field.text(value)) + " ";
  return text;
}

// The table is built on the first call and shared from then on, so the reference stays valid. It
// is written by hand: a field added to the record is compared only once it is entered here.
const std::vector<Field<SAttributeItem>>& AttributeFields() {
  static const std::vector<Field<SAttributeItem>> fields = {
      MODEL_FIELD(SAttributeItem, m_nType),         MODEL_FIELD(SAttributeItem, m_nAttrData1),
      MODEL_FIELD(SAttributeItem, m_nLocateKey),    MODEL_FIELD(SAttributeItem, m_nAttrData2),
      MODEL_FIELD(SAttributeItem, m_szDisplayName), MODEL_FIELD(SAttributeItem, m_nMax),
      MODEL_FIELD(SAttributeItem, m_nMin),          MODEL_FIELD(SAttributeItem, m_szDefault),
      MODEL_FIELD(SAttributeItem, m_szRemark),      MODEL_FIELD(SAttributeItem, m_szAttrText),
      MODEL_FIELD(SAttributeItem, m_nAttrData3),    MODEL_FIELD(SAttributeItem, m_nAttrData4),
      MODEL_FIELD(SAttributeItem, m_aEnumValue),    MODEL_FIELD(SAttributeItem, m_aEnumName),
      MODEL_FIELD(SAttributeItem, m_aEnumDefault),  MODEL_FIELD(SAttributeItem, m_szEventSubscribe),
  };
  return fields;
}

// m_AttributeItem is a single entry whose text holds the whole definition, so a loss inside it is
// reported under that one name, with the full text of both sides.
const std::vector<Field<CParaItem>>& ParaItemFields() {
  static const std::vector<Field<CParaItem>> fields = {
      MODEL_FIELD(CParaItem, m_AttributeItem),    MODEL_FIELD(CParaItem, m_nParaType),
      MODEL_FIELD(CParaItem, m_nParaData1),       MODEL_FIELD(CParaItem, m_nParaData2),
      MODEL_FIELD(CParaItem, m_szMMLName),        MODEL_FIELD(CParaItem, m_bConstant),
      MODEL_FIELD(CParaItem, m_szConstValue),     MODEL_FIELD(CParaItem, m_bMustGive),
      MODEL_FIELD(CParaItem, m_nParaData4),       MODEL_FIELD(CParaItem, m_szRemark),
      MODEL_FIELD(CParaItem, m_nParaData3),       MODEL_FIELD(CParaItem, m_szParaText),
      MODEL_FIELD(CParaItem, m_bNoQuote),         MODEL_FIELD(CParaItem, m_bModified),
      MODEL_FIELD(CParaItem, m_szEventID),        MODEL_FIELD(CParaItem, m_bValid),
      MODEL_FIELD(CParaItem, m_szDisplayMMLName),
  };
  return fields;
}

#undef MODEL_FIELD

// The integer fields get different numbers, and the value and name lists differ in length, two
// against three, so that an exchange of neighbouring fields changes the text.
void FillAttribute(SAttributeItem& item) {
  item.m_nType = 1;
  item.m_nAttrData1 = 11;
  item.m_nLocateKey = 2;
  item.m_nAttrData2 = 12;
  item.m_szDisplayName = "Port";
  item.m_nMax = 99;
  item.m_nMin = -5;
  item.m_szDefault = "7";
  item.m_szRemark = "definition remark";
  item.m_szAttrText = "attribute text";
  item.m_nAttrData3 = 13;
  item.m_nAttrData4 = 14;
  // The lists are emptied first because Add appends; otherwise filling a record twice would leave
  // V1, V2, V1, V2.
  item.m_aEnumValue.RemoveAll();
  item.m_aEnumValue.Add("V1");
  item.m_aEnumValue.Add("V2");
  item.m_aEnumName.RemoveAll();
  item.m_aEnumName.Add("N1");
  item.m_aEnumName.Add("N2");
  item.m_aEnumName.Add("N3");
  item.m_aEnumDefault.RemoveAll();
  item.m_aEnumDefault.Add(1);
  item.m_aEnumDefault.Add(2);
  item.m_szEventSubscribe = "EVENT_ID=9";
}

// The parameter's type 6 differs from the type 1 inside its definition, so reading the wrong one
// shows. Flags such as m_bModified get values above 1, which also reveals a copy that reduces them
// to 0 or 1.
void FillParaItem(CParaItem& item) {
  FillAttribute(item.m_AttributeItem);
  item.m_nParaType = 6;
  item.m_nParaData1 = 21;
  item.m_nParaData2 = 22;
  item.m_szMMLName = "PORT";
  item.m_bConstant = 2;
  item.m_szConstValue = "const value";
  item.m_bMustGive = 0;
  item.m_nParaData4 = 24;
  item.m_szRemark = "parameter remark";
  item.m_nParaData3 = 23;
  item.m_szParaText = "parameter text";
  item.m_bNoQuote = 3;
  item.m_bModified = 4;
  item.m_szEventID = "9";
  item.m_bValid = 5;
  item.m_szDisplayMMLName = "Row of the source";
}

template <class Record>
void ExpectFieldsEqual(const std::vector<Field<Record>>& fields, const Record& expected, const Record& actual) {
  for (const Field<Record>& field : fields) {
    // EXPECT rather than ASSERT lets the loop run on, so one run names every field that was lost.
    EXPECT_EQ(field.text(expected), field.text(actual)) << field.name;
  }
}

// This guards the fill itself: if a filled field read the same as a fresh one, a copy that dropped
// it would still pass ExpectFieldsEqual.
template <class Record>
void ExpectFieldsDiffer(const std::vector<Field<Record>>& fields, const Record& filled, const Record& fresh) {
  for (const Field<Record>& field : fields) {
    EXPECT_NE(field.text(filled), field.text(fresh)) << field.name;
  }
}

// The template bodies are in this source file and the header only declares them. A test that uses
// another record type needs a matching instantiation here, or it will not link.
template void ExpectFieldsEqual(const std::vector<Field<SAttributeItem>>&, const SAttributeItem&,
                                const SAttributeItem&);
template void ExpectFieldsEqual(const std::vector<Field<CParaItem>>&, const CParaItem&, const CParaItem&);
template void ExpectFieldsDiffer(const std::vector<Field<SAttributeItem>>&, const SAttributeItem&,
                                 const SAttributeItem&);
template void ExpectFieldsDiffer(const std::vector<Field<CParaItem>>&, const CParaItem&, const CParaItem&);

CStringArray Texts(std::initializer_list<const char*> texts) {
  CStringArray array;
  for (const char* text : texts) array.Add(text);
  return array;
}

CDWordArray States(std::initializer_list<DWORD> states) {
  CDWordArray array;
  for (const DWORD state : states) array.Add(state);
  return array;
}

// The standard vector gives the tests comparison by element and readable failure output. An empty
// array becomes an empty vector.
std::vector<std::string> ToVector(const CStringArray& array) {
  std::vector<std::string> texts;
  for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array.GetAt(i));
  return texts;
}

std::vector<DWORD> ToVector(const CDWordArray& array) {
  std::vector<DWORD> states;
  for (int i = 0; i < array.GetSize(); ++i) states.push_back(array.GetAt(i));
  return states;
}

// The three lists are copied independently and may differ in length. Fields not set here keep
// their initial values.
CAttributeItem EnumDefinition(int nType, std::initializer_list<const char*> values,
                              std::initializer_list<const char*> names, std::initializer_list<DWORD> defaults) {
  CAttributeItem def;
  def.m_nType = nType;
  def.m_aEnumValue.Copy(Texts(values));
  def.m_aEnumName.Copy(Texts(names));
  def.m_aEnumDefault.Copy(States(defaults));
  return def;
}

}  // namespace modeltest
