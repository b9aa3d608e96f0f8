// The event NPCs' battles by side and the events' map groups.
#include "world/npcs/event_npc_battles.h"

#include <gtest/gtest.h>

namespace {

TEST(EventNpcBattles, EachNpcFightsForItsSideOnly) {
  struct Case {
    uint16_t npc;
    uint8_t side;
    int32_t r;
    int32_t battle;
  };
  const Case cases[] = {
      {60030, 2, 0, 0},     {60030, 1, 1, 18001}, {60028, 2, 1, 18003}, {60028, 1, 0, 0},
      {60039, 1, 0, 18005}, {60039, 1, 1, 18006}, {60050, 2, 1, 18018}, {60063, 1, 1, 18017},
      {60064, 1, 0, 0},     {60033, 2, 1, 18012}, {60033, 3, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EventNpcBattleNumber(c.npc, c.side, c.r), c.battle) << c.npc << " side " << int(c.side);
}

TEST(EventNpcBattles, MapGroupsByEventKind) {
  EXPECT_TRUE(IsOnEventMap(1, 3307));
  EXPECT_FALSE(IsOnEventMap(1, 3306));
  EXPECT_TRUE(IsOnEventMap(2, 1317));
  EXPECT_TRUE(IsOnEventMap(3, 2829));
  EXPECT_TRUE(IsOnEventMap(4, 8124));
  EXPECT_FALSE(IsOnEventMap(4, 8110));
  EXPECT_FALSE(IsOnEventMap(5, 3307));
  EXPECT_FALSE(IsOnEventMap(0, 3307));
}

}  // namespace
