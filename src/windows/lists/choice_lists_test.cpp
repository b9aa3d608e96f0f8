// The list dialog's reward, travel, item and box handlers with the dialog
// filled as their openers fill it: the bytes each confirmed choice sends
// (against the figures of the features), the refusals in their order, the
// exchange list's tabs and columns, and the crystal and withdrawal steps.
#include <iterator>

#include "features/economy/text_input_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "windows/lists/box_lists.h"
#include "windows/items/item_choice_lists.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/reward_lists.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/travel_lists.h"
#include "scene/scene_ctrl.h"

namespace {

class ChoiceListsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_SceneCtrl->FMapNo = 1000;
    qel_Role1->ClearInventory();
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  // Fills the dialog's tables as the openers do: names, codes, values,
  // grades, and the caller's number.
  TMorv_Form& Filled(std::vector<std::string> names, std::vector<int32_t> codes = {},
                     std::vector<int32_t> values = {}, int32_t caller = 0) {
    TMorv_Form& f = List();
    f.SetBounds(280, 140, 295, 326);
    for (const std::string& n : names) f.AddLine(n);
    f.FLineData = names;
    f.FLineTags = codes;
    f.FLineValues = values;
    f.FContext = caller;
    return f;
  }
  std::string Question() const {
    return qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text : std::string();
  }
  void Yes() { qel_OKCancelForm->OkClick(); }
  void Number(const char* n) {
    qel_TextInputForm->FEditor->SetText(n);
    qel_TextInputForm->OkClick();
  }
};

TEST_F(ChoiceListsTest, RewardChoicesSendTheirBodies) {
  struct TCase {
    void (*chosen)(TMorv_Form&, int32_t);
    int32_t line;
    const char* question;
    std::string body;
  } cases[] = {
      {&OnRebirthRewardChosen, 2, "确定选择「属性提升」", testsupport::B({0x9B, 0x38, 0x08})},
      {&OnRebirthRewardChosen, 3, "确定选择「随机财富」", testsupport::B({0x9B, 0x38, 0x09})},
      {&OnTreasureRewardChosen, 6, "确定选择「随机财富」", testsupport::B({0x9B, 0x38, 0x06})},
      {&OnTreasureRewardChosen, 1, "确定选择「任督丹」", testsupport::B({0x9B, 0x38, 0x01})},
      {&OnIslandChosen, 4, "确定选择「桃花岛」？", testsupport::B({0x31, 0x48, 0x04})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.question);
    TMorv_Form& f = Filled({"a", "b", "c", "d", "e", "f"});
    c.chosen(f, c.line);
    EXPECT_EQ(Question(), G(c.question));
    Yes();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.body});
    EXPECT_TRUE(f.FLineData.empty()) << "the names go with the confirm";
  }
  // The poke-a-prize board sends the line's item.
  TMorv_Form& f = Filled({G("金砖"), G("银砖")}, {40001, 40002});
  OnPokeGrandPrizeChosen(f, 2);
  EXPECT_EQ(Question(), G("确定选择「银砖」？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x45, 0x42, 0x9C})});
}

TEST_F(ChoiceListsTest, ThirdRebirthChecksItsStateAndIsTakenOnce) {
  TMorv_Form& f = Filled({"a", "b", "c"});
  qel_Role1->FMeridianFlow = 0;
  OnRebirthRewardChosen(f, 1);
  Yes();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("尚未舒精活脉")});
  EXPECT_TRUE(Sent().empty());
  qel_Role1->FMeridianFlow = 1;
  // The rebirth asks for a mastered special art, a sect art and an ultimate
  // art; one of them short of its level refuses it.
  const struct {
    uint16_t art, level;
  } arts[] = {{5503, 350}, {4026, 138}, {4247, 269}};
  for (size_t i = 0; i < std::size(arts); ++i) {
    qel_Role1->FKongfu[i].KongfuId = arts[i].art;
    qel_Role1->FKongfu[i].Level = arts[i].level;
  }
  OnRebirthRewardChosen(f, 1);
  Yes();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("条件不足")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 0);
  qel_Role1->FKongfu[2].Level = 270;
  OnRebirthRewardChosen(f, 1);
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x9B, 0x38, 0x07})});
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 1);
  OnRebirthRewardChosen(f, 1);
  Yes();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("选项不符,你已完成人物三转")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceListsTest, PuppetsAndToolGroups) {
  PlayAnOrdinaryRole();
  Item(58521, 30, 0, "木偶");
  Give(58521);
  TMorv_Form& f = Filled({"1", "2", "3"}, {}, {}, 0);
  OnPuppetChosen(f, 3);
  EXPECT_EQ(Question(), G("确定选择「三级练功木偶」"));
  Yes();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11) << "the puppet is used";
  ASSERT_GE(sent[1].size(), 20u);
  EXPECT_EQ(sent[1].substr(0, 11), testsupport::B({48, 0, 0, 0, 0, 1, 1, 0, 3, 0, 0}));
  EXPECT_EQ(sent[1].substr(11, 4), testsupport::B({0xF7, 0x2E, 0, 0})) << "battle 12023";
  EXPECT_EQ(f.FContext, 0);
  // Without the puppet's entry nothing is used or sent; the names still go.
  TMorv_Form& g = Filled({"1", "2", "3"}, {}, {}, -1);
  OnPuppetChosen(g, 3);
  Yes();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(g.FLineData.empty());

  for (uint16_t code : {45322, 45323, 45324}) Item(code, 30, 0, "钳");
  OnToolGroupChosen(Filled({"a", "b"}), 2);
  EXPECT_EQ(Question(), G("确定要兑换钳,钳,钳?"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0xA3, 18, 0x7F, 0xE3, 0, 0, 200, 4})});
}

TEST_F(ChoiceListsTest, TravelMemoryMenus) {
  TMorv_Form& f = Filled({"1", "2"});
  OnPlaceArtChoice(f, 1);
  EXPECT_EQ(Question(), G("您想记忆这个地点吗？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x99, 0x1F, 0x00})});
  qel_SceneCtrl->FMapNo = 11250;
  OnPlaceArtChoice(f, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无法记忆这个地点")});
  OnRememberSlotChosen(f, 4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无法记忆这个地点")});
  EXPECT_TRUE(Sent().empty());

  // The lightness art: place lines only while it is in use; no travel
  // from map 11250, but remembering opens the list.
  TMorv_Form& art = Filled({std::string("\x00\x00\x00\x00\x00\x00\xE8\x03\x0A\x00\x14\x00", 12)});
  OnLightnessArtMenuChoice(art, 3);
  EXPECT_TRUE(TakeNotices().empty()) << "another art in use";
  // The server puts art 1305 into the light-foot slot (7).
  Dispatch(110, std::string("\x07\x19\x05", 3));
  OnLightnessArtMenuChoice(art, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此场景无法使用此物品")});
  OnLightnessArtMenuChoice(art, 2);
  EXPECT_EQ(List().FTitle, G("记忆此地"));
  // Map 1000 has its own fixed name in this list.
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"1." + G("无纪录"),
                                                     "2." + G("野外1") + "         X:10    Y:20    "}));
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{0, 1000}));

  qel_SceneCtrl->FMapNo = 1000;
  OnTravelSlotChosen(f, 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x99, 0x20, 0x07})});
  EXPECT_EQ(qel_Role1->FMemorySlot, 7);
  OnRememberSlotChosen(f, 11);
  EXPECT_FALSE(qel_OKCancelForm->FAsking) << "slots are 1..10";
}

// The travel scroll asks for the place in the dialog with the six place
// categories; while that dialog asks someone else, the scroll is not used.
TEST_F(ChoiceListsTest, TheTravelScrollAsksThePlaceInThePlacesDropDown) {
  Item(48022, 30);
  Give(48022);
  UseFromCell(48022);
  TakeNotices();
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(qel_MorvTextInputForm->FKind, TDropDownKind::Places);
  EXPECT_EQ(qel_MorvTextInputForm->FPrompt, G("请选择欲到达之地点"));
  EXPECT_FALSE(qel_TextInputForm->FAsking) << "not the plain dialog";
  TMorv_TextInputForm* first = qel_MorvTextInputForm;
  UseFromCell(48022);
  EXPECT_EQ(qel_MorvTextInputForm, first);
  first->CancelClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceListsTest, ExchangeTabsAndColumns) {
  Item(30001, 34, 0, "铁矿");
  Item(30002, 45, 0, "木材");
  Item(30003, 3, 0, "长剑");
  // Records: item, count per exchange, points, number left.
  auto rec = [](uint16_t code, uint8_t count, uint16_t points, uint16_t left) {
    return testsupport::B(
        {code & 0xFF, code >> 8, count, points & 0xFF, points >> 8, left & 0xFF, left >> 8});
  };
  TMorv_Form& f = Filled({});
  f.FTabItems = rec(30001, 1, 120, 5) + rec(30003, 1, 9, 9) + rec(30002, 3, 80, 12) + "\x01\x75";
  FillExchangeTab(f, 4);
  ASSERT_EQ(f.FLines.size(), 2u) << "kinds 34 and 45; the part record is ignored";
  char want[128];
  std::snprintf(want, sizeof want, "%-20s%8s/1%s%13s", ("1." + G("铁矿")).c_str(),
                ("120" + G("点")).c_str(), G("个").c_str(), "5");
  EXPECT_EQ(f.FLines[0], want);
  std::snprintf(want, sizeof want, "%-20s%8s/3%s%12s", ("2." + G("木材")).c_str(),
                ("80" + G("点")).c_str(), G("个").c_str(), "12");
  EXPECT_EQ(f.FLines[1], want);
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{30001, 30002}));
  FillExchangeTab(f, 1);
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{30003});

  // Buying: 300 carried entries are too many.
  for (int i = 0; i < 300; ++i) Give(30003);
  OnExchangeItemChosen(f, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间不足")});
  qel_Role1->ClearInventory();
  OnExchangeItemChosen(f, 1);
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x3E, 0x33, 0x75})});
}

TEST_F(ChoiceListsTest, EliminationKeepsOneOfAKind) {
  TMorv_Form& f = Filled({G("铁矿"), G("木材")}, {1, 5}, {30001, 30002});
  OnEliminateItemChosen(f, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("身上物品数量不可小于1")});
  OnEliminateItemChosen(f, 2);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_NE(qel_TextInputForm->FPrompt.Text.find(G("请输入数量 1..4")), std::string::npos);
  OnEliminateQuantity(f, true, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数量")});
  EXPECT_TRUE(Sent().empty());
  OnEliminateQuantity(f, true, 4);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x5D, 0x32, 0x75, 4, 0})});
}

TEST_F(ChoiceListsTest, CrystalsAndMaterials) {
  Item(30001, 34, 0, "铁矿");
  Item(44078, 30, 0, "紫晶");
  Item(44080, 30, 0, "蓝晶");
  Item(37137, 30, 0, "水晶锤");
  for (uint16_t v = 0; v <= 12; ++v) Give(37137, v);  // entry n holds value n
  TMorv_Form& f = Filled({G("紫晶")}, {44078}, {2}, 12);
  OnCrystalSourceChosen(f, 1);
  Yes();
  EXPECT_EQ(List().FContext, 4407812) << "the source's digits, then the hammer's entry";
  ASSERT_EQ(List().FLineTags.size(), 11u);
  List().FLineData[4] = G("蓝晶");
  OnCrystalTargetChosen(List(), 5);
  EXPECT_EQ(Question(), G("确定选择「蓝晶」？"));
  Yes();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11);
  EXPECT_EQ(sent[0].substr(1, 4), testsupport::B({0x11, 0x91, 12, 0})) << "bag entry 12 used";
  EXPECT_EQ(sent[1], testsupport::B({0x31, 0x7E, 0x2E, 0xAC, 0x30, 0xAC}));

  TMorv_Form& m = Filled({G("铁矿")}, {30001}, {7});
  OnMaterialStoreChosen(m, 1);
  // The number is judged before the answer, so a cancel hears it too.
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数字")});
  OnMaterialStoreQuantity(m, false, 3);
  EXPECT_TRUE(TakeNotices().empty()) << "a cancelled right number stores nothing";
  EXPECT_TRUE(Sent().empty());
  OnMaterialStoreQuantity(m, true, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数字")});
  OnMaterialStoreQuantity(m, true, 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x6A, 0, 0x31, 0x75, 7, 0})});
}

TEST_F(ChoiceListsTest, WithdrawalsCountTheHeldItems) {
  Item(30001, 18, 0, "铁矿");
  // The server lists box kind 1: three of the ore (value 2, grade 100).
  Dispatch(169, testsupport::B({177, 1, 0x31, 0x75, 2, 0, 100, 3, 0}));
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  for (int i = 0; i < 300; ++i) Give(30001);
  f.OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间不足")});
  EXPECT_TRUE(Sent().empty());
  qel_Role1->RemoveItemCount(30001, 0, 1);
  f.OnLineClick(1);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{testsupport::B({0x31, 0x78, 1, 0x31, 0x75, 2, 0, 100, 1})});
  qel_Role1->ClearInventory();

  f.OnLineRightClick(1);
  EXPECT_FALSE(f.FHighlight);
  Number("5");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您没有那么多 铁矿 请重新输入")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(f.FHighlight);
  f.OnLineRightClick(1);
  Number("2");
  EXPECT_EQ(Sent(),
            std::vector<std::string>{testsupport::B({0x31, 0x78, 1, 0x31, 0x75, 2, 0, 100, 2, 0})});
}

}  // namespace
