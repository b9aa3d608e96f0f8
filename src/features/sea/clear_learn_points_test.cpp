// Item 48035 used from the bag: the conversion items of bag 3 decide
// whether the player is asked; yes sends the conversion, no sends nothing.
#include <gtest/gtest.h>

#include <vector>

#include "features/sea/clear_learn_points.h"
#include "gui/qel_menu_handler.h"
#include "windows/items/item_use_fixture.h"

namespace {

class LearnPointConversion : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (int kind = 0; kind < 256 && bag3Kind_ < 0; ++kind)
      if (Tqel_Role::BagOfKind(static_cast<uint8_t>(kind)) == 3) bag3Kind_ = kind;
    ASSERT_GE(bag3Kind_, 0);
    Item(48035, 30, 0, "转换符");
    for (uint16_t code : {58182, 58265, 63524, 40001})
      Item(code, static_cast<uint8_t>(bag3Kind_), 0, "物品");
    OwnMan()->SetBodyFigure(11);
  }
  // The item with the given bag-3 items beside it, used from its cell.
  void Convert(const std::vector<uint16_t>& carried) {
    qel_Role1->ClearInventory();
    Give(48035);
    for (uint16_t code : carried) Give(code);
    TakeNotices();
    Sent();
    UseFromCell(48035);
    qel_MenuHandler->ProcessQueues();
  }
  int bag3Kind_ = -1;
};

TEST_F(LearnPointConversion, OnlyACarriedConversionItemBringsTheQuestion) {
  struct Case {
    const char* what;
    std::vector<uint16_t> carried;
    bool asked;
  } cases[] = {
      {"nothing beside it", {}, false},
      {"another bag-3 item", {40001}, false},
      {"63524 alone", {63524}, true},
      {"58182 twice", {58182, 58182}, true},
      {"58265 among others", {40001, 58265}, true},
  };
  for (const Case& c : cases) {
    if (!Question().empty()) qel_OKCancelForm->CancelClick();
    Convert(c.carried);
    EXPECT_EQ(!Question().empty(), c.asked) << c.what;
    if (c.asked) {
      EXPECT_EQ(Question(), G("确定要转换?")) << c.what;
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("未持有该道具")}) << c.what;
    }
    EXPECT_TRUE(Codes().empty()) << c.what;
    EXPECT_EQ(qel_ClrLearnPt, nullptr) << "the check leaves nothing behind";
  }
}

TEST_F(LearnPointConversion, YesSendsTheConversionAndNoSendsNothing) {
  Convert({63524});
  ASSERT_FALSE(Question().empty());
  TakeNotices();
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("取消转换")});
  EXPECT_TRUE(Sent().empty());
  Convert({63524});
  Yes();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("开始转换")});
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\xA5\x01", 2));
  EXPECT_EQ(qel_Role1->CountItemEntries(63524), 1) << "the server takes the item, not the client";
}

}  // namespace
