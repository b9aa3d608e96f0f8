// The test server's organisation member list and the social cues: the
// all-members query answered, an invitation's answer left alone, the own
// organisation's record, and a given sky lantern risen over the spot.
#include "testserver/org_answers.h"

#include <gtest/gtest.h>

#include "foundation/text/gb_big5.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/item_use_items_writer.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(SocialServerAnswers, TheAllMembersQueryListsTheFifteenLowestRankFirst) {
  const auto answer = testserver::OrgAnswer(Bytes().u8(79).u8(7).s);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].first, 173);
  const std::string& b = answer[0].second;
  // Sub-code 16, then rank byte, name length and name: the last holder
  // (fourth rank) first, the smith (first rank) last.
  const std::string last = plat::Utf8ToGbk("韩四"), smith = plat::Utf8ToGbk("铁匠王五");
  EXPECT_EQ(b.substr(0, 2 + 1 + last.size()), Bytes().u8(16).u8(4).str8(last).s);
  EXPECT_EQ(b.substr(b.size() - 2 - smith.size()), Bytes().u8(1).str8(smith).s);
  // An answer to an invitation (79, yes, the inviter's id) is not the query.
  EXPECT_FALSE(testserver::IsOrgRequest(Bytes().u8(79).u8(7).u32(30001).s));
  EXPECT_FALSE(testserver::IsOrgRequest(Bytes().u8(79).u8(1).u32(30001).s));
}

TEST(SocialServerAnswers, TheOrganisationCueListsTheRoleOnTheSecondRank) {
  const auto messages = testserver::SocialCueMessages(testserver::TSocialCue::OrgMembers, 10001);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, 68);
  Bytes want;
  want.u16(31).u32(30001).u32(10001);
  for (int i = 2; i < 15; ++i) want.u32(0);
  want.str8(plat::Utf8ToGbk("铁匠铺"));
  EXPECT_EQ(messages[0].second, want.s);
  const auto lantern = testserver::SocialCueMessages(testserver::TSocialCue::SkyLantern, 10001);
  ASSERT_EQ(lantern.size(), 2u);
  EXPECT_EQ(lantern[0], (std::pair<uint8_t, std::string>{
                            96, Bytes().u32(30134).str8(plat::Utf8ToGbk("小龙女")).u8(0).u8(1).u8(128).u16(0).u16(0).u16(0).s}));
  EXPECT_EQ(lantern[1], (std::pair<uint8_t, std::string>{119, Bytes().u16(40497).u16(0).u8(200).u8(1).s}));
}

// The holy beast's road: the role heads his organisation (the first
// post), which owns the first headquarters whose beast is upgraded; once
// done he is an officer again and the town's organisation holds the first
// two headquarters as at the start.
TEST(SocialServerAnswers, TheHolyBeastCueMakesTheRoleHeadAndItsEndUndoesIt) {
  using testserver::TSocialCue;
  const auto led = testserver::SocialCueMessages(TSocialCue::HolyBeast, 10001);
  ASSERT_EQ(led.size(), 3u);
  Bytes head;
  head.u16(31).u32(10001).u32(30001);
  for (int i = 2; i < 15; ++i) head.u32(0);
  head.str8(plat::Utf8ToGbk("铁匠铺"));
  EXPECT_EQ(led[0], (std::pair<uint8_t, std::string>{68, head.s}));
  EXPECT_EQ(
      led[1],
      (std::pair<uint8_t, std::string>{
          157, Bytes().u8(6).u8(8).u16(31).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).s}));
  EXPECT_EQ(led[2], (std::pair<uint8_t, std::string>{169, Bytes().u8(51).u8(1).u8(2).u8(3).s}));
  const auto done = testserver::SocialCueMessages(TSocialCue::HolyBeastDone, 10001);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0], testserver::SocialCueMessages(TSocialCue::OrgMembers, 10001)[0]);
  EXPECT_EQ(done[1], (std::pair<uint8_t, std::string>{157, Bytes().u8(6).u8(2).u16(1).u16(1).s}));
}

// Only the head expels: by id the expulsion is announced (86), anybody
// else is told he is not the head (26/25).
TEST(SocialServerAnswers, OnlyTheHeadExpelsAMember) {
  const std::string byId = Bytes().u8(80).u32(30002).s;
  const std::string byName = Bytes().u8(80).u32(0).raw("Ann").s;
  EXPECT_FALSE(testserver::IsExpelRequest(Bytes().u8(80).u16(1).s));
  EXPECT_TRUE(testserver::IsExpelRequest(byName));
  const std::pair<uint8_t, std::string> refused{26, Bytes().u8(25).s};
  for (const std::string& r : {byId, byName})
    EXPECT_EQ(testserver::ExpelAnswer(r, 10001, false),
              (std::vector<std::pair<uint8_t, std::string>>{refused}));
  EXPECT_EQ(testserver::ExpelAnswer(byId, 10001, true),
            (std::vector<std::pair<uint8_t, std::string>>{{86, Bytes().u32(10001).u32(30002).s}}));
  EXPECT_TRUE(testserver::ExpelAnswer(byName, 10001, true).empty());
}

TEST(SocialServerAnswers, AGivenLanternRisesWithItsTopicAndGiver) {
  // 152/1: receiver 30002, lantern 40498, a topic of 8 bytes.
  const std::string request = Bytes().u8(152).u8(1).u32(30002).u16(40498).raw("abc     ").s;
  ASSERT_TRUE(testserver::IsLanternWishRequest(request));
  EXPECT_FALSE(testserver::IsLanternWishRequest(request.substr(0, 7)));
  EXPECT_FALSE(testserver::IsLanternWishRequest(Bytes().u8(152).u8(14).u32(1).u16(2).s));
  EXPECT_EQ(testserver::LanternRiseBody(request, 3300, 10001, 560, 1120, "Me"),
            Bytes().u8(1).u16(40498).u16(3300).u32(10001).u32(560).u32(1120).raw("abc     ").raw("Me").s);
  EXPECT_EQ(wire::kLanternSubCode, 1);
  // A topic in the traditional code comes back in the client's.
  const std::string topic = plat::Utf8ToGbk("新年快乐");
  const std::string big5 = Bytes().u8(152).u8(1).u32(30002).u16(40497).raw(GBToBig5(topic, true)).s;
  EXPECT_EQ(testserver::LanternRiseBody(big5, 3300, 10001, 560, 1120, "Me").substr(17, 8), topic);
}

TEST(SocialServerAnswers, TheSocialSpotStandsOnOpenGround) {
  using Spot = sampledata::SampleTownSocialSpot;
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  // The spot's cell and the cells beside and above it are free (the row
  // below is the town's southern edge).
  for (int32_t dy = -20; dy <= 0; dy += 20)
    for (int32_t dx = -20; dx <= 20; dx += 20) {
      const int32_t row = (Spot::kY + dy) / 20, col = (Spot::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + col], 0) << dx << "," << dy;
    }
  // No object of the town (a 40-pixel square from its cell) stands on it.
  for (const auto& o : sampledata::SampleTownObjects()) {
    EXPECT_NE(o.slot, Spot::kSlot);
    const bool covers = Spot::kX / 20 >= o.cellX - 2 && Spot::kX / 20 <= o.cellX + 2 &&
                        Spot::kY / 20 >= o.cellY - 2 && Spot::kY / 20 <= o.cellY + 2;
    EXPECT_FALSE(covers) << "slot " << o.slot;
  }
  EXPECT_EQ(sampledata::kSampleLantern, 40497);
}

// Leaving and joining: the leave command takes the role out (87, his id);
// the smith's invitation accepted makes him a member (85: his id, yes,
// the organisation); a refusal, an acceptance of someone else and the
// all-members query are not membership requests' answers.
TEST(SocialServerAnswers, TheRoleLeavesAndJoinsTheSmithsOrganisationAgain) {
  using testserver::OrgMembershipAnswer;
  const std::pair<uint8_t, std::string> left{87, Bytes().u32(10001).s};
  EXPECT_EQ(OrgMembershipAnswer(Bytes().u8(81).u8(1).s, 10001),
            (std::vector<std::pair<uint8_t, std::string>>{left}));
  const std::pair<uint8_t, std::string> joined{85, Bytes().u32(10001).u8(1).u16(31).s};
  EXPECT_EQ(OrgMembershipAnswer(Bytes().u8(79).u8(1).u32(30001).s, 10001),
            (std::vector<std::pair<uint8_t, std::string>>{joined}));
  EXPECT_TRUE(OrgMembershipAnswer(Bytes().u8(79).u8(0).u32(30001).s, 10001).empty());
  EXPECT_TRUE(OrgMembershipAnswer(Bytes().u8(79).u8(1).u32(30002).s, 10001).empty());
  EXPECT_FALSE(testserver::IsOrgMembershipRequest(Bytes().u8(79).u8(7).s));
  EXPECT_FALSE(testserver::IsOrgMembershipRequest(Bytes().u8(81).u8(2).s));
  // The cue brings the smith's invitation.
  const auto invite = testserver::SocialCueMessages(testserver::TSocialCue::OrgInvite, 10001);
  ASSERT_EQ(invite.size(), 1u);
  EXPECT_EQ(invite[0].first, 84);
  EXPECT_EQ(invite[0].second, testserver::OrgInvitationBody());
}

}  // namespace
