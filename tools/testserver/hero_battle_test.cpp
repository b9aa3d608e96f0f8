// The scripted hero battle: its opening messages in the client's layout
// and the answers to the panel's requests.
#include "testserver/hero_battle.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"
#include "testserver/battle_script.h"

namespace {

using namespace testserver;

TEST(HeroBattleScript, TheStartListsTheTeamsAndStartsOnTheFirstBattleMap) {
  THeroBattleState state;
  const THeroMessages m = HeroBattleStartMessages(7, state);
  ASSERT_GE(m.size(), 3u);
  for (size_t i = 0; i + 1 < m.size(); ++i) EXPECT_EQ(m[i].first, 252);
  // Last, the own hero's action is granted (198).
  EXPECT_EQ(m.back().first, 198);
  EXPECT_EQ(m.back().second, EncodeBattleMessage(198, {1}));
  // The list by teams: kind 3, four of team 1 with the own id first.
  const std::string& list = m[0].second;
  EXPECT_EQ(list.substr(0, 3), std::string("\x03\x03\x04", 3));
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(list), 3), 7);
  EXPECT_EQ(list.size(), 3u + 4 * 5 + 1 + 4 * 5);
  // The start: kind 1, then entries of id + 48 + 16 + 8 bytes.
  const std::string& start = m[1].second;
  EXPECT_EQ(start.substr(0, 2), std::string("\x04\x01", 2));
  EXPECT_EQ((start.size() - 2) % (4 + 48 + 16 + 8), 0u);
  EXPECT_EQ((start.size() - 2) / 76, 8u);
  EXPECT_EQ(static_cast<uint8_t>(start[2 + 4 + 47]), state.SkillPoints);
}

TEST(HeroBattleScript, EveryBattleOrderIsGrantedAgain) {
  THeroBattleState state;
  for (const uint8_t order : {211, 215, 222}) {
    const THeroMessages m = HeroBattleOrderAnswer(order, state);
    ASSERT_EQ(m.size(), 1u) << int{order};
    EXPECT_EQ(m[0].first, 198);
  }
  EXPECT_TRUE(HeroBattleOrderAnswer(252, state).empty());
  EXPECT_TRUE(HeroBattleOrderAnswer(0xD1, state).empty());
}

TEST(HeroBattleScript, TheOwnBlowsHitPlaysItsSecondHalfAndTakesTheCreaturesQi) {
  THeroBattleState state;
  // 900 qi: two blows leave 300, the third 0, a fourth takes nothing more.
  // Beside each the mates take 1,600 of the opponents' building's 3,500.
  const int32_t building[3] = {1900, 300, 0};
  int blow = 0;
  for (const int32_t left : {600, 300, 0, -1}) {
    const THeroMessages m = HeroBattleOrderAnswer(223, state);
    ASSERT_EQ(m.size(), left < 0 ? 2u : 4u);
    EXPECT_EQ(m.front().first, 215);
    EXPECT_EQ(m.front().second, EncodeBattleMessage(215, {1, 0, 801201, 0, 0}));
    EXPECT_EQ(m.back().first, 198);
    if (left < 0) continue;
    // Sub-code 8: the creature's id, then its new qi.
    EXPECT_EQ(m[1].first, 252);
    std::string qi = std::string("\x08\x50\x7B\x01\x06", 5);  // 100,760,400
    lebytes::PutI32(qi, left);
    EXPECT_EQ(m[1].second, qi);
    std::string base = std::string("\x08", 1);
    lebytes::PutI32(base, kHeroFoeBaseId);
    lebytes::PutI32(base, building[blow++]);
    EXPECT_EQ(m[2].second, base);
  }
}

TEST(HeroBattleScript, LearningAndItemsAnswerWithTheNewState) {
  THeroBattleState state;
  const struct {
    std::string request;
    std::string answer;
  } cases[] = {
      // Skill 2 learned: level 1, one point left.
      {std::string("\xD1\x0B\x02", 3), std::string("\x15\x07\0\0\0\x02\x01\x01", 8)},
      // The all-ability point: the last one.
      {std::string("\xD1\x0B\x05", 3), std::string("\x15\x07\0\0\0\x05\x01\x00", 8)},
      // No points left: no answer.
      {std::string("\xD1\x0B\x01", 3), ""},
      // Item slot 2 (32202, two charges) used once.
      {std::string("\xD1\x06\x02\xCA\x7D\x07\0\0\0", 9),
       std::string("\x1A\x07\0\0\0\x02\xCA\x7D\x01", 9)},
      // Slot 1 dropped; an empty slot is not answered.
      {std::string("\xD1\x05\x01\xC9\x7D\x14\0\x14\0", 9),
       std::string("\x1A\x07\0\0\0\x01\0\0\0", 9)},
      {std::string("\xD1\x06\x03\0\0\x07\0\0\0", 9), ""},
  };
  for (const auto& c : cases) {
    const THeroMessages m = HeroBattleAnswer(c.request, 7, state);
    if (c.answer.empty()) {
      EXPECT_TRUE(m.empty());
      continue;
    }
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].second, c.answer);
  }
  EXPECT_FALSE(IsHeroBattleRequest(std::string("\xD1\x03", 2)));
  EXPECT_FALSE(IsHeroBattleRequest(std::string("\xD1", 1)));
}

}  // namespace
