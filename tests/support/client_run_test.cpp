// How the roads start the client: its folder, arguments, environment and
// exit status; nothing allocated between the start and the program; the
// watchdog's report on a program that does not end.
#include "tests/support/client_run.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <atomic>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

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

}  // namespace
