// A crafting tool used from the bag in the real program, headless against
// the test server: the player opens the inventory, turns to bag 3 and
// right-clicks the tailor's tool. The category picker opens over the
// street with the armour categories (request 95 tells the server the tool
// is in use); its OK opens the recipe window with the hat of the first
// category.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Bag 3 scrolled to its end: the tool in the first cell of the fourth row
// (the first cell lies at (231, 193), 40 pixels apart). The picker lies at
// (350, 150), its OK at (396, 243); the recipe window at (290, 64) with its
// first line at (340, 124).
constexpr int kToolX = 249, kToolY = 331;
constexpr int kPickerX = 350, kPickerY = 150;
constexpr int kHatLineX = 338, kHatLineY = 125;

const std::string kToolRoad =
    "4400 shot bottom.bmp\n"
    "4500 move 249 331\n"
    "4550 click 249 331 3\n"  // right click: the tailor's tool
    "5000 shot picker.bmp\n"
    "5100 move 420 253\n"
    "5150 click 420 253\n"  // the picker's OK
    "5600 shot recipe.bmp\n"
    "5700 close\n";

TEST(CraftingToolE2E, ATailorsToolFromTheBagOpensThePickerAndItsOkTheRecipeWindow) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBag3AtItsEnd << kToolRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 300);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string bottom = ReadAll(dir.path() / "bottom.bmp");
  const std::string picker = ReadAll(dir.path() / "picker.bmp");
  const std::string recipe = ReadAll(dir.path() / "recipe.bmp");
  for (const std::string* shot : {&bottom, &picker, &recipe})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The tool's use hides the inventory and shows the picker at (350, 150).
  EXPECT_GT(ChangedPixels(bottom, picker, kPickerX, kPickerY, 180, 130), 180 * 130 / 2)
      << "the picker";
  EXPECT_GT(ChangedPixels(bottom, picker, kToolX - 18, kToolY - 140, 200, 150), 200 * 150 / 3)
      << "the inventory hidden";
  // Request 95 names the tool: item 45006, value 0, grade 100.
  const std::vector<std::string> uses = Bodies(server.Requests(), 95);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0], std::string("\x5F\xCE\xAF\x00\x00\x64", 6));
  EXPECT_TRUE(Bodies(server.Requests(), 11).empty()) << "the tool itself is not used up";
  // OK opens the recipe window of the first category: the hat's line in
  // red at its top.
  EXPECT_GT(ChangedPixels(picker, recipe, 290, 64, 400, 360), 400 * 360 / 2) << "the window";
  const auto redText = [](Rgb p) { return p.r > 200 && p.g < 40 && p.b < 40; };
  int red = 0;
  for (int y = kHatLineY - 8; y < kHatLineY + 8; ++y)
    for (int x = kHatLineX; x < kHatLineX + 40; ++x) red += redText(BmpPixel(recipe, x, y));
  EXPECT_GT(red, 10) << "the hat's line";
}

}  // namespace
