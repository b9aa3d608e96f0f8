// The escort agency in the real program, headless against the test server:
// at the town's agency the menu leads to a cart job, whose list comes from
// the server and whose first row is taken; a second visit consigns the
// first piece of the equipment bag after the fee question and the name;
// a second client, with goods waiting for it, collects a Shift range of
// its received-goods list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Es = sampledata::SampleTownEscortSpots;

// The NPC dialogue's answers: 15 pixels a row, 2 between, the first at
// y 330 of the screen.
constexpr int kAnswerX = 330;
constexpr int AnswerY(int i) {
  return 337 + 17 * i;
}

// The scene-ready requests (114) so far: a client's entry makes two.
size_t Entries(const testserver::TestServer& server) {
  const auto& log = server.Requests();
  return static_cast<size_t>(
      std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 114; }));
}

// Puts the role at the agency as its game stage is entered (the entering-th
// scene-ready request); before, goods wait for it when asked.
struct AgencyVisit {
  testserver::TestServer& server;
  size_t entering = 1;
  bool withGoods = false;
  bool placed = false;
  void operator()() {
    if (placed || Entries(server) < entering) return;
    placed = true;
    if (withGoods) server.SendEscortCue(testserver::TEscortCue::GoodsArrive);
    server.SendSceneChange(3300, Es::kAgencyX + 10, Es::kAgencyY + 10, 4);
  }
};

bool Has(const std::vector<testserver::LoggedRequest>& log, int code) {
  return std::any_of(log.begin(), log.end(), [code](const auto& r) { return r.code == code; });
}

TEST(EscortE2E, ACartJobIsChosenFromTheServersListAndTaken) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  // The agency's menu, its first answer (a job), then the cart; the job
  // list (250, 100) shows its first row at y 154.
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin
      << "2500 shot arrive.bmp\n"
         "5500 shot escort-menu.bmp\n"
         "5600 move 330 337\n"
         "5700 click 330 337\n"
         "6200 shot escort-kinds.bmp\n"
         "6300 move 330 354\n"
         "6400 click 330 354\n"
         "7100 move 700 560\n"
         "7200 shot escort-jobs.bmp\n"
         "7300 move 320 156\n"
         "7400 click 320 156\n"
         "7700 move 700 560\n"
         "8300 shot escort-taken.bmp\n"
         "8400 close\n";
  AgencyVisit visit{server};
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700, [&] { visit(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 64), std::vector<std::string>{std::string("\x40\x03", 2)});
  const std::vector<std::string> taken = Bodies(log, 67);
  ASSERT_EQ(taken.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(taken[0].substr(0, 6), std::string("\x43\x03\xE8\x03\x00\x00", 6));
  // The job list's window over the town, gone once the job is taken.
  const std::string jobs = ReadAll(dir.path() / "escort-jobs.bmp");
  const std::string after = ReadAll(dir.path() / "escort-taken.bmp");
  ASSERT_FALSE(jobs.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_GT(ChangedPixels(jobs, after, 250, 100, 411, 368), 1000);
}

TEST(EscortE2E, AConsignmentReachesAnotherClientWhoCollectsAShiftRange) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  // The menu's second answer opens the consignment window (150, 30); the
  // first slot of the equipment bag lies at (229, 192). The fee question
  // answers yes; the name goes to the drop-down dialog.
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin
      << "2500 shot arrive.bmp\n"
         "5500 move 330 354\n"
         "5600 click 330 354\n"
         "6100 shot consign-window.bmp\n"
         "6200 move 247 210\n"
         "6300 click 247 210\n"
         "6700 move 700 560\n"
         "6800 shot consign-fee.bmp\n"
         "6900 move 330 337\n"
         "7000 click 330 337\n"
         "7400 text Tester\n"
         "7500 key Return\n"
         "8000 move 700 560\n"
         "8100 shot consign-sent.bmp\n"
         "8200 close\n";
  AgencyVisit visit{server};
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 650, [&] { visit(); }), 0)
      << RoadTrace(dir.path(), server);
  const std::vector<std::string> consigned = Bodies(server.Requests(), 61);
  ASSERT_EQ(consigned.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(consigned[0].substr(0, 8), std::string("\x3D\x06Tester", 8));
  EXPECT_EQ(static_cast<uint8_t>(consigned[0].back()), 1) << "one piece";

  // The second client: goods from another player wait as well; the
  // received list (250, 100) shows its rows from y 180, 15 apart.
  TempDir second;
  CopySampleData(second.path());
  InstallClient(second.path());
  std::ofstream(second.path() / "road.txt")
      << kReturningPlayerLogin
      << "2500 shot arrive.bmp\n"
         "5500 move 330 371\n"
         "5600 click 330 371\n"
         "6300 move 320 182\n"
         "6400 click 320 182\n"
         "6500 move 320 212\n"
         "6600 click 320 212 Shift\n"
         "6800 move 700 560\n"
         "6900 shot goods-selected.bmp\n"
         "7000 move 455 425\n"
         "7100 click 455 425\n"
         "7500 move 700 560\n"
         "7600 shot goods-collected.bmp\n"
         "7700 close\n";
  AgencyVisit again{server, 3, true};
  ASSERT_EQ(RunSteppedClientWithServer(second.path(), server, "road.txt", 600, [&] { again(); }), 0)
      << RoadTrace(second.path(), server);
  EXPECT_EQ(ReadAll(LogFile(second.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_TRUE(Has(log, 62));
  const std::vector<std::string> collected = Bodies(log, 63);
  ASSERT_EQ(collected.size(), 1u) << RoadTrace(second.path(), server);
  EXPECT_EQ(collected[0].substr(2), std::string("\x01\x02\x03", 3));
}

}  // namespace
