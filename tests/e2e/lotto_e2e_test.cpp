// The six-number lotto in the real program, headless against the test
// server: the town's lotto counter opens the ticket, a computer pick is
// bought, the ticket closed hands over to the claim window; the server
// draws, the seven balls roll out; on the counter again the claim window
// asks about the draw, lists the purchases and prizes and sends the claim.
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

// The ticket at (150, 50): its computer-pick tab at (351, 25), its close
// button at (545, 9). The claim window at (300, 50): query (40, 63), claim
// (190, 63), close (292, 9). The choose dialog at (300, 170): its drop
// button, the sixth row of its list ("全部兑换") and OK. The exchange
// window at (150, 60) with its frame of 8: one option of each tier and the
// exchange button at (506, 24).
constexpr const char* kLottoRoad =
    "6000 shot ticket.bmp\n"
    "6100 move 540 90\n"
    "6200 click 540 90\n"
    "6600 text 3\n"
    "6700 key Return\n"
    "6800 wait server-answered-162\n"
    "7500 shot bought.bmp\n"
    "7600 move 703 67\n"
    "7700 click 703 67\n"
    "8300 shot claim-empty.bmp\n"
    "8400 move 600 67\n"
    "8500 click 600 67\n"
    "8900 shot closed.bmp\n"
    "16000 shot draw.bmp\n"
    "60000 shot drawn.bmp\n"
    "61000 move 703 67\n"
    "61100 click 703 67\n"
    "61800 move 383 128\n"
    "61900 click 383 128\n"
    "62800 shot claim.bmp\n"
    "62900 move 533 128\n"
    "63000 click 533 128\n"
    "63500 move 494 256\n"
    "63600 click 494 256\n"
    "64000 move 400 390\n"
    "64100 click 400 390\n"
    "64500 move 374 329\n"
    "64600 click 374 329\n"
    "65000 move 200 146\n"
    "65100 click 200 146\n"
    "65500 move 400 146\n"
    "65600 click 400 146\n"
    "66000 move 600 146\n"
    "66100 click 600 146\n"
    "66500 move 600 316\n"
    "66600 click 600 316\n"
    "67000 shot exchange.bmp\n"
    "67100 move 688 102\n"
    "67200 click 688 102\n"
    "67800 shot claimed.bmp\n"
    "67900 close\n";

TEST(LottoE2E, AComputerPickIsBoughtDrawnAndClaimed) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  server.LottoDrawAfterShot = (dir.path() / "closed.bmp").string();
  server.LottoAgainAfterShot = (dir.path() / "drawn.bmp").string();
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kLottoRoad;
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3500, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      using L = sampledata::SampleTownLottoSpot;
      server.SendSceneChange(3300, L::kX + 10, L::kY + 10, 4);
    }
    server.StepLotto();
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 162, 0x16), std::vector<std::string>{std::string("\xA2\x16\x03\x00", 4)})
      << RoadTrace(dir.path(), server);
  // The animation's own query, then the claim window's results, query,
  // pool and claim.
  EXPECT_EQ(Bodies(log, 162, 0x1A), std::vector<std::string>{std::string("\xA2\x1A\x09\x00\x0C\x00", 6)});
  EXPECT_EQ(Bodies(log, 162, 0x1B).size(), 2u);
  EXPECT_EQ(Bodies(log, 162, 0x1D).size(), 1u);
  EXPECT_EQ(Bodies(log, 162, 0x1C),
            std::vector<std::string>{std::string("\xA2\x1C\x0C\x00\x06\x01\x01\x01\x01", 9)});
  if (const char* keep = std::getenv("QEL_KEEP_SHOTS"))
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".bmp") std::filesystem::copy_file(e.path(), std::filesystem::path(keep) / e.path().filename(), std::filesystem::copy_options::overwrite_existing);
  for (const char* shot : {"ticket.bmp", "bought.bmp", "draw.bmp", "claim.bmp", "exchange.bmp"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / shot)) << shot;
}

}  // namespace
