// The rules of a battle set's area, read from bytes laid out by hand.
#include "foundation/tables/battle_set_rules.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

// One 9-byte rule entry: type, a, b.
Bytes& Rule(Bytes& b, uint8_t type, int32_t a, int32_t c = 0) {
  return b.u8(type).u32(static_cast<uint32_t>(a)).u32(static_cast<uint32_t>(c));
}

}  // namespace

TEST(BattleSetRules, EachRuleTypeFillsItsRecordOfTheAreaAsked) {
  // Area 1 has a rule of every kind, spread over its two lists; area 3
  // comes first and has only a time limit, which area 1 must not take.
  Bytes b;
  b.u8(3).u8(0).u8(0).u8(1);
  Rule(b, 2, 90);
  b.u8(1).u8(1).u8(4);
  Rule(b, 1, 300);
  Rule(b, 2, 45);
  Rule(b, 3, 26, 66);
  Rule(b, 5, 0);
  b.u8(3);
  Rule(b, 4, 400, 2500);
  Rule(b, 6, 0);
  Rule(b, 1, 65535);
  ASSERT_EQ(b.s.size(), 4u + 9u + 3u + 4u * 9u + 1u + 3u * 9u);

  TBattleRules r;
  std::string problem;
  ASSERT_TRUE(ReadBattleSetRules(b.s, 1, r, problem));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(r.TargetRule, 1);
  EXPECT_EQ(r.KillKind[1], 300);
  EXPECT_EQ(r.KillKind[2], 65535);
  EXPECT_EQ(r.TimeLimit[1], 45);
  EXPECT_EQ(r.TimeLimit[2], 0);
  EXPECT_EQ(r.GoalMajor[1], 26);
  EXPECT_EQ(r.GoalMinor[1], 66);
  EXPECT_EQ(r.GoalMajor[2], 0);
  EXPECT_EQ(r.BossKind[2], 400);
  EXPECT_EQ(r.BossLife[2], 2500);
  EXPECT_EQ(r.LoseOnOwnDeath, 0);
  EXPECT_EQ(r.EliminationRule, 0);

  TBattleRules other;
  ASSERT_TRUE(ReadBattleSetRules(b.s, 3, other, problem));
  EXPECT_EQ(other.TimeLimit[2], 90);
  EXPECT_EQ(other.KillKind[1], 0);
  EXPECT_EQ(other.LoseOnOwnDeath, 1) << "the defaults stand";
  EXPECT_EQ(other.EliminationRule, 1);

  TBattleRules none;
  EXPECT_FALSE(ReadBattleSetRules(b.s, 2, none, problem));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(none.TimeLimit[2], 0);
  EXPECT_FALSE(ReadBattleSetRules(std::string(), 1, none, problem));
}

TEST(BattleSetRules, EntriesThatCannotBeHeldAreLeftOutAndACutRecordKeepsWhatCameBefore) {
  const struct {
    const char* name;
    uint8_t type;
    int32_t a, b;
  } refused[] = {{"unknown type", 9, 1, 0},      {"kind 0", 1, 0, 0},
                 {"kind past a word", 1, 70000, 0}, {"negative time", 2, -5, 0},
                 {"time past a word", 2, 65536, 0}, {"goal off the grid", 3, 251, 3},
                 {"goal (0, 0)", 3, 0, 0},        {"negative goal", 3, -1, 4},
                 {"flag 2", 5, 2, 0},             {"boss kind 0", 4, 0, 100}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    Bytes b;
    b.u8(7).u8(0).u8(2);
    Rule(b, c.type, c.a, c.b);
    Rule(b, 2, 30);
    b.u8(0);
    TBattleRules r;
    std::string problem;
    ASSERT_TRUE(ReadBattleSetRules(b.s, 7, r, problem));
    EXPECT_NE(problem.find("left out"), std::string::npos) << problem;
    EXPECT_EQ(r.TimeLimit[1], 30) << "the next entry is still read";
    EXPECT_EQ(r.KillKind[1], 0);
    EXPECT_EQ(r.GoalMajor[1], 0);
    EXPECT_EQ(r.LoseOnOwnDeath, 1);
    EXPECT_EQ(r.BossKind[1], 0);
  }

  // A rule mode other than 0 and 1 keeps mode 0; the lists still count.
  Bytes mode;
  mode.u8(7).u8(4).u8(0).u8(1);
  Rule(mode, 1, 300);
  TBattleRules m;
  std::string problem;
  ASSERT_TRUE(ReadBattleSetRules(mode.s, 7, m, problem));
  EXPECT_EQ(m.TargetRule, 0);
  EXPECT_EQ(m.KillKind[2], 300);
  EXPECT_NE(problem.find("rule mode 4"), std::string::npos) << problem;

  // Cut inside the second entry of list 1, and before list 2.
  Bytes whole;
  whole.u8(7).u8(0).u8(2);
  Rule(whole, 2, 30);
  Rule(whole, 1, 300);
  for (const size_t cut : {whole.s.size() - 4, whole.s.size()}) {
    SCOPED_TRACE(cut);
    TBattleRules r;
    ASSERT_TRUE(ReadBattleSetRules(whole.s.substr(0, cut), 7, r, problem));
    EXPECT_EQ(r.TimeLimit[1], 30);
    EXPECT_NE(problem, "");
  }
  // A record cut before its lists names no area it could find.
  TBattleRules r;
  EXPECT_FALSE(ReadBattleSetRules(std::string("\x07", 1), 7, r, problem));
  EXPECT_NE(problem.find("cut short"), std::string::npos) << problem;
}

TEST(BattleSetRules, TheSetIsNamedAfterTheMapOfTheBattleMap) {
  EXPECT_EQ(BattleSetFileName(330003), "FightDat\\Bat3300.dat");
  EXPECT_EQ(BattleSetFileName(990200), "FightDat\\Bat9902.dat");
}
