// The organisation messages laid out by hand: the slots of the
// organisation list they change, the organisation ids of the players and
// the own role, the notices, players who are not online, and bodies cut
// short.
#include "features/social/organisation/org_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace orgmsg_test {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint16_t kOrg = 40;
constexpr int32_t kLead = 500, kAnn = 501, kBob = 502, kAway = 900;

class OrgMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Orgs, nullptr);
    own_ = qel_Role1->FRoleId;
    if (qel_Players->IndexOfPlayer(own_) < 0) AddPlayer(own_, "me");
    qel_Players->GetPlayer(qel_Players->IndexOfPlayer(own_))->SetName("me");
    AddPlayer(kLead, "lead")->FOrgId = kOrg;
    AddPlayer(kAnn, "ann")->FOrgId = kOrg;
    AddPlayer(kBob, "bob");
    qel_Orgs->AddOrg(kOrg);
    org_ = qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(kOrg));
    org_->FName.Assign("Tigers");
    org_->FMembers = {kLead, kAnn};
    org_->FPosts = {1, 3};
  }
  // The notices one message adds; a body cut short ends in a range error,
  // as the dispatcher's guard sees it.
  std::vector<std::string> Say(int code, const std::string& body) {
    const size_t mark = Notices().size();
    try {
      Dispatch(code, body);
    } catch (const std::exception&) {
    }
    const std::vector<std::string> all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
  void JoinOwn() { qel_Role1->SetOrgId(kOrg); }
  int32_t own_ = 0;
  Tqel_Organization* org_ = nullptr;
};

TEST_F(OrgMessages, RecommendationsCountOnlyForTheOwnRole) {
  qel_Role1->FRecommendDone = 1;
  qel_Role1->FRecommendValue = 4;
  EXPECT_EQ(Say(78, Bytes().u32(kAnn).u32(kBob).s), std::vector<std::string>{});
  EXPECT_EQ(qel_Role1->FRecommendValue, 4);
  EXPECT_EQ(Say(78, Bytes().u32(kAnn).u32(own_).s),
            std::vector<std::string>{G("有人推举你，目前举荐值是") + "5"});
  EXPECT_EQ(Say(78, Bytes().u32(own_).u32(kAnn).s), std::vector<std::string>{G("推举成功")});
  EXPECT_EQ(qel_Role1->FRecommendDone, 0);
}

TEST_F(OrgMessages, FoundingListsTheOrganisationWithItsLeader) {
  qel_Role1->FRecommendValue = 3;
  const std::string longName(24, 'n');
  EXPECT_EQ(Say(79, Bytes().u32(own_).u16(77).raw(longName).s),
            std::vector<std::string>{"me" + G("创立") + longName + G("组织")});
  EXPECT_EQ(qel_Role1->GetOrgId(), 77);
  EXPECT_EQ(qel_Role1->FRecommendValue, 0);
  const Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(77));
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->FName.Text(), std::string(20, 'n'));
  EXPECT_EQ(org->FMembers[0], own_);
  EXPECT_EQ(org->FPosts[0], 1);
  // A founder who is not online founds silently.
  EXPECT_EQ(Say(79, Bytes().u32(kAway).u16(78).raw("x").s), std::vector<std::string>{});
  EXPECT_GE(qel_Orgs->IndexOfOrg(78), 0);
}

TEST_F(OrgMessages, HandOverMovesTheNewLeaderIntoSlotOne) {
  EXPECT_EQ(Say(80, Bytes().u32(kLead).u32(kAnn).u16(kOrg).s),
            std::vector<std::string>{G("「") + "Tigers" + G("」的") + "lead" + G("将帮主的位置让给") + "ann"});
  EXPECT_EQ(org_->FMembers[0], kAnn);
  EXPECT_EQ(org_->FMembers[1], 0);  // the old slot of the new leader is free
  EXPECT_EQ(org_->FPosts[0], 1);
  // The old leader in no slot; a leader who is not online: no notice.
  EXPECT_EQ(Say(80, Bytes().u32(kAway).u32(kLead).u16(kOrg).s), std::vector<std::string>{});
  EXPECT_EQ(org_->FMembers[0], kLead);
}

TEST_F(OrgMessages, PostChangesFillOneFreeSlotOrLeave) {
  JoinOwn();
  // Not yet listed: exactly one free slot.
  EXPECT_EQ(Say(81, Bytes().u32(kBob).u8(4).u16(kOrg).s),
            std::vector<std::string>{"bob" + G("在帮里的位阶改变")});
  EXPECT_EQ(std::count(org_->FMembers.begin(), org_->FMembers.end(), kBob), 1);
  EXPECT_EQ(org_->FMembers[2], kBob);
  EXPECT_EQ(org_->FPosts[2], 4);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kBob))->FOrgId, kOrg);
  // Post 5 takes him out of the slots but keeps his organisation id.
  Say(81, Bytes().u32(kBob).u8(5).u16(kOrg).s);
  EXPECT_EQ(org_->FMembers[2], 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kBob))->FOrgId, kOrg);
  // A full list leaves a newcomer out; an offline member is named by the
  // remembered target name.
  for (int i = 0; i < Tqel_Organization::kMembers; ++i)
    if (org_->FMembers[i] == 0) org_->FMembers[i] = 1000 + i;
  qel_SceneCtrl->FExpelName = "Away";
  EXPECT_EQ(Say(81, Bytes().u32(kAway).u8(3).u16(kOrg).s),
            std::vector<std::string>{"Away" + G("在帮里的位阶改变")});
  EXPECT_EQ(std::count(org_->FMembers.begin(), org_->FMembers.end(), kAway), 0);
  // Another organisation's post change is silent.
  EXPECT_EQ(Say(81, Bytes().u32(kAnn).u8(2).u16(kOrg + 1).s), std::vector<std::string>{});
}

TEST_F(OrgMessages, NoticesOfBalancesTitlesAnswersAndImpeachment) {
  JoinOwn();
  struct Case {
    int code;
    std::string body;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {82, Bytes().u32(4000000000u).i64(static_cast<uint64_t>(-5)).s,
       {G("目前尚余：") + "4000000000 " + G("组织尚余：") + "-5"}},
      {83, Bytes().u32(kLead).u32(kAnn).raw("Sage").s, {"lead" + G("赠与") + "ann'Sage'" + G("封号")}},
      {83, Bytes().u32(kLead).u32(kAway).raw("Sage").s, {}},
      {85, Bytes().u32(kBob).u8(0).u16(kOrg).s, {"bob" + G("拒绝加入组织")}},
      {85, Bytes().u32(kBob).u8(2).u16(kOrg).s, {}},
      {85, Bytes().u32(kBob).u8(1).u16(kOrg).s, {"bob" + G("同意加入组织")}},
      {85, Bytes().u32(kAnn).u8(1).u16(kOrg + 3).s, {}},
      {91, Bytes().u32(kLead).u32(kAnn).u16(kOrg).s,
       {"lead" + G("的帮主位置被罢免，由") + "ann" + G("来继任")}},
      {91, Bytes().u32(kLead).u32(kAway).u16(kOrg).s, {}},
      // Bodies cut short: nothing shown.
      {82, Bytes().u32(1).s, {}},
      {85, Bytes().u32(kBob).u8(1).s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Say(c.code, c.body), c.notices);
  }
  EXPECT_EQ(qel_Role1->FMoney, 4000000000u);
}

TEST_F(OrgMessages, ImpeachmentSeatsTheSuccessorInTheLeadersSlot) {
  Say(91, Bytes().u32(kLead).u32(kAnn).u16(kOrg).s);
  EXPECT_EQ(org_->FMembers[0], kAnn);
  EXPECT_EQ(org_->FPosts[0], 1);
  EXPECT_EQ(org_->FMembers[1], 0);
  EXPECT_EQ(org_->FPosts[1], 0);
}

TEST_F(OrgMessages, ExpelAndLeaveClearTheOrganisationIds) {
  JoinOwn();
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(own_))->FOrgId = kOrg;
  EXPECT_EQ(Say(86, Bytes().u32(kLead).u32(kAnn).s),
            std::vector<std::string>{"lead" + G("将") + "ann" + G("逐出组织")});
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kAnn))->FOrgId, 0);
  EXPECT_EQ(org_->FMembers[1], kAnn);  // expelling leaves the slots alone
  // The own role expels someone offline: the remembered name.
  qel_SceneCtrl->FExpelName = "Away";
  EXPECT_EQ(Say(86, Bytes().u32(own_).u32(kAway).s),
            std::vector<std::string>{"me" + G("将") + "Away" + G("逐出组织")});
  // Leaving: a player who is not online changes nothing, not the slots.
  EXPECT_EQ(Say(87, Bytes().u32(kAway).s), std::vector<std::string>{});
  EXPECT_EQ(Say(87, Bytes().u32(kLead).s), std::vector<std::string>{"lead" + G("已经脱离组织")});
  EXPECT_EQ(org_->FMembers[0], 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kLead))->FOrgId, 0);
  // The own role expelled.
  Say(86, Bytes().u32(kLead).u32(own_).s);
  EXPECT_EQ(qel_Role1->GetOrgId(), 0);
}

TEST_F(OrgMessages, RecallVotesAreToldOnlyForTheirSubCodes) {
  EXPECT_EQ(Say(90, Bytes().u8(1).s), std::vector<std::string>{"me" + G("投下罢免票")});
  EXPECT_EQ(Say(90, Bytes().u8(2).s), std::vector<std::string>{"me" + G("撤销罢免")});
  EXPECT_EQ(Say(90, Bytes().u8(4).s), std::vector<std::string>{});
  // Sub-code 3 without the creation window does nothing: a later creation
  // window does not start from the rolled values.
  stage_->FNewRoleBase = {};
  EXPECT_EQ(Say(90, Bytes().u8(3).u8(11).u8(12).u8(13).u8(14).u8(15).u8(16).u8(17).s),
            std::vector<std::string>{});
  EXPECT_EQ(stage_->FNewRoleBase, (std::array<uint8_t, 7>{}));
}

}  // namespace orgmsg_test
