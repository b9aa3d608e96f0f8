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
  std::string Action(uint8_t major, uint8_t minor) {
    const uint64_t sum = ++seq + 100001 + 0 + major + minor + major + minor;
    return Bytes()
        .u8(215)
        .u32(seq)
        .u8(0)
        .u8(0)
        .u32(100001)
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

  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, Action(22, 17))),
            (std::vector<uint8_t>{215, 216, 198}));
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife - testserver::kBattleHitDamage);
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

}  // namespace
