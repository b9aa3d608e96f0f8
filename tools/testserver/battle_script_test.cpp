// The test server's battle record: where the units stand, what a blow
// takes, and which orders it refuses.
#include "testserver/battle_script.h"

#include <gtest/gtest.h>

#include "net/battle_wire.h"
#include "tests/support/bytes.h"

namespace {

using testserver::TServerBattle;
using testsupport::Bytes;

class ServerBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keys.Seed(std::string("\x11\x22\x33\x44", 4));
    testserver::OpenBattle(battle, 5001, 1);
  }
  // An own order with two cell fields, or an action at a target.
  std::string CellOrder(uint8_t code, uint8_t major, uint8_t minor, bool goodCheck = true) {
    const uint64_t sum = ++seq + major + minor;
    const uint8_t check = battlewire::BattleCheckByte(keys, sum);
    return Bytes()
        .u8(code)
        .u32(seq)
        .u8(0)
        .u8(0)
        .u8(major)
        .u8(minor)
        .u8(goodCheck ? check : check + 1)
        .s;
  }
  std::string Action(uint8_t major, uint8_t minor) { return ActionCode(100001, major, minor); }
  std::string ActionCode(int32_t code, uint8_t major, uint8_t minor) {
    const uint64_t sum = ++seq + static_cast<uint32_t>(code) + major + minor + major + minor;
    return Bytes()
        .u8(215)
        .u32(seq)
        .u8(0)
        .u8(0)
        .u32(static_cast<uint32_t>(code))
        .u16(0)
        .u8(major)
        .u8(minor)
        .u8(major)
        .u8(minor)
        .u8(battlewire::BattleCheckByte(keys, sum))
        .s;
  }
  std::vector<uint8_t> Codes(const testserver::TBattleMessages& m) {
    std::vector<uint8_t> out;
    for (const auto& [code, body] : m) out.push_back(code);
    return out;
  }
  wire::TWireKeySchedule keys;
  TServerBattle battle;
  uint32_t seq = 0;
};

TEST_F(ServerBattleTest, TheWolfComesMovesAreCheckedAndTwoBlowsWin) {
  ASSERT_EQ(battle.Foes.size(), 1u);
  EXPECT_EQ(battle.Foes[0].Major, 13) << "beside the first start cell of side 2";
  EXPECT_EQ(battle.Foes[0].Minor, 21);
  auto answer = AnswerBattleOrder(battle, keys, CellOrder(227, 22, 14));
  EXPECT_EQ(Codes(answer), (std::vector<uint8_t>{212, 198}));
  EXPECT_EQ(battle.Foes[0].Minor, 17);

  // Out of reach (5 cells) and onto the wolf: put back; two cells: taken.
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 22, 19))),
            (std::vector<uint8_t>{211, 198}));
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 22, 17))),
            (std::vector<uint8_t>{211, 198}));
  EXPECT_EQ(battle.OwnMinor, 14);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 22, 16))),
            (std::vector<uint8_t>{198}));
  EXPECT_EQ(battle.OwnMinor, 16);
  // A wrong check byte is not answered and moves nothing.
  EXPECT_TRUE(AnswerBattleOrder(battle, keys, CellOrder(211, 22, 15, false)).empty());
  EXPECT_EQ(battle.OwnMinor, 16);

  // The first blow is answered with one of the wolf's at the own unit.
  const int32_t lifeBefore = battle.OwnLife;
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, Action(22, 17))),
            (std::vector<uint8_t>{215, 216, 215, 216, 198}));
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife - testserver::kBattleHitDamage);
  EXPECT_EQ(battle.OwnLife, lifeBefore - testserver::kBattleStrikeBack);
  EXPECT_FALSE(battle.Won());
  AnswerBattleOrder(battle, keys, Action(22, 17));
  EXPECT_EQ(battle.Foes[0].Life, 0);
  EXPECT_TRUE(battle.Won());
  // The client's report ends it, won.
  const uint32_t last = ++seq;
  const auto over = AnswerBattleOrder(battle, keys,
                                      Bytes()
                                          .u8(229)
                                          .u32(last)
                                          .u8(0)
                                          .u8(0)
                                          .u16(222)
                                          .u8(battlewire::BattleCheckByte(keys, last + 222))
                                          .s);
  ASSERT_EQ(Codes(over), std::vector<uint8_t>{253});
  EXPECT_EQ(over[0].second, std::string(1, testserver::kBattleResultWon));
  EXPECT_TRUE(battle.Over);
}

TEST_F(ServerBattleTest, ItemsArtsAndTheSmallerOrdersAreAnswered) {
  AnswerBattleOrder(battle, keys, CellOrder(227, 22, 14));
  // A medicine on the own cell brings life back, up to the maximum; on
  // another cell it heals nobody.
  battle.OwnLife = battle.OwnMaxLife - 3000;
  auto answer = AnswerBattleOrder(battle, keys, ActionCode(801001, 22, 14));
  ASSERT_EQ(Codes(answer), (std::vector<uint8_t>{215, 216, 198}));
  EXPECT_EQ(answer[1].second, Bytes().u8(1).u8(0).u32(static_cast<uint32_t>(
                                  battle.OwnMaxLife - 3000 + testserver::kBattleMedicineHeal))
                                  .s);
  AnswerBattleOrder(battle, keys, ActionCode(801001, 22, 14));
  EXPECT_EQ(battle.OwnLife, battle.OwnMaxLife);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(801001, 22, 15))),
            (std::vector<uint8_t>{215, 198}));
  // A plain blow does not reach the wolf three cells on; a thrown item and
  // an art do.
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(800101, 22, 17))),
            (std::vector<uint8_t>{215, 198}));
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(801401, 22, 17))),
            (std::vector<uint8_t>{215, 216, 215, 216, 198}));
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(190001, 22, 17))),
            (std::vector<uint8_t>{215, 216, 198}))
      << "the wolf strikes back once only";
  EXPECT_EQ(battle.Foes[0].Life, 0);

  // Side change, double order and pick-up are taken and granted; a pick-up
  // on the item's cell clears it.
  const uint32_t s = ++seq;
  const std::string side = Bytes().u8(214).u32(s).u8(0).u8(0).u8(3).u8(
      battlewire::BattleCheckByte(keys, s + 3)).s;
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, side)), std::vector<uint8_t>{198});
  EXPECT_EQ(battle.OwnSide, 3);
  const uint32_t d = ++seq;
  const std::string twin =
      Bytes().u8(226).u32(d).u8(0).u8(0).u8(battlewire::BattleCheckByte(keys, d)).s;
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, twin)), std::vector<uint8_t>{198});
  EXPECT_EQ(battle.DoubleOrders, 1);
  battle.Ground.push_back({22, 14, 32201});
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(228, 22, 13))),
            std::vector<uint8_t>{198})
      << "not where the own unit stands";
  answer = AnswerBattleOrder(battle, keys, CellOrder(228, 22, 14));
  ASSERT_EQ(Codes(answer), (std::vector<uint8_t>{217, 198}));
  EXPECT_EQ(answer[0].second, Bytes().u8(22).u8(14).u16(0).u8(0).u8(0).s);
  EXPECT_TRUE(battle.Ground.empty());
  EXPECT_EQ(battle.PickUps, 2);
}

TEST(ServerNpcReport, TheSumAndTheLengthAreVerified) {
  const std::string unit = Bytes().u32(100000300).u8(2).u8(13).u8(21).u8(7).u16(1).s;
  const std::string body = Bytes().u8(1).u8(0x5A).s + unit;
  uint32_t sum = 0;
  for (char c : body) sum += static_cast<uint8_t>(c);
  int units = -1;
  EXPECT_TRUE(testserver::CheckNpcReport(Bytes().u32(sum).s + body, units));
  EXPECT_EQ(units, 1);
  EXPECT_FALSE(testserver::CheckNpcReport(Bytes().u32(sum + 1).s + body, units)) << "wrong sum";
  const std::string cut = body.substr(0, body.size() - 1);
  EXPECT_FALSE(testserver::CheckNpcReport(Bytes().u32(sum).s + cut, units)) << "cut entry";
  EXPECT_TRUE(testserver::CheckNpcReport(Bytes().u32(0x5A).u8(0).u8(0x5A).s, units));
  EXPECT_EQ(units, 0);
  EXPECT_FALSE(testserver::CheckNpcReport("", units));
}

}  // namespace
