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

#include "features/growth/kf_manager.h"
#include "features/tablegames/chance/chance_fixture.h"
#include "foundation/tables/item_table.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "sampledata/battle_writer.h"
#include "windows/items/item_slots.h"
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
  // A negative amount follows the name and its blank after one more blank.
  EXPECT_EQ(U(popup->FStatLabel2), "武攻  -3");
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
          popup->FGemLabel1, popup->FGemLabel2, popup->FGemLabel3}) {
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
  // (The art's name is read from the art tables: see ItemPopupOnStage.)
  EXPECT_EQ(U(popup->FReqLabel1).substr(0, std::string("使用条件 ").size()), "使用条件 ");
  EXPECT_EQ(U(popup->FReqLabel1).substr(U(popup->FReqLabel1).size() - 6), " 60级");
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
    EXPECT_EQ(U(popup->FWeaponLabel6), c.line) << c.state;
    EXPECT_EQ(popup->Height, Tqel_ItemInfoForm::kHeight);
  }
  qel_ItemInfoHost = nullptr;
}

TEST_F(ItemPopup, PrivilegedViewAddsTheTriple) {
  items.Add(1004, 1).StandardGrade = 5;
  role->FGmFlag = 1;  // the own role's data named a game master
  Show(1004, 3, 4);
  role->FGmFlag = 0;
  EXPECT_EQ(U(popup->FNameLabel), "item(1004-3-4)");
  EXPECT_EQ(U(popup->FStateLabel), "状况：佳(4/200)");
}

}  // namespace

namespace item_popup_stage {

using testsupport::Bytes;

// The pop-up as the running client shows it: the game stage built, the
// server's messages filling what it reads, and the mouse resting on a cell
// of the inventory.
class ItemPopupOnStage : public chance_test::ChanceFixture {
 protected:
  // The pop-up of the first cell of the item's bag after the rest delay.
  Tqel_ItemInfoForm& Hover(uint16_t code, uint16_t value, uint8_t grade) {
    qel_Role1->ClearInventory();
    Give(code, value, grade);
    ShowTab(Tqel_Role::BagOfItem(code));
    Cell(0).MouseLeave();
    Cell(0).MouseEnter();
    qel_NowTime += kSlotHintDelayMs + 1;
    Cell(0).Paint();
    EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
    return *qel_ItemInfoForm1;
  }
  // A 25-byte record of the forty attribute weapons: id, owner, item code,
  // flag byte 8, attributes 9..12, byte 14, durability 15, maximum 17,
  // word 19, base strength 21, art 23.
  static std::string AttributeItem(uint16_t id, uint16_t code, uint8_t flags,
                                   std::initializer_list<uint8_t> attrs, uint16_t durability,
                                   uint16_t maximum, uint16_t strength) {
    Bytes b;
    b.u16(id).u32(kOwnId).u16(code).u8(flags);
    for (uint8_t a : attrs) b.u8(a);
    b.u8(0).u8(0).u16(durability).u16(maximum).u16(0).u16(strength).u16(0);
    return b.s;
  }
  // A 24-byte record of the four own weapons: id, owner, name index 6,
  // flag 7, attributes 8..11, free points 13, durability 14, maximum 16,
  // proficiency 18, base strength 20, art 22.
  static std::string OwnWeapon(uint16_t id, uint8_t nameIndex, uint8_t flags,
                               std::initializer_list<uint8_t> attrs, uint16_t durability,
                               uint16_t maximum, uint16_t strength) {
    Bytes b;
    b.u16(id).u32(kOwnId).u8(nameIndex).u8(flags);
    for (uint8_t a : attrs) b.u8(a);
    b.u8(0).u8(0).u16(durability).u16(maximum).u16(0).u16(strength).u16(0);
    return b.s;
  }
  static std::string U(const Tqel_FixedLabel* l) { return plat::GbkToUtf8(l->Caption); }
};

// The weapon tables of message 50 give the attribute weapon's lines and
// its attribute texts; a weapon after an item with a bonus line shows none
// of the earlier lines, and an id without a record shows the head only.
TEST_F(ItemPopupOnStage, AnAttributeWeaponShowsItsRecordFromTheServer) {
  Item(20029, 20);
  Item(11180, 3).Weight = 9;
  Activity(106, Bytes().u16(0).s +
                    AttributeItem(0x0100, 11180, 1, {15, 2, 16, 1}, 1200, 1500, 100));
  Tqel_ItemInfoForm& before = Hover(20029, 21005, 0);
  ASSERT_EQ(U(before.FBonusLabel), "悟性 +10");
  Tqel_ItemInfoForm& p = Hover(11180, 0x0100, 0);
  EXPECT_EQ(U(p.FBonusLabel), "");
  EXPECT_EQ(U(p.FWeaponLabel4), "武器强度   +200");
  EXPECT_EQ(p.FWeaponLabel4->Left, 154);
  EXPECT_EQ(p.FWeaponLabel4->Top, 130);
  EXPECT_EQ(U(p.FWeaponLabel6), "防具强度   +50");
  EXPECT_EQ(p.FWeaponLabel6->Top, 149);
  EXPECT_EQ(U(p.FWeaponLabel1), "耐久度：    /");
  EXPECT_EQ(p.FWeaponLabel1->Top, 187);
  EXPECT_EQ(p.FWeaponLabel1->FontColor, 0x07FF);
  EXPECT_EQ(U(p.FWeaponLabel2), "1200");
  EXPECT_EQ(p.FWeaponLabel2->Left, 215);
  EXPECT_EQ(p.FWeaponLabel2->FontColor, 0xF800);
  EXPECT_EQ(U(p.FWeaponLabel3), "1500");
  EXPECT_EQ(p.FWeaponLabel3->Left, 258);
  EXPECT_EQ(p.FWeaponLabel3->FontColor, 0xFFE0);
  EXPECT_EQ(U(p.FWeaponLabel5), "重量 9");
  EXPECT_EQ(p.FWeaponLabel5->Top, 168);
  EXPECT_EQ(p.FWeaponLabel5->FontColor, 0xFFFF);
  EXPECT_EQ(U(p.FWarnLabel1), "属性:攻 +2");
  EXPECT_EQ(p.FWarnLabel1->Top, 208);
  EXPECT_EQ(U(p.FWarnLabel2), "属性:防 +1");
  EXPECT_EQ(p.FWarnLabel2->Top, 228);
  EXPECT_EQ(U(p.FWeaponLabel7), "无毁水晶效果存在");
  EXPECT_EQ(p.FWeaponLabel7->Left, 90);
  EXPECT_EQ(p.FWeaponLabel7->Top, 250);

  // No armour attribute: the rows move up; small numbers sit further right.
  Activity(106, Bytes().u16(0).s + AttributeItem(0x0101, 11180, 0, {1, 3, 0, 0}, 40, 50, 70));
  Hover(11180, 0x0101, 0);
  EXPECT_EQ(U(p.FWeaponLabel4), "武器强度   +70");
  EXPECT_EQ(U(p.FWeaponLabel6), "");
  EXPECT_EQ(p.FWeaponLabel1->Top, 168);
  EXPECT_EQ(p.FWeaponLabel2->Left, 219);
  EXPECT_EQ(p.FWeaponLabel3->Left, 262);
  EXPECT_EQ(p.FWeaponLabel5->Top, 149);
  EXPECT_EQ(U(p.FWarnLabel1), "属性:视 +3");
  EXPECT_EQ(U(p.FWarnLabel2), "尚未设定武器属性");
  EXPECT_EQ(U(p.FWeaponLabel7), "");

  Hover(11180, 0x0999, 0);
  EXPECT_EQ(U(p.FWeaponLabel4), "");
  EXPECT_EQ(U(p.FWarnLabel1), "");
  EXPECT_EQ(U(p.FNameLabel), "item");
}

// A named weapon takes its own name by its name index, its mark from flag
// bit 1 and its texts from the own weapons' table.
TEST_F(ItemPopupOnStage, ANamedWeaponTakesItsNameAndTextsFromTheOwnWeapons) {
  Item(15902, 3).Weight = 4;
  Activity(74, OwnWeapon(0x0203, 2, 0x02, {1, 3, 13, 2}, 40, 50, 77));
  Tqel_ItemInfoForm& p = Hover(15902, 0x0203, 0);
  EXPECT_EQ(U(p.FNameLabel), "雪饮刀");
  EXPECT_EQ(U(p.FWeaponLabel4), "武器强度   +77");
  EXPECT_EQ(U(p.FWarnLabel1), "属性:视 +3");
  EXPECT_EQ(U(p.FWarnLabel2), "属性:吸 +2");
  EXPECT_EQ(U(p.FWeaponLabel7), "已使用过还原粉");
  Hover(15902, 0x0204, 0);
  EXPECT_EQ(U(p.FNameLabel), "item");
  EXPECT_EQ(U(p.FWeaponLabel4), "");
}

// While the online slot machine is up its prizes show their bonus and an
// attribute weapon its fixed strength and durability.
TEST_F(ItemPopupOnStage, TheSlotMachineShowsItsPrizesWithTheirOwnValues) {
  Item(24034, 20);
  Item(11180, 3);
  Activity(106, Bytes().u16(0).s + AttributeItem(0x0100, 11180, 0, {0, 0, 0, 0}, 40, 50, 70));
  Tqel_ItemInfoForm& p = Hover(24034, 0, 0);
  EXPECT_EQ(U(p.FBonusLabel), "");
  std::string prizes;
  for (int i = 0; i < 22; ++i) prizes += Prize(1, static_cast<uint16_t>(28000 + i), 1);
  Activity(112, prizes);
  ASSERT_NE(qel_OnlineLaba, nullptr);
  Hover(24034, 0, 0);
  EXPECT_EQ(U(p.FBonusLabel), "悟性 +6");
  EXPECT_EQ(p.FBonusLabel->FontColor, 0xFD55);
  Hover(11180, 0x0100, 0);
  EXPECT_EQ(U(p.FWeaponLabel4), "武器强度   +610");
  EXPECT_EQ(U(p.FWeaponLabel2), "1000");
  EXPECT_EQ(U(p.FWeaponLabel3), "1000");
}

// The required art is named from the art tables the game reads; the
// warning shows while the role's level is below the requirement.
TEST_F(ItemPopupOnStage, TheRequirementNamesTheArtFromTheArtTables) {
  ItemRecord& book = Item(1003, 1);
  book.ReqKongfuId = 1005;
  book.ReqKongfuLevel = 10;
  // The art names as the game's name table gives them.
  KFManager().ReadNames(sampledata::ArtNameTableBytes(sampledata::SampleBattleArtNames()));
  ASSERT_EQ(plat::GbkToUtf8(KFManager().GetSkillName(1005)), "混元功");
  qel_Role1->SetKongfu(1005, 5, 0);
  Tqel_ItemInfoForm& p = Hover(1003, 0, 100);
  EXPECT_EQ(U(p.FReqLabel1), "使用条件 混元功 10级");
  EXPECT_EQ(U(p.FWarnLabel1), "无法使用此道具");
  qel_Role1->SetKongfu(1005, 12, 0);
  Hover(1003, 0, 100);
  EXPECT_EQ(U(p.FReqLabel1), "使用条件 混元功 10级");
  EXPECT_EQ(U(p.FWarnLabel1), "");
}

}  // namespace item_popup_stage
