// The team hero battle's panel on a game stage: made and freed by the map
// changes and the battle start, and drawn on pixels.
#include "features/herobattle/warkind19_form.h"

#include "features/herobattle/hero_test_files.h"

#include "battle/zarn.h"
#include "features/events/dota_store.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/game_tables.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "tests/support/gbk.h"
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

TEST(Warkind19PanelText, BarWidthsBonusesAndTheNameLine) {
  const struct {
    int32_t value, max, width;
  } bars[] = {{0, 100, 0},
              {50, 100, 92},
              {100, 100, 185},
              {120, 100, 185},
              {5, 0, 0},
              {-5, 100, 0},
              {5, -1, 0},
              {2147483647, 2147483647, 185},
              {2000000000, 2147483647, 172}};
  for (const auto& b : bars)
    EXPECT_EQ(Warkind19BarWidth(b.value, b.max), b.width) << b.value << "/" << b.max;
  const struct {
    uint16_t bonus;
    const char* text;
  } bonuses[] = {{0, ""}, {5, "+5"}, {59999, "+59999"}, {60000, "-0"}, {60003, "-3"}};
  for (const auto& b : bonuses) EXPECT_EQ(Warkind19BonusText(b.bonus), b.text) << b.bonus;
  // Eight bytes keep the whole "  Lv:"; a longer name loses its end, and
  // the cut never splits a two-byte character.
  EXPECT_EQ(Warkind19NameLine("abcdefgh", 7), "abcdefgh  Lv:7");
  EXPECT_EQ(Warkind19NameLine("abcdefghijk", 12), "abcdefghijk  12");
  const std::string name = testsupport::Gbk("一二三四五六七");  // 14 bytes
  EXPECT_EQ(Warkind19NameLine(name, 3), name.substr(0, 12) + "3");
}

TEST(Warkind19PanelText, TheCommandHintsNameTheirKeyAndWhatTheCommandDoes) {
  const struct {
    const char *name, *key, *text;
  } commands[] = {
      {"攻击", "A",
       "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。"},
      {"移动", "W", "号令你的部队前往指定地区，并忽略敌方部队与攻击。"},
      {"停止", "B", "停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。"},
      {"英雄能力", "O", "打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。"}};
  for (int j = 1; j <= 4; ++j) {
    const auto& c = commands[j - 1];
    EXPECT_EQ(Mode19CommandNames.At(j), testsupport::Gbk(c.name)) << j;
    EXPECT_EQ(Mode19HotKeyLetters.At(4 + j), c.key) << j;
    EXPECT_EQ(Mode19CommandHelp.At(j), testsupport::Gbk(c.text)) << j;
  }
}

TEST(Warkind19PanelText, StructurePicturesFollowTheThirdsOfTheirLife) {
  const struct {
    int type;
    int32_t life, max;
    int element;
    const char* name;
  } cases[] = {
      {6, 900, 900, 0, "1734026"}, {6, 600, 900, 0, "1734026"},  {6, 599, 900, 0, "1734027"},
      {6, 300, 900, 0, "1734027"}, {6, 299, 900, 0, "1734028"},  {6, 0, 900, 0, "1734028"},
      {6, 0, 0, 0, "1734028"},     {7, 900, 900, 0, "1734029"},  {7, 0, 0, 0, "1734031"},
      {1, 900, 900, 0, "1700101"}, {1, 400, 900, 0, "1700102"},  {1, 10, 900, 0, "1700103"},
      {2, 900, 900, 1, "1700206"}, {3, 450, 900, 10, "1700225"}, {5, 1, 900, 4, "1700229"},
      {2, 900, 900, 11, ""},       {8, 900, 900, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Warkind19StructurePicture(c.type, c.life, c.max, c.element), c.name)
        << c.type << " " << c.life << "/" << c.max << " " << c.element;
}

class Warkind19HeroPanelTest : public Warkind19PanelTest {
 protected:
  void SetUp() override {
    Warkind19PanelTest::SetUp();
    pics_.reset();
    std::vector<sampledata::UiPicture> pics = {
        Solid("war19_01", 800, 156, 0x0101), Solid("war19_02", 185, 17, 0x0A0A),
        Solid("war19_04", 185, 17, 0x0B0B),  Solid("war19_03", 185, 17, 0x0C0C),
        Solid("Dota50", 36, 36, 0x0D0D),     Solid("Dota51", 36, 36, 0x0E0E),
        Solid("Dota1", 36, 36, 0x0F0F),      Solid("Dota52", 36, 36, 0x1010),
        Solid("Dota113", 36, 36, 0x1212),    Solid("Dota65", 12, 12, 0x1313),
        Solid("Dthing5", 12, 12, 0x1414)};
    pics_ = std::make_unique<testsupport::UiPicCache>(pics, 400000);
    plat::CreateDir(dir_.str() + "dat");
    plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", herotest::SkillHeroFile());
  }
  void TearDown() override {
    ClearDotaPlayers();
    DotaHeroTable = {};
    Warkind19PanelTest::TearDown();
  }
  // The own hero in slot 1 with hero 2, shown by the battle start (kind 7:
  // no scene is entered).
  void ShowOwnHero(int32_t exp, int32_t expNext, int32_t qi, int32_t qiMax) {
    Enter(17001);
    Dispatch(252, Bytes().u8(3).u8(1).u32(kOwnId).u8(2).s);
    Bytes b;
    b.u8(4).u8(7).u32(kOwnId);
    b.u8(4).u8(2).u8(1).u8(0).u16(0).u16(0);
    for (int i = 0; i < 11; ++i) b.u16(0);
    b.u32(static_cast<uint32_t>(exp)).u32(static_cast<uint32_t>(expNext)).u32(70);
    b.u8(1).u8(0).u8(0).u8(0).u8(0).u8(2);
    b.u32(static_cast<uint32_t>(qi)).u32(static_cast<uint32_t>(qiMax)).u32(0).u32(0);
    b.u16(10).u16(10).u32(0);
    Dispatch(252, b.s);
    ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
    ASSERT_EQ(dosk_Warkind_19_Form1->FShownSlot, 1);
  }
  void Click(int32_t x, int32_t y) {
    PaintAt(x, y);
    ASSERT_EQ(qel_MenuHandler->Hovered, dosk_Warkind_19_Form1);
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
  }
};

TEST_F(Warkind19HeroPanelTest, BarsShowTheirRightmostColumnsFullOrEmpty) {
  ShowOwnHero(50, 100, 120, 100);
  PaintAt();
  // Experience half full: 92 columns from x 18.
  EXPECT_EQ(At(18, 512), 0x0A0A);
  EXPECT_EQ(At(18 + 91, 528), 0x0A0A);
  EXPECT_EQ(At(18 + 92, 512), 0x0101);
  // Qi above its maximum: the whole bar; no inner power maximum: none.
  EXPECT_EQ(At(18 + 184, 540), 0x0B0B);
  EXPECT_EQ(At(18, 566), 0x0101);
  // The own hero's command buttons and its learned skill's icon.
  EXPECT_EQ(At(643, 482), 0x0D0D);
  EXPECT_EQ(At(757, 482), 0x0E0E);
  EXPECT_EQ(At(643, 530), 0x0F0F) << "skill 4079 is picture Dota1 on the first maps";
}

TEST_F(Warkind19HeroPanelTest, TheAbilityMenuLearnsASkillAndTheAllAbilityPoint) {
  ShowOwnHero(0, 0, 10, 10);
  Zarn().EnterBattle();
  Zarn().FBattleKind = 19;
  Sent();
  // O opens the menu (two unspent points); skill 1's icon learns it.
  Zarn().BattleKeyDown('O', false);
  ASSERT_EQ(dosk_Warkind_19_Form1->FAbilityMenu, 1);
  PaintAt();
  EXPECT_EQ(At(643, 482), 0x0F0F) << "the skills move to the top row";
  EXPECT_EQ(At(643, 530), 0x1010);
  Click(650, 490);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xD1).u8(0x0B).u8(1).s});
  EXPECT_EQ(dosk_Warkind_19_Form1->FAbilityMenu, 0);
  Zarn().BattleKeyDown('O', false);
  Click(650, 540);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xD1).u8(0x0B).u8(5).s});
  // I at the cap of 15 points only says so.
  Dispatch(252, Bytes().u8(21).u32(kOwnId).u8(5).u8(15).u8(1).s);
  Zarn().BattleKeyDown('O', false);
  Zarn().BattleKeyDown('I', false);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dosk_Warkind_19_Form1->FAbilityMenu, 0);
  EXPECT_EQ(Notices().back(), testsupport::Gbk("「全能力」投点已达上限！"));
  // Esc, which the window manager's hot keys claim before the battle sees
  // any key, closes the menu.
  Zarn().BattleKeyDown('O', false);
  ASSERT_EQ(dosk_Warkind_19_Form1->FAbilityMenu, 1);
  uint16_t esc = 27;
  qel_MenuHandler->KeyDown(esc, 0);
  EXPECT_EQ(dosk_Warkind_19_Form1->FAbilityMenu, 0);
}

TEST_F(Warkind19HeroPanelTest, ItemSlotsAreUsedUnlessMarkedAndWatchingOthersDoesNothing) {
  ShowOwnHero(0, 0, 10, 10);
  Bytes items;
  items.u8(11).u32(kOwnId).u16(32201).u8(1).u16(32202).u8(199).u16(0).u8(0);
  items.u16(32204).u8(200).u16(0).u8(0).u16(0).u8(0);
  Dispatch(252, items.s);
  Sent();
  Click(520, 490);  // slot 1
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(0xD1).u8(0x06).u8(1).u16(32201).u32(kOwnId).s});
  Click(556, 490);  // slot 2 holds 199: not used
  Click(520, 540);  // slot 4 holds 200: not used
  EXPECT_TRUE(Sent().empty());
  // Another participant shown: clicks do nothing.
  Dispatch(252, Bytes().u8(3).u8(1).u32(55).u8(2).s);
  dosk_Warkind_19_Form1->FShownSlot = 2;
  Dispatch(252, Bytes()
                    .u8(11)
                    .u32(55)
                    .u16(32201)
                    .u8(1)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .s);
  Click(520, 490);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Warkind19HeroPanelTest, ARightClickDropsAnItemOnTheFirstFreeDiagonalCell) {
  ShowOwnHero(0, 0, 10, 10);
  Dispatch(252, Bytes()
                    .u8(11)
                    .u32(kOwnId)
                    .u16(32201)
                    .u8(3)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .s);
  Zarn().EnterBattle();
  Zarn().FBattleKind = 19;
  const auto sceneKind = qel_SceneCtrl->FSceneKind;
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  TZarn_Fight& f = *ZarnFight;
  for (int m = 0; m < 20; ++m)
    for (int n = 0; n < 20; ++n) f.Area(m, n).InArea = 1;
  f.FSide1Units[0].ID = kOwnId;
  f.FSide1Units[0].Active = 1;
  f.PlaceUnitOnCell(f.FSide1Units[0], 10, 10, false);
  // Others stand on the own cell and one step down: the drop goes two down.
  for (int i = 0; i < 2; ++i) {
    Human& u = f.FSide2Units[i];
    u.Active = 1;
    f.PlaceUnitOnCell(u, 10 - i, 10 - i, true);
  }
  Sent();
  PaintAt(520, 490);
  qel_MenuHandler->MouseDown(1, ssRight, 520, 490);
  ASSERT_NE(qel_OKCancelForm, nullptr);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FTag, 32201);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(0xD1).u8(0x05).u8(1).u16(32201).u16(8).u16(8).s});
  qel_SceneCtrl->FSceneKind = sceneKind;
}

TEST_F(Warkind19HeroPanelTest, HintsStandAboveTheSkillAndBesideTheBars) {
  ShowOwnHero(50, 100, 10, 10);
  auto inked = [this](int32_t l, int32_t t, int32_t r, int32_t b, uint16_t back) {
    int n = 0;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) n += At(x, y) != back ? 1 : 0;
    return n;
  };
  // Nothing above the bar while the mouse rests elsewhere.
  PaintAt(799, 0);
  EXPECT_EQ(inked(600, 380, 800, 444, 0), 0);
  // On the learned skill: its title, cost and line above the bar.
  PaintAt(650, 548);
  EXPECT_GT(inked(600, 380, 800, 444, 0), 20);
  // On the experience bar: the hint's back colour beside the mouse.
  PaintAt(100, 520);
  EXPECT_GT(inked(111, 505, 160, 512, 0x0101), 20);
}

TEST_F(Warkind19HeroPanelTest, StatusIconsAndTheItemEffectRowFromTheEffectsBlock) {
  ShowOwnHero(0, 0, 10, 10);
  // Entry 1 a skill effect (4080: status picture 2 of the first maps),
  // entry 2 an item effect (32205: "Dthing5"), entry 3 one of the item
  // effects without a picture; six bytes each.
  Bytes b;
  b.u8(6).u32(kOwnId);
  b.u8(1).u16(4080).u8(0).u16(0);
  b.u8(2).u16(32205).u8(7).u16(0);
  b.u8(2).u16(32300).u8(8).u16(0);
  for (int j = 4; j <= 12; ++j) b.u8(0).u16(0).u8(0).u16(0);
  Dispatch(252, b.s);
  const Tdosk_Warkind_19_Form& p = *dosk_Warkind_19_Form1;
  EXPECT_EQ(p.FStatusIcons[0], 2);
  EXPECT_EQ(p.FStatusCount, 1);
  EXPECT_EQ(p.FItemEffectIcons[1], 5);
  EXPECT_EQ(p.FItemEffectIcons[2], 0);
  EXPECT_EQ(p.FItemEffectCount, 1);
  PaintAt();
  EXPECT_EQ(At(275 + 14, 554), 0x1313);
  EXPECT_EQ(At(275 + 28, 554), 0x1414) << "the item-effect row is shown";
  EXPECT_EQ(At(275 + 42, 554), 0x0101);
}

TEST_F(Warkind19HeroPanelTest, TheShopCellOpensTheShopAndTheBarLeavesItsItemsToIt) {
  ShowOwnHero(0, 0, 10, 10);
  Dispatch(252, Bytes()
                    .u8(11)
                    .u32(kOwnId)
                    .u16(32201)
                    .u8(1)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .u16(0)
                    .u8(0)
                    .s);
  // The first maps' goods table, whole and empty.
  ASSERT_TRUE(plat::WriteWholeFile(plat::ResolvePath(dir_.str() + DotaGoodsFile(17001, 0)),
                                   std::string(kDotaGoodsFileBytes, '\0')));
  // The own hero steps onto a shop cell of map 17001 (major 73..74, minor
  // 43..45): the shop opens and the command mode goes to stop.
  dosk_Warkind_19_Form1->FCommandMode = 0;
  Dispatch(252, Bytes().u8(22).u32(kOwnId).u16(72).u16(44).u16(73).u16(44).s);
  ASSERT_NE(qel_DotaStore, nullptr);
  EXPECT_EQ(dosk_Warkind_19_Form1->FCommandMode, 2);
  EXPECT_EQ(dosk_Warkind_19_Form1->FShopMarker, 2);
  PaintAt(520, 490);
  EXPECT_EQ(dosk_Warkind_19_Form1->FHoverItem, -1) << "no item hint while the shop is open";
  qel_DotaStore->CloseClick();
  EXPECT_EQ(dosk_Warkind_19_Form1->FShopMarker, 0);
}

}  // namespace
