// The dice table in the real program, headless against the test server:
// standing on the town's dice table runs its effect, which asks the server
// to open the table; a chip is laid on "small" through the amount prompt,
// the bet button sends it, the server rolls and answers with the purse,
// the cup lifts and the result is asked about; No leaves the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/le_bytes.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/role_data.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Cell 22 ("small") holds (210, 180); the prompt takes the amount and
// Return; the bet button lies at (130, 420); the question's No at
// (436, 299).
constexpr const char* kDiceRoadAfterLogin =
    "7000 move 210 180\n"
    "7050 click 210 180\n"
    "7400 text 100\n"
    "7500 key Return\n"
    "7800 move 130 420\n"
    "7850 click 130 420\n"
    "8000 move 700 560\n"
    "11500 shot dice-result.bmp\n"
    "11600 move 436 299\n"
    "11650 click 436 299\n"
    "12200 shot dice-left.bmp\n"
    "12300 close\n";

bool NearDiceColour(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

TEST(DiceTableE2E, ABetOnSmallIsRolledPaidAndLeft) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kDiceRoadAfterLogin;
  bool placed = false;
  using D = sampledata::SampleTownDiceSpot;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 640, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      server.SendSceneChange(3300, D::kX + 20, D::kY + 20, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  const auto find = [&](const std::string& body) {
    return std::find_if(log.begin(), log.end(), [&](const auto& r) { return r.body == body; });
  };
  const auto enter = find(std::string("\x7d\x01", 2));
  const auto bets = find(std::string("\x7e\x16\x64\x00", 4));
  const auto leave = find(std::string("\x7d\x00", 2));
  ASSERT_NE(enter, log.end());
  ASSERT_NE(bets, log.end());
  ASSERT_NE(leave, log.end());
  EXPECT_LT(enter, bets);
  EXPECT_LT(bets, leave);
  // The first roll (1, 2, 4) is small: the purse grows by the 100 laid.
  const testserver::SampleRole role =
      testserver::MakeSampleRole(static_cast<int32_t>(server.RoleId));
  uint8_t dice[3];
  testserver::DiceOfRound(0, dice);
  ASSERT_TRUE(sampledata::DiceCellWins(22, dice[0], dice[1], dice[2]));
  EXPECT_EQ(server.DicePurse, role.Attributes.Money + 100);
  // The chip on its cell and the first die under the lifted cup.
  const std::string result = ReadAll(dir.path() / "dice-result.bmp");
  const Rgb chip = BmpPixel(result, 219 + 8, 195);
  EXPECT_TRUE(NearDiceColour(chip, 200, 40, 40)) << chip.r << "," << chip.g << "," << chip.b;
  const Rgb die = BmpPixel(result, 590, 97);
  EXPECT_TRUE(NearDiceColour(die, 245, 245, 235)) << die.r << "," << die.g << "," << die.b;
  // Left: the town again.
  const Rgb after = BmpPixel(ReadAll(dir.path() / "dice-left.bmp"), 219 + 8, 195);
  EXPECT_FALSE(NearDiceColour(after, 200, 40, 40));
}

}  // namespace
