#include "testserver/sea_zone.h"

#include <gtest/gtest.h>

namespace {

using namespace testserver;

std::string ZoneRequest(uint8_t sub, int32_t id, uint16_t number) {
  std::string s{char(158), char(sub)};
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(id) >> (8 * i)) & 0xFF));
  s.push_back(static_cast<char>(number & 0xFF));
  s.push_back(static_cast<char>(number >> 8));
  return s;
}

uint8_t ZoneSub(const TSeaZoneMessages& m) {
  return m.size() == 1 && !m[0].second.empty() ? static_cast<uint8_t>(m[0].second[0]) : 0;
}

TEST(SeaZoneServer, TheAttackersDataLeavesTheMinesOut) {
  SeaZoneState st;
  const std::string defenders = SeaZoneData(st, 0), attackers = SeaZoneData(st, 2);
  ASSERT_GE(defenders.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(defenders[0]), 8);
  EXPECT_EQ(static_cast<uint8_t>(attackers[0]), 6);
  EXPECT_EQ(defenders.size(), 2u + 9u * 8u);
  EXPECT_EQ(attackers.size(), 2u + 9u * 6u);
  for (size_t at = 2; at < attackers.size(); at += 9) {
    const uint8_t kind = static_cast<uint8_t>(attackers[at]);
    EXPECT_TRUE(kind != 50 && kind != 60) << int(kind);
  }
}

TEST(SeaZoneServer, AFortIsEnteredOnlyWhenTheServerAgrees) {
  constexpr int32_t own = 7;
  SeaZoneState st;
  SeaZoneCueMessages(TSeaZoneCue::Arrive, own, st, 2000, 1020, 1080);
  struct Case {
    const char* what;
    std::string request;
    uint8_t side;
    uint8_t sub;
  } cases[] = {
      {"the battery is no fort", ZoneRequest(67, own, 5), 0, 87},
      {"another's id", ZoneRequest(67, 8, 4), 0, 87},
      {"the attacking side", ZoneRequest(67, own, 4), 2, 87},
      {"a number past the list", ZoneRequest(67, own, 99), 0, 87},
      {"not in a fort yet", ZoneRequest(68, own, 4), 0, 0},
      {"the fort by the channel", ZoneRequest(67, own, 4), 0, 88},
      {"already inside", ZoneRequest(67, own, 6), 0, 87},
      {"out again", ZoneRequest(68, own, 4), 0, 88},
      {"cut short", ZoneRequest(67, own, 4).substr(0, 6), 0, 0},
  };
  for (const Case& c : cases) {
    st.OwnSide = c.side;
    EXPECT_EQ(ZoneSub(SeaZoneAnswer(c.request, own, st)), c.sub) << c.what;
  }
  EXPECT_FALSE(st.OwnInFort);
}

TEST(SeaZoneServer, TheWarLowersTheHitPointsItSends) {
  SeaZoneState st;
  EXPECT_TRUE(SeaZoneCueMessages(TSeaZoneCue::War, 7, st, 2000, 1020, 1080).empty())
      << "no war before the ship arrives";
  SeaZoneCueMessages(TSeaZoneCue::Arrive, 7, st, 2000, 1020, 1080);
  const TSeaZoneMessages war = SeaZoneCueMessages(TSeaZoneCue::War, 7, st, 2000, 1020, 1080);
  ASSERT_GE(war.size(), 3u);
  EXPECT_EQ(st.Hp[3], 3250);
  EXPECT_EQ(st.Hp[2], 6500) << "gate 2";
  const std::string data = SeaZoneData(st, 0);
  // The fort's record (the fourth) carries what the war left.
  const size_t fort = 2 + 9 * 3;
  EXPECT_EQ(static_cast<uint8_t>(data[fort + 5]) | static_cast<uint8_t>(data[fort + 6]) << 8, 3250);
}

}  // namespace
