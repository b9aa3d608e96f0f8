// The guardian god's windows as the player reaches them: the server's god
// records (message 169 sub-code 186), the altar item that opens the god's
// window, its seven actions with their refusals and requests, and the
// points window's allocation.
#include "features/growth/god_angel.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "features/growth/growth_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/man/man_manager.h"
#include "world/role/guardian_gods.h"

namespace {

struct TGodBytes {
  uint8_t kind = 0, level = 0;
  std::array<uint8_t, 6> effects{};
  uint8_t experience = 0, devotion = 0, points = 0, offerings = 0;
  double entrusted = 0;
  int32_t possession = 0;
};

// One 24-byte record laid out as the server sends it.
void LayGod(testsupport::Bytes& b, const TGodBytes& g) {
  b.u8(g.kind).u8(g.level);
  for (uint8_t e : g.effects) b.u8(e);
  b.u8(g.experience).u8(g.devotion).u8(g.points).u8(g.offerings);
  const auto bits = std::bit_cast<uint64_t>(g.entrusted);
  b.u32(static_cast<uint32_t>(bits)).u32(static_cast<uint32_t>(bits >> 32));
  b.u32(static_cast<uint32_t>(g.possession));
}

class GodAngel : public ItemUseFixture {
 protected:
  // Message 169 sub-code 187 (the following god) or 188 (the possessing
  // god) for the own man.
  void GodByte(uint8_t sub, uint8_t kind) {
    Dispatch(169,
             testsupport::Bytes().u8(sub).u32(static_cast<uint32_t>(OwnMan()->FRoleID)).u8(kind).s);
  }
  void TearDown() override {
    if (Dosk_God_Angel1) Dosk_God_Angel1->CloseForm();
    if (Dosk_God_Angel_Point1) Dosk_God_Angel_Point1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    if (OwnMan()) {
      OwnMan()->FFollowingGod = 0;
      OwnMan()->FPossessingGod = 0;
    }
    qel_GuardianGods = TGuardianGods{};
    ItemUseFixture::TearDown();
  }
  // The server's records of both gods.
  void Gods(const TGodBytes& first, const TGodBytes& second = {}) {
    testsupport::Bytes b;
    b.u8(186);
    LayGod(b, first);
    LayGod(b, second);
    Dispatch(169, b.s);
  }
  // The god's altar item used from the bag.
  TDosk_God_Angel* UseAltar(uint8_t kind) {
    const auto item = static_cast<uint16_t>(37185 + kind);
    Item(item, 30, 0, "altar");
    qel_Role1->ClearInventory();
    Give(item);
    Form().Visible = true;
    UseFromCell(item);
    qel_MenuHandler->ProcessQueues();
    return Dosk_God_Angel1;
  }
};

// Request 49 with a god's sub-code and its fields.
std::string GodBody(uint8_t sub, std::vector<uint8_t> fields) {
  testsupport::Bytes b;
  b.u8(49).u8(sub);
  for (uint8_t f : fields) b.u8(f);
  return b.s;
}

TEST_F(GodAngel, TheRecordsFillEveryFieldOfBothGods) {
  Gods({1, 4, {1, 2, 3, 4, 5, 6}, 40, 80, 7, 2, 0, 0},
       {3, 9, {9, 0, 0, 0, 0, 60}, 100, 5, 0, 9, 12.5, 77});
  const TGuardianGod& a = qel_GuardianGods.Slots[0];
  EXPECT_EQ(a.Kind, 1);
  EXPECT_EQ(a.Level, 4);
  EXPECT_EQ(a.Effects, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(a.Experience, 40);
  EXPECT_EQ(a.Devotion, 80);
  EXPECT_EQ(a.Points, 7);
  EXPECT_EQ(a.Flower, 2);
  const TGuardianGod& b = qel_GuardianGods.Slots[1];
  EXPECT_EQ(b.Effects[5], 60);
  EXPECT_EQ(b.EnshrinedTime, 12.5);
  EXPECT_EQ(b.Possession, 77);
  // A body short of the two records changes nothing.
  testsupport::Bytes cut;
  cut.u8(186);
  LayGod(cut, {6, 1});
  LayGod(cut, {6, 1});
  cut.s.pop_back();
  Dispatch(169, cut.s);
  EXPECT_EQ(qel_GuardianGods.Slots[0].Kind, 1);
  EXPECT_EQ(qel_GuardianGods.Slots[1].Possession, 77);
}

TEST_F(GodAngel, EffectsShowByTheirFactors) {
  const struct {
    int32_t effect;
    uint8_t stored;
    const char* shown;
  } cases[] = {{1, 6, "42"}, {2, 3, "33"}, {3, 6, "2.4%"}, {4, 0, "0%"}, {5, 10, "3.0%"}, {6, 69, "20.7%"},
               {2, 0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(GodEffectText(c.effect, c.stored), c.shown) << c.effect;
}

TEST_F(GodAngel, TheAltarOpensTheWindowOfItsGodModal) {
  Gods({2, 1}, {5, 3});
  TDosk_God_Angel* w = UseAltar(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(qel_GuardianGods.Current, 2);
  EXPECT_EQ(SelectedGuardianGod()->Kind, 5);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  EXPECT_FALSE(Form().Visible);
}

TEST_F(GodAngel, EachActionRefusesOrSendsAndCloses) {
  struct Case {
    const char* what;
    TGodBytes god;
    std::function<void()> set;
    void (TDosk_God_Angel::*action)();
    const char* notice;  // null: none
    std::string sent;    // empty: nothing
  };
  const Case cases[] = {
      {"follow", {4, 1}, [] {}, &TDosk_God_Angel::Follow, nullptr, GodBody(143, {1})},
      {"follow while one follows",
       {4, 1},
       [this] { GodByte(187, 2); },
       &TDosk_God_Angel::Follow,
       "已有守护神跟随中",
       ""},
      {"end following of another god",
       {4, 1},
       [this] { GodByte(187, 2); },
       &TDosk_God_Angel::EndFollow,
       "非跟随之守护神",
       ""},
      {"end following",
       {4, 1},
       [this] { GodByte(187, 4); },
       &TDosk_God_Angel::EndFollow,
       nullptr,
       GodBody(144, {1})},
      {"possession at 79",
       {4, 1, {}, 0, 79},
       [] {},
       &TDosk_God_Angel::Possess,
       "虔诚度不足，神力附体失败。",
       ""},
      {"possession at 80",
       {4, 1, {}, 0, 80},
       [] {},
       &TDosk_God_Angel::Possess,
       nullptr,
       GodBody(145, {1})},
      {"possession running",
       {4, 1, {}, 0, 80, 0, 0, 0, 5},
       [] {},
       &TDosk_God_Angel::Possess,
       nullptr,
       ""},
      {"end possession",
       {4, 1, {}, 0, 80, 0, 0, 0, 5},
       [this] { GodByte(188, 4); },
       &TDosk_God_Angel::EndPossession,
       nullptr,
       GodBody(146, {})},
      {"end possession not running",
       {4, 1, {}, 0, 80},
       [this] { GodByte(188, 4); },
       &TDosk_God_Angel::EndPossession,
       nullptr,
       ""},
      {"offering without gifts", {4, 1}, [] {}, &TDosk_God_Angel::Offer, "无物品可供奉", ""},
      {"flowers past nine",
       {4, 1, {}, 0, 0, 0, 9},
       [] {},
       &TDosk_God_Angel::OfferFlowers,
       "已超过供奉次数",
       ""},
      {"flowers without a flower",
       {4, 1},
       [] {},
       &TDosk_God_Angel::OfferFlowers,
       "无物品可供花",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnMan()->FFollowingGod = 0;
    OwnMan()->FPossessingGod = 0;
    Gods(c.god);
    TDosk_God_Angel* w = UseAltar(4);
    ASSERT_NE(w, nullptr);
    c.set();
    TakeNotices();
    Sent();
    (w->*c.action)();
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice)
      EXPECT_EQ(notices, std::vector<std::string>{G(c.notice)});
    else
      EXPECT_TRUE(notices.empty());
    const std::vector<std::string> sent = Sent();
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(Dosk_God_Angel1, w) << "a refusal keeps the window";
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
      EXPECT_EQ(Dosk_God_Angel1, nullptr) << "a sent action closes the window";
    }
    if (Dosk_God_Angel1) Dosk_God_Angel1->CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(GodAngel, OfferingsOpenTheirListAndCloseTheWindow) {
  Gods({4, 1});
  Item(44091, 30, 0, "gift");
  TDosk_God_Angel* w = UseAltar(4);
  ASSERT_NE(w, nullptr);
  Give(44091);
  qel_MorvForm->Visible = false;
  w->Offer();
  EXPECT_TRUE(qel_MorvForm->Visible);
  EXPECT_EQ(Dosk_God_Angel1, nullptr);
  EXPECT_TRUE(Sent().empty()) << "the list's choice sends";
}

TEST_F(GodAngel, AGodThatIsNoneActsOnNothing) {
  Gods({4, 1});
  TDosk_God_Angel* w = UseAltar(4);
  ASSERT_NE(w, nullptr);
  // The server's next records leave the slot without a god.
  Gods({251, 1});
  Sent();
  w->Follow();
  w->OpenPoints();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Dosk_God_Angel_Point1, nullptr);
  EXPECT_EQ(Dosk_God_Angel1, w);
}

TEST_F(GodAngel, PointsGoToEffectsUpToSixtyNineAndConfirmSendsThem) {
  Gods({4, 1, {0, 60, 0, 0, 0, 0}, 0, 0, 12});
  UseAltar(4)->OpenPoints();
  ASSERT_NE(Dosk_God_Angel_Point1, nullptr);
  EXPECT_EQ(Dosk_God_Angel1, nullptr) << "the god's window gives way";
  TDosk_God_Angel_Point& p = *Dosk_God_Angel_Point1;
  EXPECT_EQ(p.FRemaining, 12);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &p);
  for (int i = 0; i < 9; ++i) p.AddPoint(2);
  TakeNotices();
  p.AddPoint(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已达投点上限..")});
  EXPECT_EQ(p.FPending[1], 9);
  for (int i = 0; i < 5; ++i) p.AddPoint(6);
  EXPECT_EQ(p.FPending[5], 3) << "only the points left";
  EXPECT_EQ(p.FRemaining, 0);
  p.RemovePoint(6);
  p.RemovePoint(1);  // nothing pending there
  EXPECT_EQ(p.FPending[0], 0);
  EXPECT_EQ(p.FRemaining, 1);
  Sent();
  p.Confirm();
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定点数分配？"));
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(p.Visible);
  EXPECT_TRUE(Sent().empty());
  p.Confirm();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{GodBody(147, {1, 0, 9, 0, 0, 0, 2})});
  EXPECT_EQ(Dosk_God_Angel_Point1, nullptr);
}

TEST_F(GodAngel, ConfirmingNoPointsClosesWithoutARequest) {
  Gods({4, 1, {}, 0, 0, 3});
  UseAltar(4)->OpenPoints();
  ASSERT_NE(Dosk_God_Angel_Point1, nullptr);
  Sent();
  Dosk_God_Angel_Point1->Confirm();
  EXPECT_EQ(Dosk_God_Angel_Point1, nullptr);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

namespace {

// Drawn on a small frame: the experience bar cut to 40 of 100 (60 of its
// 152 pixels), the god's name in gold.
TEST_F(GodAngel, PaintCutsTheExperienceBarAndNamesTheGod) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache({sampledata::SolidPicture("Life07", 200, 40, 0x1234)});
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Gods({1, 3, {}, 40, 50});
  TDosk_God_Angel* w = UseAltar(1);
  ASSERT_NE(w, nullptr);
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(testsupport::CountColour(surface, 470, 340, 700, 341, 0x1234), 60);
  EXPECT_EQ(surface.PixelAt(485, 340), 0x1234);
  EXPECT_NE(surface.PixelAt(545, 340), 0x1234);
  EXPECT_GT(testsupport::CountColour(surface, 306, 313, 400, 340, 0xFE04), 0);
  qel_BackSurface = saved;
}

}  // namespace
