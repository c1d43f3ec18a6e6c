// The hand-written writer: one switch over the type codes, each form written
// straight from the parameter's members.
#include "bench/HandWrittenWriter.h"

#include <climits>
#include <cstdlib>
#include <string_view>

#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/TextPara.h"

namespace bench {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Returns a view into the same characters without copying, so it lives no longer than the text
// behind it. A text of nothing but white space comes back empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// The cast matters where char is signed: a byte of 0x80 or above would be negative there and count
// as a control character.
bool EndsQuoted(char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F || ch == '"' || ch == ';'; }
bool EndsBare(char ch) { return EndsQuoted(ch) || ch == ',' || ch == ':'; }

bool SafeQuoted(std::string_view value) {
  for (const char ch : value) {
    if (EndsQuoted(ch)) return false;
  }
  return true;
}

bool SafeBare(std::string_view value) {
  for (const char ch : value) {
    if (EndsBare(ch)) return false;
  }
  return true;
}

// A text that may quote parts of itself: its quotes pair up, and what
// stands between them is a safe quoted value, what stands outside a safe
// bare one.
bool SafeAsWritten(std::string_view value) {
  // For example, a"b,c"d passes because its comma stands between quotes, while a,b fails at the
  // comma and "abc fails at the end, its quote still open.
  bool quoted = false;
  for (const char ch : value) {
    if (ch == '"') {
      quoted = !quoted;
    } else if (quoted ? EndsQuoted(ch) : EndsBare(ch)) {
      return false;
    }
  }
  return !quoted;
}

void AppendBare(std::string& text, std::string_view prefix, std::string_view value) {
  // An unsafe value leaves out the prefix as well, so the caller sees an empty value and not a
  // lone prefix.
  if (!SafeBare(value)) return;
  text += prefix;
  text += value;
}

void AppendNumber(std::string& text, unsigned number) {
  char digits[12];
  int count = 0;
  // Digits come out lowest first and are then appended backwards: 305 is stored as 5, 0, 3. The
  // test stands at the end so that 0 still writes one digit.
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0) text += digits[--count];
}

// The replacement of key in the remark's "Replace[KEY=VALUE,...]" list.
bool FindReplacement(std::string_view remark, std::string_view key, std::string_view& replacement) {
  constexpr std::string_view kKeyword = "Replace";
  const std::size_t keyword = remark.find(kKeyword);
  if (keyword == std::string_view::npos) return false;
  // The extra 1 steps over the opening bracket, which is not checked. A remark that ends with the
  // keyword gives an empty list, and so no replacement.
  const std::size_t skipped = keyword + kKeyword.size() + 1;
  std::string_view list = skipped <= remark.size() ? remark.substr(skipped) : std::string_view();
  const std::size_t end = list.find(']');
  if (end == std::string_view::npos) return false;
  list = list.substr(0, end);
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view entry = list.substr(0, comma);
    const std::size_t equals = entry.find('=');
    // An entry without an equals sign has an empty key, so it matches an empty value and the whole
    // entry becomes the replacement.
    const std::string_view entryKey =
        equals == std::string_view::npos ? std::string_view() : Trimmed(entry.substr(0, equals));
    // The first match wins. With "Replace[MIN=1,MAX=63]" and key MAX, the entry MIN=1 is passed
    // over and 63 is returned. The entry's key is trimmed, but the key looked for is compared as
    // it is.
    if (entryKey == key) {
      replacement = Trimmed(equals == std::string_view::npos ? entry : entry.substr(equals + 1));
      return true;
    }
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

// The value of a parameter of the reference command's kinds.
void AppendValue(std::string& text, const CParaItem& item) {
  if (!item.m_bValid) return;
  switch (item.m_nParaType) {
    case 0: {
      // The casts in this switch are unchecked: the type code alone decides the class, so each
      // case must name the class that its code is used with.
      const auto& para = static_cast<const CDigitPara&>(item);
      if (para.m_bConstant) {
        // Constants go out unchecked here because HandWrittenText has already put them through
        // SafeAsWritten.
        text += para.m_szConstValue.View();
      } else {
        AppendBare(text, "", para.m_szRealValue.View());
      }
      return;
    }
    case 1:
    case 9: {
      const auto& para = static_cast<const CTextPara&>(item);
      if (para.m_bConstant) {
        text += para.m_szConstValue.View();
        return;
      }
      const std::string_view value = para.m_szRealValue.View();
      if (value.empty()) return;
      if (para.m_bNoQuote) {
        AppendBare(text, "", value);
      } else if (SafeQuoted(value)) {
        text += '"';
        text += value;
        text += '"';
      }
      return;
    }
    case 5:
    case 6: {
      const std::string_view value = static_cast<const CTextPara&>(item).m_szRealValue.View();
      // An empty value must not leave a bare K' or H' behind, which would count as a written
      // value.
      if (!value.empty()) AppendBare(text, item.m_nParaType == 5 ? "K'" : "H'", value);
      return;
    }
    case 3:
    case 4: {
      const auto& para = static_cast<const CListPara&>(item);
      const CStringArray& values = para.m_AttributeItem.m_aEnumValue;
      const std::size_t start = text.size();
      for (int i = 0; i < para.m_arrRealValue.GetSize() && i < values.GetSize(); ++i) {
        const DWORD state = para.m_arrRealValue.GetAt(i);
        // Type 3 writes only the items in state 1; type 4 skips state 2 and adds the state to the
        // others. States 1, 2, 0 over CRITICAL, MAJOR, MINOR give CRITICAL-1&MINOR-0 for type 4.
        if (item.m_nParaType == 3 ? state != 1 : state == 2) continue;
        if (text.size() > start) text += '&';
        text += Trimmed(values.ElementAt(i).View());
        if (item.m_nParaType == 4) {
          text += '-';
          AppendNumber(text, state);
        }
      }
      return;
    }
    case 7:
    case 8: {
      SYSTEMTIME fields;
      if (!static_cast<const CDTPara&>(item).m_dtValue.GetAsSystemTime(fields)) return;
      if (item.m_nParaType == 7) {
        // Numbers are not padded with zeros: 5 March 2024 becomes 2024&3&5.
        AppendNumber(text, fields.wYear);
        text += '&';
        AppendNumber(text, fields.wMonth);
        text += '&';
        AppendNumber(text, fields.wDay);
      } else {
        AppendNumber(text, fields.wHour);
        text += '&';
        AppendNumber(text, fields.wMinute);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace

std::string HandWrittenText(const CCmd& cmd) {
  // A name or constant that would end the command early writes nothing.
  if (!SafeBare(cmd.m_szCmdName.View())) return std::string();
  std::string text;
  // Only an estimate, of 32 characters per parameter plus the colon and semicolon; longer text
  // still fits by growing.
  text.reserve(static_cast<std::size_t>(cmd.m_szCmdName.GetLength()) + 2 + 32 * cmd.m_aParas.GetSize());
  text += cmd.m_szCmdName.View();
  text += ':';
  bool written = false;
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    const CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item == nullptr) continue;
    if (!(item->m_bModified == 1 || item->m_bMustGive || item->m_bConstant || item->m_AttributeItem.m_nLocateKey >= 1))
      continue;
    // An unsafe name or constant gives up the whole command, whereas an unsafe value drops only
    // its own parameter.
    if (!SafeBare(item->m_szMMLName.View())) return std::string();
    if (item->m_bConstant && !SafeAsWritten(item->m_szConstValue.View())) return std::string();
    // Taken before the comma, so that cutting back to it removes the separator together with the
    // name.
    const std::size_t itemStart = text.size();
    if (written) text += ',';
    text += item->m_szMMLName.View();
    text += '=';
    const std::size_t valueStart = text.size();
    AppendValue(text, *item);
    std::string_view replacement;
    // The key is the value just as written, with any quotes or prefix, and may be empty.
    if (FindReplacement(item->m_szRemark.View(), std::string_view(text).substr(valueStart), replacement)) {
      // The replacement is a view of the remark, not of text.
      text.replace(valueStart, std::string::npos, replacement.data(), replacement.size());
    }
    const CAttributeItem& def = item->m_AttributeItem;
    // Limits that are both 0 mean no range check. The check reads the text after replacement, so
    // with limits 1 and 63 a replacement of 70 is cut away.
    if (item->m_nParaType == 0 && (def.m_nMin != 0 || def.m_nMax != 0)) {
      const long number = std::strtol(text.c_str() + valueStart, nullptr, 10);
      // Clamping keeps a number too large for int from wrapping round into the permitted range.
      const int value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
      if (value < def.m_nMin || value > def.m_nMax) text.resize(valueStart);
    }
    if (text.size() == valueStart) {
      text.resize(itemStart);
      continue;
    }
    // Set only once a parameter is kept, so dropped ones before it cause no leading comma. If none
    // is kept, the result is the command name followed by :;
    written = true;
  }
  text += ';';
  return text;
}

}  // namespace bench
