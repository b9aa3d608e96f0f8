// The lots' doors on the sample village and the battle-mode shop, in the real
// program headless against the test server. The player stands on the
// village with its lot 20 his own and empty: the mouse over that lot's door
// shows his name and the lot's address over the lot, over the sold empty
// lot 5 only its address. Walking onto the door of the empty lot leads
// nowhere; once the lot's update puts a house there the door takes him in
// (a scene change to the lot's first floor, 23039). Then the server puts
// him on the hero shop's spot of the battle-mode ground 17011, where the
// shop opens with its goods, and its close button shuts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/land_map_events.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/home_layouts.h"
#include "testserver/housing_cues.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The view over the village puts lot 20's door at about (150..195,
// 330..415) on the screen and the lot's click area above y 375: the mouse
// at (165, 395) lies on the door and below the lot, so a click there walks
// onto it. Lot 20's hover lines start at (90, 290) and (90, 320), lot 5's
// door is at (760, 180) and its address line at (710, 95). The shop opens
// at (277, 24), its close button at (597, 54).
const std::string kDoorRoad =
    "3000 shot start.bmp\n"  // the server puts the player on the village
    "4500 move 700 560\n"
    "4800 shot plain.bmp\n"
    "4900 move 165 395\n"
    "5200 shot hover-own.bmp\n"
    "5300 move 760 180\n"
    "5600 shot hover-sold.bmp\n"
    "5700 move 165 395\n"
    "5750 click 165 395\n"  // onto the empty lot's door
    "7500 move 700 560\n"
    "7600 shot on-door.bmp\n"  // the lot's update: a house on lot 20
    "9800 shot inside.bmp\n"   // the server puts him on the hero shop's spot
    "11800 move 700 560\n"
    "11900 shot shop.bmp\n"
    "12000 move 605 62\n"
    "12050 click 605 62\n"
    "12400 move 700 560\n"
    "12500 shot shop-closed.bmp\n"
    "12600 close\n";

// The maps of the scene changes the client asked for (93 and 8).
std::vector<int> AskedMaps(const testserver::TestServer& server) {
  std::vector<int> maps;
  for (const auto& r : server.Requests()) {
    const size_t at = r.code == 93 ? 1 : r.code == 8 ? 5 : 0;
    if (at == 0 || r.body.size() < at + 2) continue;
    maps.push_back(static_cast<uint8_t>(r.body[at]) | static_cast<uint8_t>(r.body[at + 1]) << 8);
  }
  return maps;
}

bool Asked(const std::vector<int>& maps, int map) {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

TEST(HousingDoorsE2E, ADoorShowsItsOwnerLeadsIntoAHouseOnlyAndTheHeroShopOpens) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kDoorRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  int step = 0;
  std::vector<int> mapsOnDoor;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] {
    const auto due = [&](const char* shot) { return std::filesystem::exists(dir.path() / shot); };
    if (step == 0 && due("start.bmp")) {
      server.SendHomeCue(testserver::THomeCue::BuildLot);
      ++step;
    } else if (step == 1 && due("on-door.bmp")) {
      mapsOnDoor = AskedMaps(server);
      for (const auto& [code, body] :
           testserver::HousingCueMessages(testserver::THousingCue::VillageLot))
        server.SendToClient(code, body);
      ++step;
    } else if (step == 2 && due("inside.bmp")) {
      using S = sampledata::SampleHeroShopSpot;
      server.SendSceneChange(S::kMap, S::kX, S::kY, 4);
      ++step;
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  // The empty lot's door asked for nothing; with the house it took him in.
  EXPECT_FALSE(Asked(mapsOnDoor, 23039)) << RoadTrace(dir.path(), server);
  EXPECT_TRUE(Asked(AskedMaps(server), 23039)) << RoadTrace(dir.path(), server);
  const std::string plain = ReadAll(dir.path() / "plain.bmp"),
                    own = ReadAll(dir.path() / "hover-own.bmp"),
                    sold = ReadAll(dir.path() / "hover-sold.bmp"),
                    inside = ReadAll(dir.path() / "inside.bmp"),
                    shop = ReadAll(dir.path() / "shop.bmp"),
                    closed = ReadAll(dir.path() / "shop-closed.bmp");
  ASSERT_GT(own.size(), 800u * 600u * 3u);
  const auto yellow = [](const std::string& bmp, int l, int t, int r, int b) {
    return CountNearColour(bmp, l, t, r, b, 255, 255, 0, 40);
  };
  // Over the own lot: his name and "的空地" on the first line, the address
  // on the second; nothing of them without the mouse there.
  EXPECT_GT(yellow(own, 90, 288, 310, 310), 20) << "the owner's line";
  EXPECT_GT(yellow(own, 90, 318, 310, 340), 20) << "the address";
  EXPECT_EQ(yellow(plain, 90, 288, 310, 340), 0);
  // Over the sold lot of an owner who is not online: the address alone.
  EXPECT_GT(yellow(sold, 710, 93, 800, 115), 20) << "the sold lot's address";
  EXPECT_EQ(yellow(sold, 710, 63, 800, 85), 0) << "no owner's line";
  EXPECT_EQ(yellow(sold, 90, 288, 310, 340), 0) << "the own lot's lines gone";
  // Inside the house the village is gone; on the battle-mode ground the
  // shop's window (383 x 460 at (277, 24)) opens and its close button
  // shuts it.
  EXPECT_GT(ChangedPixels(own, inside, 0, 0, 800, 400), 100000) << "in the house";
  EXPECT_GT(ChangedPixels(closed, shop, 300, 60, 330, 400), 20000) << "the shop";
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
}

}  // namespace
