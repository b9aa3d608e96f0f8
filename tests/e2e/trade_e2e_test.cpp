// The safe trade in the real program, headless against the test server:
// the player runs the command panel's safe-trade command and picks the
// town's blacksmith, who takes any trade. Both offers show in the trade
// window (his roast chicken and money, the player's item dragged in from
// the window's bag), the player confirms, answers the final question with
// OK, and the trade ends with the swap.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "testserver/testserver.h"
#include "testserver/trade_answers.h"

namespace {

using namespace testsupport;

// Each road waits for what the other side (or the server) has done: the
// server's log gives the marks "entered-<role>" and
// "trade-<role>-<sub>-<step or op>" for the requests of each role, written
// into every folder given.
std::string Mark(int32_t role, int sub, int byte) {
  return "trade-" + std::to_string(role) + "-" + std::to_string(sub) + "-" + std::to_string(byte);
}

// A trade request as "<sub>/<step or op>" (the invitation as 1/1).
std::pair<int, int> TradeStep(const std::string& body) {
  const int sub = static_cast<uint8_t>(body[2]);
  return {sub, sub == 1 ? 1 : static_cast<uint8_t>(body[3])};
}

std::function<void()> TradeMarker(testserver::TestServer& server,
                                  std::vector<std::filesystem::path> folders) {
  return [&server, folders = std::move(folders), marked = size_t{0}]() mutable {
    const auto& log = server.Requests();
    for (; marked < log.size(); ++marked) {
      const testserver::LoggedRequest& r = log[marked];
      std::string name;
      if (r.code == 114 && r.role != 0) name = "entered-" + std::to_string(r.role);
      if (r.code == 28 && r.body.size() >= 4)
        name = Mark(r.role, TradeStep(r.body).first, TradeStep(r.body).second);
      if (name.empty()) continue;
      for (const auto& d : folders) std::ofstream(d / name);
    }
  };
}

constexpr int32_t kVeteran = 10003, kPartner = 10006;

// The control bar's sixth command slot is the safe trade; the blacksmith
// (580, 560 on the map, the own man at 700, 610) stands left of the own
// man, his figure over (280, 202). The trade window at (150, 30): its first
// bag slot at (206, 164), the own offers' first slot at (445, 109), the
// partner's at (554, 109), the silver button at (520, 360), 38 x 23, the
// purse's amount at (312, 371), the close button at (660, 47), the confirm
// button at (475, 391), 56 x 30. The final question's OK lies at (338, 297),
// 48 x 20.
std::string PickTheBlacksmith(int at) {
  const auto step = [&](int dt, const std::string& what) {
    return std::to_string(at + dt) + " " + what + "\n";
  };
  return step(0, "move 418 516") + step(50, "click 418 516") + step(400, "move 280 202") +
         step(450, "click 280 202");
}

// A first trade is cancelled with the window's close button after an item
// and 100 silver went in; the second ends with the swap.
const std::string kTradeRoad =
    PickTheBlacksmith(3600) + "4100 wait " + Mark(kVeteran, 1, 1) +
    "\n"
    "4400 move 640 560\n"
    "4500 shot offers.bmp\n"
    "4600 move 224 182\n"
    "4650 down 224 182\n"  // the first item of bag 1 ...
    "4700 move 300 150\n"
    "4750 move 463 127\n"
    "4800 up 463 127\n"  // ... let go over the own offers
    "4900 move 640 560\n"
    "5300 shot offered.bmp\n"
    "5400 move 539 371\n"
    "5450 click 539 371\n"  // the silver button
    "5700 text 100\n"
    "5800 key Return\n"
    "5900 wait " + Mark(kVeteran, 4, 100) +
    "\n"
    "6300 move 640 560\n"
    "6400 shot paid.bmp\n"
    "6500 move 668 55\n"
    "6550 click 668 55\n"  // close: the trade is cancelled
    "6600 wait " + Mark(kVeteran, 2, 0) +
    "\n"
    "7000 shot cancelled.bmp\n" +
    PickTheBlacksmith(7100) +
    "8000 move 640 560\n"
    "8300 shot again.bmp\n"
    "8600 move 224 182\n"
    "8650 down 224 182\n"
    "8700 move 300 150\n"
    "8750 move 463 127\n"
    "8800 up 463 127\n"
    "8900 move 640 560\n"
    "9400 move 503 406\n"
    "9450 click 503 406\n"  // confirm
    "9900 shot question.bmp\n"
    "10000 move 362 307\n"
    "10050 click 362 307\n"  // OK
    "10500 shot done.bmp\n"
    "10600 close\n";

TEST(TradeE2E, TheBlacksmithsTradeIsCancelledOnceAndThenEndsWithTheSwap) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTradeRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 1500,
                                       TradeMarker(server, {dir.path()})),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  std::vector<std::string> shots;
  for (const char* s : {"offers.bmp", "offered.bmp", "paid.bmp", "cancelled.bmp", "again.bmp",
                        "question.bmp", "done.bmp"}) {
    shots.push_back(ReadAll(dir.path() / s));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << s << "\n" << RoadTrace(dir.path(), server);
  }
  const std::string &offers = shots[0], &offered = shots[1], &paid = shots[2],
                    &cancelled = shots[3], &again = shots[4], &question = shots[5],
                    &done = shots[6];
  const std::string pick("\x1C\x01\x01\x31\x75\x00\x00", 7);  // the blacksmith, 30001
  const std::string offer("\x1C\x01\x03\x01\x04\x00", 6);
  const std::vector<std::string> trade = Bodies(server.Requests(), 28, 1);
  ASSERT_EQ(trade.size(), 8u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(trade[0], pick);
  EXPECT_EQ(trade[1].substr(0, 6), offer);
  EXPECT_EQ(trade[2], std::string("\x1C\x01\x04\x64\x00\x00\x00", 7)) << "100 silver";
  EXPECT_EQ(trade[3], std::string("\x1C\x01\x02\x00", 4)) << "cancelled";
  EXPECT_EQ(trade[4], pick);
  EXPECT_EQ(trade[5], trade[1]) << "the same item, back in its bag slot";
  EXPECT_EQ(trade[6], std::string("\x1C\x01\x02\x01", 4)) << "confirmed";
  EXPECT_EQ(trade[7], std::string("\x1C\x01\x02\x03", 4)) << "the final yes";
  // His chicken in his first slot from the start; the own item in the own
  // first slot once the server confirmed it, gone from the bag.
  EXPECT_GT(ChangedPixels(offers, offered, 445, 109, 36, 36), 100) << "the own offer";
  EXPECT_GT(ChangedPixels(offers, offered, 206, 164, 36, 36), 100) << "left the bag";
  EXPECT_EQ(ChangedPixels(offers, offered, 554, 109, 36, 36), 0) << "the partner's stays";
  EXPECT_GT(ChangedPixels(offered, paid, 300, 365, 110, 20), 20) << "the purse paid 100";
  EXPECT_GT(ChangedPixels(paid, cancelled, 150, 30, 549, 433), 549 * 433 / 3) << "closed";
  // Reopened, the window shows the bag, the purse and both offers as
  // before the first trade (the cancel's notice stands above the window).
  EXPECT_EQ(ChangedPixels(offers, again, 150, 100, 549, 363), 0) << "all back";
  EXPECT_GT(ChangedPixels(question, done, 150, 30, 549, 433), 549 * 433 / 3) << "swapped";
}

}  // namespace

namespace {

// Two clients in the same town: the veteran (role 10003) trades with the
// partner (role 10006), whom the server shows two tiles east of the entry.
const std::string kPartnerLogin =
    "300 key Space\n"
    "500 text partner\n"
    "600 key Tab\n"
    "700 text secret5\n"
    "800 key Return\n";

// The veteran picks the partner, drags in the first item of his bag 1 and
// confirms once the partner has offered; the partner drags in the third
// item of his bag 1 (another kind) and confirms after the veteran. Both say
// yes to the final question.
const std::string kVeteranRoad =
    "1000 wait entered-10006\n"
    "3000 move 418 516\n"
    "3050 click 418 516\n"  // safe trade
    "3300 move 464 232\n"
    "3350 click 464 232\n"  // the partner
    "3400 wait " + Mark(kVeteran, 1, 1) + "\n"
    "3800 move 224 182\n"
    "3850 down 224 182\n"
    "3900 move 300 150\n"
    "3950 move 463 127\n"
    "4000 up 463 127\n"  // the first item of bag 1 offered
    "4100 move 640 560\n"
    "4200 wait " + Mark(kPartner, 3, 1) + "\n"
    "4800 shot both.bmp\n"
    "4900 move 503 406\n"
    "4950 click 503 406\n"  // confirm
    "5000 wait " + Mark(kPartner, 2, 1) + "\n"
    "5600 move 362 307\n"
    "5650 click 362 307\n"  // yes
    "5700 wait " + Mark(kPartner, 2, 3) + "\n"
    "6300 shot done.bmp\n"
    "6400 close\n";

const std::string kPartnerRoad =
    "1000 wait entered-10003\n"
    "1100 wait " + Mark(kVeteran, 1, 1) + "\n"
    "1600 move 304 182\n"
    "1650 down 304 182\n"
    "1700 move 380 150\n"
    "1750 move 463 127\n"
    "1800 up 463 127\n"  // the third item of bag 1 offered
    "1900 move 640 560\n"
    "2000 wait " + Mark(kVeteran, 3, 1) + "\n"
    "2600 shot both.bmp\n"
    "2700 wait " + Mark(kVeteran, 2, 1) + "\n"
    "2800 move 503 406\n"
    "2850 click 503 406\n"  // confirm
    "3400 move 362 307\n"
    "3450 click 362 307\n"  // yes
    "3500 wait " + Mark(kVeteran, 2, 3) + "\n"
    "4100 shot done.bmp\n"
    "4200 close\n";

TEST(TradeE2E, TwoPlayersSeeBothOffersAgreeAndTheGoodsChangeHands) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << kVeteranRoad;
  std::ofstream(b.path() / "road.txt") << kPartnerLogin << kPartnerRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 2000, TradeMarker(server, {a.path(), b.path()}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);

  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();
  std::vector<std::string> steps;
  for (const auto& r : server.Requests())
    if (r.code == 28 && r.body.size() >= 4)
      steps.push_back(std::to_string(r.role) + ":" + std::to_string(TradeStep(r.body).first) + "/" +
                      std::to_string(TradeStep(r.body).second));
  // The invitation first and the veteran's confirmation before the
  // partner's; the offers and the two yeses cross.
  ASSERT_EQ(steps.size(), 7u) << RoadTrace(a.path(), server);
  EXPECT_EQ(steps[0], "10003:1/1");
  EXPECT_LT(std::find(steps.begin(), steps.end(), "10003:2/1"),
            std::find(steps.begin(), steps.end(), "10006:2/1"));
  std::sort(steps.begin(), steps.end());
  EXPECT_EQ(steps, (std::vector<std::string>{"10003:1/1", "10003:2/1", "10003:2/3", "10003:3/1",
                                             "10006:2/1", "10006:2/3", "10006:3/1"}));
  const std::string bothA = ReadAll(a.path() / "both.bmp"), bothB = ReadAll(b.path() / "both.bmp");
  const std::string doneA = ReadAll(a.path() / "done.bmp"), doneB = ReadAll(b.path() / "done.bmp");
  for (const std::string* s : {&bothA, &bothB, &doneA, &doneB})
    ASSERT_GT(s->size(), 800u * 600u * 3u) << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
  // Each side's own offer is the other's partner offer, pixel for pixel;
  // the two items differ.
  EXPECT_EQ(SameShiftedPixels(bothA, bothB, 445, 109, 109, 0), 40 * 40)
      << "the veteran's item on both sides";
  EXPECT_EQ(SameShiftedPixels(bothB, bothA, 445, 109, 109, 0), 40 * 40)
      << "the partner's item on both sides";
  EXPECT_GT(ChangedPixels(bothA, bothB, 445, 109, 36, 36), 100) << "two different items";
  EXPECT_GT(ChangedPixels(bothA, doneA, 150, 30, 549, 433), 549 * 433 / 3) << "closed";
  EXPECT_GT(ChangedPixels(bothB, doneB, 150, 30, 549, 433), 549 * 433 / 3) << "closed";
}

}  // namespace
