// The event drinking duel in the real program, headless against the test
// server: once the road's shot is taken the server turns the event counter
// to kind 3 and sends the event game's values, whose sum starts the duel
// (62); the player leaves the cup alone, the rival drinks his gauge full,
// and the duel reports its own outcome with the server's values. The event
// paper cutting (63), started the same way, reports its win.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The road ends two seconds after the report has come (the file
// "reported"): time for a second one.
constexpr const char* kDuelRoadAfterLogin =
    "5000 shot duel.bmp\n"
    "5020 wait reported\n"
    "7000 close\n";

// A poll step that writes the file "reported" into folder once the server
// has seen an event game report.
std::function<void()> MarkTheReport(testserver::TestServer& server, std::filesystem::path folder) {
  return [&server, folder = std::move(folder), marked = false]() mutable {
    if (marked) return;
    for (const auto& r : server.Requests())
      if (r.body.size() >= 2 && r.body[0] == '1' && r.body[1] == '|') marked = true;
    if (marked) std::ofstream(folder / "reported");
  };
}

TEST(EventDuelE2E, TheEventMessageStartsTheDuelWhichReportsItsOutcome) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kDuelRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.WineEventAfterShot = (dir.path() / "duel.bmp").string();
  std::vector<std::string> verdicts;
  server.OnMiniGameLog = [&](const std::string& line) { verdicts.push_back(line); };
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3100,
                                                [&, mark = MarkTheReport(server, dir.path())] {
                                                  server.StepMiniGames();
                                                  mark();
                                                });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // "1|", the values 0x0101, 2 and 3, and 1: the player lost.
  const std::string report("1|\x01\x01\x02\x00\x03\x00\x01", 9);
  const auto& log = server.Requests();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.body == report; }),
            1)
      << RoadTrace(dir.path(), server);
  EXPECT_NE(std::find(verdicts.begin(), verdicts.end(), "event game report, values 257 2 3: lost"),
            verdicts.end());
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "Log_")).find("is not built"), std::string::npos);
}

// The event paper cutting the same way: ten short holds after the two
// ready seconds cut every sheet, and the game tells the event it was won.
constexpr const char* kPaperRoadAfterLogin =
    "5000 shot paper.bmp\n"
    "8500 down 400 300\n"
    "8560 up 400 300\n"
    "8800 down 400 300\n"
    "8820 up 400 300\n"
    "9100 down 400 300\n"
    "9120 up 400 300\n"
    "9400 down 400 300\n"
    "9420 up 400 300\n"
    "9700 down 400 300\n"
    "9720 up 400 300\n"
    "10000 down 400 300\n"
    "10020 up 400 300\n"
    "10300 down 400 300\n"
    "10320 up 400 300\n"
    "10600 down 400 300\n"
    "10620 up 400 300\n"
    "10900 down 400 300\n"
    "10920 up 400 300\n"
    "11200 down 400 300\n"
    "11220 up 400 300\n"
    "11240 wait reported\n"
    "13000 close\n";

TEST(EventDuelE2E, TheEventPaperCuttingReportsItsWin) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPaperRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.PaperEventAfterShot = (dir.path() / "paper.bmp").string();
  std::vector<std::string> verdicts;
  server.OnMiniGameLog = [&](const std::string& line) { verdicts.push_back(line); };
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000,
                                                [&, mark = MarkTheReport(server, dir.path())] {
                                                  server.StepMiniGames();
                                                  mark();
                                                });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // "1|", the values 0x0101, 2 and 0, and 0: the player won.
  const std::string report("1|\x01\x01\x02\x00\x00\x00\x00", 9);
  const auto& log = server.Requests();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.body == report; }),
            1)
      << RoadTrace(dir.path(), server);
  EXPECT_NE(std::find(verdicts.begin(), verdicts.end(), "event game report, values 257 2 0: won"),
            verdicts.end());
}

}  // namespace
