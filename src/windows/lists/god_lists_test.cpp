// The guardian gods' lists: the two charm lists built from the slots, the
// requests of each choice, the confirmations and the level's ceiling.
#include "windows/lists/god_lists.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/guardian_gods.h"

namespace {

std::string GodG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class GodLists : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    qel_GuardianGods = TGuardianGods{};
  }
  void TearDown() override {
    qel_GuardianGods = TGuardianGods{};
    ChoiceListsFixture::TearDown();
  }
};

TEST_F(GodLists, OnlyOccupiedSlotsAreListedWithTheirSlotAsKey) {
  qel_GuardianGods.Slots[1] = TGuardianGod{.Kind = 3, .Level = 9, .Devotion = 45, .Flower = 2};
  ShowGodDevotionList();
  ASSERT_EQ(List().FLines, std::vector<std::string>{GodG("哪  咤") + "    45/100"});
  EXPECT_EQ(List().FLineTags, std::vector<int32_t>{2});
  EXPECT_EQ(List().FHeader1, GodG(" 守护神    虔诚度"));
  OnGodDevotionChosen(List(), 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 AC A4 91 02"});
  qel_GuardianGods = TGuardianGods{};
  ShowGodLevelList();
  EXPECT_TRUE(List().FShown);
  EXPECT_TRUE(List().FLines.empty());
}

TEST_F(GodLists, TheLevelCharmStopsAtTen) {
  qel_GuardianGods.Slots[0] = TGuardianGod{.Kind = 1, .Level = 9};
  qel_GuardianGods.Slots[1] = TGuardianGod{.Kind = 7, .Level = 10};  // a kind past the table
  ShowGodLevelList();
  EXPECT_EQ(List().FLines, (std::vector<std::string>{GodG("二郎神") + "    9/10", "    10/10"}));
  OnGodLevelChosen(List(), 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 AC DA 91 01"});
  OnGodLevelChosen(List(), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GodG("守护神等级已达上限")});
  OnGodLevelChosen(List(), 3);  // past the list
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GodLists, OfferingsAndFlowersGoToTheCurrentSlot) {
  qel_GuardianGods.Current = 2;
  List().FLineTags = {44093, 44091};
  OnGodOfferChosen(List(), 2);
  OnGodOfferChosen(List(), 3);
  OnGodFlowerChosen(List(), 9);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 8D 3B AC 02", "31 8E 41 91 02"}));
}

TEST_F(GodLists, ConfirmedChoicesSendTheLinesSlot) {
  struct Case {
    void (*chosen)(TMorv_Form&, int32_t);
    const char* hex;
  };
  const Case cases[] = {{&OnGodEnshrineChosen, "31 94 01 02"},
                        {&OnGodRecallChosen, "31 94 02 02"},
                        {&OnGodDismissChosen, "31 95 02"}};
  for (const Case& c : cases) {
    List().FLineTags = {2};
    List().FLineData = {GodG("哪  咤")};
    c.chosen(List(), 1);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, GodG("确定选择「哪  咤」？"));
    qel_OKCancelForm->CancelClick();
    EXPECT_TRUE(Sent().empty());
    c.chosen(List(), 1);
    qel_OKCancelForm->OkClick();
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.hex});
  }
}

}  // namespace
