// The town services away from town in the real program, headless against
// the test server. The portable kiosks: the server's role data puts the
// bank, express and escort kiosks in bag 3's first cells, and each, used
// from the inventory, opens its menu, whose row sends its request and
// closes the menu. The server takes each used item out of the bag, so the
// kiosks are used from the last cell back, each leaving the cells before
// it as they were. The retreat master: his menu opens the offline
// self-study window; his second answer asks the safe box's code to end
// the rent, and the code typed when the box was taken travels to the
// server twice without ever reaching a log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/service_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Rt = sampledata::SampleTownRetreatSpot;

// The inventory's bag 3 (its tab at (350, 179)); the kiosks stand in its
// cells 0..2 at y 211, from x 249, 40 pixels apart. A kiosk's menu stands
// at (92, 12): row r at y 112 + 28 r, its text from x 172.
std::string OpenBag3(int t) {
  return std::to_string(t) + " move 778 150\n" + std::to_string(t + 50) + " click 778 150\n" +
         std::to_string(t + 300) + " move 350 179\n" + std::to_string(t + 350) +
         " click 350 179\n";
}
std::string UseCell(int t, int cell) {
  const std::string x = std::to_string(249 + 40 * cell);
  return std::to_string(t) + " move " + x + " 211\n" + std::to_string(t + 50) + " click " + x +
         " 211 3\n";
}
std::string MenuRow(int t, int row) {
  const std::string y = std::to_string(112 + 28 * row);
  return std::to_string(t) + " move 200 " + y + "\n" + std::to_string(t + 50) + " click 200 " +
         y + "\n" + std::to_string(t + 200) + " move 700 560\n";
}

TEST(ServiceKiosksE2E, EachKioskInTheBagOpensItsMenuWhoseRowSendsItsRequest) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "2500 shot start.bmp\n"
      << OpenBag3(3000)
      // The bag's view stepped back to its first row (the up arrow at (444,
      // 203)), as the demo does after its earlier steps.
      << "3400 move 444 203\n3420 click 444 203\n3500 click 444 203\n"
      << UseCell(3600, 2) << "4200 shot escort.bmp\n"
      << MenuRow(4300, 1)  // 2. 请问有托运给我的物品吗?
      << "4700 shot escort-closed.bmp\n"
      << OpenBag3(5000) << UseCell(5600, 1) << "6200 shot express.bmp\n"
      << MenuRow(6300, 4)  // 5. 查询已寄放物品
      << OpenBag3(7000) << UseCell(7600, 0) << "8200 shot bank.bmp\n"
      << MenuRow(8300, 1)  // 2. 我想提领一些现金.
      << "9000 close\n";
  ASSERT_TRUE(server.Start(0));
  bool given = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 800, [&] {
    if (given || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    given = true;
    server.SendServiceCue(testserver::TServiceCue::Kiosks);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 158, 40), std::vector<std::string>{std::string("\x9E\x28", 2)})
      << "the express's deposited goods asked once";
  EXPECT_EQ(Bodies(log, 62), std::vector<std::string>{std::string("\x3E", 1)})
      << "the escort's received goods asked once";
  EXPECT_EQ(Bodies(log, 35).size(), 1u) << "the bank's list asked once";

  // Each menu stands over the screen's middle with its title; a chosen row
  // closes it.
  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string escort = ReadAll(dir.path() / "escort.bmp");
  const std::string closed = ReadAll(dir.path() / "escort-closed.bmp");
  ASSERT_GT(escort.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, escort, 170, 110, 300, 200), 5000) << "the escort menu";
  EXPECT_GT(ChangedPixels(escort, closed, 170, 110, 300, 200), 5000) << "the menu closed";
  for (const char* shot : {"express.bmp", "bank.bmp"})
    EXPECT_GT(ChangedPixels(closed, ReadAll(dir.path() / shot), 170, 110, 300, 200), 5000)
        << shot;
}

// The retreat master's answers: 17 pixels apart from y 337.
constexpr int AnswerY(int i) {
  return 337 + 17 * i;
}

TEST(ServiceKiosksE2E, TheRetreatMasterOpensTheSelfStudyAndTheSafeBoxCodeNeverReachesALog) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  const std::string code = "7531";
  const std::string answer1 = std::to_string(AnswerY(0)), answer2 = std::to_string(AnswerY(1));
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin
      << "2500 shot start.bmp\n"  // the server puts the player before the master
         "4000 move 330 " << answer1 << "\n"
         "4100 click 330 " << answer1 << "\n"
         "4300 move 700 560\n"
         "4800 shot study.bmp\n"
         "4900 move 540 103\n"
         "4950 click 540 103\n"  // the window's close button
         "5200 move 700 560\n"
         "5400 shot study-closed.bmp\n"  // the safe box's application comes
         "6200 text " << code << "\n"
         "6400 key Return\n"
         "6800 shot applied.bmp\n"  // back before the master
         "8000 move 330 " << answer2 << "\n"
         "8100 click 330 " << answer2 << "\n"
         "8300 move 700 560\n"
         "8800 shot stop-code.bmp\n"
         "8900 text " << code << "\n"
         "9100 key Return\n"
         "9600 shot stopped.bmp\n"
         "9700 close\n";
  ASSERT_TRUE(server.Start(0));
  int step = 0;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900, [&] {
    const char* const due[] = {"start.bmp", "study-closed.bmp", "applied.bmp"};
    if (step >= 3 || !std::filesystem::exists(dir.path() / due[step])) return;
    if (step == 1)
      server.SendServiceCue(testserver::TServiceCue::SafeBoxApply);
    else
      server.SendServiceCue(testserver::TServiceCue::RetreatMaster);
    ++step;
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The self-study window stood in the middle and closed with its button.
  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string study = ReadAll(dir.path() / "study.bmp");
  const std::string studyClosed = ReadAll(dir.path() / "study-closed.bmp");
  ASSERT_GT(study.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, study, 240, 100, 270, 270), 20000) << "the self-study window";
  EXPECT_GT(ChangedPixels(study, studyClosed, 240, 100, 270, 270), 20000) << "closed";

  // The code went out with the application and again with the rent's end,
  // on the wire only.
  const auto& log = server.Requests();
  const std::string withCode = std::string(1, static_cast<char>(code.size())) + code;
  const std::vector<std::string> applied = Bodies(log, 153, 36);
  const std::vector<std::string> stopped = Bodies(log, 153, 44);
  ASSERT_EQ(applied.size(), 1u);
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_EQ(applied[0], std::string("\x99\x24", 2) + withCode);
  EXPECT_EQ(stopped[0], std::string("\x99\x2C", 2) + withCode);
  for (const auto& r : log) EXPECT_EQ(r.fields.find(code), std::string::npos) << r.fields;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path() / "log", ec)) {
    if (e.is_regular_file()) {
      EXPECT_EQ(ReadAll(e.path()).find(code), std::string::npos) << e.path();
    }
  }
}

// The porter: the command panel (its button at (778, 213)) on its actions
// tab (311, 193), whose slot 24 (253, 346) is the porter's command; his
// menu's first line (345, 262) carries to the storage. The porter window
// stands at (150, 30): bag 4's tab at (404, 179), its first cell at
// (247, 210), the close button at (598, 103); the question's OK at
// (354, 299).
TEST(ServiceKiosksE2E, AHiredPorterStoresHisStackInTheStorageAfterTheFeeAnswer) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin
      << "2500 shot start.bmp\n"  // the server hands over the ore
         "4000 move 778 213\n4050 click 778 213\n"
         "4400 move 311 193\n4450 click 311 193\n"
         "4800 move 253 346\n4850 click 253 346\n"
         "5400 shot menu.bmp\n"
         "5500 move 345 262\n5550 click 345 262\n"
         "6000 shot porter.bmp\n"
         "6100 move 404 179\n6150 click 404 179\n"
         "6400 move 247 210\n6450 click 247 210\n"
         "7200 shot fee.bmp\n"
         "7300 move 354 299\n7350 click 354 299\n"
         "7600 move 598 103\n7650 click 598 103\n"
         "7900 move 700 560\n"
         "8200 shot hired.bmp\n"
         "14000 shot stored.bmp\n"
         "14100 close\n";
  ASSERT_TRUE(server.Start(0));
  bool cued = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1500, [&] {
    if (cued || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    server.SendServiceCue(testserver::TServiceCue::PorterGoods);
    cued = true;
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string menu = ReadAll(dir.path() / "menu.bmp");
  const std::string porter = ReadAll(dir.path() / "porter.bmp");
  const std::string hired = ReadAll(dir.path() / "hired.bmp");
  ASSERT_GT(hired.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(menu, porter, 150, 30, 475, 384), 40000) << "the porter window";
  EXPECT_GT(ChangedPixels(porter, hired, 150, 30, 475, 384), 40000) << "closed";

  // The fee asked for the ore, then the porter's round stored a stack of
  // fifty (34, sub-code 0: code, value, grade, count).
  const auto& log = server.Requests();
  const std::string ore = Bodies(log, 153, 39).empty() ? "" : Bodies(log, 153, 39)[0];
  EXPECT_EQ(ore, std::string("\x99\x27\x78\xAC\x00\x00\xC8", 7));
  const std::vector<std::string> stored = Bodies(log, 34);
  ASSERT_EQ(stored.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(stored[0].substr(0, 9), std::string("\x22\x00\x78\xAC\x00\x00\xC8\x32\x00", 9));
}

}  // namespace
