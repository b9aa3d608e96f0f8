// The team hero battle's panel on a game stage: made and freed by the map
// changes and the battle start, and drawn on pixels.
#include "features/herobattle/warkind19_form.h"

#include "battle/zarn.h"
#include "features/events/war_roster.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/hud/control_form.h"

namespace {

using testsupport::Bytes;

sampledata::UiPicture Solid(const char* name, int32_t w, int32_t h, uint16_t colour) {
  return {name, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour)};
}

// The marker sheet: cell k (12 x 12) in colour 0x3330 + k.
sampledata::UiPicture MarkerSheet() {
  sampledata::UiPicture p{"DotaGroup", 84, 12, {}};
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 84; ++x) p.pixels.push_back(static_cast<uint16_t>(0x3331 + x / 12));
  return p;
}

class Warkind19PanelTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // A background with one see-through pixel at (2, 0).
    sampledata::UiPicture back = Solid("war19_01", 4, 2, 0xAAAA);
    back.pixels[2] = 0;
    pics_ = std::make_unique<testsupport::UiPicCache>(std::vector<sampledata::UiPicture>{
        back, Solid("war19_05", 2, 2, 0x1111), Solid("Dota112", 2, 2, 0x2222), MarkerSheet(),
        Solid("Dota_Jm", 2, 2, 0x4444), Solid("Dota_J1", 2, 2, 0x5551),
        Solid("Dota_J7", 2, 2, 0x5557)});
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    FreeBattleState();
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    qel_BackSurface = savedBack_;
    pics_.reset();
    GameStageFixture::TearDown();
  }
  void Enter(uint16_t map) { Dispatch(8, Bytes().u16(map).u16(320).u16(240).u8(2).s); }
  // A fresh frame with the panel painted, the mouse at (x, y).
  Tdosk_Warkind_19_Form& PaintAt(int32_t x = 799, int32_t y = 0) {
    back_.Fill(0);
    qel_MenuHandler->MouseX = x;
    qel_MenuHandler->MouseY = y;
    qel_MenuHandler->Hovered = nullptr;
    dosk_Warkind_19_Form1->PaintAndHitTest(*qel_MenuHandler);
    return *dosk_Warkind_19_Form1;
  }
  uint16_t At(int32_t x, int32_t y) const { return back_.PixelAt(x, y); }

  texttest::FixtureFonts fonts_;
  std::unique_ptr<testsupport::UiPicCache> pics_;
  plat::Surface back_{800, 600};
  plat::Surface* savedBack_ = nullptr;
};

TEST_F(Warkind19PanelTest, TheBattleMapsMakeItAndAnotherMapFreesIt) {
  EXPECT_FALSE(Warkind19PanelExists());
  Enter(17001);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  Tdosk_Warkind_19_Form* panel = dosk_Warkind_19_Form1;
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(panel));
  EXPECT_TRUE(panel->Visible);
  EXPECT_FALSE(qel_ControlForm->Visible);
  EXPECT_EQ(panel->Left, 0);
  EXPECT_EQ(panel->Top, 444);
  EXPECT_EQ(panel->Width, 800);
  EXPECT_EQ(panel->Height, 156);
  EXPECT_EQ(panel->FCommandMode, 2);
  EXPECT_EQ(panel->FHoverItem, -1);
  // One panel for the whole stay.
  Enter(17164);
  EXPECT_EQ(dosk_Warkind_19_Form1, panel);
  Enter(1000);
  EXPECT_EQ(dosk_Warkind_19_Form1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(panel));
  EXPECT_TRUE(qel_ControlForm->Visible);
  // The hero battle's start makes it as well.
  StartBattle(19);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  EXPECT_TRUE(dosk_Warkind_19_Form1->Visible);
  // A game stage that ends on a battle map takes the panel with it, so the
  // next login does not find the old one.
  FreeBattleState();
  Zarn().FBattleKind = 0;
  Enter(17001);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  stage_->FNextStage = kStageLogin;
  stage_->LeaveStage();
  EXPECT_EQ(dosk_Warkind_19_Form1, nullptr);
}

TEST_F(Warkind19PanelTest, BackgroundAloneUntilAHeroIsShownAndItHoversOnItsOpaquePixels) {
  Enter(17001);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  Tdosk_Warkind_19_Form& p = PaintAt(0, 444);
  EXPECT_EQ(At(0, 444), 0xAAAA);
  EXPECT_EQ(At(3, 445), 0xAAAA);
  EXPECT_EQ(At(2, 444), 0);
  EXPECT_EQ(qel_MenuHandler->Hovered, &p);
  PaintAt(2, 444);
  EXPECT_NE(qel_MenuHandler->Hovered, &p) << "a see-through pixel of the background";
  EXPECT_EQ(At(718, 0), 0) << "nothing but the background while no hero is shown";
  EXPECT_EQ(At(170, 484), 0);
}

TEST_F(Warkind19PanelTest, TheMiniMapAndTeamMarkersOnTheFirstMaps) {
  Enter(17001);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  Tdosk_Warkind_19_Form& p = *dosk_Warkind_19_Form1;
  p.FShownSlot = 1;                           // set by the hero battle's own messages
  p.FTeamMarkers[0] = {0, 0, 0, 0, 100, 10};  // an empty marker
  p.FTeamMarkers[1] = {5001, 0, 0, 0, 100, 50};
  p.FTeamMarkers[6] = {5006, 0, 0, 0, 200, 60};
  PaintAt();
  EXPECT_EQ(At(718, 0), 0x1111);
  EXPECT_EQ(At(729, 19), 0x2222);
  EXPECT_EQ(At(10, 100), 0);
  // Marker k shows cell k of the sheet, 12 x 12.
  EXPECT_EQ(At(50, 100), 0x3332);
  EXPECT_EQ(At(61, 111), 0x3332);
  EXPECT_EQ(At(62, 100), 0);
  EXPECT_EQ(At(60, 200), 0x3337);
  // The input-method name on its dark back, opaque.
  bool imeBack = false;
  for (int32_t x = 170; x < 186; ++x)
    for (int32_t y = 484; y < 496; ++y) imeBack = imeBack || At(x, y) == 0x0841;
  EXPECT_TRUE(imeBack);
  // The fourth map of the battle has no mini-map.
  qel_Mans->MyRole->SetMap(17004);
  PaintAt();
  EXPECT_EQ(At(718, 0), 0);
  EXPECT_EQ(At(50, 100), 0);
}

TEST_F(Warkind19PanelTest, TheZoneMapMarksTheCampMapDuringTheBattle) {
  Enter(17164);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  dosk_Warkind_19_Form1->FShownSlot = 1;
  PaintAt();
  EXPECT_EQ(At(607, 0), 0) << "no zone map before the battle starts";
  StartBattle(19);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  const struct {
    uint16_t map;
    int32_t x, y;
    uint16_t piece;
  } cases[] = {{17164, 630, 9, 0x5551}, {17128, 763, 47, 0x5557}};
  for (const auto& c : cases) {
    qel_Mans->MyRole->SetMap(c.map);
    PaintAt();
    EXPECT_EQ(At(607, 0), 0x4444) << c.map;
    EXPECT_EQ(At(c.x, c.y), c.piece) << c.map;
  }
  // Other camp-battle maps have no piece and no zone map.
  qel_Mans->MyRole->SetMap(17174);
  PaintAt();
  EXPECT_EQ(At(607, 0), 0);
}

}  // namespace
