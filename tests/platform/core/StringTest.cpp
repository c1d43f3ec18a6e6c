// CString: clamping, search, trimming, editing, comparison and formatting.
#include <gtest/gtest.h>

#include "platform/afx.h"

namespace {

// A lambda without captures converts to a plain function pointer, so each row can carry its own
// call in a constant table; the name only labels a failure.
struct SliceCase {
  const char* name;
  CString (*slice)(const CString&);
  const char* expected;
};

// A negative count gives an empty text and a count past the end stops at the end. A negative start
// for Mid becomes 0 while the count stays as given: Mid(-3,2) yields "ab", not the nothing that
// would remain if the three skipped positions were charged to the count.
TEST(CStringTest, LeftMidRightClampPositionsAndCounts) {
  const SliceCase cases[] = {
      {"Left(-1)", [](const CString& s) { return s.Left(-1); }, ""},
      {"Left(0)", [](const CString& s) { return s.Left(0); }, ""},
      {"Left(3)", [](const CString& s) { return s.Left(3); }, "abc"},
      {"Left(99)", [](const CString& s) { return s.Left(99); }, "abcdef"},
      {"Right(-5)", [](const CString& s) { return s.Right(-5); }, ""},
      {"Right(2)", [](const CString& s) { return s.Right(2); }, "ef"},
      {"Right(99)", [](const CString& s) { return s.Right(99); }, "abcdef"},
      {"Mid(-2)", [](const CString& s) { return s.Mid(-2); }, "abcdef"},
      {"Mid(4)", [](const CString& s) { return s.Mid(4); }, "ef"},
      {"Mid(6)", [](const CString& s) { return s.Mid(6); }, ""},
      {"Mid(60)", [](const CString& s) { return s.Mid(60); }, ""},
      {"Mid(1,2)", [](const CString& s) { return s.Mid(1, 2); }, "bc"},
      {"Mid(1,-1)", [](const CString& s) { return s.Mid(1, -1); }, ""},
      {"Mid(-3,2)", [](const CString& s) { return s.Mid(-3, 2); }, "ab"},
      {"Mid(4,99)", [](const CString& s) { return s.Mid(4, 99); }, "ef"},
      {"Mid(7,1)", [](const CString& s) { return s.Mid(7, 1); }, ""},
  };
  const CString text("abcdef");
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.expected, c.slice(text));
  }
}

// Unlike Mid, Find does not clamp its start: a negative one gives -1. A start equal to the length
// is still valid, which only the empty text can show, being found at 11 but not at 12.
TEST(CStringTest, FindWithStartPositions) {
  struct Case {
    const char* sought;
    int start;
    int expected;
  };
  // The text is 11 characters long, with commas at 3 and 7 and "a=" at 0 and 8. The expected
  // positions below are counted from the front of the text, not from the start position.
  const CString text("a=1,b=2,a=3");
  const Case textCases[] = {
      {"a=", 0, 0}, {"a=", 1, 8},   {"a=", 9, -1}, {"=", 11, -1},         {"", 11, 11},
      {"", 12, -1}, {"a=", -1, -1}, {"x", 0, -1},  {"a=1,b=2,a=3", 0, 0}, {"a=1,b=2,a=3,", 0, -1},
  };
  for (const Case& c : textCases) {
    SCOPED_TRACE(testing::Message() << "Find(\"" << c.sought << "\", " << c.start << ")");
    EXPECT_EQ(c.expected, text.Find(c.sought, c.start));
  }
  const Case charCases[] = {{",", 0, 3}, {",", 3, 3}, {",", 4, 7}, {",", 8, -1}, {",", 11, -1}, {",", -1, -1}};
  for (const Case& c : charCases) {
    SCOPED_TRACE(testing::Message() << "Find('" << c.sought << "', " << c.start << ")");
    // Passing the first character selects the overload for a single character, so both overloads
    // run through the same kind of table.
    EXPECT_EQ(c.expected, text.Find(c.sought[0], c.start));
  }
  EXPECT_EQ(3, text.Find(','));
  EXPECT_EQ(8, text.Find("a=3"));
  EXPECT_EQ(7, text.ReverseFind(','));
  EXPECT_EQ(-1, text.ReverseFind(';'));
  EXPECT_EQ(-1, CString().ReverseFind('a'));
  // The argument is a set of characters, not a text: '=' at 1 comes before the first ',' at 3.
  EXPECT_EQ(1, text.FindOneOf("=,"));
}

TEST(CStringTest, TrimRemovesEveryKindOfWhiteSpace) {
  const char* const spaces[] = {" ", "\t", "\n", "\v", "\f", "\r"};
  for (const char* space : spaces) {
    SCOPED_TRACE(testing::Message() << "white space code " << static_cast<int>(space[0]));
    // Two spaces lead, one stands inside and one trails. TrimLeft has to take the whole leading
    // run, and neither trim may touch the inner one.
    CString text = CString(space) + space + "a" + space + "b" + space;
    text.TrimLeft();
    EXPECT_EQ(CString("a") + space + "b" + space, text);
    text.TrimRight();
    EXPECT_EQ(CString("a") + space + "b", text);
  }
  CString blanks(" \t\r\n ");
  blanks.TrimLeft();
  EXPECT_TRUE(blanks.IsEmpty());
  CString multibyte("\xC3\xA9 ");  // a two-byte character is not white space
  // Both bytes of the character are above 0x7F and so negative where char is signed; a
  // classification that took them for white space would cut the character apart. GetLength counts
  // bytes, hence 2.
  multibyte.TrimRight();
  EXPECT_EQ(2, multibyte.GetLength());
}

// Each conversion is checked against the type of the argument it gets. One that does not fit, or
// has no argument left, writes nothing, and the text around it still comes out.
TEST(CStringTest, FormatTakesEachArgumentKind) {
  struct Case {
    const char* name;
    CString (*format)();
    const char* expected;
  };
  const Case cases[] = {
      {"int",
       [] {
         CString s;
         s.Format("%d..%d", -5, 10);
         return s;
       },
       "-5..10"},
      {"long",
       [] {
         CString s;
         s.Format("%ld", 2147483647L);
         return s;
       },
       "2147483647"},
      {"DWORD as hex",
       [] {
         CString s;
         s.Format("%08X", static_cast<DWORD>(0x40000000));
         return s;
       },
       "40000000"},
      {"text",
       [] {
         CString s;
         s.Format("[%s]", "abc");
         return s;
       },
       "[abc]"},
      {"CString without a cast",
       [] {
         CString s;
         const CString v("x y");
         s.Format("<%s>", v);
         return s;
       },
       "<x y>"},
      {"width and precision",
       [] {
         CString s;
         // The first field is padded on the right to four, the second cut to two characters, and
         // the third padded on the left to five.
         s.Format("%-4s|%.2s|%5d", "ab", "xyz", 42);
         return s;
       },
       "ab  |xy|   42"},
      {"star width",
       [] {
         CString s;
         // The star takes the 4 as its width before the conversion takes the 7 as its value.
         s.Format("%*d", 4, 7);
         return s;
       },
       "   7"},
      {"percent",
       [] {
         CString s;
         s.Format("100%%");
         return s;
       },
       "100%"},
      {"char",
       [] {
         CString s;
         s.Format("%c%c", 'o', 'k');
         return s;
       },
       "ok"},
      {"double",
       [] {
         CString s;
         // 2.25 is exact in binary and so lies halfway between 2.2 and 2.3; the tie goes to the
         // even digit.
         s.Format("%.1f", 2.25);
         return s;
       },
       "2.2"},
      {"missing argument writes nothing",
       [] {
         CString s;
         s.Format("%d and %s", 1);
         return s;
       },
       "1 and "},
      {"text for %d writes nothing",
       [] {
         CString s;
         // A mismatched argument is still used up: if %d left "abc" in place, %s would find it and
         // the result would be "|abc".
         s.Format("%d|%s", "abc", 3);
         return s;
       },
       "|"},
      {"int for %s writes nothing",
       [] {
         CString s;
         s.Format("%s!", 5);
         return s;
       },
       "!"},
      {"%n writes nothing",
       [] {
         CString s;
         // In C, %n stores a count through a pointer. Here the conversion vanishes and the text
         // after it continues.
         s.Format("a%nb", 5);
         return s;
       },
       "ab"},
      {"trailing percent",
       [] {
         CString s;
         s.Format("50%");
         return s;
       },
       "50%"},
      {"self as pattern",
       [] {
         CString s("<%s>");
         // The pattern is the string's own text, so it has to stay readable until the result is
         // complete.
         s.Format(s, "z");
         return s;
       },
       "<z>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.expected, c.format());
  }
  CString longText;
  // A result of 1000 characters must come out whole, which rules out cutting it to a short fixed
  // buffer.
  longText.Format("%s", CString('x', 1000));
  EXPECT_EQ(1000, longText.GetLength());
}

TEST(CStringTest, EditingOperations) {
  CString text("a&b&&c");
  // The return value is the number of characters removed, here one single '&' and one pair.
  EXPECT_EQ(3, text.Remove('&'));
  EXPECT_STREQ("abc", text);
  CString replaced("one two one");
  EXPECT_EQ(2, replaced.Replace("one", "1"));
  EXPECT_STREQ("1 two 1", replaced);
  // An empty search text matches nothing and leaves the string alone; taken literally it would
  // match at every position.
  EXPECT_EQ(0, replaced.Replace("", "x"));
  EXPECT_EQ(2, replaced.Replace('1', '3'));
  EXPECT_STREQ("3 two 3", replaced);
  // Case mapping changes the ASCII letters only. The two bytes between them form one accented
  // capital and must pass through unchanged in both directions.
  CString mixed("Ab\xC3\x89z");
  mixed.MakeUpper();
  EXPECT_STREQ("AB\xC3\x89Z", mixed);
  mixed.MakeLower();
  EXPECT_STREQ("ab\xC3\x89z", mixed);
  CString inserted("ac");
  inserted.Insert(1, 'b');
  // A position past the end is clamped to the end, so 99 appends to "abc".
  inserted.Insert(99, "d");
  EXPECT_STREQ("abcd", inserted);
  inserted.Delete(1, 2);
  EXPECT_STREQ("ad", inserted);
}

TEST(CStringTest, AccessOutOfRangeTouchesNothing) {
  // The handler is a plain function pointer and its lambda cannot capture, so the counter has to
  // be static. It is set to 0 separately because a static is initialized only once, even if the
  // test is repeated in one process.
  static int failures = 0;
  failures = 0;
  AFX_ASSERT_HANDLER previous = AfxSetAssertHandler([](const char*, int) { ++failures; });
  CString text("ab");
  EXPECT_EQ('b', text[1]);
  // The index equal to the length is out of range too, although a terminator stands there. With
  // GetAt(-1) and SetAt(5) it makes the three failures counted below.
  EXPECT_EQ('\0', text.GetAt(2));
  EXPECT_EQ('\0', text.GetAt(-1));
  text.SetAt(5, 'x');
  EXPECT_STREQ("ab", text);
  // The handler belongs to the whole process, so the previous one is put back before the test
  // ends.
  AfxSetAssertHandler(previous);
#ifdef _DEBUG
  EXPECT_EQ(3, failures);
#endif
}

TEST(CStringTest, ComparisonsExactAndIgnoringCase) {
  const CString port("Port");
  EXPECT_EQ(0, port.Compare("Port"));
  // EXPECT_GT(0, x) demands a negative x: "Port" sorts before "port" because 'P' is 0x50 and 'p'
  // is 0x70.
  EXPECT_GT(0, port.Compare("port"));
  EXPECT_EQ(0, port.CompareNoCase("PORT"));
  EXPECT_TRUE(port == "Port");
  EXPECT_TRUE("Port" == port);
  EXPECT_TRUE(port != CString("port"));
  EXPECT_EQ(0, _mbsicmp(reinterpret_cast<const unsigned char*>("Event_ID"),
                        reinterpret_cast<const unsigned char*>("EVENT_ID")));
  // These are the small and capital forms of one accented letter. Outside ASCII, case is not
  // ignored, so they compare as different.
  EXPECT_NE(0, _mbsicmp(reinterpret_cast<const unsigned char*>("\xC3\xA9"),
                        reinterpret_cast<const unsigned char*>("\xC3\x89")));
  EXPECT_EQ(0, _mbscmp(reinterpret_cast<const unsigned char*>(""), reinterpret_cast<const unsigned char*>("")));
}

TEST(CStringTest, ConstructionAndConcatenation) {
  EXPECT_STREQ("xxx", CString('x', 3));
  EXPECT_STREQ("", CString('x', -1));
  EXPECT_STREQ("ab", CString("abc", 2));
  // The cast picks the constructor that takes a text; a null pointer then gives the empty string.
  EXPECT_STREQ("", CString(static_cast<const char*>(nullptr)));
  CString text;
  text = "a";
  text += 'b';
  text += CString("c");
  text += "d";
  EXPECT_STREQ("abcd", text);
  EXPECT_STREQ("-abcd-", '-' + text + '-');
  EXPECT_STREQ("1abcd2", "1" + text + "2");
  text = text.Mid(1);  // assignment from a part of itself
  EXPECT_STREQ("bcd", text);
  // Writing through the pointer does not update the string's length. ReleaseBuffer without an
  // argument finds it again from the first null character, so the terminator at index 1 leaves
  // just "X".
  char* buffer = text.GetBuffer(10);
  buffer[0] = 'X';
  buffer[1] = '\0';
  text.ReleaseBuffer();
  EXPECT_STREQ("X", text);
  // A longer length given back than the buffer holds keeps what it holds.
  text.GetBuffer(4);
  text.ReleaseBuffer(99);
  EXPECT_EQ(4, text.GetLength());
  text = 'z';
  EXPECT_STREQ("z", text);
}

TEST(CStringTest, ABufferOfAGivenLengthAndItsTextReversed) {
  CString text("abc");
  // The length becomes 5 at once and the old "abc" is kept, so the two added places must be filled
  // before the text is read. No ReleaseBuffer is needed for that.
  char* buffer = text.GetBufferSetLength(5);
  EXPECT_EQ(5, text.GetLength());
  EXPECT_EQ('a', buffer[0]);
  buffer[3] = 'd';
  buffer[4] = 'e';
  EXPECT_STREQ("abcde", text);
  text.MakeReverse();
  EXPECT_STREQ("edcba", text);
  text.GetBufferSetLength(2);
  EXPECT_STREQ("ed", text);
  // A negative length counts as 0 and empties the string.
  text.GetBufferSetLength(-1);
  EXPECT_STREQ("", text);
  // A writable buffer is formatted as text.
  char name[] = "port";
  CString formatted;
  formatted.Format("%s=%d", name, 1);
  EXPECT_STREQ("port=1", formatted);
}

// Each row states only less and greater; the other two operators must be their exact opposites.
// Capitals sort before small letters, and a text sorts before any longer one that begins with it.
TEST(CStringTest, OrderingFollowsTheExactComparison) {
  struct Case {
    const char* left;
    const char* right;
    bool less, greater;
  };
  const Case cases[] = {
      {"a", "b", true, false}, {"b", "a", false, true}, {"a", "a", false, false},
      {"A", "a", true, false}, {"", "a", true, false},  {"ab", "a", false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.left) + " " + test.right);
    const CString left(test.left), right(test.right);
    EXPECT_EQ(left < right, test.less);
    EXPECT_EQ(left > right, test.greater);
    EXPECT_EQ(left <= right, !test.greater);
    EXPECT_EQ(left >= right, !test.less);
  }
}

}  // namespace
