// The numbered prompts of the list dialog, opened the way play opens them
// (an item used from its bag cell, the status window's attribute button),
// checked on their lines and per-line tables and on the request the chosen
// line sends, against the figures of the features.
#include "windows/dialogs/prompt_builder.h"

#include <iterator>

#include "app/stage_ctrl.h"
#include "features/growth/kf_manager.h"
#include "sampledata/art_tables_writer.h"
#include "sampledata/battle_writer.h"
#include "tests/support/bytes.h"
#include "windows/hud/info_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/rules/rules_host.h"

namespace {

constexpr uint16_t kGrowthBlade = 15903;

class PromptBuilderTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    qel_Role1->FLifeSkills = {};
    qel_Role1->FAdvancedSkills = {};
    qel_Role1->FThirdTierSkills = {};
    saved_ = qel_StageCtrl->FWeaponAttributes;
    savedItems_ = qel_StageCtrl->FItemAttributes;
    savedArts_ = qel_Role1->FKongfu;
    // The sample art tables: the kinds and names of the arts 1900..1919.
    KFManager().ReadAttributes(sampledata::ArtAttributeTableBytes(sampledata::SampleArtRows()));
    KFManager().ReadNames(sampledata::ArtNameTableBytes(sampledata::SampleArtNames()));
  }
  void TearDown() override {
    qel_StageCtrl->FWeaponAttributes = saved_;
    qel_StageCtrl->FItemAttributes = savedItems_;
    if (qel_Role1) qel_Role1->FKongfu = savedArts_;
    KFManager().Unload();
    ItemUseFixture::TearDown();
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  void Close() {
    List().CloseForm();
    List().SetVisible(false);
  }
  // The growth blade worn with key 0x0203 and its record in slot 2.
  TWeaponAttributeRecord& WearGrowthBlade() {
    Item(kGrowthBlade, 1, 6, "blade");
    qel_Role1->FWorn[6] = WornEntry{kGrowthBlade, 0x0203, 100, 0};
    TWeaponAttributeRecord& r = qel_StageCtrl->FWeaponAttributes[1];
    r = TWeaponAttributeRecord{};
    r.Id = 0x0203;
    return r;
  }

  // The arts held: two sabre arts (1900, 1901), a spear art (1902), fist
  // fighting (1912) and an art the table does not know.
  void HoldArts() {
    qel_Role1->FKongfu = {};
    const uint16_t arts[] = {1902, 1900, 1912, 4321, 1901};
    for (size_t i = 0; i < std::size(arts); ++i) qel_Role1->FKongfu[i].KongfuId = arts[i];
  }
  static std::string Art(int32_t id) { return RulesWorld().ArtName(id); }

  decltype(Tqel_StageCtrl::FWeaponAttributes) saved_{};
  decltype(Tqel_StageCtrl::FItemAttributes) savedItems_{};
  decltype(Tqel_Role::FKongfu) savedArts_{};
};

TEST_F(PromptBuilderTest, SkillBooksListTheirTiersAndSendTheChosenSkill) {
  for (uint16_t code = 28299; code <= 28305; ++code) Item(code, 20, 0, "book");
  qel_Role1->FLifeSkills[0].Level = 12;  // 伐木
  qel_Role1->FLifeSkills[6].Level = 3;   // 打铁
  qel_Role1->FAdvancedSkills[4] = AdvancedSkillEntry{2, 3, 40};  // (月)织布
  qel_Role1->FAdvancedSkills[9] = AdvancedSkillEntry{7, 5, 8};   // 猎人, class 7
  qel_Role1->FThirdTierSkills[10].Level = 1;                       // 厨师

  struct TCase {
    uint16_t book;
    std::vector<const char*> lines;
  } cases[] = {
      {28299, {"伐木 等级:12", "打铁 等级:3"}},
      {28300, {"(月)织布 等级:40", "    猎人 等级:8"}},
      {28301, {"厨师 等级:1"}},
      {28303,
       {"一阶  伐木 等级:12", "一阶  打铁 等级:3", "二阶  (月)织布 等级:40",
        "二阶  (日)猎人 等级:8", "三阶  厨师 等级:1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.book);
    Give(c.book);
    UseFromCell(c.book);
    ASSERT_TRUE(List().Visible);
    EXPECT_EQ(List().FTitle, G("请选择技能"));
    EXPECT_EQ(List().FMode, 2);
    EXPECT_EQ(List().FContext, c.book);
    std::vector<std::string> expected;
    for (const char* l : c.lines) expected.push_back(G(l));
    EXPECT_EQ(List().FLines, expected);
    Close();
    qel_Role1->ClearInventory();
  }

  // A tier-2 record of star class 7 shows "日" and still sends 7.
  Give(28300);
  UseFromCell(28300);
  List().OnLineClick(2);
  EXPECT_EQ(Question(), G("确定选择「猎人」？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0xA2, 5, 2, 7, 0x8C, 0x6E})});
  Close();

  // All tiers with no skill at all: an empty scrolling list.
  qel_Role1->FLifeSkills = {};
  qel_Role1->FAdvancedSkills = {};
  qel_Role1->FThirdTierSkills = {};
  qel_Role1->ClearInventory();
  Give(28302);
  UseFromCell(28302);
  EXPECT_TRUE(List().Visible);
  EXPECT_TRUE(List().FLines.empty());
}

TEST_F(PromptBuilderTest, WeaponAttributeListMarksTheHeldLevelsAndSendsTheAttribute) {
  TWeaponAttributeRecord& r = WearGrowthBlade();
  r.Kind1 = 1, r.Amount1 = 3;
  r.Kind2 = 13, r.Amount2 = 2;
  r.FreePoints = 2;
  ASSERT_TRUE(qel_InfoForm1);
  qel_InfoForm1->InfoCompanionButtonClick(0x0203);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请设定武器属性"));
  EXPECT_EQ(List().FSpecialMode, 1) << "the red and blue zones";
  EXPECT_EQ(List().FContext, 0x0203);
  const std::vector<std::string> lines = {
      G(" 1.视(战斗中才有效)  +3"), G(" 2.隐(战斗中才有效)"), G(" 3.召(战斗中才有效)"),
      G(" 4.唤(战斗中才有效)"),     G(" 5.爆(需指定武功)"),   G(" 6.回(战斗与非战斗皆有效)"),
      G(" 7.吸(非战斗中无效)  +2"), G(" 8.补(非战斗中无效)"), G(" 9.攻(战斗中才有效)"),
      G("10.防(战斗中才有效)"),     G("11.反(战斗中才有效)")};
  EXPECT_EQ(List().FLines, lines);

  // Lines 1..4 send their own code, 6..11 the line plus 6.
  for (const auto& [line, code] : {std::pair{2, 2}, {7, 13}, {11, 17}}) {
    ChooseWeaponAttribute(List(), line);
    Yes();
    EXPECT_EQ(Sent(), std::vector<std::string>{
                          testsupport::B({0x31, 0x36, static_cast<uint8_t>(code), 0x03, 0x02})});
  }
  ChooseWeaponAttribute(List(), 2);
  qel_OKCancelForm->CancelClick();
  ChooseWeaponAttribute(List(), 12);
  EXPECT_TRUE(Sent().empty());

  // The burst attribute at level 9 asks a second time; it opens no request
  // of its own (its martial art list follows).
  r.Kind2 = 11, r.Amount2 = 9;
  ChooseWeaponAttribute(List(), 5);
  EXPECT_EQ(Question(), G("确定选择「爆」？"));
  Yes();
  EXPECT_EQ(Question(), G("投第10点后将无法更换「爆」属性武功！"));
  Yes();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PromptBuilderTest, CrystalHammersListTheHeldCrystalsOnceWithTheirCounts) {
  Item(37136, 20, 0, "hammer");
  Item(37137, 20, 0, "changer");
  Item(44078, 34, 0, "red");
  Item(44080, 34, 0, "blue");
  Item(44090, 34, 0, "other");
  Give(44080);
  Give(44078, 0, 100, 0, 3);
  Give(44090);
  Give(37136);
  UseFromCell(37136);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请选择要敲打的水晶"));
  const std::vector<std::string> lines = {G("blue                 X1"), G("red                  X3")};
  EXPECT_EQ(List().FLines, lines);
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{44080, 44078}));
  EXPECT_EQ(List().FContext, 0) << "the hammer's bag entry";
  Close();

  // The changer: the source, then every crystal as the target; OK sends
  // 31 7E with 44078 and 44080.
  Give(37137);
  UseFromCell(37137);
  List().CloseForm();  // as the click on the line does before its handler
  List().OnLineClick(2);
  Yes();
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FLines.size(), 11u);
  List().CloseForm();
  List().OnLineClick(5);  // 44080
  Yes();
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), testsupport::B({0x31, 0x7E, 0x2E, 0xAC, 0x30, 0xAC}));
}

TEST_F(PromptBuilderTest, StorageBoxesAndTheCrystallisingStoneOpenTheirLists) {
  Item(37123, 20, 0, "box");
  Give(37123);
  UseFromCell(37123);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("大型置物箱"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{G("1.领取"), G("2.存入"), G("3.离开")}));
  // The request names the box by its kind: 37123 is kind 1.
  List().OnLineClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x7A, 0x01})});
  Close();

  Item(63011, 20, 0, "stone");
  Item(12525, 1, 6, "sabre");  // a crystallising family, 21..30
  Item(12531, 1, 6, "plain");  // past the family's numbers
  Give(12531);
  Give(12525, 7, 90);
  Give(63011);
  UseFromCell(63011);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请选择要晶化的武器"));
  EXPECT_EQ(List().FLines, std::vector<std::string>{G("1.sabre")});
  List().OnLineClick(1);
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x9B, 0x3E, 0xED, 0x30, 7, 0, 90})});
}

TEST_F(PromptBuilderTest, TheBurstArtListShowsTheArtsOfTheGrowthWeaponsKindAndSendsPointAndArt) {
  ASSERT_TRUE(RulesWorld().ArtKind && RulesWorld().ArtName) << "installed with the handlers";
  HoldArts();
  TWeaponAttributeRecord& r = WearGrowthBlade();
  ASSERT_FALSE(Art(1900).empty());
  struct TCase {
    uint8_t weaponClass;  // 0: no record for the worn weapon
    std::vector<int32_t> arts;
  } cases[] = {{2, {1900, 1901}}, {3, {1902}}, {1, {1912}}, {0, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.weaponClass);
    r.Id = c.weaponClass ? 0x0203 : 0x7777;
    r.WeaponClass = c.weaponClass;
    FillChoiceListByPrompt(0, 7, "515");
    ASSERT_TRUE(List().Visible);
    EXPECT_EQ(List().FTitle, G("请设定『爆』搭配的武功"));
    EXPECT_EQ(List().FHeader1, G("  投第10点后将无法更换属性武功！"));
    EXPECT_EQ(List().FHeader1Color, 0xF800);
    EXPECT_EQ(List().FMode, 2);
    EXPECT_EQ(List().FContext, 515);
    std::vector<std::string> lines;
    for (size_t j = 0; j < c.arts.size(); ++j) lines.push_back(std::to_string(j + 1) + "." + Art(c.arts[j]));
    EXPECT_EQ(List().FLines, lines);
    EXPECT_EQ(List().FLineTags, c.arts);
    Close();
  }

  // The blade's second art: the burst point, then the art, for weapon 515.
  r.Id = 0x0203;
  r.WeaponClass = 2;
  FillChoiceListByPrompt(0, 7, "515");
  List().OnLineClick(2);
  EXPECT_EQ(Question(), G("确定选择「") + Art(1901) + G("」？"));
  Yes();
  EXPECT_EQ(Sent(), (std::vector<std::string>{testsupport::B({0x31, 0x36, 0x0B, 0x03, 0x02}),
                                              testsupport::B({0x31, 0x38, 0x6D, 0x07, 0x03, 0x02})}));
  List().OnLineClick(1);
  qel_OKCancelForm->CancelClick();
  List().OnLineClick(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PromptBuilderTest, TheAttributeWeaponsBurstArtListTakesItsKindFromTheWeaponsItemNumber) {
  HoldArts();
  Item(14096, 1, 6, "spear");
  qel_Role1->FWorn[6] = WornEntry{14096, 0x0404, 100, 0};
  TWeaponAttributeRecord& other = qel_StageCtrl->FItemAttributes[0];
  other = TWeaponAttributeRecord{};
  other.Id = 0x0101;
  other.ItemCode = 18121;
  TWeaponAttributeRecord& own = qel_StageCtrl->FItemAttributes[3];
  own = TWeaponAttributeRecord{};
  own.Id = 0x0404;
  own.ItemCode = 14096;
  FillChoiceListByPrompt(0, 23, std::to_string(0x0404));
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请设定『爆』搭配的武功"));
  EXPECT_TRUE(List().FHeader1.empty());
  EXPECT_EQ(List().FLines, std::vector<std::string>{"1." + Art(1902)});
  List().OnLineClick(1);
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x74, 0x6E, 0x07, 0x04, 0x04})});
}

TEST_F(PromptBuilderTest, TheForgettingStoneListsTheWornAttributeWeaponsAttributes) {
  Item(14096, 1, 6, "spear");
  Item(37116, 20, 0, "stone");
  qel_Role1->FWorn[6] = WornEntry{14096, 0x0404, 100, 0};
  TWeaponAttributeRecord& own = qel_StageCtrl->FItemAttributes[2];
  own = TWeaponAttributeRecord{};
  own.Id = 0x0404;
  own.ItemCode = 14096;
  own.Kind1 = 11;
  own.Amount1 = 3;
  own.Kind2 = 2;
  own.Amount2 = 5;
  Give(37116);
  UseFromCell(37116);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FTitle, G("请选择要遗忘的属性"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{G("属性:爆   等级:3"), G("属性:隐   等级:5")}));
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{11, 2}));
  List().CloseForm();
  List().OnLineClick(1);
  EXPECT_EQ(Question(), G("确定选择「爆」？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x76, 0x04, 0x04, 0x0B, 0x00})});

  // Another weapon of the same number but another item: no list.
  qel_Role1->FWorn[6] = WornEntry{14097, 0x0404, 100, 0};
  Give(37116);
  UseFromCell(37116);
  EXPECT_FALSE(List().Visible);
}

TEST_F(PromptBuilderTest, AFlagOrAKindNotBuiltOpensNothing) {
  FillChoiceListByPrompt(1, 37, "28299");
  FillChoiceListByPrompt(0, 0, "");
  FillChoiceListByPrompt(0, 200, "");
  EXPECT_FALSE(List().Visible);
}

}  // namespace
