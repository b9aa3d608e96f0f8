// The small families through the stage's dispatcher: the prison's rescue
// answers (175/2, 4, 5), an organisation disbanded (133), an item's effect
// over a man (158) and the guest channel's lines (199).
#include "handlers/families/small_families.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/lifeskills/prison_list.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

std::string SmallText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class SmallFamilyLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { notices.push_back(text); }
  void AddChatLine(const std::string& text, uint8_t kind, uint8_t, int32_t speaker) override {
    chat.push_back(text);
    kinds.push_back(kind);
    speakers.push_back(speaker);
  }
  std::vector<std::string> notices, chat;
  std::vector<uint8_t> kinds;
  std::vector<int32_t> speakers;
};

class SmallFamilies : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    GameStageFixture::TearDown();
  }
  SmallFamilyLog log_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(SmallFamilies, ARescueResultTellsItsOutcomeAndAsksForTheListAgain) {
  AddPlayer(41, "Zhang");
  OpenPrisonList(0, 10);  // the city whose prison is map 2446
  ASSERT_NE(zuvy_PureListForm, nullptr);
  zuvy_PureListForm->FRescuedName = "Zhang";
  Sent();
  struct Case {
    uint8_t result;
    bool online;
    std::string notice;  // empty: none
  };
  const Case cases[] = {
      {1, true, SmallText("救人成功_") + "Zhang" + SmallText("，已被送到记录点的衙役处")},
      {2, true, SmallText("银两不足，救人失败！")},
      // Gone offline: the name the list kept when he was picked.
      {3, false, "Zhang" + SmallText("不在线上，救人失败！")},
      {9, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.result));
    log_.notices.clear();
    if (!c.online) qel_Players->RemovePlayer(41);
    Dispatch(175, Bytes().u8(2).u16(0).u32(41).u8(c.result).s);
    if (c.notice.empty())
      EXPECT_TRUE(log_.notices.empty());
    else
      EXPECT_EQ(log_.notices, std::vector<std::string>{c.notice});
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(139).u8(1).u16(2446).s});
    if (!c.online) AddPlayer(41, "Zhang");
  }
  EXPECT_THROW(Dispatch(175, Bytes().u8(2).u16(0).u32(41).s), ERangeError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SmallFamilies, TheRescuedPlayerThanksHisRescuerAndPrisonFiguresChange) {
  AddPlayer(52, "Li");
  Dispatch(175, Bytes().u8(4).u32(52).s);
  EXPECT_EQ(SharedMessageForm().Caption, SmallText("你被") + "Li" + SmallText("搭救出来了，好好谢谢他吧。"));

  Tqel_Man* man = AddMan(60, "c");
  Dispatch(175, Bytes().u8(5).u32(60).u8(0x81).u8(3).s);
  EXPECT_EQ(man->GetBodyFigure(), 0x81);
  EXPECT_EQ(man->GetFigureKind(), 3);
  Dispatch(175, Bytes().u8(5).u32(kOwnId).u8(0x02).u8(4).s);
  EXPECT_EQ(qel_Role1->FBodyFigure, 0x02);
  EXPECT_EQ(qel_Role1->FFigureKind, 4);
  EXPECT_THROW(Dispatch(175, Bytes().u8(5).u32(60).u8(1).s), ERangeError);
}

TEST_F(SmallFamilies, ADisbandedOrganisationLeavesTheListAndItsMembers) {
  AddPlayer(70, "Boss");
  Tqel_Player* member = AddPlayer(71, "m");
  member->FOrgId = 12;
  qel_Orgs->AddOrg(12);
  Dispatch(133, Bytes().u32(70).u16(12).raw("Tigers").s);
  EXPECT_LT(qel_Orgs->IndexOfOrg(12), 0);
  EXPECT_EQ(member->FOrgId, 0);
  EXPECT_EQ(log_.notices, std::vector<std::string>{"Boss" + SmallText("解散了") + "Tigers" + SmallText("组织")});
}

TEST_F(SmallFamilies, AnItemsEffectStartsOnlyOverAManInView) {
  Tqel_Man* man = AddMan(80, "e");
  Dispatch(158, Bytes().u16(40305).u8(0).u8(0).u8(0).u32(81).s);  // not in view
  EXPECT_FALSE(man->FEffectOn);
  Dispatch(158, Bytes().u16(12345).u8(0).u8(0).u8(0).u32(80).s);  // no effect of its own
  EXPECT_FALSE(man->FEffectOn);
  Dispatch(158, Bytes().u16(40305).u8(0).u8(0).u8(0).u32(80).s);
  EXPECT_TRUE(man->FEffectOn);
  EXPECT_THROW(Dispatch(158, Bytes().u16(40305).u8(0).u32(80).s), ERangeError);
}

TEST_F(SmallFamilies, GuestChatLinesNameTheSenderOrTheSystem) {
  Dispatch(199, Bytes().u8(0).u32(0).raw("ABC").s);
  Dispatch(199, Bytes().u8(0).u32(1234).raw("hi").s);
  Dispatch(199, Bytes().u8(0).u32(0xFFFFFFFF).raw("no").s);  // a negative sender adds nothing
  EXPECT_EQ(log_.chat, (std::vector<std::string>{SmallText("<客>系统: ") + "ABC",
                                                 SmallText("<客>") + "1234: hi"}));
  EXPECT_EQ(log_.kinds, (std::vector<uint8_t>{7, 7}));
  EXPECT_EQ(log_.speakers, (std::vector<int32_t>{0, 1234}));
  EXPECT_THROW(Dispatch(199, Bytes().u8(0).u16(1).s), ERangeError);
}

TEST_F(SmallFamilies, ABattleStartHidesTheShownPrisonList) {
  AddPlayer(41, "Zhang");
  OpenPrisonList(0, 10);
  Dispatch(175, Bytes().u8(1).u16(0).u32(41).u32(5).s);
  ASSERT_NE(zuvy_PureListForm, nullptr);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(zuvy_PureListForm->Visible);
  StartBattle(1);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(zuvy_PureListForm->Visible);
  FreeBattleState();
  Zarn().FOpponent = 0;
}

}  // namespace
