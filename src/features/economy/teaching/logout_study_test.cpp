// The offline self-study window as the study token opens it: the arts
// listed, the tests a clicked art must pass (by class, the sect, the
// stats, the level caps and the base-art rules) and OK's request.
#include "features/economy/teaching/logout_study.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "gui/qel_menu_handler.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "tests/support/bytes.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kToken = THobb_LogoutStudy::kStudyToken;

struct TStudyArt {
  uint16_t id;
  std::array<uint8_t, 3> kinds;
  uint8_t artClass;
  uint16_t level;
};

class LogoutStudyTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    KFManager().Unload();
    Tqel_Role& r = *qel_Role1;
    r.ClearInventory();
    r.FKongfu.fill(KongfuSlot{});
    r.FSpecialSkills.fill(SkillRecord{});
    r.FCastrated = 0;
    r.FCombatExp = 0;
    Item(kToken, 30, 0, "token");
  }
  void TearDown() override {
    if (qel_LogoutStudy) qel_LogoutStudy->Close();
    qel_MenuHandler->ProcessQueues();
    KFManager().Unload();
    ItemUseFixture::TearDown();
  }
  void Know(const std::vector<TStudyArt>& arts) {
    std::string table{static_cast<char>(arts.size()), 0};
    std::string names{static_cast<char>(arts.size()), 0};
    size_t slot = 0;
    qel_Role1->FKongfu.fill(KongfuSlot{});
    for (const TStudyArt& a : arts) {
      table += DrillAtrRecord(a.id, a.kinds, a.artClass);
      names += DrillNameRecord(a.id, "art" + std::to_string(a.id));
      qel_Role1->FKongfu[slot++] = KongfuSlot{0, a.level, 7, a.id};
    }
    KFManager().ReadAttributes(table);
    KFManager().ReadNames(names);
  }
  void Base(int n, uint16_t level) {
    qel_Role1->FSpecialSkills[static_cast<size_t>(n - 1)].Level = level;
  }
  // The study token used from its cell opens the window.
  THobb_LogoutStudy& Open() {
    if (qel_Role1->CountItemEntries(kToken) == 0) Give(kToken);
    Form().Visible = true;
    UseFromCell(kToken);
    EXPECT_NE(qel_LogoutStudy, nullptr);
    Sent();
    return *qel_LogoutStudy;
  }
  void ClickRow(int32_t row) {
    THobb_LogoutStudy& w = *qel_LogoutStudy;
    w.MouseDown(0, w.Left + 20, w.Top + 67 + 20 * row + 5);
  }
};

TEST_F(LogoutStudyTest, TheTokenListsTheKnownArtsButTheBarredOne) {
  std::vector<TStudyArt> arts;
  for (uint16_t i = 0; i < 8; ++i)
    arts.push_back({static_cast<uint16_t>(1600 + i), {3, 0, 0}, 0, 10});
  arts.push_back({2501, {3, 0, 0}, 0, 10});
  Know(arts);
  THobb_LogoutStudy& w = Open();
  EXPECT_EQ(w.FIds.size(), 8u);
  EXPECT_EQ(w.FNames[0], "art1600");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(qel_Role1->CountItemEntries(kToken), 1) << "opening spends nothing";
}

TEST_F(LogoutStudyTest, ClickedArtsPassOrFailTheirClasssTests) {
  struct Case {
    const char* what;
    TStudyArt art;
    std::function<void()> set;
    const char* notice;          // empty: selected
    const char* then = nullptr;  // the base-art rules' notice after a class's own
  };
  const Case cases[] = {
      {"level 194 on base 130", {1600, {3, 0, 0}, 0, 194}, [this] { Base(3, 130); }, ""},
      {"level 194 on base 129",
       {1600, {3, 0, 0}, 0, 194},
       [this] { Base(3, 129); },
       "基本武功等级不足"},
      {"level 195 skips the base level", {1600, {3, 0, 0}, 0, 195}, [this] { Base(3, 1); }, ""},
      {"level 40 with 7999 experience",
       {1601, {3, 0, 0}, 0, 40},
       [this] {
         Base(3, 100);
         qel_Role1->FCombatExp = 7999;
       },
       "实战经验不足"},
      {"level 40 with 8000 experience",
       {1601, {3, 0, 0}, 0, 40},
       [this] {
         Base(3, 100);
         qel_Role1->FCombatExp = 8000;
       },
       ""},
      {"no base art trained", {1602, {4, 5, 0}, 0, 10}, [] {}, "无符合的基本武功"},
      // A class-1 art refused by its own tests meets the base-art rules too.
      {"another sect's art", {1522, {3, 0, 0}, 1, 10}, [] {}, "非自身门派武功", "无符合的基本武功"},
      {"castrated",
       {1001, {3, 0, 0}, 0, 10},
       [] { qel_Role1->FCastrated = 1; },
       "自宫者不能再自修此武功"},
  };
  for (const Case& c : cases) {
    qel_Role1->FSpecialSkills.fill(SkillRecord{});
    qel_Role1->FCombatExp = 100000000;
    qel_Role1->FCastrated = 0;
    c.set();
    Know({c.art});
    THobb_LogoutStudy& w = Open();
    TakeNotices();
    ClickRow(0);
    const std::string notice = c.notice;
    if (notice.empty()) {
      EXPECT_EQ(w.FSelection, 0) << c.what;
    } else {
      EXPECT_EQ(w.FSelection, -1) << c.what;
      std::vector<std::string> want{G(c.notice)};
      if (c.then) want.push_back(G(c.then));
      EXPECT_EQ(TakeNotices(), want) << c.what;
    }
    w.Close();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(LogoutStudyTest, OnlineHoursGateArt3972) {
  Know({{3972, {3, 0, 0}, 2, 10}});
  qel_Role1->FComposure = 30;
  qel_Role1->FAgility = 30;
  qel_Role1->FCombatExp = 100000000;
  qel_Role1->FJianghuExp = 30000;
  Base(6, 100);
  // 1,500 hours are 72,000 units of 75 seconds.
  Dispatch(51, Bytes().u32(0).u32(71999).s);
  THobb_LogoutStudy& w = Open();
  TakeNotices();
  ClickRow(0);
  EXPECT_EQ(TakeNotices().front(), G("你在线时间还不够喔！"));
  w.Close();
  qel_MenuHandler->ProcessQueues();
  Dispatch(51, Bytes().u32(0).u32(72000).s);
  Open();
  TakeNotices();
  ClickRow(0);
  EXPECT_EQ(qel_LogoutStudy->FSelection, 0);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(LogoutStudyTest, OkSendsTheArtWithOrWithoutAToken) {
  Know({{1600, {3, 0, 0}, 0, 10}});
  Base(3, 100);
  qel_Role1->FCombatExp = 100000;
  THobb_LogoutStudy& w = Open();
  w.FOk->OnPress();
  EXPECT_TRUE(Sent().empty()) << "no selection sends nothing";
  ClickRow(0);
  // A carried token is used first (request 11 with its item number, its
  // value and its bag), then the choice goes.
  BagEntry token{};
  for (int32_t i = 0; i < qel_Role1->FBagLength[3]; ++i)
    if (qel_Role1->Bag(3)[i].ItemCode == kToken) token = qel_Role1->Bag(3)[i];
  ASSERT_EQ(token.ItemCode, kToken);
  w.FOk->OnPress();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 7),
            Bytes().u8(11).u16(kToken).u16(token.Value).u8(token.Grade).u8(1).s);
  EXPECT_EQ(sent[1], Bytes().u8(0x31).u8(0xA8).u16(1600).s);
  EXPECT_EQ(qel_LogoutStudy, nullptr);
  // Without a token the choice still goes.
  THobb_LogoutStudy& again = Open();
  ClickRow(0);
  qel_Role1->ClearInventory();
  again.FOk->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x31).u8(0xA8).u16(1600).s});
  EXPECT_EQ(qel_LogoutStudy, nullptr);
}

// The scroll bar's own figures: buttons at (296, 42) and (296, 232), the
// track at (305, 64) 10 x 172, the thumb from (297, 33) moving over
// 56..222; twelve arts give three hidden rows, which the down button
// brings in.
TEST_F(LogoutStudyTest, TheScrollBarHasItsOwnFiguresAndMovesTheRows) {
  std::vector<TStudyArt> arts;
  for (uint16_t i = 0; i < 12; ++i)
    arts.push_back({static_cast<uint16_t>(1600 + i), {3, 0, 0}, 0, 10});
  Know(arts);
  Base(3, 100);
  qel_Role1->FCombatExp = 100000;
  THobb_LogoutStudy& w = Open();
  THobb_Scroll& bar = *w.FScroll;
  const auto bounds = [](const Tqel_GrBasic* c) {
    return std::array<int32_t, 4>{c->Left, c->Top, c->Width, c->Height};
  };
  EXPECT_EQ(bounds(bar.UpButton), (std::array<int32_t, 4>{296, 42, 12, 12}));
  EXPECT_EQ(bounds(bar.DownButton), (std::array<int32_t, 4>{296, 232, 12, 12}));
  EXPECT_EQ(bar.Thumb->Left, 297);
  EXPECT_EQ(bar.Thumb->MinPos, 56);
  EXPECT_EQ(bar.Thumb->MaxPos, 222);
  EXPECT_EQ((std::array<int32_t, 4>{bar.TrackX, bar.TrackY, bar.TrackWidth, bar.TrackHeight}),
            (std::array<int32_t, 4>{w.Left + 305, w.Top + 64, 10, 172}));
  EXPECT_EQ(bar.Max, 3);
  bar.DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(bar.Position, 1);
  ClickRow(0);
  EXPECT_EQ(w.FSelection, 1) << "row 0 shows the second art";
}

}  // namespace
