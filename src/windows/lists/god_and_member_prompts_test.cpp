// The guardian-god prompts and the pick-a-member prompt of the list dialog,
// opened the way play opens them (the dismissal charm used from its bag
// cell, the NPC services' window ask, the member list message while the
// expulsion asked for it), checked on their lines and per-line tables and
// on the request the chosen line sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/effects/npc_service_world.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/items/item_use_fixture.h"
#include "windows/lists/god_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/role/guardian_gods.h"

namespace {

constexpr uint16_t kDismissCharm = 37163;

class GodAndMemberPrompts : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    saved_ = qel_GuardianGods;
    qel_GuardianGods = TGuardianGods{};
    Item(44093, 20, 0, "Incense");
    Item(44091, 20, 0, "Fruit");
    Item(kDismissCharm, 20, 0, "Charm");
  }
  void TearDown() override {
    qel_GuardianGods = saved_;
    ItemUseFixture::TearDown();
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  void God(int slot, uint8_t kind, double enshrined = 0, uint8_t flower = 0) {
    TGuardianGod& g = *qel_GuardianGods.Slot(slot);
    g.Kind = kind;
    g.EnshrinedTime = enshrined;
    g.Flower = flower;
  }
  // What the NPC services ask for when they open a prompt (services 201
  // and 202 ask for kinds 34 and 35).
  void AskPrompt(int32_t kind) {
    ASSERT_TRUE(NpcServiceWorld().OpenWindow);
    EXPECT_TRUE(NpcServiceWorld().OpenWindow(TServiceWindowAsk{"FillChoiceListByPrompt", {0, kind}, {}}));
  }
  static std::string Padded(const std::string& gbk) { return gbk + std::string(20 - gbk.size(), ' '); }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(testsupport::Hex(b));
    return out;
  }

  TGuardianGods saved_;
};

TEST_F(GodAndMemberPrompts, TheShrineListsTakeTheirGodsAndSendTheSlotOfTheConfirmedLine) {
  // Slot 1 at home, slot 2 enshrined: kind 34 (enshrine) and 36 (send
  // away) list the god at home, 35 (call back) the enshrined one.
  God(1, 2);
  God(2, 3, 46000.5);
  struct TCase {
    int32_t kind;
    const char* title;
    const char* god;
    const char* request;
  } cases[] = {
      {34, "确定要寄祀守护神？", "水  神", "31 94 01 01"},
      {35, "确定要请回守护神？", "哪  咤", "31 94 02 02"},
      {36, "确定要送走守护神？", "水  神", "31 95 01"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kind);
    if (c.kind == 36) {
      Give(kDismissCharm);
      UseFromCell(kDismissCharm);
    } else {
      AskPrompt(c.kind);
    }
    ASSERT_TRUE(List().Visible);
    EXPECT_EQ(List().FTitle, G(c.title));
    EXPECT_EQ(List().FPicName, "cwugon1");
    EXPECT_EQ(List().FLines, std::vector<std::string>{Padded(G(c.god))});
    EXPECT_EQ(List().FLineData, std::vector<std::string>{G(c.god)});
    List().OnLineClick(1);
    EXPECT_EQ(Question(), G("确定选择「") + G(c.god) + G("」？"));
    Yes();
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.request});
    List().CloseForm();
  }
}

TEST_F(GodAndMemberPrompts, AGodOfAnUnknownKindIsListedWithoutANameAndTheCharmNeedsAGod) {
  // Without a god the charm goes on to the later stages and opens no list.
  Give(kDismissCharm);
  UseFromCell(kDismissCharm);
  EXPECT_FALSE(List().FShown);
  Sent();
  God(2, 9);
  UseFromCell(kDismissCharm);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FLines, std::vector<std::string>{std::string(20, ' ')});
  EXPECT_EQ(List().FLineTags, std::vector<int32_t>{2});
  List().OnLineClick(2);  // past the list
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GodAndMemberPrompts, OfferingsAndFlowersGoToTheCurrentGod) {
  God(1, 1, 0, 4);
  God(2, 5, 0, 7);
  qel_GuardianGods.Current = 2;
  FillChoiceListByPrompt(0, 32, "");
  EXPECT_EQ(List().FLines, (std::vector<std::string>{Padded("Incense"), Padded("Fruit")}));
  List().CloseForm();  // as the click on the line does before its handler
  List().OnLineClick(2);
  FillChoiceListByPrompt(0, 33, "");
  EXPECT_EQ(List().FTitle, G("确定供花？"));
  EXPECT_EQ(List().FLines, std::vector<std::string>{Padded(G("供花值:7/9"))});
  List().OnLineClick(1);
  // 44091 = 0xAC3B; the flower is item 37185 = 0x9141.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 8D 3B AC 02", "31 8E 41 91 02"}));
  // A current slot that is neither 1 nor 2 leaves the flower list unshown.
  List().CloseForm();
  qel_GuardianGods.Current = 3;
  FillChoiceListByPrompt(0, 33, "");
  EXPECT_FALSE(List().FShown);
}

TEST_F(GodAndMemberPrompts, TheAskedMemberListBecomesTheExpulsionPromptAndKeepsOpen) {
  // Rank 3 "Away", rank 9 "Bo", then a record cut short.
  const std::string ranks = testsupport::B({16, 3, 4, 'A', 'w', 'a', 'y', 9, 2, 'B', 'o', 5, 9, 'c'});
  Dispatch(173, ranks);
  EXPECT_FALSE(List().FShown) << "not asked for: the member window's";
  qel_SceneCtrl->FExpelListAsked = true;
  Dispatch(173, ranks);
  EXPECT_FALSE(qel_SceneCtrl->FExpelListAsked);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("请选取所要「开除」的帮众"));
  EXPECT_EQ(List().FPicName, "lote06");
  EXPECT_EQ(List().FTitleColor, 2113);
  EXPECT_EQ(List().FLineColor, 31);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{G("材3位阶  Away"), G("材9位阶  Bo")}));
  EXPECT_EQ(List().FLineData, (std::vector<std::string>{"Away", "Bo"}));
  EXPECT_FALSE(List().FCloseOnClick);
  List().OnLineClick(1);
  EXPECT_EQ(Question(), G("确定要开除「") + "Away" + G("」"));
  Yes();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"50 00 00 00 00 41 77 61 79"});
  EXPECT_EQ(List().FLineData, std::vector<std::string>{"Bo"});
  EXPECT_TRUE(List().FShown);
}

// The server's god records (169/186): 24 bytes a god, kind at 0, level at
// 1, devotion at 9, offerings at 11, the enshrined time at 12.
TEST_F(GodAndMemberPrompts, TheServersGodRecordsFillTheListsAndAShortOneChangesNothing) {
  const auto god = [](uint8_t kind, uint8_t level, uint8_t devotion, uint8_t offerings,
                      uint64_t timeBits) {
    testsupport::Bytes b;
    b.u8(kind).u8(level);
    for (int i = 0; i < 7; ++i) b.u8(0);  // effects and experience
    b.u8(devotion).u8(0).u8(offerings).i64(timeBits).u32(0);
    return b.s;
  };
  // 46000.5 as a double: 0x40E6761000000000.
  const std::string body = std::string(1, static_cast<char>(186)) + god(1, 3, 40, 2, 0) +
                           god(5, 10, 80, 9, 0x40E6761000000000ULL);
  ASSERT_EQ(body.size(), 49u);
  Dispatch(169, body);
  EXPECT_EQ(qel_GuardianGods.Slots[1].EnshrinedTime, 46000.5);
  EXPECT_EQ(qel_GuardianGods.Slots[1].Flower, 9);
  FillChoiceListByPrompt(0, 35, "");
  EXPECT_EQ(List().FLines, std::vector<std::string>{Padded(G("花  神"))});
  ShowGodLevelList();
  EXPECT_EQ(List().FLines, (std::vector<std::string>{G("二郎神") + "    3/10", G("花  神") + "    10/10"}));
  List().OnLineClick(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("守护神等级已达上限")});
  EXPECT_TRUE(Sent().empty());
  Dispatch(169, body.substr(0, 48));
  EXPECT_EQ(qel_GuardianGods.Slots[0].Level, 3) << "a short body changes nothing";
}

}  // namespace
