// The IP editor's pure rules.
#include "editors/IPAddressText.h"

#include "editors/TextEditing.h"

namespace IPAddressText {

AddressFields ParseAddress(const CString& text) {
  AddressFields fields{};
  CString rest = text;
  std::size_t index = 0;
  // Each pass takes one part and its dot, stopping after four fields.
  for (int dot = rest.Find('.'); dot >= 0 && index < fields.size(); dot = rest.Find('.')) {
    fields[index++] = static_cast<BYTE>(TextEditing::LeadingDecimal(rest.Left(dot)) & 0xFF);
    rest = rest.Mid(dot + 1);
  }
  // The last part has no dot after it: 10.1 leaves 1 for the second field. With 1.2.3.4.5 the
  // index is already 4.
  if (index < fields.size()) fields[index] = static_cast<BYTE>(TextEditing::LeadingDecimal(rest) & 0xFF);
  return fields;
}

CString FormatAddress(const AddressFields& fields) {
  CString text;
  text.Format("%d.%d.%d.%d", int{fields[0]}, int{fields[1]}, int{fields[2]}, int{fields[3]});
  return text;
}

}  // namespace IPAddressText
