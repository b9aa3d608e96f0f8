// The test server's battle record: where the units stand, what a blow
// takes, and which orders it refuses.
#include "testserver/battle_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "net/battle_wire.h"
#include "platform/le_bytes.h"
#include "sampledata/hq_layout_writer.h"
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
  auto answer = AnswerBattleOrder(battle, keys, CellOrder(227, 20, 16));
  EXPECT_EQ(Codes(answer), (std::vector<uint8_t>{212, 198}));
  EXPECT_EQ(battle.Foes[0].Minor, 19);

  // Out of reach (5 cells) and onto the wolf: put back; two cells: taken.
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 20, 21))),
            (std::vector<uint8_t>{211, 198}));
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 20, 19))),
            (std::vector<uint8_t>{211, 198}));
  EXPECT_EQ(battle.OwnMinor, 16);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(211, 20, 18))),
            (std::vector<uint8_t>{198}));
  EXPECT_EQ(battle.OwnMinor, 18);
  // A wrong check byte is not answered and moves nothing.
  EXPECT_TRUE(AnswerBattleOrder(battle, keys, CellOrder(211, 20, 17, false)).empty());
  EXPECT_EQ(battle.OwnMinor, 18);

  // The first blow is answered with one of the wolf's at the own unit: an
  // art of the sample role, with the status show it raises.
  const int32_t lifeBefore = battle.OwnLife;
  const testserver::TBattleMessages strike = AnswerBattleOrder(battle, keys, Action(20, 19));
  ASSERT_EQ(Codes(strike), (std::vector<uint8_t>{215, 216, 215, 244, 216, 198}));
  EXPECT_EQ(strike[2].second.substr(2, 4), std::string("\x31\xE6\x02\x00", 4))
      << "action code 190001";
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife - testserver::kBattleHitDamage);
  EXPECT_EQ(battle.OwnLife, lifeBefore - testserver::kBattleStrikeBack);
  EXPECT_FALSE(battle.Won());
  AnswerBattleOrder(battle, keys, Action(20, 19));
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

// What the client shows of a blow comes in the answer: the life left of
// the opponent it hit (216: table, index, life as i32), or, when it struck
// the cell beside the opponent, the opponent's miss (225: table, index);
// a blow at ground two cells from anyone takes nothing and names nobody.
TEST_F(ServerBattleTest, ABlowCarriesTheLifeItLeftOrTheMissOfTheUnitBesideIt) {
  AnswerBattleOrder(battle, keys, CellOrder(227, 20, 16));
  ASSERT_EQ(battle.Foes[0].Major, 20);
  ASSERT_EQ(battle.Foes[0].Minor, 19);
  const auto beside = AnswerBattleOrder(battle, keys, Action(20, 18));
  ASSERT_EQ(Codes(beside), (std::vector<uint8_t>{215, 225, 198}));
  EXPECT_EQ(beside[1].second, std::string("\x02\x00", 2)) << "side-2 unit 0";
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife) << "a miss takes nothing";
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, Action(20, 17))),
            (std::vector<uint8_t>{215, 198}));
  const auto hit = AnswerBattleOrder(battle, keys, Action(20, 19));
  ASSERT_GE(hit.size(), 2u);
  EXPECT_EQ(hit[1].first, 216);
  EXPECT_EQ(hit[1].second, std::string("\x02\x00\x5E\x01\x00\x00", 6)) << "800 - 450 = 350 left";
}

// The bandit's body reaches two cells back from where it stands, as the
// client finds it under the mouse: a blow at any cell of that box hits it,
// one in front of it or beyond the box hits nothing; the wolf's ordinary
// body is hit on its own cell alone.
TEST_F(ServerBattleTest, ABlowHitsAnOpponentAnywhereOnItsBody) {
  testserver::OpenBattle(battle, 5001, 2);
  ASSERT_EQ(battle.Foes.size(), 2u);
  EXPECT_EQ(battle.Foes[0].ReachMajor, 0) << "the wolf";
  EXPECT_EQ(battle.Foes[0].ReachMinor, 0);
  EXPECT_EQ(battle.Foes[1].ReachMajor, 2) << "the bandit";
  EXPECT_EQ(battle.Foes[1].ReachMinor, 2);
  const int m = battle.Foes[1].Major, n = battle.Foes[1].Minor;
  const struct {
    int dm, dn;
    bool hit;
  } cases[] = {{0, 0, true},   {-2, -2, true},  {-1, -1, true}, {-2, 0, true},  {0, -2, true},
               {-3, -2, false}, {-2, -3, false}, {1, 0, false},  {0, 1, false},  {-1, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dm) + "," + std::to_string(c.dn));
    EXPECT_EQ(battle.FoesHitAt(m + c.dm, n + c.dn), c.hit ? std::vector<int>{1} : std::vector<int>{});
  }
  // The wolf alone, on its cell only.
  TServerBattle wolf;
  testserver::OpenBattle(wolf, 5001, 1);
  const int wm = wolf.Foes[0].Major, wn = wolf.Foes[0].Minor;
  EXPECT_EQ(wolf.FoesHitAt(wm, wn), std::vector<int>{0});
  EXPECT_TRUE(wolf.FoesHitAt(wm - 1, wn - 1).empty());
  EXPECT_TRUE(wolf.FoesHitAt(wm, wn - 1).empty());
  // A blow at a cell of the bandit's body takes its life; the fallen are
  // hit no more.
  AnswerBattleOrder(battle, keys, CellOrder(227, static_cast<uint8_t>(m - 2),
                                            static_cast<uint8_t>(n - 3)));
  const auto answer = AnswerBattleOrder(
      battle, keys, Action(static_cast<uint8_t>(m - 2), static_cast<uint8_t>(n - 2)));
  EXPECT_EQ(battle.Foes[1].Life, testserver::kBattleFoeLife - testserver::kBattleHitDamage);
  ASSERT_FALSE(answer.empty());
  battle.Foes[1].Life = 0;
  EXPECT_TRUE(battle.FoesHitAt(m, n).empty());
}

// Before the client has named its start cell the strike is aimed at the
// foe's own cell: every action start names a cell of the field.
TEST_F(ServerBattleTest, AnArtStrikeBeforeTheStartCellNamesACellOfTheField) {
  const testserver::TBattleMessages strike = testserver::ArtStrike(battle);
  ASSERT_EQ(Codes(strike), (std::vector<uint8_t>{215, 244, 216}));
  ASSERT_GE(strike[0].second.size(), 8u);
  EXPECT_EQ(static_cast<uint8_t>(strike[0].second[6]), battle.Foes[0].Major);
  EXPECT_EQ(static_cast<uint8_t>(strike[0].second[7]), battle.Foes[0].Minor);
}

TEST_F(ServerBattleTest, AnArtStrikeToldEarlyComesOnceAndTheFirstBlowIsNotAnsweredAgain) {
  AnswerBattleOrder(battle, keys, CellOrder(227, 20, 16));
  const int32_t lifeBefore = battle.OwnLife;
  const testserver::TBattleMessages strike = testserver::ArtStrike(battle);
  ASSERT_EQ(Codes(strike), (std::vector<uint8_t>{215, 244, 216}));
  EXPECT_EQ(strike[0].second.substr(0, 6), std::string("\x02\x00\x31\xE6\x02\x00", 6))
      << "the wolf (table 2, slot 0), action code 190001";
  EXPECT_EQ(strike[1].second.substr(0, 3), std::string("\x02\x00\x3C", 3)) << "status 60";
  EXPECT_EQ(battle.OwnLife, lifeBefore - testserver::kBattleStrikeBack);
  EXPECT_TRUE(testserver::ArtStrike(battle).empty()) << "once a battle";
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, Action(20, 19))),
            (std::vector<uint8_t>{215, 216, 198}));
  EXPECT_EQ(battle.OwnLife, lifeBefore - testserver::kBattleStrikeBack);
}

TEST_F(ServerBattleTest, ItemsArtsAndTheSmallerOrdersAreAnswered) {
  AnswerBattleOrder(battle, keys, CellOrder(227, 20, 16));
  // A medicine on the own cell brings life back, up to the maximum; on
  // another cell it heals nobody.
  battle.OwnLife = battle.OwnMaxLife - 3000;
  auto answer = AnswerBattleOrder(battle, keys, ActionCode(801001, 20, 16));
  ASSERT_EQ(Codes(answer), (std::vector<uint8_t>{215, 216, 198}));
  EXPECT_EQ(answer[1].second, Bytes()
                                  .u8(1)
                                  .u8(0)
                                  .u32(static_cast<uint32_t>(battle.OwnMaxLife - 3000 +
                                                             testserver::kBattleMedicineHeal))
                                  .s);
  AnswerBattleOrder(battle, keys, ActionCode(801001, 20, 16));
  EXPECT_EQ(battle.OwnLife, battle.OwnMaxLife);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(801001, 20, 17))),
            (std::vector<uint8_t>{215, 198}));
  // A plain blow does not reach the wolf three cells on; a thrown item and
  // an art do.
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(800101, 20, 19))),
            (std::vector<uint8_t>{215, 198}));
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife);
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(801401, 20, 19))),
            (std::vector<uint8_t>{215, 216, 215, 244, 216, 198}));
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, ActionCode(190001, 20, 19))),
            (std::vector<uint8_t>{215, 216, 198}))
      << "the wolf strikes back once only";
  EXPECT_EQ(battle.Foes[0].Life, 0);

  // Side change, double order and pick-up are taken and granted; a pick-up
  // on the item's cell clears it.
  const uint32_t s = ++seq;
  const std::string side =
      Bytes().u8(214).u32(s).u8(0).u8(0).u8(3).u8(battlewire::BattleCheckByte(keys, s + 3)).s;
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, side)), std::vector<uint8_t>{198});
  EXPECT_EQ(battle.OwnSide, 3);
  const uint32_t d = ++seq;
  const std::string twin =
      Bytes().u8(226).u32(d).u8(0).u8(0).u8(battlewire::BattleCheckByte(keys, d)).s;
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, twin)), std::vector<uint8_t>{198});
  EXPECT_EQ(battle.DoubleOrders, 1);
  battle.Ground.push_back({20, 16, 32201});
  EXPECT_EQ(Codes(AnswerBattleOrder(battle, keys, CellOrder(228, 20, 15))),
            std::vector<uint8_t>{198})
      << "not where the own unit stands";
  answer = AnswerBattleOrder(battle, keys, CellOrder(228, 20, 16));
  ASSERT_EQ(Codes(answer), (std::vector<uint8_t>{217, 198}));
  EXPECT_EQ(answer[0].second, Bytes().u8(20).u8(16).u16(0).u8(0).u8(0).s);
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

namespace {

// The server's battle against the wolf, its client named AI host or not.
class ServerNpcOrderTest : public ::testing::Test {
 protected:
  void Open(bool aiHost) {
    keys.Seed(std::string("\x11\x22\x33\x44", 4));
    const auto opened = testserver::OpenBattle(battle, 5001, 1, 11000, 12000, aiHost);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[opened.size() - 2].first, battlewire::kAiHost);
    EXPECT_EQ(opened[opened.size() - 2].second, std::string(1, aiHost ? 1 : 0));
    // The own unit on (20, 16); the wolf comes to (20, 19).
    Answer(Order(227, 0, 0, Bytes().u8(20).u8(16).s, 20 + 16));
  }
  std::string Order(uint8_t code, uint8_t flag, uint8_t index, const std::string& fields,
                    uint64_t fieldSum) {
    const uint32_t s = ++seq;
    return Bytes().u8(code).u32(s).u8(flag).u8(index).raw(fields).s +
           static_cast<char>(battlewire::BattleCheckByte(keys, s + flag + index + fieldSum));
  }
  std::string NpcMove(uint8_t index, uint8_t major, uint8_t minor) {
    return Order(212, 1, index, Bytes().u8(major).u8(minor).s, major + minor);
  }
  std::string NpcAttack(uint8_t index, uint8_t major, uint8_t minor) {
    const int32_t code = 800101;
    return Order(215, 1, index, Bytes().u32(code).u16(0).u8(major).u8(minor).u8(major).u8(minor).s,
                 uint64_t{code} + 2 * (major + minor));
  }
  std::string Requested(uint8_t flag, uint8_t index, uint8_t kind) {
    return Order(222, flag, index, std::string(1, static_cast<char>(kind)), kind);
  }
  std::vector<uint8_t> Answer(const std::string& order) {
    std::vector<uint8_t> out;
    last = AnswerBattleOrder(battle, keys, order);
    for (const auto& [code, body] : last) out.push_back(code);
    return out;
  }
  wire::TWireKeySchedule keys;
  TServerBattle battle;
  testserver::TBattleMessages last;
  uint32_t seq = 0;
};

TEST_F(ServerNpcOrderTest, TheHostsNpcOrdersAreCheckedAgainstRangeAndReach) {
  Open(true);
  ASSERT_EQ(battle.Foes[0].Minor, 19);
  struct Case {
    const char* what;
    std::string order;
    std::vector<uint8_t> answer;
    int moves, attacks, rests, dropped;
  };
  // Each case follows the ones before it.
  const std::vector<Case> cases = {
      {"a move beyond the move range", NpcMove(0, 20, 23), {}, 0, 0, 0, 1},
      {"a move onto the own unit", NpcMove(0, 20, 16), {}, 0, 0, 0, 2},
      {"a move for a unit that is not there", NpcMove(3, 20, 20), {}, 0, 0, 0, 3},
      {"a move within range", NpcMove(0, 20, 17), {}, 1, 0, 0, 3},
      {"an attack beyond reach", NpcAttack(0, 20, 17 + 9), {}, 1, 0, 0, 4},
      {"an attack on the own unit", NpcAttack(0, 20, 16), {215, 216}, 1, 1, 0, 4},
      {"an attack beside the own unit misses it", NpcAttack(0, 21, 16), {215, 225}, 1, 2, 0, 4},
      {"a rest", Requested(1, 0, 9), {216}, 1, 2, 1, 4},
      {"another requested action", Requested(1, 0, 11), {}, 1, 2, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Answer(c.order), c.answer);
    // The miss names the own unit: table 1, index 0.
    if (c.answer == std::vector<uint8_t>{215, 225}) {
      EXPECT_EQ(last[1].second, Bytes().u8(1).u8(0).s);
    }
    EXPECT_EQ(battle.NpcMoves, c.moves);
    EXPECT_EQ(battle.NpcAttacks, c.attacks);
    EXPECT_EQ(battle.NpcRests, c.rests);
    EXPECT_EQ(battle.NpcOrdersDropped, c.dropped);
    EXPECT_EQ(battle.Log.size(), static_cast<size_t>(c.dropped)) << "each drop is logged";
  }
  // The taken move went to the other clients, and the wolf stands there.
  ASSERT_EQ(battle.ToOthers.size(), 1u);
  EXPECT_EQ(battle.ToOthers[0].first, battlewire::kSide2Move);
  EXPECT_EQ(battle.ToOthers[0].second, Bytes().u8(0).u8(20).u8(17).s);
  EXPECT_EQ(battle.Foes[0].Minor, 17);
  // The blow took the own unit's life; the rest gave the wolf some back.
  EXPECT_EQ(battle.OwnLife, 11000 - testserver::kBattleFoeBlow);
}

// The wolf's blows take the own life down to 0 and no further, each one
// named in its life message (216: table 1, index 0, life as i32), so that
// the own unit falls and gives up its cell; the client's report of the
// loss (230, code 101) ends the battle lost.
TEST_F(ServerNpcOrderTest, TheWolfsBlowsFellTheOwnUnitAndItsReportLosesTheBattle) {
  Open(true);
  battle.OwnLife = 2500;
  const struct {
    int32_t left;
    std::string life;
  } blows[] = {{500, Bytes().u8(1).u8(0).u32(500).s}, {0, Bytes().u8(1).u8(0).u32(0).s}};
  for (const auto& blow : blows) {
    SCOPED_TRACE(blow.left);
    ASSERT_EQ(Answer(NpcAttack(0, 20, 16)), (std::vector<uint8_t>{215, 216}));
    EXPECT_EQ(last[1].second, blow.life);
    EXPECT_EQ(battle.OwnLife, blow.left);
  }
  // The fallen unit is struck and missed no more, and its cell is free.
  EXPECT_EQ(Answer(NpcAttack(0, 20, 16)), std::vector<uint8_t>{215});
  EXPECT_EQ(Answer(NpcAttack(0, 21, 16)), std::vector<uint8_t>{215});
  EXPECT_EQ(Answer(NpcMove(0, 20, 16)), std::vector<uint8_t>{});
  EXPECT_EQ(battle.NpcOrdersDropped, 0);
  EXPECT_EQ(battle.Foes[0].Minor, 16);
  EXPECT_EQ(Answer(Order(230, 0, 0, Bytes().u16(101).s, 101)), std::vector<uint8_t>{253});
  EXPECT_EQ(last[0].second, std::string(1, testserver::kBattleResultOther));
  EXPECT_TRUE(battle.Over);
}

TEST_F(ServerNpcOrderTest, NpcOrdersFromAClientNotNamedHostAreDropped) {
  Open(false);
  EXPECT_TRUE(Answer(NpcMove(0, 20, 18)).empty());
  EXPECT_TRUE(Answer(NpcAttack(0, 20, 16)).empty());
  EXPECT_TRUE(Answer(Requested(1, 0, 9)).empty());
  EXPECT_EQ(battle.NpcOrdersDropped, 3);
  EXPECT_EQ(battle.Foes[0].Minor, 19);
  EXPECT_EQ(battle.OwnLife, 11000);
}

TEST_F(ServerNpcOrderTest, AutoModeBringsTheDoubleInAndItsAttackHits) {
  Open(false);
  // The own requested action of kind 11: the double comes in the first
  // slot after the wolf, owned by the own unit, on its cell.
  ASSERT_EQ(Answer(Requested(0, 0, testserver::kBattleOrderKindAuto)),
            (std::vector<uint8_t>{213, 198}));
  const std::string& data = last[0].second;
  ASSERT_EQ(data.size(), battlewire::LayoutSize(*battlewire::MessageLayout(213)));
  EXPECT_EQ(static_cast<uint8_t>(data[1]), 1) << "slot";
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(data), 6), testserver::kBattleDoubleKind);
  EXPECT_EQ(static_cast<uint8_t>(data[23]), 20) << "the own unit's cell";
  EXPECT_EQ(static_cast<uint8_t>(data[24]), 16);
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(data), static_cast<size_t>(data.size() - 4)), 5001)
      << "owned by the own unit";
  // Its attack counts from every client, not only the host.
  EXPECT_EQ(Answer(NpcAttack(1, 20, 19)), (std::vector<uint8_t>{215, 216}));
  EXPECT_EQ(battle.Foes[0].Life, testserver::kBattleFoeLife - testserver::kBattleHitDamage);
  // Auto mode over (the double order): it leaves.
  EXPECT_EQ(Answer(Order(226, 0, 0, "", 0)), (std::vector<uint8_t>{230, 198}));
  EXPECT_EQ(last[0].second, Bytes().u8(2).u8(1).s);
  EXPECT_EQ(battle.DoubleSlot, -1);
}

}  // namespace

namespace {

TEST_F(ServerNpcOrderTest, ZoneOrdersAreTakenFromTheHostForFlagsAndTowersInRange) {
  auto zoneOrder = [&](uint8_t code, uint16_t object, uint8_t major, uint8_t minor) {
    return Order(code, battlewire::kZoneOrderSubCode, 0,
                 Bytes().u16(object).u32(0).u8(major).u8(minor).s,
                 uint64_t{object} + major + minor);
  };
  for (bool host : {false, true}) {
    SCOPED_TRACE(host ? "host" : "not host");
    battle = TServerBattle{};
    Open(host);
    battle.Zone = sampledata::SampleHQLayout();
    const int dropsBefore = battle.NpcOrdersDropped;
    // The tower at (40, 12) shoots from (39, 11) up to 6 cells.
    const struct {
      uint8_t code;
      uint16_t object;
      uint8_t major, minor;
      bool taken;
    } cases[] = {
        {241, sampledata::kHQFlag, 0, 0, true},
        {241, sampledata::kHQTower, 0, 0, false},   // not a flag
        {241, sampledata::kHQEmpty, 0, 0, false},   // an empty entry
        {241, 900, 0, 0, false},                    // past the layout
        {243, sampledata::kHQTower, 36, 8, true},   // 3 + 3 cells
        {243, sampledata::kHQTower, 36, 7, false},  // 7 cells
        {243, sampledata::kHQFlag, 35, 18, false},  // not a tower
    };
    int claims = 0, shots = 0, drops = 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << int(c.code) << " object " << c.object);
      EXPECT_TRUE(Answer(zoneOrder(c.code, c.object, c.major, c.minor)).empty());
      const bool taken = host && c.taken;
      (taken ? (c.code == 241 ? claims : shots) : drops) += 1;
      EXPECT_EQ(battle.FlagClaims, claims);
      EXPECT_EQ(battle.TowerShots, shots);
      EXPECT_EQ(battle.NpcOrdersDropped - dropsBefore, drops);
    }
  }
}

}  // namespace

namespace {

TEST(ServerFormationRequest, AFormationIsPlacedAndAMarkLaidForTheOwnUnit) {
  using testserver::AnswerFormationRequest;
  const auto place = AnswerFormationRequest(Bytes().u8(236).u32(361101).u8(0x5A).s);
  ASSERT_EQ(place.size(), 1u);
  EXPECT_EQ(place[0].first, battlewire::kFormation);
  EXPECT_EQ(place[0].second, Bytes().u8(0).u32(361101).s);
  const auto mark = AnswerFormationRequest(Bytes().u8(236).u32(412901).u8(0x5A).u8(1).s);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].first, battlewire::kFiveCellMark);
  EXPECT_EQ(mark[0].second, Bytes().u8(0).u8(3).u8(0).u8(0).u8(0).s);
  EXPECT_TRUE(AnswerFormationRequest(Bytes().u8(236).u32(5).s).empty()) << "no check byte";
  EXPECT_TRUE(AnswerFormationRequest(Bytes().u8(236).u32(999901).u8(0).u8(1).s).empty());
}

}  // namespace
