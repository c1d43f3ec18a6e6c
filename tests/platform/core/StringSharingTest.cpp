// CString copies share one block until one of them is written: every kind of
// write leaves the other copies as they were, a buffer handed out by
// GetBuffer is never shared, and a text written from a part of itself comes
// out whole.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx.h"

namespace {

// Exercises CString's copy-on-write by holding copies of one text, writing to one and comparing
// them all. A table of WriteCase rows, each a name, a write and the text it should give, covers
// the single operations under one loop. The later tests take the cases where order or aliasing
// matters: copies made while a raw buffer is out, sources that lie inside the text being written,
// growth while a copy is held, and moves.
struct WriteCase {
  const char* name;
  void (*write)(CString&);
  const char* expected;
};

// Longer than any short-text buffer, so that the copies really share a block.
constexpr const char* kOriginal = "Location area code of the cell";

TEST(CStringSharingTest, EveryWriteToACopyLeavesTheOthersUntouched) {
  const WriteCase cases[] = {
      {"GetBuffer", [](CString& s) { s.GetBuffer(0)[0] = 'X'; }, "Xocation area code of the cell"},
      {"GetBuffer then ReleaseBuffer(4)",
       [](CString& s) {
         // Asks for room beyond the 30 characters present, which must keep the old text: index 1
         // turns "Loca" into "LXca", and the release then cuts the text to four characters.
         s.GetBuffer(40)[1] = 'X';
         s.ReleaseBuffer(4);
       },
       "LXca"},
      {"GetBufferSetLength", [](CString& s) { std::memcpy(s.GetBufferSetLength(3), "abc", 3); }, "abc"},
      {"ReleaseBuffer without GetBuffer", [](CString& s) { s.ReleaseBuffer(8); }, "Location"},
      {"SetAt", [](CString& s) { s.SetAt(0, 'l'); }, "location area code of the cell"},
      {"+= character", [](CString& s) { s += '!'; }, "Location area code of the cell!"},
      {"+= text", [](CString& s) { s += " 2"; }, "Location area code of the cell 2"},
      {"+= CString", [](CString& s) { s += CString("!"); }, "Location area code of the cell!"},
      {"Append", [](CString& s) { s.Append("?"); }, "Location area code of the cell?"},
      {"Delete", [](CString& s) { s.Delete(0, 9); }, "area code of the cell"},
      {"Insert", [](CString& s) { s.Insert(0, "The "); }, "The Location area code of the cell"},
      {"MakeUpper", [](CString& s) { s.MakeUpper(); }, "LOCATION AREA CODE OF THE CELL"},
      {"MakeLower", [](CString& s) { s.MakeLower(); }, "location area code of the cell"},
      {"MakeReverse", [](CString& s) { s.MakeReverse(); }, "llec eht fo edoc aera noitacoL"},
      {"Replace character", [](CString& s) { s.Replace('a', '_'); }, "Loc_tion _re_ code of the cell"},
      {"Replace text", [](CString& s) { s.Replace("the", "a"); }, "Location area code of a cell"},
      {"Remove", [](CString& s) { s.Remove('e'); }, "Location ara cod of th cll"},
      {"TrimLeft", [](CString& s) { s.TrimLeft('L'); }, "ocation area code of the cell"},
      {"TrimRight", [](CString& s) { s.TrimRight('l'); }, "Location area code of the ce"},
      {"Empty", [](CString& s) { s.Empty(); }, ""},
      {"Reserve, then Append",
       [](CString& s) {
         // Reserving changes the room but not the text, so the append must still add to the full
         // original.
         s.Reserve(100);
         s.Append("!");
       },
       "Location area code of the cell!"},
      {"assign text", [](CString& s) { s = "other"; }, "other"},
      {"Format", [](CString& s) { s.Format("%d", 7); }, "7"},
      {"LoadString of a missing id", [](CString& s) { s.LoadString(0xFFFF); }, ""},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Three objects hold the text, one made by copy construction and one by assignment, so both
    // ways of sharing are tested against each write.
    const CString original(kOriginal);
    CString copy = original;
    CString assigned;
    assigned = copy;
    c.write(copy);
    EXPECT_STREQ(c.expected, copy);
    // The string comparison stops at the terminator, so a stored length that had gone stale would
    // pass without this check.
    EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), copy.GetLength());
    EXPECT_STREQ(kOriginal, original);
    EXPECT_STREQ(kOriginal, assigned);
  }
}

TEST(CStringSharingTest, ACopyTakenWhileTheBufferIsOutIsItsOwn) {
  CString text(kOriginal);
  // From here to ReleaseBuffer, text can be changed through a raw pointer that the class cannot
  // observe. Copies made in between therefore need characters of their own.
  char* buffer = text.GetBuffer(text.GetLength());
  const CString copy = text;
  CString assigned;
  assigned = text;
  // Written after both copies were taken; had either shared the block, it would now begin with X
  // too.
  buffer[0] = 'X';
  EXPECT_STREQ(kOriginal, copy);
  EXPECT_STREQ(kOriginal, assigned);
  // Without an argument the length is taken from the terminator, which the write at index 0 left
  // in place.
  text.ReleaseBuffer();
  EXPECT_STREQ("Xocation area code of the cell", text);

  // Once released, the text shares again, and a write still copies first.
  CString shared = text;
  // The X was written before shared was made, so both texts have it; the Y comes after and must
  // appear only in text.
  text.SetAt(1, 'Y');
  EXPECT_STREQ("Xocation area code of the cell", shared);
  EXPECT_STREQ("XYcation area code of the cell", text);
}

TEST(CStringSharingTest, ABufferOfAnEmptyTextCanBeWritten) {
  CString empty;
  // A second empty text, to show that writing through the first one's buffer does not reach it,
  // even if empty texts have storage in common.
  const CString other;
  char* buffer = empty.GetBuffer(0);
  // A buffer asked for with length 0 has sure room for the terminator only, so nothing else is
  // written.
  buffer[0] = '\0';
  empty.ReleaseBuffer();
  EXPECT_TRUE(empty.IsEmpty());
  std::memcpy(empty.GetBuffer(4), "abcd", 4);
  // The copy brought no terminator, so the length has to be given here rather than searched for.
  empty.ReleaseBuffer(4);
  EXPECT_STREQ("abcd", empty);
  EXPECT_TRUE(other.IsEmpty());
}

TEST(CStringSharingTest, TextsWrittenFromPartsOfThemselves) {
  CString appended(kOriginal);
  // Growing may replace the block that is also the source, so the old characters must last until
  // they are copied. The result is the text twice, 60 characters.
  appended += appended;
  EXPECT_EQ(CString(kOriginal) + kOriginal, appended);

  CString viewed(kOriginal);
  // The view points into viewed's own characters and does not keep them alive; the append must
  // read them before giving up the old block.
  viewed.Append(viewed.View().substr(0, 8));
  EXPECT_STREQ("Location area code of the cellLocation", viewed);

  CString assigned(kOriginal);
  // The source starts nine characters into the text being replaced, just past "Location ".
  assigned = static_cast<LPCTSTR>(assigned) + 9;
  EXPECT_STREQ("area code of the cell", assigned);

  CString inserted(kOriginal);
  // The source is the very tail that the insertion shifts to make room. Reading it after the shift
  // would pick up the wrong characters.
  inserted.Insert(8, static_cast<LPCTSTR>(inserted) + 8);
  EXPECT_STREQ("Location area code of the cell area code of the cell", inserted);

  CString self(kOriginal);
  const CString& same = self;
  // Self-assignment through a second name; releasing the old text before taking the new one would
  // lose it.
  self = same;
  EXPECT_STREQ(kOriginal, self);
}

TEST(CStringSharingTest, ATextGrownWhileACopyIsHeldTakesRoomByItsLength) {
  // Every append copies the shared block; the copies must not double the
  // room each time, or a hundred characters would ask for gigabytes.
  CString typed;
  for (int i = 0; i < 100; ++i) {
    // Made anew on each pass, so the text is held twice whenever the append runs and has to be
    // copied every time.
    const CString before = typed;
    typed += static_cast<char>('a' + i % 26);
    ASSERT_EQ(before.GetLength() + 1, typed.GetLength());
  }
  EXPECT_EQ(100, typed.GetLength());
  // Index 99 was filled with 'a' + 99 % 26, which is 'a' + 21, or 'v'.
  EXPECT_EQ('v', typed[99]);
}

TEST(CStringSharingTest, MovedFromTextsAreEmptyAndUsable) {
  CString source(kOriginal);
  CString target(std::move(source));
  EXPECT_STREQ(kOriginal, target);
  // Assigning to the moved-from object shows that the move left it in a state that can take a new
  // text.
  source = "again";  // NOLINT(bugprone-use-after-move): a moved-from text is valid
  EXPECT_STREQ("again", source);
  CString other("x");
  // Move assignment has to replace the "x" already held, not only fill an empty text.
  other = std::move(target);
  EXPECT_STREQ(kOriginal, other);
}

}  // namespace
