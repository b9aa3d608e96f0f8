// The six-number lotto in the real program, headless against the test
// server: on the town's lotto counter the claim window opens first and
// asks about the last draw, lists the purchases and prizes and sends the
// claim; closed, it hands over to the ticket, where a computer pick is
// bought; the server draws the draw on sale and the balls roll out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/event_pack_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The claim window at (300, 50): query (40, 63), claim (190, 63), close
// (292, 9). The choose dialog at (300, 170): its drop button, the sixth row
// of its list ("全部兑换") and OK. The exchange window at (150, 60) with its
// frame of 8: the first option of each tier and the exchange button at
// (506, 24). The ticket at (150, 50): its smart-wheel tab at (24, 25), its
// first preferred slot at (28, 100) with the picker at (350, 100) (30 in
// its cell 29), Generate at (28, 354), its computer-pick tab at (351, 25)
// and its close button at (545, 9). The draw window at (320, 170).
constexpr const char* kLottoRoad =
    "6000 shot start.bmp\n"
    "7500 move 383 128\n"
    "7600 click 383 128\n"
    "8300 shot claim.bmp\n"
    "8400 move 533 128\n"
    "8500 click 533 128\n"
    "8900 move 494 256\n"
    "9000 click 494 256\n"
    "9400 move 400 390\n"
    "9500 click 400 390\n"
    "9900 move 374 329\n"
    "10000 click 374 329\n"
    "10400 move 200 146\n"
    "10500 click 200 146\n"
    "10900 move 400 146\n"
    "11000 click 400 146\n"
    "11400 move 600 146\n"
    "11500 click 600 146\n"
    "11900 move 600 316\n"
    "12000 click 600 316\n"
    "12400 shot exchange.bmp\n"
    "12500 move 688 102\n"
    "12600 click 688 102\n"
    "13100 shot claimed.bmp\n"
    "13200 move 600 67\n"
    "13300 click 600 67\n"
    "13600 move 217 90\n"
    "13700 click 217 90\n"
    "14000 move 190 162\n"
    "14100 click 190 162\n"
    "14400 move 409 232\n"
    "14500 click 409 232\n"
    "14800 move 221 419\n"
    "14900 click 221 419\n"
    "15300 shot wheel.bmp\n"
    "15400 move 540 90\n"
    "15500 click 540 90\n"
    "15900 text 3\n"
    "16000 key Return\n"
    "16800 shot bought.bmp\n"
    "16900 move 703 67\n"
    "17000 click 703 67\n"
    "17400 shot closed.bmp\n"
    "23500 shot draw.bmp\n"
    "23600 move 330 200\n"
    "23700 click 330 200\n"
    "24100 shot drawn.bmp\n"
    "24200 close\n";

TEST(LottoE2E, AComputerPickIsBoughtDrawnAndClaimed) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  server.LottoAfterShot = (dir.path() / "start.bmp").string();
  server.LottoDrawAfterShot = (dir.path() / "closed.bmp").string();
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kLottoRoad;
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 1400, [&] { server.StepLotto(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 162, 0x16), std::vector<std::string>{std::string("\xA2\x16\x03\x00", 4)})
      << RoadTrace(dir.path(), server);
  // The claim window's results of draws 10 to 12 (13 is on sale), its
  // query and pool of draw 12, the claim; the draw's own query of draw 13.
  EXPECT_EQ(Bodies(log, 162, 0x1A),
            std::vector<std::string>{std::string("\xA2\x1A\x0A\x00\x0C\x00", 6)});
  EXPECT_EQ(Bodies(log, 162, 0x1B), (std::vector<std::string>{std::string("\xA2\x1B\x0C\x00", 4),
                                                              std::string("\xA2\x1B\x0D\x00", 4)}));
  EXPECT_EQ(Bodies(log, 162, 0x1D), std::vector<std::string>{std::string("\xA2\x1D\x0C\x00", 4)});
  EXPECT_EQ(Bodies(log, 162, 0x1C),
            std::vector<std::string>{std::string("\xA2\x1C\x0C\x00\x06\x01\x01\x01\x01", 9)});
  for (const char* shot :
       {"claim.bmp", "exchange.bmp", "wheel.bmp", "bought.bmp", "draw.bmp", "drawn.bmp"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / shot)) << shot;
}

}  // namespace
