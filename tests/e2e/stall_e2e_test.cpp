// The players' stalls in the real program: two clients in the sample town
// against the test server, which gives each role the two stall items at
// its entry and puts the first role to enter on free ground with room for
// a stall and the second 200 pixels east of it. The seller right-clicks the
// stall item in his inventory, puts two pine wood into the stock window,
// prices them, writes a hawking line and sets the stall up; the buyer sees
// the sign with the line over him and the goods on the ground, clicks the
// goods, buys one unit in the buyer's dialog and finds it in his bag; the
// seller's stock window then holds one. The buyer also opens his portable
// stall and its money window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/stall_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr int32_t kSeller = 10003, kBuyer = 10006;

// The server's log gives the marks "entered-<role>" and
// "stall-<role>-<sub>" for each stall request, written into every folder.
std::string StallMark(int32_t role, int sub) {
  return "stall-" + std::to_string(role) + "-" + std::to_string(sub);
}

std::function<void()> StallMarker(testserver::TestServer& server,
                                  std::vector<std::filesystem::path> folders) {
  return [&server, folders = std::move(folders), marked = size_t{0}]() mutable {
    const auto& log = server.Requests();
    for (; marked < log.size(); ++marked) {
      const testserver::LoggedRequest& r = log[marked];
      std::string name;
      if (r.code == 114 && r.role != 0) name = "entered-" + std::to_string(r.role);
      if (r.code == 160 && r.body.size() >= 2)
        name = StallMark(r.role, static_cast<uint8_t>(r.body[1]));
      if (name.empty()) continue;
      for (const auto& d : folders) std::ofstream(d / name);
    }
  };
}

// The buyer logs in once the seller has entered, so the seller stands on
// the stall ground.
const std::string kBuyerLogin =
    "200 wait entered-10003\n"
    "300 key Space\n"
    "500 text partner\n"
    "600 key Tab\n"
    "700 text secret5\n"
    "800 key Return\n";

// The inventory (its button at 778, 150) on bag 4 (tab at 406, 179): the
// stall item, the portable stall item and the jade pendant the server gave
// are the first three cells of its third row, at y 291 from x 249, 40
// pixels apart; the inventory shows a bag's items without gaps, so with two
// pine wood gone the stall item is the fourth cell of the second row. The stock window at (200, 70): its own bag tabs at y 160
// (bag 4 at x 405), its second row of bag 4 two single pine wood at (247,
// 232) and (287, 232); its list's first row at (470, 150); the text actions
// "设定价格" at (230, 370), "设定叫卖对话" at (230, 400), "摆设摊位" at
// (380, 370). The price list at (300, 50) has its first row at y 147; the
// price entry at (350, 150) its money field at (418, 350), 140 x 32 (the
// sample field picture answers the mouse on its frame) and OK at (380,
// 400). The hawking window at (100, 50) focuses its first line; OK at
// (240, 360).
const std::string kSellerRoad =
    "1000 wait entered-10006\n"
    "3000 move 778 150\n"
    "3050 click 778 150\n"
    "3400 move 406 179\n"
    "3450 click 406 179\n"
    "3900 shot bag.bmp\n"
    "4000 move 249 291\n"
    "4050 click 249 291 3\n"  // the stall item: the stock window
    "4400 move 405 160\n"
    "4450 click 405 160\n"
    "4700 move 247 232\n"
    "4750 click 247 232\n"  // one pine wood in ...
    "4950 move 287 232\n"
    "5000 click 287 232\n"  // ... and another
    "5100 wait " + StallMark(kSeller, 20) + "\n"
    "5400 move 700 560\n"
    "5500 shot stocked.bmp\n"
    "5600 move 250 378\n"
    "5650 click 250 378\n"  // 设定价格
    "6100 move 370 147\n"
    "6150 click 370 147\n"  // the pine wood's row
    "6600 move 480 351\n"
    "6650 click 480 351\n"
    "6750 text 25\n"  // after the field's 0: 25 a unit
    "7000 move 417 415\n"
    "7050 click 417 415\n"
    "7100 wait " + StallMark(kSeller, 22) + "\n"
    "7600 move 599 60\n"
    "7650 click 599 60\n"  // the price list closed
    "7900 move 260 408\n"
    "7950 click 260 408\n"  // 设定叫卖对话
    "8500 text pine 25\n"
    "8800 move 277 375\n"
    "8850 click 277 375\n"
    "8900 wait " + StallMark(kSeller, 23) + "\n"
    "9200 move 700 560\n"
    "9300 shot priced.bmp\n"
    "9400 move 410 378\n"
    "9450 click 410 378\n"  // 摆设摊位
    "9800 move 700 560\n"
    "10000 shot setup.bmp\n"
    "10100 wait " + StallMark(kBuyer, 27) + "\n"
    "10600 move 778 150\n"
    "10650 click 778 150\n"
    "11000 move 406 179\n"
    "11050 click 406 179\n"
    "11400 move 369 251\n"
    "11450 click 369 251 3\n"  // the stall item, now ninth: the stock window again
    "11700 move 700 560\n"
    "12000 shot sold.bmp\n"
    "12100 close\n";

// The seller stands 200 pixels west of the buyer: his sign at (215, 5),
// his first good on the ground at (132, 200). The buyer's dialog at (300,
// 50) focuses its quantity; Buy at (360, 430). The portable stock window's
// "提领金钱" lies at (230, 420); the money window at (300, 200) focuses its
// amount, OK at (330, 302), Cancel at (412, 302); the stock window's close
// button at (675, 80).
const std::string kBuyerRoad =
    "1000 wait entered-10003\n"
    "2900 shot before.bmp\n"
    "3000 wait " + StallMark(kSeller, 24) + "\n"
    "3600 shot stall.bmp\n"
    "3700 move 132 200\n"
    "3750 click 132 200\n"  // the pine wood on the ground
    "3800 wait " + StallMark(kBuyer, 47) + "\n"
    "4300 shot dialog.bmp\n"
    "4400 text 1\n"
    "4500 move 388 445\n"
    "4550 click 388 445\n"  // Buy
    "4600 wait " + StallMark(kBuyer, 27) + "\n"
    "5200 move 700 560\n"
    "5300 shot bought.bmp\n"
    "5400 move 778 150\n"
    "5450 click 778 150\n"
    "5800 move 406 179\n"
    "5850 click 406 179\n"
    "6300 shot bag.bmp\n"
    "6400 move 289 291\n"
    "6450 click 289 291 3\n"  // the portable stall item
    "6800 move 260 428\n"
    "6850 click 260 428\n"  // 提领金钱
    "7100 text 100\n"
    "7300 move 700 560\n"
    "7400 shot money.bmp\n"
    "7500 move 354 312\n"
    "7550 click 354 312\n"  // OK: the purse is past the limit already
    "7900 move 436 312\n"
    "7950 click 436 312\n"  // Cancel
    "8200 move 683 88\n"
    "8250 click 683 88\n"
    "8500 move 700 560\n"
    "8700 shot closed.bmp\n"
    "8800 close\n";

TEST(StallE2E, ASellerSetsUpAPricedStallAndASecondPlayerBuysOneUnit) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << kSellerRoad;
  std::ofstream(b.path() / "road.txt") << kBuyerLogin << kBuyerRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Stalls = true;
  ASSERT_TRUE(server.Start(0));
  const uint32_t purse = server.StallDesk().PurseOf(kBuyer);
  ASSERT_EQ(server.StallDesk().PurseOf(kSeller), purse);
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 2000, StallMarker(server, {a.path(), b.path()}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();

  // The requests, by role, against the byte figures of request 160.
  std::vector<std::string> seller, buyer;
  for (const auto& r : server.Requests())
    if (r.code == 160) (r.role == kSeller ? seller : buyer).push_back(r.body);
  const std::string put("\xA0\x14\x77\xAC\x00\x00\xC8\x01\x00", 9);  // 44151, 0, 200, 1
  EXPECT_EQ(seller, (std::vector<std::string>{
                        put, put,
                        std::string("\xA0\x16\x77\xAC\x00\x00\x00\x00\x00\x00\x19\x00\x00\x00", 14),
                        std::string("\xA0\x17\x01") + "pine 25", std::string("\xA0\x18", 2)}))
      << RoadTrace(a.path(), server);
  EXPECT_EQ(buyer, (std::vector<std::string>{std::string("\xA0\x2F\x13\x27\x00\x00\x01", 7),
                                             std::string("\xA0\x1B\x13\x27\x00\x00\x01\x01\x00",
                                                         9)}))
      << RoadTrace(b.path(), server);
  // Stock and purses on the server's side: one unit left, 25 paid.
  const testserver::TStallDesk::Stall* stall = server.StallDesk().StallOf(kSeller);
  ASSERT_NE(stall, nullptr);
  ASSERT_EQ(stall->Goods.size(), 1u);
  EXPECT_EQ(stall->Goods[0].Count, 1);
  EXPECT_EQ(server.StallDesk().PurseOf(kBuyer), purse - 25);
  EXPECT_EQ(server.StallDesk().PurseOf(kSeller), purse + 25);

  const auto shot = [](const TempDir& d, const char* name) {
    std::string s = ReadAll(d.path() / name);
    EXPECT_GT(s.size(), 800u * 600u * 3u) << name;
    return s;
  };
  const std::string sBag = shot(a, "bag.bmp"), stocked = shot(a, "stocked.bmp"),
                    priced = shot(a, "priced.bmp"), setup = shot(a, "setup.bmp"),
                    sold = shot(a, "sold.bmp");
  const std::string before = shot(b, "before.bmp"), stallShot = shot(b, "stall.bmp"),
                    dialog = shot(b, "dialog.bmp"), bought = shot(b, "bought.bmp"),
                    bBag = shot(b, "bag.bmp"), money = shot(b, "money.bmp"),
                    closed = shot(b, "closed.bmp");
  if (HasFailure()) return;
  // The seller: the stock window's list gets its row, red once priced; the
  // window closes at the set-up and shows one unit left after the sale.
  EXPECT_GT(ChangedPixels(sBag, stocked, 470, 150, 180, 20), 30) << "the row";
  EXPECT_GT(ChangedPixels(stocked, priced, 470, 150, 180, 20), 30) << "red: priced";
  EXPECT_GT(ChangedPixels(priced, setup, 200, 70, 500, 379), 500 * 379 / 3) << "closed";
  EXPECT_GT(ChangedPixels(priced, sold, 470, 150, 180, 20), 5) << "X 2 became X 1";
  EXPECT_EQ(ChangedPixels(priced, sold, 470, 170, 180, 100), 0) << "one row only";
  // The buyer: the sign with its line over the seller and the good on the
  // ground; the dialog; the unit in his bag 4 where the seller's bag shows
  // an empty cell, the cells before it alike.
  EXPECT_GT(ChangedPixels(before, stallShot, 215, 5, 130, 60), 130 * 60 / 3) << "the sign";
  EXPECT_GT(ChangedPixels(before, stallShot, 117, 185, 30, 30), 100) << "the good";
  EXPECT_GT(ChangedPixels(stallShot, dialog, 300, 50, 317, 449), 317 * 449 / 2) << "dialog";
  EXPECT_GT(ChangedPixels(dialog, bought, 300, 50, 317, 449), 317 * 449 / 2) << "closed";
  EXPECT_EQ(ChangedPixels(sBag, bBag, 231, 273, 116, 36), 0) << "the stall items alike";
  EXPECT_GT(ChangedPixels(sBag, bBag, 351, 273, 36, 36), 100) << "the pine wood bought";
  // The portable stall's money window over its stock window shows the
  // cash box; both close.
  EXPECT_GT(ChangedPixels(bBag, money, 300, 200, 194, 133), 194 * 133 / 2) << "money window";
  EXPECT_GT(ChangedPixels(money, closed, 200, 70, 500, 379), 500 * 379 / 3) << "both closed";
}

}  // namespace
