// Drawing of the control bar: the status panel with its four gauges and
// seven icons, the shortcut area, the clock, the place name, the own
// position and the game calendar, the page hints, the date and the hover
// texts of the icons and gauges.
#include <algorithm>
#include <cstdio>

#include "foundation/tables/sect_skill_tables.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/hud/tag_button.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kBarWhite = 0xFFFF;
constexpr uint16_t kBarRed = 0xF800;
constexpr uint16_t kBarHintBack = 0x001F;
constexpr uint16_t kBarImeBack = 0x0841;
constexpr int32_t kBarLine = 15;
constexpr int32_t kGaugeLength = 136, kSmallGaugeLength = 31;
constexpr int32_t kGaugeHeight = 15, kSmallGaugeHeight = 18;
constexpr int kStatusConditions = 27;

// Gauge colours behind the value texts: jing, qi, shen, inner power.
constexpr uint16_t kGaugeTextBack[4] = {0x0540, 0xA800, 0xAD60, 0x0015};
constexpr const char* kGaugeLabel[4] = {"精 ", "气 ", "神 ", "内力 "};
constexpr int32_t kGaugeY[4] = {-97, -74, -51, -28};
constexpr int32_t kSmallGaugeX[4] = {6, 46, 85, 124};
constexpr int32_t kSmallGaugeHitX[4][2] = {{6, 37}, {44, 76}, {83, 116}, {123, 156}};
constexpr int32_t kIconX[7] = {5, 28, 50, 71, 94, 115, 138};
constexpr int32_t kIconHitX[7][2] = {{7, 22},   {28, 45},   {50, 66},  {72, 88},
                                     {94, 110}, {117, 132}, {138, 155}};

std::string BarGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void BarText(int32_t x, int32_t y, uint16_t fg, uint16_t bg, int32_t wrap, const std::string& s,
             bool transparent) {
  if (!qel_Chinese || !qel_BackSurface || s.empty()) return;
  qel_Chinese->DrawText(x, y, 0, fg, bg, wrap, kBarLine, s, *qel_BackSurface, transparent);
}

// The four gauges (jing, qi, shen, inner power): each one's fill of a
// gauge of full length L and its value text ("value/maximum").
struct TBarGauges {
  enum class TFill : uint8_t { Ratio, Full, PerMille };
  int64_t Value[4] = {};
  int64_t Maximum[4] = {};
  TFill Fill[4] = {TFill::Ratio, TFill::Ratio, TFill::Ratio, TFill::Ratio};
  std::string Text[4];

  int32_t FillOf(size_t i, int32_t length) const {
    switch (Fill[i]) {
      case TFill::Full:
        return length;
      case TFill::PerMille:
        // A per-mille value past 1000 has no full rule of its own; the
        // gauge's picture ends at its full length all the same.
        return static_cast<int32_t>(std::clamp<int64_t>(Value[i] * length / kBattleGaugeScale, 0, length));
      case TFill::Ratio:
        break;
    }
    return GaugeFill(Value[i], Maximum[i], length);
  }
  static constexpr int64_t kBattleGaugeScale = 1000;
};

std::string ValueOver(int64_t value, int64_t maximum) {
  return std::to_string(value) + "/" + std::to_string(maximum);
}

// The own role's gauges; in battles of types 11, 13 and 15 the battle's own
// values stand in for them (jing and shen full, qi and inner power from the
// own unit).
TBarGauges BarOwnGauges() {
  using TFill = TBarGauges::TFill;
  TBarGauges g;
  if (const Tqel_Role* r = qel_Role1) {
    g.Value[0] = r->FJing;
    g.Maximum[0] = r->FJingMax;
    g.Value[1] = r->FQi;
    g.Maximum[1] = r->FQiMax;
    g.Value[2] = r->FShen;
    g.Maximum[2] = r->FShenMax;
    g.Value[3] = r->FInnerPower;
    g.Maximum[3] = r->FInnerPowerMax;
  }
  for (size_t i = 0; i < 4; ++i) g.Text[i] = ValueOver(g.Value[i], g.Maximum[i]);
  const uint8_t type = qel_BattleStateService ? qel_BattleStateService->BattleType() : 0;
  if (type != 11 && type != 13 && type != 15) return g;
  const TOwnBattleGauges b = qel_BattleStateService->OwnBattleGauges();
  g.Fill[0] = g.Fill[2] = TFill::Full;
  if (type != 13) g.Text[0] = g.Text[2] = "1000/1000";
  g.Value[1] = b.Qi;
  g.Maximum[1] = b.QiMax;
  g.Text[1] = ValueOver(b.Qi, b.QiMax);
  g.Value[3] = b.Inner;
  if (type == 13) {
    g.Maximum[3] = b.LevelInnerMax;
    g.Text[3] = ValueOver(b.Inner, b.LevelInnerMax);
  } else {
    g.Maximum[3] = TBarGauges::kBattleGaugeScale;
    g.Text[3] = std::to_string(b.Inner) + "/1000";
  }
  if (type == 11) g.Fill[3] = TFill::PerMille;
  if (type == 15) {
    g.Fill[1] = TFill::PerMille;
    if (b.QiMax < 1) g.Value[1] = 0;
    g.Fill[3] = TFill::Full;
  }
  return g;
}

bool BarInside(int32_t mx, int32_t my, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return mx >= left && mx <= right && my >= top && my <= bottom;
}

}  // namespace

int32_t GaugeFill(int64_t value, int64_t maximum, int32_t length) {
  int64_t f = maximum >= 1 ? value * length / maximum : 0;
  if (value >= maximum && value > 0) f = length;
  return static_cast<int32_t>(std::clamp<int64_t>(f, 0, length));
}

std::string PositionText(int32_t x, int32_t y) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%5d,%5d", x, y);
  return buf;
}

std::string CalendarText(int32_t month, int32_t day, int32_t period, int32_t phase) {
  std::string s;
  if (month + 1 < 10) s += ' ';
  s += std::to_string(month + 1) + BarGbk("月");
  s += day + 1 < 10 ? "  " : " ";
  s += std::to_string(day + 1) + BarGbk("日") + " ";
  const int32_t p = std::clamp(period, 0, 11);
  s += EarthlyBranchNames.At(p + 1) + BarGbk("时") + " ";
  s += std::to_string(phase) + BarGbk("刻");
  return s;
}

std::string Tqel_ControlForm::GetStatusText() const {
  std::string s;
  bool any = false;
  if (qel_Role1)
    for (int n = 1; n <= kStatusConditions; ++n)
      if (qel_Role1->FStatus[n] != 0) {
        s += StatusEffectNames.At(n + 1) + " ";
        any = true;
      }
  // The character window's two condition texts: the antidotes' states.
  const std::string cond1 = qel_InfoForm1 ? qel_InfoForm1->FAntidoteText1 : std::string();
  const std::string cond2 = qel_InfoForm1 ? qel_InfoForm1->FAntidoteText2 : std::string();
  const bool pregnant = qel_Role1 && qel_Role1->FPregnancyDate != 0;
  if (!any && cond1.empty() && cond2.empty() && !pregnant) return BarGbk("无");
  s += cond1 + " " + cond2;
  if (pregnant) s += BarGbk("怀孕中");
  return s;
}

bool Tqel_ControlForm::HasStatus() const {
  if (!qel_Role1) return false;
  for (int n = 1; n <= kStatusConditions; ++n)
    if (qel_Role1->FStatus[n] != 0) return true;
  return false;
}

void Tqel_ControlForm::Paint() {
  const TPoint o = GetClientOrigin();
  const int32_t bx = o.X, by = o.Y;  // (0, 600): y counts upward as negative
  const TBarGauges g = BarOwnGauges();
  std::array<int32_t, 4> gaugePics = FStatusFolded ? FPics.SmallGauges : FPics.Gauges;
  if (qel_Role1 && !FStatusFolded) {
    if (qel_Role1->FStatus[23] != 0)
      gaugePics[1] = FPics.QiWounded;
    else if (qel_Role1->FStatus[27] != 0)
      gaugePics[1] = FPics.QiCold;
  }

  // 1. Status panel.
  if (!FStatusFolded) {
    DrawUiPic(FPics.PanelLow, bx, by - 108, true);
    DrawUiPic(FPics.PanelHigh, bx, by - 174, true);
    for (size_t i = 0; i < 7; ++i) DrawUiPic(FPics.Icons[i], bx + kIconX[i], by - 131, true);
    for (int i = 0; i < 4; ++i) DrawUiPic(FPics.GaugeFrame, bx + 8, by - 100 + 23 * i, true);
    for (size_t i = 0; i < 4; ++i) {
      const int32_t f = g.FillOf(i, kGaugeLength);
      if (f > 0)
        DrawUiPicRect(gaugePics[i], bx + 13, by + kGaugeY[i],
                      plat::Rect(kGaugeLength - f, 0, kGaugeLength, kGaugeHeight), true);
    }
  } else {
    DrawUiPic(FPics.PanelHigh, bx, by - 66, true);
    for (int i = 0; i < 4; ++i) DrawUiPic(FPics.SmallGaugeFrame, bx + 2 + 39 * i, by - 27, true);
    for (size_t i = 0; i < 4; ++i) {
      const int32_t f = g.FillOf(i, kSmallGaugeLength);
      if (f > 0)
        DrawUiPicRect(gaugePics[i], bx + kSmallGaugeX[i], by - 24,
                      plat::Rect(kSmallGaugeLength - f, 0, kSmallGaugeLength, kSmallGaugeHeight),
                      true);
    }
  }

  // 2. Shortcut area.
  const TBarSettings settings = ControlBarHost().Settings();
  int32_t r = 0;
  if (!FShortcutHidden) {
    DrawUiPic(FPics.Shortcut2, bx + 162, by - 139, true);
    DrawUiPic(FPics.Shortcut3, bx + 162, by - 108, true);
    DrawUiPic(FPics.Shortcut1, bx + 162, by - 22, true);
    if (settings.CommandPage)
      BarText(bx + 169, by - 96, kBarWhite, 0, 40, std::to_string(*settings.CommandPage), true);
  } else {
    DrawUiPic(FPics.Shortcut2, bx + 162, by - 53, true);
    DrawUiPic(FPics.Shortcut1, bx + 162, by - 22, true);
    r = 86;
  }

  // 3. Clock.
  const plat::LocalTimeRec now = plat::LocalTime();
  char hhmm[8];
  std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", now.hour % 100, now.minute % 100);
  if (FBoxState == 1 || FBoxState == 2) {
    DrawUiPic(FPics.ClockPlate, bx + 548, by - 66, true);
    BarText(bx + 690, by - 42, kBarWhite, 0, 60, hhmm, true);
  } else {
    DrawUiPic(FPics.ClockPlate, bx + 548, FBoxTop - 66, true);
    BarText(bx + 690, FBoxTop - 42, kBarWhite, 0, 60, hhmm, true);
  }

  // 4. Place name, own position, game calendar.
  const int32_t rowY = by + r - 130;
  BarText(bx + 174, rowY, kBarWhite, 0, 200, FPlaceName, true);
  if (const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr) {
    const int32_t ox = qel_SceneCtrl ? qel_SceneCtrl->FMapOriginX : 0;
    const int32_t oy = qel_SceneCtrl ? qel_SceneCtrl->FMapOriginY : 0;
    BarText(bx + 234, rowY, kBarWhite, 0, 200,
            PositionText(SatAdd(own->GetX(), ox), SatAdd(own->GetY(), oy)), true);
  }
  if (qel_SceneCtrl)
    BarText(bx + 386, rowY, kBarWhite, 0, 200,
            CalendarText(qel_SceneCtrl->FMonth, qel_SceneCtrl->FDay, qel_SceneCtrl->FPeriod,
                         qel_SceneCtrl->FPhase),
            true);

  // 5. A GM on a special battle map reads the map number and the element
  // scene it loaded.
  if (!FShortcutHidden && qel_Role1 && qel_Role1->FGmFlag != 0 &&
      ControlBarHost().IsSpecialBattleMap()) {
    const uint16_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
    const std::string scene = qel_SceneHandle ? qel_SceneHandle->FSceneName : std::string();
    BarText(bx + 192, by - 90, kBarRed, 0, 200, std::to_string(map), true);
    BarText(bx + 192, by - 70, kBarRed, 0, 200, BarGbk("驹:") + scene, true);
  }

  // 6. Layout refresh.
  LayoutShortcutArea();
  PaintScoreboards(*this);
}

void Tqel_ControlForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  if (!FShortcutHidden && BarInside(mx, my, 190, 537, 518, 569)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);

  const TPoint o = GetClientOrigin();
  const int32_t bx = o.X, by = o.Y;
  const int32_t rx = mx - bx, ry = my - by;  // the mouse in bar coordinates
  if (!FShortcutHidden) {
    if (shortcutpages::Slots(shortcutpages::Current())) {
      const int p = shortcutpages::Current();
      BarText(bx + 166, by - 50, kBarWhite, 0, 40, (p < 10 ? "0" : "") + std::to_string(p), true);
    }
    struct THint {
      int32_t x0, x1, y0, y1, hintY;
      const char* text;
    };
    static const THint hints[4] = {{528, 545, -63, -42, -62, "Ctrl+←"},
                                   {528, 570, -46, -26, -41, "Ctrl+→"},
                                   {528, 545, -105, -88, -102, "Ctrl+↑"},
                                   {528, 570, -88, -68, -85, "Ctrl+↓"}};
    for (const THint& h : hints)
      if (BarInside(rx, ry, h.x0, h.y0, h.x1, h.y1)) {
        BarText(bx + 548, by + h.hintY, kBarWhite, kBarHintBack, 120, BarGbk(h.text), false);
        break;
      }
  }

  // 3. Date hint over the clock.
  const bool boxHidden = FBoxState == 1 || FBoxState == 2;
  const int32_t clockY = boxHidden ? by - 42 : FBoxTop - 42;
  const bool overClock = boxHidden ? BarInside(rx, ry, 690, -42, 730, 1)
                                   : BarInside(mx - bx, my, 690, FBoxTop - 42, 730, FBoxTop - 28);
  if (overClock) {
    const plat::LocalTimeRec now = plat::LocalTime();
    const int32_t year = qel_SceneCtrl ? qel_SceneCtrl->FYear + 1 : 1;
    const std::string date = std::to_string(now.year) + BarGbk("年") + std::to_string(now.month) +
                             BarGbk("月") + std::to_string(now.day) + BarGbk("日") +
                             BarGbk("苍澜") + std::to_string(year) + BarGbk("年");
    // The date runs from x 580 over the time at x 690: written on the
    // hints' blue, so that it covers the time instead of mixing with it.
    BarText(bx + 580, clockY, kBarWhite, kBarHintBack, 220, date, false);
  }
  if (!boxHidden)
    BarText(bx + 765, clockY, kBarWhite, kBarImeBack, 40,
            ControlBarHost().InputMethodName().substr(0, 4), false);

  // 4. Status icon hover texts.
  if (!FStatusFolded && qel_Role1 && ry >= -133 && ry <= -115) {
    const Tqel_Role& role = *qel_Role1;
    for (size_t i = 0; i < 7; ++i) {
      if (rx < kIconHitX[i][0] || rx > kIconHitX[i][1]) continue;
      std::string line;
      switch (i) {
        case 0:
          line = BarGbk("饮食 ") + std::to_string(role.FSatiety);
          break;
        case 1:
          line = BarGbk("饮水 ") + std::to_string(role.FWater);
          break;
        case 2:
          line = BarGbk("金钱 ") + std::to_string(role.FMoney);
          break;
        case 3:
          line = BarGbk("状态 ") + GetStatusText();
          break;
        case 4:
          line = BarGbk("善恶 ") + std::to_string(role.FGoodEvil);
          break;
        case 5:
          line = BarGbk("学点 ") + std::to_string(role.FLearnPoints);
          break;
        default:
          line = BarGbk("实战 ") + std::to_string(role.FCombatExp);
          break;
      }
      BarText(bx + kIconHitX[i][0], by - 149, kBarWhite, kBarHintBack, i == 3 ? 450 * 8 : 120 * 8,
              line, false);
      break;
    }
  }

  // 5. Gauge values.
  const TBarGauges g = BarOwnGauges();
  auto valueText = [&](size_t i) { return BarGbk(kGaugeLabel[i]) + g.Text[i]; };
  if (!FStatusFolded) {
    for (size_t i = 0; i < 4; ++i) {
      if (FShowValues) {
        BarText(bx + 13, by + kGaugeY[i], kBarWhite, kGaugeTextBack[i], 300, valueText(i), false);
      } else if (BarInside(rx, ry, 13, kGaugeY[i], 149, kGaugeY[i] + kGaugeHeight - 1)) {
        BarText(mx, my - 15, kBarWhite, kGaugeTextBack[i], 300, valueText(i), false);
      }
    }
  } else if (!FShowValues) {
    for (size_t i = 0; i < 4; ++i)
      if (BarInside(rx, ry, kSmallGaugeHitX[i][0], -25, kSmallGaugeHitX[i][1], -4))
        BarText(mx, my, kBarWhite, kGaugeTextBack[i], 300, valueText(i), false);
  }
}
