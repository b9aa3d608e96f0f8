#include "world/rules/kongfu_timing.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "world/role/role_test_support.h"
#include "world/rules/rules_test_support.h"

namespace {

TEST(KongfuTimingTable, HoldsTheGivenRowsAndItsStatedShape) {
  struct Row {
    int32_t id, f, p, t;
  };
  const Row given[] = {{100601, 19, 25, 9},  {100602, 26, 25, 21}, {100703, 24, 100, 18},
                       {110807, 0, 40, 0},   {250901, 17, 1, 4},   {330306, 19, 15, 9},
                       {380901, 29, 15, 6},  {550001, 20, 15, 10}, {550015, 20, 15, 10},
                       {550809, 20, 15, 10}, {800101, 7, 15, 0},   {900001, 14, 142, 0},
                       {900004, 13, 200, 0}, {900005, 13, 200, 0}, {552215, 20, 15, 10}};
  for (const Row& r : given) {
    int32_t f = -1, p = -1, t = -1;
    GetKongfuTiming(r.id, f, p, t);
    EXPECT_EQ(f, r.f) << r.id;
    EXPECT_EQ(p, r.p) << r.id;
    EXPECT_EQ(t, r.t) << r.id;
  }
  // Moves the special arts do not have, and ids outside the table.
  for (int32_t id : {550016, 550810, 550601, 551101, 0, -5, 100600, 900006, 6553600}) {
    int32_t f = -1, p = -1, t = -1;
    GetKongfuTiming(id, f, p, t);
    EXPECT_EQ(f + p + t, 0) << id;
  }
  ASSERT_EQ(KongfuTimingCount(), 1870);
  EXPECT_EQ(KongfuTimingId(0), 100601);
  EXPECT_EQ(KongfuTimingId(1869), 900005);
  std::set<int32_t> arts;
  int pace15 = 0, pace1 = 0;
  for (int32_t i = 0; i < KongfuTimingCount(); ++i) {
    const int32_t id = KongfuTimingId(i);
    if (i > 0) {
      EXPECT_LT(KongfuTimingId(i - 1), id) << "sorted, no twice";
    }
    const int32_t move = id % 100;
    EXPECT_TRUE((move >= 1 && move <= 29) || move == 91) << id;
    arts.insert(id / 100);
    int32_t f = 0, p = 0, t = 0;
    GetKongfuTiming(id, f, p, t);
    EXPECT_TRUE(f >= 0 && f <= 79 && t >= 0 && t <= 66 && t <= f) << id;
    pace15 += p == 15;
    pace1 += p == 1;
  }
  EXPECT_EQ(arts.size(), 557u);
  EXPECT_EQ(*arts.begin(), 1006);
  EXPECT_EQ(*arts.rbegin(), 9000);
  EXPECT_EQ(pace15, 1135);
  EXPECT_EQ(pace1, 283);
}

TEST(KongfuTimingDuration, ExamplesAtTheUsualAndAZeroInterval) {
  const struct {
    int32_t id, step, interval, ms;
  } cases[] = {
      {100601, 10, 20, 1213}, {100601, 0, 20, 893},    {100601, 5, 20, 1048},
      {100703, 10, 20, 2148}, {900001, 10, 20, 2366},  {900001, 0, 20, 658},
      {123456, 10, 20, 300},  {110807, 10, 20, 0},     {250901, 10, 20, 300},
      {250902, 0, 20, 300},   {100601, 10, 0, 19320},  {100910, 10, 0, 65500},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetActionDuration(c.id, c.step, c.interval), c.ms)
        << c.id << " step " << c.step << " interval " << c.interval;
  EXPECT_EQ(GetActionDuration(100601, 10), 1213) << "the program's 20 ms timer";
}

class SelfMadeArts : public TSelfMadeArtService {
 public:
  bool SelfMadeArtMoves(uint16_t art, uint8_t (&moves)[4]) const override {
    if (art == 10001) {
      const uint8_t m[4] = {81, 80, 90, 10};
      std::copy(m, m + 4, moves);
      return true;
    }
    if (art == 10002) {
      std::fill(moves, moves + 4, uint8_t{80});
      return true;
    }
    return false;
  }
};

TEST(KongfuTimingDuration, SelfCreatedArtsCountTheirMoveBytes) {
  SelfMadeArts arts;
  qel_SelfMadeArtService = &arts;
  EXPECT_EQ(GetSelfMadeArtFrames(10001), 36);
  EXPECT_EQ(GetSelfMadeArtFrames(10002), 24);
  EXPECT_EQ(GetSelfMadeArtFrames(10003), 0);
  EXPECT_EQ(GetActionDuration(1000101, 10, 20), 1692) << "no extra from 25 frames up";
  EXPECT_EQ(GetActionDuration(1000201, 10, 20), 1848);
  EXPECT_EQ(GetActionDuration(1000301, 10, 20), 0) << "not in the own list";
  qel_SelfMadeArtService = nullptr;
  EXPECT_EQ(GetActionDuration(1000101, 10, 20), 0);
}

TEST(KongfuTimingRules, SpeedStepBandsAndFixedTimeArts) {
  const struct {
    int32_t value, step;
  } bands[] = {{-1, 10}, {0, 10},   {19, 10},  {20, 9},  {39, 9},  {40, 8},  {59, 8},
               {60, 6},  {79, 6},   {80, 4},   {99, 4},  {100, 2}, {299, 2}, {300, 0},
               {600, 0}, {601, 10}, {100000, 10}};
  for (const auto& b : bands) EXPECT_EQ(GetSpeedStep(b.value), b.step) << b.value;
  for (int32_t id : {105001, 142201, 142415, 262701, 550001, 552999, 361601})
    EXPECT_TRUE(IsFixedTimeKongfu(id)) << id;
  for (int32_t id : {105101, 142501, 549999, 553001, 100601})
    EXPECT_FALSE(IsFixedTimeKongfu(id)) << id;
}

class KongfuTimingRoleTest : public RoleFixture {};

TEST_F(KongfuTimingRoleTest, Art3004AtAnyLevelAndTheBattleFlag) {
  EXPECT_FALSE(KnowsKongfu3004());
  role->FKongfu[49].KongfuId = 3004;
  role->FKongfu[49].Level = 0;
  EXPECT_TRUE(KnowsKongfu3004());

  EXPECT_FALSE(IsInBattleNow()) << "no battle state";
  role->FInBattle = 1;
  EXPECT_FALSE(IsInBattleNow()) << "still no battle state";
  TFakeBattle battle;
  EXPECT_TRUE(IsInBattleNow());
  battle.Type = 11;
  EXPECT_FALSE(IsInBattleNow()) << "battle type 11";
  battle.Type = 3;
  role->FInBattle = 0;
  EXPECT_FALSE(IsInBattleNow());
}

}  // namespace
