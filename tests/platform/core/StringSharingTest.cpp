// A copy that shares a string's block keeps its text through every write to
// the string, and while the string's characters are still at the copy's
// address, the string still holds that text: what the command's kept items
// and the parameter index rely on to know a text is unchanged.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/afx.h"

namespace {

constexpr const char* kText = "Location area code";

struct WriteCase {
  const char* name;
  void (*write)(std::optional<CString>& text, CString& other);
};

const WriteCase kWriteCases[] = {
    {"assigned a text", [](std::optional<CString>& s, CString&) { *s = "other"; }},
    {"assigned the same text", [](std::optional<CString>& s, CString&) { *s = kText; }},
    {"assigned a CString", [](std::optional<CString>& s, CString& other) { *s = other; }},
    {"move-assigned", [](std::optional<CString>& s, CString& other) { *s = std::move(other); }},
    {"moved into another", [](std::optional<CString>& s, CString& other) { other = std::move(*s); }},
    {"moved from", [](std::optional<CString>& s, CString&) { CString taken(std::move(*s)); }},
    {"swapped", [](std::optional<CString>& s, CString& other) { std::swap(*s, other); }},
    {"+=", [](std::optional<CString>& s, CString&) { *s += 'x'; }},
    {"Append", [](std::optional<CString>& s, CString&) { s->Append("x"); }},
    {"SetAt", [](std::optional<CString>& s, CString&) { s->SetAt(0, 'l'); }},
    {"GetBuffer", [](std::optional<CString>& s, CString&) { s->GetBuffer(0)[0] = 'l'; }},
    {"Empty", [](std::optional<CString>& s, CString&) { s->Empty(); }},
    {"TrimLeft", [](std::optional<CString>& s, CString&) { s->TrimLeft('L'); }},
    {"Format", [](std::optional<CString>& s, CString&) { s->Format("%d", 7); }},
    {"Insert", [](std::optional<CString>& s, CString&) { s->Insert(0, "The "); }},
    {"MakeUpper", [](std::optional<CString>& s, CString&) { s->MakeUpper(); }},
    {"destroyed", [](std::optional<CString>& s, CString&) { s.reset(); }},
};

TEST(StringSharingTest, AKeptCopyKeepsItsTextAndAnAddressStillHeldMeansTheSameText) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    // The string is the block's only holder besides the copy, so that a
    // write in place would change the kept text.
    std::optional<CString> text(std::in_place, kText);
    CString other("other");
    const CString kept = *text;
    ASSERT_EQ(static_cast<LPCTSTR>(kept), static_cast<LPCTSTR>(*text));
    c.write(text, other);
    EXPECT_STREQ(kText, kept);
    for (const CString* written : {text ? &*text : nullptr, &other}) {
      if (written != nullptr && static_cast<LPCTSTR>(*written) == static_cast<LPCTSTR>(kept)) {
        EXPECT_STREQ(kText, *written);
      }
    }
    if (text) text->ReleaseBuffer();
  }
}

TEST(StringSharingTest, ALockedBufferIsNeverShared) {
  CString locked(kText);
  char* buffer = locked.GetBuffer(0);
  const CString copy = locked;
  EXPECT_NE(static_cast<LPCTSTR>(copy), static_cast<LPCTSTR>(locked));
  buffer[0] = 'l';
  locked.ReleaseBuffer();
  EXPECT_STREQ("location area code", locked);
  EXPECT_STREQ(kText, copy);
  // Released, the buffer is shared again.
  const CString shared = locked;
  EXPECT_EQ(static_cast<LPCTSTR>(shared), static_cast<LPCTSTR>(locked));
}

}  // namespace
