// Fireworks items going off through the command panel as the player uses
// them from the inventory: a show where he clicks the map, his own text
// show (up to ten at once), a festival barrage, each with the fireworks
// request (142) that tells the men around; and the training pills, which
// hold him back from attacking another player while they work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/ktime.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/man/own_role_timers.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_fireworks.h"
#include "world/map_view/text_fireworks.h"

namespace {

// A fireworks request (142) taken apart field by field: sub-code, x and y
// (16 bits), grade, item value and code (32 bits), kind, style, the check
// byte, the count of the ids that follow, and the text after them.
struct Fireworks {
  uint8_t Sub = 0;
  uint16_t X = 0, Y = 0;
  uint8_t Grade = 0;
  uint32_t Value = 0, Code = 0;
  uint8_t Kind = 0, Style = 0, Check = 0;
  std::vector<uint32_t> Ids;
  std::string Text;
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

std::vector<Fireworks> FireworksOf(const std::vector<std::string>& sent) {
  std::vector<Fireworks> out;
  for (const std::string& b : sent) {
    if (b.size() < 22 || static_cast<uint8_t>(b[0]) != 142) continue;
    Fireworks f;
    f.Sub = static_cast<uint8_t>(b[1]);
    f.X = static_cast<uint16_t>(Le(b, 2, 2));
    f.Y = static_cast<uint16_t>(Le(b, 4, 2));
    f.Grade = static_cast<uint8_t>(b[6]);
    f.Value = Le(b, 7, 4);
    f.Code = Le(b, 11, 4);
    f.Kind = static_cast<uint8_t>(b[15]);
    f.Style = static_cast<uint8_t>(b[16]);
    f.Check = static_cast<uint8_t>(b[17]);
    const size_t count = static_cast<uint8_t>(b[18]);
    for (size_t i = 0; i < count; ++i) f.Ids.push_back(Le(b, 19 + 4 * i, 4));
    f.Text = b.substr(19 + 4 * count);
    out.push_back(f);
  }
  return out;
}

class PanelFireworks : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (uint16_t code : {uint16_t{37008}, uint16_t{37012}, uint16_t{37014}}) Item(code, 30);
    qel_SceneCtrl->FMapNo = 100;
    qel_SceneCtrl->FSceneKind = kSceneKindWorld;
    own_ = OwnMan();
    own_->SetX(1200);
    own_->SetY(2300);
    qel_MapCtrl->FViewX = 1000;
    qel_MapCtrl->FViewY = 2000;
    // One man at the edge of the 500 x 400 reach, one a pixel past it.
    AddMan(61, G("近"))->SetX(1700);
    qel_Mans->GetMan(qel_Mans->IndexOfMan(61))->SetY(1900);
    AddMan(62, G("远"))->SetX(1701);
    qel_Mans->GetMan(qel_Mans->IndexOfMan(62))->SetY(2300);
  }
  void TearDown() override {
    FreeTextFireworks();
    ItemUseFixture::TearDown();
  }
  // The item alone in the bag, right-clicked.
  void UseAlone(uint16_t code, uint16_t value, uint8_t grade) {
    qel_Role1->ClearInventory();
    Give(code, value, grade);
    UseFromCell(code);
  }
  void ClickMap(int32_t x, int32_t y) {
    qel_MenuHandler->Hovered = nullptr;
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->Hovered = nullptr;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
  }
  // The text show's prompt answered with OK.
  void Write(const std::string& text) {
    UseAlone(37012, 0, 200);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  uint8_t Check(const Fireworks& f) const {
    return qel_Commute->KeySchedule().CheckByte(
        142, uint64_t{f.X} + f.Y + f.Grade + f.Value + f.Code + f.Kind + f.Style);
  }
  int RunningShows() const {
    int n = 0;
    for (const FireworkShow& s : qel_MapCtrl->FShows) n += s.Kind != 0;
    return n;
  }
  Tqel_Man* own_ = nullptr;
};

TEST_F(PanelFireworks, AShowGoesOffWhereThePlayerClicksAndTheMenAroundAreTold) {
  UseAlone(37008, 5, 100);
  ASSERT_EQ(qel_Cursor->Kind, 44);
  EXPECT_TRUE(Sent().empty()) << "nothing before the click";
  ClickMap(300, 200);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_EQ(RunningShows(), 1);
  EXPECT_EQ(qel_MapCtrl->FShows[0].Kind, 2) << "kind = item - 37006";
  EXPECT_EQ(qel_MapCtrl->FBarrageStep, kSingleShowStep);
  EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  const std::vector<Fireworks> sent = FireworksOf(Sent());
  ASSERT_EQ(sent.size(), 1u);
  const Fireworks& f = sent[0];
  EXPECT_EQ(f.Sub, 1);
  EXPECT_EQ(f.X, 1300) << "the map point: mouse + view origin";
  EXPECT_EQ(f.Y, 2200);
  EXPECT_EQ(f.Grade, 100);
  EXPECT_EQ(f.Value, 5u);
  EXPECT_EQ(f.Code, 37008u);
  EXPECT_EQ(f.Kind, 2);
  EXPECT_GE(f.Style, 1);
  EXPECT_LE(f.Style, 5);
  EXPECT_EQ(f.Check, Check(f));
  EXPECT_EQ(f.Ids, std::vector<uint32_t>{61});
  EXPECT_TRUE(f.Text.empty());

  // A point off the map's top-left edge shows here and tells nobody.
  qel_MapCtrl->FViewX = 0;
  qel_MapCtrl->FViewY = 0;
  UseAlone(37008, 5, 100);
  ClickMap(0, 100);
  EXPECT_EQ(RunningShows(), 2);
  EXPECT_TRUE(FireworksOf(Sent()).empty());
}

TEST_F(PanelFireworks, TheTextShowWritesOverThePlayerAndTheEleventhDoesNothing) {
  const std::string text = G("恭喜发财");
  Write(text);
  ASSERT_NE(TextFireworkSlots.Show[0], nullptr);
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 8);
  EXPECT_EQ(TextFireworkSlots.Running, 1);
  std::vector<Fireworks> sent = FireworksOf(Sent());
  ASSERT_EQ(sent.size(), 1u);
  const Fireworks& f = sent[0];
  EXPECT_EQ(f.Sub, 2);
  EXPECT_EQ(f.X, 1200) << "the own position";
  EXPECT_EQ(f.Y, 2300);
  EXPECT_EQ(f.Grade, 200);
  EXPECT_EQ(f.Value, 0u);
  EXPECT_EQ(f.Code, 37012u);
  EXPECT_EQ(f.Check, Check(f));
  EXPECT_EQ(f.Ids, std::vector<uint32_t>{61});
  EXPECT_EQ(f.Text, text);

  for (int k = 1; k < kTextFireworkSlots; ++k) Write(text);
  EXPECT_EQ(FireworksOf(Sent()).size(), 9u);
  Write(text);
  EXPECT_TRUE(FireworksOf(Sent()).empty()) << "all ten shows run";
  // An empty text launches nothing.
  FreeTextFireworks();
  Write(std::string());
  EXPECT_EQ(TextFireworkSlots.Show[0], nullptr);
  EXPECT_TRUE(FireworksOf(Sent()).empty());
}

TEST_F(PanelFireworks, AFestivalFireworkStartsTheBarrageOfItsStyle) {
  qel_MapCtrl->FBarrageStep = kSingleShowStep;
  UseAlone(37014, 7, 150);
  ClickMap(400, 300);
  EXPECT_EQ(qel_MapCtrl->FBarrageStep, 0);
  EXPECT_EQ(qel_MapCtrl->FFireworkStyle, 2) << "style = item - 37012";
  EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  const std::vector<Fireworks> sent = FireworksOf(Sent());
  ASSERT_EQ(sent.size(), 1u);
  const Fireworks& f = sent[0];
  EXPECT_EQ(f.Sub, 5);
  EXPECT_EQ(f.X, 1200);
  EXPECT_EQ(f.Y, 2300);
  EXPECT_EQ(f.Grade, 150);
  EXPECT_EQ(f.Value, 7u);
  EXPECT_EQ(f.Code, 37014u);
  EXPECT_EQ(f.Kind, 2);
  EXPECT_EQ(f.Check, Check(f));
  EXPECT_EQ(f.Ids, std::vector<uint32_t>{61});
}

// ------------------------------------------------------- training pills

void LocalClockAt(int seconds) {
  plat::SetLocalTimeSource([seconds] {
    plat::LocalTimeRec t{2026, 12, 14, 10, 0, 0, 0, 1};
    t.hour += seconds / 3600;
    t.minute = seconds / 60 % 60;
    t.second = seconds % 60;
    return t;
  });
}

TEST_F(PanelFireworks, ATrainingPillHoldsThePlayerBackFromAttackingUntilItEnds) {
  qel_Role1->FRoleId = kPlayerRoleId;
  // The pills work only in the training caves.
  own_->NowMap = 13001;
  Tqel_Man* rival = qel_Mans->GetMan(qel_Mans->IndexOfMan(61));
  rival->NowMap = own_->NowMap;
  rival->SetX(own_->GetX() + 32);
  rival->SetY(own_->GetY());
  const auto attack = [&] {
    qel_Cursor->SetKind(2);
    qel_MenuHandler->Hovered = rival;
    qel_CommandForm->PickAttackTarget();
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    qel_OKCancelForm->OkClick();
  };
  const auto battleRequests = [this] {
    int n = 0;
    for (const std::string& b : Sent()) n += static_cast<uint8_t>(b[0]) == 48;
    return n;
  };
  for (uint16_t pill : {uint16_t{28203}, uint16_t{28204}}) {
    LocalClockAt(0);
    Item(pill, 20);
    UseAlone(pill, 0, 100);
    TakeNotices();
    Sent();
    attack();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("药效期间内，不得PK其他玩家")}) << pill;
    EXPECT_EQ(battleRequests(), 0) << pill;
    // The pill's two hours run out; the periodic check ends it.
    LocalClockAt(7201);
    RunOwnRoleTimers(13001);
    TakeNotices();
    attack();
    EXPECT_EQ(battleRequests(), 1) << pill;
  }
  plat::SetLocalTimeSource(nullptr);
}

}  // namespace
