#include "world/lists/party_list.h"

#include <gtest/gtest.h>

#include "world/lists/player_list.h"
#include "world/lists/world_helpers.h"
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"

namespace {

class PartyList : public ::testing::Test {
 protected:
  void SetUp() override { qel_Players = &players; }
  void TearDown() override { qel_Players = nullptr; }
  Tqel_Player* Add(int32_t id) { return players.GetPlayer(players.AddPlayer(id)); }
  Tqel_PlayerManager players;
  Tqel_PartyManager parties;
};

TEST_F(PartyList, MembersJoinLeaveAndReaddingClearsTheOldParty) {
  Tqel_Player* leader = Add(1);
  Tqel_Party* p = parties.GetParty(parties.AddParty(7));
  p->SetLeader(leader, std::string(30, 'n'));
  EXPECT_EQ(p->FName.Text().size(), 20u);
  Tqel_Player* m[7];
  for (int i = 0; i < 7; ++i) {
    m[i] = Add(10 + i);
    m[i]->FPartyId = 7;
    p->AddMember(m[i]);
  }
  EXPECT_EQ(p->FMemberCount, 6);  // the seventh is ignored
  p->RemoveMember(11);
  EXPECT_EQ(p->FMemberCount, 5);
  EXPECT_EQ(p->GetMember(0), m[0]);
  EXPECT_EQ(p->GetMember(1), m[2]);
  EXPECT_EQ(m[1]->FPartyId, 0);
  leader->FPartyId = 7;
  parties.AddParty(7);  // replaces the party and frees its members
  EXPECT_EQ(leader->FPartyId, 0);
  EXPECT_EQ(m[0]->FPartyId, 0);
  EXPECT_EQ(parties.FUsedCount, 1);
  // A leader who left the player list leaves no dangling reference.
  Tqel_Party* q = parties.GetParty(parties.IndexOfParty(7));
  q->SetLeader(Add(99), "x");
  players.RemovePlayer(99);
  EXPECT_EQ(q->GetLeader(), nullptr);
  parties.RemoveParty(7);
  EXPECT_EQ(parties.FListEnd, 0);
}

TEST(WorldHelpers, DirectionsNamesAndCities) {
  EXPECT_EQ(DirectionTo(100, 100, 100, 50), 0);
  EXPECT_EQ(DirectionTo(100, 100, 50, 100), 2);
  EXPECT_EQ(DirectionTo(100, 100, 150, 150), 5);
  EXPECT_EQ(DirectionTo(100, 100, 100, 100), 4);
  EXPECT_TRUE(IsForbiddenNameChar(1, 32, 0));
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xA1, 0x40));
  EXPECT_FALSE(IsForbiddenNameChar(2, 0xA1, 0x41));
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xFC, 0x61));
  EXPECT_FALSE(IsForbiddenNameChar(3, 0xA1, 0x40));
  const int32_t cities[][2] = {{1305, 13}, {2000, 2}, {9852, 98}, {9804, 7}, {9805, -1}};
  for (const auto& c : cities) EXPECT_EQ(CityNumberOfMap(c[0]), c[1]) << c[0];
  EXPECT_TRUE(IsItemKind42(42));
}

TEST(WorldHelpers, ChatItemLinksExpandToNames) {
  std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
  qel_ItemTable[1].Name.Assign("Sword");
  qel_ItemCodeIndex[300] = 1;
  const std::string link("\0\x2c\x01\x00\x00\x05", 6);
  const std::string text = "ab" + link + "cd";
  EXPECT_EQ(ExpandChatItemLinks(text, LinkScope::All),
            "ab" + plat::Utf8ToGbk("【") + "Sword" + plat::Utf8ToGbk("】") + "cd");
  EXPECT_EQ(ExpandChatItemLinks(text, LinkScope::OnlyAttached), "abcd");
  EXPECT_EQ(ExpandChatItemLinks(std::string("ab\0\x2c", 4), LinkScope::All),
            std::string("ab\0\x2c", 4));
  qel_ItemCodeIndex[300] = 0;
}

}  // namespace
