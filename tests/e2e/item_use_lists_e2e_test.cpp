// Item lists and the bag button in the real program, headless against the
// test server with its item-use script on
// (the travel item, the exchange voucher, the face-change item, the small
// storage box and the hundred-patch bag are handed over after the entry,
// and the resistance points set):
// - the travel item's menu remembers the place (request 153, 31, 0);
// - the voucher lists its three products and the second is chosen
//   (request 162, 51);
// - the inventory's bag button shows its hint and opens the bag's menu,
//   whose first line asks the server to store (request 152);
// - the storage box's menu asks for its contents (request 49, 122) and
//   opens the deposit window;
// - the face-change item opens the appearance window with its animated
//   preview; the figure's up arrow and OK send the choice (request 145);
// - a shortcut slot's double-click asks how many to take back, and 1 gives
//   the entry back to its cell (nothing sent); the status window's points
//   page takes a resistance point back (request 49, 29, 1).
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

Road RunItemRoad(const std::string& road, const std::vector<std::string>& shots, int frames = 400,
                 bool growthWeapon = false) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << road;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.ItemUseScript = true;
  server.HundredBag = true;
  server.GrowthWeapon = growthWeapon;
  Road out;
  EXPECT_TRUE(server.Start(0));
  EXPECT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", frames), 0);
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

// The face-change item is the third cell of bag 4's third row. The
// appearance window at (200, 10), 410 x 476, previews the portrait at
// (265, 152) and the walking figure standing at (485, 248); the figure's up
// arrow lies at (526, 328), 20 x 16, and OK at (300, 386), 56 x 30.
const std::string kAppearanceRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 406 179\n"
    "3450 click 406 179\n"  // the tab of bag 4
    "3900 shot bag4.bmp\n"
    "4000 move 329 291\n"
    "4050 click 329 291 3\n"  // right click: the face-change item
    "4200 move 700 560\n"
    "4500 shot window.bmp\n"
    "4800 shot later.bmp\n"
    "4900 move 536 336\n"
    "4950 click 536 336\n"  // the figure's up arrow
    "5300 move 328 401\n"
    "5350 click 328 401\n"  // OK
    "5800 move 700 560\n"
    "6000 shot closed.bmp\n"
    "6100 close\n";

TEST(ItemUseListsE2E, TheFaceChangeItemOpensTheAppearanceWindowWhoseOkSendsTheChoice) {
  const Road r = RunItemRoad(kAppearanceRoad,
                             {"before.bmp", "bag4.bmp", "window.bmp", "later.bmp", "closed.bmp"});
  ASSERT_EQ(r.shots.size(), 5u);
  const std::string &before = r.shots[0], &bag = r.shots[1], &window = r.shots[2],
                    &later = r.shots[3], &closed = r.shots[4];
  EXPECT_GT(ChangedPixels(bag, window, 200, 10, 410, 476), 410 * 476 / 3) << "the window";
  EXPECT_GT(ChangedPixels(bag, window, 265, 152, 40, 40), 200) << "the portrait";
  // The figure walks on (a frame every 100 ms); the portrait stands still.
  EXPECT_GT(ChangedPixels(window, later, 435, 160, 100, 100), 30) << "the figure moves";
  EXPECT_EQ(ChangedPixels(window, later, 265, 152, 40, 40), 0) << "the portrait stays";
  // The preview's box shows the street again (the chat log beside it may
  // have grown).
  EXPECT_LT(ChangedPixels(before, closed, 420, 100, 130, 150), 130 * 150 / 10)
      << "the window has closed (the inventory stays hidden)";
  EXPECT_GT(ChangedPixels(before, window, 420, 100, 130, 150), 130 * 150 / 2)
      << "the preview's box";
  // The own man (face 4, figure 131) takes the next female figure, 132, and
  // keeps face 4; the mode byte 1 says an item asked.
  const std::vector<std::string> asked = Bodies(r.requests, 145);
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(asked[0].size(), 9u);
  EXPECT_EQ(static_cast<uint8_t>(asked[0][1]), 132);
  EXPECT_EQ(static_cast<uint8_t>(asked[0][2]), 4);
  EXPECT_EQ(asked[0][8], '\x01');
  EXPECT_TRUE(Bodies(r.requests, 11).empty()) << "the item is the server's to take";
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

// The bar's first shortcut slot at (190, 538), 36 x 36; the inventory's
// first bag cell at (231, 193). The count prompt at (300, 200), 194 x 195,
// answered with the editor's Return. The status
// window at (150, 30) turns its pages with the arrow at (490, 125); on its
// points page the first resistance's button lies at (550, 197), 11 x 11,
// and the question's OK at (338, 297), 48 x 20.
constexpr int kBarSlotX = 190, kBarSlotY = 538;
constexpr int kBagCellX = 231, kBagCellY = 193;

const std::string kReturnRoad =
    std::string(kMedicineOntoTheFirstSlot) +
    "4600 move 208 556\n"
    "4650 dblclick 208 556\n"  // the slot's description shows after the prompt opened
    "5000 shot prompt.bmp\n"
    "5100 text 1\n"
    "5200 key Return\n"
    "5800 move 600 300\n"
    "6000 shot returned.bmp\n"
    "6100 move 778 90\n"
    "6150 click 778 90\n"  // the status button
    "6500 move 508 135\n"
    "6550 click 508 135\n"  // the page arrow, four times
    "6900 click 508 135\n"
    "7250 click 508 135\n"
    "7600 click 508 135\n"
    "7900 shot points.bmp\n"
    "8000 move 555 202\n"
    "8050 click 555 202\n"  // the first resistance's button
    "8400 shot asked.bmp\n"
    "8500 move 360 307\n"
    "8550 click 360 307\n"  // OK
    "9000 close\n";

TEST(ItemUseListsE2E, TheSlotsCountPromptGivesTheEntryBackAndTheStatusPageTakesAPointBack) {
  const Road r = RunItemRoad(
      kReturnRoad,
      {"bag3.bmp", "bound.bmp", "prompt.bmp", "returned.bmp", "points.bmp", "asked.bmp"}, 480);
  ASSERT_EQ(r.shots.size(), 6u);
  const std::string &bag3 = r.shots[0], &bound = r.shots[1], &prompt = r.shots[2],
                    &returned = r.shots[3];
  ASSERT_GT(ChangedPixels(bag3, bound, kBarSlotX, kBarSlotY, 36, 36), 300)
      << "the slot shows the icon";
  EXPECT_GT(ChangedPixels(bound, prompt, 300, 200, 194, 195), 194 * 195 / 3) << "the prompt";
  EXPECT_GT(ChangedPixels(bound, returned, kBarSlotX, kBarSlotY, 36, 36), 300)
      << "the slot empties";
  EXPECT_LT(ChangedPixels(bag3, returned, kBagCellX, kBagCellY, 36, 36), 40)
      << "the cell shows its entry again";
  EXPECT_LT(ChangedPixels(bag3, returned, 300, 200, 194, 195), 40) << "the prompt has closed";
  EXPECT_TRUE(Bodies(r.requests, 11).empty()) << "nothing is used";

  // The points page: the first resistance's 3 points at (510, 195), white.
  const auto white = [](Rgb p) { return p.r > 240 && p.g > 240 && p.b > 240; };
  int inked = 0;
  for (int y = 195; y < 211; ++y)
    for (int x = 510; x < 518; ++x) inked += white(BmpPixel(r.shots[4], x, y));
  EXPECT_GT(inked, 5) << "the points of the first resistance";
  EXPECT_GT(ChangedPixels(r.shots[4], r.shots[5], 300, 250, 194, 80), 1000) << "the question";
  std::vector<std::string> minus;
  for (const std::string& b : Bodies(r.requests, 49))
    if (b.size() >= 2 && b[1] == '\x1D') minus.push_back(b);
  EXPECT_EQ(minus, std::vector<std::string>{std::string("\x31\x1D\x01", 3)});
}

// The role wears the growth blade (key 515, two free points). The status
// window's page 3 shows its proficiency and points with the attribute
// button at (503, 325); its list (at (280, 120), 11 lines 20 pixels apart
// from y 200) sets "视" (line 1); the server takes a point, and the button
// opens the list again: "爆" (line 5) asks, then lists the blade's arts
// (the sabre arts 1900 and 1901, scrolling lines from y 210), and the first
// is paired with the burst.
const std::string kGrowthRoad =
    "3000 move 778 90\n"
    "3050 click 778 90\n"  // the status button
    "3400 move 508 135\n"
    "3450 click 508 135\n"  // the page arrow, three times
    "3800 click 508 135\n"
    "4150 click 508 135\n"
    "4500 shot weapon.bmp\n"
    "4600 move 510 332\n"
    "4650 click 510 332\n"  // the attribute button
    "5000 shot attributes.bmp\n"
    "5100 move 425 208\n"
    "5150 click 425 208\n"  // 1.视
    "5500 move 360 307\n"
    "5550 click 360 307\n"  // OK
    "6000 move 510 332\n"
    "6050 click 510 332\n"
    "6400 move 425 288\n"
    "6450 click 425 288\n"  // 5.爆
    "6800 move 360 307\n"
    "6850 click 360 307\n"  // OK
    "7300 shot arts.bmp\n"
    "7400 move 425 218\n"
    "7450 click 425 218\n"  // the first art
    "7800 move 360 307\n"
    "7850 click 360 307\n"  // OK
    "8300 close\n";

TEST(ItemUseListsE2E, TheGrowthWeaponsAttributeButtonSetsAnAttributeAndPairsTheBurstWithAnArt) {
  const Road r = RunItemRoad(kGrowthRoad, {"weapon.bmp", "attributes.bmp", "arts.bmp"}, 440, true);
  ASSERT_EQ(r.shots.size(), 3u);
  // "熟练值" and "属性点" in yellow at (368, 302) and (368, 319).
  const auto yellow = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b < 60; };
  int inked = 0;
  for (int y = 302; y < 335; ++y)
    for (int x = 368; x < 420; ++x) inked += yellow(BmpPixel(r.shots[0], x, y));
  EXPECT_GT(inked, 40) << "the growth weapon's lines";
  EXPECT_GT(ChangedPixels(r.shots[0], r.shots[1], 280, 120, 290, 340), 10000)
      << "the attribute list";
  EXPECT_GT(ChangedPixels(r.shots[1], r.shots[2], 280, 200, 290, 60), 300) << "the art list";
  std::vector<std::string> weapon;
  for (const std::string& b : Bodies(r.requests, 49))
    if (b.size() >= 2 && (b[1] == '\x36' || b[1] == '\x38')) weapon.push_back(b);
  EXPECT_EQ(weapon, (std::vector<std::string>{std::string("\x31\x36\x01\x03\x02", 5),
                                              std::string("\x31\x36\x0B\x03\x02", 5),
                                              std::string("\x31\x38\x6C\x07\x03\x02", 6)}));
}

// The small storage box is the fourth cell of bag 4's third row. Its menu
// at (290, 115) has its lines 24 pixels apart from y 195, 20 pixels in; a
// line is hit over its text. "2.存入" opens the deposit window over the
// inventory's place.
const std::string kStorageBoxRoad =
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 move 406 179\n"
    "3450 click 406 179\n"  // the tab of bag 4
    "3900 shot bag4.bmp\n"
    "4000 move 369 291\n"
    "4050 click 369 291 3\n"  // right click: the box
    "4500 shot boxmenu.bmp\n"
    "4600 move 330 203\n"
    "4650 click 330 203\n"  // "1.领取"
    "5000 shot taken.bmp\n"
    "5100 move 778 150\n"
    "5150 click 778 150\n"
    "5500 move 406 179\n"
    "5550 click 406 179\n"
    "5900 move 369 291\n"
    "5950 click 369 291 3\n"
    "6400 move 330 227\n"
    "6450 click 330 227\n"  // "2.存入"
    "6900 shot deposit.bmp\n"
    "7000 close\n";

TEST(ItemUseListsE2E, TheStorageBoxsMenuAsksForItsContentsAndOpensTheDepositWindow) {
  const Road r =
      RunItemRoad(kStorageBoxRoad, {"bag4.bmp", "boxmenu.bmp", "taken.bmp", "deposit.bmp"}, 400);
  ASSERT_EQ(r.shots.size(), 4u);
  EXPECT_GT(ChangedPixels(r.shots[0], r.shots[1], 290, 115, 274, 184), 274 * 184 / 3)
      << "the box's menu";
  EXPECT_GT(ChangedPixels(r.shots[1], r.shots[2], 290, 115, 274, 184), 274 * 184 / 3)
      << "the menu closes on its line";
  // The storage request names the box by its kind (0 for the small box).
  std::vector<std::string> asked;
  for (const std::string& b : Bodies(r.requests, 49))
    if (b.size() >= 2 && b[1] == '\x7A') asked.push_back(b);
  EXPECT_EQ(asked, std::vector<std::string>{std::string("\x31\x7A\x00", 3)});
  // The deposit window stands where the inventory stood, on its first bag.
  EXPECT_GT(ChangedPixels(r.shots[2], r.shots[3], 150, 30, 520, 450), 520 * 450 / 3)
      << "the deposit window";
}

}  // namespace
