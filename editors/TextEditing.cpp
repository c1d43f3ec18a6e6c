// The text editor's pure rules.
#include "editors/TextEditing.h"

#include "model/DecimalValue.h"
#include "model/TypedValue.h"

namespace TextEditing {

namespace {

CString DecimalText(int nValue) {
  CString text;
  text.Format("%d", nValue);
  return text;
}

}  // namespace

int LeadingDecimal(const CString& text) { return LeadingDecimalValue(text.View()); }

bool IsCorrectedWhileTyping(int nParaType, int nMinValue, int nMaxValue) {
  return nParaType == MML_TYPE_DECIMAL && TypedValue::HasRange(nMinValue, nMaxValue) && nMinValue <= 1 &&
         nMinValue <= nMaxValue;
}

TypingCorrection CorrectWhileTyping(const CString& text, int nMinValue, int nMaxValue, int nLastValue) {
  TypingCorrection correction;
  // nValue stays -1 here. With limits 1 to 100 that lies outside, so a 0 typed next becomes 1 and
  // not an older value.
  if (text.IsEmpty()) return correction;
  const auto within = [&](int nValue) { return nMinValue <= nValue && nValue <= nMaxValue; };
  const int value = LeadingDecimal(text);
  // Limits that hold no number would replace every replacement again, each
  // setting of the text raising the next correction; such limits are left to
  // the check at the end of editing.
  if (within(value) || nMinValue > nMaxValue) {
    correction.nValue = value;
    return correction;
  }
  correction.action = TypingCorrection::Action::Replace;
  // With limits 1 to 100, typing 500 after an accepted 50 restores 50; with a last value of -1 it
  // gives 100.
  if (within(nLastValue)) {
    correction.nValue = nLastValue;
  } else {
    correction.nValue = value < nMinValue ? nMinValue : nMaxValue;
  }
  // The replacement lies within the limits, so the change that setting it raises is accepted and
  // the correction stops.
  correction.szText = DecimalText(correction.nValue);
  return correction;
}

LeadingZeroRemoval RemoveLeadingZeros(const CString& text) {
  LeadingZeroRemoval removal;
  // A lone 0 must survive, or zero could not be entered.
  if (text.GetLength() <= 1) return removal;
  if (LeadingDecimal(text) == 0) {
    removal.action = LeadingZeroRemoval::Action::Clear;
    return removal;
  }
  // The number is not 0 here, so a match exists. Including '-' puts the match of -007 at 0, which
  // leaves it unchanged.
  const int first = text.FindOneOf("-123456789");
  if (first > 0) {
    removal.action = LeadingZeroRemoval::Action::Replace;
    removal.szText = text.Mid(first);
  }
  return removal;
}

CString HintText(const CString& limitText, const CString& defaultText, const CString& formatText) {
  CString hint;
  for (const CString* part : {&limitText, &defaultText, &formatText}) {
    if (part->IsEmpty()) continue;
    if (!hint.IsEmpty()) hint += ' ';
    hint += *part;
  }
  return hint;
}

int TextGivenFlag(const CString& text, const CString& originValue, const CString& defaultValue, int bCompareOrigin) {
  if (bCompareOrigin != 0) return text != originValue ? 1 : 0;
  // The default wins over the origin: with default 5 and origin 7, text 5 gives 0 and text 7 gives
  // 1.
  if (text.IsEmpty() || text == defaultValue) return 0;
  if (defaultValue.IsEmpty()) return text != originValue ? 1 : 0;
  return 1;
}

}  // namespace TextEditing
