// Items and corpses on the ground of the real program, headless against the
// test server: after entry the server lists five items (with its probe
// record, which the client answers) and two corpses around the own man;
// the item and the corpse the server then takes away (message 53) are gone
// from the next frames while the others lie on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/ground_lists.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The view's origin with the own man at the screen centre.
constexpr int kOriginX = testserver::kTownEntry.X - 400;
constexpr int kOriginY = testserver::kTownEntry.Y - 300;

std::string Removal(uint16_t code, uint16_t value, uint8_t grade, uint16_t x, uint16_t y) {
  std::string body;
  for (uint16_t v : {code, value}) body += {char(v & 0xFF), char(v >> 8)};
  body += static_cast<char>(grade);
  for (uint16_t v : {x, y}) body += {char(v & 0xFF), char(v >> 8)};
  return body;
}

TEST(GroundE2E, ItemsAndCorpsesLieUntilTheServerTakesThemAway) {
  const testserver::TownGroundItem cake = testserver::TownGroundItems()[0];
  const testserver::TownGroundItem ginseng = testserver::TownGroundItems()[1];
  const testserver::TownCorpse corpse = testserver::TownCorpses()[0];
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "4000 shot town.bmp\n5000 shot after.bmp\n5100 close\n";

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool removed = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 280, [&] {
    if (!removed && std::filesystem::exists(dir.path() / "town.bmp")) {
      removed = true;
      server.SendToClient(53, Removal(cake.Code, cake.Value, cake.Grade, cake.X, cake.Y) +
                                  Removal(corpse.Code, corpse.Value, 0, corpse.X, corpse.Y));
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  EXPECT_EQ(server.GroundProbeAnswers, 1) << "the probe record of message 61 answered";

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  // World maps show the 27 x 27 map picture with its top-left 18 pixels
  // above and left of the item's point.
  const int cakeX = cake.X - kOriginX - 18, cakeY = cake.Y - kOriginY - 18;
  EXPECT_GT(ChangedPixels(town, after, cakeX, cakeY, 27, 27), 200) << "the cake";
  EXPECT_GT(ChangedPixels(town, after, corpse.X - kOriginX - 18, corpse.Y - kOriginY - 18, 27, 27),
            200)
      << "the corpse's pointable picture";
  // Its bones, a frame of the three-quarter strip that the program loads at
  // start, lie in the 120 x 54 box whose top-left corner is 60 and 28 pixels
  // off the corpse's point: pale bone pixels (lit by the town's light)
  // around the pointable picture, which go with the corpse.
  const int bonesX = corpse.X - kOriginX - 60, bonesY = corpse.Y - kOriginY - 28;
  const int iconX = corpse.X - kOriginX - 18, iconY = corpse.Y - kOriginY - 18;
  const auto bonePixels = [&](const std::string& bmp) {
    int n = 0;
    for (int y = bonesY; y < bonesY + 54; ++y)
      for (int x = bonesX; x < bonesX + 120; ++x) {
        if (x >= iconX && x < iconX + 27 && y >= iconY && y < iconY + 27) continue;
        const Rgb p = BmpPixel(bmp, x, y);
        n += p.r >= 200 && p.g >= 200 && p.b >= 170;
      }
    return n;
  };
  EXPECT_GT(bonePixels(town) - bonePixels(after), 60) << "the corpse's bones";
  EXPECT_EQ(
      ChangedPixels(town, after, ginseng.X - kOriginX - 18, ginseng.Y - kOriginY - 18, 27, 27), 0)
      << "the ginseng lies on";
}

// The player drags the cake onto his own man: request 15 names it, and once
// the server grants it (16) the cake is gone from the ground.
TEST(GroundE2E, AnItemDraggedOntoTheOwnManIsPickedUp) {
  const testserver::TownGroundItem cake = testserver::TownGroundItems()[0];
  const int cakeX = cake.X - kOriginX, cakeY = cake.Y - kOriginY;
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "4000 shot before.bmp\n"
      << "4050 move " << cakeX - 5 << " " << cakeY - 5 << "\n"
      << "4100 down " << cakeX - 5 << " " << cakeY - 5
      << "\n"
      // Let go on his robe: he stands at the screen centre, feet at (400, 299).
      << "4200 move 500 265\n4300 move 400 265\n4400 up 400 265\n"
      << "5400 shot after.bmp\n5500 close\n";

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> pickUps;
  for (const auto& r : server.Requests())
    if (r.code == 15) pickUps.push_back(r.body);
  ASSERT_EQ(pickUps.size(), 1u);
  // Code, item code, value, grade, x, y, then the check byte.
  const std::string& b = pickUps[0];
  ASSERT_EQ(b.size(), 11u);
  const auto word = [&](size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
  };
  EXPECT_EQ(word(1), cake.Code);
  EXPECT_EQ(word(3), cake.Value);
  EXPECT_EQ(static_cast<uint8_t>(b[5]), cake.Grade);
  EXPECT_EQ(word(6), cake.X);
  EXPECT_EQ(word(8), cake.Y);

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(before, after, cakeX - 18, cakeY - 18, 27, 27), 200) << "the cake went";
}

}  // namespace
