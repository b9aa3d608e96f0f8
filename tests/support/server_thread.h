#pragma once
// The test server on a thread of its own while the client program runs in
// its own process.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "tests/support/client_run.h"
#include "testserver/lockstep_host.h"
#include "testserver/testserver.h"

namespace testsupport {

// The returning player of the test server's account table logs in (role
// 10003 reaches the game stage about a second later); a road's own lines
// follow from 900 ms on. The road holds at 900 ms until the server has
// answered the entry request: on a loaded machine the stepped frames can run
// far ahead of the server's thread, and what the server sends at the entry
// (items, points, lists) would otherwise arrive after the road's clicks.
inline constexpr const char* kReturningPlayerLogin =
    "300 key Space\n"
    "500 text veteran\n"
    "600 key Tab\n"
    "700 text secret2\n"
    "800 key Return\n"
    "900 wait server-answered-114\n";

// From 3000 ms to 4100 ms of a road: the inventory opened with its button,
// turned to bag 3 and its scroll bar's thumb dragged to the end; the last
// row of the bag then lies at y 331, its first cell at x 249 and the others
// 40 pixels apart.
inline constexpr const char* kBag3AtItsEnd =
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 350 179\n"
    "3450 click 350 179\n"  // the tab of bag 3
    "3900 move 442 227\n"
    "3950 down 442 227\n"  // the scroll bar's thumb dragged to the end
    "4000 move 442 300\n"
    "4050 move 442 420\n"
    "4100 up 442 420\n";

// From 3000 ms to 4500 ms of a road: the inventory opened, bag 3 shown and
// the medicine of its first cell dragged onto the first shortcut slot; the
// mouse then rests away from the bar for the shot "bound.bmp".
inline constexpr const char* kMedicineOntoTheFirstSlot =
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 350 179\n"
    "3450 click 350 179\n"  // the tab of bag 3
    "3800 shot bag3.bmp\n"
    "3900 move 249 211\n"
    "3950 down 249 211\n"  // the medicine of the first cell ...
    "4000 move 230 400\n"
    "4050 move 208 556\n"
    "4100 up 208 556\n"  // ... onto the first shortcut slot
    "4300 move 600 300\n"
    "4500 shot bound.bmp\n";

class ServerThread {
 public:
  // after_poll, when given, runs on the server's thread after every poll:
  // a test reacts there to what the client has done so far. With lockstep
  // the thread also listens on a lockstep socket of its own (ClockOptions)
  // and acknowledges a client's frame report only after the poll and
  // after_poll that follow it: a client on that socket finds, at its next
  // frame, every answer to what it sent and every cue its screenshots
  // called for, however far behind a loaded machine leaves this thread.
  // The server's clock then follows the client's frames as well (unless the
  // test keeps its own): its timers (the walkers' steps, the times its
  // requests are stamped with) fall due on the client's clock, which runs
  // as fast as the frames are computed. With inStep, the clients on the
  // lockstep keep their clocks in step (TLockstepHost::InStep).
  explicit ServerThread(testserver::TestServer& server, std::function<void()> after_poll = {},
                        bool lockstep = false, bool inStep = false)
      : server_(server), after_poll_(std::move(after_poll)) {
    host_.InStep = inStep;
    if (lockstep) {
      static std::atomic<int> made{0};
      const std::string path = (std::filesystem::temp_directory_path() /
                                ("qel-lockstep-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(made++)))
                                   .string();
      if (host_.Listen(path)) {
        lockstepPath_ = path;
        server_.Lockstep = &host_;
        if (!server_.Clock) {
          const uint32_t start = plat::TickMs();
          server_.Clock = [this, start] {
            return start + static_cast<uint32_t>(host_.AdvancedMs());
          };
          ownClock_ = true;
        }
      }
    }
    thread_ = std::thread([this] {
      while (!stop_) {
        server_.Poll(5);
        if (after_poll_) after_poll_();
        host_.Ack();
      }
    });
  }
  ~ServerThread() { Join(); }
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  void Join() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (server_.Lockstep == &host_) server_.Lockstep = nullptr;
    if (ownClock_) server_.Clock = nullptr;
    ownClock_ = false;
  }
  // The client options that put a client on this thread's lockstep, or the
  // stepped clock alone (at the wall clock's pace) when the socket could not
  // be made.
  std::vector<std::string> ClockOptions() const {
    if (lockstepPath_.empty()) return {"--stepped-clock"};
    return {"--stepped-clock", "--lockstep", lockstepPath_};
  }

 private:
  testserver::TestServer& server_;
  std::function<void()> after_poll_;
  testserver::TLockstepHost host_;
  std::string lockstepPath_;
  bool ownClock_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A poll callback for a ServerThread: once the server has handled a request
// of a new code it writes the file "server-answered-<code>" into folder (its
// answers are sent by then), which a road's "wait" step holds for.
inline std::function<void()> AnswerMarker(testserver::TestServer& server,
                                          std::filesystem::path folder) {
  return
      [&server, folder = std::move(folder), marked = size_t{0}, codes = std::set<int>{}]() mutable {
        const auto& log = server.Requests();
        for (; marked < log.size(); ++marked)
          if (codes.insert(log[marked].code).second)
            std::ofstream(folder / ("server-answered-" + std::to_string(log[marked].code)));
      };
}

// Runs the installed client in folder against server (polled on its own
// thread, after_poll after each poll) with the script file and frame count
// given, and answers its exit status. Every clock of the client is stepped
// by its frames (20 ms a frame): the road's times are frame times, and a
// game clock running on the wall would, on a loaded machine, pass the
// battle's and the server's timers far ahead of the road's clicks. The
// client is on the server thread's lockstep as well: a window the server's
// answer opens is there at the next frame, not frames later while a loaded
// machine keeps the server's thread waiting, and the frames run as fast as
// they are computed, the server's clock with them.
// The server's answers are marked in folder (AnswerMarker): a road's
// "wait server-answered-1" holds its next steps until the login's answer is
// on its way, however far the frames ran ahead meanwhile.
inline int RunClientWithServer(const std::filesystem::path& folder, testserver::TestServer& server,
                               const std::string& script, int frames,
                               std::function<void()> after_poll = {},
                               const std::vector<std::pair<std::string, std::string>>& env = {}) {
  ServerThread thread(
      server,
      [mark = AnswerMarker(server, folder), after = std::move(after_poll)] {
        mark();
        if (after) after();
      },
      true);
  std::vector<std::string> args = {"-gwsip",  "127.0.0.1", "-gwsport", std::to_string(server.Port()),
                                   "--script", script,      "--frames", std::to_string(frames)};
  for (std::string& o : thread.ClockOptions()) args.push_back(std::move(o));
  const int status = RunClient(folder, args, env);
  thread.Join();
  return status;
}

// Runs two installed clients at once, in folders a and b, each on its own
// "road.txt" for the frames given, against server: both folders get the
// server's answer marks, and marks (if any) runs after each poll for the
// pair's own. Their clocks keep in step on the lockstep, so that a road's
// wait for the other's step never outlasts its limit while the other
// starts. Answers the two exit statuses, a's first.
inline std::pair<int, int> RunTwoClientsWithServer(const std::filesystem::path& a,
                                                   const std::filesystem::path& b,
                                                   testserver::TestServer& server, int frames,
                                                   std::function<void()> marks = {}) {
  int statusA = -1, statusB = -1;
  ServerThread thread(
      server,
      [markA = AnswerMarker(server, a), markB = AnswerMarker(server, b),
       marks = std::move(marks)]() mutable {
        markA();
        markB();
        if (marks) marks();
      },
      true, true);
  std::vector<std::string> args = {"-gwsip",   "127.0.0.1", "-gwsport", std::to_string(server.Port()),
                                   "--script", "road.txt",  "--frames", std::to_string(frames)};
  for (std::string& o : thread.ClockOptions()) args.push_back(std::move(o));
  std::thread second([&] { statusB = RunClient(b, args); });
  statusA = RunClient(a, args);
  second.join();
  thread.Join();
  return {statusA, statusB};
}

// The older name of the same run.
inline int RunSteppedClientWithServer(const std::filesystem::path& folder,
                                      testserver::TestServer& server, const std::string& script,
                                      int frames, std::function<void()> after_poll = {}) {
  return RunClientWithServer(folder, server, script, frames, std::move(after_poll));
}

// Cues a test server sends in order, each once the client's screenshot
// before it exists: `Poll` is a run's after-poll step, `Sent` how many went.
template <class Cue>
class ShotCues {
 public:
  ShotCues(std::filesystem::path folder, std::vector<std::pair<const char*, Cue>> cues,
           std::function<void(Cue)> send)
      : folder_(std::move(folder)), cues_(std::move(cues)), send_(std::move(send)) {}
  void Poll() {
    if (next_ >= cues_.size() || !std::filesystem::exists(folder_ / cues_[next_].first)) return;
    send_(cues_[next_++].second);
  }
  size_t Sent() const { return next_; }
  size_t Size() const { return cues_.size(); }

 private:
  std::filesystem::path folder_;
  std::vector<std::pair<const char*, Cue>> cues_;
  std::function<void(Cue)> send_;
  size_t next_ = 0;
};

// The requests of one code (and sub-code, when not -1), in arrival order.
inline std::vector<std::string> Bodies(const std::vector<testserver::LoggedRequest>& log, int code,
                                       int sub = -1) {
  std::vector<std::string> out;
  for (const auto& r : log)
    if (r.code == code && (sub == -1 || r.sub == sub)) out.push_back(r.body);
  return out;
}

// What a road that did not get where it should leaves to read: the
// client's own log, the codes of the requests the server saw, in order, and
// where the client was when the watchdog killed it.
inline std::string RoadTrace(const std::filesystem::path& folder,
                             const testserver::TestServer& server) {
  std::string out = "client log:\n" + ReadAll(LogFile(folder, "Log_")) + "requests:";
  for (const auto& r : server.Requests())
    out += " " + std::to_string(r.code) + (r.sub >= 0 ? "/" + std::to_string(r.sub) : "");
  if (std::filesystem::exists(WatchdogFile(folder)))
    out += "\nwatchdog:\n" + ReadAll(WatchdogFile(folder));
  return out;
}

// The client has entered the game stage: its scene-ready request (114) has
// come. What a test sends the game stage waits for this rather than for a
// road's screenshot, which on a loaded machine can come before the entry.
inline bool SceneReady(const testserver::TestServer& server) {
  for (const auto& r : server.Requests())
    if (r.code == 114) return true;
  return false;
}

}  // namespace testsupport
