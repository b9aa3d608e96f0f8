// The shipyard in the real program, headless against the test server: the
// role, handed twenty fish, is put before the town's shipwright, whose
// menu leads to the shipyard; "造 新 船" opens the new-ship window, a kind-2
// ship is named and ordered (156/1), the server opens the yard with its
// stock, a mast dragged from the stock onto the hull's cell 2 is placed
// (156/6), and the done button (156/7) finishes the ship, whose 186/13
// closes the yard and brings the town back.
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
#include "testserver/item_use_script.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Sy = sampledata::SampleTownShipyardSpot;

size_t SceneReadies(const testserver::TestServer& server) {
  const auto& log = server.Requests();
  return static_cast<size_t>(
      std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 114; }));
}

// The shipwright's answers lie at y 337 (shipyard) and 354 (harbour); the
// shipyard menu's first entry at (440, 186); the new-ship window's second
// kind ("快艇") at (270, 222). In the yard the first stock slot is at
// (77, 529), the hull's cell 2 at (330, 84) and the done button at (3, 488).
const std::string kYardRoad =
    "2500 shot arrive.bmp\n"
    "5500 shot shipwright.bmp\n"
    "5600 move 330 337\n"
    "5700 click 330 337\n"
    "6300 shot yard-menu.bmp\n"
    "6400 move 440 186\n"
    "6500 click 440 186\n"
    "7000 shot new-ship.bmp\n"
    "7100 move 270 222\n"
    "7200 click 270 222\n"
    "7600 text seawolf\n"
    "7700 key Return\n"
    "8000 move 700 560\n"
    "8600 shot yard.bmp\n"
    "8700 move 100 550\n"
    "8800 down 100 550\n"
    "8900 move 350 110\n"
    "9000 up 350 110\n"
    "9600 shot placed.bmp\n"
    "9700 move 23 498\n"
    "9800 click 23 498\n"
    "10400 move 700 560\n"
    "10600 shot finished.bmp\n"
    "10700 close\n";

TEST(ShipyardE2E, OrderPlaceAPartAndFinish) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kYardRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const auto afterPoll = [&] {
    if (placed || SceneReadies(server) < 1) return;
    placed = true;
    std::string fish = testserver::ItemGiftBody(44154);
    fish.back() = 20;
    server.SendToClient(119, fish);
    server.SendSceneChange(3300, Sy::kX + 20, Sy::kY + 10, 4);
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 650, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();
  const std::vector<std::string> ordered = Bodies(log, 156, 1);
  ASSERT_EQ(ordered.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ordered[0], std::string("\x9C\x01\x02seawolf", 10));
  const std::vector<std::string> place = Bodies(log, 156, 6);
  ASSERT_EQ(place.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(place[0], std::string("\x9C\x06\x01\x02\x0C\x64", 6));
  EXPECT_EQ(Bodies(log, 156, 7), std::vector<std::string>{std::string("\x9C\x07\x01", 3)});
  EXPECT_EQ(server.Yard.Finished, 1);
  ASSERT_EQ(server.Yard.Ships.size(), 1u);
  EXPECT_EQ(server.Yard.Ships[0].Kind, 2);

  const std::string town = ReadAll(dir.path() / "new-ship.bmp");
  const std::string yard = ReadAll(dir.path() / "yard.bmp");
  const std::string placedShot = ReadAll(dir.path() / "placed.bmp");
  const std::string finished = ReadAll(dir.path() / "finished.bmp");
  for (const std::string* shot : {&town, &yard, &placedShot, &finished})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The yard replaces the town; the mast shows in cell 2; the town is back.
  EXPECT_GT(ChangedPixels(town, yard, 0, 0, 700, 480), 100000) << "the yard shows";
  EXPECT_GT(ChangedPixels(yard, placedShot, 335, 89, 50, 50), 200) << "the mast is placed";
  EXPECT_GT(ChangedPixels(placedShot, finished, 0, 0, 700, 480), 100000) << "the town is back";
}

}  // namespace
