// Map item NPCs in the real program, headless against the test server: the
// returning player is put at the town's entry among campfires, a sand castle
// and three resource areas (184/20, 25, 90 and 189/2); the seed field left
// of him is his own. The mouse over the field names its resource, a click
// starts a work cycle (160/4), and the server's result (189/6) brings the
// seed with its notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "platform/le_bytes.h"
#include "testserver/item_npc_answers.h"
#include "testserver/testserver.h"

// Switched off until the sample data writes each menu picture once: the
// coordinates and bodies below have not yet been seen passing.
namespace {

using namespace testsupport;

// The field covers (250, 350) once the role stands at the town's entry.
const std::string kFieldRoad =
    "3000 move 700 560\n"
    "3100 shot start.bmp\n"
    "4700 shot npcs.bmp\n"
    "4800 move 250 350\n"
    "5200 shot hover.bmp\n"
    "5300 click 250 350\n"
    "6300 move 700 560\n"
    "6500 shot worked.bmp\n"
    "6600 close\n";

TEST(ItemNpcE2E, TheOwnFieldAmongCampfiresIsNamedAndWorkedWithAClick) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFieldRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] {
    if (placed || !SceneReady(server) || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    placed = true;
    server.SendItemNpcs();
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string start = ReadAll(dir.path() / "start.bmp"), npcs = ReadAll(dir.path() / "npcs.bmp"),
                    hover = ReadAll(dir.path() / "hover.bmp"), worked = ReadAll(dir.path() / "worked.bmp");
  for (const std::string* shot : {&start, &npcs, &hover, &worked}) ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The field stands where the mouse goes, and its name shows under the
  // mouse only while it is there.
  EXPECT_GT(ChangedPixels(start, npcs, 200, 300, 100, 100), 500) << "the field on the map";
  EXPECT_GT(ChangedPixels(npcs, hover, 150, 250, 250, 150), 50) << "the field's name under the mouse";

  // One work cycle of the field: kind 4 (farming) at area 31, step 1.
  const std::vector<std::string> work = Bodies(server.Requests(), 160, 4);
  ASSERT_EQ(work.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_GE(work[0].size(), 16u);
  EXPECT_EQ(static_cast<uint8_t>(work[0][6]), 4) << "farming";
  EXPECT_EQ(static_cast<uint8_t>(work[0][7]), 1) << "the first step";
  // The harvest's notice in the log at the top left.
  EXPECT_GT(ChangedPixels(hover, worked, 0, 60, 400, 80), 50) << "the seed's notice";
}

// The status window opened and turned to the advanced-skill list, its
// seventh page: back to the first page (the window keeps the page it was
// left on), then six pages on; a shot, and the window closed again. Ends
// 5300 ms after `at`.
std::string AdvancedSkillPage(int at, const char* shot) {
  std::string road;
  const auto line = [&](int t, const std::string& what) { road += std::to_string(at + t) + " " + what + "\n"; };
  line(0, "move 778 91");
  line(50, "click 778 91");  // the status window's system button
  for (int k = 0; k < 15; ++k) {
    const char* arrow = k < 9 ? "434 135" : "508 135";  // previous page, then next page
    line(400 + 300 * k, std::string("move ") + arrow);
    line(450 + 300 * k, std::string("click ") + arrow);
  }
  line(4700, "move 700 560");
  line(4900, std::string("shot ") + shot);
  line(5000, "move 590 108");
  line(5050, "click 590 108");  // its close button
  line(5300, "move 700 560");
  return road;
}

// The levels road: the advanced-skill list before work; the inventory
// opened (the server's picks come once it is open), bag 3 turned to its
// end, the last row's mining pick used (right button), the own mine
// clicked with it; the work goes on in steps (one each 8 s) until the
// server closes the mine; then the list again.
std::string LevelsRoad() {
  std::string road = "2000 move 700 560\n2100 shot start.bmp\n";
  road += AdvancedSkillPage(2600, "before.bmp");  // to 7900
  road +=
      "8000 move 778 150\n"
      "8050 click 778 150\n"  // the inventory button
      "8200 shot bag-open.bmp\n"
      "8400 move 350 179\n"
      "8450 click 350 179\n"  // the tab of bag 3
      "8900 move 442 227\n"
      "8950 down 442 227\n"  // the scroll bar's thumb dragged to the end
      "9000 move 442 300\n"
      "9050 move 442 420\n"
      "9100 up 442 420\n"
      "9500 shot bag.bmp\n"
      "9600 move 249 331\n"
      "9650 click 249 331 3\n"  // the pick in the last row
      "10000 move 440 320\n"
      "10400 shot mine.bmp\n"
      "10500 click 440 320\n"  // the own mine
      "19000 shot working.bmp\n"
      "19600 move 700 560\n"
      "20000 shot stopped.bmp\n";
  road += AdvancedSkillPage(20500, "after.bmp");
  road += "26000 close\n";
  return road;
}

TEST(ItemNpcE2E, WorkAtTheOwnMineWithAPickRaisesTheLevelInTheAdvancedSkillList) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << LevelsRoad();
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  bool placed = false, picked = false, closed = false;
  size_t stepsBeforeClosing = 0;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1450, [&] {
    if (!placed && SceneReady(server) && std::filesystem::exists(dir.path() / "start.bmp")) {
      placed = true;
      server.SendLifeSkillLevels();
    }
    if (placed && !picked && std::filesystem::exists(dir.path() / "bag-open.bmp")) {
      picked = true;
      server.SendLifeSkillPicks();
    }
    if (placed && !closed && std::filesystem::exists(dir.path() / "working.bmp")) {
      closed = true;
      stepsBeforeClosing = Bodies(server.Requests(), 160, 4).size();
      server.CloseOwnMine();
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> shots;
  for (const char* name : {"start.bmp", "before.bmp", "bag.bmp", "mine.bmp", "working.bmp", "stopped.bmp", "after.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }

  // The work: kind 3 (mining) at the own mine with the pick, step 1, then
  // a further step 8 s later; the closed mine ends it: nothing after.
  const std::vector<std::string> work = Bodies(server.Requests(), 160, 4);
  ASSERT_EQ(work.size(), 2u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(stepsBeforeClosing, work.size()) << "no step once the mine closed";
  for (size_t k = 0; k < work.size(); ++k) {
    ASSERT_GE(work[k].size(), 16u);
    EXPECT_EQ(static_cast<uint8_t>(work[k][6]), 3) << "mining";
    EXPECT_EQ(static_cast<uint8_t>(work[k][7]), k + 1) << "step";
    EXPECT_EQ(lebytes::U16(lebytes::Bytes(work[k]), 8), testserver::kMiningPick) << "the pick";
  }
  // The list's first row (mining sun) shows another level after the work,
  // the other rows the same.
  EXPECT_GT(ChangedPixels(shots[1], shots[6], 470, 182, 40, 16), 5) << "the raised level";
  EXPECT_EQ(ChangedPixels(shots[1], shots[6], 470, 199, 40, 51), 0) << "the other skills' levels";
}

}  // namespace
