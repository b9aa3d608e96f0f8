// The zodiac draw in the real program, headless against the test server:
// standing at the town's zodiac stall opens the sign window; the dragon is
// chosen and sent, the server confirms it, marks a prize and draws the
// dragon: the band with the lucky ball shows, then the dragon's picture,
// and the band goes by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The sign window stands at (280, 50): the dragon (fifth row) at
// (400, 265), OK at (401, 410).
constexpr const char* kZodiacRoadAfterLogin =
    "7000 shot zodiac-signs.bmp\n"
    "7100 move 400 265\n"
    "7300 click 400 265\n"
    "7500 move 401 410\n"
    "7600 click 401 410\n"
    "7800 move 700 560\n"
    "8300 shot zodiac-ball.bmp\n"
    "11600 shot zodiac-sign.bmp\n"
    "17000 shot zodiac-end.bmp\n"
    "17100 close\n";

bool NearZodiacColour(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

// The band's red, shaded darker towards its edges.
bool BandRed(const Rgb& c) {
  return c.r >= 90 && c.g <= 50 && c.b <= 50;
}

TEST(ZodiacE2E, TheStallsSignWindowSendsTheDragonAndTheDrawShowsIt) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kZodiacRoadAfterLogin;
  bool placed = false;
  using Z = sampledata::SampleTownZodiacSpot;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      server.SendSceneChange(3300, Z::kX + 20, Z::kY + 20, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // The sign registered: request 49, the feature 0xC0, register 1, sign 5.
  const auto& log = server.Requests();
  EXPECT_NE(
      std::find_if(log.begin(), log.end(),
                   [](const auto& r) { return r.body == std::string("\x31\xC0\x01\x05", 4); }),
      log.end());
  // The sign window's panel, then the band over the screen's top with the
  // ball, then the dragon's picture on it; at the end the band is gone.
  const std::string signs = ReadAll(dir.path() / "zodiac-signs.bmp");
  EXPECT_FALSE(BandRed(BmpPixel(signs, 400, 50)));
  const std::string ball = ReadAll(dir.path() / "zodiac-ball.bmp");
  const Rgb band = BmpPixel(ball, 400, 50);
  EXPECT_TRUE(BandRed(band)) << band.r << "," << band.g << "," << band.b;
  const Rgb sign = BmpPixel(ReadAll(dir.path() / "zodiac-sign.bmp"), 331 + 4, 115 + 5);
  EXPECT_TRUE(NearZodiacColour(sign, 250, 240, 200)) << sign.r << "," << sign.g << "," << sign.b;
  const std::string end = ReadAll(dir.path() / "zodiac-end.bmp");
  ASSERT_FALSE(end.empty());
  EXPECT_FALSE(BandRed(BmpPixel(end, 400, 50)));
}

}  // namespace
