// A test that hangs ends its shard with its own name, however slow the
// machine: the limit is per test, not per shard, so a machine with fewer
// cores (and so longer shards) meets it no sooner than a fast one.
//
// QEL_TEST_TIMEOUT_S sets the limit in seconds (900 unless set; 0 turns the
// watchdog off, for a debugger). The slowest test takes about a minute and a
// half under the sanitizers on a loaded machine, and every test that starts
// the client has the client's own watchdog (tests/support/client_run.h)
// below this one, so this limit only catches a test that hangs in the test
// program itself: a wait on a thread, a socket or a loop that never ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using WatchdogClock = std::chrono::steady_clock;

// What the watch thread reads. It is never freed: the thread runs until the
// process ends, past the test framework's own teardown of its listeners.
struct WatchState {
  std::chrono::seconds limit{0};
  std::mutex mutex;
  std::condition_variable wake;
  std::string name;
  WatchdogClock::time_point started{};
  bool running = false;
};

[[noreturn]] void Watch(WatchState* state) {
  std::unique_lock<std::mutex> lock(state->mutex);
  for (;;) {
    state->wake.wait_for(lock, std::chrono::seconds(1));
    if (!state->running || WatchdogClock::now() - state->started < state->limit) continue;
    // The message goes out in one write, beside the test framework's own
    // lines: the shard's log is what the runner shows of a failed shard.
    const std::string line = "[  FAILED  ] " + state->name + ": the test watchdog ended it after " +
                             std::to_string(state->limit.count()) + " s (QEL_TEST_TIMEOUT_S)\n";
    (void)!write(STDOUT_FILENO, line.data(), line.size());
    _exit(124);
  }
}

class TestWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit TestWatchdog(WatchState* state) : state_(state) {}

  void OnTestStart(const testing::TestInfo& info) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->name = std::string(info.test_suite_name()) + "." + info.name();
    state_->started = WatchdogClock::now();
    state_->running = true;
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->running = false;
  }

 private:
  WatchState* state_;
};

std::chrono::seconds WatchdogLimit() {
  const char* text = std::getenv("QEL_TEST_TIMEOUT_S");
  if (text == nullptr || *text == '\0') return std::chrono::seconds(900);
  char* end = nullptr;
  const long seconds = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || seconds < 0) {
    std::fprintf(stderr, "QEL_TEST_TIMEOUT_S=%s is not a number of seconds: 900 s it is\n", text);
    return std::chrono::seconds(900);
  }
  return std::chrono::seconds(seconds);
}

const bool kWatchdogInstalled = [] {
  const std::chrono::seconds limit = WatchdogLimit();
  if (limit.count() == 0) return true;
  static WatchState* const state = new WatchState;
  state->limit = limit;
  std::thread(Watch, state).detach();
  testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(state));
  return true;
}();

}  // namespace
