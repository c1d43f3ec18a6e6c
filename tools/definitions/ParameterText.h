// How the program names parameters and their values in its output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ParaItem.h"
#include "platform/afx.h"

namespace mmlkit_tool {

// The text with each control character written as an escape (\n, \r, \t,
// or \u00XX as in JSON, DEL included), so that a message stays on its line
// and shows every character.
std::string Printable(std::string_view text);

// "Cell ID (CELLID)", or the MML name alone when there is no display name.
std::string Label(CParaItem& parameter);

// "\"a\"", "\"a\" or \"b\"", "\"a\", \"b\" or \"c\"" (with "and" for
// joiner "and").
std::string QuotedList(const std::vector<std::string>& texts, const char* joiner);

// An enumeration or bit field whose items come from the host's event data.
bool IsDynamic(const CParaItem& parameter);

// Whether an enumeration takes several items: the records have no flag for
// it, so this host's definition files mark one with the carried field
// m_nAttrData1 set to 1 (the library carries it and never reads it). Only
// a static enumeration (type 3, items in the definition) can be so marked;
// the property list opens the check-list editor for it, and format takes
// several values for it and for a bit field.
bool IsMultiChoice(const CParaItem& parameter);
// The carried field's value that marks a multi-choice enumeration.
constexpr int kMultiChoiceMark = 1;

// Whether a decimal value is written as digits with an optional sign.
bool IsWholeNumber(const CString& text);

// The event id that the parameter subscribes to, read as the command reads
// it when it registers the subscription; empty when there is none.
CString SubscribedEventOf(const CParaItem& parameter);

// The display names of an enumeration's items.
std::vector<std::string> ItemNames(const CParaItem& parameter);

}  // namespace mmlkit_tool
