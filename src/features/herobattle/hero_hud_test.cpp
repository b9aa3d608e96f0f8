// The hero battle's bar on a game stage, fed by the hero battle's own
// messages: the figures beside the hero's values, the item pop-up of the
// item slots, and what the bar leaves out on the maps outside the groups.
#include "features/herobattle/warkind19_form.h"

#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/events/war_roster.h"
#include "features/herobattle/hero_test_files.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/items/item_info_form.h"

namespace hero_hud_test {

using testsupport::Bytes;

constexpr uint16_t kBack = 0x0101;
constexpr uint16_t kGreen = 0x07E0;

sampledata::UiPicture Solid(const char* name, int32_t w, int32_t h, uint16_t colour) {
  return {name, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour)};
}

// The 16 frames of the cooldown strip, 32 columns apart and 36 wide: the
// columns from 32f on are in colour 0x2000 + f.
sampledata::UiPicture CooldownStrip() {
  sampledata::UiPicture p{"Dota49", 32 * 15 + 36, 36, {}};
  for (int32_t y = 0; y < p.height; ++y)
    for (int32_t x = 0; x < p.width; ++x)
      p.pixels.push_back(static_cast<uint16_t>(0x2000 + std::min(x / 32, 15)));
  return p;
}

// The status block's figures a test cares about; the rest are 0.
struct THeroFigures {
  uint16_t damageMin = 0, damageMax = 0, armour = 0;
  uint16_t damageBonus = 0, armourBonus = 0;
  uint8_t skillLevel1 = 1;
};

class HeroHudTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pics_ = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{
            Solid("war19_01", 800, 156, kBack), Solid("Dota50", 36, 36, 0x0D0D),
            Solid("Dota51", 36, 36, 0x0E0E), Solid("Dota1", 36, 36, 0x0F0F),
            Solid("Dota65", 12, 12, 0x1313), CooldownStrip(), Solid("Dota116", 36, 36, 0x3030)},
        400000);
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &back_;
    plat::CreateDir(dir_.str() + "dat");
    plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", herotest::SkillHeroFile());
  }
  void TearDown() override {
    ClearDotaPlayers();
    DotaHeroTable = {};
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    qel_BackSurface = savedBack_;
    pics_.reset();
    GameStageFixture::TearDown();
  }
  // The own man on the map joins as hero 2 in slot 1; the bar shows him.
  void JoinOnMap(uint16_t map) {
    Dispatch(8, Bytes().u16(map).u16(320).u16(240).u8(2).s);
    Dispatch(252, Bytes().u8(3).u8(1).u32(kOwnId).u8(2).s);
    SendFigures({});
    ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
    ASSERT_EQ(dosk_Warkind_19_Form1->FShownSlot, 1);
  }
  // The own participant's status, vitals and position blocks.
  void SendFigures(const THeroFigures& f) {
    Bytes b;
    b.u8(4).u8(7).u32(kOwnId);
    b.u8(4).u8(2).u8(1).u8(0).u16(0).u16(0);
    b.u16(f.damageMin).u16(f.damageMax).u16(f.armour).u16(0).u16(0).u16(0);
    b.u16(f.damageBonus).u16(f.armourBonus).u16(0).u16(0).u16(0);
    b.u32(0).u32(0).u32(70);
    b.u8(f.skillLevel1).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u32(10).u32(10).u32(0).u32(0);
    b.u16(10).u16(10).u32(0);
    Dispatch(252, b.s);
  }
  // The own hero's six item slots (code, count).
  void SendItems(std::initializer_list<std::pair<uint16_t, uint8_t>> items) {
    Bytes b;
    b.u8(11).u32(kOwnId);
    int n = 0;
    for (const auto& [code, count] : items) {
      b.u16(code).u8(count);
      ++n;
    }
    for (; n < 6; ++n) b.u16(0).u8(0);
    Dispatch(252, b.s);
  }
  void PaintAt(int32_t x = 799, int32_t y = 0) {
    back_.Fill(0);
    qel_MenuHandler->MouseX = x;
    qel_MenuHandler->MouseY = y;
    qel_MenuHandler->Hovered = nullptr;
    dosk_Warkind_19_Form1->PaintAndHitTest(*qel_MenuHandler);
  }
  uint16_t At(int32_t x, int32_t y) const { return back_.PixelAt(x, y); }
  int Count(int32_t l, int32_t t, int32_t r, int32_t b, uint16_t colour) const {
    int n = 0;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) n += At(x, y) == colour ? 1 : 0;
    return n;
  }

  texttest::FixtureFonts fonts_;
  std::unique_ptr<testsupport::UiPicCache> pics_;
  plat::Surface back_{800, 600};
  plat::Surface* savedBack_ = nullptr;
};

// The bonus stands at x = 276 + 12 x (bytes of "min~max") on the damage
// line and at x = 296 + 12 x (bytes of the armour) on the armour line;
// beside a non-zero armour even a bonus of 0 is written ("+0"), and no
// armour bonus shows beside an armour of 0.
TEST_F(HeroHudTest, TheBonusesBesideDamageAndArmour) {
  JoinOnMap(17001);
  const struct {
    uint16_t armour, armourBonus, damageBonus;
    bool armourInk, damageInk;
  } cases[] = {
      {5, 0, 0, true, false},
      {5, 60002, 5, true, true},
      {0, 7, 60003, false, true},
  };
  for (const auto& c : cases) {
    SendFigures({10, 20, c.armour, c.damageBonus, c.armourBonus});
    PaintAt();
    // "10~20" is 5 bytes: the damage bonus from x 336; "5" or "0" is one
    // byte: the armour bonus from x 308.
    EXPECT_EQ(Count(336, 506, 376, 522, kGreen) > 0, c.damageInk)
        << "damage bonus " << c.damageBonus;
    EXPECT_EQ(Count(308, 546, 348, 562, kGreen) > 0, c.armourInk)
        << "armour " << c.armour << " bonus " << c.armourBonus;
    EXPECT_EQ(Count(276, 500, 336, 522, kGreen), 0) << "nothing green left of the bonus";
  }
}

// Resting on an item slot asks the description pop-up for that slot's item
// and count, centred on (740, 310) and held inside the screen; while it
// shows that slot it is not asked again; outside the slots' area it goes.
TEST_F(HeroHudTest, RestingOnAnItemSlotShowsItsDescriptionUntilTheMouseLeaves) {
  JoinOnMap(17001);
  ASSERT_NE(qel_ItemInfoForm1, nullptr);
  SendItems({{32201, 1}, {32202, 3}});
  PaintAt(560, 500);  // slot 2
  Tqel_ItemInfoForm& info = *qel_ItemInfoForm1;
  EXPECT_EQ(info.FCode, 32202);
  EXPECT_EQ(info.FValue, 3);
  EXPECT_EQ(info.Left, 800 - Tqel_ItemInfoForm::kWidth - 20);
  EXPECT_EQ(info.Top, 310 - Tqel_ItemInfoForm::kHeight / 2);
  EXPECT_EQ(dosk_Warkind_19_Form1->FHoverItem, 2);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(info.Visible);
  // The count changes while the pop-up already shows the slot: kept.
  SendItems({{32201, 1}, {32202, 4}});
  PaintAt(560, 500);
  EXPECT_EQ(info.FValue, 3);
  // Another slot is described at once.
  PaintAt(520, 540);  // slot 4 is empty: nothing asked
  EXPECT_EQ(info.FCode, 32202);
  PaintAt(520, 490);  // slot 1
  EXPECT_EQ(info.FCode, 32201);
  EXPECT_EQ(dosk_Warkind_19_Form1->FHoverItem, 1);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(info.Visible);
  PaintAt(400, 300);
  EXPECT_FALSE(info.Visible);
}

// Map 17004 is a battle map of no group: the learned skill has no icon and
// a skill effect gives no status icon; on 17001 both show.
TEST_F(HeroHudTest, OnAMapOutsideTheGroupsNoSkillOrStatusIcons) {
  for (const uint16_t map : {uint16_t{17001}, uint16_t{17004}}) {
    JoinOnMap(map);
    Bytes b;
    b.u8(6).u32(kOwnId);
    b.u8(1).u16(4080).u8(0).u16(0);
    for (int j = 2; j <= 12; ++j) b.u8(0).u16(0).u8(0).u16(0);
    Dispatch(252, b.s);
    PaintAt();
    const bool group = map == 17001;
    EXPECT_EQ(At(643, 482), 0x0D0D) << map << ": the command buttons are drawn";
    EXPECT_EQ(At(643, 565) == 0x0F0F, group) << map << ": skill icon (its last row, below the ready frame)";
    EXPECT_EQ(At(289, 554) == 0x1313, group) << map << ": status icon";
    EXPECT_EQ(dosk_Warkind_19_Form1->FSkillSlots[0].FIcon == -1, !group) << map;
    Dispatch(8, Bytes().u16(1000).u16(320).u16(240).u8(2).s);
    ASSERT_EQ(dosk_Warkind_19_Form1, nullptr);
  }
}

// A battle of the first map: the own hero (hero 2) on cell (20, 30) and
// another player's hero (hero 5) in slot 8 on cell (40, 41).
class HeroHudBattleTest : public HeroHudTest {
 protected:
  static constexpr int32_t kOther = 21;
  void SetUp() override {
    HeroHudTest::SetUp();
    Dispatch(8, Bytes().u16(17001).u16(320).u16(240).u8(2).s);
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 60);
    F().FBattleType = 19;
    Zarn().FBattleKind = 19;
    qel_SceneCtrl->FSceneKind = kSceneKindBattle;
    qel_Role1->FInBattle = 1;
    Dispatch(252, Bytes().u8(3).u8(3).u8(1).u32(kOwnId).u8(2).u8(1).u32(kOther).u8(5).s);
    Bytes b;
    b.u8(4).u8(7);
    for (const auto& [id, hero, team, major, minor] :
         {std::tuple<int32_t, uint8_t, uint8_t, uint16_t, uint16_t>{kOwnId, 2, 1, 20, 30},
          {kOther, 5, 2, 40, 41}}) {
      b.u32(static_cast<uint32_t>(id)).u8(4).u8(hero).u8(team).u8(1).u16(0).u16(0);
      for (int i = 0; i < 11; ++i) b.u16(0);
      b.u32(0).u32(0).u32(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0);
      b.u32(10).u32(10).u32(10).u32(10);
      b.u16(major).u16(minor).u32(0);
    }
    Dispatch(252, b.s);
    F().RecountUnits();
    F().MergeUnitLists();
    ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
    ASSERT_EQ(dosk_Warkind_19_Form1->FShownSlot, 1);
    Sent();
  }
  void TearDown() override {
    qel_Role1->FInBattle = 0;
    FreeBattleState();
    HeroHudTest::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  void ClickCell(int major, int minor, int button) {
    const BattleCell& c = F().Cell(major, minor);
    const int32_t x = c.ScreenX + 48, y = c.ScreenY + 16;
    F().MouseMove(x, y);
    ASSERT_EQ(F().FHoverMajor, major);
    ASSERT_EQ(F().FHoverMinor, minor);
    F().MouseClick(x, y, button);
    F().MouseUp();
  }
};

// The skill's cooling (5 s) after the server reports its cast: frame
// f = elapsed div (5000 div 16) of the strip at (645, 528), then the ready
// frame at (643, 529). A skill never used is ready.
TEST_F(HeroHudBattleTest, ACastSkillShowsItsCoolingFramesThenTheReadyFrame) {
  PaintAt();
  EXPECT_EQ(At(643, 529), 0x3030) << "never used";
  const uint32_t cast = qel_NowTime;
  Dispatch(252, Bytes().u8(24).u32(kOwnId).u16(4079).u16(21).u16(30).u16(21).u16(30).s);
  ASSERT_EQ(dosk_Warkind_19_Form1->FSkillSlots[0].FLastUse, cast);
  const struct {
    uint32_t elapsed;
    int frame;  // -1 ready
  } cases[] = {{0, 0}, {311, 0}, {312, 1}, {2500, 8}, {4991, 15}, {5000, -1}, {9000, -1}};
  for (const auto& c : cases) {
    qel_NowTime = cast + c.elapsed;
    PaintAt();
    if (c.frame < 0) {
      EXPECT_EQ(At(643, 529), 0x3030) << c.elapsed;
      EXPECT_EQ(At(660, 540), 0x3030) << c.elapsed;
    } else {
      EXPECT_EQ(At(645, 528), 0x2000 + c.frame) << c.elapsed;
      EXPECT_EQ(At(643, 529), kBack) << c.elapsed << ": no ready frame while cooling";
      EXPECT_EQ(At(680, 563), 0x2000 + std::min(c.frame + 1, 15)) << c.elapsed;
    }
  }
  // The last 8 ms of the cooling give 4992 div 312 = 16, past the strip's
  // last frame: the last frame stays.
  qel_NowTime = cast + 4999;
  PaintAt();
  EXPECT_EQ(At(645, 528), 0x200F);
}

// Stopped, a click on the other player's hero watches it: "(锁定观看)" in
// red over the bar and no command buttons or skills; the right click comes
// back to the own hero and its buttons.
TEST_F(HeroHudBattleTest, WatchingAnotherHeroShowsTheLockAndHidesTheCommands) {
  Zarn().BattleKeyDown('B', false);
  ASSERT_EQ(dosk_Warkind_19_Form1->FCommandMode, 2);
  PaintAt();
  EXPECT_EQ(At(643, 482), 0x0D0D);
  EXPECT_EQ(Count(240, 460, 330, 486, 0xF800), 0);
  ClickCell(40, 41, 0);
  ASSERT_EQ(dosk_Warkind_19_Form1->FShownSlot, 8);
  PaintAt();
  EXPECT_GT(Count(250, 466, 330, 486, 0xF800), 20) << "the lock's text";
  EXPECT_EQ(Count(250, 486, 330, 500, 0xF800), 0);
  EXPECT_EQ(At(643, 482), kBack);
  EXPECT_EQ(At(757, 482), kBack);
  EXPECT_EQ(At(643, 565), kBack);
  ClickCell(22, 30, 1);
  ASSERT_EQ(dosk_Warkind_19_Form1->FShownSlot, 1);
  PaintAt();
  EXPECT_EQ(At(643, 482), 0x0D0D);
  EXPECT_EQ(Count(240, 460, 330, 486, 0xF800), 0);
}

}  // namespace hero_hud_test
