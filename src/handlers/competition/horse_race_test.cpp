// The horse race through message 169 as the server sends it: the runners'
// table with NPC horses, speed changes and sprints, the leaders, the step
// targets, and the notices of an event that is not open yet.
#include "handlers/competition/horse_race.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr int32_t kRider = 21, kFarRider = 22, kNpcHorse = 100000123;

class HorseRace : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->FRoleId = kOwnId;
    qel_Mans->MyRole->FRoleID = kOwnId;
    qel_Mans->MyRole->SetName("Me");
    rider_ = AddMan(kRider, "Rider");
    AddPlayer(kFarRider, "FarRider");
    qel_NoteForm->FNotices.clear();
  }
  void Race(uint8_t sub, const std::string& rest) {
    Dispatch(169, std::string(1, static_cast<char>(sub)) + rest);
  }
  // The notices since the last call, each with its kind (the low byte the
  // notice log keeps beside its lead-in).
  std::vector<std::pair<std::string, uint16_t>> TakeNotices() {
    auto n = qel_NoteForm->FNotices;
    qel_NoteForm->FNotices.clear();
    for (auto& notice : n) notice.second &= 0xFF;
    return n;
  }
  static std::string Runner(int32_t id, uint8_t speed, uint8_t rank) {
    return Bytes().u32(static_cast<uint32_t>(id)).u8(speed).u8(rank).s;
  }
  // Seven runners: the own man, a rider in view, one out of view, NPC
  // horses in entries 4..7 (whatever ids they were sent with).
  static std::string SevenRunners() {
    return Runner(kOwnId, 5, 1) + Runner(kRider, 9, 2) + Runner(kFarRider, 7, 3) +
           Runner(kNpcHorse, 4, 4) + Runner(kNpcHorse + 1, 3, 5) + Runner(kNpcHorse, 2, 6) +
           Runner(kNpcHorse, 1, 7);
  }
  Tqel_Man* rider_ = nullptr;
};

TEST_F(HorseRace, TheRunnersFillTheTableAndTheFeeIsTakenOnlyFromThreeHundred) {
  qel_Role1->FMoney = 300;
  Race(81, SevenRunners());
  const auto& race = qel_Role1->FRaceRunners;
  const std::vector<Tqel_Role::RaceRunner> expected = {
      {kOwnId, 5, 0},           {kRider, 9, 1},           {0, 0, 0},
      {100020709, 4, 3},        {100020708, 3, 4},        {100020709, 2, 5},
      {100020708, 1, 6},
  };
  for (size_t n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(race[n].Id, expected[n - 1].Id);
    EXPECT_EQ(race[n].Speed, expected[n - 1].Speed);
    EXPECT_EQ(race[n].Rank, expected[n - 1].Rank);
  }
  EXPECT_EQ(qel_Role1->FRaceJoined, 1);
  EXPECT_EQ(rider_->GetMoveSpeed(), 14 * 9 - 20) << "the rider runs at his race speed";
  EXPECT_EQ(qel_Role1->FMoney, 0u);
  qel_Role1->FMoney = 250;
  Race(81, SevenRunners());
  EXPECT_EQ(qel_Role1->FMoney, 250u);
}

TEST_F(HorseRace, ABadRunnerRecordEndsTheTableWhereItStands) {
  const std::string cases[] = {
      Runner(kRider, 9, 2) + Runner(kNpcHorse, 4, 0) + Runner(kNpcHorse, 4, 3),
      Runner(kRider, 9, 2) + Runner(-5, 4, 2) + Runner(kNpcHorse, 4, 3),
      Runner(kRider, 9, 2) + Runner(kNpcHorse, 4, 2).substr(0, 5),
  };
  for (const std::string& body : cases) {
    qel_Role1->FRaceRunners = {};
    qel_Role1->FMoney = 1000;
    Race(81, body);
    EXPECT_EQ(qel_Role1->FRaceRunners[1].Id, kRider);
    EXPECT_EQ(qel_Role1->FRaceRunners[2].Id, 0);
    EXPECT_EQ(qel_Role1->FRaceRunners[3].Id, 0);
    EXPECT_EQ(qel_Role1->FMoney, 1000u) << "no fee for a table cut short";
  }
}

TEST_F(HorseRace, TheOwnRunnerSprintsOnlyAboveHisTableSpeed) {
  Race(81, SevenRunners());
  Race(82, Bytes().u8(40).s);
  EXPECT_EQ(qel_HorseRace.FSprintValue, 40);
  TakeNotices();
  struct Case {
    int32_t id;
    uint8_t speed;
    std::vector<std::pair<std::string, uint16_t>> notices;
    uint8_t sprinting;
  };
  const Case cases[] = {
      {kOwnId, 5, {{"Me" + Gbk("恢复一般速度"), 0}}, 0},
      {kOwnId, 6, {{"Me" + Gbk("加速冲刺"), 0}}, 1},
      {kOwnId, 4, {{"Me" + Gbk("恢复一般速度"), 0}}, 0},
      {kRider, 12, {}, 0},
      {kFarRider, 12, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << int{c.speed});
    Race(84, Bytes().u32(static_cast<uint32_t>(c.id)).u8(c.speed).s);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(qel_Role1->FRaceSprint, c.sprinting);
  }
  EXPECT_EQ(qel_HorseRace.FSprintValue, 0) << "a sprint spends the sprint value";
  EXPECT_EQ(qel_Mans->MyRole->GetMoveSpeed(), 14 * 4 - 20);
  EXPECT_EQ(rider_->GetMoveSpeed(), 14 * 12 - 20);
  EXPECT_EQ(qel_Role1->FRaceRunners[2].Speed, 9) << "the table keeps the race speed";
}

TEST_F(HorseRace, TheLeadersNamePlayersAndNpcRolesAndTheOwnRank) {
  const std::string top = Bytes().u32(kRider).u32(kNpcHorse).u32(999).s;
  const std::string leaders = Gbk("赛马目前领先名次:") + " 1.Rider 2." + Gbk("铁掌樵夫") + " 3.";
  struct Case {
    std::string body;
    std::vector<std::pair<std::string, uint16_t>> notices;
  };
  const Case cases[] = {
      {top + Bytes().u8(3).s, {{leaders, 0}, {Gbk("您目前排名第三"), 2}}},
      {top + Bytes().u8(0).s, {{leaders, 0}}},
      {top + Bytes().u8(8).s, {{leaders, 0}}},
      {top, {{leaders, 0}}},
      {top.substr(0, 11), {}},
  };
  for (const Case& c : cases) {
    Race(85, c.body);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(HorseRace, OnlyAnotherPlayersRunnerInViewStepsTowardsTheTarget) {
  rider_->PlaceAt(100, 100, 0);
  qel_Mans->MyRole->PlaceAt(100, 100, 0);
  const auto step = [this](int32_t id) {
    Race(86, Bytes().u32(static_cast<uint32_t>(id)).u16(100).u16(100).u16(500).u16(300).s);
  };
  step(kOwnId);
  step(kNpcHorse);
  EXPECT_NE(qel_Mans->MyRole->FTargetX, 500);
  step(kRider);
  EXPECT_EQ(rider_->FTargetX, 500);
  EXPECT_EQ(rider_->FTargetY, 300);
}

// The own role's race state is what the map reads: the race place of map
// 6457 takes ground clicks once the runners are lined up, the start gives
// the route whose markers show and lets the computer's horses run off.
TEST_F(HorseRace, TheRunnersAndTheStartSetTheOwnRolesRaceState) {
  EXPECT_FALSE(stage_->RacePlaceFlag()) << "no race yet: the race place takes no click";
  Race(81, SevenRunners());
  EXPECT_TRUE(stage_->RacePlaceFlag());
  EXPECT_EQ(qel_Role1->FRaceStarted, 0) << "lined up, standing";
  qel_Role1->FRaceSprint = 1;
  Race(83, Bytes().u8(2).s);
  EXPECT_EQ(qel_HorseRace.FRaceByte, 2);
  EXPECT_EQ(qel_HorseRace.FRaceFlag1, 1);
  EXPECT_EQ(qel_HorseRace.FRaceFlag2, 1);
  EXPECT_EQ(qel_Role1->FRaceRoute, 2);
  EXPECT_EQ(qel_Role1->FRaceJoined, 1);
  EXPECT_EQ(qel_Role1->FRaceStarted, 1);
  EXPECT_EQ(qel_Role1->FRaceSprint, 0);
  Race(83, "");
  EXPECT_EQ(qel_Role1->FRaceRoute, 2) << "an empty start changes nothing";
}

TEST_F(HorseRace, AnEventNotOpenYetTellsWhenItOpensNext) {
  const double may1st2006Noon = 38838 + 0.5 + 90.0 / 86400;
  const std::string at = Bytes().i64(std::bit_cast<uint64_t>(may1st2006Noon)).s;
  const std::string wrong = Gbk("启动与加入时间不对");
  const std::string next = Gbk("下次开启时间为: ") + "2006/5/1 , 12:01:30";
  struct Case {
    uint8_t sub;
    std::string body;
    std::vector<std::pair<std::string, uint16_t>> notices;
  };
  const Case cases[] = {
      {39, at, {{wrong, 0}, {next, 0}}},
      {71, at, {{wrong, 0}, {next, 0}}},
      {80, at, {{wrong, 0}, {Gbk("马匹正在休息中..") + next, 0}}},
      {39, at.substr(0, 7), {{wrong, 0}}},
  };
  for (const Case& c : cases) {
    Race(c.sub, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << int{c.sub};
  }
}

TEST(HorseRaceDates, DatesShowUnpaddedDayAndMonthAndNothingForNoDate) {
  EXPECT_EQ(HorseRaceDateText(38838 + 20.0 / 24), "2006/5/1 , 20:00:00");
  EXPECT_EQ(HorseRaceDateText(39077 + 59.0 / 86400), "2006/12/26 , 00:00:59");
  EXPECT_EQ(HorseRaceDateText(-1), "");
  EXPECT_EQ(HorseRaceDateText(1.0e300), "");
  EXPECT_EQ(HorseRaceDateText(std::bit_cast<double>(uint64_t{0x7FF8000000000000})), "");
}

}  // namespace
