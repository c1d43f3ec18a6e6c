// Reading definition files: every field reaches its record, left-out fields
// keep the records' initial values, and each kind of bad input is reported
// once, at its place, together with every other problem of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "host/HostContract.h"
#include "tools/definitions/DefinitionCheck.h"
#include "tools/definitions/DefinitionFile.h"
#include "tools/definitions/JsonDocument.h"
#include "tools/definitions/NearMatch.h"

namespace mmlkit_tool {
namespace {

// A file with one command "ADD X" whose parameters are the given JSON
// objects, and the given extra sections.
std::string OneCommand(const std::string& parameters, const std::string& sections = "") {
  // The text before the parameters is 52 characters on one line, so the first parameter's brace is
  // at column 53, the column that many expected problems name. Any change to this prefix moves all
  // of them. The sections go in after the closing bracket of the commands and must start with
  // their own comma.
  return "{\"commands\": [{\"m_szCmdName\": \"ADD X\", \"m_aParas\": [" + parameters + "]}]" + sections + "}";
}

// Gives each problem the form in which the program prints it, with a fixed file name, so that a
// test can compare place, location and message in one string.
std::vector<std::string> Texts(const std::vector<DefinitionProblem>& problems) {
  std::vector<std::string> texts;
  for (const DefinitionProblem& problem : problems) texts.push_back(DescribeProblem("f.json", problem));
  return texts;
}

// Most values differ from one another, so a value that lands in the wrong field shows up. The file
// must also pass every check: the three enumeration lists have two items each, and m_nMin -9 lies
// below m_nMax 9. Flags are given both as true or false and as numbers, and arrive as 1 or 0.
TEST(DefinitionFileTest, EveryFieldReachesItsRecordField) {
  const std::string text = R"({"commands": [{
      "m_bNotReady": 1, "m_nCmdData1": 2, "m_szCmdName": "ADD CELL", "m_szCmdDisplayName": "&Add cell",
      "m_szCmdText1": "t1", "m_nCmdData2": 3, "m_szCmdText2": "t2", "m_nCmdData3": 4, "m_bNoDefault": true,
      "m_aParas": [{
        "m_nType": 3, "m_nAttrData1": 11, "m_nLocateKey": 1, "m_nAttrData2": 12, "m_szDisplayName": "Band",
        "m_nMax": 9, "m_nMin": -9, "m_szDefault": "d", "SAttributeItem::m_szRemark": "definition remark",
        "m_szAttrText": "at", "m_nAttrData3": 13, "m_nAttrData4": 14,
        "m_aEnumValue": ["A", "B"], "m_aEnumName": ["a", "b"], "m_aEnumDefault": [0, 1],
        "m_szEventSubscribe": "",
        "m_nParaType": 3, "m_nParaData1": 21, "m_nParaData2": 22, "m_nParaData3": 23, "m_szParaText": "pt",
        "m_szRemark": "parameter remark", "m_szMMLName": "BAND", "m_bMustGive": false, "m_bNoQuote": 1,
        "m_bConstant": 0, "m_szConstValue": "cv", "m_nParaData4": 24, "m_bModified": true}]}]})";
  DefinitionFile definition;
  ASSERT_TRUE(LoadDefinition(text, definition).empty());
  ASSERT_EQ(definition.commands.size(), 1u);
  const SCmd& command = *definition.commands[0];
  EXPECT_EQ(command.m_bNotReady, 1);
  EXPECT_EQ(command.m_nCmdData1, 2);
  EXPECT_EQ(command.m_szCmdName, "ADD CELL");
  EXPECT_EQ(command.m_szCmdDisplayName, "&Add cell");
  EXPECT_EQ(command.m_szCmdText1, "t1");
  EXPECT_EQ(command.m_nCmdData2, 3);
  EXPECT_EQ(command.m_szCmdText2, "t2");
  EXPECT_EQ(command.m_nCmdData3, 4);
  EXPECT_EQ(command.m_bNoDefault, 1);
  ASSERT_EQ(command.m_aParas.GetSize(), 1);
  const SParaItem& record = *command.m_aParas.GetAt(0);
  EXPECT_EQ(record.m_nType, 3);
  EXPECT_EQ(record.m_nAttrData1, 11);
  EXPECT_EQ(record.m_nLocateKey, 1);
  EXPECT_EQ(record.m_nAttrData2, 12);
  EXPECT_EQ(record.m_szDisplayName, "Band");
  EXPECT_EQ(record.m_nMax, 9);
  EXPECT_EQ(record.m_nMin, -9);
  EXPECT_EQ(record.m_szDefault, "d");
  // The record has two fields called m_szRemark, one of its own and one from its base
  // SAttributeItem. The file tells them apart by the qualified name, and so must this line; the
  // plain name gives the parameter's remark checked below.
  EXPECT_EQ(record.SAttributeItem::m_szRemark, "definition remark");
  EXPECT_EQ(record.m_szAttrText, "at");
  EXPECT_EQ(record.m_nAttrData3, 13);
  EXPECT_EQ(record.m_nAttrData4, 14);
  ASSERT_EQ(record.m_aEnumValue.GetSize(), 2);
  EXPECT_EQ(record.m_aEnumValue.GetAt(1), "B");
  ASSERT_EQ(record.m_aEnumName.GetSize(), 2);
  EXPECT_EQ(record.m_aEnumName.GetAt(0), "a");
  ASSERT_EQ(record.m_aEnumDefault.GetSize(), 2);
  EXPECT_EQ(record.m_aEnumDefault.GetAt(1), 1u);
  EXPECT_EQ(record.m_nParaType, 3);
  EXPECT_EQ(record.m_nParaData1, 21);
  EXPECT_EQ(record.m_nParaData2, 22);
  EXPECT_EQ(record.m_nParaData3, 23);
  EXPECT_EQ(record.m_szParaText, "pt");
  EXPECT_EQ(record.m_szRemark, "parameter remark");
  EXPECT_EQ(record.m_szMMLName, "BAND");
  EXPECT_EQ(record.m_bMustGive, 0);
  EXPECT_EQ(record.m_bNoQuote, 1);
  EXPECT_EQ(record.m_bConstant, 0);
  EXPECT_EQ(record.m_szConstValue, "cv");
  EXPECT_EQ(record.m_nParaData4, 24);
  EXPECT_EQ(record.m_bModified, 1);
}

TEST(DefinitionFileTest, LeftOutFieldsKeepTheRecordsInitialValues) {
  DefinitionFile definition;
  ASSERT_TRUE(
      LoadDefinition(OneCommand(R"({"m_szMMLName": "N", "m_nParaType": 1, "m_szDisplayName": "n"})"), definition)
          .empty());
  const SCmd& command = *definition.commands[0];
  // The expected values come from newly constructed records and not from literals, so the test
  // still holds when a constructor's initial value changes. What it catches is a loader that
  // writes to a field the file does not mention.
  const SCmd fresh;
  EXPECT_EQ(command.m_bNoDefault, fresh.m_bNoDefault);
  EXPECT_EQ(command.m_nCmdData1, fresh.m_nCmdData1);
  const SParaItem& record = *command.m_aParas.GetAt(0);
  const SParaItem initial;
  EXPECT_EQ(record.m_nType, initial.m_nType);
  EXPECT_EQ(record.m_nAttrData2, initial.m_nAttrData2);
  EXPECT_EQ(record.m_bMustGive, initial.m_bMustGive);
  EXPECT_EQ(record.m_nParaData4, initial.m_nParaData4);
  EXPECT_EQ(record.m_bModified, initial.m_bModified);
  EXPECT_TRUE(record.m_szRemark.IsEmpty());
  EXPECT_EQ(record.m_aEnumDefault.GetSize(), 0);
}

// The file replaces strings 797 and 3504 only. The new text for 797 still takes two numbers, since
// a pattern with other arguments would be reported as a problem and the load would not come back
// empty.
TEST(DefinitionFileTest, StringsTakeTheFilesTextsAndDefaultsForTheRest) {
  DefinitionFile definition;
  ASSERT_TRUE(
      LoadDefinition(OneCommand("", R"(, "strings": {"797": "From %d up to %d", "3504": " / "})"), definition).empty());
  const CStringTable defaults = DefaultHostStrings();
  for (const UINT id : HostStringIds()) {
    SCOPED_TRACE(id);
    // Every string number must be present after a load, given in the file or not. The count is
    // asserted first because at() would throw for a missing one.
    ASSERT_EQ(definition.strings.count(id), 1u);
    if (id == IDS_LIMIT_PATTERN) {
      EXPECT_EQ(definition.strings.at(id), "From %d up to %d");
    } else if (id == IDS_RESTRICT_SEPARATOR) {
      EXPECT_EQ(definition.strings.at(id), " / ");
    } else {
      EXPECT_EQ(definition.strings.at(id), defaults.at(id));
    }
  }
}

// The subscription has blanks around its parts and a keyword in small letters, and still finds the
// event CELLS. The parameter is needed: an event that no parameter subscribes to is itself a
// problem, and so is an enumeration with neither items nor a subscription.
TEST(DefinitionFileTest, EventsHoldTheirItemsInOrder) {
  DefinitionFile definition;
  const std::string parameter =
      R"({"m_szMMLName": "NB", "m_nParaType": 3, "m_szDisplayName": "nb", "m_szEventSubscribe": " event_id = CELLS "})";
  ASSERT_TRUE(LoadDefinition(OneCommand(parameter, R"(, "events": {"CELLS": ["N", "S"]})"), definition).empty());
  ASSERT_EQ(definition.events.count("CELLS"), 1u);
  const CStringArray& items = definition.events.at("CELLS");
  ASSERT_EQ(items.GetSize(), 2);
  EXPECT_EQ(items.GetAt(0), "N");
  EXPECT_EQ(items.GetAt(1), "S");
}

// One bad file and the single line that it must produce. Files are complete JSON texts, mostly
// built by OneCommand, so that everything apart from the tested fault is in order.
struct ProblemCase {
  const char* what;
  std::string file;
  std::string expected;  // the one problem, as the program prints it
};

// Compares the whole printed line, so the number of problems, the place, the location and the
// wording are all fixed here. A message changed in the loader or the checks must be changed in
// this table too.
TEST(DefinitionFileTest, EachKindOfBadInputIsOneProblemAtItsPlace) {
  // These fields make a valid decimal parameter and take 62 characters. With the opening brace at
  // column 53 they end at column 115. A following ', "m_nMax": ' takes 12 more, so its value
  // starts at column 128. A longer field name moves the value on by as many columns: "m_bMustGive"
  // has five letters more and gives 133.
  const std::string decimal = R"("m_nParaType": 0, "m_szMMLName": "ID", "m_szDisplayName": "Id")";
  // The problem's start for the parameter of the file, at a line and column.
  const auto at = [](int line, int column) {
    // Fits only files whose first parameter is called ID in the command ADD X. Cases about a
    // second parameter, a nameless command, strings or events write their expected start out in
    // full.
    return "f.json:" + std::to_string(line) + ":" + std::to_string(column) + ": command 1 (ADD X), parameter 1 (ID): ";
  };
  // The large numbers sit just past a boundary: 2147483648 is one above the largest signed 32-bit
  // number, 18446744073709551616 one above the largest unsigned 64-bit number, and
  // -9223372036854775809 one below the smallest signed 64-bit number. The message must repeat the
  // digits as the file has them, not a rounded or wrapped value. A problem of the document as a
  // whole, such as a missing "commands", is printed without line and column.
  const ProblemCase cases[] = {
      {"malformed JSON", "{\n  \"commands\": [\n    {\"m_szCmdName\" \"X\"}\n  ]\n}",
       "f.json:3:22: malformed JSON: syntax error while parsing object separator - unexpected string literal; "
       "expected ':'"},
      {"empty file", "",
       "f.json:1:1: malformed JSON: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {"not an object", "[]",
       "f.json: the file must hold one JSON object with the fields \"commands\", \"strings\" and \"events\", not an "
       "array"},
      {"no commands", "{}", "f.json: the file has no \"commands\": an array of command objects"},
      {"unknown field", OneCommand("{" + decimal + R"(, "m_nMaxx": 3})"),
       at(1, 129) + "unknown field \"m_nMaxx\"; did you mean \"m_nMax\"?"},
      {"friendly name", OneCommand("{" + decimal + R"(, "mustGive": 0})"),
       at(1, 130) + "unknown field \"mustGive\"; did you mean \"m_bMustGive\"?"},
      {"number as text", OneCommand("{" + decimal + R"(, "m_nMax": "10"})"),
       at(1, 128) + "m_nMax must be a whole number, not \"10\""},
      {"fraction", OneCommand("{" + decimal + R"(, "m_nMin": 1.5})"),
       at(1, 128) + "m_nMin must be a whole number, not 1.5"},
      {"beyond 32 bits", OneCommand("{" + decimal + R"(, "m_nMax": 2147483648})"),
       at(1, 128) + "m_nMax must fit in 32 bits (-2147483648 to 2147483647), not 2147483648"},
      {"beyond 64 bits", OneCommand("{" + decimal + R"(, "m_nMax": 18446744073709551616})"),
       at(1, 128) + "m_nMax must fit in 32 bits (-2147483648 to 2147483647), not 18446744073709551616"},
      {"below 64 bits", OneCommand("{" + decimal + R"(, "m_nMin": -9223372036854775809})"),
       at(1, 128) + "m_nMin must fit in 32 bits (-2147483648 to 2147483647), not -9223372036854775809"},
      {"flag beyond 64 bits", OneCommand("{" + decimal + R"(, "m_bMustGive": 99999999999999999999})"),
       at(1, 133) + "m_bMustGive must fit in 32 bits (-2147483648 to 2147483647), not 99999999999999999999"},
      {"state beyond 64 bits", OneCommand("{" + decimal + R"(, "m_aEnumDefault": [18446744073709551616]})"),
       at(1, 136) + "m_aEnumDefault[0] must be a whole number from 0 to 4294967295, not 18446744073709551616"},
      {"flag as text", OneCommand("{" + decimal + R"(, "m_bConstant": "no"})"),
       at(1, 133) + "m_bConstant must be true, false or a whole number, not \"no\""},
      {"text as number", OneCommand("{" + decimal + R"(, "m_szDefault": 5})"),
       at(1, 133) + "m_szDefault must be a text, not 5"},
      {"list element", OneCommand("{" + decimal + R"(, "m_aEnumName": ["a", 2]})"),
       at(1, 133) + "m_aEnumName[1] must be a text, not 2"},
      {"negative state", OneCommand("{" + decimal + R"(, "m_aEnumDefault": [-1]})"),
       at(1, 136) + "m_aEnumDefault[0] must be a whole number from 0 to 4294967295, not -1"},
      {"no class", OneCommand(R"({"m_nParaType": 2, "m_szMMLName": "ID", "m_szDisplayName": "Id"})"),
       at(1, 69) +
           "m_nParaType 2 selects no parameter class, so the library would skip the parameter; use 0 decimal, 1 "
           "text, 3 enumeration, 4 bit field, 5 Pn, 6 hexadecimal, 7 date, 8 time or 9 IP address"},
      {"type left out", OneCommand(R"({"m_szMMLName": "ID", "m_szDisplayName": "Id"})"),
       at(1, 53) +
           "m_nParaType is missing or 10: it selects no parameter class, so the library would skip the "
           "parameter; use 0 decimal, 1 text, 3 enumeration, 4 bit field, 5 Pn, 6 hexadecimal, 7 date, 8 time or "
           "9 IP address"},
      {"enumeration lengths",
       OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "ID", "m_szDisplayName": "Id", "m_aEnumValue": ["A", "B"],
                      "m_aEnumName": ["a", "b"], "m_aEnumDefault": [1]})"),
       at(1, 53) + "enumeration lists of different lengths: m_aEnumValue has 2, m_aEnumName 2 and m_aEnumDefault 1 "
                   "items; item i of each list belongs to item i of the others"},
      {"bit field without defaults",
       OneCommand(R"({"m_nParaType": 4, "m_szMMLName": "ID", "m_szDisplayName": "Id", "m_aEnumValue": ["A"],
                      "m_aEnumName": ["a"]})"),
       at(1, 53) + "a bit field needs one default state (0 or 1) per item in m_aEnumDefault"},
      {"enumeration without items", OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "ID", "m_szDisplayName": "Id"})"),
       at(1, 53) + "an enumeration needs items (m_aEnumValue and m_aEnumName) or an event subscription "
                   "(m_szEventSubscribe)"},
      {"item that MML cannot carry",
       OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "ID", "m_szDisplayName": "Id", "m_aEnumValue": ["A", "B;C"],
                      "m_aEnumName": ["a", "b"]})"),
       at(1, 134) + "m_aEnumValue[1] \"B;C\" cannot be written into MML text: it is empty or holds '\"', ',', ';', ':' "
                    "or a control character"},
      {"default that MML cannot carry",
       OneCommand(R"({"m_nParaType": 1, "m_szMMLName": "ID", "m_szDisplayName": "Id", "m_szDefault": "a\"b"})"),
       at(1, 133) + "the default \"a\"b\" cannot be written into MML text, which has no escapes for the characters it "
                    "holds"},
      {"event item that MML cannot carry",
       OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "ID", "m_szDisplayName": "Id",
                      "m_szEventSubscribe": "EVENT_ID=7"})",
                  R"(, "events": {"7": ["A", "B:C"]})"),
       "f.json:2:79: events: event \"7\": item 2 \"B:C\" cannot be written into MML text: it is empty or holds '\"', "
       "',', ';', ':' or a control character"},
      {"limits crossed", OneCommand("{" + decimal + R"(, "m_nMin": 5, "m_nMax": 1})"),
       at(1, 53) + "m_nMin 5 is above m_nMax 1: no value is within the limits"},
      {"default outside limits", OneCommand("{" + decimal + R"(, "m_nMin": 1, "m_nMax": 9, "m_szDefault": "10"})"),
       at(1, 159) + "the default 10 is outside the limits 1 to 9: the command would leave the parameter out"},
      {"subscription without event", OneCommand("{" + decimal + R"(, "m_szEventSubscribe": "EVENT=7"})"),
       at(1, 140) + "m_szEventSubscribe \"EVENT=7\" names no event: it must read EVENT_ID=<event id>"},
      {"event without items", OneCommand("{" + decimal + R"(, "m_szEventSubscribe": "EVENT_ID=7"})"),
       at(1, 140) + "event \"7\" of m_szEventSubscribe has no items under \"events\""},
      {"unused event", OneCommand("{" + decimal + "}", R"(, "events": {"7": ["A"]})"),
       "f.json:1:138: events: no parameter subscribes to event \"7\""},
      {"field given twice", OneCommand("{" + decimal + R"(, "m_nMax": 1, "m_nMax": 2})"),
       at(1, 141) + "field \"m_nMax\" is given twice"},
      {"same display name",
       OneCommand("{" + decimal + R"(}, {"m_nParaType": 1, "m_szMMLName": "ID2", "m_szDisplayName": " Id "})"),
       "f.json:1:179: command 1 (ADD X), parameter 2 (ID2): has the same display name \"Id\" as parameter 1 (ID); a "
       "host "
       "sets parameters by display name and reaches only the first of them"},
      {"no display name", OneCommand(R"({"m_nParaType": 1, "m_szMMLName": "A"})"),
       "f.json:1:53: command 1 (ADD X), parameter 1 (A): has no display name (m_szDisplayName); a host shows "
       "parameters "
       "by display name and sets them by it"},
      {"event with an empty item list",
       OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "ID", "m_szDisplayName": "Id",
                      "m_szEventSubscribe": "EVENT_ID=7"})",
                  R"(, "events": {"7": []})"),
       "f.json:2:79: events: event \"7\" has no items: a dynamic enumeration that subscribes to it offers none"},
      {"same MML name",
       OneCommand("{" + decimal + R"(}, {"m_nParaType": 1, "m_szMMLName": "ID", "m_szDisplayName": "Other"})"),
       "f.json:1:153: command 1 (ADD X), parameter 2 (ID): has the same MML name \"ID\" as parameter 1 (ID); the "
       "command "
       "text would carry it twice"},
      {"rule without target", OneCommand("{" + decimal + R"(, "m_szDefault": "Equal to Cell"})"),
       at(1, 133) + "the rule \"Equal to Cell\" names no earlier decimal parameter with the display name \"Cell\""},
      {"two commands of one name", R"({"commands": [{"m_szCmdName": "ADD X"}, {"m_szCmdName": "ADD X"}]})",
       "f.json:1:57: command 2 (ADD X): has the same MML name \"ADD X\" as command 1; a host finds commands by name"},
      {"command without name", R"({"commands": [{"m_aParas": []}]})",
       "f.json:1:15: command 1: m_szCmdName is missing or empty: the command would be written without a name"},
      {"string the library does not load", OneCommand("{" + decimal + "}", R"(, "strings": {"800": "x"})"),
       "f.json:1:141: strings: \"800\" is not a string the library loads; it loads 797, 798, 3500, 3501, 3503 and "
       "3504"},
      {"pattern that does not fit", OneCommand("{" + decimal + "}", R"(, "strings": {"798": "Default %d"})"),
       "f.json:1:141: strings: string 798 must take one text, the default value (one %s), not \"Default %d\""},
  };
  for (const ProblemCase& test : cases) {
    SCOPED_TRACE(test.what);
    DefinitionFile definition;
    const std::vector<std::string> problems = Texts(LoadDefinition(test.file, definition));
    // A fault must not bring on further reports, so exactly one problem is expected. The streamed
    // text is built only on failure and then shows the first problem, if there is one; indexing an
    // empty list is avoided. A failed ASSERT ends the whole test, so the later cases are not run.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string() : problems[0] + " ...");
    EXPECT_EQ(problems[0], test.expected);
  }
}

// A problem of one field is at the line and column where the field's value
// starts, past the colon and any line break after its name; one of a whole
// record, at the record's opening brace.
TEST(DefinitionFileTest, EachProblemIsAtTheLineAndColumnOfItsFieldOrRecord) {
  const std::string text =
      "{\"commands\": [\n"
      "  {\"m_szCmdName\": \"ADD X\",\n"
      "   \"m_aParas\": [\n"
      "    {\"m_szMMLName\": \"A\", \"m_nParaType\": 0,\n"
      "     \"m_szDisplayName\": \"a\", \"m_nMax\": \"9\"},\n"
      "    {\"m_szMMLName\": \"B\", \"m_nMin\": 0,\n"
      "      \"m_szDisplayName\": \"b\", \"m_nMin\" :\n"
      "        1},\n"
      "    5\n"
      "   ], \"m_bNotReady\": \"x\"},\n"
      "  {\"m_szCmdName\":\n"
      "     \"ADD X\"}\n"
      " ],\n"
      " \"strings\": {\"797\": \"%d\"},\n"
      " \"events\": {\"7\": [\"A\"]},\n"
      " \"commnds\": 1\n"
      "}\n";
  // Only the start of a message is kept, enough to tell the nine problems apart; their full
  // wording is tested in the table of single problems above.
  struct PositionCase {
    const char* message;  // the start of the problem's message
    int line;
    int column;
  };
  const PositionCase cases[] = {
      {"m_nMax must be a whole number", 5, 40}, {"field \"m_nMin\" is given twice", 8, 9},
      {"m_nParaType is missing", 6, 5},         {"a parameter must be an object", 9, 5},
      {"m_bNotReady must be true", 10, 22},     {"has the same MML name \"ADD X\" as command 1", 12, 6},
      {"string 797 must take", 14, 21},         {"no parameter subscribes to event", 15, 18},
      {"unknown field \"commnds\"", 16, 13},
  };
  DefinitionFile definition;
  const std::vector<DefinitionProblem> problems = LoadDefinition(text, definition);
  // Together with the search below, the equal count shows that there is no problem beyond the
  // listed ones. It is an EXPECT, so a wrong count still lets each place be checked.
  EXPECT_EQ(problems.size(), std::size(cases));
  for (const PositionCase& test : cases) {
    SCOPED_TRACE(test.message);
    // The problems are searched and not compared by index, because they are not sorted by place:
    // the m_nMax problem has the lowest line of all, yet is second in the list. rfind with
    // position 0 can match only at the start, so this is a prefix test.
    const auto found = std::find_if(problems.begin(), problems.end(), [&test](const DefinitionProblem& problem) {
      return problem.message.rfind(test.message, 0) == 0;
    });
    // Must stop the test here, since the lines below read through the iterator.
    ASSERT_NE(found, problems.end());
    EXPECT_EQ(found->line, test.line);
    EXPECT_EQ(found->column, test.column);
  }
  // The message alone does not say where the fault is. Printing puts file, line and column, then
  // the command and parameter, before it.
  EXPECT_EQ(DescribeProblem("f.json", problems[1]),
            "f.json:5:40: command 1 (ADD X), parameter 1 (A): m_nMax must be a whole number, not \"9\"");
}

// Every parameter without a display name is reported, the only one too.
TEST(DefinitionFileTest, EachParameterWithoutADisplayNameIsReported) {
  // The third parameter has no display name either, but it is a constant with a value, and the
  // expected list leaves it out: only the two that a host could set are reported.
  DefinitionFile definition;
  const std::vector<std::string> problems =
      Texts(LoadDefinition(OneCommand(R"({"m_nParaType": 1, "m_szMMLName": "A"}, {"m_nParaType": 1, "m_szMMLName": "B"},
                    {"m_nParaType": 1, "m_szMMLName": "C", "m_bConstant": 1, "m_szConstValue": "1"})"),
                           definition));
  const std::string missing =
      ": has no display name (m_szDisplayName); a host shows parameters by display name and sets them by it";
  // The first parameter takes 38 characters from column 53, and a comma and a blank follow, so the
  // second one starts at column 93.
  EXPECT_EQ(problems, (std::vector<std::string>{"f.json:1:53: command 1 (ADD X), parameter 1 (A)" + missing,
                                                "f.json:1:93: command 1 (ADD X), parameter 2 (B)" + missing}));
}

// Each separator and control character in each kind of definition text
// that MML carries as it stands, and in a name '=' (in an MML name, which
// is one word, a blank too): check reports it at its place, and the
// command texts that the library writes as they stand (names, constants)
// do not stop the file from being used, since the library refuses only
// the command that holds them.
TEST(DefinitionFileTest, EveryDefinitionTextThatMmlCannotCarryIsReported) {
  // One place in a definition whose text goes into MML. The builder puts the given text into a
  // complete file that has no other fault. It is a plain function pointer, which the lambdas
  // convert to because they capture nothing.
  struct Kind {
    const char* what;
    std::string (*file)(const std::string& text);
    const char* expected;  // the start of the problem's message
    // Whether the problem keeps the whole file from being used. It is false for names and
    // constants, which spoil only the command that holds them.
    bool blocksUse;
    const char* alsoRefused = "";  // beyond the separators and control characters
  };
  // In the two names the tested character comes last; in the four values it stands between two
  // ordinary characters. The expected starts therefore end just before it, and hold for every
  // character, however the message shows it.
  const Kind kinds[] = {
      {"command name",
       [](const std::string& text) {
         return R"({"commands": [{"m_szCmdName": "ADD )" + text +
                R"(", "m_aParas": [{"m_nParaType": 1, "m_szMMLName": "A", "m_szDisplayName": "a"}]}]})";
       },
       "m_szCmdName \"ADD ", false, "="},
      {"MML name",
       [](const std::string& text) {
         return OneCommand(R"({"m_nParaType": 1, "m_szMMLName": "A)" + text + R"(", "m_szDisplayName": "a"})");
       },
       "m_szMMLName \"A", false, "= "},
      {"constant value",
       [](const std::string& text) {
         return OneCommand(R"({"m_nParaType": 0, "m_szMMLName": "A", "m_szDisplayName": "a", "m_bConstant": 1,
                              "m_szConstValue": "1)" +
                           text + R"(2"})");
       },
       "m_szConstValue \"1", false},
      {"enumeration value",
       [](const std::string& text) {
         return OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "A", "m_szDisplayName": "a",
                              "m_aEnumValue": ["X)" +
                           text + R"(Y"], "m_aEnumName": ["x"]})");
       },
       "m_aEnumValue[0] \"X", true},
      {"default",
       [](const std::string& text) {
         return OneCommand(R"({"m_nParaType": 1, "m_szMMLName": "A", "m_szDisplayName": "a", "m_bNoQuote": 1,
                              "m_szDefault": "d)" +
                           text + R"(e"})");
       },
       "the default \"d", true},
      {"event item",
       [](const std::string& text) {
         return OneCommand(R"({"m_nParaType": 3, "m_szMMLName": "A", "m_szDisplayName": "a",
                              "m_szEventSubscribe": "EVENT_ID=E"})",
                           R"(, "events": {"E": ["X)" + text + R"(Y"]})");
       },
       "event \"E\": item 1 \"X", true},
  };
  // Five characters here and the 32 control characters below make 37 for every kind. With '=' for
  // a command name and '=' and blank for an MML name, the loops load 38 + 39 + 4 * 37 = 225 files.
  std::vector<int> characters = {'"', ',', ';', ':', 0x7f};
  for (int code = 0; code < 0x20; ++code) characters.push_back(code);
  for (const Kind& kind : kinds) {
    std::vector<int> refused = characters;
    // Appends the characters of the C string without its terminator. For kinds that leave
    // alsoRefused at its default, the range is empty and nothing is added.
    refused.insert(refused.end(), kind.alsoRefused, kind.alsoRefused + std::strlen(kind.alsoRefused));
    for (const int code : refused) {
      SCOPED_TRACE(testing::Message() << kind.what << " with character " << code);
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned>(code));
      DefinitionFile definition;
      const std::vector<DefinitionProblem> problems = LoadDefinition(kind.file(escape), definition);
      ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string() : DescribeProblem("f.json", problems[0]));
      // The message itself is streamed on failure, because a result of rfind says nothing about
      // what was reported.
      EXPECT_EQ(problems[0].message.rfind(kind.expected, 0), 0u) << problems[0].message;
      EXPECT_NE(problems[0].message.find("cannot be written into MML text"), std::string::npos);
      EXPECT_EQ(problems[0].blocksUse, kind.blocksUse);
      // A problem is printed on one line, every character shown.
      const std::string shown = DescribeProblem("f.json", problems[0]);
      // The cast matters where char is signed: a byte of 0x80 or more would be negative there,
      // compare as less than 0x20 and be taken for a control character.
      EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](char ch) {
        return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
      })) << shown;
      // For the kinds that block use, the file counts as unusable, so there is no command to try
      // out.
      if (kind.blocksUse) continue;
      // The library writes nothing for the command, and it is never ready.
      ASSERT_EQ(definition.commands.size(), 1u);
      // Builds the command from the loaded record just as a host would, to show that the library
      // itself refuses the text and does not depend on the check having been read.
      CCmd command(*definition.commands[0]);
      EXPECT_STREQ("", command.Format());
      EXPECT_EQ(0, command.IsAllParaReady());
    }
  }
}

// Four faults in four places: an unknown field, a type code without a class, a flag given as text,
// and a pattern that takes one text where two numbers are due. Each is found although others come
// before it. The order is parameter by parameter, then the next command, then the strings.
TEST(DefinitionFileTest, EveryProblemOfAFileIsReportedInOrder) {
  const std::string file = R"({"commands": [
      {"m_szCmdName": "A", "m_aParas": [{"m_szMMLName": "P", "m_nParaType": 1, "m_szDisplayName": "p", "x": 1},
                                        {"m_szMMLName": "Q", "m_nParaType": 12, "m_szDisplayName": "q"}]},
      {"m_szCmdName": "B", "m_bNotReady": "yes"}],
    "strings": {"797": "%s"}})";
  DefinitionFile definition;
  const std::vector<DefinitionProblem> problems = LoadDefinition(file, definition);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].location, "command 1 (A), parameter 1 (P)");
  EXPECT_EQ(problems[1].location, "command 1 (A), parameter 2 (Q)");
  EXPECT_EQ(problems[2].location, "command 2 (B)");
  EXPECT_EQ(problems[3].location, "strings");
}

TEST(DefinitionFileTest, AFieldThatCannotBeReadIsNotJudgedAgain) {
  // The type code that could not be read keeps 10, which selects no class;
  // that follows from the first problem and is not a second one.
  DefinitionFile definition;
  // The code is given as the text "0". It is not converted, although the number 0 would select a
  // decimal parameter.
  const std::vector<DefinitionProblem> problems =
      LoadDefinition(OneCommand(R"({"m_szMMLName": "P", "m_nParaType": "0", "m_szDisplayName": "p"})"), definition);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "m_nParaType must be a whole number, not \"0\"");
}

// "add cell" matches one command when case is ignored and finds it. "rmv cell" matches both "Rmv
// Cell" and "RMV CELL" and finds neither, since choosing one would be a guess, while the exact
// "RMV CELL" is still found. The start of a name, "ADD", is not enough. The load without problems
// also shows that names differing only in case do not count as the same name.
TEST(DefinitionFileTest, CommandsAreFoundByExactNameThenByTheOnlyOneIgnoringCase) {
  DefinitionFile definition;
  ASSERT_TRUE(LoadDefinition(R"({"commands": [{"m_szCmdName": "ADD CELL"}, {"m_szCmdName": "LST CELL"},
                                              {"m_szCmdName": "Rmv Cell"}, {"m_szCmdName": "RMV CELL"}]})",
                             definition)
                  .empty());
  ASSERT_NE(definition.FindCommand("ADD CELL"), nullptr);
  EXPECT_EQ(definition.FindCommand("add cell"), definition.commands[0].get());
  EXPECT_EQ(definition.FindCommand("RMV CELL"), definition.commands[3].get());
  EXPECT_EQ(definition.FindCommand("rmv cell"), nullptr);
  EXPECT_EQ(definition.FindCommand("ADD"), nullptr);
}

// Blanks around the keyword and the id are dropped, and the keyword's case does not matter. An
// empty result stands for every subscription that names no event: no id after the sign, another
// keyword, or no keyword at all.
TEST(DefinitionFileTest, SubscriptionsAreReadAsTheLibraryReadsThem) {
  const struct {
    const char* subscription;
    const char* event;
  } cases[] = {{"EVENT_ID=42", "42"}, {" event_id = 42 ", "42"}, {"EVENT_ID=", ""}, {"EVENT=42", ""}, {"42", ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.subscription);
    SParaItem record;
    record.m_szEventSubscribe = test.subscription;
    EXPECT_EQ(SubscribedEvent(record), test.event);
  }
}

// An empty result means that the pattern fits. Width and flags are allowed, %i counts as %d, and
// %% takes no argument, so "%5d..%-3i (100%%)" takes two numbers. A %s where a number is passed
// must be refused, because formatting would read the number as an address. The keyword and the row
// name are not patterns, so any text will do for them, even a lone percent sign.
TEST(DefinitionFileTest, StringPatternsMustTakeTheLibrarysArguments) {
  const struct {
    UINT id;
    const char* pattern;
    bool fits;
  } cases[] = {
      {IDS_LIMIT_PATTERN, "Range %d to %d", true},  {IDS_LIMIT_PATTERN, "%5d..%-3i (100%%)", true},
      {IDS_LIMIT_PATTERN, "Range %d", false},       {IDS_LIMIT_PATTERN, "Range %s to %s", false},
      {IDS_DEFAULT_PATTERN, "Default: %s", true},   {IDS_DEFAULT_PATTERN, "Default", false},
      {IDS_RESTRICT_PATTERN, "%s is %s", true},     {IDS_RESTRICT_PATTERN, "%s is %d", false},
      {IDS_REPLACE_KEYWORD, "%d%s anything", true}, {IDS_PROPITEM_NAME, "100%", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.pattern);
    EXPECT_EQ(CheckStringPattern(test.id, test.pattern).empty(), test.fits);
  }
}

// "mmlname" finds m_szMMLName although it lacks the prefix and differs in case. "m_nMix" is one
// letter away from both m_nMax and m_nMin, and both come back in the order of the candidates. When
// nothing is near enough the list is empty, and DidYouMean then gives an empty text, not a
// question without a name.
TEST(NearMatchTest, SuggestsTheClosestNamesCaseAsideAndWithoutTypePrefixes) {
  const std::vector<std::string> fields = {"m_szMMLName", "m_szDisplayName", "m_nMax", "m_nMin", "m_bMustGive"};
  EXPECT_EQ(NearMatches("m_szMMLNam", fields), std::vector<std::string>{"m_szMMLName"});
  EXPECT_EQ(NearMatches("mmlname", fields), std::vector<std::string>{"m_szMMLName"});
  EXPECT_EQ(NearMatches("m_nMix", fields), (std::vector<std::string>{"m_nMax", "m_nMin"}));
  EXPECT_TRUE(NearMatches("colour", fields).empty());
  EXPECT_EQ(DidYouMean("displayname", fields), "did you mean \"m_szDisplayName\"?");
  EXPECT_EQ(DidYouMean("zzz", fields), "");
}

// The name with count pairs of neighbouring letters swapped, every step.
std::string SwappedEvery(std::string name, std::size_t step, std::size_t count) {
  // Pair i is at i * step + 1 and the letter after it. With step 997 and nine pairs the last one
  // is at 7977 and 7978, well inside a name of 20000. The step must be at least 2 or the pairs
  // would overlap, and the name must reach past the last pair, since nothing is checked here.
  for (std::size_t i = 0; i < count; ++i) std::swap(name[i * step + 1], name[i * step + 2]);
  return name;
}

// A third of a name's letters may differ, and never more than eight: a long
// name finds the candidate it nearly equals, and the limit holds exactly.
TEST(NearMatchTest, AllowedChangesAreBoundedForLongNames) {
  // A third of 20000 letters would be 6666, so the fixed limit of eight decides for this name. The
  // shorter names in the table are where the third decides.
  const std::string longName(20000, 'a');
  std::string misspelt = longName;
  // Changes the letters at 0, 997 and so on up to 6979, eight in all. The one at 19999 below is
  // the ninth and takes the name over the limit.
  for (std::size_t i = 0; i < 8; ++i) misspelt[i * 997] = 'b';
  std::string tooFar = misspelt;
  tooFar[19999] = 'b';
  std::string letters;
  // Repeats the alphabet, so that neighbouring letters always differ and each swap is a real
  // change. In the name made of 'a' alone a swap would change nothing.
  for (std::size_t i = 0; i < 20000; ++i) letters += static_cast<char>('a' + i % 26);
  // Nine characters allow three changes: "Cexx nxme" has three and is found, "Cexx nxxe" has four
  // and is not. Four letters allow one, so "lsit" finds "list" with its single swap, but "lsiu", a
  // swap and a wrong letter, does not. "eCll namXe" needs two changes, a swap and the removal of
  // the extra X. An empty name allows none and finds nothing, even among candidates of one letter.
  const struct {
    const char* what;
    std::string name;
    std::vector<std::string> candidates;
    std::vector<std::string> expected;
  } cases[] = {
      {"eight changes in a long name", misspelt, {"Cell ID", longName}, {longName}},
      {"nine changes in a long name", tooFar, {longName}, {}},
      {"a long name against short ones", misspelt, {"Cell ID", "Cell name"}, {}},
      {"a short name against a long one", "Cell ID", {longName}, {}},
      {"a letter left out", "Cel ID", {"Cell ID"}, {"Cell ID"}},
      {"three changes in nine letters", "Cexx nxme", {"Cell name"}, {"Cell name"}},
      {"four changes in nine letters", "Cexx nxxe", {"Cell name"}, {}},
      {"letters swapped at both ends", "eCll namXe", {"Cell name"}, {"Cell name"}},
      {"nothing typed", "", {"q", "r"}, {}},
      {"two neighbours swapped are one change", "lsit", {"list", "format"}, {"list"}},
      {"a swap at the end", "chekc", {"check"}, {"check"}},
      {"a swap, case aside", "EDti", {"edit"}, {"edit"}},
      {"a swap beside a change is two", "lsiu", {"list"}, {}},
      {"letters reversed are no swap", "tsil", {"list"}, {}},
      {"eight swaps in a long name", SwappedEvery(letters, 997, 8), {letters}, {letters}},
      {"nine swaps in a long name", SwappedEvery(letters, 997, 9), {letters}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Compares the whole list, so a candidate too many fails as well as one missing.
    EXPECT_EQ(NearMatches(test.name, test.candidates), test.expected);
  }
}

TEST(JsonDocumentTest, MalformedTextIsPlacedAtTheCharacterWhereReadingStopped) {
  const struct {
    const char* text;
    int line;
    int column;
  } cases[] = {
      {"{\"a\": [1, 2,]}", 1, 13},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7},
      {"{\"a\": 1}\n  x", 2, 3},
      {"{\"a\": tru}", 1, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    JsonValue document;
    const JsonReadResult result = ReadJson(test.text, document);
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(result.line, test.line);
    EXPECT_EQ(result.column, test.column);
    // The wording comes from the JSON reader and is not compared here, only that there is one.
    EXPECT_FALSE(result.error.empty());
  }
}

// A field given twice does not make the text malformed: it is read, and the repeats are listed
// beside the result. The inner object is complete before the second "b" is read, so its repeat
// comes first. Its path a[1] is the second element of the array, counted from 0, and the outermost
// object has the empty path.
TEST(JsonDocumentTest, FieldsGivenTwiceAreFoundWithTheirObjectsPath) {
  JsonValue document;
  const JsonReadResult result = ReadJson(R"({"a": [{"x": 1}, {"y": 1, "y": 2}], "b": 1, "b": 2})", document);
  ASSERT_TRUE(result.parsed);
  // Asserted, because the lines below index both entries.
  ASSERT_EQ(result.duplicates.size(), 2u);
  EXPECT_EQ(FormatJsonPath(result.duplicates[0].object), "a[1]");
  EXPECT_EQ(result.duplicates[0].field, "y");
  EXPECT_EQ(FormatJsonPath(result.duplicates[1].object), "");
  EXPECT_EQ(result.duplicates[1].field, "b");
  // The fields keep the file's order.
  EXPECT_EQ(document.begin().key(), "a");
}

}  // namespace
}  // namespace mmlkit_tool
