// The storage keeper's and the porter's window as play opens them: the
// keeper's message, the porter menu's choices, clicks on the bag grid and
// the server's fee answer, with the requests checked against their byte
// figures and the porter's set-up ending hired or cancelled.
#include "features/economy/storage/porter_storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/high_level_skill.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPorterCloth = 41060;
constexpr uint16_t kPorterTea = 31001;

class PorterStorageTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kPorterCloth, 20, 0, "cloth");
    Item(kPorterTea, 20, 0, "tea");
    qel_Role1->FMoney = 100000;
    ASSERT_NE(qel_HighLevelSkill, nullptr);
    Porter().ClearPorter();
    Porter().FPorterMode = 0;
    Porter().FOwnsSafeBox = 0;
  }
  void TearDown() override {
    if (Tquov_SaveStuffForm* w = PorterStorageWindow()) w->Close();
    qel_MenuHandler->ProcessQueues();
    Porter().ClearPorter();
    Porter().FPorterMode = 0;
    ItemUseFixture::TearDown();
  }
  static Tquov_HighLevelSkill& Porter() { return *qel_HighLevelSkill; }
  Tquov_SaveStuffForm& Window() {
    Tquov_SaveStuffForm* w = PorterStorageWindow();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  void ShowBagOf(uint16_t code) { Window().SelectTab(Tqel_Role::BagOfItem(code)); }
  Tdosk_ItemImageForStrongBox& Slot(int i) { return *Window().FSlots[static_cast<size_t>(i)]; }
  void Number(int32_t n) {
    ASSERT_TRUE(qel_TextInputForm->FNumberAnswer);
    auto answer = qel_TextInputForm->FNumberAnswer;
    qel_TextInputForm->FNumberAnswer = nullptr;
    answer(n >= 0, n);
  }
  // The request bytes before the link's serial and check byte.
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& s : Sent()) out.push_back(s.substr(0, n));
    return out;
  }
  static std::string Fee39(uint16_t code, uint16_t value, uint8_t grade) {
    return Bytes().u8(153).u8(39).u16(code).u16(value).u8(grade).s;
  }
};

TEST_F(PorterStorageTest, TheKeeperAsksTheFeeThenTheNumberAndSplitsItOverTheGrades) {
  Give(kPorterCloth, 7, 3, 0, 12);
  Give(kPorterCloth, 9, 5, 0, 5);
  Dispatch(185, Bytes().u8(40).s);
  Tquov_SaveStuffForm& w = Window();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FMode, Tquov_SaveStuffForm::kKeeperMode);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  ShowBagOf(kPorterCloth);
  // A right click asks the fee at the lowest grade held.
  Slot(0).RightMouseDown({}, 0, 0);
  EXPECT_EQ(Heads(7), std::vector<std::string>{Fee39(kPorterCloth, 7, 3)});
  AnswerStorageFee(kPorterCloth, 10);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("您将存入cloth  请输入数量 1..17"));
  Number(14);
  EXPECT_EQ(Question(), G("cloth 此物品储存的费用共要140元请问您愿意储存吗"));
  Yes();
  EXPECT_EQ(Heads(14), std::vector<std::string>{Bytes()
                                                    .u8(153)
                                                    .u8(37)
                                                    .u16(kPorterCloth)
                                                    .u16(7)
                                                    .u8(3)
                                                    .u8(12)
                                                    .u16(kPorterCloth)
                                                    .u16(9)
                                                    .u8(5)
                                                    .u8(2)
                                                    .s});
  EXPECT_TRUE(w.Visible);

  // More than held or than one byte carries is refused at the prompt.
  Slot(0).RightMouseDown({}, 0, 0);
  Sent();
  AnswerStorageFee(kPorterCloth, 10);
  Number(18);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您没有那么多 cloth 请重新输入")});
  EXPECT_EQ(Question(), "");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w) << "the window is modal again";
}

TEST_F(PorterStorageTest,
       OnePieceShowsItsFeeAndAShortPurseClosesTheWindowWithoutTouchingThePorter) {
  Give(kPorterCloth, 7, 3, 0, 2);
  Dispatch(185, Bytes().u8(40).s);
  ShowBagOf(kPorterCloth);
  Slot(1).MouseDown({}, 0, 0);
  EXPECT_EQ(Heads(7), std::vector<std::string>{Fee39(kPorterCloth, 7, 3)});
  AnswerStorageFee(kPorterCloth, 25);
  EXPECT_EQ(Question(), G("cloth 此物品储存的费用共要25元请问您愿意储存吗"));
  Yes();
  EXPECT_EQ(Heads(8), std::vector<std::string>{
                          Bytes().u8(153).u8(37).u16(kPorterCloth).u16(7).u8(3).u8(1).s});

  // A porter hired earlier keeps working when the keeper's fee is too much.
  Porter().FPorterMode = 1;
  Porter().FPorterTable[0] = {kPorterTea, 0, 1};
  qel_Role1->FMoney = 24;
  Slot(1).MouseDown({}, 0, 0);
  Sent();
  AnswerStorageFee(kPorterCloth, 25);
  Yes();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的钱不够喔")});
  EXPECT_EQ(PorterStorageWindow(), nullptr);
  EXPECT_EQ(Porter().FPorterMode, 1);
}

TEST_F(PorterStorageTest, APorterWithoutGoodsIsCancelledAndTheSafeBoxNeedsRenting) {
  StrongBoxMenuChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你没有保险箱")});
  EXPECT_EQ(PorterStorageWindow(), nullptr);

  Porter().FOwnsSafeBox = 1;
  StrongBoxMenuChoice(2);
  Tquov_SaveStuffForm& w = Window();
  EXPECT_EQ(w.FMode, Tquov_SaveStuffForm::kPorterMode);
  EXPECT_EQ(Porter().FPorterMode, 2);
  // A right click (a number) means nothing to a porter.
  Give(kPorterCloth, 7, 3);
  ShowBagOf(kPorterCloth);
  Slot(0).RightMouseDown({}, 0, 0);
  EXPECT_TRUE(Sent().empty());
  w.FCloseButton->OnPress();
  EXPECT_EQ(Heads(2), std::vector<std::string>{Bytes().u8(158).u8(38).s});
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("脚夫功能已取消"),
                                                     G("脚夫运送物品尚未设定完成 雇用失败")}));
  EXPECT_EQ(Porter().FPorterMode, 0);
  EXPECT_EQ(PorterStorageWindow(), nullptr);
}

TEST_F(PorterStorageTest, APorterTakesUpToThreeKindsAndIsHiredWhenTheWindowCloses) {
  Give(kPorterCloth, 7, 3);
  StrongBoxMenuChoice(1);
  ShowBagOf(kPorterCloth);
  Slot(0).MouseDown({}, 0, 0);
  EXPECT_EQ(Heads(7), std::vector<std::string>{Fee39(kPorterCloth, 7, 3)});
  AnswerStorageFee(kPorterCloth, 10);
  EXPECT_EQ(Question(), G("cloth请问您愿意储存吗"));
  qel_NowTime += 100;
  Yes();
  // Fewer than a stack: the porter's rounds carry it later.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Porter().FPorterTable[0].Item, kPorterCloth);
  EXPECT_EQ(Porter().FPorterStart, qel_NowTime);
  EXPECT_EQ(Porter().PorterMode(), 1);

  // A fourth kind is refused before any question.
  Porter().FPorterTable[1] = {kPorterTea, 0, 1};
  Porter().FPorterTable[2] = {kPorterTea, 0, 2};
  Slot(0).MouseDown({}, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("脚夫要送物品已超过上限3个物品")});
  EXPECT_TRUE(Sent().empty());
  Window().FCloseButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("脚夫运送物品设定完成 雇用成功")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Porter().FPorterMode, 1);
}

TEST_F(PorterStorageTest, AHiredPortersRoundStoresAFullStackInTheStorageOrTheSafeBox) {
  // Request 34 stores (0) code, value, grade and the count 50; request
  // 153/37 carries the same piece and a 16-bit count.
  const struct {
    uint8_t choice;
    std::string request;
  } cases[] = {
      {1, Bytes().u8(34).u8(0).u16(kPorterCloth).u16(7).u8(3).u16(50).s},
      {2, Bytes().u8(153).u8(37).u16(kPorterCloth).u16(7).u8(3).u16(50).s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.choice});
    Porter().FOwnsSafeBox = 1;
    Give(kPorterCloth, 7, 3, 0, 50);
    StrongBoxMenuChoice(c.choice);
    ShowBagOf(kPorterCloth);
    Slot(0).MouseDown({}, 0, 0);
    AnswerStorageFee(kPorterCloth, 10);
    qel_NowTime += 100;
    Yes();
    Window().FCloseButton->OnPress();
    qel_MenuHandler->ProcessQueues();
    Sent();
    TakeNotices();
    // Nothing before five seconds, then the stack on the scene's tick.
    qel_NowTime += 4000;
    qel_SceneCtrl->Tick();
    EXPECT_TRUE(Sent().empty());
    qel_NowTime += 1500;
    qel_SceneCtrl->Tick();
    EXPECT_EQ(Heads(c.request.size()), std::vector<std::string>{c.request});
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("脚夫正在帮你存放东西")});
    Porter().ClearPorter();
    qel_Role1->ClearInventory();
  }
}

TEST_F(PorterStorageTest, APorterNeedsAThousandLeftAfterTheFee) {
  Give(kPorterCloth, 7, 3);
  StrongBoxMenuChoice(1);
  ShowBagOf(kPorterCloth);
  // The porter's question counts the window's total, none before a right
  // click gathers: the fee is 0 and the thousand are what is tested.
  qel_Role1->FMoney = 999;
  Slot(0).MouseDown({}, 0, 0);
  AnswerStorageFee(kPorterCloth, 10);
  Sent();
  Yes();
  EXPECT_EQ(Heads(2), std::vector<std::string>{Bytes().u8(158).u8(38).s});
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("您的钱不够喔"), G("脚夫功能已取消")}));
  EXPECT_EQ(Porter().FPorterMode, 0);
  EXPECT_EQ(Porter().FPorterTable[0].Item, 0);
}

}  // namespace
