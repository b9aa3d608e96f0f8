#include "windows/hud/sys_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/qel_back_surface.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/hud/info_form2.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_form.h"
#include "windows/hud/sys_form.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

class TFakeBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return on; }
  void CancelCommand() override { ++cancels; }
  bool on = true;
  int cancels = 0;
};

class SysButtonsTest : public GameStageFixture {
 protected:
  Tqel_SysButton& B(int tag) { return *qel_SysButtons[static_cast<size_t>(tag)]; }
  void Click(int tag) { B(tag).MouseDown(0, 0, 0); }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(SysButtonsTest, TheGameStageBuildsTheColumnShownAndItsWindowsHidden) {
  const TRect expected[6] = {{756, 0, 800, 61},    {756, 61, 800, 122},  {756, 122, 800, 183},
                             {756, 183, 800, 244}, {756, 244, 800, 309}, {767, 315, 791, 339}};
  for (int tag = 0; tag < 6; ++tag) {
    ASSERT_NE(qel_SysButtons[static_cast<size_t>(tag)], nullptr);
    EXPECT_TRUE(B(tag).Visible);
    EXPECT_TRUE(qel_MenuHandler->IsRegistered(&B(tag)));
    const TRect r = B(tag).GetBounds();
    EXPECT_EQ(std::vector<int32_t>({r.Left, r.Top, r.Right, r.Bottom}),
              std::vector<int32_t>({expected[tag].Left, expected[tag].Top, expected[tag].Right,
                                    expected[tag].Bottom}))
        << tag;
    EXPECT_EQ(B(tag).ClickTag, tag);
  }
  for (Tqel_GrBasic* w : std::vector<Tqel_GrBasic*>{qel_InfoForm1, qel_InfoForm21, qel_SysForm1}) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Visible);
    EXPECT_TRUE(qel_MenuHandler->IsRegistered(w));
  }
}

TEST_F(SysButtonsTest, TheColumnSlidesFurtherEachFrameAndAToggleReversesItAtOnce) {
  ToggleSysButtonSlides();
  const uint32_t t0 = qel_NowTime;
  std::vector<int32_t> offsets;
  for (int k = 1; k <= 6; ++k) {
    qel_NowTime = t0 + 20 * k;
    B(0).StepSlide();
    offsets.push_back(B(0).FSlideOffset);
  }
  // Each step takes 0.08 px a millisecond of the time since the toggle.
  EXPECT_EQ(offsets, (std::vector<int32_t>{-1, -4, -8, -14, -22, -31}));
  // Reversed mid-way: from where it stands, timed from the new toggle.
  B(0).ToggleSlide();
  qel_NowTime += 20;
  B(0).StepSlide();
  EXPECT_EQ(B(0).FSlideOffset, -29);
  B(0).ToggleSlide();
  int frames = 0;
  while (B(0).FSlideOffset > Tqel_SysButton::kSlideEnd && frames < 100) {
    qel_NowTime += 20;
    B(0).StepSlide();
    ++frames;
  }
  EXPECT_LE(frames, 21) << "a full slide takes about twenty frames";
  EXPECT_EQ(B(0).FSlideOffset, -309);
  qel_NowTime += 20;
  B(0).StepSlide();
  EXPECT_EQ(B(0).FSlideOffset, -309);
  B(0).ToggleSlide();
  for (int k = 0; k < 30; ++k) {
    qel_NowTime += 20;
    B(0).StepSlide();
  }
  EXPECT_EQ(B(0).FSlideOffset, 0);
}

TEST_F(SysButtonsTest, EscTogglesAllSixWithTheBar) {
  qel_ControlForm->FoldInterface();
  for (int tag = 0; tag < 6; ++tag) EXPECT_EQ(B(tag).FSlidUp, 1) << tag;
  EXPECT_TRUE(SysButtonsSlidUp());
  Click(5);  // the toggle button does the same
  for (int tag = 0; tag < 6; ++tag) EXPECT_EQ(B(tag).FSlidUp, 0) << tag;
  EXPECT_EQ(B(5).Frame(), 0);
}

// A strip of nine 44 x 61 frames, opaque except for a transparent corner,
// and in frame 3 a transparent middle.
sampledata::UiPicture HoleyStrip(const std::string& name) {
  sampledata::UiPicture p{name, 44 * 9, 61, std::vector<uint16_t>(44 * 9 * 61, 0x1234)};
  for (int f = 0; f < 9; ++f)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) p.pixels[static_cast<size_t>(y * 44 * 9 + f * 44 + x)] = 0;
  for (int y = 20; y < 40; ++y)
    for (int x = 10; x < 30; ++x) p.pixels[static_cast<size_t>(y * 44 * 9 + 3 * 44 + x)] = 0;
  return p;
}

TEST_F(SysButtonsTest, ClicksGoThroughTransparentPixelsOfTheFrameShown) {
  testsupport::UiPicCache cache({HoleyStrip("yu033"), HoleyStrip("yu038")});
  // The cache reads a picture's pixels once it was drawn.
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Tqel_SysButton b(2);
  b.SetVisible(true);
  Tqel_MenuHandler& h = *qel_MenuHandler;
  const auto hoveredAt = [&](int32_t x, int32_t y) {
    h.Hovered = nullptr;
    h.MouseX = x;
    h.MouseY = y;
    b.PaintAndHitTest(h);
    return h.Hovered == &b;
  };
  EXPECT_TRUE(hoveredAt(756 + 20, 122 + 30));
  EXPECT_FALSE(hoveredAt(756 + 3, 122 + 3)) << "the transparent corner";
  EXPECT_FALSE(hoveredAt(755, 150)) << "outside";
  b.Pressed = 3;  // a hover frame with a hole in its middle
  b.FAnimTime = qel_NowTime;
  EXPECT_FALSE(hoveredAt(756 + 20, 122 + 30));
  // Slid up, the hit test follows the button.
  b.Pressed = 0;
  b.FSlideOffset = -100;
  b.FSlidUp = 1;
  b.FSlideStart = qel_NowTime;
  EXPECT_TRUE(hoveredAt(756 + 20, 122 - 100 + 30));
  EXPECT_FALSE(hoveredAt(756 + 20, 122 + 30 + 50));
  qel_BackSurface = nullptr;
}

TEST_F(SysButtonsTest, ABattleStopsDrawingClicksAndTheSlide) {
  testsupport::UiPicCache cache({HoleyStrip("yu033"), HoleyStrip("yu038")});
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  TFakeBattle battle;
  TBattleRoleService* saved = qel_BattleRoleService;
  qel_BattleRoleService = &battle;
  Tqel_SysButton b(2);
  b.SetVisible(true);
  b.ToggleSlide();
  qel_NowTime += 200;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  h.Hovered = nullptr;
  h.MouseX = 776;
  h.MouseY = 152;
  b.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, nullptr);
  EXPECT_EQ(b.FSlideOffset, 0);
  EXPECT_EQ(back.PixelAt(776, 152), 0) << "nothing drawn";
  battle.on = false;
  b.PaintAndHitTest(h);
  EXPECT_LT(b.FSlideOffset, 0);
  EXPECT_EQ(back.PixelAt(776, 152 + b.FSlideOffset), 0x1234);
  qel_BattleRoleService = saved;
  qel_BackSurface = nullptr;
}

// The event maps stop the column by the own character's map; the scene's
// map alone does not.
TEST_F(SysButtonsTest, TheOwnCharactersMapStopsTheColumnOnTheEventMaps) {
  testsupport::UiPicCache cache({HoleyStrip("yu033"), HoleyStrip("yu038")});
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  struct Case {
    uint16_t own, scene;
    bool stopped;
  };
  for (const Case c : {Case{17011, 1000, true}, Case{17090, 1000, true}, Case{17010, 17050, false},
                       Case{17091, 17050, false}}) {
    back.Fill(0);
    qel_Mans->MyRole->SetMap(c.own);
    qel_SceneCtrl->FMapNo = c.scene;
    Tqel_SysButton b(2);
    b.SetVisible(true);
    Tqel_MenuHandler& h = *qel_MenuHandler;
    h.Hovered = nullptr;
    h.MouseX = 776;
    h.MouseY = 152;
    b.PaintAndHitTest(h);
    EXPECT_EQ(h.Hovered == nullptr, c.stopped) << c.own;
    EXPECT_EQ(back.PixelAt(776, 152) == 0, c.stopped) << c.own;
  }
  qel_BackSurface = nullptr;
}

TEST_F(SysButtonsTest, HoverFramesCycleEvery150MsAndThePressedFrameShowsOnce) {
  Tqel_SysButton& b = B(0);
  b.MouseEnter();
  std::vector<int32_t> frames;
  for (int k = 0; k < 8; ++k) {
    b.Paint();
    frames.push_back(b.Frame());
    qel_NowTime += 151;
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 3, 4}));
  b.MouseLeave();
  EXPECT_EQ(b.Frame(), 0);
  b.MouseDown(0, 0, 0);
  EXPECT_EQ(b.Frame(), 2);
  b.Paint();
  EXPECT_EQ(b.Frame(), 2);
  b.Paint();
  EXPECT_EQ(b.Frame(), 1);
  // The toggle button shows its hover frame, without the animation.
  B(5).MouseEnter();
  B(5).Paint();
  EXPECT_EQ(B(5).Frame(), 1);
}

TEST_F(SysButtonsTest, EachButtonOpensItsWindowAndHidesTheOthers) {
  Click(1);
  EXPECT_TRUE(qel_InfoForm1->Visible);
  EXPECT_EQ(qel_MenuHandler->Focused, qel_InfoForm1);
  Click(4);
  EXPECT_TRUE(qel_SysForm1->Visible);
  EXPECT_FALSE(qel_InfoForm1->Visible);
  Click(3);
  EXPECT_TRUE(qel_CommandForm->Visible);
  EXPECT_FALSE(qel_SysForm1->Visible);
  Click(2);
  EXPECT_TRUE(qel_ItemForm1->Visible);
  EXPECT_FALSE(qel_CommandForm->Visible);
  Click(0);
  EXPECT_FALSE(qel_ItemForm1->Visible);
  EXPECT_FALSE(qel_SysForm1->Visible);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SysButtonsTest, SpecialMapsQuizAndMerchantFiguresRefuseInTheirOrder) {
  qel_SceneCtrl->FMapNo = 6457;
  Click(1);
  EXPECT_FALSE(qel_InfoForm1->Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("特殊场景不能使用此指令")});
  Click(4);  // the system menu still opens there
  EXPECT_TRUE(qel_SysForm1->Visible);
  EXPECT_TRUE(TakeNotices().empty());
  qel_SysForm1->SetVisible(false);

  // The quiz's own maps refuse every button, the toggle too.
  qel_SceneCtrl->FMapNo = 1300;
  qel_Role1->FQuizActive = 1;
  Click(4);
  Click(5);
  EXPECT_FALSE(qel_SysForm1->Visible);
  EXPECT_EQ(B(0).FSlidUp, 0);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("「智力大挑战活动尚未结束」"),
                                                     G("「智力大挑战活动尚未结束」")}));
  // Elsewhere the quiz stops the four window buttons only.
  qel_SceneCtrl->FMapNo = 1000;
  Click(3);
  Click(4);
  EXPECT_FALSE(qel_CommandForm->Visible);
  EXPECT_TRUE(qel_SysForm1->Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「智力大挑战活动尚未结束」")});
  qel_Role1->FQuizActive = 0;

  // The event maps stop silently.
  qel_SceneCtrl->FMapNo = 17050;
  Click(1);
  EXPECT_FALSE(qel_InfoForm1->Visible);
  EXPECT_TRUE(TakeNotices().empty());

  // A merchant figure: the merchant's status window, no martial arts.
  qel_SceneCtrl->FMapNo = 1000;
  qel_Mans->MyRole->SetFigureKind(140);
  Click(1);
  EXPECT_TRUE(qel_InfoForm21->Visible);
  EXPECT_FALSE(qel_InfoForm1->Visible);
  Click(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("商人,不能使用此指令")});
  EXPECT_TRUE(qel_InfoForm21->Visible) << "a refusal changes nothing";
}

TEST_F(SysButtonsTest, TheInventoryButtonWaitsOutSceneKindNine) {
  qel_Mans->MyRole->FState = 3;  // a state icon does not keep it shut
  qel_SceneCtrl->FSceneKind = 9;
  Click(2);
  EXPECT_FALSE(qel_ItemForm1->Visible);
  qel_SceneCtrl->FSceneKind = 0;
  Click(2);
  EXPECT_TRUE(qel_ItemForm1->Visible);
}

// The inventory's close pressed, and the system menu opened before the
// close's pressed frame ended: the inventory opened again later stays open.
TEST_F(SysButtonsTest, TheInventoryReopensAfterAMenuCutItsClosingShort) {
  Click(2);
  ASSERT_TRUE(qel_ItemForm1->Visible);
  qel_ItemForm1->FCloseButton->MouseDown(0, 0, 0);
  qel_NowTime += 100;
  Click(4);
  EXPECT_FALSE(qel_ItemForm1->Visible);
  qel_NowTime += 5000;
  Click(2);
  for (int frame = 0; frame < 3; ++frame) {
    qel_NowTime += 20;
    qel_ItemForm1->PaintAndHitTest(*qel_MenuHandler);
    qel_MenuHandler->ProcessQueues();
  }
  EXPECT_TRUE(qel_ItemForm1->Visible);
}

// Opening the inventory from its button counts the worn items' life-skill
// bonuses again, with the gems; a refused click counts nothing.
class TCountingSkills : public TRoleSkillService {
 public:
  void RecalcEquipBonuses(bool gemMode) override { equip.push_back(gemMode); }
  void RecalcRateBonuses(bool gemMode) override { rate.push_back(gemMode); }
  std::vector<bool> equip, rate;
};

TEST_F(SysButtonsTest, TheInventoryButtonCountsTheWornBonusesAgain) {
  TCountingSkills skills;
  ServiceSlot<TRoleSkillService> slot{qel_RoleSkillService, &skills};
  qel_SceneCtrl->FSceneKind = 9;
  Click(2);
  EXPECT_TRUE(skills.equip.empty());
  EXPECT_TRUE(skills.rate.empty());
  qel_SceneCtrl->FSceneKind = 0;
  Click(2);
  ASSERT_TRUE(qel_ItemForm1->Visible);
  EXPECT_EQ(skills.equip, std::vector<bool>{false});
  EXPECT_EQ(skills.rate, std::vector<bool>{false});
}

}  // namespace
