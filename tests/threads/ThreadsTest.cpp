// Distinct objects on different threads at once, as MFC allows them: each
// thread's commands are built from the same records and read the same host
// string table, so that their texts share blocks with the records, the
// table and each other. Run under ThreadSanitizer by scripts/test --thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/ListPara.h"
#include "tests/command/CommandRecords.h"
#include "tests/support/TestHost.h"

namespace {

using cmdtest::AddPara;
using cmdtest::ParaFields;

constexpr int kThreads = 2;
constexpr int kRounds = 200;

SCmd SharedRecord() {
  SCmd rec;
  rec.m_szCmdName = "ADD CELL";
  AddPara(rec, ParaFields{1, "NAME", "Name", "north", 1});
  AddPara(rec, ParaFields{0, "LAC", "Lac", "50", 1, 0, "", "", 1, 100});
  AddPara(rec, ParaFields{0, "PWR", "Power", "LOW", 1, 0, "", "Replace[LOW=10, HIGH=43]", 0, 50});
  AddPara(rec, ParaFields{9, "IP", "Address", "10.0.0.1", 1});
  AddPara(rec, ParaFields{6, "HEX", "Hex", "FF", 1});
  AddPara(rec, ParaFields{7, "DAY", "Day", "", 0});
  SParaItem* band = cmdtest::MakeRecord(ParaFields{3, "BAND", "Band", "", 1});
  cmdtest::AddItems(*band, {cmdtest::EnumItem{"GSM900", "GSM 900", 1}, cmdtest::EnumItem{"DCS", "DCS 1800", 0}});
  rec.m_aParas.Add(band);
  AddPara(rec, ParaFields{1, "VER", "Version", "", 0, 1, "V2"});
  return rec;
}

// What one thread does with its own commands, again and again: build,
// copy, set values, ask readiness, write, and destroy. Returns the texts
// that differed from the expected ones.
int UseOwnCommands(const SCmd& rec, const std::string& name, const std::string& expected) {
  int wrong = 0;
  CCmd built(rec);
  for (int round = 0; round < kRounds; ++round) {
    CCmd cmd(built);
    cmd.SetParaValue("Name", name.c_str());
    cmd.SetParaValue("Power", round % 2 == 0 ? "HIGH" : "LOW");
    cmd.SetParaValue("Power", "HIGH");
    cmd.IsAllParaReady();
    // The first text, then texts from what the command kept.
    for (int text = 0; text < 3; ++text) {
      if (cmd.Format().View() != expected) ++wrong;
    }
    CCmd assigned;
    assigned = rec;
    assigned = cmd;
    if (assigned.Format().View() != expected) ++wrong;
  }
  return wrong;
}

TEST(ThreadsTest, ThreadsWriteTheirOwnCommandsFromSharedRecordsAndStrings) {
  testhost::ScopedHostStrings strings(testhost::HostStrings());
  const SCmd rec = SharedRecord();
  std::vector<std::string> names;
  std::vector<std::string> expected;
  for (int thread = 0; thread < kThreads; ++thread) {
    names.push_back("cell " + std::to_string(thread));
    CCmd cmd(rec);
    cmd.SetParaValue("Name", names.back().c_str());
    cmd.SetParaValue("Power", "HIGH");
    expected.push_back(cmd.Format().Str());
    ASSERT_FALSE(expected.back().empty());
  }
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] { wrong[thread] = UseOwnCommands(rec, names[thread], expected[thread]); });
  }
  for (std::thread& thread : threads) thread.join();
  for (int thread = 0; thread < kThreads; ++thread) EXPECT_EQ(0, wrong[thread]) << "thread " << thread;
}

TEST(ThreadsTest, ThreadsWriteCopiesOfOneCommand) {
  testhost::ScopedHostStrings strings(testhost::HostStrings());
  CCmd prototype(SharedRecord());
  prototype.SetParaValue("Power", "HIGH");
  prototype.Format();
  const std::string expected = prototype.Format().Str();
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int round = 0; round < kRounds; ++round) {
        CCmd copy(prototype);
        if (copy.Format().View() != expected || copy.Format().View() != expected) ++wrong[thread];
        CStringArray values;
        copy.GetParaValue("Band", values);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int thread = 0; thread < kThreads; ++thread) EXPECT_EQ(0, wrong[thread]) << "thread " << thread;
}

// An unchanged command gives the text it kept, which then shares its block
// with what the command keeps: the threads that were handed it write their
// copies while the command writes its text again.
TEST(ThreadsTest, TextsThatACommandKeepsAreWrittenOnOtherThreads) {
  testhost::ScopedHostStrings strings(testhost::HostStrings());
  CCmd cmd(SharedRecord());
  cmd.SetParaValue("Power", "HIGH");
  cmd.Format();
  const CString given = cmd.Format();
  const std::string expected = given.Str();
  std::vector<int> wrong(kThreads + 1, 0);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int round = 0; round < kRounds; ++round) {
        CString copy(given);
        copy += static_cast<char>('0' + thread);
        if (copy.View() != expected + static_cast<char>('0' + thread)) ++wrong[thread];
      }
    });
  }
  for (int round = 0; round < kRounds; ++round) {
    if (cmd.Format().View() != expected) ++wrong[kThreads];
  }
  for (std::thread& thread : threads) thread.join();
  for (int thread = 0; thread <= kThreads; ++thread) EXPECT_EQ(0, wrong[thread]) << "thread " << thread;
}

TEST(ThreadsTest, CopiesOfOneStringAndOneArrayAreWrittenOnTwoThreads) {
  const CString shared("Location area code");
  CStringArray sharedArray;
  sharedArray.Add(shared);
  sharedArray.Add(CString("second"));
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      const std::string own = "Location area code " + std::to_string(thread);
      for (int round = 0; round < kRounds; ++round) {
        CString copy(shared);
        copy += ' ';
        copy += static_cast<char>('0' + thread);
        if (copy.View() != own) ++wrong[thread];
        CStringArray array(sharedArray);
        array.SetAt(1, copy);
        if (array.GetAt(1).View() != own || array.GetAt(0) != shared) ++wrong[thread];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_STREQ("Location area code", shared);
  EXPECT_STREQ("second", sharedArray.GetAt(1));
  for (int thread = 0; thread < kThreads; ++thread) EXPECT_EQ(0, wrong[thread]) << "thread " << thread;
}

}  // namespace
