// The bank in the real program, headless against the test server: the
// server hands the player a portable bank note (the bag storage's take
// answer), the player uses it from the inventory's bag 3 and its menu opens
// the bank: a deposit through the amount dialog, the bank's item list (its
// first line taken out; the note is used up by the take, so the list closes
// itself), and the store window whose click asks the storage fee. Each
// bank request uses a note up; the server hands a new one for each step.
// And the town's money counters: a deposit, then a withdrawal of part of it.
#include <gtest/gtest.h>

#include <filesystem>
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

// The inventory at (150, 30): the tab of bag 3 at (350, 179), its first
// cell at (249, 211). The portable bank's menu at (92, 12): row r at y
// 112 + 28 r, its text from x 172.
const std::string kOpenBag3 =
    "move 778 150\n"
    "click 778 150\n"  // the inventory button
    "move 350 179\n"
    "click 350 179\n";  // the tab of bag 3

// Times prefixed to each line of a step.
std::string At(int start, const std::string& lines, int step = 100) {
  std::string out;
  size_t from = 0;
  for (int t = start; from < lines.size(); t += step) {
    const size_t end = lines.find('\n', from);
    out += std::to_string(t) + " " + lines.substr(from, end - from + 1);
    from = end + 1;
  }
  return out;
}

const std::string kBankRoad = At(3000, kOpenBag3, 150) +
                              "3700 move 249 211\n"
                              "3750 click 249 211 3\n"  // the food of the first cell is eaten
                              "4300 shot hole.bmp\n"    // the server then hands a portable bank
                              "4800 move 249 211\n"
                              "4850 click 249 211 3\n"  // the portable bank is used
                              "5300 shot menu.bmp\n"
                              "5400 move 200 118\n"
                              "5450 click 200 118\n"  // 1. 我想把辛苦赚的钱存起来.
                              "5800 text 100\n"
                              "5900 key Return\n"          // the deposit uses the note up
                              "6500 shot deposit.bmp\n" +  // another note comes
                              At(6600, kOpenBag3, 150) +
                              "7300 move 249 211\n"
                              "7350 click 249 211 3\n"  // the new note, in the first cell again
                              "7700 move 200 202\n"
                              "7750 click 200 202\n"  // 4. 我想领取寄放的物品
                              "8500 move 700 560\n"
                              "8600 shot list.bmp\n"
                              "9000 move 296 141\n"
                              "9050 click 296 141\n"  // the first line: one piece taken out
                              "9700 move 700 560\n"
                              "9800 shot taken.bmp\n" +  // the note is used up: the list closes
                              At(10300, kOpenBag3, 150) +
                              "11000 move 249 211\n"
                              "11050 click 249 211 3\n"
                              "11400 move 200 174\n"
                              "11450 click 200 174\n"  // 3. 我想寄放物品到钱庄
                              "11900 move 247 210\n"
                              "11950 click 247 210\n"  // the store window's first slot
                              "12600 move 700 560\n"
                              "12700 shot fee.bmp\n"
                              "12800 close\n";

TEST(BankE2E, ThePortableBankOpensTheBanksMenuDepositListAndStoreWindow) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBankRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  // Message 36 (items given: nine bytes the client skips, then the entry):
  // a portable bank comes into the first hole of bag 3 once each of these
  // shots is on disk.
  int given = 0;
  const char* const handOn[] = {"hole.bmp", "deposit.bmp", "taken.bmp"};
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700, [&] {
    if (given >= 3 || !std::filesystem::exists(dir.path() / handOn[given])) return;
    ++given;
    server.SendToClient(36, std::string(9, '\0') + std::string("\x8C\xBB\x00\x00\xC8", 5));
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::vector<std::string> money = Bodies(server.Requests(), 33);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0].substr(0, 6), std::string("\x21\x00\x64\x00\x00\x00", 6)) << "deposit 100";
  // The take's answer asks for the list again, but the used-up note has
  // closed the bank by then.
  EXPECT_EQ(Bodies(server.Requests(), 35).size(), 2u) << "the list, and again after the take";
  const std::vector<std::string> takes = Bodies(server.Requests(), 34);
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(takes[0].substr(0, 9), std::string("\x22\x01\x09\x52\x04\x00\x05\x01\x00", 9))
      << "one piece of the first line (\"21001...\" sorts first)";
  EXPECT_EQ(Bodies(server.Requests(), 113).size(), 1u) << "the storage fee asked";

  const std::string list = ReadAll(dir.path() / "list.bmp"),
                    taken = ReadAll(dir.path() / "taken.bmp"),
                    fee = ReadAll(dir.path() / "fee.bmp");
  ASSERT_GT(list.size(), 800u * 600u * 3u);
  ASSERT_GT(fee.size(), 800u * 600u * 3u);
  // The list window's lines (at (288, 134)) go with the bank once the
  // used-up note closes it; the fee question stands over the store window.
  EXPECT_GT(ChangedPixels(list, taken, 280, 130, 200, 36), 100) << "the list closed";
  EXPECT_GT(ChangedPixels(list, fee, 300, 200, 190, 130), 1000) << "the fee question";
}

// The server puts the player at the town bank's deposit counter, whose
// event asks the amount (33/0 sent), then at its withdrawal counter, whose
// event asks for the bank's view (35); once the list has come the balance
// the deposit left is offered and part of it is taken out (33/1).
TEST(BankE2E, TheTownsCountersTakeADepositAndGivePartOfItBack) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "3000 shot start.bmp\n"
                                            "3800 text 100\n"
                                            "4000 key Return\n"
                                            "4600 shot deposited.bmp\n"
                                            "5400 text 40\n"
                                            "5600 key Return\n"
                                            "6200 shot done.bmp\n"
                                            "6300 close\n";
  server.Walkers = false;
  server.DepositAfterShot = (dir.path() / "start.bmp").string();
  server.WithdrawAfterShot = (dir.path() / "deposited.bmp").string();
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 340, [&] { server.StepTravel(); }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::vector<std::string> money = Bodies(server.Requests(), 33);
  ASSERT_EQ(money.size(), 2u);
  EXPECT_EQ(money[0].substr(0, 6), std::string("\x21\x00\x64\x00\x00\x00", 6)) << "deposit 100";
  EXPECT_EQ(money[1].substr(0, 6), std::string("\x21\x01\x28\x00\x00\x00", 6)) << "withdraw 40";
  EXPECT_EQ(Bodies(server.Requests(), 35).size(), 1u) << "the bank's view asked at the second";
}

}  // namespace
