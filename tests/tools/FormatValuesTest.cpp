// The format action's reading of NAME=VALUE arguments and of values, run in
// the process on one definition file: names that hold '=', IP addresses as
// the IP editor takes them, and replace keywords outside the limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/cli/Actions.h"

namespace mmlkit_tool {
namespace {

constexpr char kDefinition[] = R"({"commands": [
  {"m_szCmdName": "SET EQ", "m_aParas": [
    {"m_szMMLName": "A", "m_nParaType": 1, "m_szDisplayName": "a=b", "m_bMustGive": 0},
    {"m_szMMLName": "X", "m_nParaType": 1, "m_szDisplayName": "x", "m_bMustGive": 0},
    {"m_szMMLName": "XY", "m_nParaType": 1, "m_szDisplayName": "x=y", "m_bMustGive": 0}]},
  {"m_szCmdName": "SET IP", "m_aParas": [
    {"m_szMMLName": "IP", "m_nParaType": 9, "m_szDisplayName": "Address", "m_bMustGive": 0}]},
  {"m_szCmdName": "SET POWER", "m_aParas": [
    {"m_szMMLName": "POWER", "m_nParaType": 0, "m_szDisplayName": "Power", "m_nMin": 0, "m_nMax": 63,
     "m_szRemark": "Replace[OFF=99, ON=1, LOW=0]"}]}]})";

struct Case {
  const char* command;
  std::vector<std::string> assignments;
  std::string out;  // with its line break
  std::string err;
  int exitCode;
};

class FormatValuesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_file = new std::string(testing::TempDir() + "mmlkit-format-values.json");
    std::ofstream(*s_file, std::ios::binary) << kDefinition;
  }
  static void TearDownTestSuite() {
    std::remove(s_file->c_str());
    delete s_file;
    s_file = nullptr;
  }

  static void Run(const Case& test) {
    std::string trace = test.command;
    for (const std::string& assignment : test.assignments) trace += " [" + assignment + "]";
    SCOPED_TRACE(trace);
    FormatRequest request;
    request.file = *s_file;
    request.command = test.command;
    request.assignments = test.assignments;
    std::ostringstream out, err;
    EXPECT_EQ(FormatAction(request, out, err), test.exitCode);
    EXPECT_EQ(out.str(), test.out);
    EXPECT_EQ(err.str(), test.err);
  }

  static std::string* s_file;
};

std::string* FormatValuesTest::s_file = nullptr;

// NAME ends at the one '=' after which a parameter is named; an argument
// that names parameters at two is refused, never given to one of them.
TEST_F(FormatValuesTest, ANameIsReadAtTheOnlyEqualsSignThatEndsOne) {
  const std::string mmlName = "; give the parameter by its MML name, which holds no '='\n";
  const Case cases[] = {
      {"SET EQ", {"A=1"}, "SET EQ:A=\"1\";\n", "", kExitDone},
      {"SET EQ", {"XY=3"}, "SET EQ:XY=\"3\";\n", "", kExitDone},
      // "x=1" names nothing, so the value holds the second '='.
      {"SET EQ", {"x=1=2"}, "SET EQ:X=\"1=2\";\n", "", kExitDone},
      // Only "a" (the MML name A) ends at an '=' here.
      {"SET EQ", {"a=b"}, "SET EQ:A=\"b\";\n", "", kExitDone},
      {"SET EQ",
       {"a=b=1"},
       "",
       ("mmlkit: \"a=b=1\" names a parameter at more than one '=': \"a\" (a=b (A)) set to \"b=1\", or \"a=b\" (a=b "
        "(A)) set to \"1\"" +
        mmlName),
       kExitRefused},
      {"SET EQ",
       {"x=y=2", "A=1"},
       "",
       ("mmlkit: \"x=y=2\" names a parameter at more than one '=': \"x\" (x (X)) set to \"y=2\", or \"x=y\" (x=y "
        "(XY)) set to \"2\"" +
        mmlName),
       kExitRefused},
      {"SET EQ", {"q=b=1"}, "", "mmlkit: SET EQ has no parameter \"q\"; did you mean \"A\" or \"x\"?\n", kExitRefused},
  };
  for (const Case& test : cases) Run(test);
}

// An address is taken as the IP editor lets a person enter it: four fields
// of up to three digits, the first 1 to 255, and stored as the editor
// writes the fields' numbers.
TEST_F(FormatValuesTest, AnIPAddressIsTakenAndWrittenAsTheIPEditorDoes) {
  const Case cases[] = {
      {"SET IP", {"Address=10.0.0.3"}, "SET IP:IP=\"10.0.0.3\";\n", "", kExitDone},
      {"SET IP", {"Address=010.000.00.3"}, "SET IP:IP=\"10.0.0.3\";\n", "", kExitDone},
      {"SET IP", {"Address=1.0.0.0"}, "SET IP:IP=\"1.0.0.0\";\n", "", kExitDone},
      {"SET IP", {"Address=255.255.255.255"}, "SET IP:IP=\"255.255.255.255\";\n", "", kExitDone},
      {"SET IP", {"Address="}, "SET IP:;\n", "", kExitDone},
      {"SET IP",
       {"Address=0.1.2.3"},
       "",
       "mmlkit: Address (IP) refuses \"0.1.2.3\": the first field of an IP address is 1 to 255\n",
       kExitRefused},
      {"SET IP",
       {"Address=000.1.2.3"},
       "",
       "mmlkit: Address (IP) refuses \"000.1.2.3\": the first field of an IP address is 1 to 255\n",
       kExitRefused},
      {"SET IP",
       {"Address=256.1.2.3"},
       "",
       "mmlkit: Address (IP) refuses \"256.1.2.3\": the first field of an IP address is 1 to 255\n",
       kExitRefused},
      {"SET IP",
       {"Address=10.0.0.300"},
       "",
       "mmlkit: Address (IP) refuses \"10.0.0.300\": a field of an IP address is 0 to 255\n",
       kExitRefused},
      {"SET IP",
       {"Address=0010.1.1.1"},
       "",
       "mmlkit: Address (IP) refuses \"0010.1.1.1\": a field of an IP address holds at most three digits\n",
       kExitRefused},
  };
  for (const Case& test : cases) Run(test);
  const char* const malformed[] = {"1.2.3", "1.2.3.4.5", " 1.2.3.4", "1..2.3", "1.2.3.-4", "a.b.c.d", "::1"};
  for (const char* address : malformed) {
    Run({"SET IP",
         {std::string("Address=") + address},
         "",
         ("mmlkit: Address (IP) refuses \"" + std::string(address) +
          "\": it takes an IP address such as 192.168.0.1\n"),
         kExitRefused});
  }
}

// A replace keyword is taken as it stands; one that stands for a number
// outside the limits is refused for that reason.
TEST_F(FormatValuesTest, AReplaceKeywordOutsideTheLimitsIsRefusedForIt) {
  const Case cases[] = {
      {"SET POWER", {"Power=ON"}, "SET POWER:POWER=1;\n", "", kExitDone},
      {"SET POWER", {"Power=LOW"}, "SET POWER:POWER=0;\n", "", kExitDone},
      {"SET POWER",
       {"Power=OFF"},
       "",
       "mmlkit: Power (POWER) refuses \"OFF\": it stands for 99 in the replace list, which is outside the limits; "
       "Range 0 to 63\n",
       kExitRefused},
      {"SET POWER",
       {"Power=off"},
       "",
       "mmlkit: Power (POWER) refuses \"off\": a decimal value is typed as digits, without a sign\n",
       kExitRefused},
  };
  for (const Case& test : cases) Run(test);
}

// check warns about each display name that holds '=', without keeping the
// file from use.
TEST_F(FormatValuesTest, CheckWarnsAboutDisplayNamesHoldingAnEqualsSign) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckAction(*s_file, out, err, kDefaultFileSizeLimit), kExitUsage);
  const std::string warning =
      "\" holds '=', which ends NAME in a command line's NAME=VALUE, so a host may not set the parameter by it there "
      "(mmlkit format refuses an argument that reads as NAME=VALUE at more than one '='); the MML name reaches it\n";
  EXPECT_EQ(err.str(), *s_file + ":3:63: command 1 (SET EQ), parameter 1 (A): the display name \"a=b" + warning +
                           *s_file + ":5:64: command 1 (SET EQ), parameter 3 (XY): the display name \"x=y" + warning +
                           "mmlkit: " + *s_file + " has 2 problems\n");
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace mmlkit_tool
