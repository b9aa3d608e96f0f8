// The battle view on the pixels of a small frame, and the battle area and
// effect pictures read from the sample battle data.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "battle/battle_area_entry.h"
#include "battle/battle_hero.h"
#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "battle/kimage.h"
#include "graphics/archive/kongfu_archives.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_shows.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "gui/text/text_test_fixture.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "sampledata/battle_writer.h"
#include "foundation/files/f_ini_unit.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/kf_effects_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "world/role/role.h"
#include "windows/hud/control_form.h"
#include "windows/hud/control_bar_test_support.h"
#include "windows/hud/bird_button.h"

namespace {

using battletest::BattleStateFixture;
using battletest::LayOutSquareField;

class BattleViewTest : public BattleStateFixture {
 protected:
  void SetUp() override {
    BattleStateFixture::SetUp();
    LayOutSquareField(F(), 6, 400, 200);
    // Cell (0, 0) centred at (100, 20) of a 200 x 200 frame.
    F().FViewX = 100 - (400 / 2 - 48);
    F().FViewY = 20 - (-100 + 16);
    F().RefreshScreenPoints();
    Zarn().FFieldLoaded = true;
    // The hero battle's pictures stay in the process-wide battle state once
    // a battle of another test loaded them: these tests draw without them.
    for (auto& p : Zarn().FVennPics) p.reset();
    for (auto& p : Zarn().FTwelvePics) p.reset();
    for (auto& p : Zarn().FTwelveStripPics) p.reset();
    frame_.SetSize(200, 200);
  }
  void TearDown() override {
    Zarn().FFieldLoaded = false;
    BattleStateFixture::TearDown();
  }
  // The centre of a cell on the frame.
  static std::pair<int32_t, int32_t> Centre(int major, int minor) {
    return {100 + 48 * (minor - major), 20 + 16 * (major + minor)};
  }
  uint16_t At(int32_t x, int32_t y) const {
    EXPECT_TRUE(x >= 0 && y >= 0 && x < frame_.FWidth && y < frame_.FHeight) << x << "," << y;
    return x >= 0 && y >= 0 && x < frame_.FWidth && y < frame_.FHeight ? frame_.Pixel(x, y) : 0;
  }
  uint16_t AtCell(int major, int minor, int32_t dx = 0, int32_t dy = 0) const {
    const auto c = Centre(major, minor);
    return At(c.first + dx, c.second + dy);
  }
  void AddUnit(int table, int index, uint8_t side, int major, int minor) {
    Human& u = table == 1 ? F().FSide1Units[index] : F().FSide2Units[index];
    u.Active = 1;
    u.Side = side;
    u.Kind = 0;  // no NPC record: drawn as a marker
    F().PlaceUnitOnCell(u, major, minor, table == 2);
    uint8_t& count = table == 1 ? F().FSide1Count : F().FSide2Count;
    count = std::max<uint8_t>(count, static_cast<uint8_t>(index + 1));
  }
  Tqel_PlainPic frame_;
};

}  // namespace

TEST_F(BattleViewTest, GroundGridStartCellsObstaclesMarksAndHover) {
  F().Area(2, 3).Terrain = 99;
  F().SetCellMark(1, 3, 2, 1, false);  // list 2 at (3, 1)
  F().FHoverMajor = 2;
  F().FHoverMinor = 2;
  F().Area(5, 5).InArea = 0;
  Zarn().DrawView(frame_);
  const uint16_t ground = At(0, 0);
  EXPECT_NE(ground, 0) << "the field's ground fills the frame";
  const uint16_t side1 = AtCell(0, 2), side2 = AtCell(5, 4);
  EXPECT_NE(side1, ground) << "start cells of side 1 are filled";
  EXPECT_NE(side2, ground);
  EXPECT_NE(side2, side1) << "each side has its colour";
  EXPECT_EQ(AtCell(2, 1), ground) << "an ordinary cell shows the ground";
  const uint16_t grid = AtCell(2, 1, 0, -16);
  EXPECT_NE(grid, ground) << "the top corner of a cell's outline";
  EXPECT_NE(AtCell(2, 3), ground) << "obstacle";
  EXPECT_NE(AtCell(2, 3), grid);
  EXPECT_NE(AtCell(3, 1), ground) << "mark of list 2";
  EXPECT_EQ(AtCell(5, 5), ground) << "a start cell outside the area is not drawn";
  EXPECT_EQ(AtCell(2, 2, 0, -16), 0xFFFF) << "the hovered cell's outline";
}

TEST_F(BattleViewTest, TheOpenFieldsDecorationsAreDrawnInItsBattleTypes) {
  F().SetCellKind(1, 0, 2, 1);  // low
  F().SetCellKind(3, 2, 3, 1);  // blocking
  F().SetCellKind(8, 0, 2, 4);  // a kind the view does not draw
  const struct {
    uint8_t type;
    bool drawn;
  } cases[] = {{4, true}, {9, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.type});
    F().FBattleType = c.type;
    Zarn().DrawView(frame_);
    const uint16_t ground = AtCell(2, 2);
    EXPECT_EQ(AtCell(2, 1) != ground, c.drawn) << "the low decoration";
    EXPECT_EQ(AtCell(2, 4), ground);
    // The blocking one stands on an obstacle cell: drawn over its stone.
    const uint16_t stone = AtCell(3, 1, 42, 0);
    EXPECT_EQ(AtCell(3, 1) != stone, c.drawn);
    EXPECT_NE(AtCell(3, 1), AtCell(2, 1));
  }
}

TEST_F(BattleViewTest, AHeadquartersHallShowsNoStartCells) {
  // A field reaching the hall of ground 9606 (majors 81..88, minors 99..106),
  // the view on its corner: (84, 103) lies in the hall, (83, 101) beside it.
  LayOutSquareField(F(), 110, 6000, 1800);
  F().FBattleType = 5;
  for (const auto& [m, n] : {std::pair{84, 103}, std::pair{83, 101}}) {
    F().Area(m, n).StartMark = 1;
    F().Area(m, n).Deploy = 1;
  }
  const BattleCell& hall = F().Cell(84, 103);
  F().FViewX = 100 - 48 - hall.BaseX;
  F().FViewY = 100 - 16 - hall.BaseY;
  F().RefreshScreenPoints();
  auto centre = [&](int m, int n) {
    const BattleCell& c = F().Cell(m, n);
    return At(c.ScreenX + 48, c.ScreenY + 16);
  };
  const struct {
    int32_t map;
    bool hallShown;
  } cases[] = {{9606, false}, {9601, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    F().FBattleMap = c.map;
    Zarn().DrawView(frame_);
    const uint16_t ground = centre(85, 104);  // a hall cell with no start mark
    EXPECT_NE(centre(83, 101), ground) << "a start cell beside the hall";
    EXPECT_EQ(centre(84, 103) != ground, c.hallShown);
  }
}

TEST_F(BattleViewTest, UnitsAreDrawnFromBackToFront) {
  // A side-2 unit behind a side-1 unit: their markers (40 rows above the
  // feet) overlap; the front one, lower on screen, is drawn last whatever
  // its table.
  AddUnit(2, 0, 2, 1, 1);  // feet at (100, 52)
  AddUnit(1, 0, 1, 2, 2);  // feet at (100, 84)
  Zarn().DrawView(frame_);
  const uint16_t side2 = At(100, 30), side1 = At(100, 80);
  EXPECT_NE(side1, side2);
  EXPECT_NE(side1, At(0, 0));
  EXPECT_EQ(At(100, 48), side1) << "the overlap shows the front unit";
  // The side-1 unit moved behind (feet at (100, 20)): now it is covered.
  F().PlaceUnitOnCell(F().FSide1Units[0], 0, 0, false);
  Zarn().DrawView(frame_);
  EXPECT_EQ(At(100, 15), side2);
  EXPECT_EQ(At(100, 5), side1);
  F().FSide2Units[0].Hidden = 1;
  Zarn().DrawView(frame_);
  EXPECT_NE(At(100, 30), side2) << "a hidden unit is not drawn";
}

TEST_F(BattleViewTest, AHeroBattlesHudTakesThePlaceOfTheCommandRow) {
  // One usable command button, its face centred on (44, 144), with the
  // mouse on it: drawn and hit in an ordinary battle; in a hero battle
  // whose HUD exists neither, and without the HUD the row is back.
  TableStructure& b = F().FCommands[1];
  b.Caption.Assign("W");
  b.X = 20;
  b.Y = 120;
  b.Enabled = 1;
  F().FCurrentCommand.Enabled = 1;
  F().FMouseX = 44;
  F().FMouseY = 144;
  struct : TBattleHeroHud {
  } hud;
  TBattleHeroHud* const saved = qel_BattleHeroHud;
  struct Case {
    uint8_t type;
    bool hud;
    bool row;
  };
  for (const Case c : {Case{0, false, true}, Case{19, true, false}, Case{19, false, true},
                       Case{9, true, true}}) {
    F().FBattleType = c.type;
    qel_BattleHeroHud = c.hud ? &hud : nullptr;
    Zarn().DrawView(frame_);
    EXPECT_EQ(At(44, 144) == 0xA304, c.row) << int{c.type} << " " << c.hud;
    EXPECT_EQ(F().ButtonUnderMouse(), c.row ? 1 : 0) << int{c.type} << " " << c.hud;
  }
  qel_BattleHeroHud = saved;
}

TEST_F(BattleViewTest, FormationCellsShowInTheirSidesColour) {
  // The own leader and an enemy leader, each placed in a formation by the
  // server's message; their pattern cells show gold and violet under the
  // command marks, whose inner diamond leaves the formation's rim.
  AddUnit(1, 0, 1, 1, 1);
  AddUnit(1, 1, 2, 4, 4);
  for (uint8_t n : {uint8_t{0}, uint8_t{1}}) {
    const std::string bytes = testsupport::Bytes().u8(n).u32(361101).s;
    TNetMsgReader body(bytes);
    ApplyBattleMessage(battlewire::kFormation, body);
  }
  int own = 0, other = 0, ownShown = 0, otherShown = 0;
  for (int m = 0; m < 6; ++m)
    for (int n = 0; n < 6; ++n) {
      const BattleCell& c = F().Cell(m, n);
      if (c.FormationMark) (c.FormationSide == 1 ? own : other) += 1;
      const auto centre = Centre(m, n);
      if (centre.first - 40 < 0 || centre.first - 40 >= 200 || centre.second >= 200) continue;
      F().Cell(m, n).MoveMark = c.FormationMark;
      Zarn().DrawView(frame_);
      const uint16_t rim = AtCell(m, n, -40, 0);
      if (!c.FormationMark) {
        EXPECT_NE(rim, 0xFEA0) << m << "," << n;
        EXPECT_NE(rim, 0x881F) << m << "," << n;
        continue;
      }
      const bool ownCell = c.FormationSide == 1;
      EXPECT_EQ(rim, ownCell ? 0xFEA0 : 0x881F) << m << "," << n;
      (ownCell ? ownShown : otherShown) += 1;
      F().Cell(m, n).MoveMark = 0;
    }
  EXPECT_EQ(own, 3) << "the pattern of 361101 has three cells";
  EXPECT_EQ(other, 3);
  EXPECT_GT(ownShown, 0);
  EXPECT_GT(otherShown, 0);
}

TEST_F(BattleViewTest, TheCountdownBannerShowsForOneSecond) {
  F().FJumpText.Start(1, 90);
  Zarn().DrawView(frame_);
  EXPECT_EQ(At(5, 95), 0) << "the banner's band";
  tick_.Step(1001);
  Zarn().DrawView(frame_);
  EXPECT_NE(At(5, 95), 0);
}

// Pixels of a colour in a rectangle of the frame.
int CountColour(const Tqel_PlainPic& pic, int x0, int y0, int x1, int y1, uint16_t colour) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, pic.FHeight); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, pic.FWidth); ++x) n += pic.Pixel(x, y) == colour;
  return n;
}

TEST_F(BattleViewTest, ALifeChangeFloatsOverTheUnitAndGoes) {
  texttest::FixtureFonts fonts;
  constexpr uint16_t kLoss = 0xFA08, kGain = 0x47C8;
  AddUnit(2, 0, 2, 5, 5);  // feet at (100, 180): the text starts at y 40
  F().FSide2Units[0].Life = F().FSide2Units[0].MaxLife = 800;
  const auto life = [](int32_t value) {
    const std::string bytes = testsupport::Bytes().u8(2).u8(0).u32(static_cast<uint32_t>(value)).s;
    TNetMsgReader body(bytes);
    ApplyBattleMessage(battlewire::kLife, body);
  };
  const auto over = [&](uint16_t colour) {
    Zarn().DrawView(frame_);
    return CountColour(frame_, 60, 15, 140, 60, colour);
  };
  EXPECT_EQ(over(kLoss), 0) << "nothing before a change";
  life(350);
  EXPECT_EQ(F().FSide2Units[0].FloatText1.Text(), "-450");
  EXPECT_GT(over(kLoss), 10) << "the blow's damage in red";
  // The text rises with the battle's steps and is gone after 36 of them
  // (the frame is smaller than the screen, whose view the steps keep: it
  // is put back for drawing).
  const int32_t startY = F().FSide2Units[0].FloatText1Y;
  const int32_t viewX = F().FViewX, viewY = F().FViewY;
  const auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      tick_.Step(50);
      Zarn().TickBattle();
    }
    F().FViewX = viewX;
    F().FViewY = viewY;
    F().RefreshScreenPoints();
  };
  steps(5);
  EXPECT_LT(F().FSide2Units[0].FloatText1Y, startY);
  steps(40);
  EXPECT_EQ(over(kLoss), 0) << "gone";
  life(500);
  EXPECT_EQ(F().FSide2Units[0].FloatText1.Text(), "+150");
  EXPECT_EQ(over(kLoss), 0);
  EXPECT_GT(over(kGain), 10) << "life given back in green";
  // The text keeps to its field point when the view moves.
  F().FViewX += 30;
  F().RefreshScreenPoints();
  Zarn().DrawView(frame_);
  EXPECT_GT(CountColour(frame_, 90, 15, 170, 60, kGain), CountColour(frame_, 30, 15, 90, 60, kGain));
}

// The server's miss (225: table, index) floats the word over the unit it
// names, in yellow where a damage figure would stand, and rises and goes
// as one; a miss for an empty slot draws nothing.
TEST_F(BattleViewTest, AMissFloatsItsWordOverTheUnitItNames) {
  texttest::FixtureFonts fonts;
  constexpr uint16_t kWord = 0xFFE0;
  AddUnit(1, 0, 1, 5, 5);  // feet at (100, 180): the word starts at y 40
  AddUnit(2, 0, 2, 2, 2);  // feet at (100, 84): the word starts at y -56
  const auto miss = [](uint8_t table, uint8_t index) {
    const std::string bytes = std::string{static_cast<char>(table), static_cast<char>(index)};
    TNetMsgReader body(bytes);
    ApplyBattleMessage(battlewire::kMiss, body);
  };
  const auto over = [&] {
    Zarn().DrawView(frame_);
    return CountColour(frame_, 60, 15, 140, 60, kWord);
  };
  EXPECT_EQ(over(), 0) << "nothing before the miss";
  miss(2, 5);
  EXPECT_EQ(over(), 0) << "no unit in that slot";
  miss(1, 0);
  EXPECT_EQ(F().FSide1Units[0].FloatText1.Text(), "Miss");
  EXPECT_TRUE(F().FSide2Units[0].FloatText1.Empty());
  EXPECT_GT(over(), 10) << "the word over the own unit";
  const int32_t viewX = F().FViewX, viewY = F().FViewY;
  for (int i = 0; i < 40; ++i) {
    tick_.Step(50);
    Zarn().TickBattle();
  }
  F().FViewX = viewX;
  F().FViewY = viewY;
  F().RefreshScreenPoints();
  EXPECT_EQ(over(), 0) << "gone after its steps";
}

// Whose blow plays: the server's action start (215: table, index, action
// code as i32, target cell) starts a side-2 unit's normal attack; once the
// first eight frames of the blow have played, the attack's name from the
// sample art table stands over that unit in yellow until the battle's
// steps take it away.
TEST_F(BattleViewTest, AnActionStartShowsTheBlowsNameOverTheUnitThatStrikes) {
  texttest::FixtureFonts fonts;
  KFManager().ReadNames(sampledata::ArtNameTableBytes(sampledata::SampleBattleArtNames()));
  constexpr uint16_t kName = 0xFFE0;
  AddUnit(2, 0, 2, 5, 5);  // feet at (100, 180): the name of 8 bytes at (64, 105)
  const auto named = [&] {
    Zarn().DrawView(frame_);
    return CountColour(frame_, 60, 100, 140, 124, kName);
  };
  const int32_t viewX = F().FViewX, viewY = F().FViewY;
  const auto play = [&](int ms) {
    for (int t = 0; t < ms; t += 50) {
      tick_.Step(50);
      Zarn().TickBattle();
    }
    F().FViewX = viewX;
    F().FViewY = viewY;
    F().RefreshScreenPoints();
  };
  play(100);
  const std::string start = testsupport::Bytes().u8(2).u8(0).u32(801201).u8(5).u8(6).s;
  TNetMsgReader body(start);
  ApplyBattleMessage(battlewire::kActionStart, body);
  EXPECT_EQ(named(), 0) << "nothing while the blow's first frames play";
  // Eight frames of at least 75 ms, each begun on a tick of 50 ms.
  play(900);
  EXPECT_EQ(F().FSide2Units[0].ArtName.Text(), plat::Utf8ToGbk("一般攻击"));
  EXPECT_GT(named(), 10) << "the blow's name over the wolf";
  play(2000);
  EXPECT_EQ(named(), 0) << "gone after its steps";
}

// The quake: while a giant (kinds 50001..50005) plays the blow the server
// starts (215), the view shakes the field around where it stood; a wolf's
// blow leaves it still, and so does the giant's once it has ended or the
// giant has fallen.
TEST_F(BattleViewTest, AGiantsBlowShakesTheFieldUntilItEnds) {
  F().FMouseX = 400;
  F().FMouseY = 300;
  AddUnit(2, 0, 2, 5, 5);
  AddUnit(2, 1, 2, 3, 3);
  F().FSide2Units[1].Kind = 50001;
  // The places the view takes over the frames of ms milliseconds, after
  // the first (which may still come back from a shake).
  const auto places = [&](int ms) {
    std::set<std::pair<int32_t, int32_t>> seen;
    for (int t = 0; t < ms; t += 50) {
      tick_.Step(50);
      Zarn().TickBattle();
      if (t > 0) seen.insert({F().FViewX, F().FViewY});
    }
    return seen.size();
  };
  const auto strike = [&](uint8_t index) {
    const std::string start = testsupport::Bytes().u8(2).u8(index).u32(801201).u8(4).u8(4).s;
    TNetMsgReader body(start);
    ApplyBattleMessage(battlewire::kActionStart, body);
  };
  strike(0);
  EXPECT_EQ(places(2000), 1u) << "the wolf's blow leaves the field still";
  strike(1);
  EXPECT_GT(places(900), 3u) << "the giant's blow shakes it";
  EXPECT_EQ(F().FSide2Units[1].ActionPhase, 2) << "it waits for its hit";
  EXPECT_GT(places(300), 1u) << "and shakes while it waits";
  strike(1);  // the hit: the blow's second half
  places(2000);
  EXPECT_EQ(F().FSide2Units[1].ActionPhase, 0);
  EXPECT_EQ(F().FShake, 0);
  EXPECT_EQ(places(500), 1u) << "the blow has ended";
  strike(1);
  EXPECT_GT(places(300), 1u);
  const std::string fall = testsupport::Bytes().u8(2).u8(1).u32(0).s;
  TNetMsgReader body(fall);
  ApplyBattleMessage(battlewire::kLife, body);
  EXPECT_EQ(F().FShake, 0) << "the giant's fall ends the quake";
  EXPECT_EQ(places(500), 1u);
}

// The own gauge under the own life bar fills as the gauge does: empty
// after a command, half way, full at 35 points (more does not overflow);
// another unit shows none, nor a fallen own unit.
TEST_F(BattleViewTest, TheOwnGaugeFillsUnderItsLifeBar) {
  constexpr uint16_t kFilled = 0x065F, kEmpty = 0x2104;
  AddUnit(1, 0, 1, 5, 5);  // feet at (100, 180): the gauge's rows at y 67, 68
  AddUnit(2, 0, 2, 4, 4);  // feet at (100, 148)
  Human& own = F().FSide1Units[0];
  own.Life = own.MaxLife = 1000;
  const auto rows = [&](uint16_t colour, int32_t x0) {
    Zarn().DrawView(frame_);
    return CountColour(frame_, x0 - 20, 67, x0 + 20, 69, colour);
  };
  const struct {
    uint8_t gauge;
    int filled;
  } cases[] = {{0, 0}, {17, 2 * 19}, {35, 80}, {200, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.gauge));
    own.Gauge = c.gauge;
    EXPECT_EQ(rows(kFilled, 100), c.filled);
    EXPECT_EQ(rows(kEmpty, 100), 80 - c.filled);
  }
  EXPECT_EQ(CountColour(frame_, 80, 35, 120, 37, kFilled) + CountColour(frame_, 80, 35, 120, 37, kEmpty),
            0)
      << "none over the other unit";
  own.Dead = 1;
  EXPECT_EQ(rows(kFilled, 100) + rows(kEmpty, 100), 0) << "none once fallen";
}

TEST_F(BattleViewTest, AStatusShowFlashesItsNameOverTheUnitAndEndsOrLeavesWithIt) {
  texttest::FixtureFonts fonts;
  // The effects and shows draw into the frame buffer only.
  const int32_t savedW = qel_FrameBuffer.FWidth, savedH = qel_FrameBuffer.FHeight;
  qel_FrameBuffer.SetSize(200, 200);
  const auto feed = [](int code, const std::string& bytes) {
    TNetMsgReader body(bytes);
    ApplyBattleMessage(code, body);
  };
  AddUnit(2, 0, 2, 5, 5);  // feet at (100, 180): the name starts at (65, 120)
  F().FSide2Units[0].ID = 100000040;
  // The show is made by the battle's first effect, as the wolf's strike
  // makes it in a real battle (no archive holds the effect here).
  int32_t layer = 0;
  KFManager().PlayEffect(190001, layer, 1000, 0);
  ASSERT_NE(qel_PureShow, nullptr);
  constexpr uint16_t kRedFrame = 63488;  // the colour of frame 0
  const auto red = [&] {
    std::fill_n(qel_FrameBuffer.FPixels, 200 * 200, uint16_t{0});
    Zarn().DrawView(qel_FrameBuffer);
    return CountColour(qel_FrameBuffer, 60, 115, 170, 140, kRedFrame);
  };
  EXPECT_EQ(red(), 0) << "no state raised yet";
  feed(battlewire::kStatusShow, testsupport::Bytes().u8(2).u8(0).u8(60).u8(0).u8(0).s);
  EXPECT_GT(red(), 10) << "东风绝技 in the colour of its first frame";
  EXPECT_TRUE(qel_PureShow->IsPlaying(100000040));
  // Frames step every 20 ms; at frame 17 the show ends and clears the codes.
  for (int i = 0; i < 40 && F().FSide2Units[0].StatusShow1 != 0; ++i) {
    tick_.Step(25);
    red();
  }
  EXPECT_EQ(F().FSide2Units[0].StatusShow1, 0);
  EXPECT_FALSE(qel_PureShow->IsPlaying(100000040));
  EXPECT_EQ(red(), 0);
  // A unit that leaves gives its place in the play table back.
  feed(battlewire::kStatusShow, testsupport::Bytes().u8(2).u8(0).u8(59).u8(0).u8(0).s);
  red();
  ASSERT_TRUE(qel_PureShow->IsPlaying(100000040));
  feed(battlewire::kUnitLeaves, testsupport::Bytes().u8(2).u8(0).s);
  EXPECT_FALSE(qel_PureShow->IsPlaying(100000040));
  qel_FrameBuffer.SetSize(savedW, savedH);
}

// The tuning file's art number, when set, is the effect every acting unit
// plays; without it each unit plays its own art.
TEST_F(BattleViewTest, TheTuningFilesArtNumberIsPlayedInPlaceOfTheUnitsOwn) {
  testsupport::TempDir dir;
  const std::string savedShare = qel_SharePath;
  qel_SharePath = dir.str();
  plat::CreateDir(dir.str() + "dat");
  sampledata::SampleKFEffect shortOne;
  for (int f = 0; f < 6; ++f) shortOne.Pages.push_back({});
  sampledata::SampleKFEffect longOne = shortOne;
  longOne.Pages.assign(81, {});
  sampledata::WriteMrg(dir.str() + "dat/KKF.dat",
                       {{"100101", sampledata::EffectRecordBytes(shortOne)},
                        {"100201", sampledata::EffectRecordBytes(longOne)}});
  KongFuArchives().Open();
  const int32_t savedW = qel_FrameBuffer.FWidth, savedH = qel_FrameBuffer.FHeight;
  qel_FrameBuffer.SetSize(200, 200);
  AddUnit(1, 0, 1, 2, 2);
  Human& own = F().FSide1Units[0];
  own.ActionPhase = 1;
  own.ActionCode = 100201;
  // The unit's action ends and starts again, so that its effect is played
  // afresh.
  const auto played = [&] {
    own.ActionPhase = 0;
    Zarn().DrawView(qel_FrameBuffer);
    KFManager().ResetEffects();
    own.ActionPhase = 1;
    Zarn().DrawView(qel_FrameBuffer);
    return KFManager().FRegistry.empty() ? 0 : KFManager().FRegistry.back().Id;
  };
  EXPECT_EQ(played(), 100201);
  ASSERT_TRUE(plat::WriteWholeFile(dir.str() + "Setting.ini", "[KongFuId]\r\nTest_KongFuId=100101\r\n"));
  LoadSettingIniFrom(dir.str() + "Setting.ini");
  EXPECT_EQ(played(), 100101);
  EXPECT_EQ(static_cast<int>(KFManager().Handle(0)->FLastPage), 5) << "the chosen art's own pages";
  ClearSettingIniValues();
  KFManager().ResetEffects();
  KongFuArchives().Close();
  qel_SharePath = savedShare;
  qel_FrameBuffer.SetSize(savedW, savedH);
}

TEST_F(BattleViewTest, ArrowKeysScrollTheField) {
  LayOutSquareField(F(), 6, 2000, 1200);
  F().FViewX = -300;
  F().RefreshScreenPoints();
  const int32_t before = F().Cell(2, 2).ScreenX;
  Zarn().BattleKeyDown(37, false);  // left
  Zarn().TickBattle();
  EXPECT_EQ(F().Cell(2, 2).ScreenX, before + 60);
  Zarn().BattleKeyUp(37);
  Zarn().TickBattle();
  EXPECT_EQ(F().Cell(2, 2).ScreenX, before + 60) << "released: no more scrolling";
}

// The battle data as the sample writer lays it out.
TEST(BattleSampleData, AreaEntryAndRandomTableBytes) {
  const std::string entry = sampledata::BattleAreaEntryBytes("g3300b", 2);
  EXPECT_EQ(entry, std::string("\x06g3300b\0\0\0\0\x02", 12));
  TBattleAreaEntry parsed;
  ASSERT_TRUE(ParseBattleAreaEntry(entry, parsed));
  EXPECT_EQ(parsed.Layout, "g3300b");
  EXPECT_EQ(parsed.Area, 2);
  struct Bad {
    std::string bytes;
  } bad[] = {{entry.substr(0, 11)},
             {entry + "x"},
             {std::string("\x00", 1) + entry.substr(1)},
             {std::string("\x0B", 1) + entry.substr(1)},
             {entry.substr(0, 11) + "\x0A"}};
  for (const Bad& b : bad) EXPECT_FALSE(ParseBattleAreaEntry(b.bytes, parsed));
  EXPECT_EQ(sampledata::RandomTableBytes().size(), 65536u);
  EXPECT_EQ(sampledata::SampleBehaviourBytes().size(), 4u * 32u);
}

class BattleDataTest : public ElementSceneFixture {
 protected:
  void SetUp() override {
    ElementSceneFixture::SetUp();
    savedFreeMemory_ = Zarn().FreeMemoryBytes;
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    KongFuArchives().Close();
    Zarn().FreeMemoryBytes = savedFreeMemory_;
    ElementSceneFixture::TearDown();
  }
  int64_t (*savedFreeMemory_)() = nullptr;
};

TEST_F(BattleDataTest, TheBattleAreaIsLoadedIntoTheFieldAndUnitsStandOnStartCells) {
  WriteSample(false);
  sampledata::WriteBattleData(dir_.str());
  battletest::SteppedTick tick;
  Zarn().FBattleKind = 1;
  Zarn().EnterBattle();
  TBattleSetup setup;
  setup.Kind = 1;
  setup.E = sampledata::kSampleBattleMap;
  Zarn().SetBattleFields(setup);
  // A unit that arrives before the field is laid out waits for it.
  const std::string unit = testsupport::Bytes()
                               .u8(2)
                               .u8(0)
                               .u32(100000040)
                               .u32(40)
                               .u8(2)
                               .u32(10)
                               .u32(10)
                               .u32(10)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .raw(std::string(21, '\0'))
                               .u8(3)
                               .u32(0)
                               .s;
  TNetMsgReader reader(unit);
  ApplyBattleMessage(battlewire::kUnitData, reader);
  EXPECT_EQ(ZarnFight->FSide2Units[0].Placed, 0);
  Zarn().TickBattle();
  ASSERT_TRUE(Zarn().FFieldLoaded);
  TZarn_Fight& f = *ZarnFight;
  EXPECT_EQ(f.FFieldWidth, sampledata::kSampleFieldW);
  EXPECT_EQ(f.FFieldHeight, sampledata::kSampleFieldH);
  EXPECT_EQ(f.FGridSize, sampledata::kSampleFieldH / 16);
  for (int m = 0; m < sampledata::kSampleAreaCells; ++m)
    for (int n = 0; n < sampledata::kSampleAreaCells; ++n) {
      ASSERT_EQ(f.Area(m, n).InArea, sampledata::SampleAreaCellIn(m, n) ? 1 : 0);
      ASSERT_EQ(f.Area(m, n).Deploy, sampledata::SampleAreaStartSide(m, n));
    }
  const Human& own = f.FSide1Units[0];
  const Human& enemy = f.FSide2Units[0];
  ASSERT_EQ(own.Placed, 1);
  ASSERT_EQ(enemy.Placed, 1);
  EXPECT_EQ(sampledata::SampleAreaStartSide(own.CellMajor, own.CellMinor), 1);
  // In battle kind 1 an enemy may also stand next to its side's start
  // cells: the first such cell of the scan is (13, 21), beside (14, 22).
  EXPECT_EQ(enemy.CellMajor, 13);
  EXPECT_EQ(enemy.CellMinor, 21);
  EXPECT_EQ(sampledata::SampleAreaStartSide(14, 22), 2);
  // The camera turns to the own unit as far as the field allows.
  EXPECT_TRUE(f.IsCellOnScreen(own.CellMajor, own.CellMinor));
  EXPECT_GE(f.FViewY, 565 - sampledata::kSampleFieldH);

  // The battle set's behaviour records came with the build, by the name of
  // the battle map; the set-up's AI then filled in the start of the record
  // of the unit it made.
  EXPECT_EQ(f.FUnitAI[1].Bytes[0], 32);
  EXPECT_EQ(f.FUnitAI[0].Bytes[13], 13);
  EXPECT_EQ(f.FUnitAI[4].Bytes[0], 0) << "four records only";
  // The effect picture of a player's unit comes from KongFu7.
  ASSERT_NE(f.EffectPictureOf(0), nullptr);
  ASSERT_NE(f.EffectPictureOf(0)->Picture, nullptr);
  EXPECT_EQ(f.EffectPictureOf(0)->Picture->FFrameWidth, 32);
}

TEST_F(BattleDataTest, TheFortsElementsBecomeItsBattleObjectsAndBlockTheirCells) {
  WriteSample(false);
  sampledata::WriteBattleData(dir_.str());
  battletest::SteppedTick tick;
  Zarn().FBattleKind = 8;
  Zarn().EnterBattle();
  TBattleSetup setup;
  setup.Kind = 8;
  setup.E = sampledata::kSampleFortMap;
  Zarn().SetBattleFields(setup);
  Zarn().TickBattle();
  ASSERT_TRUE(Zarn().FFieldLoaded);
  TZarn_Fight& f = *ZarnFight;
  ASSERT_EQ(f.FBattleType, 8);
  EXPECT_EQ(f.FGridSize, sampledata::kSampleFortFieldH / 16);
  const auto elements = sampledata::SampleFortElements();
  ASSERT_EQ(f.FObjectCount, static_cast<int>(elements.size()));
  // Far corner, major and minor extent and NPC of each element kind on this
  // map: the walls where the map puts them, the gate, banner and towers on
  // the cells their elements stand on.
  const struct {
    int Kind, Major, Minor, SpanMajor, SpanMinor, Npc;
  } expected[] = {{101, 44, 44, 2, 3, 50024}, {102, 44, 49, 2, 3, 50024},
                  {103, 45, 54, 2, 3, 50024}, {104, 54, 44, 1, 3, 50024},
                  {105, 54, 48, 1, 3, 50024}, {106, 54, 52, 2, 2, 50024},
                  {107, 50, 46, 3, 2, 50021}, {201, 37, 31, 1, 1, 50023},
                  {203, 38, 44, 1, 1, 50022}, {205, 46, 38, 1, 1, 50022}};
  // The test server's copy of the structures agrees.
  for (size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(elements[i].SpanMajor, expected[i].SpanMajor);
    EXPECT_EQ(elements[i].SpanMinor, expected[i].SpanMinor);
    EXPECT_EQ(elements[i].Npc, expected[i].Npc);
  }
  for (size_t i = 0; i < elements.size(); ++i) {
    const BattleObject& o = f.FBattleObjects[i];
    const auto& e = expected[i];
    SCOPED_TRACE(e.Kind);
    ASSERT_EQ(o.Present, 1);
    EXPECT_EQ(o.ElementKind, e.Kind);
    EXPECT_EQ(o.NpcID, e.Npc);
    EXPECT_EQ(o.ObjectID, 200000000 + static_cast<int32_t>(i) * 100000 + e.Npc);
    EXPECT_EQ(o.Major, e.Major);
    EXPECT_EQ(o.Minor, e.Minor);
    EXPECT_EQ(o.SpanMajor, e.SpanMajor);
    EXPECT_EQ(o.SpanMinor, e.SpanMinor);
    for (int m = e.Major - e.SpanMajor + 1; m <= e.Major; ++m)
      for (int n = e.Minor - e.SpanMinor + 1; n <= e.Minor; ++n) {
        EXPECT_EQ(f.Area(m, n).Terrain, 99) << m << "," << n;
        EXPECT_EQ(f.FindObjectAt(m, n), static_cast<int>(i)) << m << "," << n;
      }
  }
  // Beside the structures the fort's ground is open.
  EXPECT_EQ(f.Area(40, 41).Terrain, 1);
  EXPECT_EQ(f.FindObjectAt(40, 41), -1);
}

TEST_F(BattleDataTest, AMissingOrOversizedAreaLeavesTheBattleWithoutAField) {
  WriteSample(false);
  sampledata::WriteBattleData(dir_.str());
  auto layout = sampledata::SampleBattleLayout();
  layout.areas[0].y2 = static_cast<int16_t>(layout.areas[0].y1 + 4016 - 100);
  sampledata::WriteMrg(dir_.str() + "dat/WSG11.dat",
                       {{"g3300b", sampledata::SceneEntryBytes(layout)}});
  for (int32_t map : {sampledata::kSampleBattleMap, 999901}) {
    Zarn().EnterBattle();
    TBattleSetup setup;
    setup.E = map;
    Zarn().SetBattleFields(setup);
    Zarn().TickBattle();
    EXPECT_FALSE(Zarn().FFieldLoaded) << map;
    EXPECT_NE(ZarnFight, nullptr) << "the battle goes on";
    Zarn().LeaveBattle();
  }
}

TEST(BattleEffectPicture, TheArchivesAreSearchedInTheirOrder) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  plat::CreateDir(dir.str() + "pic");
  // "014" in KongFu (searched last) and in KongFu3 with another size; only
  // KongFu3 is found before KongFu.
  sampledata::WriteMrg(dir.str() + "pic/KongFu.mrg", {{"014", sampledata::EffectPictureBytes(2)}});
  sampledata::WriteMrg(dir.str() + "pic/KongFu3.mrg", {{"014", sampledata::EffectPictureBytes(4)}});
  sampledata::WriteMrg(dir.str() + "pic/KongFu2.mrg", {{"015", sampledata::EffectPictureBytes(1)}});
  KongFuArchives().Open();
  {
    TKImage found("014");
    ASSERT_NE(found.Picture, nullptr);
    EXPECT_EQ(found.Picture->FWidth, 4 * 32);
    TKImage only("015");
    ASSERT_NE(only.Picture, nullptr);
    TKImage none("016");
    EXPECT_EQ(none.Picture, nullptr);
  }
  plat::DeleteFileAt(dir.str() + "pic/KongFu3.mrg");
  KongFuArchives().Open();
  {
    TKImage last("014");
    ASSERT_NE(last.Picture, nullptr);
    EXPECT_EQ(last.Picture->FWidth, 2 * 32) << "found in KongFu after the six others";
  }
  KongFuArchives().Close();
  qel_SharePath = saved;
}

// The kill list stands in the upper left corner, below the row of the
// special-effect buttons (y 15..63 at their default places).
TEST_F(BattleViewTest, TheKillListStandsInTheUpperLeftCorner) {
  texttest::FixtureFonts fonts;
  constexpr uint16_t kKillListColour = 0xFFE0;
  Tqel_Role role;
  Tqel_Role* const saved = qel_Role1;
  qel_Role1 = &role;
  const auto listed = [&] {
    Zarn().DrawView(frame_);
    return CountColour(frame_, 0, 61, 200, 106, kKillListColour);
  };
  EXPECT_EQ(listed(), 0) << "an empty list shows nothing";
  role.FWarKills[2] = TWarKill{21, 3, "ab"};
  const int oneLine = listed();
  EXPECT_GT(oneLine, 20);
  EXPECT_EQ(CountColour(frame_, 0, 0, 200, 64, kKillListColour), 0)
      << "nothing of it under the effect buttons";
  EXPECT_EQ(CountColour(frame_, 0, 98, 200, 106, kKillListColour), 0) << "two lines: name and money";
  role.FWarKills[5] = TWarKill{22, 12, "cd"};
  EXPECT_GT(listed(), oneLine);
  qel_Role1 = saved;
}

// The sample layout on the whole screen: every button that is drawn keeps
// clear of a full kill list (eight players with the longest names) and of
// the mail bird's frame, whether the message box under the bird is shown
// or folded; the special-weapon moves and the peace button stand in the
// row along the top left.
TEST_F(BattleViewTest, TheSampleButtonsKeepClearOfTheKillListAndTheBird) {
  texttest::FixtureFonts fonts;
  testsupport::TempDir dir;
  const std::string savedShare = qel_SharePath;
  qel_SharePath = dir.str();
  std::filesystem::create_directories(dir.path() / "FightDat");
  ASSERT_TRUE(plat::WriteWholeFile(
      dir.str() + "FightDat/BtDefine.dat",
      sampledata::ButtonLayoutBytes(sampledata::SampleButtonDefaults())));
  Tqel_Role role;
  // A role of its own id, with no layout file yet: the defaults file is read.
  role.FRoleId = 4711;
  Tqel_Role* const savedRole = qel_Role1;
  qel_Role1 = &role;
  for (int i = 0; i < kWarKillEntries; ++i)
    role.FWarKills[static_cast<size_t>(i)] =
        TWarKill{100 + i, 9999, std::string(30, static_cast<char>('a' + i))};
  F().InitCommandTable();
  F().FCurrentCommand.Enabled = 1;  // the menu is open: faces in their colours
  frame_.SetSize(800, 600);
  Zarn().DrawView(frame_);
  constexpr uint16_t kFaces[] = {0xA304, 0x630C};
  const auto faces = [&](const plat::TRect& r) {
    int n = 0;
    for (uint16_t c : kFaces) n += CountColour(frame_, r.Left, r.Top, r.Right, r.Bottom, c);
    return n;
  };
  // The kill list: nine lines of 16 pixels from (10, 66), the longest
  // name 39 bytes of 8 pixels.
  const plat::TRect kills = plat::Rect(0, 62, 10 + 39 * 8 + 8, 66 + 9 * 16 + 4);
  EXPECT_GT(CountColour(frame_, kills.Left, kills.Top, kills.Right, kills.Bottom, 0xFFE0), 500);
  EXPECT_EQ(faces(kills), 0) << "a button over the kill list";
  TRecordingBarHost host;
  auto bar = std::make_unique<Tqel_ControlForm>();
  Tqel_BirdButton& bird = *bar->FMailBird;
  const plat::TRect shownBox = bird.FrameRect();
  bar->FBoxState = 1;
  const plat::TRect foldedBox = bird.FrameRect();
  EXPECT_NE(shownBox.Top, foldedBox.Top);
  EXPECT_EQ(faces(shownBox), 0) << "a button under the bird over the message box";
  EXPECT_EQ(faces(foldedBox), 0) << "a button under the bird over the folded box";
  // The top row holds the five buttons 30..34, each its own face.
  for (int i = 30; i <= 34; ++i) {
    const TableStructure& b = F().FCommands[i];
    EXPECT_EQ(b.Y, 15) << i;
    EXPECT_GT(faces(plat::Rect(b.X + 20, b.Y + 16, b.X + 28, b.Y + 32)), 50) << i;
  }
  const TableStructure& peace = F().FCommands[34];
  EXPECT_LT(peace.X + 24 + 40, shownBox.Left) << "the peace button left of the bird";
  plat::FlushFileWrites();
  qel_Role1 = savedRole;
  qel_SharePath = savedShare;
}

TEST_F(BattleViewTest, AHeroBattlesStructuresBarriersEffectMarksAndFlash) {
  Zarn().DrawView(frame_);
  const uint16_t ground = At(0, 0);
  // A side-2 unit at (4, 4) (feet at (100, 148)) under effects 3 and 7,
  // with a life bar; the own hero at (5, 5) (feet at (100, 180)) under
  // effect 5 of the battle's own flags.
  AddUnit(2, 4, 2, 4, 4);
  Human& u = F().FSide2Units[4];
  u.Life = u.MaxLife = 100;
  u.EffectFlags[3] = u.EffectFlags[7] = 1;
  AddUnit(1, 0, 1, 5, 5);
  F().FEffectFlags[5] = 1;
  Zarn().DrawView(frame_);
  const uint16_t marker = At(100, 130);
  EXPECT_NE(marker, ground);
  // Two marks centred over the life bar: flag 3 cyan, then flag 7 white;
  // the own hero's flag 5 magenta.
  EXPECT_EQ(At(97, 23), 0x07FF);
  EXPECT_EQ(At(103, 23), 0xFFFF);
  EXPECT_EQ(At(100, 55), 0xF81F);
  EXPECT_EQ(At(100, 31), 0x07E0) << "the life bar";
  // Marked as the hall (structure 1), the unit is seen as the layout's
  // elements: no marker, its life bar and marks stay.
  Zarn().FStructureMarks[1] = 4;
  Zarn().DrawView(frame_);
  EXPECT_NE(At(100, 130), marker);
  EXPECT_EQ(At(100, 31), 0x07E0);
  EXPECT_EQ(At(97, 23), 0x07FF);
  Zarn().FStructureMarks[1] = -1;
  // Barriers: skill 4102 fills slot 2 (cyan without its picture), 4254
  // slot 5 as 4158 does; another skill none; clearing empties its slot.
  Zarn().SetGroundEffect(4102, 3, 2, 1);
  Zarn().SetGroundEffect(4254, 1, 2, 1);
  Zarn().SetGroundEffect(4999, 2, 0, 1);
  Zarn().DrawView(frame_);
  EXPECT_EQ(AtCell(3, 2), 0x07FF);
  EXPECT_EQ(AtCell(1, 2), 0x07FF);
  EXPECT_EQ(Zarn().FGroundEffects[5].Kind, 60269);
  EXPECT_NE(AtCell(2, 0), 0x07FF);
  Zarn().ClearGroundEffect(4102);
  Zarn().DrawView(frame_);
  EXPECT_NE(AtCell(3, 2), 0x07FF);
  Zarn().ClearGroundEffects();
  // The flash lightens the field half way to white for 300 ms.
  const uint32_t savedNow = qel_NowTime;
  qel_NowTime = 5000;
  Zarn().FFlashTime = 5000;
  Zarn().DrawView(frame_);
  EXPECT_EQ(At(0, 0), ((ground >> 1) & 0x7BEF) + 0x7BEF);
  qel_NowTime = 5300;
  Zarn().DrawView(frame_);
  EXPECT_EQ(At(0, 0), ground);
  Zarn().ResetHeroBattleView();
  qel_NowTime = savedNow;
}
