// The item description pop-up: placement at the screen edges, the price
// and condition lines, every special family of lines with its colours and
// tops, the requirement lines, indexes out of their tables, and an
// attribute weapon after an item with other lines.
#include "windows/items/item_info_form.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "world/role/role.h"

namespace {

std::string U(const Tqel_FixedLabel* l) {
  return plat::GbkToUtf8(l->Caption);
}

// Item records placed at the top of the table while a test runs.
class PopupItems {
 public:
  ~PopupItems() {
    for (const auto& [code, saved] : saved_) {
      qel_ItemTable[saved.index] = saved.record;
      qel_ItemCodeIndex[code] = saved.oldIndex;
    }
  }
  ItemRecord& Add(uint16_t code, uint8_t kind, const char* name = "item") {
    const uint16_t index = static_cast<uint16_t>(30000 - saved_.size());
    saved_[code] = {index, qel_ItemTable[index], qel_ItemCodeIndex[code]};
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    r.Name.Assign(plat::Utf8ToGbk(name));
    qel_ItemCodeIndex[code] = index;
    return r;
  }

 private:
  struct Saved {
    uint16_t index;
    ItemRecord record;
    uint16_t oldIndex;
  };
  std::map<uint16_t, Saved> saved_;
};

class WeaponHost : public TItemInfoHost {
 public:
  bool FindAttributeWeapon(bool named, uint16_t id, TAttributeWeapon& out) const override {
    if (named || id != 7) return false;
    out = weapon;
    return true;
  }
  std::string WeaponAttributeText(uint8_t kind, uint8_t level) const override {
    return "attr" + std::to_string(kind) + "/" + std::to_string(level);
  }
  TAttributeWeapon weapon;
};

class ItemPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    popup = std::make_unique<Tqel_ItemInfoForm>();
    manager.AddWindow(popup.get());
    role = std::make_unique<Tqel_Role>();
    qel_Role1 = role.get();
  }
  void TearDown() override {
    qel_Role1 = nullptr;
    role.reset();
    manager.SetPopup(nullptr);
    manager.RemoveWindow(popup.get());
    popup.reset();
    qel_MenuHandler = nullptr;
    qel_ItemInfoHost = nullptr;
  }
  void Show(uint16_t code, uint16_t value, uint8_t grade, int32_t price = -1) {
    popup->ShowItemInfo(code, value, grade, 400, 300, price);
  }

  PopupItems items;
  Tqel_MenuHandler manager;
  std::unique_ptr<Tqel_ItemInfoForm> popup;
  std::unique_ptr<Tqel_Role> role;
};

TEST_F(ItemPopup, StaysInsideTheScreenAndBecomesThePopUp) {
  items.Add(1001, 1);
  const struct {
    int32_t x, y, left, top;
  } cases[] = {{790, 590, 464, 292},
               {0, 0, 20, 20},
               {400, 300, 242, 156},
               {-2147483647 - 1, -2147483647 - 1, 20, 20},
               {2147483647, 2147483647, 464, 292}};
  for (const auto& c : cases) {
    popup->ShowItemInfo(1001, 0, 0, c.x, c.y, -1);
    EXPECT_EQ(popup->Left, c.left);
    EXPECT_EQ(popup->Top, c.top);
    EXPECT_EQ(popup->Height, 288);
  }
  EXPECT_EQ(manager.Popup, popup.get());
}

// The stage's pop-up, as the game stage builds it, is what the item grids
// reach through the widgets' interface, until the stage frees it.
TEST(StageItemPopup, TheGridsReachTheStagesPopUpWhileItLives) {
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  PopupItems items;
  items.Add(1001, 1);
  BuildItemInfoForm();
  ASSERT_NE(qel_ItemInfoPopup, nullptr);
  qel_ItemInfoPopup->ShowItemInfo(1001, 0, 0, 400, 300, -1);
  EXPECT_EQ(manager.Popup, qel_ItemInfoForm1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 1001);
  qel_ItemInfoPopup->HideItemInfo();
  EXPECT_EQ(manager.Popup, nullptr);
  FreeItemInfoForm();
  EXPECT_EQ(qel_ItemInfoPopup, nullptr);
  EXPECT_EQ(qel_ItemInfoForm1, nullptr);
  qel_MenuHandler = nullptr;
}

TEST_F(ItemPopup, PricesConditionsAndAttributeLines) {
  ItemRecord& ticket = items.Add(51001, 51);
  ticket.Price = 1000;
  ticket.StandardGrade = 10;
  ItemRecord& blade = items.Add(1002, 1);
  blade.StandardGrade = 5;
  blade.EffectCode1 = 30, blade.EffectValue1 = 5;
  blade.EffectCode2 = 44, blade.EffectValue2 = -3;
  blade.EffectCode3 = 9999, blade.EffectValue3 = 1;  // no name: no line
  blade.Weight = 12;
  const struct {
    uint16_t code;
    uint8_t grade;
    int32_t price;
    const char* priceLine;
    const char* state;
    uint16_t stateColour;
  } cases[] = {
      {51001, 199, -1, "卖价 700 两", "", 0},
      {51001, 0, -1, "价格 1000 两", "", 0},
      {51001, 5, -1, "卖价 350 两", "可使用次数 5", 0x07E0},
      {1002, 5, -1, "", "状况：极佳", 0x07FF},
      {1002, 4, -1, "", "状况：佳", 0x07FF},
      {1002, 3, 80, "价格 80 两", "状况：良好", 0x07E0},
      {1002, 2, -1, "", "状况：普通", 0xFFFF},
      {1002, 1, -1, "", "状况：不佳", 0xFFE0},
      {1002, 0, -1, "", "", 0},
  };
  for (const auto& c : cases) {
    Show(c.code, 0, c.grade, c.price);
    EXPECT_EQ(U(popup->FPriceLabel), c.priceLine) << c.code << "/" << int(c.grade);
    EXPECT_EQ(U(popup->FStateLabel), c.state) << c.code << "/" << int(c.grade);
    if (c.stateColour) {
      EXPECT_EQ(popup->FStateLabel->FontColor, c.stateColour);
    }
  }
  Show(1002, 0, 5);
  EXPECT_EQ(U(popup->FStatLabel1), "臂力 +5");
  EXPECT_EQ(popup->FStatLabel1->FontColor, 0xFFE0);
  EXPECT_EQ(popup->FStatLabel1->Top, 140);
  EXPECT_EQ(U(popup->FStatLabel2), "武攻 -3");
  EXPECT_EQ(popup->FStatLabel2->FontColor, 0x07E0);
  EXPECT_EQ(popup->FStatLabel2->Top, 158);
  EXPECT_EQ(U(popup->FStatLabel3), "");
  EXPECT_EQ(U(popup->FWeightLabel), "重量 12");
  EXPECT_EQ(popup->FWeightLabel->Top, 176);
  EXPECT_EQ(popup->FStateLabel->Top, 194);
}

TEST_F(ItemPopup, FamilyLinesTakeTheirValuesFromTheValueWord) {
  items.Add(20029, 20);
  items.Add(24034, 20);
  items.Add(23045, 40);
  ItemRecord& coach = items.Add(38001, 28);
  (void)coach;
  items.Add(38005, 28);
  ItemRecord& antidote = items.Add(31200, 18);
  antidote.SectNumber = 3;
  antidote.LinkedKongfuId = 2;
  ItemRecord& gem = items.Add(34000, 35);
  gem.DropClass = 11;
  const struct {
    uint16_t code, value;
    uint8_t grade;
    const char* text;
  } cases[] = {
      {20029, 21005, 0, "悟性 +10"},
      {24034, 21105, 0, "悟性 +5"},
      {20029, 21017, 0, ""},
      {23045, 0, 200, "尚未指定召唤对象"},
      {23045, 5, 0, "被召唤人不在线上"},
      // Stations 2 -> 4, three people; station 12 is outside the ten.
      {38001, (4 << 11) | (3 << 8) | (2 << 3), 0, "起站： 扬 州 站|讫站： 大 理 站"},
      {38005, (9 << 11) | (12 << 3), 0, "起站： |讫站： "},
      {31200, 0, 0, "解药等级：3|解毒：只能解同级的毒"},
      // Three gems: 13 (last of 13), 12 (last of 12), 15.
      {34000, (13 << 12) | (12 << 8) | (15 << 4) | (3 << 2), 0, "人: 攻加30|地: 冰加5|天: 攻加100"},
      // Gem numbers past their tables show nothing.
      {34000, (15 << 12) | (14 << 8) | (14 << 4) | (3 << 2), 0, "人: |地: |天: "},
  };
  for (const auto& c : cases) {
    Show(c.code, c.value, c.grade);
    std::string got;
    for (const Tqel_FixedLabel* l :
         {popup->FBonusLabel, popup->FStatLabel1, popup->FStatLabel2, popup->FStatLabel3,
          popup->FGemLabels[0], popup->FGemLabels[1], popup->FGemLabels[2]}) {
      const std::string t = U(l);
      if (t.empty() || t.rfind("重量", 0) == 0 || t.rfind("搭乘", 0) == 0 || t == "召唤:") continue;
      got += (got.empty() ? "" : "|") + t;
    }
    EXPECT_EQ(got, c.text) << c.code << " " << c.value;
  }
  Show(20029, 21005, 0);
  EXPECT_EQ(popup->FBonusLabel->FontColor, 0xFD55);
  EXPECT_EQ(popup->FBonusLabel->Top, 140);
  Show(38001, (4 << 11) | (3 << 8) | (2 << 3), 0);
  EXPECT_EQ(U(popup->FStatLabel3), "搭乘人数： 3");
  // "起站： 扬 州 站" is 14 bytes: the next line starts two rows lower.
  EXPECT_EQ(popup->FStatLabel2->Top, 140 + 36);
}

TEST_F(ItemPopup, RequirementsNameTheArtAndWarnWhenUnmet) {
  ItemRecord& book = items.Add(1003, 1);
  book.ReqKongfuId = 3607;
  book.ReqKongfuLevel = 10;
  book.ReqCode = 2081;  // skill 8 (poison), measured in levels
  book.ReqValue = 20;
  role->FKongfu[0].KongfuId = 3616;
  role->FKongfu[0].Level = 70;
  Show(1003, 0, 0);
  // The art is 3616 at level 60, which the role has; the poison skill not.
  EXPECT_EQ(U(popup->FReqLabel1), "使用条件  60级");
  EXPECT_EQ(U(popup->FReqLabel2), "使用条件 基本毒术 20 级");
  EXPECT_EQ(U(popup->FWarnLabel1), "无法使用此道具");
  EXPECT_EQ(popup->Height, 288);
  const int32_t b = popup->FReqLabel1->Top;
  EXPECT_EQ(popup->FReqLabel2->Top, b + 18);
  EXPECT_EQ(popup->FWarnLabel1->Top, b + 36);
  role->FSpecialSkills[8].Level = 20;
  Show(1003, 0, 0);
  EXPECT_EQ(U(popup->FWarnLabel1), "");
  book.ReqCode = 2083;  // a measure the client has no unit for
  Show(1003, 0, 0);
  EXPECT_EQ(U(popup->FReqLabel2), "使用条件 基本毒术 20 ");
}

TEST_F(ItemPopup, AnAttributeWeaponShowsNoneOfTheEarlierLines) {
  items.Add(20029, 20);
  ItemRecord& sword = items.Add(11180, 3);
  sword.Weight = 9;
  WeaponHost host;
  host.weapon.Id = 7;
  host.weapon.Attr1Kind = 15, host.weapon.Attr1Level = 2;
  host.weapon.Attr2Kind = 16, host.weapon.Attr2Level = 1;
  host.weapon.Durability = 1200, host.weapon.MaxDurability = 1500;
  host.weapon.BaseStrength = 100;
  host.weapon.Flags = 1;
  qel_ItemInfoHost = &host;
  Show(20029, 21005, 0);
  ASSERT_FALSE(U(popup->FBonusLabel).empty());
  Show(11180, 7, 0);
  EXPECT_EQ(U(popup->FBonusLabel), "");
  EXPECT_EQ(U(popup->FWeaponLabels[3]), "武器强度   +200");
  EXPECT_EQ(U(popup->FWeaponLabels[5]), "防具强度   +50");
  EXPECT_EQ(popup->FWeaponLabels[0]->Top, 187);
  EXPECT_EQ(popup->FWeaponLabels[1]->Left, 215);
  // The durability row: the caption cyan, the current value red, the
  // maximum in the lines' own yellow.
  EXPECT_EQ(popup->FWeaponLabels[0]->FontColor, 0x07FF);
  EXPECT_EQ(popup->FWeaponLabels[1]->FontColor, 0xF800);
  EXPECT_EQ(U(popup->FWeaponLabels[2]), "1500");
  EXPECT_EQ(popup->FWeaponLabels[2]->Left, 258);
  EXPECT_EQ(popup->FWeaponLabels[2]->FontColor, 0xFFE0);
  EXPECT_EQ(U(popup->FWeaponLabels[4]), "重量 9");
  EXPECT_EQ(popup->FWeaponLabels[4]->Top, 168);
  EXPECT_EQ(popup->FWarnLabel1->Caption, "attr15/2");
  EXPECT_EQ(popup->FWarnLabel1->Top, 208);
  EXPECT_EQ(popup->FWarnLabel2->Top, 228);
  EXPECT_EQ(U(popup->FWeaponLabels[6]), "无毁水晶效果存在");
  Show(11180, 8, 0);  // no record: the head lines only
  EXPECT_EQ(U(popup->FWeaponLabels[3]), "");
  EXPECT_EQ(U(popup->FNameLabel), "item");
}

// The holy beast's state names a line of the ailment table; a state from
// outside at either end of the range names none.
TEST_F(ItemPopup, TheHolyBeastsStateOutsideTheTableShowsNoName) {
  items.Add(63026, 1);
  class BeastHost : public TItemInfoHost {
   public:
    THolyBeast HolyBeast() const override { return beast; }
    THolyBeast beast;
  } host;
  qel_ItemInfoHost = &host;
  const struct {
    int32_t state;
    const char* line;
  } cases[] = {{0, "附加状态:  无"},
               {6, "附加状态:  混乱"},
               {7, "附加状态:  "},
               {-1, "附加状态:  "},
               {2147483647, "附加状态:  "},
               {-2147483647 - 1, "附加状态:  "}};
  for (const auto& c : cases) {
    host.beast.State = c.state;
    Show(63026, 0, 0);
    EXPECT_EQ(U(popup->FWeaponLabels[5]), c.line) << c.state;
    EXPECT_EQ(popup->Height, Tqel_ItemInfoForm::kHeight);
  }
  qel_ItemInfoHost = nullptr;
}

TEST_F(ItemPopup, PrivilegedViewAddsTheTriple) {
  items.Add(1004, 1).StandardGrade = 5;
  qel_PrivilegedView = true;
  Show(1004, 3, 4);
  qel_PrivilegedView = false;
  EXPECT_EQ(U(popup->FNameLabel), "item(1004-3-4)");
  EXPECT_EQ(U(popup->FStateLabel), "状况：佳(4/200)");
}

}  // namespace
