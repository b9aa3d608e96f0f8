// The test server's dice tables: each turn settles from the purse by the
// sample table's cells, bad bets are not answered; the party table's
// scripted round and the cues' messages.
#include "testserver/dice_tables.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"
#include "testserver/role_data.h"

namespace {

using testserver::DiceTableAnswer;
using testserver::TDiceTableState;
using testserver::TShopState;

std::string Bets(std::initializer_list<std::pair<uint8_t, uint16_t>> bets) {
  std::string b(1, '\x7e');
  for (const auto& [cell, amount] : bets) {
    b.push_back(static_cast<char>(cell));
    lebytes::PutU16(b, amount);
  }
  return b;
}

TEST(DiceTablesServer, TurnsSettleFromThePurse) {
  testserver::SampleRole role;
  role.Attributes.Money = 1000;
  TShopState purse;
  TDiceTableState state;
  // Round 0 rolls 1, 2, 4 (7, small, odd); round 1 5, 6, 4 (15, big, odd).
  const struct {
    std::string body;
    bool answered;
    uint32_t money;
  } turns[] = {
      {Bets({{22, 100}, {24, 50}}), true, 1050},      // small pays 1:1, big lost
      {Bets({{12, 10}, {23, 40}}), true, 1290},       // 15 pays 20:1, odd 1:1
      {Bets({{26, 10}}), false, 1290},                // no such cell
      {Bets({{0, 2000}}), false, 1290},               // more than the purse
      {std::string("\x7e\x01\x05", 3), false, 1290},  // cut short
  };
  for (const auto& t : turns) {
    const auto out = DiceTableAnswer(t.body, 7, role, purse, state);
    ASSERT_EQ(out.size(), t.answered ? 1u : 0u);
    EXPECT_EQ(purse.Money, t.money);
    if (!t.answered) continue;
    EXPECT_EQ(out[0].first, 155);
    ASSERT_EQ(out[0].second.size(), 7u);
    EXPECT_EQ(lebytes::U32(reinterpret_cast<const uint8_t*>(out[0].second.data()), 3), t.money);
  }
  EXPECT_EQ(DiceTableAnswer(std::string("\x7d\x01", 2), 7, role, purse, state),
            (testserver::TDiceMessages{{154, std::string(1, '\x01')}}));
}

TEST(DiceTablesServer, ThePartyRoundAndTheCues) {
  testserver::SampleRole role;
  role.Attributes.Money = 1000;
  TShopState purse;
  TDiceTableState state;
  const auto cue =
      testserver::DiceCueMessages(testserver::TDiceCue::TeamTable, 7, role, purse, state);
  ASSERT_EQ(cue.size(), 2u);
  EXPECT_EQ(cue[0], (std::pair<uint8_t, std::string>{154, std::string(1, '\x03')}));
  const auto confirm = DiceTableAnswer(std::string("\x87\x02", 2), 7, role, purse, state);
  ASSERT_EQ(confirm.size(), 2u);
  EXPECT_EQ(confirm[1].second, std::string(1, '\x06'));
  const auto thrown = DiceTableAnswer(std::string("\x87\x03", 2), 7, role, purse, state);
  ASSERT_EQ(thrown.size(), 5u);
  EXPECT_EQ(thrown[3].second.substr(1), std::string("\xb0\x04\x00\x00", 4));  // 1200
  EXPECT_EQ(thrown[4].second, std::string(1, '\x09'));
  const auto ticket =
      testserver::DiceCueMessages(testserver::TDiceCue::WordFlower, 7, role, purse, state);
  ASSERT_EQ(ticket.size(), 2u);
  EXPECT_EQ(ticket[0].first, 164);
  EXPECT_EQ(ticket[0].second.size(), 13u);
  EXPECT_EQ(purse.Money, 1100u);
  const auto race =
      testserver::DiceCueMessages(testserver::TDiceCue::SharkRace, 7, role, purse, state);
  ASSERT_EQ(race.size(), 2u);
  EXPECT_EQ(race[0].second.size(), 1u + 3 + 3 * 14);
  EXPECT_EQ(race[1].second.size(), 1u + 3 * 15);
}

}  // namespace
