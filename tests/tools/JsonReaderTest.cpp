// The fast JSON reader against nlohmann's parser: on every text it reads,
// a handler is given the same events with the same marks of how far the
// reader had read; on every text it leaves, the loader's message is the
// parser's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/JsonDocument.h"
#include "tools/testing/JsonEventLog.h"

namespace mmlkit_tool {
namespace {

// Feeds JSON texts to the fast reader and to nlohmann's parser and compares what comes out. Texts
// that both must read go through ExpectSameEvents, which has each reader write its events to a
// string and compares the two strings. Texts that the fast reader must leave go through
// LoadDefinition, whose single problem is compared with what ReadJson reports, or with a message
// written out in full. A failed ASSERT in ExpectSameEvents ends that call alone, so a caller's
// loop still goes on to its next text.
void ExpectSameEvents(const std::string& text) {
  std::string fast;
  std::string parser;
  // The parser reads first, so a case that is not valid JSON shows up as a bad case and not as a
  // difference between the readers.
  ASSERT_TRUE(LogParserReading(text, parser)) << "nlohmann's parser takes the text";
  ASSERT_TRUE(LogFastReading(text, fast)) << "the fast reader takes the text";
  EXPECT_EQ(fast, parser);
}

// The cases sit on edges where a reader changes its way. 9223372036854775807 is the last signed
// 64-bit number, 18446744073709551615 the last unsigned one, and one more fits neither. 1e-400 is
// too small for a double and is still read, while 1e999 is among the texts left to the parser
// below.
TEST(JsonReaderTest, GivesTheParsersEventsForTrickyValidTexts) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"every short escape", R"(["\"\\\/\b\f\n\r\t", "a\nb"])"},
      {"\\u escapes of each length and case", R"(["\u0041\u00e9\u00E9\u07FF\u0800\u20AC\uFFFF"])"},
      {"a surrogate pair", R"(["x\uD83D\uDE00y", "\udbff\udfff"])"},
      {"an escaped NUL", R"({"\u0000": "a\u0000b"})"},
      {"UTF-8 at the ends of each length",
       "[\"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"]"},
      {"text around escapes longer than a short string",
       R"(["a rather long text before \"quotes\" and after them, still going", "\u00e9 then a long tail of text"])"},
      {"whole numbers at the 64-bit edges",
       "[0, -0, 9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809, "
       "18446744073709551615, 18446744073709551616, 123456789012345678901234567890]"},
      {"fractions and exponents",
       "[1.5, -0.0, 0.1, 1e5, 1E+5, 1e-5, -2.5E-3, 0e0, 1.7976931348623157e308, 2.2250738585072014e-308, "
       "4.9e-324, 1e-400]"},
      {"a number at the very end", "12"},
      {"a number before a closing bracket", "[12]"},
      {"numbers before each kind of blank", "[1 ,2\t,3\r,4\n]"},
      {"literals", R"({"t": true, "f": false, "n": null})"},
      {"a scalar as the whole text", " \"x\" "},
      {"every kind of blank", " \t\r\n{ \"a\" \t:\r\n1\n,\"b\":[ ]\t,\"c\" : { } }\r\n"},
      {"empty containers", "[[], {}, [[]], {\"a\": {}}]"},
      {"a field given twice", R"({"a": 1, "a": [2], "a": {"b": 3}})"},
      {"a byte order mark", "\xEF\xBB\xBF{\"a\": 1}"},
  };
  for (const auto& test : cases) {
    // The checks sit in a shared helper, so without this a failure would not tell which case it
    // came from.
    SCOPED_TRACE(test.what);
    ExpectSameEvents(test.text);
  }
}

TEST(JsonReaderTest, GivesTheParsersEventsForLargeAndDeepTexts) {
  std::string large = "{\"commands\": [";
  for (int i = 0; i < 20000; ++i) {
    if (i > 0) large += ",\n  ";
    large += "{\"m_szCmdName\": \"ADD OBJ" + std::to_string(i) + "\", \"m_szRemark\": \"line one\\nline two of " +
             std::to_string(i) + " \\u00e9\", \"m_nMax\": " + std::to_string(i * 7919) + ", \"m_nMin\": -" +
             std::to_string(i) + ", \"m_dValue\": " + std::to_string(i) + ".25}";
  }
  large += "]}";
  // A reader that called itself for each level would need 100000 nested calls here, so this depth
  // also tests that nesting does not use up the stack.
  const std::size_t depth = 100000;
  const std::string deep = std::string(depth, '[') + std::string(depth, ']');
  std::string deepObjects;
  // With a depth of 2 the finished text would be {"a":{"a":1}}.
  for (std::size_t i = 0; i < depth; ++i) deepObjects += "{\"a\":";
  deepObjects += "1" + std::string(depth, '}');
  for (const std::string& text : {large, deep, deepObjects}) ExpectSameEvents(text);
}

// Malformed texts, and valid ones whose reading is left to the parser: the
// fast reader gives up, and the loader reports what the parser finds.
TEST(JsonReaderTest, LeavesWhatItDoesNotReadToTheParser) {
  const struct {
    const char* what;
    // A std::string can carry a NUL byte when it is given a length: the three bytes of "{}\0"
    // would otherwise shrink to the valid text {}.
    std::string text;
  } cases[] = {
      {"an empty text", ""},
      {"only blanks", " \n"},
      {"an unclosed object", "{\"commands\": []"},
      {"a comma before a closing brace", "{\"a\": 1,}"},
      {"a comma before a closing bracket", "[1,]"},
      {"a missing colon", "{\"a\" 1}"},
      {"a key that is no string", "{1: 2}"},
      {"values without a comma", "[1 2]"},
      {"a closing bracket for a brace", "{\"a\": 1]"},
      {"text after the value", "{} x"},
      {"a second value", "{} {}"},
      {"a leading zero", "[01]"},
      {"a point without digits", "[1.]"},
      {"a point first", "[.5]"},
      {"a lone minus", "[-]"},
      {"an exponent without digits", "[1e+]"},
      {"a plus sign", "[+1]"},
      {"a float too large", "{\"commands\": [], \"x\": 1e999}"},
      {"a broken literal", "[tru]"},
      {"a control character in a string", "[\"a\x01\"]"},
      {"a raw newline in a string", "[\"a\nb\"]"},
      {"an unclosed string", "[\"abc"},
      {"an unknown escape", R"(["\x"])"},
      {"a short \\u escape", R"(["\u12G4"])"},
      {"a lone high surrogate", R"(["\uD800"])"},
      {"a high surrogate before another escape", R"(["\uD800\u0041"])"},
      {"a lone low surrogate", R"(["\uDC00"])"},
      {"an overlong UTF-8 form", "[\"\xC0\x80\"]"},
      {"a surrogate in UTF-8", "[\"\xED\xA0\x80\"]"},
      {"UTF-8 past U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
      {"a lone continuation byte", "[\"\x80\"]"},
      {"a cut UTF-8 sequence", "[\"\xE2\x82\"]"},
      {"a NUL byte in a string", std::string("[\"a\0b\"]", 6)},
      {"a NUL byte after the value", std::string("{}\0", 3)},
      {"half a byte order mark", "\xEF\xBB{}"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    std::string log;
    // The log is not looked at, because the reader may have passed on events before it met what it
    // does not read.
    EXPECT_FALSE(LogFastReading(test.text, log));
    JsonValue document;
    // ReadJson supplies the expected error, line and column, so the table needs no messages of its
    // own.
    const JsonReadResult parsed = ReadJson(test.text, document);
    ASSERT_FALSE(parsed.parsed);
    DefinitionFile definition;
    const std::vector<DefinitionProblem> problems = LoadDefinition(test.text, definition);
    // This must be an ASSERT, since the lines below index problems[0].
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "malformed JSON: " + parsed.error);
    EXPECT_EQ(problems[0].line, parsed.line);
    EXPECT_EQ(problems[0].column, parsed.column);
    EXPECT_TRUE(definition.commands.empty());
  }
}

// A definition file that the fast reader gives up on only at its end has
// had commands read from it; the parser's reading starts again from nothing.
TEST(JsonReaderTest, WhatWasReadBeforeGivingUpIsThrownAway) {
  // The lone low surrogate stands in the last string, after both commands are complete, so a
  // loader that kept its first reading would leave ADD X and ADD Y in the definition.
  const std::string text =
      "{\"commands\": [{\"m_szCmdName\": \"ADD X\", \"m_aParas\": [{\"m_szMMLName\": \"A\", \"m_szDisplayName\": "
      "\"A\", \"m_nParaType\": 0}]}, {\"m_szCmdName\": \"ADD Y\"}], \"strings\": {\"3500\": \"a\\uDC00\"}}";
  DefinitionFile definition;
  const std::vector<DefinitionProblem> problems = LoadDefinition(text, definition);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(DescribeProblem("f.json", problems[0]),
            "f.json:1:173: malformed JSON: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF "
            "must follow U+D800..U+DBFF; last read: '\"a\\uDC00'");
  EXPECT_TRUE(definition.commands.empty());
}

}  // namespace
}  // namespace mmlkit_tool
