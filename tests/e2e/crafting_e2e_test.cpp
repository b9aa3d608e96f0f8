// Crafting in the real program, headless against the test server: the
// returning player stands on the high street by the charcoal kiln master;
// a click on his name opens the recipe window with the kiln's list (drawn
// over the street), the charcoal line chosen and composed once goes out as
// request 27 with its record number and comes back as the role's data with
// the charcoal in the bags. Opened again, automatic composing sends one
// step, the next 2500 ms later, and the server's refusal (message 26 result
// 41) ends it: no further step follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "net/wire_constants.h"
#include "sampledata/recipe_writer.h"
#include "sampledata/town_npcs_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Spots = sampledata::SampleTownNpcSpots;

// The own man on the high street; the view's origin is (800, 320).
constexpr int kCraftStreetX = 1260, kCraftStreetY = 620;
constexpr int kCraftViewX = 800, kCraftViewY = kCraftStreetY - 300;
// The kiln master's name line (40 pixels left of him, 82 above).
constexpr int kKilnNameX = Spots::kKilnX - kCraftViewX - 40 + 15,
              kKilnNameY = Spots::kKilnY - kCraftViewY - 82 + 7;
// The recipe window at (290, 64): its first line, compose and automatic.
constexpr int kFirstLineX = 345, kFirstLineY = 126;
constexpr int kComposeX = 410, kAutoX = 492, kButtonsY = 401;
// The shared question's OK.
constexpr int kQuestionOkX = 354, kQuestionOkY = 299;

bool RedText(Rgb p) {
  return p.r > 200 && p.g < 40 && p.b < 40;
}

uint16_t Word(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(CraftingE2E, TheKilnMastersCharcoalComposedOnceThenAutomaticallyUntilTheServerRefuses) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  const std::string name = std::to_string(kKilnNameX) + " " + std::to_string(kKilnNameY);
  const std::string line = std::to_string(kFirstLineX) + " " + std::to_string(kFirstLineY);
  const std::string compose = std::to_string(kComposeX) + " " + std::to_string(kButtonsY);
  const std::string autoButton = std::to_string(kAutoX) + " " + std::to_string(kButtonsY);
  const std::string ok = std::to_string(kQuestionOkX) + " " + std::to_string(kQuestionOkY);
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "3000 shot entry.bmp\n"
                                         << "5000 shot street.bmp\n"
                                         << "5100 move " << name << "\n"
                                         << "5300 click " << name << "\n"
                                         << "5600 move " << line << "\n"
                                         << "5700 click " << line << "\n"
                                         << "6000 shot recipe.bmp\n"
                                         << "6100 move " << compose << "\n"
                                         << "6200 click " << compose << "\n"
                                         << "7500 move " << name << "\n"
                                         << "7700 click " << name << "\n"
                                         << "8000 move " << line << "\n"
                                         << "8100 click " << line << "\n"
                                         << "8300 move " << autoButton << "\n"
                                         << "8400 click " << autoButton << "\n"
                                         << "8700 move " << ok << "\n"
                                         << "8800 click " << ok << "\n"
                                         << "16000 shot end.bmp\n16100 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  // The single compose and the first automatic step are granted.
  server.ComposeGrants = 2;
  ASSERT_TRUE(server.Start(0));
  bool moved = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 820, [&] {
    if (!moved && std::filesystem::exists(dir.path() / "entry.bmp")) {
      moved = true;
      server.SendSceneChange(3300, kCraftStreetX, kCraftStreetY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  // The recipe window over the street, with its red recipe line.
  const std::string street = ReadAll(dir.path() / "street.bmp");
  const std::string recipe = ReadAll(dir.path() / "recipe.bmp");
  ASSERT_GT(recipe.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(street, recipe, 290, 64, 400, 360), 400 * 360 / 2) << "the window";
  int red = 0;
  // The chosen first line is drawn selected; the next lines in red.
  for (int y = kFirstLineY + 8; y < kFirstLineY + 28; ++y)
    for (int x = kFirstLineX - 10; x < kFirstLineX + 60; ++x) red += RedText(BmpPixel(recipe, x, y));
  EXPECT_GT(red, 10) << "the second line";

  // One compose, then two automatic steps (the crafting action between
  // them runs on the client's stepped clock, timed in the unit tests): each
  // names the charcoal's record (1), field by field, with a check byte the
  // server accepts; after the refusal no further step goes out.
  std::vector<testserver::LoggedRequest> composes;
  for (const auto& r : server.Requests())
    if (r.code == 27) composes.push_back(r);
  ASSERT_EQ(composes.size(), 3u);
  for (const auto& r : composes) {
    ASSERT_EQ(r.body.size(), 13u);
    EXPECT_EQ(Word(r.body, 1), 1);
    EXPECT_EQ(r.body.substr(8), std::string(5, '\0'));
    EXPECT_TRUE(testserver::RequestChecksHold(r.fields)) << r.fields;
  }
}

}  // namespace
