// The text editor's pure rules, apart from any window: reading the leading
// number, the range correction while typing, leading-zero removal, the hint
// text, and the given-flag rule that the text and IP editors share. What a
// typed value may hold and what it becomes at the end of editing is the
// model's (model/TypedValue.h).
#pragma once

#include "model/ParaType.h"
#include "platform/afx.h"

namespace TextEditing {

// The C runtime's atol on the 32-bit target: leading white space skipped, an
// optional sign, digits up to the first non-digit, 0 when there are none. A
// number beyond the 32-bit range saturates at its bound.
int LeadingDecimal(const CString& text);

// Whether a decimal parameter is corrected while it is typed: only with a
// range whose lower limit is 0 or 1, since a higher lower limit cannot be
// reached digit by digit, and not above the upper limit, since then no
// number could settle the correction.
bool IsCorrectedWhileTyping(int nParaType, int nMinValue, int nMaxValue);

// The outcome of the correction while typing.
struct TypingCorrection {
  enum class Action {
    Accept,   // keep the text; the last accepted value becomes nValue
    Replace,  // the text becomes szText (nValue in decimal), caret at its end, with a beep
  };
  Action action = Action::Accept;
  int nValue = -1;  // -1 when an accepted text is empty
  CString szText;   // the replacement; empty when accepted
};
// After a change of the text of a parameter that IsCorrectedWhileTyping: a
// number outside the limits is replaced by the last accepted value when
// that lies within them, else by the limit it passed. Limits with the lower
// above the upper accept every text.
TypingCorrection CorrectWhileTyping(const CString& text, int nMinValue, int nMaxValue, int nLastValue);

// What removing the leading zeros does to the control's text.
struct LeadingZeroRemoval {
  enum class Action {
    None,     // nothing changes
    Clear,    // the text is emptied: its leading number is 0
    Replace,  // the text becomes szText, the caret goes to its start
  };
  Action action = Action::None;
  CString szText;
};
// 000, 00 and 0x clear; 0 stays; 0042 gives 42; -007 stays.
LeadingZeroRemoval RemoveLeadingZeros(const CString& text);

// The hint shown under the cell: the limit, default and format texts joined
// by single spaces, empty ones skipped.
CString HintText(const CString& limitText, const CString& defaultText, const CString& formatText);

// The given flag for a new text value. With bCompareOrigin set, 1 when text
// differs from the origin value. Otherwise 0 for an empty text or the
// default; without a default, 1 when text differs from the origin value;
// with one, 1.
int TextGivenFlag(const CString& text, const CString& originValue, const CString& defaultValue, int bCompareOrigin);

}  // namespace TextEditing
