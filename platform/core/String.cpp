// CString operations, the typed printf-style formatter and the C runtime's
// multibyte comparisons.
#include "platform/core/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/core/Resources.h"

namespace {

char ToUpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char ToLowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

int ClampCount(int nCount, int nAvailable) {
  if (nCount < 0) return 0;
  return nCount > nAvailable ? nAvailable : nCount;
}

}  // namespace

int _mbscmp(const unsigned char* string1, const unsigned char* string2) {
  const int result = std::strcmp(reinterpret_cast<const char*>(string1), reinterpret_cast<const char*>(string2));
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int _mbsicmp(const unsigned char* string1, const unsigned char* string2) {
  for (;; ++string1, ++string2) {
    const unsigned char ch1 = static_cast<unsigned char>(ToLowerAscii(static_cast<char>(*string1)));
    const unsigned char ch2 = static_cast<unsigned char>(ToLowerAscii(static_cast<char>(*string2)));
    if (ch1 != ch2) return ch1 < ch2 ? -1 : 1;
    if (ch1 == 0) return 0;
  }
}

long long CFormatArgument::GetSigned() const {
  switch (m_kind) {
    case Kind::Signed:
      return m_signed;
    case Kind::Unsigned:
      return static_cast<long long>(m_unsigned);
    default:
      return 0;
  }
}

unsigned long long CFormatArgument::GetUnsigned() const {
  switch (m_kind) {
    case Kind::Signed:
      return static_cast<unsigned long long>(m_signed);
    case Kind::Unsigned:
      return m_unsigned;
    default:
      return 0;
  }
}

double CFormatArgument::GetFloating() const {
  switch (m_kind) {
    case Kind::Signed:
      return static_cast<double>(m_signed);
    case Kind::Unsigned:
      return static_cast<double>(m_unsigned);
    case Kind::Floating:
      return m_floating;
    default:
      return 0.0;
  }
}

CString::CString(LPCTSTR text, int nLength) {
  if (text != nullptr && nLength > 0) m_text.assign(text, static_cast<std::size_t>(nLength));
}

CString::CString(TCHAR ch, int nRepeat) {
  if (nRepeat > 0) m_text.assign(static_cast<std::size_t>(nRepeat), ch);
}

CString& CString::operator=(LPCTSTR text) {
  if (text == nullptr) {
    m_text.clear();
  } else {
    m_text = text;  // std::string handles a text that points into itself
  }
  return *this;
}

CString& CString::operator=(TCHAR ch) {
  m_text.assign(1, ch);
  return *this;
}

TCHAR CString::GetAt(int nIndex) const {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  if (nIndex < 0 || nIndex >= GetLength()) return '\0';
  return m_text[static_cast<std::size_t>(nIndex)];
}

void CString::SetAt(int nIndex, TCHAR ch) {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  if (nIndex < 0 || nIndex >= GetLength()) return;
  m_text[static_cast<std::size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(LPCTSTR text) {
  if (text != nullptr) m_text += text;
  return *this;
}

void CString::Reserve(int nLength) {
  if (nLength > 0) m_text.reserve(static_cast<std::size_t>(nLength));
}

int CString::Compare(LPCTSTR text) const {
  return _mbscmp(reinterpret_cast<const unsigned char*>(m_text.c_str()),
                 reinterpret_cast<const unsigned char*>(text != nullptr ? text : ""));
}

int CString::CompareNoCase(LPCTSTR text) const {
  return _mbsicmp(reinterpret_cast<const unsigned char*>(m_text.c_str()),
                  reinterpret_cast<const unsigned char*>(text != nullptr ? text : ""));
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
  const int first = ClampCount(nFirst, GetLength());
  const int count = ClampCount(nCount, GetLength() - first);
  return CString(std::string_view(m_text).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int nCount) const {
  return CString(std::string_view(m_text).substr(0, static_cast<std::size_t>(ClampCount(nCount, GetLength()))));
}

CString CString::Right(int nCount) const {
  const int count = ClampCount(nCount, GetLength());
  return CString(std::string_view(m_text).substr(static_cast<std::size_t>(GetLength() - count)));
}

void CString::MakeUpper() {
  for (char& ch : m_text) ch = ToUpperAscii(ch);
}

void CString::MakeLower() {
  for (char& ch : m_text) ch = ToLowerAscii(ch);
}

void CString::MakeReverse() { std::reverse(m_text.begin(), m_text.end()); }

int CString::Replace(TCHAR chOld, TCHAR chNew) {
  int count = 0;
  if (chOld == chNew) return 0;
  for (char& ch : m_text) {
    if (ch == chOld) {
      ch = chNew;
      ++count;
    }
  }
  return count;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew) {
  if (lpszOld == nullptr || *lpszOld == '\0') return 0;
  const std::string oldText(lpszOld);
  const std::string newText(lpszNew != nullptr ? lpszNew : "");
  std::string result;
  int count = 0;
  std::size_t start = 0;
  for (std::size_t found = m_text.find(oldText); found != std::string::npos; found = m_text.find(oldText, start)) {
    result.append(m_text, start, found - start);
    result += newText;
    start = found + oldText.size();
    ++count;
  }
  if (count == 0) return 0;
  result.append(m_text, start, std::string::npos);
  m_text.swap(result);
  return count;
}

int CString::Remove(TCHAR ch) {
  const std::size_t before = m_text.size();
  m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
  return static_cast<int>(before - m_text.size());
}

int CString::Insert(int nIndex, TCHAR ch) {
  const int index = ClampCount(nIndex, GetLength());
  m_text.insert(static_cast<std::size_t>(index), 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR text) {
  const int index = ClampCount(nIndex, GetLength());
  if (text != nullptr) m_text.insert(static_cast<std::size_t>(index), text);
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  const int index = ClampCount(nIndex, GetLength());
  const int count = ClampCount(nCount, GetLength() - index);
  m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

void CString::TrimLeft() {
  std::size_t first = 0;
  while (first < m_text.size() && AfxIsWhiteSpace(m_text[first])) ++first;
  m_text.erase(0, first);
}

void CString::TrimRight() {
  std::size_t last = m_text.size();
  while (last > 0 && AfxIsWhiteSpace(m_text[last - 1])) --last;
  m_text.erase(last);
}

void CString::TrimLeft(TCHAR chTarget) {
  std::size_t first = 0;
  while (first < m_text.size() && m_text[first] == chTarget) ++first;
  m_text.erase(0, first);
}

void CString::TrimRight(TCHAR chTarget) {
  std::size_t last = m_text.size();
  while (last > 0 && m_text[last - 1] == chTarget) --last;
  m_text.erase(last);
}

int CString::Find(TCHAR ch, int nStart) const {
  if (nStart < 0 || nStart >= GetLength()) return -1;
  const std::size_t found = m_text.find(ch, static_cast<std::size_t>(nStart));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const {
  if (lpszSub == nullptr || nStart < 0 || nStart > GetLength()) return -1;
  const std::size_t found = m_text.find(lpszSub, static_cast<std::size_t>(nStart));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(TCHAR ch) const {
  const std::size_t found = m_text.rfind(ch);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const {
  if (lpszCharSet == nullptr) return -1;
  const std::size_t found = m_text.find_first_of(lpszCharSet);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

BOOL CString::LoadString(UINT nID) {
  m_text.clear();
  return AfxLoadStringResource(nID, *this);
}

LPTSTR CString::GetBuffer(int nMinBufLength) {
  if (nMinBufLength > GetLength()) m_text.resize(static_cast<std::size_t>(nMinBufLength));
  return &m_text[0];
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    m_text.resize(std::strlen(m_text.c_str()));
  } else {
    m_text.resize(static_cast<std::size_t>(std::min(nNewLength, GetLength())));
  }
}

LPTSTR CString::GetBufferSetLength(int nNewLength) {
  m_text.resize(static_cast<std::size_t>(nNewLength > 0 ? nNewLength : 0));
  return &m_text[0];
}

namespace {

// Writes one conversion, given as a complete single-conversion pattern whose
// length modifier has been normalised to the argument's C type.
template <class T>
void AppendConversion(std::string& out, const std::string& conversionPattern, T value) {
  char buffer[128];
  const int needed = std::snprintf(buffer, sizeof buffer, conversionPattern.c_str(), value);
  if (needed < 0) return;
  if (static_cast<std::size_t>(needed) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(needed));
    return;
  }
  std::string large(static_cast<std::size_t>(needed) + 1, '\0');
  std::snprintf(&large[0], large.size(), conversionPattern.c_str(), value);
  out.append(large.c_str(), static_cast<std::size_t>(needed));
}

constexpr int kMaximumFieldWidth = 65536;

}  // namespace

void CString::FormatArguments(LPCTSTR lpszFormat, const CFormatArgument* arguments, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  const char* p = lpszFormat != nullptr ? lpszFormat : "";
  auto takeArgument = [&]() -> const CFormatArgument* { return next < count ? &arguments[next++] : nullptr; };

  while (*p != '\0') {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    std::string conversionPattern = "%";
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) conversionPattern += *p++;
    auto readNumber = [&](bool& ok) {
      if (*p == '*') {
        ++p;
        const CFormatArgument* width = takeArgument();
        ok = width != nullptr &&
             (width->GetKind() == CFormatArgument::Kind::Signed || width->GetKind() == CFormatArgument::Kind::Unsigned);
        long long value = ok ? width->GetSigned() : 0;
        value = std::max<long long>(-kMaximumFieldWidth, std::min<long long>(value, kMaximumFieldWidth));
        conversionPattern += std::to_string(value);
        return;
      }
      long long value = 0;
      bool any = false;
      while (*p >= '0' && *p <= '9') {
        value = std::min<long long>(value * 10 + (*p++ - '0'), kMaximumFieldWidth);
        any = true;
      }
      if (any) conversionPattern += std::to_string(value);
    };
    bool ok = true;
    readNumber(ok);
    if (*p == '.') {
      ++p;
      conversionPattern += '.';
      readNumber(ok);
    }
    while (*p != '\0' && std::strchr("hlLqjztI0123456789", *p) != nullptr) ++p;  // length modifiers
    const char conversion = *p;
    if (conversion == '\0') {
      out.append(start, static_cast<std::size_t>(p - start));
      break;
    }
    ++p;
    const CFormatArgument* argument = takeArgument();
    if (!ok || argument == nullptr) continue;
    const CFormatArgument::Kind kind = argument->GetKind();
    const bool integral = kind == CFormatArgument::Kind::Signed || kind == CFormatArgument::Kind::Unsigned;
    switch (conversion) {
      case 'd':
      case 'i':
        if (integral) AppendConversion(out, conversionPattern + "lld", argument->GetSigned());
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (integral) AppendConversion(out, conversionPattern + "ll" + conversion, argument->GetUnsigned());
        break;
      case 'c':
        if (integral)
          AppendConversion(out, conversionPattern + 'c',
                           static_cast<int>(static_cast<unsigned char>(argument->GetSigned())));
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (integral || kind == CFormatArgument::Kind::Floating)
          AppendConversion(out, conversionPattern + conversion, argument->GetFloating());
        break;
      case 's':
        if (kind == CFormatArgument::Kind::Text)
          AppendConversion(out, conversionPattern + 's',
                           argument->GetText() != nullptr ? argument->GetText() : "(null)");
        break;
      case 'p':
        if (kind == CFormatArgument::Kind::Pointer)
          AppendConversion(out, conversionPattern + 'p', argument->GetPointer());
        break;
      default:
        break;  // %n and unknown conversions write nothing
    }
  }
  m_text.swap(out);
}

CString operator+(const CString& string1, const CString& string2) {
  CString result;
  result.Reserve(string1.GetLength() + string2.GetLength());
  result.Append(string1.View()).Append(string2.View());
  return result;
}

CString operator+(const CString& string1, LPCTSTR string2) {
  CString result(string1);
  result += string2;
  return result;
}

CString operator+(LPCTSTR string1, const CString& string2) {
  CString result(string1);
  result += string2;
  return result;
}

CString operator+(const CString& string1, TCHAR ch) {
  CString result(string1);
  result += ch;
  return result;
}

CString operator+(TCHAR ch, const CString& string2) {
  CString result(ch);
  result += string2;
  return result;
}
