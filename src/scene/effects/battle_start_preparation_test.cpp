// The scene's part of a battle the server starts: headquarters battles with
// their cell files and seats, the single opponent of a server battle, and
// the wars of the event script with their rewards, opponents and follow-up
// events.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/files/resource_paths.h"
#include "sampledata/battle_writer.h"
#include "scene/effects/effects_test_support.h"
#include "world/lists/group_list.h"

namespace {

using effecttest::EffectFixture;

class SeatHost : public effecttest::RecordingHost {
 public:
  bool HeadquartersSeat(int seat, int32_t& id, uint16_t& col, uint16_t& row) const override {
    for (const Seat& s : seats)
      if (s.seat == seat) {
        id = s.id;
        col = s.col;
        row = s.row;
        return true;
      }
    return false;
  }
  int32_t RoleLevel() const override { return level; }
  struct Seat {
    int seat;
    int32_t id;
    uint16_t col, row;
  };
  std::vector<Seat> seats;
  int32_t level = 300;
};

class BattleStartPreparation : public EffectFixture {
 public:
  void SetUp() override {
    EffectFixture::SetUp();
    qel_EffectHost = &seats;
  }
  TPelk_War& War(int32_t index) {
    return Pack().EffectTable.Items[static_cast<size_t>(index)].FWar;
  }
  SeatHost seats;
};

TEST_F(BattleStartPreparation, ABombRaceOnItsHeadquartersMapReadsTheCellFileAndTheSeats) {
  // Piece 1 at (10, 20), an empty record, a piece off the grid, then a
  // record cut short.
  std::ofstream(dir.str() + "dat/Bomb2.dat", std::ios::binary)
      << std::string("\x01\x0a\x14\x00\x00\x00\x00\x00\x02\xfc\x01\x00\x03", 13);
  seats.seats = {{1, 7, 3, 4}, {2, 8, 300, 1}, {3, 9, 251, 251}};
  TBattleStartValues v;
  v.BattleKind = 15;
  v.BattleMap = 999912;
  v.BattleType = 5;  // no single opponent for this type
  v.RewardByte = 6;
  std::string log = Logged([&] { scene->PrepareServerBattle(v); });
  const TBattlePrepState& s = scene->FBattlePrep;
  EXPECT_EQ(s.Start.BattleMap, 9602);
  EXPECT_EQ(s.CellFile, "dat\\Bomb2.dat");
  ASSERT_EQ(s.Pieces.size(), 1u);
  EXPECT_EQ(s.Pieces[0].X, 10);
  EXPECT_EQ(s.Pieces[0].Y, 20);
  EXPECT_EQ(s.SeatCells, (std::map<int32_t, int32_t>{{4 * 252 + 3, 7}, {251 * 252 + 251, 9}}));
  EXPECT_TRUE(s.MultiSeat);
  EXPECT_NE(log.find("seat 2 off the grid"), std::string::npos);
  EXPECT_EQ(s.Start.OpponentId, eventtest::kEventOwnId);
  EXPECT_EQ(s.Rewards[0].RewardByte, 6);
  EXPECT_EQ(s.Rewards[1].Ready, 1);
  EXPECT_TRUE(s.Opponents.empty());
  // A race without its file has no pieces.
  v.BattleKind = 11;
  v.BattleMap = 999914;
  scene->PrepareServerBattle(v);
  EXPECT_EQ(scene->FBattlePrep.CellFile, "dat\\NpcRace4.dat");
  EXPECT_TRUE(scene->FBattlePrep.Pieces.empty());
}

TEST_F(BattleStartPreparation, TheSampleRacesAndBackgroundsReadAsWritten) {
  // The cell file's figure: 12,000 bytes of 4-byte records (kind, x, y, a
  // spare byte), the pieces first.
  const std::string cells = sampledata::HqCellFileBytes({{1, 10, 20}, {3, 251, 0}});
  ASSERT_EQ(cells.size(), 12000u);
  EXPECT_EQ(cells.substr(0, 9), std::string("\x01\x0a\x14\x00\x03\xfb\x00\x00\x00", 9));
  EXPECT_EQ(cells.find_first_not_of('\0', 8), std::string::npos);
  // The sample data's files as a bomb race (kind 15), an NPC race (kind 11)
  // on headquarters map 1 and an event war on its own battle map find them.
  sampledata::WriteBattleData(dir.str());
  TBattleStartValues v;
  v.BattleKind = 15;
  v.BattleMap = 999911;
  v.BattleType = 5;
  scene->PrepareServerBattle(v);
  EXPECT_EQ(scene->FBattlePrep.CellFile, "dat\\Bomb1.dat");
  EXPECT_EQ(scene->FBattlePrep.Pieces.size(), sampledata::SampleBombPieces().size());
  v.BattleKind = 11;
  v.BattleMap = 999901;
  scene->PrepareServerBattle(v);
  EXPECT_EQ(scene->FBattlePrep.CellFile, "dat\\NpcRace1.dat");
  const auto race = sampledata::SampleRacePieces();
  ASSERT_EQ(scene->FBattlePrep.Pieces.size(), race.size());
  EXPECT_EQ(scene->FBattlePrep.Pieces.back().Y, race.back().Y);
  for (const auto& [map, side] : {std::pair{sampledata::kSampleBattleMap, 0},
                                  std::pair{sampledata::kSampleSideBattleMap, 1}}) {
    scene->FBattleBacks[0][16] = 9;
    scene->LoadBattleBackNames(qel_SharePath + "\\rol\\" + std::to_string(map) + ".xxx");
    EXPECT_EQ(scene->FBattleBacks[0][16], side) << map;
  }
}

TEST_F(BattleStartPreparation, AServerBattleWritesItsOneOpponent) {
  TBattleStartValues v;
  v.OpponentId = 123456;
  v.BattleType = 1;
  v.SideMode = 2;
  v.WarIndex = 1;  // the town crier's slot names him
  v.EndValue = 9;
  scene->PrepareServerBattle(v);
  const TBattlePrepState& s = scene->FBattlePrep;
  ASSERT_EQ(s.Opponents.size(), 1u);
  EXPECT_EQ(s.Opponents[0].Id, 100123456);
  EXPECT_EQ(s.Opponents[0].Kind, 23456);
  EXPECT_EQ(s.Opponents[0].Name, Objects().Slot(1).FName.substr(0, 20));
  EXPECT_EQ(s.OpponentCount, 1);
  EXPECT_EQ(s.OpponentTotal, 1);
  EXPECT_EQ(s.Start.EndValue, 9);
  // A war index past the object list names nobody rather than reading past it.
  v.WarIndex = 99999;
  scene->PrepareServerBattle(v);
  EXPECT_EQ(scene->FBattlePrep.Opponents[0].Name, "");
  // An id near the top of the range wraps as the battle requests' target
  // does (found by fuzzing message 209: the sum overflowed).
  v.OpponentId = 2097217561;
  scene->PrepareServerBattle(v);
  EXPECT_EQ(scene->FBattlePrep.Opponents[0].Id, static_cast<int32_t>(2197217561u));
}

TEST_F(BattleStartPreparation, AnEventWarTakesItsRewardsOpponentsAndFollowUps) {
  TPelk_War& w = War(2);
  w.FSides = {{11, "a", 1, 2, 3}, {12, "b", 0, 0, 4}, {13, "c", 0, 0, 5}, {14, "d", 0, 0, 6}};
  w.FList15a = {{1, 58, 0, 0, 0}, {2, 0, 70000, 0, 0}};
  w.FList15b = {{2, 0, 300, 0, 0}, {3, 0, 12, 0, 0}, {4, 0, 0, 7, 8}};
  w.FWarNext1 = 21;
  w.FWarNext2 = 22;
  TBattleStartValues v;
  v.WarIndex = 2;
  v.BattleKind = 1;
  v.BattleType = 1;
  std::string log = Logged([&] { EXPECT_TRUE(scene->PrepareEventBattle(v)); });
  const TBattlePrepState& s = scene->FBattlePrep;
  EXPECT_EQ(s.Rewards[0].ItemWord, 58);
  EXPECT_EQ(s.Rewards[0].ItemValueWord, 65535);  // too wide: clamped and logged
  EXPECT_EQ(s.Rewards[1].Grade, 255);
  EXPECT_EQ(s.Rewards[1].CountWord, 12);
  EXPECT_EQ(s.Rewards[1].Extra[0], 7);
  EXPECT_NE(log.find("does not fit"), std::string::npos);
  // A level-300 role without a team meets one of the four enemies.
  EXPECT_EQ(s.OpponentCount, 1);
  EXPECT_EQ(s.OpponentTotal, 1);
  ASSERT_EQ(s.Opponents.size(), 1u);
  EXPECT_EQ(s.Opponents[0].Kind, 11);
  EXPECT_EQ(Pack().FWinEvent, 21);
  EXPECT_TRUE(Pack().FWaitResult);
  std::vector<Req> reqs = Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].code, 36);
  // A strong role meets all four.
  seats.level = 501;
  scene->PrepareEventBattle(v);
  EXPECT_EQ(scene->FBattlePrep.OpponentCount, 4);
  EXPECT_EQ(scene->FBattlePrep.OpponentTotal, 3 + 4 + 5 + 6);
  // Without follow-ups the wait ends at once.
  w.FWarNext1 = w.FWarNext2 = -1;
  scene->PrepareEventBattle(v);
  EXPECT_FALSE(Pack().FWaitResult);
  // Types 5, 6 and 8 off the arena maps have no follow-ups.
  w.FWarNext1 = 21;
  v.BattleType = 5;
  scene->PrepareEventBattle(v);
  EXPECT_EQ(Pack().FWinEvent, -1);
  EXPECT_FALSE(Pack().FWaitResult);
}

TEST_F(BattleStartPreparation, AWarIndexOutsideTheScriptChangesNothing) {
  scene->FBattlePrep.OpponentCount = 5;
  for (int32_t i : {-1, 3200, 70000}) {
    TBattleStartValues v;
    v.WarIndex = i;
    Logged([&] { EXPECT_FALSE(scene->PrepareEventBattle(v)); });
    EXPECT_EQ(scene->FBattlePrep.OpponentCount, 5);
  }
}

}  // namespace
