// The job ends and hand-overs from hand-laid bodies: the reward's gains and
// the escort controller it frees, the entrusted escort's notice, the items
// handed over up to a short tail, the bounty licence, and cut bodies.
#include "handlers/notices/job_rewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/services/bounty_office.h"
#include "features/economy/services/escort_handle.h"
#include "platform/errors.h"
#include "scene/effects/npc_services.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/talk_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

constexpr uint8_t kJobBagKind = 20;  // items of bag 3

class JobRewards : public ItemUseFixture {
 protected:
  void TearDown() override {
    FreeEscortAll();
    ItemUseFixture::TearDown();
  }
};

TEST_F(JobRewards, ARewardShowsEachGainSignedAndEndsTheEscortJob) {
  Tqel_Role& role = *qel_Role1;
  role.FMoney = 1000;
  role.FJianghuExp = 50;
  role.FFame = 30;
  npcsvc::RunService0To99({6});  // the agency's job menu makes its controller
  ASSERT_NE(qel_BodyGaurdHandle, nullptr);
  TakeNotices();
  Dispatch(72, Bytes().u32(1500).u32(50).u32(20).s);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("获得金钱500"), G("获得江湖历练0"), G("获得名声-10")}));
  EXPECT_EQ(role.FMoney, 1500u);
  EXPECT_EQ(role.FJianghuExp, 50u);
  EXPECT_EQ(role.FFame, 20u);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_FALSE(qel_TalkForm->Visible);

  EXPECT_THROW(Dispatch(72, Bytes().u32(1).u32(2).u16(3).s), ERangeError);
  EXPECT_EQ(role.FMoney, 1500u) << "a cut body changes nothing";
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(JobRewards, AnEscortEntrustedByAnotherIsNoticedAndTheMoneyTaken) {
  qel_Mans->MyRole->SetName("Own");
  AddPlayer(40, G("镖师"));
  Dispatch(74, Bytes().u32(40).u16(1).u8(0).u8(0).u8(0).u32(777).s);
  EXPECT_EQ(qel_Role1->FMoney, 777u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("镖师托镖给您")});
  // The player himself or no flag: no notice.
  AddPlayer(41, qel_Mans->MyRole->GetName());
  Dispatch(74, Bytes().u32(41).u16(1).u8(0).u8(0).u8(0).u32(700).s);
  Dispatch(74, Bytes().u32(40).u16(0).u8(0).u8(0).u8(0).u32(701).s);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_Role1->FMoney, 701u);
  // A player not online has no name, which is not the own one.
  Dispatch(74, Bytes().u32(99).u16(1).u8(0).u8(0).u8(0).u32(702).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("托镖给您")});
  EXPECT_EQ(qel_Role1->FMoney, 702u);
  EXPECT_THROW(Dispatch(74, Bytes().u32(40).u16(1).u8(0).u8(0).u8(0).u16(1).s), ERangeError);
}

TEST_F(JobRewards, HandedItemsStopAtAShortTailAndTheLicenceByResult) {
  Item(47001, kJobBagKind, 0, "parcel");
  Item(47002, kJobBagKind, 0, "letter");
  Dispatch(75, Bytes().u16(47001).u16(3).u8(7).u16(47002).u16(0).u8(1).u16(47001).u16(9).s);
  EXPECT_EQ(qel_Role1->CountExactItems(47001, 3, 7), 1);
  EXPECT_EQ(qel_Role1->CountExactItems(47002, 0, 1), 1);
  EXPECT_EQ(qel_Role1->CountExactItems(47001, 9, 0), 0) << "four bytes are no record";
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您已成功领取物品")});

  ItemRecord& licence = Item(40147, kJobBagKind, 0, "licence");
  licence.StandardGrade = 5;
  const struct {
    uint8_t result;
    const char* notice;
  } results[] = {{1, "您已成功领取赏金猎人执照"},
                 {2, "您身上已经有赏金猎人执照了"},
                 {3, "无法领取"},
                 {0, nullptr}};
  for (const auto& r : results) {
    Dispatch(116, Bytes().u8(r.result).s);
    const std::vector<std::string> expected =
        r.notice ? std::vector<std::string>{G(r.notice)} : std::vector<std::string>{};
    EXPECT_EQ(TakeNotices(), expected) << int(r.result);
  }
  EXPECT_EQ(qel_Role1->CountExactItems(40147, 0, 5), 1) << "only result 1 hands it over";
  EXPECT_THROW(Dispatch(116, std::string()), ERangeError);
}

TEST_F(JobRewards, TheLicenceAnswerKeepsTheBountyControllerForTheNextPosting) {
  Item(40147, kJobBagKind, 0, "licence");
  qel_Role1->FPKValue = 0;
  npcsvc::RunService0To99({16});  // the office's licence service makes its controller
  ASSERT_NE(qel_PrizeHunterHandle, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, char(101))});
  const TLorn_PrizeHunterHandle* made = qel_PrizeHunterHandle;
  for (uint8_t result : {1, 2, 3, 0}) {
    Dispatch(116, Bytes().u8(result).s);
    EXPECT_EQ(qel_PrizeHunterHandle, made) << int(result);
  }
  FreePrizeHunterHandle();
}

}  // namespace
