// The hidden figurines played by presses on their spots: the six levels'
// figurine counts and time limits, the pause that ignores presses, one
// figurine per press, the figurines drawn on the level picture, the missed
// ones lit in the scene's light map and blinking, the light map given back
// when the game is gone, and the closing requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/quov_find_dirt_doll.h"
#include "graphics/caches/overlay_pictures.h"
#include "sampledata/minigame_road_pictures.h"
#include "sampledata/picture_writers.h"

namespace {

using namespace minigamestest;

using Doll = Tquov_FindDirtDollGame;
const std::string kDollLeaveTable("\x98\xbe\x00\x03", 4);
const std::string kDollLobby("\x98\x16\x05\x00", 4);

class Figurines : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The scene's first light picture: 8x8, 100 in its middle 4x4, 20 round it.
    std::vector<uint16_t> light(64, 20);
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) light[static_cast<size_t>(y * 8 + x)] = 100;
    sampledata::WriteMrg(dir.str() + "pic/mask.mrg",
                         {{"mask1", sampledata::PlainPicEntryBytes(8, 8, light)}});
    Logged([] { LoadOverlayPictures(); });  // no bones picture here
    StartByEffect(23);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<Doll>();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    MiniGameFixture::TearDown();
    FreeOverlayPictures();
  }
  // Past the level's ten-second pause.
  void EndPause() {
    Frame(Doll::kIntroMs + 20);
    ASSERT_TRUE(game->FPlaying);
  }
  void PressDoll(int i) {
    const TRect r = game->FDolls[static_cast<size_t>(i)].FRect;
    Press(r.Left + 2, r.Top + 3);
  }
  // Finds every figurine of the current level.
  void ClearLevel() {
    EndPause();
    const int level = game->CurrentLevel();
    for (int i = 0; i < Doll::DollsOfLevel(level); ++i)
      if (!game->FDolls[static_cast<size_t>(i)].FCaught) PressDoll(i);
  }
  Doll* game = nullptr;
};

TEST_F(Figurines, EachLevelHidesThreeTimesItsNumberAndIsLostAtItsOwnTimeLimit) {
  const struct {
    int level;
    uint32_t limitMs;
  } kLevels[] = {{1, 40000}, {2, 40000}, {3, 40000}, {4, 50000}, {5, 60000}, {6, 70000}};
  for (const auto& c : kLevels) {
    SCOPED_TRACE(c.level);
    if (c.level > 1) {
      // Replay the levels before it in a new game.
      TearDown();
      SetUp();
      for (int l = 1; l < c.level; ++l) ClearLevel();
    }
    ASSERT_EQ(game->CurrentLevel(), c.level);
    // 3L figurines, each at its own place inside the field.
    std::set<std::pair<int32_t, int32_t>> places;
    for (int i = 0; i < Doll::DollsOfLevel(c.level); ++i) {
      const TRect r = game->FDolls[static_cast<size_t>(i)].FRect;
      EXPECT_EQ(r.Width(), 6);
      EXPECT_EQ(r.Height(), 10);
      EXPECT_GE(r.Left, 92);
      EXPECT_LT(r.Left, 672);
      EXPECT_GE(r.Top, 25);
      EXPECT_LT(r.Top, 455);
      places.insert({r.Left, r.Top});
    }
    EXPECT_GE(places.size(), static_cast<size_t>(Doll::DollsOfLevel(c.level) - 1));
    EndPause();
    // Lost only once the limit (from the level's start, pause included)
    // has passed: one figurine is found in the last second.
    Frame(c.limitMs - Doll::kIntroMs - 60);
    EXPECT_TRUE(game->FPlaying);
    PressDoll(0);
    EXPECT_EQ(game->FCaughtInLevel, 1);
    Frame(60);
    EXPECT_FALSE(game->FPlaying);
    EXPECT_EQ(qel_GameResult, 0);
    // Presses in the failure catch nothing.
    PressDoll(1);
    EXPECT_EQ(game->FCaughtInLevel, 1);
    Frame(Doll::kOutcomeMs - 20);
    EXPECT_TRUE(Running());
    Frame(40);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{kDollLeaveTable, kDollLobby, kEndNotice, kBusyOff}));
  }
}

// Each game starts the generator afresh from its clock: whatever drew from
// it before, a game opened at the same moment hides its figurines on the
// same pictures and spots, and one opened at another moment elsewhere.
TEST_F(Figurines, OpeningTheGameReseedsTheGeneratorFromTheClock) {
  struct THiding {
    std::array<uint8_t, Doll::kLevels> pictures;
    std::vector<std::pair<int32_t, int32_t>> spots;
  };
  const auto open = [&](uint32_t seed, uint32_t at) {
    TearDown();
    MiniGameFixture::SetUp();
    wire::RandSeed = seed;
    qel_NowTime = at;
    StartByEffect(23);
    game = Game<Doll>();
    THiding h{};
    if (!game) return h;
    h.pictures = game->FBgNumbers;
    for (int i = 0; i < 3; ++i)
      h.spots.emplace_back(game->FDolls[static_cast<size_t>(i)].FRect.Left,
                           game->FDolls[static_cast<size_t>(i)].FRect.Top);
    return h;
  };
  const THiding a = open(0, 70000);
  ASSERT_NE(game, nullptr);
  const THiding b = open(987654321u, 70000);
  const THiding c = open(0, 93417);
  EXPECT_EQ(a.pictures, b.pictures);
  EXPECT_EQ(a.spots, b.spots);
  EXPECT_NE(a.spots, c.spots);
}

TEST_F(Figurines, ThePauseIgnoresPressesAndAPressCatchesOnlyTheFirstOfOverlappingSpots) {
  PressDoll(0);
  Frame(9000);
  PressDoll(0);
  EXPECT_EQ(game->FCaughtInLevel, 0);
  EXPECT_FALSE(game->FDolls[0].FCaught);
  EndPause();
  // Figurine 2 hidden on figurine 1's spot.
  game->FDolls[2].FRect = game->FDolls[1].FRect;
  PressDoll(1);
  EXPECT_EQ(game->FCaughtInLevel, 1);
  EXPECT_TRUE(game->FDolls[1].FCaught);
  EXPECT_FALSE(game->FDolls[2].FCaught);
  EXPECT_TRUE(game->FDolls[1].FRect.IsEmpty());
  // A miss catches nothing.
  Press(5, 5);
  EXPECT_EQ(game->FCaughtInLevel, 1);
  PressDoll(2);
  PressDoll(0);
  EXPECT_EQ(game->CurrentLevel(), 2);
  EXPECT_TRUE(game->FIntro);
  EXPECT_FALSE(game->FPlaying);
  EXPECT_EQ(game->FCaughtInLevel, 0);
  EXPECT_EQ(game->FTotalCaught, 3);
}

TEST_F(Figurines, SixtyThreeFigurinesWinAndTheSuccessShowsFiveSecondsBeforeTheGameCloses) {
  for (int l = 1; l <= Doll::kLevels; ++l) ClearLevel();
  EXPECT_TRUE(game->FSuccess);
  EXPECT_EQ(game->FTotalCaught, 63);
  Frame();
  EXPECT_EQ(qel_GameResult, 1);
  Frame(Doll::kOutcomeMs - 20);
  EXPECT_TRUE(Running());
  Frame(40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kDollLeaveTable, kDollLobby, kEndNotice, kBusyOff}));
}

TEST_F(Figurines, TheFigurinesStandOnTheLevelPictureAndAFoundOneIsGone) {
  EndPause();
  const TRect r0 = game->FDolls[0].FRect;
  Frame();
  EXPECT_EQ(Pixel(r0.Left + 1, r0.Top + 1), sampledata::kFigurineClay);
  PressDoll(0);
  Frame();
  for (int i = 1; i < 3; ++i) {
    const TRect& r = game->FDolls[static_cast<size_t>(i)].FRect;
    if (TRect{r.Left, r.Top, r.Left + 12, r.Top + 20}.Contains(r0.Left + 1, r0.Top + 1))
      GTEST_SKIP() << "another figurine stands on the spot";
  }
  EXPECT_NE(Pixel(r0.Left + 1, r0.Top + 1), sampledata::kFigurineClay);
}

TEST_F(Figurines, MissedFigurinesAreLitAndBlinkAndTheLightMapIsGivenBackAfterTheGame) {
  // The scene's light map as a new game finds it, a pattern of its own.
  std::vector<uint16_t> before(800 * 600);
  for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint16_t>(30 + i % 7);
  TearDown();
  std::copy(before.begin(), before.end(), qel_LightMap.FPixels);
  SetUp();
  EndPause();
  PressDoll(0);
  const TRect missed = game->FDolls[1].FRect;
  // The last frame of the search: nothing lit.
  Frame(40000 - Doll::kIntroMs - 40);
  EXPECT_EQ(qel_LightMap.Pixel(missed.Left, missed.Top), 64);
  // The failure, in an even second (40): the light picture centred on the
  // missed figurine's corner, doubled where it is brighter, and the
  // figurine darkened to almost black.
  Frame(40);
  ASSERT_FALSE(game->FPlaying);
  EXPECT_EQ(qel_LightMap.Pixel(missed.Left, missed.Top), 200);
  EXPECT_EQ(qel_LightMap.Pixel(missed.Left - 3, missed.Top - 3), 64) << "2 x 20 is darker";
  const uint16_t dark = Pixel(missed.Left + 1, missed.Top + 1);
  EXPECT_LT(dark >> 11, 2);
  // An odd second shows the figurine as it is.
  Frame(1000);
  EXPECT_EQ(Pixel(missed.Left + 1, missed.Top + 1), sampledata::kFigurineClay);
  Frames(4, 1000);
  ASSERT_FALSE(Running());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), qel_LightMap.FPixels))
      << "no figurine stays lit on the map";
}

TEST_F(Figurines, LightIsMarkedOnlyOnTheOwnMansMapAndOnlyForTheFourKinds) {
  const auto markAt = [&](int kind, int32_t x, int32_t y) {
    std::fill(qel_LightMap.FPixels, qel_LightMap.FPixels + 800 * 600, uint16_t{64});
    Doll::MarkLight(kind, x, y);
  };
  markAt(1, 400, 300);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 200);
  // Corners and edges are clipped to the map.
  markAt(1, 0, 0);
  EXPECT_EQ(qel_LightMap.Pixel(0, 0), 200);
  markAt(1, 799, 599);
  EXPECT_EQ(qel_LightMap.Pixel(799, 599), 200);
  markAt(1, -100, 50);
  markAt(0, 400, 300);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 64);
  markAt(5, 400, 300);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 64);
  Own().NowMap = 3301;
  markAt(1, 400, 300);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 64);
  Own().NowMap = 3300;
}

}  // namespace
