// What a typed value may hold and what it becomes.
#include "model/TypedValue.h"

#include "model/DecimalValue.h"

namespace TypedValue {

// Screens characters as a value is typed, then cuts, converts and range-checks the text once
// editing ends; both steps keep ';' out of the stored value.
bool IsDecimalDigit(UINT nChar) { return nChar >= '0' && nChar <= '9'; }

bool PassesCharacterFilter(int nParaType, UINT nChar) {
  switch (nParaType) {
    case MML_TYPE_DECIMAL:
      return IsDecimalDigit(nChar) || nChar == '\b' || nChar == '&';
    case MML_TYPE_PN:
      return IsDecimalDigit(nChar) || nChar == '\b' || nChar == '*' || nChar == '#' || (nChar >= 'a' && nChar <= 'e') ||
             (nChar >= 'A' && nChar <= 'E');
    default:
      return nChar != ';';
  }
}

bool HasRange(int nMinValue, int nMaxValue) { return nMinValue != 0 || nMaxValue != 0; }

EndOfEditText ConvertAtEndOfEdit(const CString& text, int nParaType, int nMinValue, int nMaxValue) {
  EndOfEditText result;
  const int end = text.Find(';');
  // Find gives a negative index when there is no ';'; ";5" leaves an empty text.
  result.szText = end < 0 ? text : text.Left(end);
  // An empty decimal stays empty instead of becoming a number, and counts as Within even if the
  // limits exclude 0.
  if (nParaType != MML_TYPE_DECIMAL || result.szText.IsEmpty()) return result;
  const int value = LeadingDecimalValue(result.szText.View());
  result.szText.Format("%d", value);
  // Both limits are inclusive: with 1 and 10, 10 is Within and 11 is Outside, though szText still
  // holds "11".
  if (HasRange(nMinValue, nMaxValue) && (value < nMinValue || value > nMaxValue)) {
    result.range = EndOfEditText::Range::Outside;
  }
  return result;
}

}  // namespace TypedValue
