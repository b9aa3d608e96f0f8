// The men's labels and talk in the real program, headless against the test
// server: a returning player enters the sample town; the names over the men
// stand in their colours, and when the town's talk begins on the server's
// clock the first speaker's line floats over him in a bubble.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kTalkRoadAfterLogin =
    "4000 shot town.bmp\n"
    "5000 shot talk.bmp\n"
    "5100 close\n";

// Pixels of a colour (within a few steps of the 16-bit palette) in the
// rectangle (left, top) .. (right, bottom).
int CountColour(const std::string& bmp, int left, int top, int right, int bottom, int r, int g,
                int b) {
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, 600); ++y)
    for (int x = std::max(left, 0); x < std::min(right, 800); ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += std::abs(p.r - r) < 10 && std::abs(p.g - g) < 10 && std::abs(p.b - b) < 10;
    }
  return n;
}

const testserver::TownMan& TownMan(int32_t id) {
  for (const testserver::TownMan& m : testserver::TownPopulation())
    if (m.RoleId == id) return m;
  throw std::runtime_error("no such man");
}

TEST(TownTalkE2E, NamesInTheirColoursAndTheFirstLineInABubble) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTalkRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  // The men stay at their announced points: the server moves its walkers on
  // its own clock, so on a slow machine the names would be looked for where
  // a walker no longer stands.
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool talked = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 300, [&] {
    // Once the quiet town has been seen, the server's clock moves on to the
    // first talk.
    if (!talked && std::filesystem::exists(dir.path() / "town.bmp")) {
      talked = true;
      server.StepTown(0);
      server.StepTown(testserver::kTownTalkPeriod);
    }
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(talk.size(), 800u * 600u * 3u);

  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  // The label stacks: white for a good man, yellow for a plain one, cyan
  // for an evil one, each in the lines above the man's point.
  const struct {
    int32_t id;
    int r, g, b;
  } names[] = {{30001, 255, 255, 255}, {30002, 255, 255, 0}, {30003, 0, 255, 255}};
  for (const auto& n : names) {
    const testserver::TownMan& m = TownMan(n.id);
    const int sx = m.Point.X - originX, sy = m.Point.Y - originY;
    EXPECT_GT(CountColour(town, sx - 40, sy - 118, sx + 60, sy - 40, n.r, n.g, n.b), 25)
        << n.id << "'s name";
  }
  // The first speaker's bubble: his line in white from 77 px left of him and
  // 92 px above his point, where the quiet town had little white.
  const testserver::TownMan& speaker = *[] {
    for (const testserver::TownMan& m : testserver::TownPopulation())
      if (*m.ChatLine != '\0') return &m;
    return &testserver::TownPopulation().front();
  }();
  ASSERT_EQ(testserver::TownTalk(0, 0).first, 4);
  const int sx = speaker.Point.X - originX, sy = speaker.Point.Y - originY;
  const int before = CountColour(town, sx - 77, sy - 92, sx + 91, sy - 74, 255, 255, 255);
  const int after = CountColour(talk, sx - 77, sy - 92, sx + 91, sy - 74, 255, 255, 255);
  EXPECT_GT(after, before + 40) << "the bubble over " << speaker.RoleId;
}

}  // namespace
