// The battle screen's mouse: a left click runs the button or list entry
// under the mouse, or carries the armed command out at the hovered cell; a
// right click cancels, re-centres and may start dragging a button. Moving
// re-reads the hovered cell only once the mouse has left the hover marker's
// 15-pixel box, so that small moves cost nothing.
#include <cstdlib>

#include "battle/battle_hero.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "platform/codepage.h"

using battleutil::IsGunInHand;

namespace {

constexpr int32_t kButtonRadius = 24;
constexpr int32_t kHoverSlack = 15;
constexpr int32_t kDragFloor = 500;

}  // namespace

void TZarn_Fight::MouseClick(int32_t x, int32_t y, int button) {
  FClicked = 1;
  FClickButton = static_cast<uint8_t>(button);
  TableStructure& cur = FCurrentCommand;
  if (button == 0) {
    RefreshHighlights(0, 0);
    HUDClick(x, y);
    if (IsGaugeFull()) {
      if (!cur.Enabled) {
        ExecuteAtTarget();
      } else if (cur.MenuLevel == 2 && ListEntryUnderMouse() != 0) {
        cur.Highlighted[2] = static_cast<uint8_t>(ListEntryUnderMouse());
        ChooseSubEntry();
      } else if (cur.MenuLevel == 1 && FSelectedCommand != 0) {
        RunCommand(true);
      }
    }
    if (FBattleType == 19 && qel_BattleHeroHud) HeroLeftClick(x, y);
    return;
  }
  if (button != 1) return;
  Human& own = FSide1Units[0];
  CenterCamera(own.PixelX, own.PixelY);
  CancelAutoMode();
  CancelRepeat();
  DragButton(x, y);
  ReturnUnusedAmmo();
  UpdateRangeFlags();
  UpdateTranslucentObjects();
  cur.RepeatPending = 0;
  if (own.ID == battlerole::RoleId() && own.ID < 100000000 && IsGunInHand(own.Weapon) &&
      own.ReloadPeriod && !own.ReloadPeriod->FRunning) {
    for (int m = 0; m <= FGridSize; ++m)
      for (int n = 0; n <= FGridSize; ++n) Cell(m, n).AttackMark = Cell(m, n).AreaMark = 0;
    ComputeActionProfile(false, 0);
    RefreshHighlights(2, 0);
    RefreshHighlights(5, 0);
    own.GunReady = 0;
  }
  if (FBattleType == 19 && qel_BattleHeroHud) HeroRightClick();
}

void TZarn_Fight::HeroLeftClick(int32_t x, int32_t y) {
  TBattleHeroHud& hud = *qel_BattleHeroHud;
  const Human& own = FSide1Units[0];
  if (hud.Mode() == 2) {
    // Watching: the hero of the player standing on the clicked cell.
    for (int i = 0; i < FUnitCount && i < kBattleMergedSlots; ++i) {
      const Human& u = FAllUnits[i];
      if (!u.Active || u.ID >= 100000000 || u.CellMajor != FHoverMajor ||
          u.CellMinor != FHoverMinor)
        continue;
      for (int k = 1; k <= 14; ++k) {
        if (hud.HeroOwner(k) == 0 || hud.HeroOwner(k) != u.Kind) continue;
        if (hud.CurrentHero() != k) {
          hud.SelectHero(k);
          if (!hud.HeroIsOwn())
            PostNoticeUtf8("锁定观看" + plat::GbkToUtf8(u.ShortName.Text()));
        }
        break;
      }
      break;
    }
  }
  const bool onMiniMap = x >= 729 && x <= 789 && y >= 19 && y <= 169;
  if (hud.Mode() == 3 && hud.HeroIsOwn() &&
      (hud.HeroKind(hud.CurrentHero()) == 3 || hud.HeroKind(hud.CurrentHero()) == 4) &&
      (own.ActionCode == 408901 || own.ActionCode == 409101) && onMiniMap)
    HeroMiniMapCommand(x - 729, y - 19, own.ActionCode / 100);
  // An item aimed at the mini-map goes out with a click on it; any other
  // click lets the item go.
  if (hud.MiniMapRequest() != 0) {
    if (onMiniMap) HeroMiniMapCommand(x - 729, y - 19, own.ActionCode / 100);
    hud.ClearMiniMapRequest();
  }
}

void TZarn_Fight::HeroRightClick() {
  TBattleHeroHud& hud = *qel_BattleHeroHud;
  hud.ClearMiniMapRequest();
  if (hud.Mode() == 2) {
    if (!hud.HeroIsOwn()) hud.SelectOwnHero();
    return;
  }
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      BattleCell& c = Cell(m, n);
      c.MoveMark = c.AttackMark = c.AreaMark = 0;
    }
  hud.SetMode(2);
}

void TZarn_Fight::HUDClick(int32_t x, int32_t y) {
  if (FJoinMode == 6 && FMouseX >= 316 && FMouseX <= 452 && FMouseY >= 6 && FMouseY <= 21) {
    FResultCode = 33;
    FOutcomeForced = 1;
    EvaluateOutcome();
  }
  if (FResultCode != 0 && x > 300 && x < 500 && y > 5 && y < 22 &&
      (FSelectedCommand == 0 || FSide1Units[0].Dead)) {
    FQuickEnd = 1;
    EvaluateOutcome();
  }
}

void TZarn_Fight::FollowHoveredCell() {
  RefreshHighlights(0, 0);
  if (FHoverMajor == FPrevHoverMajor && FHoverMinor == FPrevHoverMinor) return;
  const BattleCell& c = Cell(FHoverMajor, FHoverMinor);
  FHoverMarkX = c.BaseX + FViewX + 48;
  FHoverMarkY = c.BaseY + FViewY + 16;
  const int a = FActiveCommand;
  if ((a >= 2 && a <= 6) || a == 17 || a == 19 || a == 20 || (a >= 22 && a <= 25) || a == 27)
    RefreshHighlights(5, 0);
  UpdateRangeFlags();
  UpdateObjectHover();
}

void TZarn_Fight::MouseMove(int32_t x, int32_t y) {
  if (x != FMouseX || y != FMouseY) {
    FMouseX = x;
    FMouseY = y;
    if (FCurrentCommand.MenuLevel == 1) FSelectedCommand = static_cast<uint8_t>(ButtonUnderMouse());
    if (std::abs(FHoverMarkX - x) > kHoverSlack || std::abs(FHoverMarkY - y) > kHoverSlack) {
      FollowHoveredCell();
    }
  }
  if (FDragging && y < kDragFloor && FDragButton >= 1 && FDragButton < kBattleCommandSlots) {
    FCommands[FDragButton].X = x - kButtonRadius;
    FCommands[FDragButton].Y = y - kButtonRadius;
  }
}

void TZarn_Fight::MouseUp() {
  FClicked = 0;
  if (FDragging) {
    FDragging = 0;
    SaveButtonLayout();
  }
  if (FBattleType != 5 && FBattleType != 7 && FBattleType != 11 && FBattleType != 13 &&
      FBattleType != 15)
    FCheckOutcome = 1;
}

void TZarn_Fight::DragButton(int32_t, int32_t y) {
  if (!FCurrentCommand.Enabled || FCurrentCommand.MenuLevel != 1 || FSelectedCommand == 0) return;
  FDragButton = static_cast<uint8_t>(ButtonUnderMouse());
  if (FDragButton == 0) return;
  FDragging = 1;
  if (y < kDragFloor) {
    FCommands[FDragButton].X = FMouseX - kButtonRadius;
    FCommands[FDragButton].Y = FMouseY - kButtonRadius;
  }
}

bool TZarn_Fight::IsMouseOnButton(int b) const {
  if (b < 0 || b >= kBattleCommandSlots) return false;
  const int32_t X = FCommands[b].X, Y = FCommands[b].Y;
  if (b == 26) return X < FMouseX && FMouseX < X + 302 && Y < FMouseY && FMouseY < Y + 26;
  const int64_t dx = FMouseX - X - kButtonRadius, dy = FMouseY - Y - kButtonRadius;
  // Squared: a point exactly 24 pixels away is outside.
  return dx * dx + dy * dy < int64_t{kButtonRadius} * kButtonRadius;
}

int TZarn_Fight::ButtonUnderMouse() const {
  if (HeroHudTakesCommands(FBattleType)) return 0;
  for (int b = 1; b < kBattleCommandSlots; ++b)
    if (FCommands[b].Enabled && IsMouseOnButton(b)) return b;
  return 0;
}

int TZarn_Fight::ListEntryUnderMouse() const {
  const int b = FActiveCommand;
  if (b < 1 || b >= kBattleCommandSlots) return 0;
  const TableStructure& t = FCommands[b];
  const int32_t left = t.X + FCurrentCommand.ListOffsetX, top = t.Y + FCurrentCommand.ListOffsetY;
  const int count = t.ArtCount < 16 ? t.ArtCount : 16;
  for (int i = 1; i <= count; ++i)
    if (FMouseX > left + 15 && FMouseX < left + 150 && FMouseY > top + (i - 1) * 20 + 15 &&
        FMouseY < top + i * 20 + 15)
      return i;
  return 0;
}
