// The inventory in the real program, headless against the test server: the
// player opens it with its button at the screen's right edge and sees the
// bag's items, drags the blade of bag 1 onto the weapon's slot (requests 22
// and 21; the server's answers 24 and 23 show it worn), turns to the tab of
// bag 3, right-clicks the food in its first
// cell (request 11; the server's answer takes it out of the bag, so the
// cell empties) and drags the next item out onto the ground (request 13).
// A role given the waist pack sees the pouch layout: a medicine dragged
// into a pouch slot (152/14, answer 184/18) and the pill the server put in
// the first slot taken out with a double click (152/15, answer 184/19).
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

// The window lies at (150, 30); its first bag cell at (231, 193), 36 x 36,
// the second 40 pixels right; the tab of bag 3 at (328, 169); the weapon's
// slot 6 at (477, 218).
constexpr int kCell0X = 231, kCell0Y = 193, kCell1X = 271;
constexpr int kWeaponX = 477, kWeaponY = 218;

const std::string kInventoryRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 shot open.bmp\n"
    "3450 move 249 211\n"
    "3500 down 249 211\n"  // the blade of bag 1 ...
    "3550 move 400 230\n"
    "3600 move 495 236\n"
    "3650 up 495 236\n"  // ... onto the weapon's slot 6
    "4100 shot worn.bmp\n"
    "4200 move 350 179\n"
    "4250 click 350 179\n"  // the tab of bag 3
    "4500 shot bag3.bmp\n"
    "4600 move 249 211\n"
    "4650 click 249 211 3\n"  // right click: use the food
    "5200 shot used.bmp\n"
    "5300 move 289 211\n"
    "5350 down 289 211\n"
    "5400 move 500 520\n"
    "5450 move 720 420\n"
    "5500 up 720 420\n"  // dropped on the map
    "6000 shot dropped.bmp\n"
    "6100 close\n";

TEST(InventoryE2E, TheBagShowsItsItemsAndAnItemIsUsedAndDropped) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kInventoryRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 325);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string open = ReadAll(dir.path() / "open.bmp");
  const std::string worn = ReadAll(dir.path() / "worn.bmp");
  const std::string bag3 = ReadAll(dir.path() / "bag3.bmp");
  const std::string used = ReadAll(dir.path() / "used.bmp");
  const std::string dropped = ReadAll(dir.path() / "dropped.bmp");
  for (const std::string* shot : {&before, &open, &worn, &bag3, &used, &dropped})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  EXPECT_GT(ChangedPixels(before, open, 160, 40, 500, 440), 20000) << "the window shows";
  // The blade goes on: the old weapon comes off first (22), the blade is
  // put on (21), and after the server's answers slot 6 shows the blade and
  // its bag cell the weapon taken off.
  EXPECT_EQ(Bodies(server.Requests(), 22), std::vector<std::string>{std::string("\x16\x06", 2)});
  EXPECT_EQ(Bodies(server.Requests(), 21),
            std::vector<std::string>{std::string("\x15\x06\xF9\x2A\x01\x00\x5A", 7)});
  EXPECT_GT(ChangedPixels(open, worn, kWeaponX, kWeaponY, 36, 36), 40) << "slot 6 shows the blade";
  // The cells of bag 1 and of bag 3 show item icons: an icon fills most of
  // its 36 x 36 cell, and the two bags hold different items.
  EXPECT_GT(ChangedPixels(open, bag3, kCell0X, kCell0Y, 36, 36), 500) << "bag 3's first item";
  EXPECT_GT(ChangedPixels(open, bag3, kCell1X, kCell0Y, 36, 36), 500) << "bag 3's second item";

  const std::vector<std::string> uses = Bodies(server.Requests(), 11);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].substr(0, 6), std::string("\x0B\x19\x79\x00\x00\xC8", 6))
      << "item 31001, value 0, grade 200";
  EXPECT_GT(ChangedPixels(bag3, used, kCell0X, kCell0Y, 36, 36), 500) << "the used cell empties";

  const std::vector<std::string> drops = Bodies(server.Requests(), 13);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].substr(0, 6), std::string("\x0D\x1A\x79\x07\x00\x08", 6))
      << "item 31002, value 7, grade 8";
  EXPECT_GT(ChangedPixels(used, dropped, kCell1X, kCell0Y, 36, 36), 500)
      << "the dropped item leaves its cell";
}

// With the waist pack the window has its pouch row and everything above it
// lies 13 pixels higher: the first bag cell at (231, 180), the tab of bag 3
// at (328, 156), pouch slot r at (269 + 40 r, 365).
constexpr int kPackCell0Y = 180;
constexpr int kPouch0X = 269, kPouch1X = 309, kPouchY = 365;

const std::string kPouchRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 shot open.bmp\n"
    "3450 move 350 166\n"
    "3500 click 350 166\n"  // the tab of bag 3
    "3800 shot bag3.bmp\n"
    "3900 move 249 198\n"
    "3950 down 249 198\n"  // the medicine of the first cell ...
    "4000 move 300 300\n"
    "4050 move 327 383\n"
    "4100 up 327 383\n"  // ... into pouch slot 1
    "4600 shot put.bmp\n"
    "4700 move 287 383\n"
    "4750 dblclick 287 383\n"  // the pill of pouch slot 0 taken out
    "5300 shot taken.bmp\n"
    "5400 close\n";

TEST(InventoryE2E, WithTheWaistPackAMedicineGoesIntoThePouchAndAPillComesOut) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPouchRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.WaistPack = true;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 290);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string open = ReadAll(dir.path() / "open.bmp");
  const std::string bag3 = ReadAll(dir.path() / "bag3.bmp");
  const std::string put = ReadAll(dir.path() / "put.bmp");
  const std::string taken = ReadAll(dir.path() / "taken.bmp");
  for (const std::string* shot : {&before, &open, &bag3, &put, &taken})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  EXPECT_GT(ChangedPixels(before, open, 160, 40, 500, 440), 20000) << "the window shows";
  EXPECT_GT(ChangedPixels(open, bag3, kCell0X, kPackCell0Y, 36, 36), 500) << "bag 3's first item";
  EXPECT_EQ(Bodies(server.Requests(), 152, 14),
            std::vector<std::string>{std::string("\x98\x0E\x19\x79\x00\x00\xC8", 7)})
      << "item 31001, value 0, grade 200 into the pouch";
  EXPECT_EQ(Bodies(server.Requests(), 152, 15),
            std::vector<std::string>{std::string("\x98\x0F\x01\x7D\x00\x00\xC8", 7)})
      << "the pill 32001 out of it";
  EXPECT_GT(ChangedPixels(bag3, put, kPouch1X, kPouchY, 36, 36), 500) << "pouch slot 1 holds it";
  EXPECT_GT(ChangedPixels(bag3, put, kCell0X, kPackCell0Y, 36, 36), 500) << "its cell empties";
  EXPECT_GT(ChangedPixels(put, taken, kPouch0X, kPouchY, 36, 36), 500) << "pouch slot 0 empties";
}

}  // namespace
