// CString: MFC's 8-bit text with value semantics, and the C runtime's
// multibyte comparisons. A CString is one pointer to a reference-counted
// block that its copies share until one of them is written, so that copying
// a command, a record or a returned text copies no characters. As in MFC,
// distinct strings may be used on different threads at once, also when they
// share a block: the count is atomic. One string is not shared between
// threads without the caller's own lock.
//
// The multibyte code page is UTF-8-compatible: lead and trail bytes are all
// 0x80 or above, so byte-wise search and ASCII case folding never split or
// change a multibyte character.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Types.h"

// The C runtime's multibyte comparisons: the system's own on Windows, ours
// (byte order, ASCII case folding) elsewhere.
#ifdef _WIN32
#include <mbstring.h>
#else
int _mbscmp(const unsigned char* string1, const unsigned char* string2);
int _mbsicmp(const unsigned char* string1, const unsigned char* string2);
#endif

// One argument of CString::Format, captured with its kind so that a pattern
// whose conversions do not fit the arguments formats safely.
class AFX_EXT_CLASS CFormatArgument {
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

class AFX_EXT_CLASS CString {
 public:
  CString() noexcept : m_pchData(EmptyData()->Chars()) {}
  // Inline up to the locked block, which is copied: commands and records
  // copy their texts by the dozen.
  CString(const CString& source) : m_pchData(source.m_pchData) {
    CStringData* data = source.GetData();
    const int refs = data->Refs();
    if (refs > 0) {
      data->nRefs.fetch_add(1, std::memory_order_relaxed);
    } else if (refs == kLocked) {
      CopyLocked(source);
    }
  }
  CString(CString&& source) noexcept : m_pchData(source.m_pchData) { source.m_pchData = EmptyData()->Chars(); }
  CString(LPCTSTR text);
  CString(LPCTSTR text, int nLength);
  CString(TCHAR ch, int nRepeat = 1);
  explicit CString(std::string_view text);
  ~CString() { Release(GetData()); }

  CString& operator=(const CString& source) {
    CStringData* data = source.GetData();
    const int refs = data->Refs();
    if (m_pchData == source.m_pchData || refs == kLocked) return AssignCopy(source);
    if (refs > 0) data->nRefs.fetch_add(1, std::memory_order_relaxed);
    Release(GetData());
    m_pchData = source.m_pchData;
    return *this;
  }
  CString& operator=(CString&& source) noexcept {
    std::swap(m_pchData, source.m_pchData);
    return *this;
  }
  CString& operator=(LPCTSTR text);
  CString& operator=(TCHAR ch);

  int GetLength() const { return GetData()->nDataLength; }
  BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
  void Empty();

  TCHAR GetAt(int nIndex) const;
  TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
  void SetAt(int nIndex, TCHAR ch);
  operator LPCTSTR() const { return m_pchData; }

  CString& operator+=(const CString& text);
  CString& operator+=(LPCTSTR text);
  CString& operator+=(TCHAR ch) {
    CStringData* data = GetData();
    if (data->Refs() == 1 && data->nDataLength < data->nAllocLength) {
      m_pchData[data->nDataLength++] = ch;
      m_pchData[data->nDataLength] = '\0';
    } else {
      Append(std::string_view(&ch, 1));
    }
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

  // The buffer stays the string's own until ReleaseBuffer: a copy taken in
  // between copies the text instead of sharing it.
  LPTSTR GetBuffer(int nMinBufLength);
  void ReleaseBuffer(int nNewLength = -1);
  LPTSTR GetBufferSetLength(int nNewLength);

  // The text without a copy, for comparisons and hashing.
  std::string_view View() const noexcept {
    return std::string_view(m_pchData, static_cast<std::size_t>(GetData()->nDataLength));
  }
  std::string Str() const { return std::string(View()); }
  void Reserve(int nLength);
  // Inline up to the growth, as the library writes command texts piece by
  // piece.
  CString& Append(std::string_view text) {
    CStringData* data = GetData();
    const int length = static_cast<int>(text.size());
    if (data->Refs() == 1 && length <= data->nAllocLength - data->nDataLength) {
      if (length > 0) std::memcpy(m_pchData + data->nDataLength, text.data(), text.size());
      data->nDataLength += length;
      m_pchData[data->nDataLength] = '\0';
      return *this;
    }
    return AppendGrowing(text);
  }

 private:
  // The text's block: its header, then the characters and a terminating
  // zero. A block is shared by the copies of a text until one of them is
  // written (nRefs counts them); the block behind GetBuffer is locked and
  // never shared; the empty text's block is static. A string that finds
  // itself the block's only owner may write it in place: no other thread
  // can take a share of it then, and the acquiring read orders the write
  // after every read of the owners that let go of it.
  struct CStringData {
    std::atomic<int> nRefs;
    int nDataLength;
    int nAllocLength;
    char* Chars() { return reinterpret_cast<char*>(this + 1); }
    int Refs() const noexcept { return nRefs.load(std::memory_order_acquire); }
  };
  static constexpr int kLocked = -1;
  static constexpr int kStatic = -2;

  struct EmptyBlock {
    CStringData header;
    char terminator;
  };
  static inline EmptyBlock s_emptyBlock = {{kStatic, 0, 0}, '\0'};
  static CStringData* EmptyData() noexcept { return &s_emptyBlock.header; }
  CStringData* GetData() const noexcept { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
  // A block with room for nAllocLength characters, holding text.
  static CStringData* AllocData(int nAllocLength, std::string_view text);
  static void Release(CStringData* data) noexcept {
    const int refs = data->Refs();
    if (refs == kStatic) return;
    // The only owner frees without the atomic decrement.
    if (refs == kLocked || refs == 1 || data->nRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeData(data);
  }
  static void FreeData(CStringData* data) noexcept;
  // Makes the block the string's own, with room for nLength characters,
  // keeping the text; gives the strong guarantee.
  void PrepareWrite(int nLength);
  void Assign(std::string_view text);
  // The out-of-line parts of copying: a locked block, and assigning a text
  // to itself or from a locked block.
  void CopyLocked(const CString& source);
  CString& AssignCopy(const CString& source);
  void InsertText(int nIndex, std::string_view text);
  CString& AppendGrowing(std::string_view text);
  void SetLength(int nLength) noexcept {
    GetData()->nDataLength = nLength;
    m_pchData[nLength] = '\0';
  }

  static CFormatArgument ToFormatArgument(const CString& text) { return CFormatArgument(text.m_pchData); }
  static CFormatArgument ToFormatArgument(const char* text) { return CFormatArgument(text); }
  static CFormatArgument ToFormatArgument(char* text) { return CFormatArgument(static_cast<const char*>(text)); }
  template <class T>
  static CFormatArgument ToFormatArgument(const T& value) {
    return CFormatArgument(value);
  }

  // One pointer, to the characters of the block.
  char* m_pchData;
};

AFX_EXT_API CString operator+(const CString& string1, const CString& string2);
AFX_EXT_API CString operator+(const CString& string1, LPCTSTR string2);
AFX_EXT_API CString operator+(LPCTSTR string1, const CString& string2);
AFX_EXT_API CString operator+(const CString& string1, TCHAR ch);
AFX_EXT_API CString operator+(TCHAR ch, const CString& string2);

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
