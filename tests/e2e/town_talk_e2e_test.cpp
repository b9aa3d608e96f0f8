// The men's labels and talk in the real program, headless against the test
// server: a returning player enters the sample town; the names over the men
// stand in their colours under their sects, organisation and titles, and
// when the town's talk begins on the server's clock the first speaker's line
// floats over him in a bubble; a little later the smith applauds the player
// with an emote over his head.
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
    "5800 shot emote.bmp\n"
    "5900 close\n";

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
  bool talked = false, emoted = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 300, [&] {
    // Once the quiet town has been seen, the server's clock moves on to the
    // first talk; once the bubble has been seen, on to the fourth event, the
    // applause at the player.
    if (!talked && std::filesystem::exists(dir.path() / "town.bmp")) {
      talked = true;
      server.StepTown(0);
      server.StepTown(testserver::kTownTalkPeriod);
    }
    if (talked && !emoted && std::filesystem::exists(dir.path() / "talk.bmp")) {
      emoted = true;
      server.StepTown(4 * testserver::kTownTalkPeriod);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  const std::string emote = ReadAll(dir.path() / "emote.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(talk.size(), 800u * 600u * 3u);
  ASSERT_GT(emote.size(), 800u * 600u * 3u);

  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  // The label stacks: white for a good man, yellow for a plain one, cyan
  // for an evil one, each in the lines above the man's point (the smith's
  // stack reaches lowest: it starts with his organisation's banner).
  const struct {
    int32_t id;
    int r, g, b;
  } names[] = {{30001, 255, 255, 255}, {30002, 255, 255, 0}, {30003, 0, 255, 255}};
  for (const auto& n : names) {
    const testserver::TownMan& m = TownMan(n.id);
    const int sx = m.Point.X - originX, sy = m.Point.Y - originY;
    EXPECT_GT(CountColour(town, sx - 40, sy - 118, sx + 60, sy - 10, n.r, n.g, n.b), 25)
        << n.id << "'s name";
  }
  // Over the names: the sect in green (the smith's and the flower seller's),
  // the organisation in red (the smith leads the town's, the top one, under
  // its banner), the life-skill title in gold (the smith's and the
  // storyteller's); a man without one shows none of its colour.
  const struct {
    int32_t id;
    bool sect, org, title;
  } stacks[] = {{30001, true, true, true}, {30002, true, false, false}, {30003, false, false, true}};
  for (const auto& st : stacks) {
    const testserver::TownMan& m = TownMan(st.id);
    const int sx = m.Point.X - originX, sy = m.Point.Y - originY;
    const int green = CountColour(town, sx - 40, sy - 118, sx + 80, sy - 64, 0, 255, 0);
    const int red = CountColour(town, sx - 40, sy - 118, sx + 80, sy - 64, 255, 0, 0);
    const int gold = CountColour(town, sx - 40, sy - 118, sx + 80, sy - 46, 255, 194, 33);
    EXPECT_EQ(green > 25, st.sect) << st.id << "'s sect: " << green;
    EXPECT_EQ(red > 25, st.org) << st.id << "'s organisation: " << red;
    EXPECT_EQ(gold > 25, st.title) << st.id << "'s title: " << gold;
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

  // The smith's organisation holds two headquarters: their emblems stand
  // side by side 170 px over him (the first one's blue, the second's green).
  const testserver::TownMan& smith = TownMan(30001);
  const int mx = smith.Point.X - originX, my = smith.Point.Y - originY;
  EXPECT_GT(CountColour(town, mx - 28, my - 170, mx - 4, my - 142, 40, 90, 200), 200);
  EXPECT_GT(CountColour(town, mx - 5, my - 170, mx + 19, my - 142, 40, 160, 70), 200);

  // The fourth event is the applause (emote 3) of the first talker at the
  // player: its face, 88 px square, stands 200 px over his point, under the
  // emblems that the label pass draws after it.
  const auto [code, body] = testserver::TownTalk(3, 0);
  ASSERT_EQ(code, 19);
  ASSERT_EQ(body.substr(0, 4), std::string("\x31\x75\0\0", 4));  // 30001
  const int ex = mx - 50, ey = my - 200;
  EXPECT_LT(CountColour(talk, ex, ey, ex + 88, ey + 88, 250, 210, 40), 50);
  EXPECT_GT(CountColour(emote, ex, ey, ex + 88, ey + 88, 250, 210, 40), 800) << "the emote";
}

}  // namespace
