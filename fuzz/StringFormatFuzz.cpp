// CString::Format with an arbitrary pattern and an argument of every kind
// the library and hosts pass: signed and unsigned numbers of each width,
// characters, floating point, texts, CStrings and pointers, in an order the
// input chooses, so that every conversion meets every kind.
#include "fuzz/FuzzInput.h"
#include "platform/afx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzInput input(data, size);
  const std::uint8_t order = input.Number<std::uint8_t>();
  const int integer = input.Number<int>();
  const unsigned int natural = input.Number<unsigned int>();
  const long long wide = input.Number<long long>();
  const char character = input.Number<char>();
  const double real = input.Number<double>();
  const CString text(input.Text());
  const CString pattern(input.Text());

  CString formatted;
  switch (order % 4) {
    case 0:
      formatted.Format(pattern, integer, text, natural, real, character, wide, static_cast<const void*>(&text));
      break;
    case 1:
      formatted.Format(pattern, static_cast<LPCTSTR>(text), wide, real, integer, natural);
      break;
    case 2:
      formatted.Format(pattern, real, character, static_cast<short>(integer), static_cast<unsigned char>(natural),
                       text);
      break;
    default:
      formatted.Format(pattern);
      break;
  }
  return 0;
}
