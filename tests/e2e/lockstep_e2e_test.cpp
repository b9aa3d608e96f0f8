// The headless demo's pace in the real programs: the test server program
// started with a lockstep socket and the client with the stepped clock on
// it. The client's frames run as fast as they are computed, and the
// server's timed moves fall due on the client's clock: a battle the server
// opens 30 s of game time after the entry is on the screen at 36 s of game
// time however fast those 36 s were played.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

// The test server program beside the client, started in folder with its
// output into server.log there, killed with the test.
class ServerProgram {
 public:
  ServerProgram(const fs::path& folder, std::vector<std::string> args) : folder_(folder) {
    const std::string exe = (BuiltClient().parent_path() / "qel_testserver").string();
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, (folder / "server.log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ServerProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;

  // The port the server reports once it listens; 0 when it ended or did not
  // report within a minute.
  int Port() const {
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
      std::smatch m;
      const std::string log = ReadAll(folder_ / "server.log");
      if (std::regex_search(log, m, listening)) return std::stoi(m[1]);
      if (waitpid(pid_, nullptr, WNOHANG) != 0) return 0;
      usleep(2000);  // the start-up's poll, not a wait for the client's work
    }
    return 0;
  }
  std::string Log() const { return ReadAll(folder_ / "server.log"); }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
};

constexpr const char* kLogin =
    "300 key Space\n"
    "500 text veteran\n"
    "600 key Tab\n"
    "700 text secret2\n"
    "800 key Return\n";

}  // namespace

TEST(LockstepE2E, TheServersTimedBattleFallsDueOnTheClientsFrameClock) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  // Town at 20 s; the battle opens 30 s after the entry (about 1 s), so it
  // fills the field at 36 s, and no clock of the server's ends it while the
  // player has not played it out: it still does at 46 s.
  std::ofstream(dir.path() / "road.txt") << kLogin << "20000 shot town.bmp\n"
                                         << "36000 shot battle.bmp\n"
                                         << "46000 shot battle-later.bmp\n"
                                         << "46100 close\n";
  ServerProgram server(dir.path(), {"--port", "0", "--lockstep", "lockstep.sock",
                                    "--battle-after", "30000"});
  const int port = server.Port();
  ASSERT_NE(port, 0) << server.Log();
  const auto started = std::chrono::steady_clock::now();
  const int status = RunClient(dir.path(), {"-gwsip", "127.0.0.1", "-gwsport", std::to_string(port),
                                            "--script", "road.txt", "--frames", "2500",
                                            "--stepped-clock", "--lockstep", "lockstep.sock"});
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(status, 0) << server.Log();
  RecordProperty("wall_ms_for_36_s_of_game", static_cast<int>(wallSeconds * 1000));
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string battle = ReadAll(dir.path() / "battle.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(battle.size(), 800u * 600u * 3u);
  // The battle field's blue start cells of side 1 above the control bar.
  const int blue = CountNearColour(battle, 0, 0, 800, 420, 32, 100, 248, 24);
  EXPECT_GT(blue, 2000) << "no battle at 36 s of game time, after " << wallSeconds
                        << " s of wall time";
  EXPECT_LT(CountNearColour(town, 0, 0, 800, 420, 32, 100, 248, 24), blue / 10);
  const std::string later = ReadAll(dir.path() / "battle-later.bmp");
  ASSERT_GT(later.size(), 800u * 600u * 3u);
  EXPECT_GT(CountNearColour(later, 0, 0, 800, 420, 32, 100, 248, 24), blue / 2)
      << "the battle ended on its own before the player played it";
  // The client logged out through its own close: the server saw the whole
  // road's requests, the entry's scene-ready among them.
  EXPECT_NE(server.Log().find("114 scene-ready"), std::string::npos);
}

TEST(LockstepE2E, AMalformedOrUnreachableLockstepStopsTheClientAtOnce) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  const std::vector<std::vector<std::string>> cases = {
      {"--stepped-clock", "--lockstep"},                 // no socket named
      {"--lockstep", "lockstep.sock"},                   // without the stepped clock
      {"--stepped-clock", "--lockstep", "nobody.sock"},  // no server listens there
      {"--stepped-clock", "--wall-pace"},                // the wall's pace without a lockstep
  };
  for (const auto& args : cases) {
    std::vector<std::string> all = {"--frames", "50"};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_EQ(RunClient(dir.path(), all), 2) << args.back();
  }
}
