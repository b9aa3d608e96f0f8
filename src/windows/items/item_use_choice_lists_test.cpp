// The lists that using an item opens, from the right-click on the bag cell
// to the request the chosen line sends (against the figures of the
// features): the weapon parts' equipment, the skill lists, the ancient
// weapon's attributes, the exchange stone's class items with their delayed
// description, an exchange item's products, and the attribute-point notes.
#include "windows/items/item_use_choice_lists.h"

#include "app/stage_ctrl.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/rules/rules_host.h"

namespace {

constexpr uint16_t kPartItem = 37160;   // the part in bits 8..11 of the value
constexpr uint16_t kStoneItem = 37300;  // the exchange stone
constexpr uint16_t kAttrItem = 44097;   // the ancient weapon's attribute stone
constexpr uint16_t kAncientBlade = 12183;
constexpr uint16_t kExchangeItem = 40000;

class ItemUseChoiceListsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    for (uint16_t c : {kPartItem, kStoneItem, kAttrItem}) Item(c, 30, 0, "stone");
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  void Hover(int32_t line) { List().OnLineHover(line); }
};

TEST_F(ItemUseChoiceListsTest, WeaponPartListsTheEquipmentWithThePartAndSendsTheChoice) {
  Item(34381, 1, 6, "blade");  // bag 1, a code of the part groups
  Item(34488, 12, 5, "coat");  // bag 2, j = 0
  Item(11001, 1, 6, "plain");  // no part group, no sockets
  Give(34381, 0x0300, 90);     // field 3: listed
  Give(34381, 0x00F0, 80);     // another part's field only: not listed
  Give(34488, 0x0100, 70);     // listed
  Give(11001, 0x0F00, 60);     // not equipment for parts
  Give(kPartItem);
  UseFromCell(kPartItem);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请选择武器装备"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{G("blade"), G("coat")}));
  EXPECT_EQ(List().FContext, kPartItem);

  // Hovering a line shows its item once; the same line again keeps the pop-up.
  Hover(1);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(qel_ItemInfoForm1->Visible);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 34488);
  qel_ItemInfoForm1->FCode = 0;
  Hover(1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 0) << "not built again";
  Hover(0);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 34381);

  OnEquipTargetChosen(List(), 2);
  EXPECT_EQ(Question(), G("确定选择「coat」？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        testsupport::B({0xA3, 0x15, 0x28, 0x91, 0xB8, 0x86, 0x00, 0x01, 70})});
  // Lines outside the list's 500 entries ask nothing.
  OnEquipTargetChosen(List(), 0);
  OnEquipTargetChosen(List(), 501);
  EXPECT_EQ(Question(), "");
}

TEST_F(ItemUseChoiceListsTest, SkillListsSendTheirTierByItem) {
  struct TCase {
    int32_t caller;
    int32_t tier;  // FValues of the line
    std::string body;
    bool gradesLeft;
  } cases[] = {
      // Item 28300, line 2 (key 7, extra 5): the figure of the feature.
      {28300, 0, testsupport::B({0x31, 0xA2, 0x07, 0x02, 0x05, 0x8C, 0x6E}), false},
      {28299, 0, testsupport::B({0x31, 0xA2, 0x07, 0x01, 0x00, 0x8B, 0x6E}), true},
      {28301, 0, testsupport::B({0x31, 0xA2, 0x07, 0x03, 0x00, 0x8D, 0x6E}), true},
      {28303, 2, testsupport::B({0x31, 0xA2, 0x07, 0x02, 0x05, 0x8F, 0x6E}), false},
      {28305, 3, testsupport::B({0x31, 0xA2, 0x07, 0x03, 0x00, 0x91, 0x6E}), false},
      {28304, 4, "", false},  // a tier the lists do not have
      {12345, 1, "", true},   // not a skill list
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.caller);
    TMorv_Form& f = List();
    f.SetBounds(280, 140, 295, 326);
    f.AddLine("1");
    f.AddLine("2");
    f.FLineData = {G("甲"), G("乙")};
    f.FLineTags = {3, 7};
    f.FLineValues = {1, c.tier};
    f.FLineValues2 = {0, 5};
    f.FContext = c.caller;
    OnSkillChosen(f, 0);
    EXPECT_EQ(Question(), "");
    OnSkillChosen(f, 2);
    EXPECT_EQ(Question(), G("确定选择「乙」？"));
    Yes();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.body.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.body});
    EXPECT_TRUE(f.FLineData.empty() && f.FLineTags.empty() && f.FLineValues.empty());
    EXPECT_EQ(f.FLineValues2.empty(), !c.gradesLeft);
  }
}

TEST_F(ItemUseChoiceListsTest, AncientWeaponAttributeRefusesUnsetAndTopLevelsAndStaysOpen) {
  ASSERT_TRUE(RulesWorld().WeaponAttribute) << "installed with the handlers";
  Item(kAncientBlade, 1, 6, "ancient");
  qel_Role1->FWorn[6] = WornEntry{kAncientBlade, 0x1234, 100, 0};
  TWeaponAttributeRecord& other = qel_StageCtrl->FItemAttributes[2];
  other = TWeaponAttributeRecord{};
  other.Id = 0x9999;
  other.ItemCode = 15000;
  TWeaponAttributeRecord& own = qel_StageCtrl->FItemAttributes[5];
  own = TWeaponAttributeRecord{};
  own.Id = 0x1234;
  own.ItemCode = kAncientBlade;
  own.Kind1 = 3, own.Amount1 = 0;
  own.Kind2 = 4, own.Amount2 = 10;

  // A weapon that is not an ancient one gets no list.
  qel_Role1->FWorn[6].ItemCode = 11001;
  Give(kAttrItem);
  UseFromCell(kAttrItem);
  EXPECT_FALSE(List().Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("尚未装备上古武器")});
  qel_Role1->FWorn[6].ItemCode = kAncientBlade;
  UseFromCell(kAttrItem);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("上古武器属性"));
  EXPECT_EQ(List().FLines.size(), 2u);
  EXPECT_FALSE(List().FCloseOnClick);

  OnWeaponAttributeChosen(List(), 1);
  OnWeaponAttributeChosen(List(), 2);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("尚未设定武器属性"), G("该属性等级已达上限")}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(List().Visible);

  own.Amount2 = 9;
  OnWeaponAttributeChosen(List(), -1);
  OnWeaponAttributeChosen(List(), 2);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{testsupport::B({0x31, 0x72, 0x34, 0x12, 0x41, 0xAC, 4})});
  EXPECT_FALSE(List().Visible);

  // Without a record of the worn weapon nothing is sent.
  own.Id = 0;
  OnWeaponAttributeChosen(List(), 2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemUseChoiceListsTest, ExchangeStoneListsClassItemsWithADelayedDescription) {
  Item(11186, 1, 6, "first");  // special class 2
  Item(12187, 1, 6, "second");
  Give(11186, 5, 90);
  Item(11001, 1, 6, "plain");
  Give(11001);
  Give(12187, 1000, 80);  // a line that sends nothing
  Give(kStoneItem);
  Form().Open();
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(Form().Visible);
  UseFromCell(kStoneItem);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(List().Visible);
  EXPECT_TRUE(Form().Visible) << "the inventory window stays";
  EXPECT_EQ(List().FTitle, G("stone"));
  ASSERT_EQ(List().FLines, (std::vector<std::string>{G("first"), G("second")}));

  // Moving to the second line within 400 ms leaves the first line's delay.
  qel_ItemInfoForm1->SetVisible(false);
  ArmClassItemInfo(List(), -1);
  EXPECT_FALSE(List().FItemHoverArmed);
  ArmClassItemInfo(List(), 0);
  qel_NowTime += 200;
  ArmClassItemInfo(List(), 1);
  EXPECT_EQ(List().FItemHoverIndex, 0);
  // The dialog shows the pending line's item once the delay has passed,
  // while the mouse stays on a line.
  const int32_t x = List().Left + List().FLineX[0], y = List().Top + List().FTextTop;
  qel_MenuHandler->MouseX = x + 2;
  qel_MenuHandler->MouseY = y + 2;
  qel_NowTime += 250;
  List().PaintAndHitTest(*qel_MenuHandler);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(qel_ItemInfoForm1->Visible);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 11186);

  OnClassItemChosen(List(), 2);
  EXPECT_TRUE(Sent().empty());
  OnClassItemChosen(List(), 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x9F, 0x36, 0xB2, 0x2B, 5, 0, 90})});
  OnClassItemChosen(List(), 0);
  OnClassItemChosen(List(), 301);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemUseChoiceListsTest, ExchangeItemListsItsProductsAndSendsTheLine) {
  ItemRecord& item = Item(kExchangeItem, 30, 0, "voucher");
  item.ItemClass = 1;
  item.ClassParam = 4;
  Item(30001, 30, 0, "ginseng");
  Item(30002, 30, 0, "pearl");
  Item(30003, 30, 0, "jade");
  const uint16_t products[] = {30001, 30002, 30003, 0, 30001};
  for (int i = 0; i < 5; ++i) {
    item.Reserved492[2 * i] = static_cast<uint8_t>(products[i] & 0xFF);
    item.Reserved492[2 * i + 1] = static_cast<uint8_t>(products[i] >> 8);
    item.Reserved492[30 + i] = static_cast<uint8_t>(i + 2);
  }
  Give(kExchangeItem);
  UseFromCell(kExchangeItem);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请选择兑换物品"));
  EXPECT_EQ(List().FLines,
            (std::vector<std::string>{G("ginseng") + "x2", G("pearl") + "x3", G("jade") + "x4"}));
  EXPECT_EQ(List().FExchangeItem, kExchangeItem);
  EXPECT_TRUE(Sent().empty()) << "the list opens instead of the use";
  OnExchangeProductChosen(List(), 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0xA2, 0x33, 0x40, 0x9C, 0x02})});
}

TEST_F(ItemUseChoiceListsTest, AttributePointNoteDrawsAtItsPointForLinesZeroToSix) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  auto inked = [&back] {
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += back.PixelAt(x, y) == 31;
    return n;
  };
  DrawAttributePointInfo(7);
  DrawAttributePointInfo(-1);
  EXPECT_EQ(inked(), 0);
  DrawAttributePointInfo(5);
  EXPECT_NE(texttest::SmallFullAt(back, 333, 320, 31), -1) << "the first character at (333, 320)";
  EXPECT_EQ(back.PixelAt(332, 320), 0);
  qel_BackSurface = saved;
}

}  // namespace
