// The pet-shark games: the sprite's motion modes on a stepped clock, the
// training and feeding games' counts, and the race driven by message 172.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "features/economy/mall/shark_race.h"
#include "features/tablegames/hobb/shark_games.h"
#include "features/tablegames/hobb/shark_messages.h"
#include "features/economy/mall/shark_menu.h"
#include "gui/kits/kit_hobb_ani.h"
#include "features/tablegames/hobb/shark_race_game.h"
#include "features/tablegames/hobb/shark_unit.h"
#include "foundation/util/frame_clock.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"

namespace {

using testsupport::Bytes;

std::string Gs(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class SharkSprite : public ::testing::Test {
 protected:
  void SetUp() override { qel_NowTime = 100000; }
  THobbField field_{85, 0, 715, 470, THobbField::Training, nullptr};
};

TEST_F(SharkSprite, ABombEntersFromTheLeftCrossesAndLeaves) {
  THobb_GameUnit bomb("", 1, &field_);
  bomb.Init(0, 0, 28, 25, 1, 2);
  bomb.Launch(85, 100, 2);
  for (int k = 1; k <= 14; ++k) {
    bomb.Update();
    EXPECT_EQ(bomb.X, 85) << k;
    EXPECT_EQ(bomb.Src.Right - bomb.Src.Left, 2 * k) << k;
    EXPECT_EQ(bomb.Src.Right, 28) << k;
  }
  bomb.Update();
  EXPECT_EQ(bomb.X, 85);
  EXPECT_EQ(bomb.Src.Right - bomb.Src.Left, 28);
  int k = 15;
  while (bomb.X < 700) {
    const int32_t x = bomb.X;
    bomb.Update();
    ++k;
    ASSERT_EQ(bomb.X, x + 2);
  }
  EXPECT_EQ(bomb.Src.Right, 715 - bomb.X);  // cut at the field's edge
  while (bomb.PosX <= 743) {
    EXPECT_TRUE(bomb.Visible);
    bomb.Update();
  }
  EXPECT_FALSE(bomb.Visible);
}

TEST_F(SharkSprite, FollowersAndRacersStepAsTheirModesSay) {
  // The training shark: 600 x 15 / 2000 = 4.5 pixels an update, 4 kept.
  THobb_GameUnit shark("", 8, &field_);
  shark.Init(268, 243, 123, 50, 600, 3);
  shark.TargetX = 600;
  shark.TargetY = shark.PosY;
  const int32_t x = shark.PosX;
  shark.Update();
  EXPECT_EQ(shark.PosX, x + 4);
  EXPECT_EQ(shark.X, shark.PosX - 61);
  // Racers: at most one step every 30 ms.
  const struct {
    int32_t pace;
    double speed;
    int32_t stepsIn90Ms;
  } racers[] = {{90, 40, 3}, {10000, 0.1, 3}, {90, 1, 0}};
  for (const auto& c : racers) {
    THobb_GameUnit racer("", 8, &field_);
    racer.Init(400, 100, 123, 50, 0, 6);
    racer.RacePace = c.pace;
    racer.RaceSpeed = c.speed;
    racer.TargetX = racer.PosX - 100;
    const int32_t start = racer.PosX;
    for (int ms = 0; ms < 90; ms += 10) {
      racer.Update();
      qel_NowTime += 10;
    }
    EXPECT_EQ(start - racer.PosX, c.stepsIn90Ms) << c.pace;
  }
  // At its target a racer takes no step.
  THobb_GameUnit still("", 8, &field_);
  still.Init(400, 100, 123, 50, 0, 6);
  still.RacePace = 10000;
  still.RaceSpeed = 5;
  still.Update();
  EXPECT_EQ(still.PosX, 461);
  // The gate plays its frames once and holds the last.
  THobb_GameUnit gate("", 8, &field_);
  gate.Init(407, 95, 148, 296, 0, 7);
  for (int i = 0; i < 20; ++i) {
    qel_NowTime += 301;
    gate.Update();
  }
  EXPECT_EQ(gate.Frame, 7);
}

class SharkGames : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SharkRecord = {};
    HaveShark(3);  // green
  }
  // The own shark's whole record as the pets' family sends it (172/14):
  // shark 1, fed, of the kind given.
  void HaveShark(uint8_t kind) {
    std::string record(TSharkRecord::kSize, '\0');
    record[TSharkRecord::kId] = 1;
    record[TSharkRecord::kSatiety] = 50;
    record[TSharkRecord::kKind] = static_cast<char>(kind);
    Dispatch(172, Bytes().u8(14).raw(record).s);
  }
  void TearDown() override {
    SharkRecord = {};
    GameStageFixture::TearDown();
  }
  template <class T>
  T* Game() {
    return qel_SceneCtrl->FGame ? dynamic_cast<T*>(qel_SceneCtrl->FGame.get()) : nullptr;
  }
  void Frames(int n, uint32_t ms) {
    for (int i = 0; i < n; ++i) {
      qel_NowTime += ms;
      qel_SceneCtrl->TickGameMode();
      qel_SceneCtrl->DrawGameMode();
    }
  }
};

TEST_F(SharkGames, TheRecordsKindPicksTheSharkTheGamesSwim) {
  const struct {
    uint8_t kind;
    const char* picture;
  } cases[] = {{1, "A_S_Black"}, {4, "A_S_Red"}, {3, "A_S_Green"}, {9, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    HaveShark(c.kind);
    EXPECT_EQ(shark::SharkPictureOfColour(shark::OwnSharkColour()), c.picture);
  }
}

TEST_F(SharkGames, TheSharkWindowRefusesAHungryOrTiredSharkAndStartsTheGames) {
  OpenSharkMenu();
  ASSERT_NE(qel_SharkMenu, nullptr);
  const struct {
    uint8_t fullness, trainings, games;
    bool training;
    const char* notice;
    std::vector<std::string> sent;
  } cases[] = {
      {9, 0, 0, false, "鲨鱼肚子饿了，无法进行！", {}},
      {50, 0, 10, false, "鲨鱼今天已经很累了，不适宜再玩游戏！", {}},
      {50, 10, 0, true, "鲨鱼今天已经很累了，不适宜再训练！", {}},
      {50, 0, 0, false, nullptr, {Bytes().u8(0x9F).u8(0x0D).s, Bytes().u8(138).u8(15).s}},
  };
  for (const auto& c : cases) {
    SharkRecord.Bytes[25] = c.fullness;
    SharkRecord.Bytes[32] = c.trainings;
    SharkRecord.Bytes[33] = c.games;
    qel_SharkMenu->Visible = true;
    Tqel_Button* b = c.training ? qel_SharkMenu->FTrainButton : qel_SharkMenu->FPlayButton;
    b->OnPress();
    if (c.notice) {
      EXPECT_EQ(Notices().back(), Gs(c.notice));
      EXPECT_TRUE(qel_SharkMenu->Visible);
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_FALSE(qel_SharkMenu->Visible);
      const std::vector<std::string> sent = Sent();
      EXPECT_EQ(sent, c.sent);
      EXPECT_EQ(qel_SceneCtrl->FGameNo, 58);
      EXPECT_NE(Game<THobb_SharkGame>(), nullptr);
    }
  }
}

TEST_F(SharkGames, TrainingLaunchesFewBombsAtFirstAndReportsTheTouchedOnes) {
  qel_SceneCtrl->StartMiniGame(57);
  THobb_TrainShark* g = Game<THobb_TrainShark>();
  ASSERT_NE(g, nullptr);
  Sent();
  // Over the first second at most 6 bombs are out.
  for (int i = 0; i < 40; ++i) {
    Frames(1, 20);
    EXPECT_LE(g->FLaunched, 6);
  }
  // The shark follows the mouse to the left edge, where bombs come in.
  qel_SceneCtrl->GameMouseMove(0, 100, g->FShark->PosY);
  for (int i = 0; i < 60 && g->FShark->X > 85; ++i) Frames(1, 20);
  ASSERT_EQ(g->FShark->X, 85);
  Sent();
  // A bomb entering in the shark's hit box is touched once: a notice and
  // 0x9F 0x0A, and one more bomb may come.
  THobb_GameUnit& bomb = *g->FBombs[39];
  const int32_t hits = g->FHits, launched = g->FLaunched;
  bomb.Launch(85, g->FShark->Y + 15, 2);
  Frames(1, 20);
  EXPECT_FALSE(bomb.Visible);
  EXPECT_GT(g->FHits, hits);
  EXPECT_LE(g->FLaunched, launched + 1);
  EXPECT_EQ(Notices().back(), Gs("误触炸弹"));
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Bytes().u8(0x9F).u8(0x0A).s), g->FHits - hits);
  // A leaping shark touches nothing.
  qel_SceneCtrl->GameMouseDown(1, 0, 300, 300);
  ASSERT_TRUE(g->FJumping);
  const int32_t leapHits = g->FHits;
  bomb.Launch(85, g->FShark->Y + 15, 2);
  Frames(1, 20);
  EXPECT_EQ(g->FHits, leapHits);
  EXPECT_TRUE(bomb.Visible);
  // Time up: the count goes out and the game ends 3 s later.
  for (int i = 0; i < 40 && !g->FFinished; ++i) Frames(1, 1000);
  ASSERT_TRUE(g->FFinished);
  const std::vector<std::string> end = Sent();
  EXPECT_NE(std::find(end.begin(), end.end(),
                      Bytes().u8(0x9F).u8(0x0B).u8(static_cast<uint32_t>(g->FHits)).s),
            end.end());
  Frames(4, 1000);
  EXPECT_EQ(qel_SceneCtrl->FGame, nullptr);
}

TEST_F(SharkGames, FeedingScoresCatchesAndReportsTheScoreByte) {
  const struct {
    int32_t before;
    uint8_t kind;
    int32_t after;
  } catches[] = {{0, 1, 1}, {0, 2, 3}, {0, 3, 5}, {7, 4, 0}, {12, 4, 2}};
  for (const auto& c : catches) {
    qel_SceneCtrl->StartMiniGame(58);
    THobb_SharkGame* g = Game<THobb_SharkGame>();
    ASSERT_NE(g, nullptr);
    Sent();
    g->FScore = c.before;
    THobb_GameUnit& piece = *g->FPieces[29];
    piece.Spawn(g->FShark->X + 30, g->FShark->Y + 15, "", 0, 20, 20);
    piece.Kind = c.kind;
    qel_SceneCtrl->DrawGameMode();
    EXPECT_EQ(g->FScore, c.after) << int(c.kind);
    EXPECT_FALSE(piece.Visible);
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x9F).u8(0x0E).u8(c.kind).s});
    qel_SceneCtrl->EndMiniGame();
  }
  const struct {
    int32_t score;
    bool won;
    uint8_t byte;
  } ends[] = {{30, true, 30}, {29, false, 29}, {300, true, 255}};
  for (const auto& e : ends) {
    qel_SceneCtrl->StartMiniGame(58);
    THobb_SharkGame* g = Game<THobb_SharkGame>();
    ASSERT_NE(g, nullptr);
    Sent();
    g->FScore = e.score;
    // The food falls where the game's random numbers put it: from this seed
    // none reaches the shark before the time is up, whatever ran before.
    wire::RandSeed = 1;
    // The mouse outside the course leaves the shark's target alone.
    const int32_t target = g->FShark->TargetX;
    qel_SceneCtrl->GameMouseMove(0, 50, 200);
    EXPECT_EQ(g->FShark->TargetX, target);
    Frames(61, 1000);
    EXPECT_TRUE(g->FFinished);
    EXPECT_EQ(g->FScore, e.score) << "a piece of food was caught";
    EXPECT_EQ(g->FWon, e.won);
    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Bytes().u8(0x9F).u8(0x0F).u8(e.byte).s),
              sent.end())
        << e.score;
    qel_SceneCtrl->EndMiniGame();
  }
}

class SharkRaceScreen : public SharkGames {
 protected:
  static std::string Entrant(uint8_t lane, int32_t id, uint8_t colour, double speed) {
    return Bytes()
        .u8(lane)
        .u32(static_cast<uint32_t>(id))
        .u8(colour)
        .i64(std::bit_cast<uint64_t>(speed))
        .s;
  }
  static std::string Standing(int32_t id, double speed, uint8_t stage, uint16_t distance) {
    return Bytes()
        .u32(static_cast<uint32_t>(id))
        .i64(std::bit_cast<uint64_t>(speed))
        .u8(stage)
        .u16(distance)
        .s;
  }
  void Race(uint8_t sub, const std::string& rest) { Dispatch(172, Bytes().u8(sub).raw(rest).s); }
  THobb_SharkRace& StartThree() {
    AddPlayer(8, "eight");
    AddPlayer(9, "nine");
    Race(28, Bytes().u8(1).u8(2).u8(3).s + Entrant(0, kOwnId, 2, 40) + Entrant(1, 8, 3, 45) +
                 Entrant(2, 9, 9, 50));
    THobb_SharkRace* race = RunningSharkRace();
    EXPECT_NE(race, nullptr);
    return *race;
  }
};

TEST_F(SharkRaceScreen, TheStartOpensTheRaceInItsLanesAndClosesTheLobbyQuietly) {
  EnterSharkRaceLobby();
  // The table window of a race of three in entertainment coins.
  Race(29, Bytes().u16(1).u8(0).u32(kOwnId).u8(3).u8(3).u8(2).u32(5000).s);
  Sent();
  THobb_SharkRace& race = StartThree();
  EXPECT_EQ(qel_SceneCtrl->FGameNo, 59);
  EXPECT_EQ(race.FCount, 3);
  EXPECT_EQ(race.FOwnIndex, 0);
  EXPECT_FALSE(qel_SharkRaceMenu->Visible);
  // Only the game's start request went out: no leave of lobby or table.
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(15).s});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(race.FRacers[static_cast<size_t>(i)]->Y, 78 + 67 * i);
  // A second start while the race runs starts no other game.
  THobb_SharkRace* same = &race;
  Race(28, Bytes().u8(1).u8(2).u8(3).s + Entrant(0, kOwnId, 2, 40));
  EXPECT_EQ(RunningSharkRace(), same);
  EXPECT_EQ(race.FCount, 1);
  EXPECT_THROW(Race(31, Bytes().u16(1).s), ERangeError);
  // The lobby's messages are ignored while the race runs: no table opens.
  Sent();
  Race(29, Bytes().u16(1).u8(0).u32(kOwnId).u8(3).u8(3).u8(2).u32(5000).s);
  ASSERT_NE(qel_SharkRaceMenu, nullptr);
  EXPECT_FALSE(qel_SharkRaceMenu->Visible);
  EXPECT_TRUE(qel_SharkRaceMenu->FTableWindow == nullptr ||
              !qel_SharkRaceMenu->FTableWindow->Visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SharkRaceScreen, StandingsRankTheRacersAndCountTheDistanceLeft) {
  THobb_SharkRace& race = StartThree();
  Race(31, Bytes().u32(9).s);
  EXPECT_EQ(Notices().back(), Gs("nine") + Gs("放弃比赛！"));
  Race(32, Standing(kOwnId, 40, 2, 300) + Standing(8, 45, 2, 400) + Standing(9, 50, 3, 900));
  EXPECT_EQ(race.FState, THobb_SharkRace::kRacing);
  EXPECT_EQ(race.FRemaining, 2000);
  EXPECT_EQ(race.FEntrants[1].Rank, 1);
  EXPECT_EQ(race.FEntrants[0].Rank, 2);  // the one ahead gave up
  EXPECT_EQ(race.FOwnRank, 2);
  EXPECT_EQ(race.FBackground, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(race.FRacers[static_cast<size_t>(i)]->Y, 78 + 72 * i);
  // An unknown id ends the message: the distance left stays.
  Race(32, Standing(kOwnId, 40, 1, 300) + Standing(4444, 1, 1, 1) + Standing(8, 1, 1, 1));
  EXPECT_EQ(race.FEntrants[0].Stage, 1);
  EXPECT_EQ(race.FEntrants[1].Stage, 2);
  EXPECT_EQ(race.FRemaining, 2000);
  // A bite by an unknown racer plays but names nobody.
  const size_t notes = Notices().size();
  Race(37, Bytes().u32(4444).u32(8).s);
  EXPECT_TRUE(race.FBite->Running);
  EXPECT_EQ(Notices().size(), notes);
  Race(37, Bytes().u32(8).u32(9).s);
  EXPECT_EQ(Notices().back(), Gs("nine") + Gs(" 遭 ") + Gs("eight") + Gs("咬伤速度减慢"));
}

// A start that does not name the own role is watched: the leading shark's
// stage picks the background (numbers past the five sprites take the
// last), and each shark swims its own distance, none steered after
// another's.
TEST_F(SharkRaceScreen, ARaceWithoutTheOwnRoleIsWatched) {
  AddPlayer(8, "eight");
  AddPlayer(9, "nine");
  Race(28, Bytes().u8(9).u8(2).u8(7).s + Entrant(0, 8, 3, 45) + Entrant(1, 9, 4, 50));
  THobb_SharkRace* race = RunningSharkRace();
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->FOwnIndex, -1);
  const struct {
    uint8_t stage8, stage9;
    uint8_t background;
  } steps[] = {{1, 1, 4}, {1, 2, 2}, {2, 3, 4}};
  for (const auto& st : steps) {
    Race(32, Standing(8, 45, st.stage8, 100) + Standing(9, 50, st.stage9, 300));
    EXPECT_EQ(race->FBackground, st.background) << int(st.stage9);
    Frames(3, 20);
    EXPECT_EQ(race->FRacers[0]->TargetX - race->FRacers[1]->TargetX, 200) << int(st.stage9);
  }
  EXPECT_EQ(race->FEntrants[1].Rank, 1);
  Frames(50, 20);
}

TEST_F(SharkRaceScreen, TheResultListsTheRacersAndThePrize) {
  EnterSharkRaceLobby();
  Race(29, Bytes().u16(1).u8(0).u32(kOwnId).u8(4).u8(4).u8(2).u32(5000).s);
  AddPlayer(8, "eight");
  AddPlayer(9, "nine");
  AddPlayer(10, "ten");
  Race(28, Bytes().u8(1).u8(2).u8(3).s + Entrant(0, kOwnId, 1, 40) + Entrant(1, 8, 2, 40) +
               Entrant(2, 9, 3, 40) + Entrant(3, 10, 4, 40));
  THobb_SharkRace* race = RunningSharkRace();
  ASSERT_NE(race, nullptr);
  Race(33, Bytes()
               .u32(8)
               .u16(3)
               .u16(1)
               .u32(4444)
               .u16(0)
               .u16(0)
               .u32(kOwnId)
               .u16(1)
               .u16(2)
               .u32(9)
               .u16(0)
               .u16(0)
               .u32(10)
               .u16(0)
               .u16(5)
               .s);
  EXPECT_EQ(race->FState, THobb_SharkRace::kFinished);
  ASSERT_EQ(race->FResultLines.size(), 6u);
  EXPECT_EQ(race->FResultLines[0], Gs("第一名") + "  " + "eight" + std::string(12, ' ') + "  3" +
                                       Gs("胜") + "1" + Gs("负"));
  EXPECT_EQ(race->FResultLines[1].substr(0, 6), Gs("第二名"));
  EXPECT_EQ(race->FResultLines[4], "");
  EXPECT_EQ(race->FResultLines[5], Gs("恭喜第一名获得娱乐币") + "  20000" + Gs("两"));
  // Seven seconds later the race ends itself.
  Frames(8, 1000);
  EXPECT_EQ(qel_SceneCtrl->FGame, nullptr);
}

}  // namespace
