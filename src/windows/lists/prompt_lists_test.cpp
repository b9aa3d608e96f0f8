// The prompt handlers on a list-choice dialog filled by hand as the prompt
// builder fills it; the raw requests against their byte layouts.
#include "windows/lists/prompt_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/lists/list_choice_support.h"
#include "net/qel_commute.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace {

class PromptList : public GameStageFixture {
 protected:
  void Answer(bool ok) {
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
  TMorv_Form form;
};

TEST_F(PromptList, PrizeItemsSendThePrizeThenTheChoice) {
  form.FContext = 7;
  ConfirmPrizeItem(form, 2);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x32\x07", "\x31\x34\x02"}));
  ConfirmPrizeItem2(form, 1);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x32\x01", 3), "\x31\x34\x01"}));
  ConfirmPrizeItem(form, 3);  // only two choices
  ConfirmPrizeItem(form, 1);
  Answer(false);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PromptList, WeaponClassAndBurstArts) {
  ConfirmWeaponClass(form, 6);
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x35\x06"});
  form.AddLine("1.art one");
  form.AddLine("2.art two");
  form.FLineTags = {0x0102, 0x0304};
  form.FContext = 0x0A0B;
  ConfirmBurstArt(form, 2);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x36\x0B\x0B\x0A", "\x31\x38\x04\x03\x0B\x0A"}));
  ConfirmBurstArtSlot(form, 1);
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x74\x02\x01\x0B\x0A"});
  ConfirmBurstArtSlot(form, 3);  // no such line
  EXPECT_TRUE(Sent().empty());
}


class PromptChoices : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    qel_Players->FChampions[0] = 0;
    qel_Role1->FPets = {};
    qel_Role1->FPetIndex = 0;
    ChoiceListsFixture::TearDown();
  }
  void Answer(bool ok) {
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
  std::string G(const char* utf8) { return listchoice::Gbk(utf8); }
  TMorv_Form form;
};

TEST_F(PromptChoices, APrizeIsSentUnlessTheServersTopThreeChooseItsMaking) {
  Item(13101, "Blade");
  ConfirmPrize(form, 4);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定选择「") + "Blade" + G("」"));
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 32 04"});
  qel_Players->FChampions[0] = kOwnId;
  ConfirmPrize(form, 4);
  Answer(true);
  EXPECT_TRUE(Sent().empty()) << "the second step's list asks first";
  qel_OKCancelForm->FPrompt.Text.clear();
  ConfirmPrize(form, 11);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, "") << "ten prizes";
}

TEST_F(PromptChoices, EachQPetActionUsesTheScrollOnlyWhenItsTestsPass) {
  Tqel_Role& r = *qel_Role1;
  const auto choose = [&](int line) {
    ConfirmPetMenu(form, line);
    Answer(true);
    return std::pair{TakeNotices(), SentHex()};
  };
  using Result = std::pair<std::vector<std::string>, std::vector<std::string>>;
  r.FMoney = 400;
  EXPECT_EQ(choose(2), (Result{{G("目前无Q宝跟随,无法使用此指令")}, {}}));
  EXPECT_EQ(choose(4), (Result{{G("目前无Q宝可供领取")}, {}}));
  // A pet follows (record 1), another is in care (record 2).
  r.FPetIndex = 1;
  r.FPets[1].Kind = 52001;
  r.FPets[1].State = 2;
  r.FPets[2].Kind = 52002;
  r.FPets[2].State = 1;
  EXPECT_EQ(choose(1), (Result{{G("身上已有一只Q宝,无法再购买,请先寄养")}, {}}));
  EXPECT_EQ(choose(2), (Result{{G("银两不足,无法使用此功能")}, {}}));
  EXPECT_EQ(choose(4), (Result{{G("身上已有一只Q宝,无法再领取,请先寄养")}, {}}));
  r.FPets[1].Money = 5;
  EXPECT_EQ(choose(3), (Result{{G("目前Q宝还有金钱或物品,无法寄养")}, {}}));
  r.FPets[1].Money = 0;
  r.FMoney = 1000;
  const std::vector<std::string> heal = choose(2).second;
  EXPECT_FALSE(heal.empty()) << "the heal request";
  const std::vector<std::string> goods = choose(5).second;
  ASSERT_FALSE(goods.empty()) << "the store is asked for";
  EXPECT_EQ(goods.back().substr(0, 8), "09 91 00") << "store 145";
  ConfirmPetMenu(form, 6);
  Answer(false);
  EXPECT_TRUE(Sent().empty());
}

// While the server shows the following pet away (183 sub-code 40 names
// its owner), healing, leaving it in care and resting are refused with
// their own texts and the scroll is not used.
TEST_F(PromptChoices, APetThatIsOutIsNeitherHealedNorLeftInCareNorRested) {
  Tqel_Role& r = *qel_Role1;
  r.FMoney = 5000;
  r.FPets[1].Kind = 52001;
  r.FPets[1].State = 1;
  Dispatch(183, std::string("\x0E\x01", 2));
  ASSERT_NE(OwnMan()->FPet, nullptr);
  Dispatch(183, testsupport::Bytes().u8(40).u32(kOwnId).u16(52001).s);
  ASSERT_TRUE(OwnMan()->FPet->FOut);
  const std::pair<int, const char*> cases[] = {
      {2, "目前Q宝外出,无法治疗"}, {3, "目前Q宝外出,无法寄放Q宝"}, {6, "目前Q宝外出,无法休息"}};
  for (const auto& [line, text] : cases) {
    ConfirmPetMenu(form, line);
    Answer(true);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(text)}) << line;
    EXPECT_TRUE(Sent().empty()) << line;
  }
  Dispatch(183, testsupport::Bytes().u8(41).u32(kOwnId).u16(52001).s);
  ConfirmPetMenu(form, 6);
  Answer(true);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(Sent().empty()) << "the rest request once it is back";
}

TEST_F(PromptChoices, NicknameAndRename) {
  NicknameMenuChoice(form, 1);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入新的外号"));
  qel_TextInputForm->CancelClick();
  NicknameMenuChoice(form, 2);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("确定选择「更改名称」(确认后,将扣除游戏点数100点)"));
  qel_TextInputForm->CancelClick();
  qel_TextInputForm->FPrompt.Text.clear();
  qel_Commute->FUseReconnectSocket = true;
  NicknameMenuChoice(form, 2);
  qel_Commute->FUseReconnectSocket = false;
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, "") << "no renaming on the reconnect link";
}

TEST_F(PromptChoices, AForgottenAttributeSendsTheWeaponWordAndTheAttribute) {
  qel_Role1->FWorn[6].ItemCode = 15901;
  qel_Role1->FWorn[6].Value = 0x0A0B;
  form.AddLine("a");
  form.AddLine("b");
  form.FLineData = {"att", "def"};
  form.FLineTags = {3, 14};
  ConfirmForgetAttribute(form, 2);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定选择「") + "def" + G("」？"));
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 76 0B 0A 0E 00"});
}

}  // namespace
