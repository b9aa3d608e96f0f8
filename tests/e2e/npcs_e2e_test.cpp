// The NPCs of the real program, headless against the test server: the
// returning player is put on the sample town's high street east of the
// plaza, where the town's event pack has its NPCs stand; they are drawn with
// their names, and a click on the waiter's name runs his event: the talk
// window opens with his page, without a word to the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sampledata/town_npcs_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Spots = sampledata::SampleTownNpcSpots;

// The own man's point on the high street; the view stops at the town's east
// edge (1600 wide), so its origin is (800, 320).
constexpr int kNpcStreetX = 1260, kNpcStreetY = 620;
constexpr int kNpcViewX = 800, kNpcViewY = kNpcStreetY - 300;
// The waiter's name line: 40 pixels left of him and 82 above (8 pixels a
// name byte, 15 high).
constexpr int kNpcNameX = Spots::kWaiterX - kNpcViewX - 40,
              kNpcNameY = Spots::kWaiterY - kNpcViewY - 82;

int NpcPixelCount(const std::string& bmp, int x0, int y0, int w, int h, bool (*match)(Rgb)) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += match(BmpPixel(bmp, x, y));
  return n;
}
bool NpcNameYellow(Rgb p) {
  return p.r > 230 && p.g > 230 && p.b < 40;
}
// The waiter's robe, the sample figure 10001's brown under the town's light.
bool NpcWaiterRobe(Rgb p) {
  return p.r > 180 && p.r < 215 && p.g > 120 && p.g < 150 && p.b > 75 && p.b < 105;
}
bool NpcTalkText(Rgb p) {
  return p.r > 200 && p.g > 200 && p.b > 200;
}
int NpcScreenChanges(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

TEST(NpcsE2E, TheTownsNpcsStandOnTheStreetAndAClickOnANameRunsItsEvent) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  const std::string click = std::to_string(kNpcNameX + 15) + " " + std::to_string(kNpcNameY + 7);
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "3000 shot entry.bmp\n"
                                         << "5000 shot street.bmp\n"
                                         << "5100 move " << click << "\n"
                                         << "5200 click " << click << "\n"
                                         << "6500 shot talk.bmp\n"
                                         << "6600 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool moved = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 360, [&] {
    if (!moved && std::filesystem::exists(dir.path() / "entry.bmp")) {
      moved = true;
      server.SendSceneChange(3300, kNpcStreetX, kNpcStreetY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string street = ReadAll(dir.path() / "street.bmp");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  ASSERT_GT(street.size(), 800u * 600u * 3u);
  ASSERT_GT(talk.size(), 800u * 600u * 3u);
  // The waiter stands at his point with his name over him.
  const int sx = Spots::kWaiterX - kNpcViewX, sy = Spots::kWaiterY - kNpcViewY;
  EXPECT_GT(NpcPixelCount(street, sx - 20, sy - 90, 40, 80, &NpcWaiterRobe), 150) << "the waiter";
  EXPECT_GT(NpcPixelCount(street, kNpcNameX, kNpcNameY, 48, 15, &NpcNameYellow), 30) << "his name";
  EXPECT_LT(NpcPixelCount(street, sx + 60, sy - 90, 40, 80, &NpcWaiterRobe), 50) << "beside him";

  // The click ran his event here: the talk window with his page, and no
  // question to the server (the event has no conditions).
  EXPECT_GT(NpcScreenChanges(street, talk, 120, 120, 550, 300), 550 * 300 / 2) << "the talk window";
  // His words stand at the partner's place (305, 148), the player's place
  // below (305, 328) stays empty.
  EXPECT_GT(NpcPixelCount(talk, 300, 145, 340, 44, &NpcTalkText), 100) << "the waiter's words";
  EXPECT_EQ(NpcPixelCount(talk, 300, 326, 340, 44, &NpcTalkText), 0) << "no page of the player";
  const auto& log = server.Requests();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 107; }), 0);
  const std::string clientLog = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_NE(clientLog.find("ObjID=" + std::to_string(Spots::kWaiterNo)), std::string::npos);
}

// On the high street the wolves and boars east of it see the own man once
// they have stood ten seconds of the game's clock (the frames are stepped,
// 20 ms each): each engages him with request 130.
TEST(NpcsE2E, TheStreetsMonstersEngageTheOwnMan) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "3000 shot entry.bmp\n"
                                         << "15000 shot chase.bmp\n15100 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool moved = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 770, [&] {
    if (!moved && std::filesystem::exists(dir.path() / "entry.bmp")) {
      moved = true;
      server.SendSceneChange(3300, kNpcStreetX, kNpcStreetY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // Each of the four engages once, by its number in the map's monster list
  // (code, then one u16 a monster).
  std::set<int> engaged;
  for (const std::string& body : Bodies(server.Requests(), 130)) {
    ASSERT_EQ(body.size(), 3u);
    EXPECT_TRUE(
        engaged.insert(static_cast<uint8_t>(body[1]) | static_cast<uint8_t>(body[2]) << 8).second);
  }
  EXPECT_EQ(engaged, (std::set<int>{0, 1, 2, 3}));
}

// The attack command of the command panel's action page, then a click on
// the bandit chief's name: the battle request reaches the server with his
// code in the NPC range and his number on the map, and the server's battle
// opens.
TEST(NpcsE2E, TheAttackCommandOnTheBanditChiefAsksTheServerForABattle) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  const int nameX = Spots::kBanditX - kNpcViewX - 40, nameY = Spots::kBanditY - kNpcViewY - 82;
  const std::string name = std::to_string(nameX + 20) + " " + std::to_string(nameY + 7);
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "3000 shot entry.bmp\n"
                                         << "5000 move 778 213\n5050 click 778 213\n"  // panel
                                         << "5300 move 311 193\n5350 click 311 193\n"  // actions
                                         << "5500 move 265 235\n5550 click 265 235\n"  // attack
                                         << "6000 move " << name << "\n"
                                         << "6100 click " << name << "\n"
                                         << "7400 shot battle.bmp\n7500 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool moved = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 420, [&] {
    if (!moved && std::filesystem::exists(dir.path() / "entry.bmp")) {
      moved = true;
      server.SendSceneChange(3300, kNpcStreetX, kNpcStreetY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::vector<std::string> asked = Bodies(server.Requests(), 48);
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_GE(asked[0].size(), 23u);
  const auto u32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = v << 8 | static_cast<uint8_t>(asked[0][at + static_cast<size_t>(i)]);
    return v;
  };
  EXPECT_EQ(u32(1), 100000000u + Spots::kBanditCode) << "his code in the NPC range";
  EXPECT_EQ(asked[0].substr(5, 6), std::string("\x01\x01\x00\x01\x00\x01", 6))
      << "one NPC target, the element scene's ground, battle kind 1";
  EXPECT_EQ(static_cast<uint8_t>(asked[0][21]) | static_cast<uint8_t>(asked[0][22]) << 8,
            Spots::kBanditNo)
      << "his number on the map";
  EXPECT_EQ(Bodies(server.Requests(), 130).size(), 0u) << "no monster had seen him yet";
}

}  // namespace
