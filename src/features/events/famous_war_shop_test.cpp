// The famous-sect war NPC's fighter hire and war shop, opened by the NPC's
// service effect and driven by clicks: their requests, the war-money checks,
// the page arrows and the shop's purchase that takes its shortcut slot at
// once.
#include "features/events/famous_war_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/hosts/effect_host_answers.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"

namespace {

using testsupport::Bytes;

std::string FsG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::vector<sampledata::UiPicture> FsPictures() {
  struct P {
    const char* name;
    int32_t w, h;
  };
  const P all[] = {{"merc02", 599, 422}, {"map013", 25, 25}, {"map014", 25, 25},
                   {"saf001", 56, 30},   {"saf002", 56, 30}, {"amuse21", 357, 217}};
  std::vector<sampledata::UiPicture> out;
  for (const P& p : all)
    out.push_back(sampledata::SolidPicture(p.name, p.w, p.h, sampledata::Rgb565(90, 90, 90)));
  return out;
}

constexpr int32_t kShopPlayerId = 54321;

class FamousWarShop : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    InstallEffectHostAnswers();
    // The NPC services turn staff away; the fixture's own id is a staff one.
    qel_Role1->FRoleId = kShopPlayerId;
    pictures_ = std::make_unique<testsupport::UiPicCache>(FsPictures(), 4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    // The goods' names: one of four bytes (the shortest a shop row holds)
    // and long ones.
    const char* names[] = {"小药", "大还丹",     "金疮药", "回春散",
                           "铁甲", "杀气不减丹", "护心镜", "神行符"};
    for (int i = 0; i < kFamousGoods; ++i) {
      ItemRecord& r = items_.Add(FamousShopTable[static_cast<size_t>(i)].Item);
      r.Name.Assign(FsG(names[i]));
      r.Description.Assign(FsG("说明") + std::to_string(i + 1));
      r.StandardGrade = static_cast<uint8_t>(10 + i);
    }
  }
  void TearDown() override {
    FreeFamousShopForms();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
    items_.Clear();
  }
  // The war NPC's service: 3 hires, 2 opens the shop.
  void RunWarNpc(int32_t p) {
    TPelk_Effect service;
    service.FType = 27;
    service.FValueA = 37;
    service.FValueB = p;
    qel_SceneCtrl->RunEventServiceEffect(service, nullptr);
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Hover(int32_t x, int32_t y) {
    qel_NowTime += 600;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
  }
  void Click(int32_t x, int32_t y) {
    Hover(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  void ClickOn(const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    Click(r.Left + 5, r.Top + 5);
  }
  std::vector<std::string> NoticesSince(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
  static std::string Req(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
  }
  static int SavedSlotsWith(uint16_t code) {
    int n = 0;
    for (int page = 1; page <= kShortcutPageCount; ++page)
      if (ShortcutSlot* slots = shortcutpages::Slots(page))
        for (int k = 0; k < 8; ++k) n += slots[k].ItemCode == code;
    return n;
  }
  int PixelsOf(int32_t l, int32_t t, int32_t r, int32_t b, uint16_t colour) const {
    int n = 0;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }

  testsupport::TestItems items_;
  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// The role choice at (100, 60): row i of a page at y = 140 + 25 i from
// x = 180; the arrows at (640, 140) and (640, 380).
int32_t RoleRowY(int i) {
  return 140 + 25 * i + 5;
}
constexpr int32_t kRoleRowX = 185;

TEST_F(FamousWarShop, TheHireTakesRoleOneUnlessAnotherIsChosenAndWantsItsCost) {
  RunWarNpc(3);
  ASSERT_NE(dosk_FamousSelNpc1, nullptr);
  Tdosk_FamousSelNpc* first = dosk_FamousSelNpc1;
  RunWarNpc(3);
  EXPECT_EQ(dosk_FamousSelNpc1, first) << "one window at a time";
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, first);

  qel_Role1->FWarMoney = 199;
  size_t mark = Notices().size();
  ClickOn(*first->FOkButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{FsG("战利金金额不足")});
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(dosk_FamousSelNpc1, first) << "stays open";

  qel_Role1->FWarMoney = 200;
  ClickOn(*first->FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x1C, 0x02, 58000 & 0xFF, 58000 >> 8})});
  EXPECT_EQ(dosk_FamousSelNpc1, nullptr);
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);

  // Role 19 costs 250: page 3 through the previous-page arrow.
  RunWarNpc(3);
  Tdosk_FamousSelNpc& w = *dosk_FamousSelNpc1;
  Frame();
  Click(645, 145);
  EXPECT_EQ(w.FPage, 3);
  Click(kRoleRowX, RoleRowY(3));
  EXPECT_EQ(w.FSelected, 1) << "page 3 has two rows";
  Click(kRoleRowX, RoleRowY(1));
  EXPECT_EQ(w.FSelected, 19);
  qel_Role1->FWarMoney = 249;
  mark = Notices().size();
  ClickOn(*w.FOkButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{FsG("战利金金额不足")});
  EXPECT_TRUE(Sent().empty());
  Click(645, 385);
  EXPECT_EQ(w.FPage, 1) << "the next page after 3 is 1";
  Click(645, 385);
  Click(kRoleRowX, RoleRowY(9));
  EXPECT_EQ(w.FSelected, 18);
  qel_Role1->FWarMoney = 250;
  ClickOn(*w.FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x1C, 0x02, 58017 & 0xFF, 58017 >> 8})});

  RunWarNpc(3);
  ClickOn(*dosk_FamousSelNpc1->FCancelButton);
  EXPECT_EQ(dosk_FamousSelNpc1, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// The shop at (220, 80): left rows from x = 288, right rows from x = 488,
// row i at y = 133 + 35 i (i = 1..4 each side).
int32_t GoodsY(int i) {
  return 133 + 35 * ((i - 1) % 4 + 1) + 5;
}
int32_t GoodsX(int i) {
  return i <= 4 ? 293 : 493;
}

TEST_F(FamousWarShop, APurchaseTakesAShortcutSlotAndIsSent) {
  RunWarNpc(2);
  ASSERT_NE(dosk_Famous_BuyItem1, nullptr);
  Tdosk_Famous_BuyItem& w = *dosk_Famous_BuyItem1;
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FItemNames[1], FsG("小药"));

  qel_Role1->FWarMoney = 200;
  ClickOn(*w.FOkButton);
  EXPECT_TRUE(Sent().empty()) << "nothing chosen";
  ASSERT_EQ(dosk_Famous_BuyItem1, &w);

  // A row's hot area ends 16 pixels a name byte from the column's edge
  // (220 on the left, 420 on the right), so four-byte names have none.
  Click(GoodsX(1), GoodsY(1));
  EXPECT_EQ(w.FSelected, -1) << "a four-byte name cannot be chosen";
  Click(GoodsX(5), GoodsY(5));
  EXPECT_EQ(w.FSelected, -1) << "nor on the right";
  Click(220 + 16 * 6 - 2, GoodsY(2));
  EXPECT_EQ(w.FSelected, 2) << "the last pixel of a six-byte name's area";
  Click(220 + 16 * 6 + 2, GoodsY(3));
  EXPECT_EQ(w.FSelected, 2) << "past it: the choice stays";
  Click(420 + 16 * 10 - 2, GoodsY(6));
  EXPECT_EQ(w.FSelected, 6);
  Click(420 + 16 * 6 + 2, GoodsY(7));
  EXPECT_EQ(w.FSelected, 6) << "right column: measured from 420 too";
  EXPECT_EQ(w.FSelected, 6);
  size_t mark = Notices().size();
  ClickOn(*w.FOkButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{FsG("战利金金额不足")}) << "300 wanted";
  EXPECT_TRUE(Sent().empty());

  Click(GoodsX(8), GoodsY(8));
  ClickOn(*w.FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x1C, 0x03, 28172 & 0xFF, 28172 >> 8})});
  EXPECT_EQ(dosk_Famous_BuyItem1, nullptr);
  EXPECT_EQ(SavedSlotsWith(28172), 1) << "in the shortcut pages before any answer";
  Dispatch(50, Bytes().u8(39).u16(100).s);
  EXPECT_EQ(SavedSlotsWith(28172), 1) << "the war money's news adds nothing";
}

TEST_F(FamousWarShop, TheSelectedRowKeepsItsColoursAndDescriptionUnderAnotherHover) {
  RunWarNpc(2);
  Frame();
  Click(GoodsX(2), GoodsY(2));
  Hover(GoodsX(3), GoodsY(3));
  const int32_t top2 = 133 + 70, top3 = 133 + 105;
  EXPECT_GT(PixelsOf(288, top2, 288 + 16, top2 + 16, 0xF800), 20) << "selected: red back";
  EXPECT_GT(PixelsOf(288, top3, 288 + 16, top3 + 16, 2016), 20) << "hovered: green back";
  // The description line shows the selected row's text, whatever is
  // hovered; before a choice it follows the hover.
  const auto description = [this] {
    std::vector<uint16_t> px;
    for (int32_t y = 330; y < 346; ++y)
      for (int32_t x = 320; x < 420; ++x) px.push_back(back_.PixelAt(x, y));
    return px;
  };
  const auto withHover3 = description();
  Hover(300, 100);
  EXPECT_EQ(description(), withHover3);
  FreeFamousShopForms();
  RunWarNpc(2);
  Frame();
  Hover(GoodsX(3), GoodsY(3));
  EXPECT_NE(description(), withHover3);
  Hover(GoodsX(2), GoodsY(2));
  EXPECT_EQ(description(), withHover3);
}

// The hire window's small texts: the money line wraps at 100 pixels and the
// hit points are drawn in 8-pixel cells.
TEST_F(FamousWarShop, TheHireWindowsMoneyLineWrapsAndTheHitPointsAreSmall) {
  RunWarNpc(3);
  ASSERT_NE(dosk_FamousSelNpc1, nullptr);
  Dispatch(50, Bytes().u8(39).u16(12345).s);
  Hover(300, 100);
  EXPECT_GT(PixelsOf(540, 420, 640, 432, 2016), 0);
  EXPECT_GT(PixelsOf(540, 432, 640, 444, 2016), 0) << "the digits past 100 pixels go below";
  // "HP:30000" of role 1: eight bytes of 8 pixels from x = 460.
  int right = 0, lit = 0;
  for (int32_t y = 370; y < 390; ++y)
    for (int32_t x = 460; x < 700; ++x)
      if (back_.PixelAt(x, y) == 0xFFFF) {
        ++lit;
        right = std::max(right, static_cast<int>(x));
      }
  EXPECT_GT(lit, 0);
  EXPECT_LT(right, 460 + 8 * 8);
}

}  // namespace
