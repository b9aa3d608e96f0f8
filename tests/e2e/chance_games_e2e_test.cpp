// The games of chance in the real program, headless against the test
// server: the player scrolls bag 3 to its end, where a row holds two slot
// coupons, two ultimate boxes and a silver key. A coupon opens its own
// machine; the lever asks the server (162/50), whose result (169/184)
// spins the reels until all three stop on the won prize. Then the key,
// confirmed on the box, shows the opening picture; the opening request
// that ends it brings the box's prizes, which open the treasure wheel, and
// its second button spins the light to the server's prize.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sampledata/chance_items_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The coupon machine's first reel window (screen); the third lies 420
// pixels to the right. In the road: the row above the bag's last holds
// coupon, coupon, box, box and key at y 291; the lever at (720, 100).
constexpr int kReelX = 115, kReelY = 130;

const std::string kChanceRoad =
    "4400 shot bag.bmp\n"
    "4500 move 249 291\n"
    "4550 click 249 291 3\n"  // a slot coupon
    "5000 shot machine.bmp\n"
    "5100 move 720 100\n"
    "5150 click 720 100\n"  // the lever
    "6500 shot spinning.bmp\n"
    "23000 shot stopped.bmp\n"
    "23100 move 675 71\n"
    "23150 click 675 71\n"  // the machine closed
    "23500 move 409 291\n"
    "23550 click 409 291 3\n"  // the silver key on the box
    "23900 move 360 307\n"
    "23950 click 360 307\n"  // its question confirmed
    "24500 shot picture.bmp\n"
    "27500 shot wheel.bmp\n"
    "27600 move 356 360\n"
    "27650 click 356 360\n"  // the wheel's second button
    "40500 shot won.bmp\n"
    "40600 close\n";

TEST(ChanceGamesE2E, ACouponSpinsItsReelsToTheServersPrizeAndAKeyOpensTheTreasureWheel) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBag3AtItsEnd << kChanceRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 2060);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> shots;
  for (const char* name : {"bag.bmp", "machine.bmp", "spinning.bmp", "stopped.bmp", "picture.bmp",
                           "wheel.bmp", "won.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  const std::string &bag = shots[0], &machine = shots[1], &spinning = shots[2], &stopped = shots[3],
                    &picture = shots[4], &wheel = shots[5], &won = shots[6];
  // The lever's pull: 162/50 with the coupon, the server's prize spun.
  const uint16_t coupon = sampledata::kSampleSlotCoupon;
  const std::string pull{static_cast<char>(0xA2), 0x32, static_cast<char>(coupon & 0xFF),
                         static_cast<char>(coupon >> 8)};
  EXPECT_EQ(Bodies(server.Requests(), 162, 50), std::vector<std::string>(1, pull));
  EXPECT_GT(ChangedPixels(bag, machine, 75, 50, 622, 450), 622 * 450 / 2) << "the machine opened";
  EXPECT_GT(ChangedPixels(machine, spinning, kReelX, kReelY, 120, 120), 120 * 120 / 4)
      << "the first reel runs";
  // Stopped, the three reels show the same picture: the won prize.
  int differing = 0;
  for (int y = 0; y < 120; y += 4)
    for (int x = 0; x < 120; x += 4) {
      const Rgb a = BmpPixel(stopped, kReelX + x, kReelY + y);
      const Rgb c = BmpPixel(stopped, kReelX + 420 + x, kReelY + y);
      differing += a.r != c.r || a.g != c.g || a.b != c.b;
    }
  EXPECT_LT(differing, 30) << "the first and third reels stopped on one picture";
  // The key: the picture at (340, 210), then the wheel over the screen.
  EXPECT_GT(ChangedPixels(stopped, picture, 340, 210, 160, 120), 160 * 120 / 4) << "the picture";
  const std::vector<std::string> chance = Bodies(server.Requests(), 49);
  const auto sent = [&](uint8_t sub) {
    for (const std::string& b : chance)
      if (b.size() == 2 && static_cast<uint8_t>(b[1]) == sub) return true;
    return false;
  };
  EXPECT_TRUE(sent(0x99)) << "the opening request when the picture ended";
  EXPECT_TRUE(sent(0x9A)) << "the wheel's second button";
  EXPECT_GT(ChangedPixels(picture, wheel, 0, 0, 720, 600), 720 * 600 / 2) << "the wheel";
  EXPECT_GT(ChangedPixels(wheel, won, 278, 140, 200, 20), 100) << "the won prize's line";
}

}  // namespace
