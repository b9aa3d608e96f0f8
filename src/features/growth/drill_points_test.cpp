// The point-allocation window as the player reaches it: a book or pill used
// from the bag opens it and asks the server for the limits; a row click
// asks for an amount within the art's room; the confirm button sends one
// request with every (art, amount) pair.
#include "features/growth/drill_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/items/item_use_fixture.h"

namespace {

struct TArt {
  uint16_t id;
  uint16_t level;
  int32_t proficiency;
};

class DrillPoints : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    savedRoleId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 50007;  // a player, not staff
    qel_Role1->FKongfu.fill(KongfuSlot{});
    qel_Role1->FCastrated = 0;
    std::fill(std::begin(qel_Role1->FStatus), std::end(qel_Role1->FStatus), 0);
    KFManager().Unload();
  }
  void TearDown() override {
    if (dosk_DrillWugon1) dosk_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FRoleId = savedRoleId_;
    KFManager().Unload();
    ItemUseFixture::TearDown();
  }
  void Know(const std::vector<TArt>& arts) {
    std::string names{static_cast<char>(arts.size()), 0};
    size_t slot = 0;
    for (const TArt& a : arts) {
      names += DrillNameRecord(a.id, "art" + std::to_string(a.id));
      qel_Role1->FKongfu[slot++] = KongfuSlot{0, a.level, a.proficiency, a.id};
    }
    KFManager().ReadNames(names);
  }
  // The item used from its bag cell with the inventory open.
  Tdosk_DrillWugon& Use(uint16_t item) {
    Item(item, 30, 0, "book");
    qel_Role1->ClearInventory();
    Give(item);
    Form().Visible = true;
    UseFromCell(item);
    qel_MenuHandler->ProcessQueues();
    EXPECT_NE(dosk_DrillWugon1, nullptr);
    return *dosk_DrillWugon1;
  }

 public:
  // The server's limits (message 50 sub-code 23: records of art, level
  // limit and proficiency limit from entry 0 upward), sent again whole with
  // the entry set.
  void Limit(size_t entry, uint16_t art, uint16_t levelLimit, int32_t proficiencyLimit) {
    if (limits_.size() <= entry) limits_.resize(entry + 1);
    limits_[entry] = {art, levelLimit, proficiencyLimit};
    testsupport::Bytes b;
    b.u8(23);
    for (const auto& l : limits_)
      b.u16(l.Art).u16(l.LevelLimit).u32(static_cast<uint32_t>(l.ProficiencyLimit));
    Dispatch(50, b.s);
  }
  std::vector<Tdosk_DrillWugon::TLimit> limits_;
 protected:
  void ClickRow(int32_t r) {
    Tdosk_DrillWugon& w = *dosk_DrillWugon1;
    w.MouseDown(0, w.Left + 100, w.Top + 80 + 21 * r + 5);
  }
  // Types the amount into the number dialog and presses OK.
  void Answer(const std::string& typed) {
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
  }
  void Allot(int32_t row, int32_t points) {
    ClickRow(row);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    Answer(std::to_string(points));
  }

  int32_t savedRoleId_ = 0;
};

TEST_F(DrillPoints, EachItemOpensItsKindAsksForTheLimitsAndListsTheRoleArts) {
  Know({{1910, 11, 110}, {1040, 30, 300}, {1001, 40, 400}});
  struct Case {
    uint16_t item;
    uint8_t kind;
    int32_t pool;
    std::vector<uint16_t> arts;
  };
  const Case cases[] = {
      {58495, 0, 10000, {1910, 1040, 1001}},
      {28287, 5, 2000000, {1910, 1040, 1001}},
      {28344, 8, 6500, {1910, 1040, 1001}},
      {37849, 9, 2000000, {1040}},  // only its own nineteen arts
      {28348, 10, 5000000, {1001}},  // only its own fifteen arts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Sent();
    Tdosk_DrillWugon& w = Use(c.item);
    EXPECT_EQ(w.FKind, c.kind);
    EXPECT_EQ(w.FPool, c.pool);
    EXPECT_EQ(w.FArts, c.arts);
    EXPECT_EQ(w.FNames[0], "art" + std::to_string(c.arts[0]));
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x10", 2)});
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
    EXPECT_FALSE(Form().Visible);
    w.CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(DrillPoints, AnItemPickedUpOnTheCursorKeepsTheWindowShut) {
  Know({{1910, 11, 110}});
  Item(28285, 30, 0, "book");
  Item(28286, 30, 0, "pill");
  qel_Role1->ClearInventory();
  Give(28285);
  Give(28286);
  Form().Visible = true;
  ShowTab(Tqel_Role::BagOfItem(28286));
  Tqel_ItemImage* picked = nullptr;
  for (size_t k = 0; k < Form().FCells.size(); ++k)
    if (GetItemSlotEntry(Cell(static_cast<int>(k))).ItemCode == 28286)
      picked = &Cell(static_cast<int>(k));
  ASSERT_NE(picked, nullptr);
  picked->MouseDown(0, 0, 0);
  ASSERT_TRUE(qel_Cursor->Carrying);
  Sent();
  TakeNotices();
  UseFromCell(28285);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(dosk_DrillWugon1, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // Put down again, the same use opens the window.
  picked->MouseUp(0, 0, 0);
  ASSERT_FALSE(qel_Cursor->Carrying);
  Form().Visible = true;
  UseFromCell(28285);
  qel_MenuHandler->ProcessQueues();
  EXPECT_NE(dosk_DrillWugon1, nullptr);
}

TEST_F(DrillPoints, AnAmountWithinTheRoomIsAllottedAndTheConfirmSendsEveryPair) {
  Know({{1910, 50, 500}, {1040, 60, 600}});
  Tdosk_DrillWugon& w = Use(28285);  // 50000 proficiency points, request 49/158
  Limit(0, 1910, 100, 90000);
  Limit(1, 1040, 100, 90000);
  ClickRow(0);
  EXPECT_FALSE(w.Visible) << "the window steps aside for the dialog";
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("    请输入熟练度    可输入点数:0..50000"));
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 5);
  Answer("300");
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16);
  EXPECT_EQ(w.FPool, 49700);
  // Choosing the row again gives its 300 back before asking.
  ClickRow(0);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("    请输入熟练度    可输入点数:0..50000"));
  Answer("1000");
  Allot(1, 49000);
  EXPECT_EQ(w.FPool, 0);
  Sent();
  w.Confirm();  // the pool is used up: no question
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::Bytes()
                                                 .u8(49)
                                                 .u8(158)
                                                 .u16(1910)
                                                 .u32(1000)
                                                 .u16(1040)
                                                 .u32(49000)
                                                 .s});
  EXPECT_EQ(TakeNotices().back(), G("使用「武曲周天丹(小)」"));
  EXPECT_EQ(dosk_DrillWugon1, nullptr);
}

TEST_F(DrillPoints, TheFirstBookSendsSixteenBitAmountsAfterAskingAboutTheRest) {
  Know({{1910, 50, 500}});
  Tdosk_DrillWugon& w = Use(58495);
  Limit(0, 1910, 100, 90000);
  ClickRow(0);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("    请输入武技值    可输入点数:0..10000"));
  Answer("250");
  Sent();
  w.Confirm();
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定要放弃剩余武技值？"));
  EXPECT_FALSE(w.Visible);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(w.Visible) << "cancel keeps the window";
  EXPECT_TRUE(Sent().empty());
  w.Confirm();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::Bytes().u8(49).u8(14).u16(1910).u16(250).s});
  EXPECT_EQ(dosk_DrillWugon1, nullptr);
}

TEST_F(DrillPoints, TheLastLevelCapsTheAmountByTheProficiencyStillMissing) {
  // One level below the limit at level 195: kind 0 counts hundreds.
  Know({{1910, 195, 1000}});
  Use(58495);
  Limit(0, 1910, 196, 25000);
  ClickRow(0);
  EXPECT_EQ(dosk_DrillWugon1->FMaxInput, 241);
  qel_TextInputForm->CancelClick();
  // Kinds 1..8 count points, kinds 9 and 10 keep the pool.
  dosk_DrillWugon1->CloseForm();
  qel_MenuHandler->ProcessQueues();
  Use(28286);
  Limit(0, 1910, 196, 25000);
  ClickRow(0);
  EXPECT_EQ(dosk_DrillWugon1->FMaxInput, 24001);
  // Too much or too little is refused and nothing is allotted.
  Answer("0");
  EXPECT_EQ(TakeNotices().back(), G("请输入正确数量"));
  EXPECT_EQ(dosk_DrillWugon1->FPool, 500000);
  EXPECT_EQ(dosk_DrillWugon1->FAllotted[0].Points, 0);
}

TEST_F(DrillPoints, RowRefusalsAskNothing) {
  struct Case {
    const char* what;
    std::function<void(DrillPoints&)> set;
    const char* notice;
  };
  const Case cases[] = {
      {"no limit for the art", [](DrillPoints&) {}, "该武功等级已达上限.."},
      {"level at its limit", [](DrillPoints& t) { t.Limit(0, 1001, 50, 9000); }, "该武功等级已达上限.."},
      {"castrated", [](DrillPoints&) { qel_Role1->FCastrated = 1; }, "自宫者不能再自修此武功"},
      {"in battle", [](DrillPoints&) { qel_SceneCtrl->FSceneKind = kSceneKindBattle; }, "战斗中不得执行本指令"},
      {"in a coma", [](DrillPoints&) { qel_Role1->FStatus[9] = 31; }, "昏迷中......"},
      {"pool used up", [](DrillPoints&) { dosk_DrillWugon1->FPool = 0; }, "已无剩余点数！"},
  };
  Know({{1001, 50, 500}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use(28285);
    TakeNotices();
    c.set(*this);
    ClickRow(0);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)});
    EXPECT_FALSE(qel_TextInputForm->FAsking);
    qel_SceneCtrl->FSceneKind = 0;
    qel_Role1->FCastrated = 0;
    qel_Role1->FStatus[9] = 0;
    dosk_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(DrillPoints, NothingAllottedOrTheCloseButtonSendsNothing) {
  Know({{1910, 50, 500}});
  Tdosk_DrillWugon& w = Use(28285);
  Sent();
  w.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dosk_DrillWugon1, &w) << "the window stays open";
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Limit(0, 1910, 100, 90000);
  Allot(0, 10);
  w.FClose->OnPress();
  EXPECT_EQ(dosk_DrillWugon1, nullptr);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DrillPoints, SendingInABattleOnlyRefuses) {
  Know({{1910, 50, 500}});
  Tdosk_DrillWugon& w = Use(28285);
  Limit(0, 1910, 100, 90000);
  Allot(0, 50000);
  Sent();
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  w.Confirm();
  qel_SceneCtrl->FSceneKind = 0;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("战斗中不能使用"));
  EXPECT_EQ(dosk_DrillWugon1, nullptr);
}

}  // namespace

namespace {

// Drawn on a small frame: the amount given to the first row, right-aligned
// to 342 past the window's edge; the second row was given nothing.
TEST_F(DrillPoints, PaintShowsTheAllottedAmountBesideItsRow) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Know({{1910, 50, 500}, {1040, 60, 600}});
  Tdosk_DrillWugon& w = Use(28285);
  Limit(0, 1910, 100, 90000);
  Allot(0, 300);
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w.PaintAndHitTest(*qel_MenuHandler);
  auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  EXPECT_GT(count(w.Left + 318, w.Top + 80, w.Left + 342, w.Top + 96, 0xFFFF), 0);
  EXPECT_EQ(count(w.Left + 290, w.Top + 101, w.Left + 350, w.Top + 117, 0xFFFF), 0);
  EXPECT_GT(count(w.Left + 135, w.Top + 15, w.Left + 280, w.Top + 40, 0x07FF), 0) << "the title";
  qel_BackSurface = saved;
}

}  // namespace
