// The Q-pet trade in the real program, headless against the test server.
// The owner runs the command panel's pet trade command and picks the buyer
// with the trade cursor; the server opens the trade window on both sides
// with the owner's pet, whose offer the owner's window sends by itself.
// The buyer offers an item from the offer window and money from the
// number entry; both confirm, and the pet changes hands: it leaves the
// owner (whose box reports the trade) and follows the buyer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr int32_t kOwner = 10003, kBuyer = 10006;

// "pettrade-<role>-<sub>-<n>" once the server has answered the n-th pet
// trade request (151 sub 21..24) of that role, and "entered-<role>", in
// every folder given.
std::string Mark(int32_t role, int sub, int nth = 1) {
  return "pettrade-" + std::to_string(role) + "-" + std::to_string(sub) + "-" + std::to_string(nth);
}

std::function<void()> PetTradeMarker(testserver::TestServer& server,
                                     std::vector<std::filesystem::path> folders) {
  return [&server, folders = std::move(folders), marked = size_t{0},
          counts = std::map<std::pair<int32_t, int>, int>{}]() mutable {
    server.StepPets();
    const auto& log = server.Requests();
    for (; marked < log.size(); ++marked) {
      const testserver::LoggedRequest& r = log[marked];
      std::string name;
      if (r.code == 114 && r.role != 0) name = "entered-" + std::to_string(r.role);
      if (r.code == 151 && r.sub >= 21 && r.sub <= 24)
        name = Mark(r.role, r.sub, ++counts[{r.role, r.sub}]);
      if (name.empty()) continue;
      for (const auto& d : folders) std::ofstream(d / name);
    }
  };
}

// The command panel's button, its action page and the pet trade command
// (third of the page's third row); the trade window at (150, 50): its
// confirm button (295, 418) 76 x 30, its page-right arrow (430, 379), the
// buyer's offer button (593, 124), the money button (567, 379); its
// offered items from (508, 126), 36 x 36 each. The item offer window at
// (100, 30): its first bag slot (166, 240), its OK button (433, 372).
const std::string kPetTradeCommand =
    "move 778 213\n"
    "{+50} click 778 213\n"
    "{+400} move 311 193\n"
    "{+450} click 311 193\n"
    "{+700} move 333 305\n"
    "{+750} click 333 305\n";

// Expands "{+dt}" against the time the block starts at.
std::string At(int at, const std::string& block) {
  std::string out, line;
  std::istringstream in(block);
  while (std::getline(in, line)) {
    int t = at;
    if (line.rfind("{+", 0) == 0) {
      const size_t close = line.find('}');
      t += std::stoi(line.substr(2, close - 2));
      line = line.substr(close + 2);
    }
    out += std::to_string(t) + " " + line + "\n";
  }
  return out;
}

// The sample pet (kind 52006) is drawn in violet beside its master, who
// stands in the middle of the view.
int PetPixels(const std::string& bmp) {
  return CountNearColour(bmp, 300, 180, 500, 320, 205, 72, 238, 24);
}

// The one-client road, as the demo plays it: the inventory is open (the
// control column's item button) and closed again with its close box; the
// server puts the player at the town's entry with his pet; the blacksmith
// (his figure over (280, 202)) buys it with a roast chicken and 300; the
// owner looks at the second value page, confirms, and closes the box that
// reports the trade with Return.
const std::string kTownBuyerRoad =
    "2000 move 778 150\n"
    "2050 click 778 150\n"
    "2200 move 700 560\n"
    "2500 shot inventory.bmp\n"
    "2600 move 590 108\n"
    "2650 click 590 108\n"
    "2900 move 700 560\n"
    "3000 shot start.bmp\n"
    "3800 shot pet.bmp\n" +
    At(4000, kPetTradeCommand) +
    "5000 move 280 202\n"
    "5050 click 280 202\n"
    "5100 wait " +
    Mark(kOwner, 23) +
    "\n"
    "5400 move 700 560\n"
    "5800 shot window.bmp\n"
    "5900 move 440 387\n"
    "5950 click 440 387\n"
    "6100 move 700 560\n"
    "6400 shot page2.bmp\n"
    "6500 move 333 433\n"
    "6550 click 333 433\n"
    "6600 wait " +
    Mark(kOwner, 22) +
    "\n"
    "6900 move 700 560\n"
    "7300 shot box.bmp\n"
    "7400 key Return\n"
    "7900 shot done.bmp\n"
    "8000 close\n";

TEST(PetTradeE2E, TheTownsBlacksmithBuysThePetWithHisGoodsAndMoney) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTownBuyerRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.PetTradeAfterShot = (dir.path() / "start.bmp").string();
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 420,
                                PetTradeMarker(server, {dir.path()})),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The pick of the blacksmith (30001), the pet offered by the owner's
  // window (kind 52006 with its item's grade 200), the confirm.
  const std::vector<std::string> asked = Bodies(server.Requests(), 151);
  std::vector<std::string> trade;
  for (const std::string& b : asked)
    if (b.size() >= 2 && static_cast<uint8_t>(b[1]) >= 21 && static_cast<uint8_t>(b[1]) <= 24)
      trade.push_back(b);
  ASSERT_EQ(trade.size(), 3u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(trade[0], std::string("\x97\x15\x31\x75\x00\x00", 6));
  EXPECT_EQ(trade[1], std::string("\x97\x17\x01\x26\xCB\x00\x00\xC8\x01", 9));
  EXPECT_EQ(trade[2], std::string("\x97\x16\x01", 3));

  std::vector<std::string> shots;
  for (const char* s : {"pet.bmp", "window.bmp", "page2.bmp", "box.bmp", "done.bmp"}) {
    shots.push_back(ReadAll(dir.path() / s));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << s << "\n" << RoadTrace(dir.path(), server);
  }
  const std::string &pet = shots[0], &window = shots[1], &page2 = shots[2], &box = shots[3],
                    &done = shots[4];
  // The inventory was open, and closed before the cue.
  const std::string inventory = ReadAll(dir.path() / "inventory.bmp"),
                    start = ReadAll(dir.path() / "start.bmp");
  ASSERT_GT(inventory.size(), 800u * 600u * 3u);
  ASSERT_GT(start.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(inventory, start, 160, 40, 500, 440), 500 * 440 / 3) << "the inventory";
  // The pet came beside the player with the cue, and is gone with the trade.
  EXPECT_GT(PetPixels(pet), 150);
  EXPECT_EQ(PetPixels(done), 0);
  // The window's panel with the buyer's chicken in the first offered slot
  // (the second empty); the second page's values replace the first's.
  EXPECT_GT(ChangedPixels(window, done, 150, 50, 536, 425), 536 * 425 / 3) << "the window";
  EXPECT_GT(ChangedPixels(window, page2, 228, 255, 100, 100), 100) << "the values page";
  EXPECT_EQ(ChangedPixels(window, page2, 508, 126, 76, 36), 0) << "the offers stay";
  int chicken = 0;
  for (int y = 126; y < 162; ++y)
    for (int x = 508; x < 544; ++x) {
      const Rgb p = BmpPixel(window, x, y), q = BmpPixel(window, x + 40, y);
      chicken += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  EXPECT_GT(chicken, 100) << "the chicken beside an empty slot";
  // The trade window closed at the end; the box reporting it goes with
  // Return.
  EXPECT_LT(ChangedPixels(box, done, 150, 50, 536, 425),
            ChangedPixels(window, done, 150, 50, 536, 425));
  EXPECT_GT(ChangedPixels(box, done, 250, 200, 300, 200), 500) << "the box";
}

// Two clients in the town: the owner (role 10003) enters with his pet, the
// buyer (10006), without one, stands two tiles east of him.
const std::string kBuyerLogin =
    "300 key Space\n"
    "500 text partner\n"
    "600 key Tab\n"
    "700 text secret5\n"
    "800 key Return\n";

// The owner picks the buyer and, once the buyer's money is on the table,
// confirms; the trade done, he closes the box.
const std::string kOwnerRoad =
    "1000 wait entered-10006\n"
    "2000 shot before.bmp\n" +
    At(3000, kPetTradeCommand) +
    "4000 move 464 232\n"
    "4050 click 464 232\n"
    "4100 wait " +
    Mark(kBuyer, 24) +
    "\n"
    "4400 move 700 560\n"
    "4800 shot offers.bmp\n"
    "4900 move 333 433\n"
    "4950 click 333 433\n"
    "5000 wait " +
    Mark(kBuyer, 22) +
    "\n"
    "5400 move 700 560\n"
    "5800 shot box.bmp\n"
    "5900 key Return\n"
    "6400 shot done.bmp\n"
    "6500 close\n";

// The buyer waits for the pet on the table, offers the first item of his
// bag 1 (dragged out of the offer window's bag grid, then OK) and 1000,
// and confirms after the owner.
const std::string kBuyerRoad =
    "1000 wait entered-10003\n"
    "2000 shot before.bmp\n"
    "2100 wait " +
    Mark(kOwner, 23) +
    "\n"
    "2500 move 605 143\n"
    "2550 click 605 143\n"  // offer items
    "3000 move 184 258\n"
    "3050 down 184 258\n"
    "3100 move 250 200\n"
    "3150 move 380 150\n"
    "3200 up 380 150\n"
    "3400 move 461 387\n"
    "3450 click 461 387\n"  // OK
    "3500 wait " +
    Mark(kBuyer, 23) +
    "\n"
    "3800 move 586 390\n"
    "3850 click 586 390\n"  // money
    "4100 text 1000\n"
    "4200 key Return\n"
    "4300 wait " +
    Mark(kBuyer, 24) +
    "\n"
    "4600 move 700 560\n"
    "5000 shot offers.bmp\n"
    "5100 wait " +
    Mark(kOwner, 22) +
    "\n"
    "5400 move 333 433\n"
    "5450 click 333 433\n"  // confirm
    "5500 wait " +
    Mark(kBuyer, 22) +
    "\n"
    "5900 move 700 560\n"
    "6600 shot done.bmp\n"
    "6700 close\n";

TEST(PetTradeE2E, TwoPlayersTradeThePetForAnItemAndMoney) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << kOwnerRoad;
  std::ofstream(b.path() / "road.txt") << kBuyerLogin << kBuyerRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Pets = true;
  server.PetRole = kOwner;
  ASSERT_TRUE(server.Start(0));
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 2000, PetTradeMarker(server, {a.path(), b.path()}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();

  std::vector<std::string> steps;
  for (const auto& r : server.Requests())
    if (r.code == 151 && r.sub >= 21 && r.sub <= 24)
      steps.push_back(std::to_string(r.role) + ":" + std::to_string(r.sub));
  EXPECT_EQ(steps, (std::vector<std::string>{"10003:21", "10003:23", "10006:23", "10006:24",
                                             "10003:22", "10006:22"}))
      << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
  // The buyer's offer: 24 places, the first with his item, the rest zeros;
  // then 1000 (0x3E8).
  const std::vector<std::string> bodies = Bodies(server.Requests(), 151);
  for (const std::string& body : bodies) {
    if (body.size() < 3 || static_cast<uint8_t>(body[1]) != 23 || body.size() == 9) continue;
    ASSERT_EQ(body.size(), 3u + 24u * 6u);
    EXPECT_NE(body.substr(3, 2), std::string(2, '\0')) << "the picked item first";
    std::string zeros;
    for (int i = 0; i < 23; ++i) zeros += std::string(5, '\0') + "\x01";
    EXPECT_EQ(body.substr(9), zeros);
  }
  EXPECT_NE(std::find(bodies.begin(), bodies.end(), std::string("\x97\x18\xE8\x03\x00\x00", 6)),
            bodies.end());

  std::map<std::string, std::string> shot;
  for (const auto* d : {&a, &b})
    for (const char* s : {"before.bmp", "offers.bmp", "done.bmp"}) {
      const std::string key = (d == &a ? "owner-" : "buyer-") + std::string(s);
      shot[key] = ReadAll(d->path() / s);
      ASSERT_GT(shot[key].size(), 800u * 600u * 3u)
          << key << "\n"
          << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
    }
  ASSERT_GT(ReadAll(a.path() / "box.bmp").size(), 800u * 600u * 3u);
  // Both windows show the buyer's item in the first offered slot, and the
  // pet's values on the first page the same way.
  EXPECT_EQ(ChangedPixels(shot["owner-offers.bmp"], shot["buyer-offers.bmp"], 508, 126, 36, 36), 0);
  EXPECT_GT(ChangedPixels(shot["owner-offers.bmp"], shot["owner-before.bmp"], 508, 126, 36, 36),
            100);
  EXPECT_EQ(ChangedPixels(shot["owner-offers.bmp"], shot["buyer-offers.bmp"], 228, 255, 100, 100),
            0)
      << "the values page";
  // The pet left the owner's side for the buyer's.
  EXPECT_GT(PetPixels(shot["owner-before.bmp"]), 150);
  EXPECT_EQ(PetPixels(shot["owner-done.bmp"]), 0);
  EXPECT_EQ(PetPixels(shot["buyer-before.bmp"]), 0);
  EXPECT_GT(PetPixels(shot["buyer-done.bmp"]), 150);
  // The windows close on both sides.
  for (const char* side : {"owner-", "buyer-"})
    EXPECT_GT(ChangedPixels(shot[side + std::string("offers.bmp")],
                            shot[side + std::string("done.bmp")], 150, 50, 536, 425),
              536 * 425 / 3)
        << side;
}

}  // namespace
