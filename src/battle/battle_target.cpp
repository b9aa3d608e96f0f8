// Carrying the armed command out at the chosen cell: the own unit's action
// (attack, art, hidden weapon, poison, medicine, sealing, taming, inner
// power), the summoned spirits some items place, and the own move when the
// cell is a move cell. Also the pixel walk and leap of every unit and the
// flags that tell which units are under the mouse or in the blow's area.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "battle/battle_hero.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "battle/battle_zone_objects.h"
#include "gui/cursor/qel_cursor.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"
#include "world/role/siege_grid.h"

using battleutil::Between;
using battleutil::In;
using battleutil::IsGunInHand;

namespace {

// The nearest integer, a half going to the even neighbour.
int32_t Rnd(double x) {
  return static_cast<int32_t>(std::nearbyint(x));
}

// The cells that take no click in the hero battles and the fortress
// battles; true when the click ends here.
bool BarredCell(const TZarn_Fight& f, int tM, int tN) {
  const uint16_t map = battlerole::SceneMap();
  if (f.FBattleType == 19) {
    if (map == 17128 && tM == 27 && Between(tN, 59, 63)) return true;
    if (map == 17129 && tM == 88 && Between(tN, 54, 58)) return true;
    if (map == 17339 && tM >= 98 && f.FSide1Units[0].CellMajor < 98) return true;
  }
  if (f.FBattleType == 26) {
    const std::string gate{static_cast<char>(0x31), static_cast<char>(0x98)};
    if (map == 17334) {
      if (tM == 81 && Between(tN, 36, 86)) return battlerole::SendRaw(gate), true;
      if ((tM == 80 || tM == 79) && Between(tN, 36, 87)) return true;
    }
    if (map == 17336) {
      if (tM == 20 && Between(tN, 38, 69)) return battlerole::SendRaw(gate), true;
      if ((tM == 22 && Between(tN, 36, 71)) || (tM == 21 && Between(tN, 37, 70))) return true;
    }
  }
  return false;
}

// The cursor's source shortcut slot; -1 none.
int CursorShortcutSlot() {
  return qel_Cursor ? qel_Cursor->ItemSlot : -1;
}

// The cell lies in the box a body reaches back from its anchor.
bool InBodyBox(const Human& u, int m, int n) {
  return m <= u.CellMajor && n <= u.CellMinor && m >= u.CellMajor - u.ExtentMajor &&
         n >= u.CellMinor - u.ExtentMinor;
}

}  // namespace

bool TZarn_Fight::IsFriendlyCommand() const {
  return FActiveCommand == 6 || (FActiveCommand == 17 && Between(FCurrentCommand.Chosen[2], 1, 3));
}

bool TZarn_Fight::IsNextToOwnUnit(int major, int minor) const {
  // Compared as integers: next to cell 0 or 255 no byte wraps round.
  const Human& own = FSide1Units[0];
  return std::abs(major - own.CellMajor) <= 1 && std::abs(minor - own.CellMinor) <= 1;
}

bool TZarn_Fight::SelectZoneObjectAt(int major, int minor) {
  // The first standing piece whose footprint holds the cell: the blow goes
  // to the piece's anchor.
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectSlots);
  for (int i = 0; i < count; ++i) {
    const ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    if (o.PieceKind == 0) continue;
    if (major > o.AnchorMajor - o.Width && major <= o.AnchorMajor && minor > o.AnchorMinor - o.Depth &&
        minor <= o.AnchorMinor) {
      Human& own = FSide1Units[0];
      own.ActionMajor = static_cast<uint8_t>(o.AnchorMajor);
      own.ActionMinor = static_cast<uint8_t>(o.AnchorMinor);
      return true;
    }
  }
  return false;
}

void TZarn_Fight::ExecuteAtTarget() {
  Human& own = FSide1Units[0];
  const int tM = FHoverMajor, tN = FHoverMinor;
  if (!((FClicked && FClickButton == 0) || FRepeatOn)) return;
  if (own.Status[10] != 0) return;
  if (IsHallCell(tM, tN)) return;
  if (BarredCell(*this, tM, tN)) return;
  BattleCell& target = Cell(tM, tN);
  if (own.ActionState == 0) {
    ZoneAttackNotice(tM);
    if (own.ID == battlerole::RoleId() && own.ID < 100000000 && IsGunInHand(own.Weapon) &&
        own.ReloadPeriod && FActiveCommand == 3) {
      if (!own.ReloadPeriod->FRunning) {
        for (int m = 0; m <= FGridSize; ++m)
          for (int n = 0; n <= FGridSize; ++n) Cell(m, n).AttackMark = Cell(m, n).AreaMark = 0;
        own.GunReady = 0;
        return;
      }
      own.GunReady = 1;
      ComputeActionProfile(false, 0);
      RefreshHighlights(2, 0);
      RefreshHighlights(5, 0);
      if (std::abs(tM - own.CellMajor) == 1 && std::abs(tN - own.CellMinor) == 1)
        target.AttackMark = target.AreaMark = 1;
    }
    const bool ramCell = Between(tM, 30, 32) && Between(tN, 63, 64);
    if (FBattleType == 15 && FActiveCommand == 2) {
      if (ramCell) {
        own.ActionMajor = 32;
        own.ActionMinor = 64;
        own.ActionCode = 800901;
        target.AttackMark = 1;
      } else if (IsNextToOwnUnit(tM, tN) && SelectZoneObjectAt(tM, tN)) {
        own.ActionCode = 800901;
        target.AttackMark = 1;
      }
    }
    if (target.AttackMark) {
      if (FBattleType == 19 && qel_BattleHeroHud && qel_BattleHeroHud->Mode() == 3 &&
          qel_BattleHeroHud->HeroIsOwn() && !HeroTargetAllowed(tM, tN))
        return;
      if (!own.GunReady && FRepeatArmed == 1 && !FRepeatOn) {
        FRepeatArmed = 0;
        FRepeatLevels = FCurrentCommand.MenuLevel;
        for (int k = 1; k <= std::min<int>(FRepeatLevels, 5); ++k)
          FRepeatChoices[k] = FCurrentCommand.Chosen[k];
        FRepeatOn = 1;
        FRepeatCellMajor = static_cast<uint8_t>(tM);
        FRepeatCellMinor = static_cast<uint8_t>(tN);
        PostNoticeUtf8("连续动作开启");
      }
      const int K = FActiveCommand;
      own.ActionState = static_cast<uint8_t>(K == 27   ? 3
                                             : K == 17 ? FCurrentCommand.Chosen[2] + 170
                                                       : K);
      own.TargetMajor = own.AimMajor = own.ActionMajor = static_cast<uint8_t>(tM);
      own.TargetMinor = own.AimMinor = own.ActionMinor = static_cast<uint8_t>(tN);
      if (K == 2) {
        own.ActionPhase = 2;
        own.OrderKind = 0;
      } else if (K == 3 || K == 27) {
        own.ActionPhase = 1;
        own.ActionMajor = own.CellMajor;
        own.ActionMinor = own.CellMinor;
        own.OrderKind = 0;
      } else if (In(K, {4, 5, 6, 17, 19, 20})) {
        own.ActionPhase = 1;
        own.OrderKind = 0;
      }
      if (FBattleType == 15 && K == 2) {
        if (ramCell) {
          own.ActionMajor = 32;
          own.ActionMinor = 64;
        } else if (IsNextToOwnUnit(tM, tN)) {
          SelectZoneObjectAt(tM, tN);
        }
      }
      own.ActionCounter = 0;
      EndCommand(true);
      const BattleCell& here = Cell(own.CellMajor, own.CellMinor);
      own.Direction = GetBattleDirection(target.ScreenX, target.ScreenY, own.Direction,
                                         here.ScreenX, here.ScreenY);
      own.LastAmmo = own.AmmoItem;
      const int slot = CursorShortcutSlot();
      if (Between(own.AmmoItem, 58027, 58030)) {
        // The spirit's code, value and grade as the request's text.
        const std::string text = std::to_string(own.AmmoItem) + std::to_string(own.AmmoValue) +
                                 std::string(1, static_cast<char>(own.AmmoGrade));
        FItemPlaced = 1;
        // The slot is always emptied through the role, which also releases
        // the entry it held; a slot whose item is gone is emptied the same way.
        if (slot != -1 && qel_Role1) qel_Role1->ClearShortcutSlot(slot);
        FPlacingItem = 0;
        // The request carries the minor index before the major.
        if (qel_MsgSender) qel_MsgSender->SendCode151(45, text, own.TargetMinor, own.TargetMajor);
      } else if (own.AmmoItem == 58031 || own.AmmoItem == 58179) {
        FPlacingItem = 0;
        SendBattleOrder(battlewire::kOrderAction, 0, 0);
        if (slot != -1 && qel_Role1) qel_Role1->ClearShortcutSlot(slot);
        if (qel_Role1) qel_Role1->RemoveItem(own.AmmoItem, 0, 0, 200);
        PlayActions(true);
      } else {
        SendBattleOrder(battlewire::kOrderAction, 0, 0);
        PlayActions(true);
        // The martial-arts manager keeps its effects of this battle, and the
        // registry that pairs each with its handle, until the battle ends
        // (ResetEffects): clearing the two counts here would pair later
        // plays with handles the view still draws.
      }
      if (In(FBattleType, {11, 13, 15}) || (FBattleType == 12 && Between(FBattleMap, 9601, 9603)))
        FNoHitReport = 0;
      ClearAmmunition(own);
    }
  }
  const bool heroBarred =
      FBattleType == 19 &&
      (IsHeroMoveBarredCell(tM, tN) || (qel_BattleHeroHud && qel_BattleHeroHud->Mode() != 0));
  // In the headquarters siege no one walks onto a cell the own role has
  // placed an object on.
  const bool placedOn = FBattleType == 15 && tM >= 0 && tN >= 0 && tM < TSiegeGrid::kSize &&
                        tN < TSiegeGrid::kSize &&
                        qel_SiegeGrid.FCells[tM][tN].Object != 0;
  if (target.MoveMark && !heroBarred && !placedOn && !(tM == own.CellMajor && tN == own.CellMinor))
    OrderMove(tM, tN);
}

void TZarn_Fight::OrderMove(int major, int minor) {
  FCursorBlink = 1;
  MoveOwnUnit(major, minor, MoveKind());
  Human& own = FSide1Units[0];
  own.DestMajor = static_cast<uint8_t>(major);
  own.DestMinor = static_cast<uint8_t>(minor);
  SendBattleOrder(battlewire::kOrderOwnMove, 0, 0);
}

void TZarn_Fight::MoveOwnUnit(int major, int minor, int kind) {
  Human& own = FSide1Units[0];
  ZoneMoveNotice(major, minor);
  PlanPath(0, major, minor, own.CellMajor, own.CellMinor, 1, 0);
  own.DrawX = FigureX(major, minor);
  own.DrawY = FigureY(major, minor);
  own.Leaping = static_cast<uint8_t>(kind);
  if (kind != 0) {
    own.WaypointIndex = 0;
    own.LeapDistance = Rnd(std::hypot(own.DrawX - own.StandX, own.DrawY - own.StandY));
  }
  CancelOwnFormation();
  own.OrderKind = 0;
  EndCommand(true);
  own.ActionState = 1;
  StepOwnUnit(major, minor);
}

void TZarn_Fight::StepOwnUnit(int major, int minor) {
  Human& own = FSide1Units[0];
  if (!own.ActionDone) return;
  const BattleCell& here = Cell(own.CellMajor, own.CellMinor);
  const BattleCell& dest = Cell(major, minor);
  own.Direction =
      GetBattleDirection(dest.ScreenX, dest.ScreenY, own.Direction, here.ScreenX, here.ScreenY);
  own.DrawX = FigureX(major, minor);
  own.DrawY = FigureY(major, minor);
  RemovePresence(1, own.CellMajor, own.CellMinor, own.Side, 0);
  RefreshHighlights(1, 0);
  own.SavedMajor = own.CellMajor;
  own.SavedMinor = own.CellMinor;
  own.CellMajor = static_cast<uint8_t>(major);
  own.CellMinor = static_cast<uint8_t>(minor);
  AddPresence(1, major, minor, own.Side, 0);
  own.ActionDone = 0;
  FSide1Moved = 1;
}

void TZarn_Fight::WalkStep(int table, int n) {
  if ((table != 1 && table != 2) || n < 0 || n >= kBattleUnitSlots) return;
  Human& u = table == 1 ? FSide1Units[n] : FSide2Units[n];
  const int32_t dx = std::abs(u.GoalX - u.PixelX), dy = std::abs(u.GoalY - u.PixelY);
  const int32_t rx = dx < dy ? dy / (dx + 1) : 0;
  const int32_t ry = dy < dx ? dx / (dy + 1) : 0;
  const int32_t sx = 8 / (rx + 1) + 1, sy = 8 / (ry + 1) + 1;
  if (u.PixelX < u.GoalX) u.PixelX += sx;
  if (u.PixelX > u.GoalX) u.PixelX -= sx;
  if (u.PixelY < u.GoalY) u.PixelY += sy;
  if (u.PixelY > u.GoalY) u.PixelY -= sy;
}

void TZarn_Fight::LeapStep(int table, int n) {
  if ((table != 1 && table != 2) || n < 0 || n >= kBattleUnitSlots) return;
  Human& u = table == 1 ? FSide1Units[n] : FSide2Units[n];
  if (u.Leaping != 1 && u.Leaping != 2) return;
  const int32_t d = Rnd(std::hypot(u.DrawX - u.PixelX, u.DrawY - u.PixelY));
  double f = d / (u.LeapDistance + 0.001);
  f = 0.5 - std::fabs(f - 0.5);
  int32_t h = Rnd(f * u.LeapDistance * 1.7);
  if (h < 0 || h > 255) h = 0;
  if (u.Leaping == 1)
    u.LeapHeight = Rnd(h - 0.007 * std::pow(h, 1.8)) + 130;
  else
    u.LeapHeight = Rnd(h - 0.003 * std::pow(h, 2.3)) + 150;
  u.LeapHeight = std::max(u.LeapHeight, -10);
}

bool TZarn_Fight::AreaHitsUnit(int n) const {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const Human& u = FSide2Units[n];
  for (int i = 0; i <= u.ExtentMajor; ++i)
    for (int j = 0; j <= u.ExtentMinor; ++j) {
      const int m = u.CellMajor - i, c = u.CellMinor - j;
      if (m >= 0 && c >= 0 && Cell(m, c).AreaMark && HitsMultiCellUnit(n, m, c)) return true;
      // Only the long body reaches ahead of its anchor; any other unit
      // is hit only on the cells from its anchor back.
      if (u.Kind != 50002) continue;
      const int m2 = u.CellMajor + i, c2 = u.CellMinor + j;
      if (m2 < 256 && c2 < 256 && AreaHitsMultiCellUnit(n, m2, c2)) return true;
    }
  return false;
}

void TZarn_Fight::UpdateRangeFlags() {
  const uint8_t enemyBefore = FEnemyInMarks;
  FEnemyInMarks = 0;
  const Human& own = FSide1Units[0];
  const bool friendly = IsFriendlyCommand();
  const bool arena = IsArenaBattle();
  auto sideRule = [&](const Human& u) {
    return (u.Side != own.Side && !friendly) || (u.Side == own.Side && friendly);
  };
  const int tM = FHoverMajor, tN = FHoverMinor;
  for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i) {
    Human& u = FSide1Units[i];
    if (!u.Active || u.Dead || (i == 0 && !u.ActionDone)) continue;
    const BattleCell& c = Cell(u.CellMajor, u.CellMinor);
    if (arena && i != 0 && !FEnemyInMarks && c.AttackMark && sideRule(u)) FEnemyInMarks = 1;
    u.UnderMouse = u.CellMajor == tM && u.CellMinor == tN;
    u.AreaHit = c.AreaMark && sideRule(u);
  }
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) {
    Human& u = FSide2Units[i];
    if (!u.Active || u.Dead) continue;
    const BattleCell& c = Cell(u.CellMajor, u.CellMinor);
    if (arena && !FEnemyInMarks && c.AttackMark && sideRule(u)) FEnemyInMarks = 1;
    u.UnderMouse = InBodyBox(u, tM, tN) ? HitsMultiCellUnit(i, tM, tN)
                                        : InMultiCellBox(i, tM, tN) && HitsMultiCellUnit(i, tM, tN);
    // A core structure is hit when its building is in the area.
    const bool zoneCore =
        In(FBattleType, {5, 11, 13, 15}) && u.ZoneObject >= 0 && u.ZoneObject < kZoneObjectSlots &&
        zoneobjects::IsCoreKind(FZoneObjects[static_cast<size_t>(u.ZoneObject)].PieceKind) &&
        FZoneObjects[static_cast<size_t>(u.ZoneObject)].AreaFlag;
    u.AreaHit = zoneCore || (AreaHitsUnit(i) && sideRule(u));
  }
  if (In(FBattleType, {5, 11, 13, 15}) && FEnemyInMarks != enemyBefore &&
      (Between(FActiveCommand, 2, 6) || FActiveCommand == 27))
    UpdateTranslucentObjects();
}
