// Sky lanterns in the real program, headless against the test server: the
// three lanterns the server releases round the own role's entry point rise
// over the town, glowing, with their wishes and owners' names over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/lanterns.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace lanterns_e2e {

using namespace testsupport;

// The view is centred on the own man at the entry point.
constexpr int kOriginX = testserver::kTownEntry.X - 400;
constexpr int kOriginY = testserver::kTownEntry.Y - 300;

struct Box {
  int left, top, right, bottom;
};

int Count(const std::string& bmp, Box b, const std::function<bool(Rgb)>& match) {
  int n = 0;
  for (int y = std::max(b.top, 0); y < std::min(b.bottom, 600); ++y)
    for (int x = std::max(b.left, 0); x < std::min(b.right, 800); ++x)
      n += match(BmpPixel(bmp, x, y));
  return n;
}

// The mean row of the matching pixels; -1 when none match.
double MeanRow(const std::string& bmp, Box b, const std::function<bool(Rgb)>& match) {
  double sum = 0;
  int n = 0;
  for (int y = std::max(b.top, 0); y < std::min(b.bottom, 600); ++y)
    for (int x = std::max(b.left, 0); x < std::min(b.right, 800); ++x)
      if (match(BmpPixel(bmp, x, y))) {
        sum += y;
        ++n;
      }
  return n > 0 ? sum / n : -1;
}

// A lit lantern under its glow: the glow added onto the paper saturates red
// and green; nothing of the town's grass and stone is that bright and warm.
bool LanternLight(Rgb p) {
  return p.r >= 250 && p.g >= 200 && p.b >= 40 && p.b <= 200;
}
// The warm ring a lantern casts on the grey stone below it.
bool GroundLight(Rgb p) {
  return p.r >= 200 && p.g >= 120 && p.g <= 210 && p.b <= 120;
}
// The wish in pure red and the owner's name in pure yellow, written over
// the lit frame.
bool CaptionRed(Rgb p) {
  return p.r >= 240 && p.g <= 16 && p.b <= 16;
}
bool NameYellow(Rgb p) {
  return p.r >= 240 && p.g >= 240 && p.b <= 16;
}

TEST(LanternsE2E, TheTownsLanternsRiseWithTheirWishesAndNames) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  // The lanterns come with the entry into the game, a little after 1 s,
  // and rise a pixel a frame: some 80 pixels at the first shot, 120 at the
  // second, when the wish of the highest is still in view.
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "2800 shot rising.bmp\n"
                                            "3600 shot higher.bmp\n"
                                            "3700 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  // No townsmen: only the own man stands under the lanterns.
  server.Walkers = false;
  server.Population = false;
  server.Lanterns = true;
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string rising = ReadAll(dir.path() / "rising.bmp");
  const std::string higher = ReadAll(dir.path() / "higher.bmp");
  ASSERT_GT(higher.size(), 800u * 600u * 3u);
  for (const testserver::TownLantern& l : testserver::TownLanterns()) {
    const int x = l.X - kOriginX, y = l.Y - kOriginY;
    const std::string which =
        " of the lantern released at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // Everything of a lantern lies in its column above the release point,
    // clear of the own man's labels.
    const Box column{x - 40, 0, x + 40, y - 40};
    for (const std::string* shot : {&rising, &higher}) {
      EXPECT_GT(Count(*shot, column, CaptionRed), 10) << "the wish" << which;
      EXPECT_GT(Count(*shot, column, NameYellow), 10) << "the owner's name" << which;
      EXPECT_GT(Count(*shot, {x - 40, y + 10, x + 40, y + 70}, GroundLight), 100)
          << "the light on the ground" << which;
    }
    // Forty frames later the texts have risen forty pixels, and the lantern
    // with its glow hangs between the wish and the name.
    const double wish = MeanRow(higher, column, CaptionRed);
    const double name = MeanRow(higher, column, NameYellow);
    EXPECT_LT(name, MeanRow(rising, column, NameYellow) - 30) << which;
    EXPECT_GT(Count(higher, {x - 30, static_cast<int>(wish), x + 24, static_cast<int>(name)},
                    LanternLight),
              100)
        << "the lantern and its glow" << which;
  }
}

}  // namespace lanterns_e2e
