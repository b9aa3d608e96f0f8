#include "features/growth/wugon_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/growth/kf_manager.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/hud/sys_button.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

std::string AtrRecord(int32_t id, uint8_t k1, uint8_t k2, uint8_t k3, uint8_t listKind = 0,
                      uint8_t listFlag = 0) {
  std::string r(77, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
  r[7] = static_cast<char>(k1);
  r[8] = static_cast<char>(k2);
  r[9] = static_cast<char>(k3);
  r[72] = static_cast<char>(listKind);
  r[76] = static_cast<char>(listFlag);
  return r;
}

struct TArt {
  int32_t id;
  uint8_t k1, k2, k3, listKind, listFlag;
};

// A battle of a given kind, as the window asks the battle service.
class FakeBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return kind != 0; }
  uint8_t BattleMode() const override { return kind; }
  void CancelCommand() override { ++cancels; }
  uint8_t kind = 0;
  int cancels = 0;
};

class ArtWindow : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_WugonForm1, nullptr) << "the game stage makes the window";
    form = qel_WugonForm1;
    KFManager().Unload();
    qel_Role1->FKongfu.fill(KongfuSlot{});
    std::fill(std::begin(qel_Role1->FEquippedKongfu), std::end(qel_Role1->FEquippedKongfu), 0);
  }
  void TearDown() override {
    KFManager().Unload();
    GameStageFixture::TearDown();
  }
  // The role knows the arts (level 10 + its index), the table holds them.
  void Know(const std::vector<TArt>& arts) {
    std::string table{static_cast<char>(arts.size() & 0xFF), static_cast<char>(arts.size() >> 8)};
    size_t slot = 0;
    for (const TArt& a : arts) {
      table += AtrRecord(a.id, a.k1, a.k2, a.k3, a.listKind, a.listFlag);
      if (a.id > 0) qel_Role1->FKongfu[slot] = KongfuSlot{0, static_cast<uint16_t>(10 + slot), 0,
                                                           static_cast<uint16_t>(a.id)};
      ++slot;
    }
    KFManager().ReadAttributes(table);
    KFManager().ReadNames(std::string(2, '\0'));
  }
  std::vector<int32_t> PageCategories() const {
    std::vector<int32_t> out;
    for (int32_t p = 0; p < form->FPageCount; ++p) out.push_back(form->FPageCategories[static_cast<size_t>(p)]);
    return out;
  }
  std::vector<uint16_t> List(int32_t category) const {
    std::vector<uint16_t> out;
    for (int32_t r = 0; r < form->ListedCount(category); ++r) out.push_back(form->ListedArt(category, r));
    return out;
  }
  std::vector<bool> Marks() const {
    std::vector<bool> out;
    for (auto* l : form->FArtRows)
      if (l->Visible) out.push_back(l->FSelected != 0);
    return out;
  }
  static std::string SelectBody(uint8_t slot, uint16_t art) {
    return std::string{'\x61', static_cast<char>(slot), static_cast<char>(art & 0xFF),
                       static_cast<char>(art >> 8)};
  }
  Tqel_WugonForm* form = nullptr;
};

TEST_F(ArtWindow, ClassBytesSortArtsIntoPages) {
  Know({{1001, 1, 0, 0, 0, 0},     // sabre
        {1002, 14, 0, 0, 0, 0},    // parrying
        {1003, 1, 1, 0, 0, 0},     // twice a sabre art
        {2203, 6, 0, 0, 0, 0},     // inner power by its bytes, yet a technique
        {1004, 6, 0, 0, 3, 0},     // list kind 3: a technique, not inner power
        {1005, 6, 16, 0, 0, 0},    // inner power; 16 adds nothing
        {5501, 3, 0, 0, 0, 1}});   // the list flag: the unique arts
  form->Open();
  EXPECT_EQ(PageCategories(), (std::vector<int32_t>{0, 5, 13, 15, 16}));
  EXPECT_EQ(List(0), (std::vector<uint16_t>{1001, 1003, 1003}));
  EXPECT_EQ(List(5), (std::vector<uint16_t>{1005}));
  EXPECT_EQ(List(13), (std::vector<uint16_t>{1002}));
  EXPECT_EQ(List(15), (std::vector<uint16_t>{2203, 1004}));
  EXPECT_EQ(List(16), (std::vector<uint16_t>{5501}));
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(form->ListedArt(0, 3), 0) << "a row past the list holds no art";
}

TEST_F(ArtWindow, TwoPagesAndTheirArrows) {
  Know({{1001, 1, 0, 0, 0, 0}, {1002, 14, 0, 0, 0, 0}});
  form->Open();
  ASSERT_EQ(PageCategories(), (std::vector<int32_t>{0, 13}));
  EXPECT_EQ(plat::GbkToUtf8(form->FCategoryButtons[0]->Hint), "刀法");
  EXPECT_EQ(plat::GbkToUtf8(form->FCategoryButtons[1]->Hint), "拆招卸力");
  EXPECT_FALSE(form->FCategoryButtons[2]->Visible);
  EXPECT_FALSE(form->FPrevPage->Visible);
  EXPECT_TRUE(form->FNextPage->Visible);
  EXPECT_FALSE(form->FCategoriesUp->Visible);
  EXPECT_FALSE(form->FCategoriesDown->Visible);
  form->NextCategory();
  EXPECT_TRUE(form->FPrevPage->Visible);
  EXPECT_FALSE(form->FNextPage->Visible);
  EXPECT_TRUE(form->FCategoryButtons[1]->FStaysDown);
  EXPECT_FALSE(form->FCategoryButtons[0]->FStaysDown);
  form->SelectCategoryButton(0);
  EXPECT_EQ(form->FPagePos, 0);
}

TEST_F(ArtWindow, ASelfCreatedArtListsUnderItsKindAndParrying) {
  Know({{1001, 3, 0, 0, 0, 0}});
  CustomSkillRecord own;
  own.Id = 20001;
  own.BaseKind = 0;  // built on the sword art's row: kind 0 + 1 = sabre
  KFManager().FCustomSkills.push_back(own);
  qel_Role1->FKongfu[1] = KongfuSlot{0, 5, 0, 20001};
  form->RebuildLists();
  EXPECT_EQ(List(0), (std::vector<uint16_t>{20001}));
  EXPECT_EQ(List(13), (std::vector<uint16_t>{20001}));
  EXPECT_EQ(List(2), (std::vector<uint16_t>{1001}));
}

TEST_F(ArtWindow, ClickingArtsSendsTheChoiceAndTheServersAnswerMarksIt) {
  Know({{1001, 3, 0, 0, 0, 0}, {1002, 3, 0, 0, 0, 0}, {1003, 3, 0, 0, 0, 0}});
  qel_Role1->FEquippedKongfu[2] = 1002;
  form->Open();
  Sent();
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  // The art in use clicked again: put out of use.
  form->ArtLabelClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{SelectBody(2, 0)});
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
  // Another art: marked at once, the server's answer settles it.
  form->ArtLabelClick(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{SelectBody(2, 1003)});
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
  qel_Role1->FEquippedKongfu[2] = 1002;
  Dispatch(110, std::string{'\x02', '\xEB', '\x03'});  // 1003 in use for swords
  EXPECT_EQ(qel_Role1->FEquippedKongfu[2], 1003);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
}

TEST_F(ArtWindow, TechniquesAreAllMarkedAndTakeNoClicks) {
  Know({{2203, 6, 0, 0, 0, 0}, {1004, 0, 0, 0, 1, 0}});
  form->Open();
  ASSERT_EQ(PageCategories(), (std::vector<int32_t>{15}));
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
  Sent();
  form->ArtLabelClick(0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ArtWindow, UniqueArtsAreMarkedWhereverTheyAreInUse) {
  Know({{5501, 0, 0, 0, 0, 1}, {5509, 0, 0, 0, 0, 1}, {5506, 0, 0, 0, 0, 1}});
  qel_Role1->FEquippedKongfu[7] = 5509;
  form->Open();
  ASSERT_EQ(PageCategories(), (std::vector<int32_t>{16}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  Sent();
  // A marked unique art is taken out of its own slot category.
  form->ArtLabelClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{SelectBody(3, 0)});
  // Choosing one names the unique page; the request builder puts the art's
  // own slot category in its place.
  form->ArtLabelClick(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{SelectBody(16, 5501)});
  EXPECT_EQ(Tqel_WugonForm::UniqueArtSlotCategory(5500), 11);
  EXPECT_EQ(Tqel_WugonForm::UniqueArtSlotCategory(5522), 1);
  EXPECT_EQ(Tqel_WugonForm::UniqueArtSlotCategory(5506), -1);
  EXPECT_EQ(Tqel_WugonForm::UniqueArtSlotCategory(5530), -1);
}

TEST_F(ArtWindow, EveryPageKeepsItsOwnFirstRow) {
  std::vector<TArt> arts;
  for (int32_t c = 0; c < 6; ++c)
    for (int32_t n = 0; n < 7; ++n)
      arts.push_back({1000 + 10 * c + n, static_cast<uint8_t>(c + 1), 0, 0, 0, 0});
  Know(arts);
  form->Open();
  ASSERT_EQ(form->FPageCount, 6);
  EXPECT_FALSE(form->FArtsUp->Visible);
  EXPECT_TRUE(form->FArtsDown->Visible);
  form->ScrollArtsDown();
  form->ScrollArtsDown();
  EXPECT_FALSE(form->FArtsDown->Visible) << "seven arts, five rows: two steps reach the end";
  // Row 0 now shows the third art (slot 2, level 12); the name table is empty.
  EXPECT_EQ(form->FArtRows[0]->Caption, " 12" + plat::Utf8ToGbk("级"));
  form->NextCategory();
  EXPECT_EQ(form->FFirstRows[1], 0);
  form->ScrollArtsDown();
  form->PrevCategory();
  EXPECT_EQ(form->FFirstRows[0], 2);
  EXPECT_EQ(form->FFirstRows[1], 1);
  form->RebuildLists();
  EXPECT_EQ(form->FFirstRows[0], 2) << "a rebuild keeps the rows while they fit";
}

TEST_F(ArtWindow, MoreThanTenPagesScrollTheCategoryButtons) {
  std::vector<TArt> arts;
  for (int32_t k = 1; k <= 13; ++k) arts.push_back({1000 + k, static_cast<uint8_t>(k), 0, 0, 0, 0});
  Know(arts);
  form->Open();
  ASSERT_EQ(form->FPageCount, 13);
  EXPECT_FALSE(form->FCategoriesUp->Visible);
  EXPECT_TRUE(form->FCategoriesDown->Visible);
  for (int i = 0; i < 3; ++i) form->ScrollCategoriesDown();
  EXPECT_EQ(form->FCategoryScroll, 3);
  EXPECT_FALSE(form->FCategoriesDown->Visible);
  EXPECT_TRUE(form->FCategoriesUp->Visible);
  form->SelectCategoryButton(9);
  EXPECT_EQ(form->FPagePos, 12);
  EXPECT_FALSE(form->FNextPage->Visible);
}

TEST_F(ArtWindow, AFullCategoryStopsAtFifty) {
  std::vector<TArt> arts;
  for (int32_t n = 0; n < 50; ++n) arts.push_back({1100 + n, 3, 3, 0, 0, 0});
  Know(arts);
  form->RebuildLists();
  EXPECT_EQ(form->ListedCount(2), 50);
  EXPECT_EQ(form->ListedArt(2, 49), 1124);
}

TEST_F(ArtWindow, BattleRulesAndTheWeaponsKeyHints) {
  FakeBattle battle;
  ServiceSlot<TBattleRoleService> slot(qel_BattleRoleService, &battle);
  std::vector<TArt> arts;
  for (int32_t n = 0; n < 7; ++n) arts.push_back({1900 + n, 12, 0, 0, 0, 0});  // fist arts
  arts.push_back({1950, 3, 0, 0, 0, 0});  // a sword art
  Know(arts);
  // Out of battle no hints.
  form->Open();
  EXPECT_EQ(form->FArtRows[0]->Hint, "");
  // In battle with no weapon worn the fist arts carry the art keys.
  battle.kind = 1;
  qel_Role1->FWorn[6] = WornEntry{};
  form->RebuildLists();
  ASSERT_EQ(form->FPageCategories[1], 11);
  form->NextCategory();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form->FArtRows[static_cast<size_t>(i)]->Hint, "Ctrl+F" + std::to_string(i + 1));
  form->ScrollArtsDown();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form->FArtRows[static_cast<size_t>(i)]->Hint, "Ctrl+F" + std::to_string(i + 2));
  form->PrevCategory();
  EXPECT_EQ(form->FArtRows[0]->Hint, "") << "the sword page is not the weapon's";
  // Self-created art battles and the sect contest refuse.
  battle.kind = 9;
  Sent();
  form->ArtLabelClick(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("自创武功时不能换武功"));
  battle.kind = 10;
  qel_Role1->SetFactionId(12);  // members of this sect may not use the sword family's arts
  form->ArtLabelClick(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("门派竞技不可用此武功"));
  qel_Role1->SetFactionId(10);  // this sect may use any art there
  form->ArtLabelClick(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{SelectBody(2, 1950)});
  form->FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(battle.cancels, 1) << "closing drops the waiting battle command";
}

TEST_F(ArtWindow, TheSystemButtonOpensItAndOtherButtonsHideIt) {
  Know({{1001, 1, 0, 0, 0, 0}});
  ASSERT_NE(qel_SysButtons[0], nullptr);
  qel_SysButtons[0]->MouseDown(0, 0, 0);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(form->FPageCount, 1);
  qel_SysButtons[1]->MouseDown(0, 0, 0);
  EXPECT_FALSE(form->Visible);
}

TEST_F(ArtWindow, ARoleWithoutArtsShowsTheEmptyPage) {
  // Known arts that the tables lack are left out, which leaves no page.
  Know({{0, 0, 0, 0, 0, 0}});
  qel_Role1->FKongfu[3] = KongfuSlot{0, 9, 0, 4321};
  form->Open();
  EXPECT_EQ(form->FPageCount, 0);
  for (auto* b : form->FCategoryButtons) EXPECT_FALSE(b->Visible);
  for (auto* l : form->FArtRows) EXPECT_FALSE(l->Visible);
  EXPECT_FALSE(form->FNextPage->Visible);
  Sent();
  form->ArtLabelClick(0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
