// The sect-skill timers of message 50 in a running battle: the units'
// timers, the own sect skill that holds the battle's value at 1 and gives
// it back, and the flags of sub-codes 10 and 11.
#include <gtest/gtest.h>

#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/util/ktime.h"
#include "handlers/game_stage_fixture.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "world/man/own_role_timers.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kAlly = 31, kOther = 32;

class SectSkillTimers : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    plat::SetLocalTimeSource([this] { return now_; });
  }
  void TearDown() override {
    FreeBattleState();
    plat::SetLocalTimeSource({});
    GameStageFixture::TearDown();
  }
  TZarn_Fight& Battle() {
    Zarn().EnterBattle();
    TZarn_Fight& f = *ZarnFight;
    Unit(f.FSide1Units[0], qel_Role1->FRoleId, "Own");
    Unit(f.FSide1Units[1], kAlly, "Ally");
    Unit(f.FSide1Units[2], kOther, "Gone");
    f.FSide1Units[2].Active = 0;
    f.FSide1Count = 3;
    return f;
  }
  static void Unit(Human& u, int32_t id, const char* name) {
    u.Active = 1;
    u.ID = id;
    u.ShortName.Assign(name);
  }
  void Fifty(uint8_t sub, const std::string& rest = "") {
    Dispatch(50, std::string(1, static_cast<char>(sub)) + rest);
  }
  bool NoticeShown(const std::string& utf8) const {
    for (const auto& [text, kind] : qel_NoteForm->FNotices)
      if (text == plat::Utf8ToGbk(utf8)) return true;
    return false;
  }
  plat::LocalTimeRec now_{2026, 12, 19, 20, 0, 0, 0, 6};
};

TEST_F(SectSkillTimers, AUnitsSectSkillStartsForTheServersSecondsAndEndsWithANotice) {
  TZarn_Fight& f = Battle();
  // id, an unread byte, the duration in seconds.
  Fifty(4, Bytes().u32(kAlly).u8(99).u8(45).s);
  ASSERT_NE(f.SectSkillTimer(1), nullptr);
  EXPECT_TRUE(f.SectSkillTimer(1)->FRunning);
  EXPECT_EQ(f.SectSkillTimer(1)->FLengthSeconds, 45);
  now_.second = 44;
  EXPECT_FALSE(f.SectSkillTimer(1)->IntervalExpired());
  now_.second = 46;
  EXPECT_TRUE(f.SectSkillTimer(1)->IntervalExpired());
  Fifty(5, Bytes().u32(kAlly).s);
  EXPECT_FALSE(f.SectSkillTimer(1)->FRunning);
  EXPECT_TRUE(NoticeShown("Ally门派技能结束"));
}

TEST_F(SectSkillTimers, IdsThatNameNoActiveUnitAndShortBodiesChangeNothing) {
  TZarn_Fight& f = Battle();
  const size_t notices = qel_NoteForm->FNotices.size();
  struct Case {
    uint8_t sub;
    std::string rest;
  };
  const Case ignored[] = {
      {4, Bytes().u32(kOther).u8(0).u8(30).s},  // an inactive unit
      {4, Bytes().u32(77).u8(0).u8(30).s},      // nobody
      {4, Bytes().u32(static_cast<uint32_t>(-kAlly)).u8(0).u8(30).s},
      {5, Bytes().u32(kOther).s},
  };
  for (const Case& c : ignored) Fifty(c.sub, c.rest);
  // A body too short ends the handling with the reader's range error, which
  // the message loop reports and survives.
  const Case cut[] = {
      {4, Bytes().u32(kAlly).u8(0).s},  // the duration is missing
      {5, Bytes().u32(kAlly).s.substr(0, 3)},
      {3, ""},
  };
  for (const Case& c : cut) EXPECT_THROW(Fifty(c.sub, c.rest), ERangeError) << int{c.sub};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.SectSkillTimer(i), nullptr) << i;
  EXPECT_EQ(qel_NoteForm->FNotices.size(), notices);
  EXPECT_EQ(f.FSectSkill, 0);
  Fifty(3, Bytes().u8(6).s);
  EXPECT_EQ(f.FSectSkill, 6);
}

TEST_F(SectSkillTimers, TheOwnSectSkillHoldsTheBattleValueAndGivesItBack) {
  TZarn_Fight& f = Battle();
  f.FBattleValue = 5;
  f.FBattleModeValue = 5.0421;
  Fifty(7);
  Tqel_Role& role = *qel_Role1;
  EXPECT_EQ(role.FSectSkillActive, 1);
  EXPECT_TRUE(role.FStopwatch1->FRunning);
  EXPECT_EQ(role.FStopwatch1->FLengthSeconds, 300);
  EXPECT_EQ(f.FBattleValue, 1);
  EXPECT_GE(f.FBattleModeValue, 1.0);
  EXPECT_LT(f.FBattleModeValue, 1.1) << "1 and a fraction below a tenth";
  EXPECT_EQ(role.FSavedBattleValue, 5);

  Fifty(8);
  EXPECT_EQ(f.FBattleValue, 5);
  EXPECT_DOUBLE_EQ(f.FBattleModeValue, 5.0421);
  EXPECT_EQ(role.FSectSkillActive, 0);
  EXPECT_FALSE(role.FStopwatch1->FRunning);
  EXPECT_EQ(role.FStopwatch1->FStartDate, 0);
  // What was put aside is spent: a second end leaves the value at 1.
  Fifty(8);
  EXPECT_EQ(f.FBattleValue, 1);
}

TEST_F(SectSkillTimers, TheOwnSectSkillsEndAfterFiveMinutesIsReportedToTheServer) {
  Battle();
  Fifty(7);
  Sent();
  now_.minute = 4;
  RunOwnRoleTimers(3300);
  EXPECT_TRUE(Sent().empty());
  now_.minute = 5;
  now_.second = 1;
  RunOwnRoleTimers(3300);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string{char(49), char(7)}}));
  EXPECT_FALSE(qel_Role1->FStopwatch1->FRunning);
}

TEST_F(SectSkillTimers, QiGatheringStopsWithANotice) {
  TZarn_Fight& f = Battle();
  f.FAutoQiGathering = 1;
  Fifty(6);
  EXPECT_EQ(f.FAutoQiGathering, 0);
  EXPECT_TRUE(NoticeShown("门技自动集气(停止)"));
}

TEST_F(SectSkillTimers, OutsideABattleOnlyTheFlagsAreSet) {
  Tqel_Role& role = *qel_Role1;
  Fifty(7);
  EXPECT_EQ(role.FSectSkillActive, 0) << "no battle: sub-code 7 is a challenge's";
  Fifty(10);
  EXPECT_EQ(role.FActivityFlag1, 1);
  EXPECT_EQ(role.FActivityFlag2, 1);
}

}  // namespace
