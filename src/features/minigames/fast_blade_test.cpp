// The quick-blade duel played with the arrow keys through the scene's game
// input on the stepped clocks: exchanges typed right, wrong and too late,
// the lives and strikes they cost, and both ends of the duel.
#include <gtest/gtest.h>

#include "features/minigames/game_text_probe.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/vosk_fast_blade.h"
#include "sampledata/blade_pictures.h"
#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/mrg_writer.h"

namespace {

using namespace minigamestest;

constexpr uint16_t kBladeKeys[4] = {38, 40, 37, 39};  // up, down, left, right

class FastBlade : public MiniGameFixture {
 public:
  // The duel's arrows are the chess table's pictures of the same archive.
  void WriteArchives() override {
    MiniGameFixture::WriteArchives();
    std::vector<sampledata::MrgEntryData> game4 = sampledata::MorvGame4GameEntries();
    for (auto& e : sampledata::ChessAndMahjongEntries()) game4.push_back(std::move(e));
    sampledata::WriteMrg(dir.str() + "pic/MorvGame4.mrg", std::move(game4));
  }
  TVosk_FastBlade* Start() {
    StartByEffect(28, 3, -1);
    return Game<TVosk_FastBlade>();
  }
  // Frames until the arrows stop and the input strip takes keys.
  void UntilInput(TVosk_FastBlade& g) {
    for (int i = 0; i < 400 && !(g.FInputShown && g.FKeysOpen); ++i) Frame();
    ASSERT_TRUE(g.FInputShown && g.FKeysOpen);
  }
  // Frames until the next exchange spins or the duel is decided.
  void UntilNextExchange(TVosk_FastBlade& g) {
    for (int i = 0;
         i < 400 && !g.FEnded &&
         !(g.FSpinning && !g.FRoundOver && g.FEntered == 0 && !g.FFoeStriking && !g.FOwnStriking);
         ++i)
      Frame();
  }
  void TypeRight(TVosk_FastBlade& g, int count) {
    for (int i = 0; i < count; ++i) {
      Key(kBladeKeys[g.FArrows[static_cast<size_t>(i)]]);
      Frame();
    }
  }
  uint16_t WrongKey(const TVosk_FastBlade& g) {
    return kBladeKeys[(g.FArrows[g.FEntered] + 1) % 4];
  }
};

TEST_F(FastBlade, EightArrowsTypedInTimeLandAStrike) {
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr) << "game 28 makes the duel, not the stand-in";
  EXPECT_EQ(g->FSpinning, 1);
  Frames(50);
  Key(kBladeKeys[g->FArrows[0]]);  // during the spinning
  EXPECT_EQ(g->FEntered, 0u);
  UntilInput(*g);
  TypeRight(*g, 8);
  EXPECT_EQ(g->FEntered, 8u);
  EXPECT_EQ(g->FStrikesLanded, 1);
  EXPECT_EQ(g->FOwnStriking, 1);
  EXPECT_EQ(g->FLives, 5);
  EXPECT_EQ(g->FInputShown, 0);
  UntilNextExchange(*g);
  EXPECT_EQ(g->FSpinning, 1);
  EXPECT_EQ(g->FStrikesLanded, 1);
}

// Two keys in one frame: the first is taken, the second waits for the next
// drawing to open the keys again and is lost.
TEST_F(FastBlade, OnlyOneKeyAFrameCounts) {
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr);
  UntilInput(*g);
  Key(kBladeKeys[g->FArrows[0]]);
  Key(WrongKey(*g));
  EXPECT_EQ(g->FEntered, 1u);
  EXPECT_EQ(g->FLives, 5);
  Frame();
  Key(kBladeKeys[g->FArrows[1]]);
  EXPECT_EQ(g->FEntered, 2u);
}

// A wrong key, and the 3 s running out with seven right, each cost a life;
// after the window no key counts.
TEST_F(FastBlade, AWrongKeyOrTheTimeLimitLetsTheOpponentStrike) {
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr);
  UntilInput(*g);
  TypeRight(*g, 3);
  Key(WrongKey(*g));
  EXPECT_EQ(g->FLives, 4);
  EXPECT_EQ(g->FFoeStriking, 1);
  EXPECT_EQ(g->FKeysOpen, 0);
  UntilNextExchange(*g);
  UntilInput(*g);
  TypeRight(*g, 7);
  Frames(148);  // 3 s after the spinning stopped
  EXPECT_EQ(g->FLives, 3);
  EXPECT_EQ(g->FFoeStriking, 1);
  Key(kBladeKeys[g->FArrows[7]]);
  EXPECT_EQ(g->FEntered, 7u);
  EXPECT_EQ(g->FStrikesLanded, 0);
}

// Four lives lost, then five strikes landed: the duel is won on the last
// life, "Winer!" shows for 3 s and the win is the result.
TEST_F(FastBlade, TheFifthStrikeWinsOnTheLastLife) {
  GameTextRenderer texts(dir.str());
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 4; ++i) {
    UntilInput(*g);
    Key(WrongKey(*g));
    UntilNextExchange(*g);
  }
  EXPECT_EQ(g->FLives, 1);
  for (int i = 0; i < 5; ++i) {
    UntilInput(*g);
    TypeRight(*g, 8);
    UntilNextExchange(*g);
  }
  EXPECT_EQ(g->FStrikesLanded, 5);
  EXPECT_EQ(g->FOutcome, 1u);
  EXPECT_EQ(g->FSpinning, 0);
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_TRUE(ShowsGameText(364, 204, 0, 0x001F, 0xF800, 300, 20, "Winer!"))
      << "the duel's own spelling of the win";
  Frames(154);
  EXPECT_FALSE(Running());
}

TEST_F(FastBlade, FiveLivesLostLoseTheDuel) {
  GameTextRenderer texts(dir.str());
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 5; ++i) {
    UntilInput(*g);
    Key(WrongKey(*g));
    UntilNextExchange(*g);
  }
  EXPECT_EQ(g->FLives, 0);
  EXPECT_EQ(g->FOutcome, 2u);
  EXPECT_EQ(qel_GameResult, 0);
  Frame();
  EXPECT_TRUE(ShowsGameText(364, 204, 0, 0x001F, 0xF800, 300, 20, "Loser!"));
  Frames(154);
  EXPECT_FALSE(Running());
}

// The first arrow (the sample's orange arrows of "QKBarr") and the
// player's life bar on the pixels: the bar loses 54 px a
// life from its right end.
TEST_F(FastBlade, TheArrowsAndTheLifeBarAreDrawn) {
  TVosk_FastBlade* g = Start();
  ASSERT_NE(g, nullptr);
  Frame();
  int arrowPixels = 0;
  for (int32_t y = 73; y < 123; ++y)
    for (int32_t x = 128; x < 178; ++x)
      arrowPixels += Pixel(x, y) == sampledata::Rgb565(250, 120, 40);
  EXPECT_GT(arrowPixels, 50);
  EXPECT_EQ(Pixel(430 + 54 * 5 - 3, 35), sampledata::kBladeOwnBarColour);
  UntilInput(*g);
  Key(WrongKey(*g));
  Frame();
  EXPECT_NE(Pixel(430 + 54 * 5 - 3, 35), sampledata::kBladeOwnBarColour);
  EXPECT_EQ(Pixel(430 + 54 * 4 - 3, 35), sampledata::kBladeOwnBarColour);
}

}  // namespace
