// The IP editor's pure rules, apart from any window: the display text read
// into the control's four fields, and the four fields written as text.
#pragma once

#include <array>

#include "platform/afx.h"

namespace IPAddressText {

// The four fields of an address, first to fourth.
using AddressFields = std::array<BYTE, 4>;

// The editor's range of the first field; the other three keep the
// control's range, 0 to 255.
constexpr int kFirstFieldLowest = 1;
constexpr int kFieldHighest = 255;

// Splits the text at its dots and reads each part as atoi does, keeping the
// low 8 bits: 10.1 gives 10, 1, 0, 0; 300.1.1.1 gives 44, 1, 1, 1. Fields
// without a part are 0; a fifth and later part is ignored.
AddressFields ParseAddress(const CString& text);

// The fields in decimal joined by dots, never padded: 10.0.0.1.
CString FormatAddress(const AddressFields& fields);

}  // namespace IPAddressText
