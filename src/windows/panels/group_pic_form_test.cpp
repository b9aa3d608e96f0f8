#include "windows/panels/group_pic_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "handlers/game_stage_fixture.h"
#include "platform/surface.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "tests/support/ui_pic_cache.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"

namespace {

constexpr uint16_t kMaleFace = 0x4208, kFemaleFace = 0x8010, kBack = 0x1234;

// A running battle's units as the battle state lists them.
class FakeBattle : public TBattleStateService {
 public:
  struct Unit {
    bool inUse;
    int32_t id, life, maxLife;
  };
  int UnitSlots() const override { return static_cast<int>(units.size()); }
  bool UnitLife(int slot, int32_t& id, int32_t& life, int32_t& maxLife) const override {
    const Unit& u = units[static_cast<size_t>(slot)];
    id = u.id, life = u.life, maxLife = u.maxLife;
    return u.inUse;
  }
  std::vector<Unit> units;
};

class PartyPortraits : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_GroupPicForm, nullptr);
    ASSERT_NE(qel_Groups, nullptr);
    qel_BackSurface = &back;
    // The own man (7) leads; six members, the third without a figure.
    if (qel_Players->IndexOfPlayer(kOwnId) < 0) AddPlayer(kOwnId, "Lead");
    qel_Mans->MyRole->SetName("Lead");
    qel_Mans->MyRole->SetFigureKind(1);
    ASSERT_GE(qel_Groups->AddGroup(kOwnId, "team"), 0);
    for (int32_t i = 0; i < 6; ++i) {
      Tqel_Man* m = AddMan(100 + i, "M" + std::to_string(i));
      m->SetFigureKind(i == 2 ? 0 : 129);
      ASSERT_GE(qel_Groups->AddMemberToLeader(kOwnId, *m), 0);
    }
    ASSERT_NE(qel_Groups->FOwnGroup, nullptr);
  }
  void TearDown() override {
    qel_BattleStateService = savedState_;
    qel_BackSurface = nullptr;
    GameStageFixture::TearDown();
  }
  void Paint(int32_t mouseX = 700, int32_t mouseY = 500) {
    back.Fill(kBack);
    qel_MenuHandler->SetMousePos(mouseX, mouseY);
    qel_MenuHandler->Hovered = nullptr;
    qel_GroupPicForm->PaintAndHitTest(*qel_MenuHandler);
  }

  testsupport::UiPicCache pictures{{sampledata::SolidPicture("hbd201", 36, 36, kMaleFace),
                                    sampledata::SolidPicture("hgd202", 36, 36, kFemaleFace)}};
  plat::Surface back{800, 600};
  FakeBattle battle;
  TBattleStateService* const savedState_ = qel_BattleStateService;
};

TEST_F(PartyPortraits, TheLeaderAndSixMembersStandInARow) {
  Paint();
  EXPECT_EQ(back.PixelAt(2, 2), kMaleFace);
  EXPECT_EQ(back.PixelAt(37, 37), kMaleFace);
  const int32_t lefts[] = {40, 78, 116, 154, 192, 230};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(back.PixelAt(lefts[i] + 1, 3), i == 2 ? kBack : kFemaleFace) << i;
  EXPECT_EQ(back.PixelAt(266, 3), kBack);
  EXPECT_EQ(back.PixelAt(40, 41), kBack) << "no bars outside a battle";
  // No party: nothing.
  qel_Groups->RemoveGroup(kOwnId);
  Paint(10, 10);
  EXPECT_EQ(back.PixelAt(2, 2), kBack);
  EXPECT_EQ(qel_MenuHandler->Hovered, nullptr);
}

TEST_F(PartyPortraits, HoveringAPortraitNamesItsCharacter) {
  Paint(20, 20);
  EXPECT_EQ(qel_MenuHandler->Hovered, qel_GroupPicForm);
  EXPECT_EQ(qel_GroupPicForm->Hint, "Lead");
  Paint(40 + 38 * 2 + 5, 20);  // the member without a figure keeps his slot
  EXPECT_EQ(qel_GroupPicForm->Hint, "M2");
  Paint(38 + 38 + 1, 20);  // between two portraits
  EXPECT_EQ(qel_MenuHandler->Hovered, nullptr);
  EXPECT_EQ(qel_GroupPicForm->Hint, "M2");
}

TEST_F(PartyPortraits, LifeBarsInABattleByWidthAndColour) {
  qel_BattleStateService = &battle;
  // Each life is shared out over the maximum plus one.
  battle.units = {
      {true, kOwnId, 100, 100},  // full: 3600 / 101, a pixel short
      {true, 100, 76, 100},      // 27 green
      {true, 101, 75, 100},      // 26 yellow
      {true, 102, 29, 100},      // 10 yellow
      {true, 103, 28, 100},      // 9 red
      {true, 104, 0, 100},       // none
      {false, 105, 100, 100},    // a slot not in use
      {true, 105, 2000000000, 2000000000},
  };
  EXPECT_EQ(TPelk_GroupPicForm::GetLifeWidth(kOwnId), 35);
  EXPECT_EQ(TPelk_GroupPicForm::GetLifeWidth(105), 35) << "no overflow";
  EXPECT_EQ(TPelk_GroupPicForm::GetLifeWidth(999), 0);
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  Paint();
  struct TBar {
    int32_t left, width;
    uint16_t colour;
  };
  const auto expectBars = [&](const std::vector<TBar>& bars) {
    for (const TBar& b : bars) {
      for (int32_t y = 40; y < 44; ++y) {
        if (b.width > 0) {
          EXPECT_EQ(back.PixelAt(b.left, y), b.colour) << b.left;
          EXPECT_EQ(back.PixelAt(b.left + b.width - 1, y), b.colour) << b.left;
        }
        EXPECT_EQ(back.PixelAt(b.left + b.width, y), kBack) << b.left;
      }
      EXPECT_EQ(back.PixelAt(b.left, 44), kBack);
    }
  };
  expectBars({{2, 35, 0x07E0},
              {40, 27, 0x07E0},
              {78, 26, 0xFFE0},
              {116, 10, 0xFFE0},
              {154, 9, 0xF800},
              {192, 0, 0},
              {230, 35, 0x07E0}});
  // Life above the maximum: the last matching unit counts, and the bar
  // stops at its 36 pixels.
  battle.units.push_back({true, 104, 500, 100});
  EXPECT_EQ(TPelk_GroupPicForm::GetLifeWidth(104), 178);
  Paint();
  expectBars({{192, 36, 0x07E0}});
}

}  // namespace
