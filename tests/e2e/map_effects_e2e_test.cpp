// Fireworks, the lightness jump and a walking pet in the real program,
// headless against the test server. At the coach stop of map 2000 the
// server has the own role train its lightness art and bursts fireworks over
// the road; Alt+J then tints the cells the own man can leap to, and a click
// on one of them sends the leap request. In the sample town the walking
// girl's pet follows her down her route.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/map_effect_pictures.h"
#include "sampledata/pet_sprites_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/coaches.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The view centres on the own man's point at the stop (his figure stands
// above it, over the cells above him); his jump target lies four cells
// right.
constexpr int kOwnX = 400, kOwnY = 300;

constexpr const char* kStopRoad =
    "3300 shot stop.bmp\n"
    "3900 shot fireworks.bmp\n"
    "6400 shot before_jump.bmp\n"
    "6500 key Alt+j\n"
    "6800 shot jump.bmp\n"
    "6900 move 464 300\n"
    "6950 click 464 300\n"
    "7300 shot after_jump.bmp\n"
    "7400 close\n";

int SparkPixels(const std::string& bmp) {
  int n = 0;
  for (int kind = 1; kind <= 5; ++kind) {
    const uint16_t c = sampledata::SparkColour(kind);
    const int r = (c >> 11) << 3, g = ((c >> 5) & 63) << 2, b = (c & 31) << 3;
    n += CountNearColour(bmp, 0, 0, 800, 600, r, g, b, 12);
  }
  return n;
}

TEST(MapEffectsE2E, FireworksBurstOverTheStopAndAltJTintsTheReachAndSendsTheLeap) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kStopRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.Coaches = true;
  // The stop's clock: once the stop has been seen the lightness art and
  // the six shows are due at once (one a step); the coach never departs.
  std::atomic<uint64_t> clock{1000};
  const uint64_t effects = 1000 + testserver::kStopEffectsMs +
                           testserver::kStopFireworks * testserver::kStopFireworkGapMs;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (clock < effects && std::filesystem::exists(dir.path() / "stop.bmp")) clock = effects;
    server.StepCoaches(clock);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string stop = ReadAll(dir.path() / "stop.bmp");
  const std::string fireworks = ReadAll(dir.path() / "fireworks.bmp");
  const std::string before = ReadAll(dir.path() / "before_jump.bmp");
  const std::string jump = ReadAll(dir.path() / "jump.bmp");
  const std::string after = ReadAll(dir.path() / "after_jump.bmp");
  for (const std::string* shot : {&stop, &fireworks, &before, &jump, &after})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The shows burst over the road and are gone two seconds later.
  const int sparksBefore = SparkPixels(stop);
  EXPECT_GT(SparkPixels(fireworks), sparksBefore + 150) << "sparks over the stop";
  EXPECT_LE(SparkPixels(before), sparksBefore + 10) << "the shows have ended";

  // Jump mode tints the reach (8 cells: the art's class 1 at level 60)
  // round the own man, and the click ends it.
  EXPECT_GT(ChangedPixels(before, jump, kOwnX + 24, kOwnY - 8, 96, 16), 96 * 16 / 2)
      << "the cells right of the own man are tinted";
  EXPECT_GT(ChangedPixels(before, jump, kOwnX - 8, kOwnY + 24, 16, 96), 16 * 96 / 2)
      << "and the cells below him";
  EXPECT_LT(ChangedPixels(before, jump, kOwnX + 150, kOwnY - 8, 96, 16), 96 * 16 / 10)
      << "nothing beyond 8 cells";
  EXPECT_LT(ChangedPixels(before, after, kOwnX + 24, kOwnY - 8, 96, 16), 96 * 16 / 10)
      << "the tint is gone after the click";

  // One leap request: own point, then the clicked point four cells right.
  const std::vector<std::string> leaps = Bodies(server.Requests(), 159, 7);
  ASSERT_EQ(leaps.size(), 1u) << RoadTrace(dir.path(), server);
  const testserver::CoachStand own = testserver::CoachOwnStand();
  const auto u16 = [&](size_t at) {
    return static_cast<int>(static_cast<uint8_t>(leaps[0][at]) |
                            static_cast<uint8_t>(leaps[0][at + 1]) << 8);
  };
  ASSERT_EQ(leaps[0].size(), 10u);
  EXPECT_EQ(u16(2), own.X);
  EXPECT_EQ(u16(4), own.Y);
  // The click's point: its x + y made even.
  EXPECT_EQ(u16(6), own.X + 64 + ((own.X + own.Y) % 2));
  EXPECT_EQ(u16(8), own.Y);
}

// The walking girl's pet: pinkish fur, under any light of the day.
bool PetFur(Rgb p) {
  uint8_t r = 0, g = 0, b = 0;
  sampledata::PetBodyColour(20500 + testserver::kTownWalkingPetKind - 52001, r, g, b);
  return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40 &&
         p.r > p.g + 40;
}

struct Patch {
  int count = 0;
  long sumY = 0;
};
Patch PetPatch(const std::string& bmp, int x0, int x1) {
  Patch p;
  for (int y = 0; y < 600; ++y)
    for (int x = x0; x <= x1; ++x)
      if (PetFur(BmpPixel(bmp, x, y))) ++p.count, p.sumY += y;
  return p;
}

constexpr const char* kPetOnTheMapRoad =
    "3000 shot pet_standing.bmp\n"
    "7000 shot pet_followed.bmp\n"
    "7100 close\n";

TEST(MapEffectsE2E, TheWalkingGirlsPetFollowsHerDownHerRoute) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPetOnTheMapRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  // One walk period once she has been seen standing: one leg south.
  uint32_t serverClock = 0;
  server.Clock = [&serverClock] { return serverClock; };
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (serverClock == 0 && std::filesystem::exists(dir.path() / "pet_standing.bmp"))
      serverClock = testserver::kTownWalkPeriodMs;
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string standing = ReadAll(dir.path() / "pet_standing.bmp");
  const std::string followed = ReadAll(dir.path() / "pet_followed.bmp");
  ASSERT_GT(standing.size(), 800u * 600u * 3u);
  ASSERT_GT(followed.size(), 800u * 600u * 3u);

  const testserver::TownMan* girl = nullptr;
  for (const testserver::TownMan& m : testserver::TownPopulation())
    if (m.RoleId == testserver::kTownWalkingPetMan) girl = &m;
  ASSERT_NE(girl, nullptr);
  ASSERT_FALSE(girl->Route.empty());
  const int originX = testserver::kTownEntry.X - 400;
  const int x = girl->Point.X - originX;
  const Patch first = PetPatch(standing, x - 70, x + 70);
  const Patch then = PetPatch(followed, x - 70, x + 70);
  ASSERT_GT(first.count, 20) << "the pet beside her";
  ASSERT_GT(then.count, 20) << "the pet beside her after her walk";
  // She walked south by the leg's length; the pet went with her.
  const int leg = girl->Route.front().Y - girl->Point.Y;
  const long moved = then.sumY / then.count - first.sumY / first.count;
  EXPECT_GT(moved, leg / 2) << "the pet followed her " << moved << " px of " << leg;
}

}  // namespace
