// A shortcut slot of the control bar in the real program, headless against
// the test server: the player opens the inventory, turns to bag 3, drags
// the medicine of its first cell onto the bar's first shortcut slot (the
// slot shows its icon; the cell shows none while its entry waits in the
// slot) and uses it with Alt+1 (request 11). The slot lets the entry go before
// the request, so only the server's answer 11, which takes the item out of
// the bag, leaves the cell empty; the slot is empty too.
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

// The bar's first shortcut slot at (190, 538), 36 x 36; the inventory's
// first bag cell at (231, 193).
constexpr int kSlotX = 190, kSlotY = 538;
constexpr int kCellX = 231, kCellY = 193;

const std::string kShortcutRoad =
    "2900 shot before.bmp\n" + std::string(kMedicineOntoTheFirstSlot) +
    "4650 key Alt+1\n"  // the first slot's item used from the keyboard
    "5300 move 600 300\n"
    "5500 shot used.bmp\n"
    "5600 close\n";

TEST(ShortcutSlotE2E, AMedicineBoundToTheFirstSlotIsUsedWithAltOneAndLeavesSlotAndCell) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kShortcutRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 300);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string bag3 = ReadAll(dir.path() / "bag3.bmp");
  const std::string bound = ReadAll(dir.path() / "bound.bmp");
  const std::string used = ReadAll(dir.path() / "used.bmp");
  for (const std::string* shot : {&before, &bag3, &bound, &used})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  EXPECT_GT(ChangedPixels(bag3, bound, kSlotX, kSlotY, 36, 36), 300) << "the slot shows the icon";
  EXPECT_GT(ChangedPixels(bag3, bound, kCellX, kCellY, 36, 36), 300)
      << "the cell hides the entry the slot holds";
  const std::vector<std::string> uses = Bodies(server.Requests(), 11);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].substr(0, 6), std::string("\x0B\x19\x79\x00\x00\xC8", 6))
      << "item 31001, value 0, grade 200";
  EXPECT_GT(ChangedPixels(bound, used, kSlotX, kSlotY, 36, 36), 300) << "the slot empties";
  EXPECT_LT(ChangedPixels(before, used, kSlotX, kSlotY, 36, 36), 40) << "as before the drag";
  EXPECT_GT(ChangedPixels(bag3, used, kCellX, kCellY, 36, 36), 300) << "the item has left the cell";
  EXPECT_LT(ChangedPixels(bound, used, kCellX, kCellY, 36, 36), 40) << "and the cell stays empty";
}

}  // namespace
