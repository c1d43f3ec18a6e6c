// CString: MFC's 8-bit text with value semantics, and the C runtime's
// multibyte comparisons. Text is stored in a std::string, whose short-string
// buffer holds the usual value (under 16 characters) without a heap block,
// so that deep copies of commands stay cheap.
//
// The multibyte code page is UTF-8-compatible: lead and trail bytes are all
// 0x80 or above, so byte-wise search and ASCII case folding never split or
// change a multibyte character.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Types.h"

int _mbscmp(const unsigned char* string1, const unsigned char* string2);
int _mbsicmp(const unsigned char* string1, const unsigned char* string2);

// One argument of CString::Format, captured with its kind so that a pattern
// whose conversions do not fit the arguments formats safely.
class CFormatArgument {
 public:
  enum class Kind { Signed, Unsigned, Floating, Text, Pointer };

  template <class T, std::enable_if_t<std::is_integral<T>::value && std::is_signed<T>::value, int> = 0>
  CFormatArgument(T value) : m_kind(Kind::Signed), m_signed(value) {}
  template <class T, std::enable_if_t<std::is_integral<T>::value && !std::is_signed<T>::value, int> = 0>
  CFormatArgument(T value) : m_kind(Kind::Unsigned), m_unsigned(value) {}
  template <class T, std::enable_if_t<std::is_enum<T>::value, int> = 0>
  CFormatArgument(T value) : m_kind(Kind::Signed), m_signed(static_cast<long long>(value)) {}
  CFormatArgument(double value) : m_kind(Kind::Floating), m_floating(value) {}
  CFormatArgument(const char* text) : m_kind(Kind::Text), m_text(text) {}
  CFormatArgument(const void* pointer) : m_kind(Kind::Pointer), m_pointer(pointer) {}

  Kind GetKind() const { return m_kind; }
  long long GetSigned() const;
  unsigned long long GetUnsigned() const;
  double GetFloating() const;
  const char* GetText() const { return m_text; }
  const void* GetPointer() const { return m_pointer; }

 private:
  Kind m_kind;
  union {
    long long m_signed;
    unsigned long long m_unsigned;
    double m_floating;
    const char* m_text;
    const void* m_pointer;
  };
};

class CString {
 public:
  CString() = default;
  CString(const CString& source) = default;
  CString(CString&& source) noexcept = default;
  CString(LPCTSTR text) : m_text(text != nullptr ? text : "") {}
  CString(LPCTSTR text, int nLength);
  CString(TCHAR ch, int nRepeat = 1);
  explicit CString(std::string_view text) : m_text(text) {}
  ~CString() = default;

  CString& operator=(const CString& source) = default;
  CString& operator=(CString&& source) noexcept = default;
  CString& operator=(LPCTSTR text);
  CString& operator=(TCHAR ch);

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }

  TCHAR GetAt(int nIndex) const;
  TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
  void SetAt(int nIndex, TCHAR ch);
  operator LPCTSTR() const { return m_text.c_str(); }

  CString& operator+=(const CString& text);
  CString& operator+=(LPCTSTR text);
  CString& operator+=(TCHAR ch) {
    m_text.push_back(ch);
    return *this;
  }

  int Compare(LPCTSTR text) const;
  int CompareNoCase(LPCTSTR text) const;

  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;

  void MakeUpper();
  void MakeLower();
  void MakeReverse();
  int Replace(TCHAR chOld, TCHAR chNew);
  int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
  int Remove(TCHAR ch);
  int Insert(int nIndex, TCHAR ch);
  int Insert(int nIndex, LPCTSTR text);
  int Delete(int nIndex, int nCount = 1);

  void TrimLeft();
  void TrimRight();
  void TrimLeft(TCHAR chTarget);
  void TrimRight(TCHAR chTarget);

  int Find(TCHAR ch) const { return Find(ch, 0); }
  int Find(TCHAR ch, int nStart) const;
  int Find(LPCTSTR lpszSub) const { return Find(lpszSub, 0); }
  int Find(LPCTSTR lpszSub, int nStart) const;
  int ReverseFind(TCHAR ch) const;
  int FindOneOf(LPCTSTR lpszCharSet) const;

  // printf-style formatting. Every conversion is matched against the kind of
  // its argument; a conversion without a fitting argument writes nothing.
  template <class... Args>
  void Format(LPCTSTR lpszFormat, const Args&... args) {
    const CFormatArgument arguments[] = {CFormatArgument(0), ToFormatArgument(args)...};
    FormatArguments(lpszFormat, arguments + 1, sizeof...(Args));
  }
  template <class... Args>
  void Format(UINT nFormatID, const Args&... args) {
    CString pattern;
    pattern.LoadString(nFormatID);
    Format(static_cast<LPCTSTR>(pattern), args...);
  }
  void FormatArguments(LPCTSTR lpszFormat, const CFormatArgument* arguments, std::size_t count);

  // Loads a host string resource; an id the host lacks gives an empty text.
  BOOL LoadString(UINT nID);

  LPTSTR GetBuffer(int nMinBufLength);
  void ReleaseBuffer(int nNewLength = -1);
  LPTSTR GetBufferSetLength(int nNewLength);

  // The text without a copy, for comparisons and hashing.
  std::string_view View() const noexcept { return m_text; }
  const std::string& Str() const noexcept { return m_text; }
  void Reserve(int nLength);
  // Inline, as the library writes command texts piece by piece.
  CString& Append(std::string_view text) {
    m_text.append(text);
    return *this;
  }

 private:
  static CFormatArgument ToFormatArgument(const CString& text) { return CFormatArgument(text.m_text.c_str()); }
  static CFormatArgument ToFormatArgument(const char* text) { return CFormatArgument(text); }
  static CFormatArgument ToFormatArgument(char* text) { return CFormatArgument(static_cast<const char*>(text)); }
  template <class T>
  static CFormatArgument ToFormatArgument(const T& value) {
    return CFormatArgument(value);
  }

  std::string m_text;
};

CString operator+(const CString& string1, const CString& string2);
CString operator+(const CString& string1, LPCTSTR string2);
CString operator+(LPCTSTR string1, const CString& string2);
CString operator+(const CString& string1, TCHAR ch);
CString operator+(TCHAR ch, const CString& string2);

inline bool operator==(const CString& s1, const CString& s2) { return s1.View() == s2.View(); }
inline bool operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return !(s1 == s2); }
inline bool operator!=(const CString& s1, LPCTSTR s2) { return !(s1 == s2); }
inline bool operator!=(LPCTSTR s1, const CString& s2) { return !(s1 == s2); }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }

// Helpers for texts held as views: white space as CString's trimming sees it.
// Inline: names and values are trimmed on every look-up and every item of a
// command text.
inline bool AfxIsWhiteSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
inline std::string_view AfxTrimmedView(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && AfxIsWhiteSpace(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && AfxIsWhiteSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}
