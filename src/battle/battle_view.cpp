// The battle view: the ground of the battle layout, the cells of the area as
// diamonds (start cells, obstacles, the three mark lists, the hovered cell),
// the units from back to front, the effect pictures, the countdown banner.
// The command buttons are drawn over the field (battle_command_view.cpp).
// The own role's kill list and war spoils stand in the upper left corner.
// The own unit's action gauge stands under its life bar.
// What more the HUD shows (portraits) is not described for this view, so
// it shows no more than this.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "battle/battle_hq_view.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_shows.h"
#include "features/lifeskills/scene_objects.h"
#include "foundation/files/f_ini_unit.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/figure_rules.h"
#include "graphics/sprites/mainrole.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

// RGB565 colours of the view.
constexpr uint16_t kGroundColour = 0x2A05;    // dark olive: a field without its layout
constexpr uint16_t kGridColour = 0x8C51;      // grey outline of every cell
constexpr uint16_t kStartSide1 = 0x233F;      // blue start cells
constexpr uint16_t kStartSide2 = 0xD144;      // red start cells
constexpr uint16_t kObstacleColour = 0x3186;  // dark stone
// The decorations of the open field (battle types 4 and 9) by kind: 1 the
// low one that only slows a step, 2, 3 and 9 the blocking ones. The view
// has no pictures of them: each kind is a small diamond of its colour.
uint16_t DecorationColour(uint8_t kind) {
  switch (kind) {
    case 1:
      return 0x4C84;  // bush
    case 2:
      return 0x7BEF;  // rock
    case 3:
      return 0x1C42;  // tree
    case 9:
      return 0x9A85;  // stump
    default:
      return 0;
  }
}
constexpr uint16_t kMarkColours[3] = {0xFFE0, 0x07FF, 0xF81F};
constexpr uint16_t kHoverColour = 0xFFFF;
constexpr uint16_t kMoveMarkColour = 0x2E8B;    // green: cells a move reaches
constexpr uint16_t kAttackMarkColour = 0xA8E3;  // dark red: cells a blow can aim at
// The figure pose the view draws a unit in while no action plays.
constexpr int32_t kStandingPose = 2;
constexpr uint16_t kAreaMarkColour = 0xFD00;  // orange: the cells the blow hits
// Formation cells: those of the own side's formations, and of any other.
constexpr uint16_t kOwnFormationColour = 0xFEA0;    // gold
constexpr uint16_t kOtherFormationColour = 0x881F;  // violet
constexpr uint16_t kLifeColour = 0x07E0;
constexpr uint16_t kLifeLostColour = 0x6000;
// The own action gauge under its life bar: filled in light blue, the rest
// dark, so the player sees how long until the next command.
constexpr uint16_t kGaugeColour = 0x065F;
constexpr uint16_t kGaugeEmptyColour = 0x2104;
constexpr int32_t kGaugeFullPoints = 35;
constexpr uint16_t kArtNameColour = 0xFFE0;
constexpr uint16_t kLifeLossText = 0xFA08;  // light red
constexpr uint16_t kLifeGainText = 0x47C8;  // light green
constexpr int32_t kFloatTextOverFeet = 140;
constexpr uint16_t kResultBand = 0x0010;
constexpr uint16_t kBannerBand = 0x0000;
constexpr uint16_t kUnitSide1 = 0x04FF;  // markers when no figure can be drawn
constexpr uint16_t kUnitSide2 = 0xF800;
constexpr int32_t kDiamondHalfW = 48, kDiamondHalfH = 16;
constexpr int32_t kBannerY = 90;
// The team hero battle's effects. A ground effect without its picture is a
// diamond in its slot's colour; the unit's effect marks are 5-pixel squares
// in a row over its life bar, one per effect flag set (at most ten), in the
// colour of the flag's number mod 8.
constexpr uint16_t kGroundEffectColours[6] = {0, 0xF81F, 0x07FF, 0xFBE0, 0x87F0, 0x07FF};
constexpr uint16_t kEffectMarkColours[8] = {0xF800, 0xFFE0, 0x07E0, 0x07FF,
                                            0x001F, 0xF81F, 0xFD20, 0xFFFF};
constexpr int32_t kEffectMarkSize = 5, kEffectMarksMax = 10, kEffectMarksOverFeet = 127;
// A flash lightens the field for 300 ms (the second flash of skill 4118
// once more from 350 ms); a burst tints it orange as long. The level-up
// strip plays its nine pictures over the own hero, 100 ms each.
constexpr uint32_t kFlashMs = 300, kSecondFlashFrom = 350;
constexpr uint16_t kFlashColour = 0xFFFF, kBurstColour = 0xFC00;
constexpr uint32_t kStripFrameMs = 100;

void Plot(Tqel_PlainPic& t, int32_t x, int32_t y, uint16_t c) {
  if (x < 0 || y < 0 || x >= t.FWidth || y >= t.FHeight) return;
  t.FPixels[static_cast<size_t>(y) * static_cast<size_t>(t.FWidth) + static_cast<size_t>(x)] = c;
}

void Row(Tqel_PlainPic& t, int32_t x0, int32_t x1, int32_t y, uint16_t c) {
  if (y < 0 || y >= t.FHeight) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, t.FWidth - 1);
  uint16_t* row = t.FPixels + static_cast<size_t>(y) * static_cast<size_t>(t.FWidth);
  for (int32_t x = x0; x <= x1; ++x) row[x] = c;
}

// The diamond of half sizes 48 x 16 around (cx, cy): the row at dy has
// half width 48 - 3 |dy|.
void FillDiamond(Tqel_PlainPic& t, int32_t cx, int32_t cy, uint16_t c, int32_t inset = 0) {
  for (int32_t dy = -kDiamondHalfH + inset; dy <= kDiamondHalfH - inset; ++dy) {
    const int32_t half = kDiamondHalfW - 3 * std::abs(dy) - 3 * inset;
    if (half >= 0) Row(t, cx - half, cx + half, cy + dy, c);
  }
}

void OutlineDiamond(Tqel_PlainPic& t, int32_t cx, int32_t cy, uint16_t c) {
  for (int32_t dy = -kDiamondHalfH; dy <= kDiamondHalfH; ++dy) {
    const int32_t half = kDiamondHalfW - 3 * std::abs(dy);
    Plot(t, cx - half, cy + dy, c);
    Plot(t, cx + half, cy + dy, c);
  }
}

// Every pixel of the picture half way to a colour.
void BlendHalf(Tqel_PlainPic& t, uint16_t colour) {
  const uint16_t half = static_cast<uint16_t>((colour >> 1) & 0x7BEF);
  const size_t n = static_cast<size_t>(t.FWidth) * static_cast<size_t>(t.FHeight);
  for (size_t i = 0; i < n; ++i)
    t.FPixels[i] = static_cast<uint16_t>(((t.FPixels[i] >> 1) & 0x7BEF) + half);
}

// The effect marks of flags 1..74 in a row centred on x, its top at y.
void DrawEffectMarks(Tqel_PlainPic& t, const uint8_t* flags, int32_t x, int32_t y) {
  int count = 0;
  for (int k = 1; k <= 74; ++k) count += flags[k] != 0;
  count = std::min(count, kEffectMarksMax);
  if (count == 0) return;
  int32_t left = x - (count * (kEffectMarkSize + 1) - 1) / 2;
  int drawn = 0;
  for (int k = 1; k <= 74 && drawn < count; ++k) {
    if (flags[k] == 0) continue;
    for (int32_t dy = 0; dy < kEffectMarkSize; ++dy)
      Row(t, left, left + kEffectMarkSize - 1, y + dy, kEffectMarkColours[k % 8]);
    left += kEffectMarkSize + 1;
    ++drawn;
  }
}

// Table 1 or 2 with a unit's index, or 0 with a building cell's.
struct TDrawnUnit {
  int Table;
  int Index;
  int32_t Y;
};

// The kill list: a line per player in it, "玩家名称:" and the name, then
// "人斩:" and his kills; under them the war spoils. It starts below the
// row of the four special-effect buttons (their default places are 48
// pixels high from y 15), so their circles never cover its lines.
void DrawKillList(Tqel_PlainPic& target) {
  if (!qel_Role1 || !qel_Chinese) return;
  constexpr int32_t kLeft = 10, kKillsLeft = 190, kTop = 66, kLineHeight = 16;
  constexpr uint16_t kKillListColour = 0xFFE0;
  static const std::string kNameLabel = plat::Utf8ToGbk("玩家名称:");
  static const std::string kKillsLabel = plat::Utf8ToGbk("人斩:");
  static const std::string kMoneyLabel = plat::Utf8ToGbk("战利金:");
  static const std::string kMoneyUnit = plat::Utf8ToGbk("金");
  int32_t y = kTop;
  for (const TWarKill& k : qel_Role1->FWarKills) {
    if (k.PlayerId == 0) continue;
    qel_Chinese->DrawTextToPic(kLeft, y, 0, kKillListColour, 0, 400, 15, kNameLabel + k.Name, target,
                               true);
    qel_Chinese->DrawTextToPic(kKillsLeft, y, 0, kKillListColour, 0, 400, 15,
                               kKillsLabel + std::to_string(k.Kills), target, true);
    y += kLineHeight;
  }
  if (y == kTop) return;
  qel_Chinese->DrawTextToPic(kLeft, y, 0, kKillListColour, 0, 400, 15,
                             kMoneyLabel + std::to_string(qel_Role1->FWarMoney) + kMoneyUnit, target,
                             true);
}

}  // namespace

void TZarn::DrawBattle() {
  if (ZarnFight) DrawView(qel_FrameBuffer);
}

void TZarn::DrawView(Tqel_PlainPic& target) {
  if (!ZarnFight || !target.FPixels) return;
  TZarn_Fight& f = *ZarnFight;

  // The ground: the battle layout's own ground on the frame buffer, a plain
  // field elsewhere (or when the layout is not loaded).
  TLorn_SceneHandle* scene = Layout();
  const bool sceneGround = &target == &qel_FrameBuffer && scene && FFieldLoaded &&
                           scene->FSceneName == FLayoutName && scene->FGroundLoaded;
  // The field's pixel (0, 0) lies 50 pixels up and left of the area corner.
  const int32_t camX = FGroundX - 50 - f.FViewX, camY = FGroundY - 50 - f.FViewY;
  int32_t elements = 0;
  if (sceneGround) {
    scene->DrawGround(camX, camY, elements, FElementList);
  } else {
    for (int32_t y = 0; y < target.FHeight; ++y)
      Row(target, 0, target.FWidth - 1, y, kGroundColour);
  }
  if (!FFieldLoaded) return;

  // The cells.
  for (int m = 0; m <= f.FGridSize; ++m)
    for (int n = 0; n <= f.FGridSize; ++n) {
      const AreaCell& a = f.Area(m, n);
      if (!a.InArea || !f.IsCellOnScreen(m, n)) continue;
      const BattleCell& c = f.Cell(m, n);
      const int32_t cx = c.ScreenX + kDiamondHalfW, cy = c.ScreenY + kDiamondHalfH;
      if (a.Terrain >= 99)
        FillDiamond(target, cx, cy, kObstacleColour, 1);
      else if (a.StartMark == 1 && !f.IsHallCell(m, n))  // no one starts in the hall
        FillDiamond(target, cx, cy, a.Deploy == 2 ? kStartSide2 : kStartSide1, 2);
      if (f.FBattleType == 4 || f.FBattleType == 9)
        if (const uint16_t d = DecorationColour(c.CellType); d != 0)
          FillDiamond(target, cx, cy, d, 3);
      OutlineDiamond(target, cx, cy, kGridColour);
    }
  for (int list = 0; list < 3; ++list)
    for (int i = 0; i < f.FMarkCount[list]; ++i) {
      const auto& mark = f.FMarkLists[list][i];
      const BattleCell& c = f.Cell(mark.Major, mark.Minor);
      FillDiamond(target, c.ScreenX + kDiamondHalfW, c.ScreenY + kDiamondHalfH, kMarkColours[list],
                  5);
    }
  // The formations' pattern cells; over them the armed command's cells:
  // move cells, attack cells, and the blow's area around the hovered cell.
  for (int m = 0; m <= f.FGridSize; ++m)
    for (int n = 0; n <= f.FGridSize; ++n) {
      const BattleCell& c = f.Cell(m, n);
      if (!(c.MoveMark || c.AttackMark || c.AreaMark || c.FormationMark) || !c.OnScreen) continue;
      const int32_t cx = c.ScreenX + kDiamondHalfW, cy = c.ScreenY + kDiamondHalfH;
      if (c.FormationMark)
        FillDiamond(target, cx, cy,
                    c.FormationSide == f.FSide1Units[0].Side ? kOwnFormationColour
                                                             : kOtherFormationColour,
                    2);
      if (c.MoveMark) FillDiamond(target, cx, cy, kMoveMarkColour, 3);
      if (c.AttackMark) FillDiamond(target, cx, cy, kAttackMarkColour, 3);
      if (c.AreaMark) FillDiamond(target, cx, cy, kAreaMarkColour, 7);
    }
  // The portal and exit cells of the maps that have them, by name.
  if (f.HasSpecialMarkers() && qel_Chinese) {
    static const std::string kMarkerTexts[3] = {std::string(), plat::Utf8ToGbk("传送"),
                                                plat::Utf8ToGbk("逃跑")};
    for (int m = 0; m <= f.FGridSize; ++m)
      for (int n = 0; n <= f.FGridSize; ++n) {
        if (!f.Area(m, n).InArea || !f.IsCellOnScreen(m, n)) continue;
        const int marker = f.SpecialCellMarker(m, n);
        if (marker == 0) continue;
        const BattleCell& c = f.Cell(m, n);
        const std::string& text = kMarkerTexts[marker];
        const int32_t w = Tqel_Chinese::TextWidthSmall(text, 0);
        qel_Chinese->DrawTextToPic(c.ScreenX + kDiamondHalfW - w / 2, c.ScreenY + kDiamondHalfH - 7,
                                   0, kArtNameColour, 0, 400, 15, text, target, true);
      }
  }
  if (f.Area(f.FHoverMajor, f.FHoverMinor).InArea) {
    const BattleCell& c = f.Cell(f.FHoverMajor, f.FHoverMinor);
    OutlineDiamond(target, c.ScreenX + kDiamondHalfW, c.ScreenY + kDiamondHalfH, kHoverColour);
  }
  DrawHeroGroundEffects(target);
  // The layout's standing elements (walls, buildings) over the grid and its
  // marks, under the units.
  for (int32_t i = 0; i < elements; ++i)
    scene->DrawElement(camX, camY, FElementList[static_cast<size_t>(i)].Index, 0, 0);

  // A besieged headquarters: its traps on the ground, its buildings among
  // the units. The drawer draws into the frame buffer only.
  const bool headquarters = &target == &qel_FrameBuffer;
  if (headquarters) DrawBattleHQTraps(f);

  // The units and buildings, from back (higher on screen) to front, by the
  // screen y of their feet; a building drawn before a unit on the same row.
  static std::vector<TDrawnUnit> order;
  order.clear();
  if (headquarters) {
    static std::vector<TBattleHQCell> cells;
    cells.clear();
    CollectBattleHQObjects(f, cells);
    for (const TBattleHQCell& c : cells) order.push_back(TDrawnUnit{0, c.Index, c.Feet});
  }
  for (int table = 1; table <= 2; ++table) {
    const Human* units = table == 1 ? f.FSide1Units : f.FSide2Units;
    const int used = table == 1 ? f.FSide1Count : f.FSide2Count;
    for (int i = 0; i < used; ++i) {
      const Human& u = units[i];
      // A fallen unit leaves the field (its place is in the fallen ring).
      if (!u.Active || u.Hidden || !u.Placed || u.Dead) continue;
      const int32_t feet = u.PixelY + TZarn_Fight::kFigureOffsetY + f.FViewY + kDiamondHalfH;
      order.push_back(TDrawnUnit{table, i, feet});
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const TDrawnUnit& a, const TDrawnUnit& b) { return a.Y < b.Y; });
  for (const TDrawnUnit& d : order) {
    if (d.Table == 0)
      DrawBattleHQObject(f, d.Index);
    else
      DrawUnit(target, d.Table, d.Index);
  }
  DrawZoneObjectBars(f, target);
  DrawEffects(target);
  if (FFog && quov_MovingPic) quov_MovingPic->Draw(target, f.FViewX, f.FViewY);
  DrawHeroOverlays(target);

  DrawCommandButtons(target);
  DrawKillList(target);

  // The result bar: a click on it reports the outcome at once.
  if (f.FResultCode != 0 && f.FResultCode < 1000) {
    for (int32_t y = 5; y < 22; ++y) Row(target, 300, 499, y, kResultBand);
    const int code = f.FResultCode % 100;
    const char* text = code == 22                                ? "战斗胜利"
                       : (code == 1 || code == 11 || code == 33) ? "战斗失败"
                                                                 : "战斗结束";
    if (qel_Chinese) {
      const std::string gbk = plat::Utf8ToGbk(text);
      const int32_t w = Tqel_Chinese::TextWidthSmall(gbk, 0);
      qel_Chinese->DrawTextToPic(400 - w / 2, 6, 0, 0xFFFF, 0, 400, 15, gbk, target, true);
    }
  }

  // The countdown banner.
  if (f.FJumpText.IsShowing()) {
    std::string text;
    f.FJumpText.GetText(text);
    for (int32_t y = kBannerY; y < kBannerY + 20; ++y)
      Row(target, 0, target.FWidth - 1, y, kBannerBand);
    if (qel_Chinese && !text.empty()) {
      const int32_t w = Tqel_Chinese::TextWidthSmall(text, 0);
      qel_Chinese->DrawTextToPic((target.FWidth - w) / 2, kBannerY + 2, 0, 0xFFE0, 0, 800, 15, text,
                                 target, true);
    }
  }
}

void TZarn::DrawUnit(Tqel_PlainPic& target, int table, int index) {
  TZarn_Fight& f = *ZarnFight;
  Human& u = table == 1 ? f.FSide1Units[index] : f.FSide2Units[index];
  // Feet on the centre of the cell the unit stands on or walks through; a
  // leap lifts the figure.
  const int32_t lift = u.Leaping ? std::max(0, u.LeapHeight - (u.Leaping == 1 ? 130 : 150)) : 0;
  const int32_t x = u.PixelX + TZarn_Fight::kFigureOffsetX + f.FViewX + kDiamondHalfW;
  const int32_t y = u.PixelY + TZarn_Fight::kFigureOffsetY + f.FViewY + kDiamondHalfH - lift;
  const int32_t direction = u.Direction & 7;
  // A base's structure is seen as the layout's elements its life chose.
  bool drawn = table == 2 && IsMarkedStructure(index);
  if (qel_MainRole && !drawn) {
    int32_t figure = 0;
    // The merged list holds side 1 first, then side 2.
    const int merged = table == 1 ? index : f.FSide1Count + index;
    if (f.UsesCharacterLook(merged)) {
      // A hero of the team hero battle wears its hero's figure, which its
      // participant record gives every hero unit, the own one too.
      if (table == 1 && (index == 0 || f.FBattleType == 19)) {
        figure = u.Figure1;
      } else if (qel_Mans) {
        const int slot = qel_Mans->IndexOfMan(u.ID);
        if (Tqel_Man* man = slot >= 0 ? qel_Mans->GetMan(slot) : nullptr)
          figure = man->GetBodyFigure();
      }
    }
    // A hero's figure is a creature sprite, not a man's: it is drawn as one
    // when an archive holds it, and as the marker below when none does
    // (drawing it as a man would draw nothing and leave the name alone).
    int32_t heroSprite = -1;
    if (figure != 0 && !IsDrawableFigure(figure)) {
      qel_MainRole->GetCreatureSprite(figure, kStandingPose, direction, heroSprite);
      if (heroSprite < 0) qel_MainRole->GetCreatureSprite(figure, 1, direction, heroSprite);
    }
    if (figure != 0 && IsDrawableFigure(figure)) {
      std::array<uint16_t, 3> parts{0, 0, 0};
      qel_MainRole->DrawRole(x, y, &u, figure, 2, direction, 0, parts, target, 0, 0, 1, 1, 0, 0, 0);
      drawn = true;
    } else if (heroSprite >= 0) {
      qel_MainRole->DrawNpc(x, y, &u, figure, kStandingPose, direction, 0, target, 0, 0, 1, 1, 0,
                            0);
      drawn = true;
    } else if (figure == 0 && u.Kind > 0 && u.Kind <= 65535) {
      if (const NpcRecord* npc = FindNpc(static_cast<uint16_t>(u.Kind)); npc && npc->FigureCode) {
        // The large bodies are hit where the pose on screen puts them.
        const int32_t pose = kStandingPose;
        if (table == 2) u.BodyPose = static_cast<uint8_t>(pose);
        qel_MainRole->DrawNpc(x, y, &u, npc->FigureCode, pose, direction, 0, target, 0, 0, 1, 1, 0,
                              0);
        drawn = true;
      }
    }
  }
  if (!drawn) {
    // A figure no archive can draw: a standing marker in the side's colour,
    // so the unit is still seen and can be picked.
    const uint16_t colour = u.Side == 1 ? kUnitSide1 : kUnitSide2;
    for (int32_t dy = -40; dy <= 0; ++dy) Row(target, x - 8, x + 8, y + dy, colour);
  }

  // The unit's effect picture, its frames stepped every 50 ms.
  if (table == 1 && u.EffectPicture && u.EffectPicture->Picture && u.EffectPeriod &&
      u.EffectPeriod->FRunning) {
    KTime& period = *u.EffectPeriod;
    if (period.IntervalExpired()) {
      period.StopInterval();
    } else {
      const Tqel_Mem8bit& pic = *u.EffectPicture->Picture;
      const int32_t fw = pic.FFrameWidth > 0 ? pic.FFrameWidth : pic.FWidth;
      const int32_t fh = pic.FFrameHeight > 0 ? pic.FFrameHeight : pic.FHeight;
      const int32_t frames = fw > 0 ? std::max(1, pic.FWidth / fw) : 1;
      period.BeginInterval();
      if (period.IntervalPassed(50))
        period.FFrame = static_cast<uint8_t>((period.FFrame + 1) % frames);
      const int32_t fx = (period.FFrame % frames) * fw;
      int32_t* b = u.EffectPicture->Bounds;
      b[0] = x - fw / 2;
      b[1] = y - fh;
      b[2] = b[0] + fw;
      b[3] = b[1] + fh;
      target.DrawRect(b[0], b[1], pic, TRect{fx, 0, fx + fw, fh}, Keying::On);
    }
  }

  // The life bar over the name.
  if (u.MaxLife > 0) {
    const int32_t full = 40;
    const int32_t left =
        static_cast<int32_t>(int64_t{full} * std::clamp(u.Life, 0, u.MaxLife) / u.MaxLife);
    for (int32_t dy = 0; dy < 4; ++dy) {
      Row(target, x - full / 2, x - full / 2 + left - 1, y - 118 + dy, kLifeColour);
      Row(target, x - full / 2 + left, x + full / 2 - 1, y - 118 + dy, kLifeLostColour);
    }
  }
  DrawEffectMarks(target, table == 1 && index == 0 ? f.FEffectFlags.data() : u.EffectFlags, x,
                  y - kEffectMarksOverFeet);
  if (table == 1 && index == 0 && u.Active && !u.Dead) {
    const int32_t full = 40;
    const int32_t filled = full * std::min<int32_t>(u.Gauge, kGaugeFullPoints) / kGaugeFullPoints;
    for (int32_t dy = 0; dy < 2; ++dy) {
      Row(target, x - full / 2, x - full / 2 + filled - 1, y - 113 + dy, kGaugeColour);
      Row(target, x - full / 2 + filled, x + full / 2 - 1, y - 113 + dy, kGaugeEmptyColour);
    }
  }
  if (qel_Chinese && u.ArtNameStep != 0 && !u.ArtName.Empty())
    qel_Chinese->DrawTextToPic(u.ArtNameX + f.FViewX, u.ArtNameY + f.FViewY, 0, kArtNameColour, 0,
                               400, 15, u.ArtName.Text(), target, true);
  if (qel_Chinese && !u.ShortName.Empty()) {
    const std::string name = u.ShortName.Text();
    const int32_t w = Tqel_Chinese::TextWidthSmall(name, 0);
    qel_Chinese->DrawTextToPic(x - w / 2, y - 110, 0, 0xFFFF, 0, 400, 15, name, target, true);
  }
  if (qel_Chinese && !u.UnitText.Empty()) {
    const std::string text = u.UnitText.Text();
    const int32_t w = Tqel_Chinese::TextWidthSmall(text, 0);
    qel_Chinese->DrawTextToPic(x - w / 2, y + 4, 0, 0xFFE0, 0, 400, 15, text, target, true);
  }
  if (qel_Chinese) DrawFloatTexts(target, u, x, y);
}

void TZarn::DrawFloatTexts(Tqel_PlainPic& target, const Human& u, int32_t x, int32_t y) {
  const TZarn_Fight& f = *ZarnFight;
  // Centred on a field point that the view moves with the field: a life
  // lost in red, a life given back in green, any other text in yellow.
  const auto draw = [&](const auto& text, int32_t fx, int32_t fy) {
    if (text.Empty()) return;
    const std::string s = text.Text();
    const uint16_t colour = s[0] == '-' ? kLifeLossText : s[0] == '+' ? kLifeGainText : kArtNameColour;
    const int32_t w = Tqel_Chinese::TextWidthSmall(s, 0);
    qel_Chinese->DrawTextToPic(fx + f.FViewX - w / 2, fy + f.FViewY, 0, colour, 0, 400, 15, s,
                               target, true);
  };
  const int32_t fieldX = x - f.FViewX;
  draw(u.FloatText1, u.FloatText1X, u.FloatText1Y);
  draw(u.FloatText2, u.FloatText2X, u.FloatText2Y);
  draw(u.FloatText3, u.FloatText3X, u.FloatText3Y);
  // The fourth stands over the unit; the fifth rises at its x.
  draw(u.FloatText4, fieldX, y - f.FViewY - kFloatTextOverFeet);
  draw(u.FloatText5, fieldX, u.FloatText5Y);
}

void TZarn::DrawEffects(Tqel_PlainPic& target) {
  // The effects draw into the frame buffer, as the rest of the view.
  if (&target != &qel_FrameBuffer) return;
  TZarn_Fight& f = *ZarnFight;
  TLorn_KFManager& kf = KFManager();
  kf.FBattle.InBattle = true;
  kf.FBattle.Unit0EffectId = f.FSide1Units[0].ActionCode;
  kf.FBattle.Unit0ArtLevel = f.FSide1Units[0].ArtLevel;
  const auto feet = [&](const Human& u, int32_t& x, int32_t& y) {
    x = u.PixelX + TZarn_Fight::kFigureOffsetX + f.FViewX + kDiamondHalfW;
    y = u.PixelY + TZarn_Fight::kFigureOffsetY + f.FViewY + kDiamondHalfH;
  };
  for (int table = 1; table <= 2; ++table) {
    Human* units = table == 1 ? f.FSide1Units : f.FSide2Units;
    const int used = table == 1 ? f.FSide1Count : f.FSide2Count;
    for (int i = 0; i < used; ++i) {
      Human& u = units[i];
      TUnitEffectPlay& play = FEffectPlays[static_cast<size_t>((table - 1) * kBattleUnitSlots + i)];
      const bool shown = u.Active && !u.Hidden && u.Placed && !u.Dead;
      if (!shown || u.ActionPhase == 0 || u.ActionCode <= 0) {
        play = TUnitEffectPlay{};
      } else {
        // A tester's setting plays one chosen art in place of every unit's.
        const int32_t effect = Test_KongFuId > 0 ? Test_KongFuId : u.ActionCode;
        if (play.State == 0 || play.Code != effect) {
          int32_t layer = 0;
          play.Code = effect;
          play.Handle = kf.PlayEffect(effect, layer, table == 1 ? i : i + 1000, 0);
          play.State = play.Handle >= 0 ? 1 : 2;
        }
        if (play.State == 1) {
          int32_t x = 0, y = 0;
          feet(u, x, y);
          const BattleCell& c = f.Cell(u.TargetMajor, u.TargetMinor);
          kf.FBattleUnitId = u.ID;
          kf.SetEffectSpeed(u.ID);
          if (kf.DrawEffect(play.Handle, x, y - 40, c.ScreenX + kDiamondHalfW,
                            c.ScreenY + kDiamondHalfH - 40))
            play.State = 2;
        }
      }
      if (qel_PureShow && shown) {
        int32_t x = 0, y = 0;
        feet(u, x, y);
        TPureShowUnit show{u.ID, &u.StatusShow1, &u.StatusShow2, &u.InnerArtShow};
        qel_PureShow->Draw(2, x, show, y);
        qel_PureShow->Draw(3, x, show, y);
      }
    }
  }
  if (qel_CooperateLight) qel_CooperateLight->Draw();
}

void TZarn::DrawHeroGroundEffects(Tqel_PlainPic& target) {
  TZarn_Fight& f = *ZarnFight;
  for (size_t k = 1; k < FGroundEffects.size(); ++k) {
    const TGroundEffect& g = FGroundEffects[k];
    if (g.Kind == 0 || g.First < 0 || g.First > f.FGridSize || g.Second < 0 ||
        g.Second > f.FGridSize || !f.IsCellOnScreen(g.First, g.Second))
      continue;
    const BattleCell& c = f.Cell(g.First, g.Second);
    const int32_t cx = c.ScreenX + kDiamondHalfW, cy = c.ScreenY + kDiamondHalfH;
    // The kind chooses the picture: 60267, 60269, 60270, 60271.
    const int venn = g.Kind == 60267 ? 0 : g.Kind == 60269 ? 1 : g.Kind == 60270 ? 2 : 3;
    const Tqel_Mem8bit* pic = FVennPics[static_cast<size_t>(venn)].get();
    if (!pic || pic->FWidth <= 0) {
      FillDiamond(target, cx, cy, kGroundEffectColours[k], 2);
      continue;
    }
    // Frames side by side, stepped every 100 ms from the slot's phase.
    const int32_t fw = pic->FFrameWidth > 0 ? pic->FFrameWidth : pic->FWidth;
    const int32_t fh = pic->FFrameHeight > 0 ? pic->FFrameHeight : pic->FHeight;
    const int32_t frames = std::max(1, pic->FWidth / std::max(fw, 1));
    const int32_t frame = static_cast<int32_t>(
        (qel_NowTime / 100 + static_cast<uint32_t>(g.Phase)) % static_cast<uint32_t>(frames));
    target.DrawRect(cx - fw / 2, cy - fh / 2, *pic, TRect{frame * fw, 0, frame * fw + fw, fh},
                    Keying::On);
  }
}

void TZarn::DrawHeroOverlays(Tqel_PlainPic& target) {
  TZarn_Fight& f = *ZarnFight;
  const uint32_t now = qel_NowTime;
  // The level-up strip over the own hero, once for each raise.
  if (FLevelUpCounter != FLevelUpShown) {
    FLevelUpShown = FLevelUpCounter;
    FLevelUpStart = now;
  }
  const Human& own = f.FSide1Units[0];
  if (FLevelUpStart != 0 && now - FLevelUpStart < kStripFrameMs * FTwelveStripPics.size() &&
      own.Active && own.Placed && !own.Dead) {
    const size_t frame = (now - FLevelUpStart) / kStripFrameMs;
    if (const Tqel_Mem8bit* pic = FTwelveStripPics[frame].get(); pic && pic->FWidth > 0) {
      const int32_t x = own.PixelX + TZarn_Fight::kFigureOffsetX + f.FViewX + kDiamondHalfW;
      const int32_t y = own.PixelY + TZarn_Fight::kFigureOffsetY + f.FViewY + kDiamondHalfH;
      target.Draw(x - pic->FWidth / 2, y - pic->FHeight, *pic, Keying::On);
    }
  }
  const auto within = [now](uint32_t start, uint32_t from, uint32_t to) {
    return start != 0 && now - start >= from && now - start < to;
  };
  if (within(FFlashTime, 0, kFlashMs) ||
      (FSecondFlash && within(FSecondFlashTime, kSecondFlashFrom, kSecondFlashFrom + kFlashMs)))
    BlendHalf(target, kFlashColour);
  if (FBurstFlag && within(FBurstTime, 0, kFlashMs)) BlendHalf(target, kBurstColour);
}
