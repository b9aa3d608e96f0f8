// The battle's sub-codes of message 50 through the stage's dispatcher on a
// game stage: the kill list, the units' marks and values, the battle bytes.
#include "handlers/activity/battle_marks_messages.h"

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "handlers/game_stage_fixture.h"
#include "platform/errors.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class BattleMarksMessages : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeBattleState();
    Zarn().FServerSwitch = 0;
    GameStageFixture::TearDown();
  }
  // A battle of the own unit (side 1, slot 0) and two enemies, ids 500
  // and 501, as the battle's builder leaves them.
  TZarn_Fight& Battle() {
    Zarn().EnterBattle();
    TZarn_Fight& f = *ZarnFight;
    f.FSide1Units[0].ID = qel_Role1->FRoleId;
    f.FSide1Units[0].Active = 1;
    f.FSide1Count = 1;
    for (int i = 0; i < 2; ++i) {
      f.FSide2Units[i].ID = 500 + i;
      f.FSide2Units[i].Active = 1;
    }
    f.FSide2Count = 2;
    return f;
  }
  static Bytes& MarkRecord(Bytes& b, int32_t id, uint8_t mark, uint16_t w1 = 0, int32_t v = 0,
                           uint16_t w2 = 0) {
    return b.u32(static_cast<uint32_t>(id)).u8(mark).u16(w1).u32(static_cast<uint32_t>(v)).u16(w2);
  }
};

TEST_F(BattleMarksMessages, KillListKeepsEightPlayersWithTheNamesInView) {
  AddMan(21, "alpha");
  Dispatch(50, Bytes().u8(38).u32(21).u16(3).u32(22).u16(5).s);
  const auto& list = qel_Role1->FWarKills;
  EXPECT_EQ(list[0].PlayerId, 21);
  EXPECT_EQ(list[0].Kills, 3);
  EXPECT_EQ(list[0].Name, "alpha");
  EXPECT_EQ(list[1].PlayerId, 22);
  EXPECT_EQ(list[1].Kills, 5);
  EXPECT_EQ(list[1].Name, "");
  // A known player keeps his entry; six more fill the list and a ninth is
  // dropped; a last record cut after the id ends the list unread.
  Bytes more;
  more.u8(38).u32(21).u16(4);
  for (uint32_t id = 30; id < 37; ++id) more.u32(id).u16(1);
  Dispatch(50, more.s);
  EXPECT_EQ(list[0].Kills, 4);
  EXPECT_EQ(list[7].PlayerId, 35);
  for (const TWarKill& k : list) EXPECT_NE(k.PlayerId, 36);
  Dispatch(50, Bytes().u8(38).u32(22).s);
  EXPECT_EQ(list[1].Kills, 5);
  // A battle's start empties the list and takes the war money back to 0.
  Dispatch(50, Bytes().u8(39).u16(1234).s);
  ASSERT_EQ(qel_Role1->FWarSpoils, 1234);
  StartBattle(1);
  EXPECT_EQ(qel_Role1->FWarKills[0].PlayerId, 0);
  EXPECT_EQ(qel_Role1->FWarSpoils, 0);
}

TEST_F(BattleMarksMessages, MarksAndValuesReachTheNamedUnits) {
  // Outside a battle nothing is marked and nothing fails.
  Bytes first;
  MarkRecord(first.u8(79), 500, 3, 11, 2000, 12);
  Dispatch(50, first.s);
  TZarn_Fight& f = Battle();
  Bytes set;
  set.u8(79);
  MarkRecord(set, 500, 3, 11, 2000, 12);
  MarkRecord(set, 999, 2);  // not in the battle
  MarkRecord(set, qel_Role1->FRoleId, 1, 5, 6, 7);
  MarkRecord(set, 501, 5);  // no such mark: the message ends here
  MarkRecord(set, 501, 2);
  Dispatch(50, set.s);
  const Human& enemy = f.FSide2Units[0];
  EXPECT_EQ(enemy.ServerMarks[2], 1);
  EXPECT_EQ(enemy.MarkWord1, 11);
  EXPECT_EQ(enemy.MarkValue, 2000);
  EXPECT_EQ(enemy.MarkWord2, 12);
  EXPECT_EQ(f.FSide1Units[0].ServerMarks[0], 1);
  EXPECT_EQ(f.FSide1Units[0].MarkValue, 0) << "marks 1 and 2 carry no values";
  EXPECT_EQ(f.FEffectRunning[1], 1);
  EXPECT_EQ(f.FSide2Units[1].ServerMarks[1], 0);

  // A fall of the value is its hit; a rise only the new value.
  Dispatch(50, Bytes().u8(81).u32(500).u32(1500).s);
  EXPECT_EQ(enemy.HitValue, 500);
  EXPECT_EQ(enemy.MarkValue, 1500);
  Dispatch(50, Bytes().u8(81).u32(500).u32(1800).s);
  EXPECT_EQ(enemy.HitValue, 500);
  EXPECT_EQ(enemy.MarkValue, 1800);
  Dispatch(50, Bytes().u8(84).u32(qel_Role1->FRoleId).u32(500).u32(77).s);
  EXPECT_EQ(f.FSide1Units[0].HitFlag2, 1);
  EXPECT_EQ(enemy.HitFlag2, 1);
  EXPECT_EQ(enemy.HitValue2, 77);
  Dispatch(50, Bytes().u8(87).u32(501).u8(9).u32(500).s);
  EXPECT_EQ(f.FSide2Units[1].MarkExtra, 9);
  EXPECT_EQ(enemy.MarkExtra, 0);
  Dispatch(50, Bytes().u8(88).u8(4).s);
  EXPECT_EQ(f.FServerBattleByte, 4);

  // Mode 2 clears the values, mode 1 the own mark as well.
  Dispatch(50, Bytes().u8(85).u32(500).u8(3).u8(2).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u8(1).u8(1).s);
  EXPECT_EQ(enemy.ServerMarks[2], 0);
  EXPECT_EQ(enemy.MarkWord1, 0);
  EXPECT_EQ(enemy.MarkValue, 0);
  EXPECT_EQ(enemy.MarkWord2, 12);
  EXPECT_EQ(f.FSide1Units[0].ServerMarks[0], 0);
  EXPECT_EQ(f.FEffectRunning[1], 0);
}

TEST_F(BattleMarksMessages, TheSwitchSetsTheControllersByteOrAsks) {
  Dispatch(50, Bytes().u8(91).u8(1).s);
  EXPECT_EQ(Zarn().FServerSwitch, 1);
  Dispatch(50, Bytes().u8(91).u8(2).s);
  EXPECT_EQ(Zarn().FServerSwitch, 1);
  EXPECT_TRUE(Sent().empty());
  Dispatch(50, Bytes().u8(91).u8(3).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(9).u8(5).s});
  Dispatch(50, Bytes().u8(91).u8(0).s);
  EXPECT_EQ(Zarn().FServerSwitch, 0);
}

TEST_F(BattleMarksMessages, FixedFieldsCutAtEveryByteStoreNothing) {
  TZarn_Fight& f = Battle();
  const std::string bodies[] = {
      Bytes().u8(81).u32(500).u32(5).s,
      Bytes().u8(84).u32(500).u32(501).u32(5).s,
      Bytes().u8(88).u8(6).s,
      Bytes().u8(91).u8(1).s,
  };
  for (const std::string& body : bodies)
    for (size_t cut = 1; cut < body.size(); ++cut)
      EXPECT_THROW(Dispatch(50, body.substr(0, cut)), ERangeError) << int(body[0]) << " cut " << cut;
  EXPECT_EQ(f.FSide2Units[0].MarkValue, 0);
  EXPECT_EQ(f.FSide2Units[0].HitFlag2, 0);
  EXPECT_EQ(f.FSide2Units[1].HitFlag2, 0);
  EXPECT_EQ(f.FServerBattleByte, 0);
  EXPECT_EQ(Zarn().FServerSwitch, 0);
}

// Each list stops at a record cut short: the whole records before it are
// applied, nothing of the cut one is.
TEST_F(BattleMarksMessages, RecordListsStopAtARecordCutShort) {
  TZarn_Fight& f = Battle();
  const Human& first = f.FSide2Units[0];
  const Human& cut = f.FSide2Units[1];
  struct Case {
    uint8_t sub;
    std::string whole, last;
  };
  Bytes mark500, mark501;
  MarkRecord(mark500, 500, 3, 1, 2, 3);
  MarkRecord(mark501, 501, 3, 1, 2, 3);
  const Case cases[] = {
      {79, mark500.s, mark501.s},
      {87, Bytes().u32(500).u8(7).s, Bytes().u32(501).u8(7).s},
  };
  for (const Case& c : cases)
    for (size_t n = 1; n < c.last.size(); ++n) {
      Dispatch(50, Bytes().u8(c.sub).s + c.whole + c.last.substr(0, n));
      EXPECT_TRUE(first.ServerMarks[2] == 1 || c.sub != 79) << "sub " << int(c.sub);
      EXPECT_TRUE(first.MarkExtra == 7 || c.sub != 87) << "sub " << int(c.sub);
      EXPECT_EQ(cut.ServerMarks[2], 0) << "sub " << int(c.sub) << " cut " << n;
      EXPECT_EQ(cut.MarkWord1, 0) << "sub " << int(c.sub) << " cut " << n;
      EXPECT_EQ(cut.MarkExtra, 0) << "sub " << int(c.sub) << " cut " << n;
    }
  // 85 with the mark of 501 set: a cut record leaves it set.
  Dispatch(50, Bytes().u8(79).s + mark501.s);
  ASSERT_EQ(cut.ServerMarks[2], 1);
  for (size_t n = 1; n < 6; ++n) {
    Dispatch(50,
             Bytes().u8(85).u32(500).u8(3).u8(2).s + Bytes().u32(501).u8(3).u8(2).s.substr(0, n));
    EXPECT_EQ(first.ServerMarks[2], 0);
    EXPECT_EQ(cut.ServerMarks[2], 1) << "cut " << n;
    EXPECT_EQ(cut.MarkValue, 2) << "cut " << n;
  }
}

}  // namespace
