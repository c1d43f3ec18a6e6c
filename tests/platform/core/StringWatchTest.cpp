// CStringWatch: every way a CString lets go of a watched block moves the
// let-go count and leaves the watched text as it was; strings whose blocks
// are not watched move nothing, and what cannot be shared is not watched.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/afx.h"

namespace {

constexpr const char* kText = "Location area code";

struct LetGoCase {
  const char* name;
  void (*letGo)(std::optional<CString>& text, CString& other);
};

const LetGoCase kLetGoCases[] = {
    {"assigned a text", [](std::optional<CString>& s, CString&) { *s = "other"; }},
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

TEST(CStringWatchTest, EveryLetGoOfAWatchedBlockMovesTheCount) {
  for (const LetGoCase& c : kLetGoCases) {
    SCOPED_TRACE(c.name);
    // The string is the block's only holder besides the watch, so that a
    // write in place would change the watched text.
    std::optional<CString> text(std::in_place, kText);
    CString other("other");
    CStringWatch watch;
    ASSERT_TRUE(watch.Watch(*text));
    EXPECT_TRUE(watch.IsHeldBy(*text));
    const std::uint64_t before = CStringWatch::GetLetGoCount();
    c.letGo(text, other);
    EXPECT_NE(before, CStringWatch::GetLetGoCount());
    EXPECT_EQ(kText, watch.View());
    if (text) {
      EXPECT_FALSE(watch.IsHeldBy(*text));
      text->ReleaseBuffer();
    }
  }
}

TEST(CStringWatchTest, StringsWithoutAWatchMoveNothing) {
  for (const LetGoCase& c : kLetGoCases) {
    SCOPED_TRACE(c.name);
    std::optional<CString> text(std::in_place, kText);
    const CString copy = *text;
    CString other("other");
    {
      // A watch that was given up leaves the block unwatched again.
      CStringWatch watch;
      ASSERT_TRUE(watch.Watch(*text));
    }
    const std::uint64_t before = CStringWatch::GetLetGoCount();
    c.letGo(text, other);
    EXPECT_EQ(before, CStringWatch::GetLetGoCount());
    EXPECT_STREQ(kText, copy);
  }
}

TEST(CStringWatchTest, CopiesShareAWatchedBlockAndReadsMoveNothing) {
  CString text(kText);
  CStringWatch watch;
  ASSERT_TRUE(watch.Watch(text));
  const std::uint64_t before = CStringWatch::GetLetGoCount();
  CString copy(text);
  EXPECT_TRUE(watch.IsHeldBy(copy));
  EXPECT_EQ(kText, text.View());
  EXPECT_EQ(0, text.Compare(kText));
  CStringWatch second;
  ASSERT_TRUE(second.Watch(copy));
  second = CStringWatch();
  EXPECT_EQ(before, CStringWatch::GetLetGoCount());
  // Letting go of a copy cannot be told from letting go of the original.
  copy.Empty();
  EXPECT_NE(before, CStringWatch::GetLetGoCount());
  EXPECT_TRUE(watch.IsHeldBy(text));
}

TEST(CStringWatchTest, TheEmptyTextAndALockedBufferAreNotWatched) {
  CStringWatch watch;
  const CString empty;
  EXPECT_FALSE(watch.Watch(empty));
  EXPECT_FALSE(watch.IsWatching());
  CString locked(kText);
  char* buffer = locked.GetBuffer(0);
  EXPECT_FALSE(watch.Watch(locked));
  buffer[0] = 'l';
  locked.ReleaseBuffer();
  EXPECT_STREQ("location area code", locked);
  ASSERT_TRUE(watch.Watch(locked));
  EXPECT_TRUE(watch.IsWatching());
}

TEST(CStringWatchTest, AWatchKeepsItsTextAfterTheStringIsGone) {
  CStringWatch watch;
  {
    CString text(kText);
    ASSERT_TRUE(watch.Watch(text));
  }
  EXPECT_EQ(kText, watch.View());
  CStringWatch moved(std::move(watch));
  EXPECT_FALSE(watch.IsWatching());
  EXPECT_EQ(kText, moved.View());
}

}  // namespace
