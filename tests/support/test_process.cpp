// What every test of the one test program starts from, whatever ran before
// it in the same process (the tests run shuffled and sharded).
//
// - The program builds its registry of areas at start-up, before any stage,
//   and some areas install their services as they register (the battle's
//   answers to the role and the view, the art table's). The test program
//   builds it first too: a service a test puts in place is then never
//   replaced half-way through that test by the first stage some test makes.
// - A battle lives in one process-wide state (Zarn()): one that a test left
//   running ends with that test, so that the next one does not start inside
//   a battle.
// - A test that does not end fails with its name. A client that hangs is
//   ended by its own watchdog (client_run.h), but a test can hang in its own
//   process too: the test server's thread in a test's callback, a join, a
//   read that waits for a client that never writes. The test program's
//   watchdog then names the test, tells where its threads wait, kills the
//   programs it started and ends the test program with a failure, so that
//   a run needs no time limit of its own for a hang.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "battle/zarn.h"
#include "gui/client_registry.h"
#include "tests/support/client_run.h"

namespace {

class RegistryFirst : public testing::Environment {
 public:
  void SetUp() override { (void)ClientRegistry(); }
};

class EndLeftBattles : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    if (Zarn().InBattle()) FreeBattleState();
  }
};

using Clock = std::chrono::steady_clock;

// The longest a test may go on from its start or from the end of the last
// program it started; while a program of it runs, the limit is that
// program's own watchdog and the time its report takes (its gdb has two
// minutes). The slowest tests take seconds between their programs' runs
// under the sanitizers on a loaded machine; the first test to need a shared
// sample set waits while it is written, which the sanitizer build's own
// writer takes minutes for on two busy cores, so the limit leaves room for a
// machine many times slower than that.
// QEL_TEST_WATCHDOG_SECONDS in the environment sets another limit (the
// watchdog's own test gives its probe a short one).
constexpr std::chrono::seconds kTestWatchdog{900};
constexpr std::chrono::seconds kProgramReportTime{150};

std::chrono::seconds TestLimit() {
  const char* given = std::getenv("QEL_TEST_WATCHDOG_SECONDS");
  if (!given) return kTestWatchdog;
  char* end = nullptr;
  const long seconds = std::strtol(given, &end, 10);
  return end != given && *end == '\0' && seconds > 0 ? std::chrono::seconds(seconds)
                                                     : kTestWatchdog;
}

// The watchdog's state lives as long as the program: its thread may still
// wait while the program exits.
struct Watch {
  std::chrono::seconds Limit = TestLimit();
  std::mutex Lock;
  std::condition_variable Wake;
  std::string Name;
  Clock::time_point Started{};
  bool Running = false;
};

// When the test now running has run too long: the latest of its start's
// limit, its last program's end's and its running programs' own.
Clock::time_point Deadline(const Watch& w) {
  auto& programs = testsupport::Started();
  std::lock_guard<std::mutex> hold(programs.Lock);
  Clock::time_point at = std::max(w.Started, programs.LastEnded) + w.Limit;
  for (const auto& run : programs.Running) at = std::max(at, run.second + kProgramReportTime);
  return at;
}

// Ends the test program: the test's name first, where its threads were,
// then the programs it started, killed.
[[noreturn]] void GiveUp(const std::string& name) {
  std::fprintf(stderr, "[  FAILED  ] %s did not end: the test program's watchdog ends it\n",
               name.c_str());
  std::fflush(stderr);
  std::fprintf(stderr, "where the test program was:\n%s\n",
               testsupport::WatchdogReport(::getpid()).c_str());
  {
    auto& programs = testsupport::Started();
    std::lock_guard<std::mutex> hold(programs.Lock);
    for (const auto& run : programs.Running) ::kill(run.first, SIGKILL);
  }
  std::fflush(stderr);
  std::fflush(stdout);
  ::_exit(1);
}

class TestWatchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    static Watch* const watch = [] {
      Watch* w = new Watch;
      std::thread([w] {
        std::unique_lock<std::mutex> hold(w->Lock);
        while (true) {
          w->Wake.wait_for(hold, std::chrono::seconds(1));
          if (w->Running && Clock::now() > Deadline(*w)) GiveUp(w->Name);
        }
      }).detach();
      return w;
    }();
    watch_ = watch;
    std::lock_guard<std::mutex> hold(watch_->Lock);
    watch_->Name = std::string(test.test_suite_name()) + "." + test.name();
    watch_->Started = Clock::now();
    watch_->Running = true;
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard<std::mutex> hold(watch_->Lock);
    watch_->Running = false;
  }

 private:
  Watch* watch_ = nullptr;
};

const bool kInstalled = [] {
  testing::AddGlobalTestEnvironment(new RegistryFirst);
  testing::UnitTest::GetInstance()->listeners().Append(new EndLeftBattles);
  testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog);
  return true;
}();

}  // namespace
