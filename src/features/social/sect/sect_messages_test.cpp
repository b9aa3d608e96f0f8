// Message 191's sect sub-codes laid out by hand: the notices each one
// shows, the sect and player lists and the own role it changes, names of
// players not listed, and bodies cut short.
#include "features/social/sect/sect_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/common_data.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string SectGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint16_t kSect = 301;

class SectMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Factions, nullptr);
    qel_Factions->SetFaction(500, kSect, SectGbk("青城"));
    AddPlayer(500, "lead")->FFactionId = kSect;
    AddPlayer(501, "ann");
    own_ = qel_Role1->FRoleId;
    const int at = qel_Players->IndexOfPlayer(own_);
    if (at >= 0)
      qel_Players->GetPlayer(at)->SetName("me");
    else
      AddPlayer(own_, "me");
  }
  // The notices a sect message adds.
  std::vector<std::string> Say(uint8_t sub, const std::string& body) {
    const size_t mark = Notices().size();
    // A body cut short ends its handling with a range error, as the
    // dispatcher's guard sees it.
    try {
      Dispatch(191, std::string(1, static_cast<char>(sub)) + body);
    } catch (const std::exception&) {
    }
    const std::vector<std::string> all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
  const Tqel_Faction& Sect() const {
    return *qel_Factions->GetFaction(qel_Factions->IndexOfFaction(kSect));
  }
  int32_t own_ = 0;
};

TEST_F(SectMessages, NoticesBySubCode) {
  struct Case {
    uint8_t sub;
    std::string body;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {2, Bytes().u16(12).s, {SectGbk("系统已经处罚") + "12" + SectGbk("人")}},
      {5, Bytes().u32(501).u8(2).u8(1).s, {"ann" + SectGbk("被授权使用指令「门派发信") + "_"}},
      {5, Bytes().u32(999).u8(9).u8(0).s, {SectGbk("被取消使用指令「") + "_"}},
      {13, Bytes().u32(501).s, {"ann" + SectGbk("特赦你的门派处罚")}},
      {13, Bytes().u32(999).s, {}},
      {14, Bytes().u32(7000).u16(3).s, {SectGbk("门派尚余金钱：") + "7000" + SectGbk("，成功寄发") + "3" + SectGbk("封")}},
      {18, Bytes().u8(2).s, {SectGbk("设定门派特色值失败")}},
      {19, Bytes().u16(4).u8(1).s, {SectGbk("投票成功，目前掌门的罢免票数：") + "4"}},
      {19, Bytes().u16(4).u8(3).s, {}},
      {23, Bytes().u8(2).u8(30).s, {SectGbk("你被门派以违反规定处罚同门相残，尚余") + "30" + SectGbk("分钟")}},
      {26, Bytes().u8(2).u32(900).s, {SectGbk("目前门派经费不足扣缴，请尽快汇款") + "900" + SectGbk("钱补足")}},
      {28, Bytes().u8(2).raw("bo").s, {"bo" + SectGbk("已经收到") + "2" + SectGbk("封警告函")}},
      {31, Bytes().u32(501).u8(6).u8(1).s, {SectGbk("推举") + "ann" + SectGbk("当掌门，其得票数：") + "6"}},
      {31, Bytes().u32(501).u8(6).u8(0).s, {SectGbk("推举失败")}},
      {41, Bytes().u32(501).u8(0).u16(8).s, {"ann" + SectGbk("同意你创派，目前累积票数：") + "8"}},
      {47, Bytes().u32(501).u32(250).s, {"ann" + SectGbk("捐给门派") + "250" + SectGbk("钱两")}},
      // Cut short: the handling stops where the body ends.
      {2, Bytes().u8(1).s, {}},
      {26, Bytes().u8(2).u16(1).s, {}},
      {31, Bytes().u32(501).u8(6).s, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Say(c.sub, c.body), c.notices) << int(c.sub) << " " << testsupport::Hex(c.body);
}

TEST_F(SectMessages, MembershipLeadersAndTheOwnRole) {
  // The own role joins as a probationer, then becomes formal.
  EXPECT_EQ(Say(10, Bytes().u32(own_).u16(kSect).s),
            (std::vector<std::string>{"me" + SectGbk("已经成为青城门派")}));
  EXPECT_EQ(qel_Role1->GetFactionId(), kSect);
  EXPECT_EQ(qel_Factions->FProbation, 1);
  Say(35, Bytes().u32(own_).u16(kSect).s);
  EXPECT_EQ(qel_Factions->FProbation, 0);
  // Another player joins and leaves.
  Say(10, Bytes().u32(501).u16(kSect).s);
  const Tqel_Player* ann = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(501));
  EXPECT_EQ(ann->FFactionId, kSect);
  EXPECT_EQ(ann->GetFactionName(), SectGbk("青城"));
  // The leader hands over: the own sect hears of it.
  EXPECT_EQ(Say(4, Bytes().u32(500).u32(501).u16(kSect).s),
            (std::vector<std::string>{"lead" + SectGbk("将掌门位置让给") + "ann"}));
  EXPECT_EQ(Sect().FLeader, 501);
  // Officers: eight places; the ninth and a player not listed change nothing.
  Bytes officers;
  for (int i = 0; i < 10; ++i) officers.u32(i == 2 ? 999 : 501);
  Say(46, officers.s);
  EXPECT_EQ(Sect().FOfficers[0], 501);
  EXPECT_EQ(Sect().FOfficers[2], 0);
  // Two expelled in one message; a record cut short ends it.
  EXPECT_EQ(Say(45, Bytes().u32(501).str8("ann").u32(own_).str8("me").u32(500).u8(9).s),
            (std::vector<std::string>{"ann" + SectGbk("已经被门派开除"), "me" + SectGbk("已经被门派开除")}));
  EXPECT_EQ(ann->FFactionId, 0);
  // Reason 1 keeps the sect and clears its leader.
  qel_Role1->SetFactionId(kSect);
  EXPECT_EQ(Say(21, Bytes().u16(kSect).u8(1).s), (std::vector<std::string>{SectGbk("掌门人被罢免成功")}));
  EXPECT_GE(qel_Factions->IndexOfFaction(kSect), 0);
  EXPECT_EQ(Sect().FLeader, 0);
  // Reason 3 dissolves it; the own sect id goes.
  EXPECT_EQ(Say(21, Bytes().u16(kSect).u8(3).s),
            (std::vector<std::string>{SectGbk("门派被解散，因为门下无弟子")}));
  EXPECT_LT(qel_Factions->IndexOfFaction(kSect), 0);
  EXPECT_EQ(qel_Role1->GetFactionId(), 0);
}

TEST_F(SectMessages, AnUnlistedOwnRoleJoinsWithoutANotice) {
  qel_Players->RemovePlayer(own_);
  EXPECT_TRUE(Say(10, Bytes().u32(own_).u16(kSect).s).empty());
  EXPECT_EQ(qel_Factions->FProbation, 1);
}

}  // namespace

namespace {

TEST_F(SectMessages, FoundingSupportIsAskedWithACountdown) {
  Say(38, Bytes().u32(999).s);
  EXPECT_FALSE(qel_MorvOKCancelForm->FAsking) << "a founder not listed asks nothing";
  Say(38, Bytes().u32(500).s);
  ASSERT_TRUE(qel_MorvOKCancelForm->FAsking);
  EXPECT_EQ(qel_MorvOKCancelForm->FPrompt.Text, "lead" + SectGbk("要求你要不要支持创派"));
  EXPECT_TRUE(qel_MorvOKCancelForm->FShowCountdown);
  EXPECT_EQ(qel_MorvOKCancelForm->FInitial, 60);
  Sent();
  qel_MorvOKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(161).u8(32).u32(500).u8(1).s});
  Say(38, Bytes().u32(500).s);
  qel_MorvOKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(161).u8(32).u32(500).u8(0).s});
}

TEST_F(SectMessages, EnoughVotesAskTheNewSectsName) {
  EXPECT_EQ(Say(39, Bytes().u16(9).s), std::vector<std::string>{SectGbk("同意你的票数不足，无法创派")});
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  EXPECT_EQ(Say(39, Bytes().u16(10).s),
            std::vector<std::string>{SectGbk("同意你的票数有") + "10" + SectGbk("票，恭喜你可以创派了")});
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 8);
  Sent();
  // Empty: asked again; a sect's own name: refused; then sent.
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Notices().back(), SectGbk("门派名称不能空白"));
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText(SectNames.At(1));
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Notices().back(), SectGbk("请输入适用名称"));
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16) << "the limit goes back";
  Say(39, Bytes().u16(12).s);
  qel_TextInputForm->FEditor->SetText(SectGbk("新门派"));
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(161).u8(1).raw(SectGbk("新门派")).s});
  EXPECT_TRUE(Say(39, std::string()).empty()) << "cut short";
}

TEST_F(SectMessages, TheSectByteIsKept) {
  Say(51, Bytes().u8(7).s);
  EXPECT_EQ(qel_OwnSectByte, 7);
  Say(51, std::string());
  EXPECT_EQ(qel_OwnSectByte, 7) << "cut short changes nothing";
  Say(9, Bytes().u8(1).s);
  EXPECT_EQ(qel_OwnSectByte, 7);
  Say(36, Bytes().u8(0).u8(0).u8(0).u8(4).s);
  EXPECT_EQ(qel_OwnSectByte, 4) << "sub-code 36's fourth byte";
}

}  // namespace
