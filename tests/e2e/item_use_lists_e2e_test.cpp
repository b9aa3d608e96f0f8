// Item lists and the bag button in the real program, headless against the
// test server with its item-use script on
// (the travel item, the exchange voucher and the hundred-patch bag are
// handed over after the entry, and the resistance points set):
// - the travel item's menu remembers the place (request 153, 31, 0);
// - the voucher lists its three products and the second is chosen
//   (request 162, 51);
// - the inventory's bag button shows its hint and opens the bag's menu,
//   whose first line asks the server to store (request 152).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sampledata/item_use_items_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Runs the road after the login with the item-use script on; the shots
// named are read back in order.
struct Road {
  std::vector<testserver::LoggedRequest> requests;
  std::vector<std::string> shots;
};

Road RunItemRoad(const std::string& road, const std::vector<std::string>& shots) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << road;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.ItemUseScript = true;
  server.HundredBag = true;
  Road out;
  EXPECT_TRUE(server.Start(0));
  EXPECT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 400), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  out.requests = server.Requests();
  for (const std::string& s : shots) {
    out.shots.push_back(ReadAll(dir.path() / s));
    EXPECT_GT(out.shots.back().size(), 800u * 600u * 3u) << s;
  }
  return out;
}

// The inventory at (150, 30): its tabs at y 179 (bag 4 at x 406), its
// first cell at (231, 193), cells 40 pixels apart. In bag 4 the travel item
// and the voucher follow the materials and tools: the first two cells of
// the third row. The travel menu at (300, 200) has its first line at
// (340, 280); the question's OK lies at (338, 297), 48 x 20. The product
// list at (250, 80) has its lines 21 pixels apart from y 170, centred.
const std::string kTravelRoad =
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 406 179\n"
    "3450 click 406 179\n"  // the tab of bag 4
    "3900 shot bag.bmp\n"
    "4000 move 249 291\n"
    "4050 click 249 291 3\n"  // right click: the travel item
    "4600 shot menu.bmp\n"
    "4700 move 360 286\n"
    "4750 click 360 286\n"  // "1.记忆此地"
    "5200 shot asked.bmp\n"
    "5300 move 360 307\n"
    "5350 click 360 307\n"  // OK
    "5800 shot remembered.bmp\n"
    "5900 move 778 150\n"
    "5950 click 778 150\n"  // the inventory again
    "6300 move 406 179\n"
    "6350 click 406 179\n"
    "6800 move 289 291\n"
    "6850 click 289 291 3\n"  // right click: the voucher
    "7300 shot products.bmp\n"
    "7400 move 381 197\n"
    "7450 click 381 197\n"  // the second product
    "7900 close\n";

TEST(ItemUseListsE2E, TheTravelItemRemembersThePlaceAndTheVoucherTradesForAProduct) {
  const Road r = RunItemRoad(
      kTravelRoad, {"bag.bmp", "menu.bmp", "asked.bmp", "remembered.bmp", "products.bmp"});
  ASSERT_EQ(r.shots.size(), 5u);
  EXPECT_GT(ChangedPixels(r.shots[0], r.shots[1], 300, 200, 196, 144), 196 * 144 / 3)
      << "the menu at (300, 200)";
  EXPECT_GT(ChangedPixels(r.shots[1], r.shots[2], 300, 250, 194, 80), 1000) << "the question";
  EXPECT_EQ(Bodies(r.requests, 153), std::vector<std::string>{std::string("\x99\x1F\x00", 3)});
  EXPECT_GT(ChangedPixels(r.shots[3], r.shots[4], 250, 80, 263, 312), 263 * 312 / 3)
      << "the product list at (250, 80)";
  // Request 162, 51: the voucher and the chosen line.
  const uint16_t v = sampledata::kExchangeVoucher;
  const std::string choice{'\xA2', '\x33', static_cast<char>(v & 0xFF), static_cast<char>(v >> 8),
                           '\x02'};
  EXPECT_EQ(Bodies(r.requests, 162), std::vector<std::string>{choice});
  EXPECT_TRUE(Bodies(r.requests, 11).empty()) << "neither item is used up by its list";
}

// The inventory at (150, 30): its bag button at (410, 375), 36 x 36, with
// the yellow hint box below it; the bag's menu at (290, 115) with its first line
// at y 195, centred.
const std::string kBagButtonRoad =
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 350 179\n"
    "3450 click 350 179\n"  // the tab of bag 3
    "3800 shot inventory.bmp\n"
    "3900 move 428 393\n"
    "4300 shot hint.bmp\n"
    "4350 click 428 393\n"  // the bag button
    "4800 shot bagmenu.bmp\n"
    "4900 move 427 201\n"
    "4950 click 427 201\n"  // "1.存放物品"
    "5400 close\n";

TEST(ItemUseListsE2E, TheBagButtonShowsItsHintAndOpensTheBagsMenu) {
  const Road r = RunItemRoad(kBagButtonRoad, {"inventory.bmp", "hint.bmp", "bagmenu.bmp"});
  ASSERT_EQ(r.shots.size(), 3u);
  EXPECT_GT(ChangedPixels(r.shots[0], r.shots[1], 410, 413, 52, 19), 52 * 19 / 2)
      << "the yellow hint under the button";
  EXPECT_GT(ChangedPixels(r.shots[1], r.shots[2], 290, 115, 274, 184), 274 * 184 / 3)
      << "the bag's menu";
  EXPECT_EQ(Bodies(r.requests, 152).size(), 1u) << "the store request";
}

}  // namespace
