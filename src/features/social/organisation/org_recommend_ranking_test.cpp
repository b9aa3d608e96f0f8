// The first organisation's recommendation ranking and its notices through
// message 169 (149 and 215): the list's lines from names and from
// organisation ids, the own organisation's line, the vote, entry and
// battle-end notices, and short bodies.
#include "features/social/organisation/org_recommend_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string RecommendG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class OrgRecommendRankingTest : public GameStageFixture {
 protected:
  void TearDown() override {
    if (qel_MorvForm && qel_MorvForm->FShown) qel_MorvForm->CloseForm();
    GameStageFixture::TearDown();
  }
  void AddOrg(int16_t id, const char* name) {
    Tqel_Organization* o = qel_Orgs->GetOrg(qel_Orgs->AddOrg(id));
    o->FOrgId = id;
    o->FName.Assign(name);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
};

TEST_F(OrgRecommendRankingTest, TheRankingListsThreeOrganisationsAndTheOwn) {
  Dispatch(169, Bytes().u8(149).u8(1).u32(55).u8(1).u32(900).u8(4).s + "Wolf" +
                    Bytes().u8(2).u32(800).u8(0).u8(3).u32(7).u8(2).s + "Ox");
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, RecommendG("天下第一帮 - 举荐值排名"));
  EXPECT_EQ(f.FHeader1, RecommendG("   名次      举荐值  组织名称"));
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Height, 353);
  ASSERT_EQ(f.FLines.size(), 5u);
  EXPECT_EQ(f.FLines[0], "");
  EXPECT_EQ(f.FLines[1], "   1         900     Wolf");
  EXPECT_EQ(f.FLines[2], "   2         800     -");
  EXPECT_EQ(f.FLines[4], "   " + RecommendG("所属组织") + "  55      -");

  // 215 names the organisations by id; an unknown id or 0 shows "-".
  AddOrg(41, "Ours");
  AddOrg(42, "Theirs");
  Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
  (me ? me : AddPlayer(kOwnId, "Me"))->FOrgId = 41;
  qel_Mans->MyRole->FRoleID = kOwnId;
  qel_Role1->FRoleId = kOwnId;
  f.CloseForm();
  Dispatch(169, Bytes().u8(215).u8(1).u32(42).u32(70).u32(99).u32(60).u32(0).u32(5).u32(12).s);
  ASSERT_EQ(f.FLines.size(), 5u);
  EXPECT_EQ(f.FLines[1], "   1         70      Theirs");
  EXPECT_EQ(f.FLines[2], "   2         60      -");
  EXPECT_EQ(f.FLines[3], "   3         5       -");
  EXPECT_EQ(f.FLines[4], "   " + RecommendG("所属组织") + "  12      Ours");
  f.CloseForm();
  // A short ranking opens nothing.
  EXPECT_ANY_THROW(Dispatch(169, Bytes().u8(215).u8(1).u32(42).u32(70).s));
  EXPECT_FALSE(f.FShown);
}

TEST_F(OrgRecommendRankingTest, VoteEntryAndBattleEndNotices) {
  struct Case {
    std::string body;
    const char* notice;
  } cases[] = {
      {Bytes().u8(215).u8(2).u8(0).s, "没有组织不能使用"},
      {Bytes().u8(215).u8(2).u8(1).u8(17).s, "使用成功，当前组织举荐值为：17"},
      {Bytes().u8(215).u8(2).u8(2).s, "不是投票时间"},
      {Bytes().u8(215).u8(3).u8(0).s, "不是排名前三的组织"},
      {Bytes().u8(215).u8(3).u8(10).s, "参战失败！"},
      {Bytes().u8(215).u8(3).u8(11).s, nullptr},
      {Bytes().u8(215).u8(4).u8(2).s, "战斗结束，接下来发送获胜组织的奖励"},
      {Bytes().u8(215).u8(5).u8(0).s, nullptr},
      {Bytes().u8(149).u8(2).u8(0).s, nullptr},
      {Bytes().u8(149).s, nullptr},
  };
  for (const Case& c : cases) {
    Dispatch(169, c.body);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{RecommendG(c.notice)}
                                      : std::vector<std::string>{})
        << +c.body[0] << " " << c.body.size();
  }
}

}  // namespace
