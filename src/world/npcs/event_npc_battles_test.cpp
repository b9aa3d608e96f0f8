// The event NPCs' battles by side and the events' map groups.
#include "world/npcs/event_npc_battles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/npcs/npcs.h"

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

// The puzzle NPCs trade their places: a group of five (kind 2, codes 41073
// and 41074) keeps its set of places, each NPC's home goes with its place,
// and NPCs past the group or of other codes stay where they are.
TEST(EventNpcShuffle, TheGroupTradesPlacesAndTheRestStay) {
  struct TPlace {
    int32_t x, y;
    bool operator<(const TPlace& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const TPlace&) const = default;
  };
  const uint32_t savedSeed = qel_NpcRandomSeed;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    qel_NpcRandomSeed = seed;
    Tqel_NPCManager npcs;
    const uint16_t codes[] = {41073, 12002, 41074, 41073, 41074, 41073, 41074};
    std::vector<Tqel_NPC*> all;
    for (int16_t i = 0; i < 7; ++i) {
      Tqel_NPC* n = npcs.NpcAt(npcs.AddNpc(static_cast<int16_t>(i + 1), codes[i], "n"));
      ASSERT_NE(n, nullptr);
      n->FX = n->FHomeX = 100 * (i + 1);
      n->FY = n->FHomeY = 10 * (i + 1);
      all.push_back(n);
    }
    npcs.ShuffleEventNpcs(2);
    std::vector<TPlace> before, after;
    for (int i : {0, 2, 3, 4, 5}) {
      before.push_back({100 * (i + 1), 10 * (i + 1)});
      after.push_back({all[static_cast<size_t>(i)]->FX, all[static_cast<size_t>(i)]->FY});
      EXPECT_EQ(all[static_cast<size_t>(i)]->FHomeX, all[static_cast<size_t>(i)]->FX);
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ((TPlace{all[1]->FX, all[1]->FY}), (TPlace{200, 20})) << "another code";
    EXPECT_EQ((TPlace{all[6]->FX, all[6]->FY}), (TPlace{700, 70})) << "the sixth of the group";
  }
  qel_NpcRandomSeed = savedSeed;
}

TEST(EventNpcShuffle, FewerNpcsThanTheGroupTradeAmongThemselves) {
  const uint32_t savedSeed = qel_NpcRandomSeed;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    qel_NpcRandomSeed = seed;
    Tqel_NPCManager npcs;
    std::vector<Tqel_NPC*> all;
    for (int16_t i = 0; i < 3; ++i) {
      Tqel_NPC* n = npcs.NpcAt(npcs.AddNpc(static_cast<int16_t>(i + 1), 41231, "n"));
      n->FX = 50 + i;
      n->FY = 60 + i;
      all.push_back(n);
    }
    npcs.ShuffleEventNpcs(1);
    std::vector<int32_t> xs;
    for (Tqel_NPC* n : all) {
      EXPECT_EQ(n->FY - n->FX, 10) << "a place is moved whole, never (0, 0)";
      xs.push_back(n->FX);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int32_t>{50, 51, 52}));
  }
  qel_NpcRandomSeed = savedSeed;
}

}  // namespace
