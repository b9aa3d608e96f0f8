// Arranging the sea headquarters in the real program, headless against the
// test server: the server's answer to the officer's request (the zone data,
// the devices and the start, 194/1..3) opens the zone editor on map 9857
// with its build panel; the fort row arms it, a click on the island places
// the fort and OK saves the arrangement (166/1 with the device block). A
// second start is left with the panel's cancel button (166/3).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/sea_zone.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The panel stands at (520, 85): its fort row at y 130..155, OK at (546,
// 385) and the cancel button at (690, 385), 48 x 20 each. The editor's
// view starts at (6900, 3700): the screen point (200, 350) is the island's
// (7100, 4050).
const std::string kArrangeRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "3920 wait arranging-sent\n"
    "4600 shot editor.bmp\n"
    "4700 move 600 140\n"
    "4750 click 600 140\n"
    "4900 move 200 350\n"
    "5300 shot ghost.bmp\n"
    "5400 click 200 350\n"
    "5600 move 570 395\n"
    "5650 click 570 395\n"
    "5700 wait server-answered-166\n"
    "6300 shot saved.bmp\n"
    "6400 key Return\n"
    "6500 wait second-start-sent\n"
    "7200 move 714 395\n"
    "7250 click 714 395\n"
    "7800 shot left.bmp\n"
    "7900 close\n";

void SendArranging(testserver::TestServer& server, int32_t own) {
  for (const auto& [code, body] : testserver::SeaZoneAnswer(std::string("\xA6\x02", 2), own, server.SeaZone))
    server.SendToClient(code, body);
}

TEST(SeaZoneE2E, AnOfficerPlacesAFortSavesAndLeavesASecondArranging) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kArrangeRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool started = false, again = false;
  const auto afterPoll = [&] {
    const auto own = static_cast<int32_t>(server.RoleId);
    if (!started && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      SendArranging(server, own);
      std::ofstream(dir.path() / "arranging-sent");
    }
    if (started && !again && std::filesystem::exists(dir.path() / "saved.bmp")) {
      again = true;
      SendArranging(server, own);
      std::ofstream(dir.path() / "second-start-sent");
    }
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(again);

  // The save: the sample's facilities, then the new fort at (7100, 4050)
  // with its full 5000 hit points, then the 35-byte device block with one
  // fort fewer.
  const std::vector<std::string> saves = Bodies(server.Requests(), 166, 1);
  ASSERT_EQ(saves.size(), 1u) << RoadTrace(dir.path(), server);
  const std::string fort("\x1E\xBC\x1B\xD2\x0F\x88\x13\x00\x00", 9);
  EXPECT_NE(saves[0].find(fort), std::string::npos);
  const std::string devices = saves[0].substr(saves[0].size() - 35);
  EXPECT_EQ(devices.substr(0, 7), std::string("\x9D\xBF\x00\x00\xC8\x02\x00", 7));
  EXPECT_EQ(Bodies(server.Requests(), 166, 3).size(), 1u) << "the second arranging was left";

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string editor = ReadAll(dir.path() / "editor.bmp");
  const std::string ghost = ReadAll(dir.path() / "ghost.bmp");
  for (const std::string* shot : {&town, &editor, &ghost}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(town, editor, 520, 85, 260, 350), 20000) << "the build panel shows";
  EXPECT_GT(ChangedPixels(editor, ghost, 120, 200, 160, 180), 200) << "the fort's ghost follows the mouse";
}

// The headquarters at sea: the ship sails into map 9857 with a raider
// (the zone data 194/1, the sides 188/86); the forts, the battery and the
// gates stand on the map. In the war that follows the battery fires and the
// raider's hits lower a fort and a gate (188/82..84): their damage numbers
// rise over them.
const std::string kHeadquartersRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "3920 wait arrived-sent\n"
    "5400 shot harbour.bmp\n"
    "5420 wait war-sent\n"
    "5700 shot war.bmp\n"
    "7500 shot after.bmp\n"
    "7600 close\n";

TEST(SeaZoneE2E, TheHeadquartersFacilitiesStandAndTheWarsNumbersRise) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kHeadquartersRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool arrived = false, war = false;
  const auto afterPoll = [&] {
    if (!arrived && std::filesystem::exists(dir.path() / "town.bmp")) {
      arrived = true;
      server.SendSeaZoneCue(testserver::TSeaZoneCue::Arrive, 2000, 1020, 1080);
      std::ofstream(dir.path() / "arrived-sent");
    }
    if (arrived && !war && std::filesystem::exists(dir.path() / "harbour.bmp")) {
      war = true;
      server.SendSeaZoneCue(testserver::TSeaZoneCue::War, 2000, 1020, 1080);
      std::ofstream(dir.path() / "war-sent");
    }
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(war);
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string harbour = ReadAll(dir.path() / "harbour.bmp");
  const std::string atWar = ReadAll(dir.path() / "war.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  for (const std::string* shot : {&town, &harbour, &atWar, &after}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The view centres on the own ship at (4750, 5860): the fort on the west
  // shore (4450, 5800) stands at (100, 240) and its numbers rise over it;
  // gate 2 (4816, 5966) at (466, 406).
  EXPECT_GT(ChangedPixels(town, harbour, 0, 0, 800, 440), 100000) << "the headquarters' waters";
  EXPECT_GT(ChangedPixels(harbour, atWar, 60, 170, 140, 80), 30) << "the fort's numbers rise";
  EXPECT_GT(ChangedPixels(harbour, atWar, 420, 320, 140, 100), 30) << "and the gate's";
}

// The sacred beast: the role's organisation holds the sea headquarters and
// he is put before its keeper in town, whose list opens; its third line
// asks for the beast (166/4) and the server's data shows the beast's
// window at level 2.
const std::string kBeastRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "3920 wait keeper-sent\n"
    "5400 shot list.bmp\n"
    "5500 move 430 276\n"
    "5550 click 430 276\n"
    "5600 wait server-answered-166\n"
    "6400 shot beast.bmp\n"
    "6500 close\n";

TEST(SeaZoneE2E, TheKeepersThirdLineShowsTheSacredBeast) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBeastRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool sent = false;
  const auto afterPoll = [&] {
    if (!sent && std::filesystem::exists(dir.path() / "town.bmp")) {
      sent = true;
      server.SendSeaZoneCue(testserver::TSeaZoneCue::Keeper, 2000, 1020, 1080);
      std::ofstream(dir.path() / "keeper-sent");
    }
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(Bodies(server.Requests(), 166, 4).size(), 1u) << RoadTrace(dir.path(), server);
  const std::string list = ReadAll(dir.path() / "list.bmp");
  const std::string beast = ReadAll(dir.path() / "beast.bmp");
  for (const std::string* shot : {&list, &beast}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(list, beast, 185, 105, 489, 331), 20000) << "the beast's window";
}

}  // namespace
