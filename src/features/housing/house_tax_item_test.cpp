// The house tax paid with the tax item: using the item asks for the own
// houses, and the house chosen in the list is paid with the item when the
// money covers twelve times its tax and the house's deed is carried; the
// tax command pays in money.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/home_choice_form.h"
#include "gui/qel_menu_handler.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kTaxItem = 63063, kDeed = 40840;
constexpr uint8_t kBag3Kind = 20;
// Lot 3 of village 21001 with a village big house (style 1, tax 20,000):
// its first floor is map 23105, which the deed's value names.
constexpr uint16_t kLand = 21001, kFloor = 23105;
constexpr uint8_t kLot = 3, kStyle = 1;

class HouseTaxItemTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kTaxItem, kBag3Kind, 0, "tax");
    Item(kDeed, kBag3Kind, 0, "deed");
  }
  void TearDown() override {
    DropHomeChoice();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  // A right click on the tax item's cell in the inventory.
  void UseTaxItem() {
    ShowTab(3);
    const BagEntry* entries = qel_Role1->Bag(3);
    for (int k = 0; k < static_cast<int>(Form().FCells.size()); ++k)
      if (entries[k].ItemCode == kTaxItem) return Cell(k).RightMouseDown(0, 0, 0);
    FAIL() << "no cell shows the tax item";
  }
  // The server lists the own lots; the player clicks the first row.
  void ChooseTheHouse() {
    Dispatch(188, Bytes().u8(31).u16(kLand).u8(kLot).u8(kStyle).s);
    ASSERT_NE(qel_HomeChoiceForm, nullptr);
    ASSERT_TRUE(qel_HomeChoiceForm->Visible);
    const int32_t left = qel_HomeChoiceForm->Left, top = qel_HomeChoiceForm->Top;
    qel_HomeChoiceForm->MouseDown({}, left + 20, top + 45 + 5);
    EXPECT_EQ(qel_HomeChoiceForm, nullptr) << "the dialog closes in every case";
  }
  static std::string Query() { return Bytes().u8(158).u8(24).s; }
  static std::string Tax() { return Bytes().u8(158).u8(15).u16(kDeed).u16(kFloor).u8(3).s; }
};

TEST_F(HouseTaxItemTest, TheTaxItemPaysForAHouseWhoseDeedIsCarried) {
  const struct {
    const char* what;
    uint16_t deed;  // 0: none carried
    uint32_t money;
    const char* notice;
    bool paid;
  } cases[] = {
      {"deed and twelve taxes", kFloor, 240000, nullptr, true},
      {"one short of twelve taxes", kFloor, 239999, "你的金钱不足, 缴税失败", false},
      {"the deed of lot 2", 23103, 240000, "房贷尚未缴完前 不用缴税", false},
      {"the deed of the town's lot 3", 24105, 240000, "房贷尚未缴完前 不用缴税", false},
      {"only another house's deed", 0, 240000, "房贷尚未缴完前 不用缴税", false},
  };
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    Give(kDeed, 23001);  // another house's deed comes first
    if (c.deed != 0) Give(kDeed, c.deed);
    Give(kTaxItem);
    qel_Role1->FMoney = c.money;
    TakeNotices();
    UseTaxItem();
    EXPECT_EQ(Sent(), std::vector<std::string>{Query()}) << c.what;
    EXPECT_EQ(qel_CommandForm->FTaxItemFlag, 1) << c.what;
    ChooseTheHouse();
    EXPECT_EQ(qel_CommandForm->FTaxItemFlag, 0) << c.what << ": cleared by the close";
    const std::vector<std::string> sent = Sent();
    if (c.paid) {
      // The item is used from bag 3, then the tax goes.
      ASSERT_EQ(sent.size(), 2u) << c.what;
      EXPECT_EQ(sent[0].substr(0, 5), Bytes().u8(11).u16(kTaxItem).u16(0).s) << c.what;
      EXPECT_EQ(sent[1], Tax()) << c.what;
      EXPECT_TRUE(TakeNotices().empty()) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.what;
    }
  }
}

TEST_F(HouseTaxItemTest, WithoutTheItemsFlagTheTaxIsPaidInMoney) {
  Give(kTaxItem);
  qel_Role1->FMoney = 20001;
  // The item's list finds no house: the flag goes with the notice.
  UseTaxItem();
  Dispatch(188, Bytes().u8(31).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("目前你没有任何房子 无法使用此指令")});
  EXPECT_EQ(qel_CommandForm->FTaxItemFlag, 0);
  Sent();
  // The tax command then pays in money, though the item is carried: more
  // than the tax is enough, the tax alone is not.
  for (uint32_t money : {20001u, 20000u}) {
    qel_Role1->FMoney = money;
    qel_CommandForm->ExecuteNumberedCommand(2023);
    EXPECT_EQ(Sent(), std::vector<std::string>{Query()});
    ChooseTheHouse();
    if (money == 20001u) {
      EXPECT_EQ(Sent(), std::vector<std::string>{Tax()});
    } else {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你的金钱不足, 缴税失败")});
    }
  }
  // The item gone from bag 3 before the list comes: money pays as well.
  qel_Role1->FMoney = 20001;
  UseTaxItem();
  ASSERT_TRUE(qel_Role1->RemoveItem(kTaxItem, 0, 100, kStateIdle));
  Sent();
  ChooseTheHouse();
  EXPECT_EQ(Sent(), std::vector<std::string>{Tax()});
}

}  // namespace
