// How the roads start the client: its folder, arguments, environment and
// exit status; nothing allocated between the start and the program; the
// watchdog's report on a program that does not end; the test program's
// watchdog on a test that does not end.
#include "tests/support/client_run.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

// The sanitizers' allocation hooks; absent from a build without them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, size_t), void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace {

using namespace testsupport;

// A shell script standing in for the client.
void WriteProgram(const fs::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  fs::permissions(path, fs::perms::owner_all);
}

TEST(ClientRun, TheProgramRunsInItsFolderWithItsArgumentsAndTheChangedEnvironment) {
  TempDir dir;
  WriteProgram(dir.path() / "client",
               "{ pwd; echo \"$1|$2\"; echo \"video=$SDL_VIDEODRIVER audio=$SDL_AUDIODRIVER\"\n"
               "  echo \"added=$QEL_RUN_ADDED twice=$QEL_RUN_TWICE home=${HOME-unset}\"; } > seen.txt\n"
               "exit 3\n");
  const int status = RunClient(dir.path(), {"--frames", "two words"},
                               {{"QEL_RUN_ADDED", "yes"},
                                {"QEL_RUN_TWICE", "first"},
                                {"QEL_RUN_TWICE", "last"},
                                {"HOME", ""}});
  EXPECT_EQ(status, 3);
  EXPECT_EQ(ReadAll(dir.path() / "seen.txt"),
            fs::canonical(dir.path()).string() +
                "\n--frames|two words\nvideo=dummy audio=dummy\nadded=yes twice=last home=unset\n");
  EXPECT_EQ(RunClient(dir.path() / "missing", {}), -1);
}

// Allocations made by a process other than the test's own, counted in
// memory that a forked child shares with its parent.
std::atomic<int*> gChildAllocations{nullptr};
pid_t gTestPid = 0;

void CountChildAllocation(const volatile void*, size_t) {
  int* counter = gChildAllocations.load(std::memory_order_relaxed);
  if (counter && getpid() != gTestPid) __atomic_fetch_add(counter, 1, __ATOMIC_RELAXED);
}
void IgnoreFree(const volatile void*) {}

// The roads start the client while the test server's thread allocates. A
// started child that allocates before it runs the program can wait for ever
// on an allocator lock that thread held at the start (the sanitizers'
// allocator keeps it held in the child): the start may allocate nothing.
TEST(ClientRun, StartingTheProgramAllocatesNothingInTheChild) {
  if (!__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "needs the sanitizers' hooks";
  // Hooks stay for the process's life: installed once.
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(&CountChildAllocation, &IgnoreFree) != 0;
  ASSERT_TRUE(installed);
  void* page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  int* counter = static_cast<int*>(page);
  *counter = 0;
  TempDir dir;
  WriteProgram(dir.path() / "client", "exit 0\n");
  gTestPid = getpid();
  gChildAllocations = counter;
  // A variable the environment does not have yet: setting it in the child
  // would allocate.
  const int status = RunClient(dir.path(), {"--frames", "1"}, {{"QEL_RUN_FRESH_VARIABLE", "1"}});
  gChildAllocations = nullptr;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(__atomic_load_n(counter, __ATOMIC_RELAXED), 0);
  munmap(page, sizeof(int));
}

TEST(ClientRun, TheWatchdogKillsAProgramThatDoesNotEndAndKeepsWhereItWas) {
  TempDir dir;
  WriteProgram(dir.path() / "stuck", "exec sleep 1000\n");
  // Past its time at once: the report is made while the program still runs.
  EXPECT_EQ(RunProgram(dir.path(), dir.path() / "stuck", {}, {}, std::chrono::seconds(0)), -2);
  const std::string report = ReadAll(WatchdogFile(dir.path()));
  EXPECT_NE(report.find("program: "), std::string::npos) << report;
  EXPECT_NE(report.find("threads (id, state, waits in):\n  "), std::string::npos) << report;
}

// A test that hangs where no client's watchdog sees it: the test server's
// thread stuck in its poll step while the test joins it. It runs only as
// the probe of the test below, which starts this test program on it alone.
TEST(TestWatchdog, ProbeHangsInTheServersThread) {
  if (!std::getenv("QEL_WATCHDOG_PROBE")) GTEST_SKIP() << "the watchdog test's probe";
  testserver::TestServer server;
  std::atomic<bool> stuck{false};
  ServerThread thread(server, [&stuck] {
    stuck = true;
    while (true) pause();
  });
  while (!stuck) usleep(1000);
  thread.Join();
}

// The hung test ends its test program with a failure that names it, within
// the limit the program was given (QEL_TEST_WATCHDOG_SECONDS).
TEST(TestWatchdog, AHungTestEndsTheTestProgramWithAFailureNamingIt) {
  TempDir dir;
  const fs::path self = fs::read_symlink("/proc/self/exe");
  // A shell between, so that the probe's output lands in a file.
  WriteProgram(dir.path() / "probe",
               "exec \"" + self.string() +
                   "\" --gtest_filter=TestWatchdog.ProbeHangsInTheServersThread > out.txt 2>&1\n");
  const auto started = std::chrono::steady_clock::now();
  const int status = RunProgram(dir.path(), dir.path() / "probe", {},
                                {{"QEL_WATCHDOG_PROBE", "1"},
                                 {"QEL_TEST_WATCHDOG_SECONDS", "2"},
                                 {"GTEST_TOTAL_SHARDS", ""},
                                 {"GTEST_SHARD_INDEX", ""},
                                 // No gdb found: its stacks of the whole test program would
                                 // take the most of this test's time.
                                 {"PATH", "/nonexistent"}},
                                std::chrono::seconds(240));
  const auto took = std::chrono::steady_clock::now() - started;
  const std::string out = ReadAll(dir.path() / "out.txt");
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("[  FAILED  ] TestWatchdog.ProbeHangsInTheServersThread did not end"),
            std::string::npos)
      << out;
  // The report names where the threads waited.
  EXPECT_NE(out.find("threads (id, state, waits in):"), std::string::npos) << out;
  EXPECT_LT(took, std::chrono::seconds(200));
}

}  // namespace
