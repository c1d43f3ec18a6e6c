// CString operations, the typed printf-style formatter and the C runtime's
// multibyte comparisons.
#include "platform/core/String.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/core/Resources.h"

namespace {

// Plain range tests keep case conversion independent of the locale; bytes outside the ASCII
// letters come back unchanged.
char ToUpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char ToLowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Forces a count or index into 0 to nAvailable: with 10 available, -3 becomes 0 and 15 becomes 10.
// Mid, Delete and InsertText rely on it to accept out-of-range arguments.
int ClampCount(int nCount, int nAvailable) {
  if (nCount < 0) return 0;
  return nCount > nAvailable ? nAvailable : nCount;
}

}  // namespace

#ifndef _WIN32
int _mbscmp(const unsigned char* string1, const unsigned char* string2) {
  const int result = std::strcmp(reinterpret_cast<const char*>(string1), reinterpret_cast<const char*>(string2));
  // strcmp promises just the sign of its result; this reduces it to -1, 0 or 1.
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Folding to lower case decides where the characters between 'Z' and 'a' sort: '_' (95) comes
// before 'A', which is compared as 'a' (97). The comparison is unsigned, so bytes above 127 sort
// after ASCII.
int _mbsicmp(const unsigned char* string1, const unsigned char* string2) {
  for (;; ++string1, ++string2) {
    const unsigned char ch1 = static_cast<unsigned char>(ToLowerAscii(static_cast<char>(*string1)));
    const unsigned char ch2 = static_cast<unsigned char>(ToLowerAscii(static_cast<char>(*string2)));
    if (ch1 != ch2) return ch1 < ch2 ? -1 : 1;
    // Reached when both characters are equal, so a zero here ends both strings. A string that ends
    // earlier has already lost above, zero being the smallest value.
    if (ch1 == 0) return 0;
  }
}
#endif

// The getters convert between the numeric kinds and give 0 for a kind that does not fit, so
// reading an argument as the wrong kind does not touch an inactive value.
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
      // A negative value wraps modulo 2 to the 64th: -1 becomes 18446744073709551615.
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

namespace {

// Room for a text of nOld characters that grows to nLength: twice its
// length, so that a text written piece by piece is copied a bounded number
// of times. Its length, not its old room, since a shared text that is
// written again and again gets a new block each time.
int GrownLength(int nLength, int nOld) { return std::max(nLength, nOld > INT_MAX / 2 ? INT_MAX - 1 : nOld * 2); }

}  // namespace

// Makes one block holding the header, the characters and a terminator, owned by a single string.
// nAllocLength leaves out the terminator and must be at least the length of the text. With no room
// asked for, the shared empty block is returned, which must not be written to.
CString::CStringData* CString::AllocData(int nAllocLength, std::string_view text) {
  if (nAllocLength <= 0) return EmptyData();
  void* block = ::operator new(sizeof(CStringData) + static_cast<std::size_t>(nAllocLength) + 1);
  CStringData* data = ::new (block) CStringData{1, static_cast<int>(text.size()), nAllocLength};
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(data->Chars(), text.data(), text.size());
  data->Chars()[text.size()] = '\0';
  return data;
}

void CString::FreeData(CStringData* data) noexcept { ::operator delete(data); }

// Overwrites m_pchData without releasing anything, so the string must not hold a block of its own
// yet.
void CString::CopyLocked(const CString& source) {
  // The buffer behind GetBuffer stays its string's own.
  m_pchData = AllocData(source.GetLength(), source.View())->Chars();
}

// The string starts on the empty block because Assign inspects and releases the current block, so
// there has to be one. A null text leaves it empty.
CString::CString(LPCTSTR text) : m_pchData(EmptyData()->Chars()) {
  if (text != nullptr) Assign(text);
}

CString::CString(LPCTSTR text, int nLength) : m_pchData(EmptyData()->Chars()) {
  // The length is taken on trust, with no search for a terminator: zero bytes inside are kept, and
  // nLength characters must be readable.
  if (text != nullptr && nLength > 0) Assign(std::string_view(text, static_cast<std::size_t>(nLength)));
}

CString::CString(TCHAR ch, int nRepeat) : m_pchData(EmptyData()->Chars()) {
  if (nRepeat <= 0) return;
  PrepareWrite(nRepeat);
  std::memset(m_pchData, ch, static_cast<std::size_t>(nRepeat));
  SetLength(nRepeat);
}

CString::CString(std::string_view text) : m_pchData(EmptyData()->Chars()) { Assign(text); }

CString& CString::AssignCopy(const CString& source) {
  // Equal pointers mean self-assignment or a block already shared, so nothing needs to change.
  if (m_pchData == source.m_pchData) return *this;
  // The copy is made before the old text is given up, so this string is unchanged if allocation
  // throws. After the swap the temporary takes the old block away with it.
  CString copy(source);
  std::swap(m_pchData, copy.m_pchData);
  return *this;
}

CString& CString::operator=(LPCTSTR text) {
  Assign(text != nullptr ? std::string_view(text) : std::string_view());
  return *this;
}

CString& CString::operator=(TCHAR ch) {
  Assign(std::string_view(&ch, 1));
  return *this;
}

void CString::Empty() {
  CStringData* data = GetData();
  if (data->nDataLength == 0) return;
  // The string's own buffer is kept for what is written next.
  const int refs = data->Refs();
  if (refs == 1 || refs == kLocked) {
    SetLength(0);
    return;
  }
  Release(data);
  m_pchData = EmptyData()->Chars();
}

// The gate before changes in place: afterwards the string has a block it does not share, with room
// for nLength characters and with text and length as before. An empty string asked for no room
// stays on the shared empty block. If the block is replaced, pointers into the old one, including
// one from GetBuffer, no longer refer to this string.
void CString::PrepareWrite(int nLength) {
  CStringData* data = GetData();
  const int refs = data->Refs();
  if ((refs == 1 || refs == kLocked) && nLength <= data->nAllocLength) return;
  // Extra room is added just when the text outgrows its block: 10 characters in a room of 10,
  // asked to hold 11, get room for 20. A block copied merely to stop sharing gets what was asked
  // for.
  const int room = nLength > data->nAllocLength ? GrownLength(nLength, data->nDataLength) : nLength;
  CStringData* own = AllocData(std::max(room, data->nDataLength), View());
  m_pchData = own->Chars();
  // Released last, since View() above still reads the old block.
  Release(data);
}

// Reuses the current block when it is unshared and large enough; otherwise it makes one of exactly
// the new length, with no spare room.
void CString::Assign(std::string_view text) {
  const int length = static_cast<int>(text.size());
  CStringData* data = GetData();
  const int refs = data->Refs();
  if ((refs == 1 || refs == kLocked) && length <= data->nAllocLength) {
    // The text may lie inside this string's own buffer.
    if (length > 0) std::memmove(m_pchData, text.data(), text.size());
    SetLength(length);
    return;
  }
  // The new block is filled before the old one is released, because the text may be a part of the
  // old one.
  CStringData* own = AllocData(length, text);
  m_pchData = own->Chars();
  Release(data);
}

// Makes a new block even if the present one has room. Appending 3 characters to 10 gives length 13
// in a room of 20; appending 15 gives length 25 in a room of 25, as twice the old length is too
// little.
CString& CString::AppendGrowing(std::string_view text) {
  if (text.empty()) return *this;
  CStringData* data = GetData();
  const int length = data->nDataLength + static_cast<int>(text.size());
  // The text may lie inside this string's buffer, which stays alive until
  // the new one holds both parts.
  CStringData* own = AllocData(GrownLength(length, data->nDataLength), View());
  std::memcpy(own->Chars() + data->nDataLength, text.data(), text.size());
  // AllocData recorded just the first part's length and ended the text there, so both the length
  // and the terminator are set again for the joined text.
  own->nDataLength = length;
  own->Chars()[length] = '\0';
  m_pchData = own->Chars();
  Release(data);
  return *this;
}

TCHAR CString::GetAt(int nIndex) const {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  // Past the ASSERT, an index outside the text reads as a zero character. The position of the
  // terminator, index GetLength(), counts as outside.
  if (nIndex < 0 || nIndex >= GetLength()) return '\0';
  return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, TCHAR ch) {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  if (nIndex < 0 || nIndex >= GetLength()) return;
  // Separates this string from others sharing its block, which would otherwise change with it.
  PrepareWrite(GetLength());
  m_pchData[nIndex] = ch;
}

// A locked string is left out of the sharing because the caller may still hold its buffer pointer;
// the text is copied into it instead.
CString& CString::operator+=(const CString& text) {
  // Appending to an empty string shares the text.
  if (IsEmpty() && GetData()->Refs() != kLocked) return *this = text;
  return Append(text.View());
}

CString& CString::operator+=(LPCTSTR text) {
  if (text != nullptr) Append(text);
  return *this;
}

// Makes room without changing the text or its length. A request below the current length is raised
// to it, and zero or less does nothing.
void CString::Reserve(int nLength) {
  if (nLength > 0) PrepareWrite(std::max(nLength, GetLength()));
}

// Compares up to the first zero byte, so text behind an embedded zero does not count. A null
// argument is treated as an empty string.
int CString::Compare(LPCTSTR text) const {
  return _mbscmp(reinterpret_cast<const unsigned char*>(m_pchData),
                 reinterpret_cast<const unsigned char*>(text != nullptr ? text : ""));
}

int CString::CompareNoCase(LPCTSTR text) const {
  return _mbsicmp(reinterpret_cast<const unsigned char*>(m_pchData),
                  reinterpret_cast<const unsigned char*>(text != nullptr ? text : ""));
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

// The start is clamped first, then the count to what is left behind it. For "hello", Mid(3, 10)
// gives "lo" and Mid(9, 2) starts at 5 with nothing left, so it is empty.
CString CString::Mid(int nFirst, int nCount) const {
  const int first = ClampCount(nFirst, GetLength());
  const int count = ClampCount(nCount, GetLength() - first);
  // Asking for the whole text returns a copy of this string, which avoids building a new text from
  // the view.
  if (first == 0 && count == GetLength()) return *this;
  return CString(View().substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

// Turned into a start position for Mid: Right(2) of "hello" is Mid(3, 2), or "lo".
CString CString::Right(int nCount) const {
  const int count = ClampCount(nCount, GetLength());
  return Mid(GetLength() - count, count);
}

void CString::MakeUpper() {
  // The block must be unshared before the characters are rewritten through m_pchData; MakeLower
  // and MakeReverse depend on the same step.
  PrepareWrite(GetLength());
  for (int i = 0; i < GetLength(); ++i) m_pchData[i] = ToUpperAscii(m_pchData[i]);
}

void CString::MakeLower() {
  PrepareWrite(GetLength());
  for (int i = 0; i < GetLength(); ++i) m_pchData[i] = ToLowerAscii(m_pchData[i]);
}

void CString::MakeReverse() {
  PrepareWrite(GetLength());
  std::reverse(m_pchData, m_pchData + GetLength());
}

int CString::Replace(TCHAR chOld, TCHAR chNew) {
  // Looking before PrepareWrite spares a shared string the copy when there is nothing to replace.
  if (chOld == chNew || View().find(chOld) == std::string_view::npos) return 0;
  PrepareWrite(GetLength());
  int count = 0;
  for (int i = 0; i < GetLength(); ++i) {
    if (m_pchData[i] == chOld) {
      m_pchData[i] = chNew;
      ++count;
    }
  }
  return count;
}

// Builds the result apart from this string, since the view being searched lies in its buffer. An
// empty search text is refused because it would match at the same place without end.
int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew) {
  if (lpszOld == nullptr || *lpszOld == '\0') return 0;
  const std::string_view text = View();
  const std::string_view oldText(lpszOld);
  const std::string_view newText(lpszNew != nullptr ? lpszNew : "");
  std::string result;
  int count = 0;
  std::size_t start = 0;
  for (std::size_t found = text.find(oldText); found != std::string_view::npos; found = text.find(oldText, start)) {
    result.append(text.substr(start, found - start));
    result.append(newText);
    // The search goes on behind the match in the source text, so inserted text is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa" and a count of 2.
    start = found + oldText.size();
    ++count;
  }
  if (count == 0) return 0;
  result.append(text.substr(start));
  Assign(result);
  return count;
}

int CString::Remove(TCHAR ch) {
  if (View().find(ch) == std::string_view::npos) return 0;
  PrepareWrite(GetLength());
  char* const end = std::remove(m_pchData, m_pchData + GetLength(), ch);
  // std::remove moves the kept characters together and returns their end, but the stored length is
  // still the old one, so the difference is the number removed.
  const int removed = static_cast<int>(m_pchData + GetLength() - end);
  SetLength(GetLength() - removed);
  return removed;
}

int CString::Insert(int nIndex, TCHAR ch) {
  InsertText(nIndex, std::string_view(&ch, 1));
  return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR text) {
  if (text != nullptr) InsertText(nIndex, std::string_view(text));
  return GetLength();
}

// An index below 0 inserts at the front and one past the end appends. Both Insert overloads come
// here and then return the resulting length.
void CString::InsertText(int nIndex, std::string_view text) {
  const int index = ClampCount(nIndex, GetLength());
  if (text.empty()) return;
  // The inserted text may lie inside this string.
  const std::string inserted(text);
  const int length = GetLength();
  const int count = static_cast<int>(inserted.size());
  PrepareWrite(length + count);
  // The tail moves before the gap is filled, with memmove because the ranges can overlap.
  // Inserting "XY" at 1 in "abcd" moves "bcd" from 1 to 3 and gives "aXYbcd".
  std::memmove(m_pchData + index + count, m_pchData + index, static_cast<std::size_t>(length - index));
  std::memcpy(m_pchData + index, inserted.data(), inserted.size());
  SetLength(length + count);
}

int CString::Delete(int nIndex, int nCount) {
  const int index = ClampCount(nIndex, GetLength());
  const int count = ClampCount(nCount, GetLength() - index);
  // Returns before PrepareWrite, so deleting nothing leaves a shared block shared. The trim
  // functions count on this when there is nothing to trim.
  if (count == 0) return GetLength();
  const int length = GetLength();
  PrepareWrite(length);
  // Closes the gap by moving the tail down: Delete(1, 2) on "abcdef" moves "def" from 3 to 1 and
  // gives "adef".
  std::memmove(m_pchData + index, m_pchData + index + count, static_cast<std::size_t>(length - index - count));
  SetLength(length - count);
  return GetLength();
}

void CString::TrimLeft() {
  const std::string_view text = View();
  std::size_t first = 0;
  while (first < text.size() && AfxIsWhiteSpace(text[first])) ++first;
  // The view is not used after this call, which may replace the block. For a text of blanks alone,
  // first equals the length and the whole text goes.
  Delete(0, static_cast<int>(first));
}

void CString::TrimRight() {
  const std::string_view text = View();
  std::size_t last = text.size();
  while (last > 0 && AfxIsWhiteSpace(text[last - 1])) --last;
  // Here last is the length that remains, so the characters from last to the end are deleted.
  Delete(static_cast<int>(last), static_cast<int>(text.size() - last));
}

void CString::TrimLeft(TCHAR chTarget) {
  const std::string_view text = View();
  std::size_t first = 0;
  while (first < text.size() && text[first] == chTarget) ++first;
  Delete(0, static_cast<int>(first));
}

void CString::TrimRight(TCHAR chTarget) {
  const std::string_view text = View();
  std::size_t last = text.size();
  while (last > 0 && text[last - 1] == chTarget) --last;
  Delete(static_cast<int>(last), static_cast<int>(text.size() - last));
}

int CString::Find(TCHAR ch, int nStart) const {
  // A start equal to the length fails here, as no character stands there. The substring form below
  // accepts it, so that an empty substring can be found at the end.
  if (nStart < 0 || nStart >= GetLength()) return -1;
  const std::size_t found = View().find(ch, static_cast<std::size_t>(nStart));
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const {
  if (lpszSub == nullptr || nStart < 0 || nStart > GetLength()) return -1;
  const std::size_t found = View().find(lpszSub, static_cast<std::size_t>(nStart));
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(TCHAR ch) const {
  const std::size_t found = View().rfind(ch);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const {
  if (lpszCharSet == nullptr) return -1;
  const std::size_t found = View().find_first_of(lpszCharSet);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

BOOL CString::LoadString(UINT nID) {
  // Emptied first because AfxLoadStringResource leaves its text alone when the id is not found; a
  // failed load therefore gives an empty string and not the previous text.
  Empty();
  return AfxLoadStringResource(nID, *this);
}

// Gives the caller a writable block and locks it until ReleaseBuffer. The pointer is good for the
// larger of nMinBufLength and the current length, and is lost when a later change needs a bigger
// block.
LPTSTR CString::GetBuffer(int nMinBufLength) {
  const int length = GetLength();
  const int room = std::max(nMinBufLength, length);
  if (room == 0) {
    // Even an empty buffer is the string's own, so that it can be written.
    Release(GetData());
    // One character of room is requested because AllocData would answer 0 with the shared empty
    // block.
    m_pchData = AllocData(1, std::string_view())->Chars();
  } else {
    PrepareWrite(room);
  }
  // The added characters are zeroed and counted in the length. "abc" with GetBuffer(10) has length
  // 10 and zeros from 3 to 9, so strlen finds an end in ReleaseBuffer, and a length up to 10 given
  // there is accepted.
  if (nMinBufLength > length) {
    std::memset(m_pchData + length, 0, static_cast<std::size_t>(nMinBufLength - length));
    SetLength(nMinBufLength);
  }
  // From here on the block counts as locked, which keeps later copies from sharing characters the
  // caller may still write. Relaxed order is enough, since no other string holds the block.
  GetData()->nRefs.store(kLocked, std::memory_order_relaxed);
  return m_pchData;
}

// Ends what GetBuffer began. A negative length means the text runs to its first zero byte; a
// larger one is cut to the current length, which GetBuffer raised to the size asked for.
void CString::ReleaseBuffer(int nNewLength) {
  PrepareWrite(GetLength());
  const int length = nNewLength < 0 ? static_cast<int>(std::strlen(m_pchData)) : std::min(nNewLength, GetLength());
  const int refs = GetData()->Refs();
  if (refs == kLocked) GetData()->nRefs.store(1, std::memory_order_relaxed);
  // The static empty block is common to many strings, so its length must not be written.
  if (refs == kStatic) return;
  SetLength(length);
}

LPTSTR CString::GetBufferSetLength(int nNewLength) {
  const int length = std::max(nNewLength, 0);
  LPTSTR buffer = GetBuffer(length);
  // Needed when the new length is shorter, as GetBuffer does not shorten: "hello" set to 2 still
  // has length 5 before this line.
  SetLength(length);
  return buffer;
}

namespace {

// Writes one conversion, given as a complete single-conversion pattern whose
// length modifier has been normalised to the argument's C type.
template <class T>
void AppendConversion(std::string& out, const std::string& conversionPattern, T value) {
  char buffer[128];
  // snprintf returns the full length without the terminator even when the output is cut. A result
  // of 127 fits the 128 bytes; 128 or more is written a second time into a string of the right
  // size.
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

// Caps widths and precisions, which bounds the padding that one conversion can ask for.
constexpr int kMaximumFieldWidth = 65536;

}  // namespace

// Rebuilds each conversion with a length modifier that matches the stored argument, then lets
// snprintf write it. An argument that is missing or of the wrong kind writes nothing, so a
// mismatched format does not make snprintf read a value as another type.
void CString::FormatArguments(LPCTSTR lpszFormat, const CFormatArgument* arguments, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  const char* p = lpszFormat != nullptr ? lpszFormat : "";
  // Gives null once the arguments are used up, without moving further.
  auto takeArgument = [&]() -> const CFormatArgument* { return next < count ? &arguments[next++] : nullptr; };

  while (*p != '\0') {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    // Remembers the percent sign so that a conversion cut off by the end of the format can be
    // copied as written: "50%" stays "50%".
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    std::string conversionPattern = "%";
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) conversionPattern += *p++;
    // Reads a width or a precision into the pattern, either as digits or, for '*', from the next
    // argument, which must be an integer. A '*' width of -5 becomes "-5" in the pattern and so
    // aligns to the left, as in C.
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
        // The cap is applied at each digit, so even a very long number cannot overflow the value.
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
    // Taken before the tests below, so that a conversion that writes nothing still uses up its
    // argument and the later ones keep theirs.
    const CFormatArgument* argument = takeArgument();
    if (!ok || argument == nullptr) continue;
    const CFormatArgument::Kind kind = argument->GetKind();
    const bool integral = kind == CFormatArgument::Kind::Signed || kind == CFormatArgument::Kind::Unsigned;
    switch (conversion) {
      case 'd':
      case 'i':
        // The skipped length modifier is replaced by "ll" to match the long long passed: "%05ld"
        // with 42 becomes "%05lld" and writes 00042.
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
        // An integer argument is converted to double here. The reverse does not hold: a floating
        // argument for %d writes nothing.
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
  // Stored at the very end because the format or a text argument may point into this string, as
  // when a string is formatted into itself.
  Assign(out);
}

CString operator+(const CString& string1, const CString& string2) {
  CString result;
  // Room for both parts is made at once. The result is still empty, so GrownLength adds no spare
  // room.
  result.Reserve(string1.GetLength() + string2.GetLength());
  result.Append(string1.View()).Append(string2.View());
  return result;
}

// Starts as a copy of the first string and appends to it; a null second string adds nothing.
CString operator+(const CString& string1, LPCTSTR string2) {
  CString result(string1);
  result += string2;
  return result;
}

CString operator+(LPCTSTR string1, const CString& string2) {
  // A null first string counts as empty, and appending to an empty string then shares the second
  // one's text.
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
