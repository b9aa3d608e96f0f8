// Units walking from cell to cell and arriving: the snap onto the cell, the
// own unit's pick-up of a ground item, the camera at the start of the
// battle, the command menu offered when the gauge is full, the repetition
// of the last command, the end of three battle items' timed effects, and the
// turning of idle NPC units toward a near enemy.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <string>

#include "app/shell/game_set.h"
#include "battle/battle_hero.h"
#include "battle/battle_hero_tables.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "net/battle_wire.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "world/role/role.h"

using battleutil::Between;
using battleutil::In;

namespace {

constexpr int32_t kArriveSlack = 10;

bool IsTally(int g) {
  return Between(g, 40421, 40425) || Between(g, 33731, 33733);
}

bool IsSpirit(int g) {
  return Between(g, 58027, 58030);
}

uint8_t ItemWeight(uint16_t code) {
  if (code == 0 || qel_ItemCodeIndex.empty()) return 0;
  const uint16_t index = qel_ItemCodeIndex[code];
  return index == 0 ? 0 : qel_ItemTable[index].Weight;
}

void TakeItem() {
  SendBattleOrder(battlewire::kOrderPickUp, 0, 0);
}

}  // namespace

bool TZarn_Fight::ArriveIfThere(Human& u) {
  if (u.ActionDone || std::abs(u.PixelX - u.DrawX) > kArriveSlack ||
      std::abs(u.PixelY - u.DrawY) > kArriveSlack)
    return false;
  u.ActionDone = 1;
  u.Leaping = 0;
  if (u.ActionState == 1) u.ActionState = 0;
  u.PixelX = u.StandX = FigureX(u.CellMajor, u.CellMinor);
  u.PixelY = u.StandY = FigureY(u.CellMajor, u.CellMinor);
  ClaimFlagsAt(u.CellMajor, u.CellMinor, u.Side);
  return true;
}

namespace {

// The pick-up rules of the own unit arriving on a cell that holds item g.
void PickUp(TZarn_Fight& f, uint16_t g) {
  const uint8_t K = f.FBattleType;
  if (In(K, {23, 28, 31})) return TakeItem();
  if (In(K, {11, 13, 15})) {
    if (IsTally(g)) TakeItem();
    return;
  }
  if (K == 19) {
    // The own hero asks the server for the item when one of its six slots
    // is free; the hero table is the HUD's.
    if (!qel_BattleHeroHud) return;
    const TBattleHeroHud& hud = *qel_BattleHeroHud;
    for (int h = 1; h <= 14; ++h) {
      if (hud.HeroOwner(h) == 0 || hud.HeroOwner(h) != battlerole::RoleId()) continue;
      bool room = false;
      for (int i = 1; i <= 6; ++i) room = room || hud.HeroItemNumber(h, i) == 0;
      if (!room) return;
      const Human& own = f.FSide1Units[0];
      std::string req{static_cast<char>(0xD1), static_cast<char>(0x04)};
      for (const int v : {static_cast<int>(g), static_cast<int>(own.CellMajor),
                          static_cast<int>(own.CellMinor)}) {
        req.push_back(static_cast<char>(v & 0xFF));
        req.push_back(static_cast<char>((v >> 8) & 0xFF));
      }
      req.push_back(static_cast<char>(f.Cell(own.CellMajor, own.CellMinor).GroundItemPicture));
      battlerole::SendRaw(req);
      return;
    }
    return;
  }
  Tqel_Role* role = qel_Role1;
  if (K == 5 && IsTally(g)) {
    if (f.FStructureLost) return PostNoticeUtf8("胜败已定,无法捡拾虎符");
    if (role && role->CountCarriedEntries(Tqel_Role::Bag5::Include) >= 300)
      return PostNoticeUtf8("空间不足");
    return TakeItem();
  }
  int64_t weight = ItemWeight(g), load = 65535;
  if (role) {
    weight += role->GetCarriedWeight();
    try {
      load = role->GetMaxLoad();
    } catch (const std::exception&) {
      // A load past the field's range holds anything.
    }
  }
  if (IsSpirit(g)) {
    if (K == 12 && Between(f.FBattleMap, 9601, 9603)) PostNoticeUtf8("负重不足,无法捡拾");
    return;
  }
  if (weight <= load) return TakeItem();
  PostNoticeUtf8("负重不足,无法捡拾");
}

}  // namespace

void TZarn_Fight::UpdateOwnUnit() {
  Human& own = FSide1Units[0];
  if (own.Active && !own.Dead) {
    const int32_t x = own.PixelX, y = own.PixelY;
    if (!own.ActionDone) {
      StepAlongPath(1, 0);
      WalkStep(1, 0);
      LeapStep(1, 0);
    }
    if (ArriveIfThere(own)) {
      if (FBattleType == 19) {
        std::string req{static_cast<char>(0xD1), static_cast<char>(0x0C)};
        for (const int v : {static_cast<int>(own.CellMajor), static_cast<int>(own.CellMinor)}) {
          req.push_back(static_cast<char>(v & 0xFF));
          req.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        battlerole::SendRaw(req);
      }
      if (const uint16_t g = Cell(own.CellMajor, own.CellMinor).GroundItem; g != 0)
        PickUp(*this, g);
      // The zone's structures the unit now stands behind turn see-through.
      UpdateTranslucentObjects();
      FSide1Moved = 1;
      if (!In(FBattleType, {5, 11, 13, 15, 19})) FCheckOutcome = 1;
    }
    if (own.ActionDone) {
      if (FStartPhase == 1) {
        RefreshHighlights(0, 0);
        BuildMoveField(own.CellMajor, own.CellMinor, own.Side, 0, own.MoveRange);
        FStartPhase = 2;
      }
      if (FStartPhase == 0) {
        if (FJoinMode != 6) {
          FMouseX = 400;
          FMouseY = 300;
        }
        CenterCamera(own.PixelX, own.PixelY);
        FStartPhase = 1;
      }
      if (IsArenaBattle() && FJoinMode == 6) {
        if (!FWatchFollow && FTimers[1].ElapsedMs() < 3000)
          CenterCamera(own.PixelX, own.PixelY);
        else
          FWatchFollow = 1;
      }
      if (FStatusChanged) {
        FStatusChanged = 0;
        SyncOwnLife();
        SyncOwnStatus();
      }
      if (IsGaugeFull() && !FCurrentCommand.Enabled && FActiveCommand == 0 && FJoinMode != 6 &&
          !Zarn().FScriptRunning)
        FPromptCommand = 1;
      if (own.LinkedUnit >= 0 && own.LinkedUnit < kBattleUnitSlots &&
          FSide2Units[own.LinkedUnit].Kind == 38179) {
        FPromptCommand = 0;
        if (!FAutoMode && FSide2Units[own.LinkedUnit].ActionState == 0)
          SendBattleOrder(battlewire::kOrderDouble, 0, 0);
      }
      if (IsGaugeFull() && FCurrentCommand.Enabled) RunRepetition();
    }
    // The camera follows the own unit's step (the view adds these).
    FScrollShift[0] = x - own.PixelX;
    FScrollShift[1] = y - own.PixelY;
  }
  for (int i = 1; i < FSide1Count && i < kBattleUnitSlots; ++i) {
    Human& u = FSide1Units[i];
    if (!u.Active || u.Dead) continue;
    if (!u.ActionDone) {
      u.ActionState = 1;
      StepAlongPath(1, i);
      WalkStep(1, i);
      LeapStep(1, i);
    }
    if (ArriveIfThere(u)) FSide1Moved = 1;
  }
  // In the siege battle the role's siege record of kind 8 holds the walk
  // short; 90 seconds after its start the unit walks its four cells again
  // and the record is spent.
  if (FBattleType == 15 && qel_Role1 && qel_Role1->FSiegeKind == 8 &&
      qel_NowTime - qel_Role1->FSiegeTime >= 90000u) {
    FSide1Units[0].MoveRange = 4;
    qel_Role1->FSiegeKind = 0;
    qel_Role1->FSiegeTime = 0;
  }
  if (FBattleType == 11 || FBattleType == 13) {
    const bool long13 = FBattleType == 13 && !Between(FBattleMap, 9601, 9603);
    static const char* const kItems[4] = {nullptr, "狂暴丹", "铁甲丸", "不平衡慢跑鞋"};
    for (int k = 1; k <= 3; ++k) {
      auto& timer = FEffectTimers[static_cast<size_t>(k)];
      if (!timer) continue;
      const uint32_t limit = long13 ? (k == 3 ? 120000u : 60000u) : 30000u;
      if (timer->ElapsedMs() < limit) continue;
      PostNoticeUtf8(plat::GbkToUtf8(timer->FText) + "使用" + kItems[k] + "结束");
      timer.reset();
      // The running shoes off, a hero of kind 13 walks as far as its record
      // says again.
      if (k == 3 && FBattleType == 13)
        if (const THeroRecord13* hero = HeroRecord13(HeroIndexOfKind13(FSide1Units[0].Kind)))
          FSide1Units[0].MoveRange = hero->MoveRange;
    }
  }
}

void TZarn_Fight::RunRepetition() {
  TableStructure& cur = FCurrentCommand;
  if (cur.RepeatPending) {
    cur.MenuLevel = cur.LastLevel;
    if (cur.MenuLevel == 1) {
      FSelectedCommand = cur.LastKind;
      RunCommand(true);
    } else {
      FActiveCommand = cur.LastKind;
      cur.Highlighted[2] = cur.LastChoice;
      ChooseSubEntry();
    }
    RefreshHighlights(0, 0);
  }
  if (FRepeatOn) {
    const int level = std::clamp<int>(FRepeatLevels, 1, 5);
    cur.MenuLevel = static_cast<uint8_t>(level);
    for (int k = 1; k < level; ++k) cur.Chosen[k] = FRepeatChoices[k];
    cur.Highlighted[level] = FRepeatChoices[level];
    FHoverMajor = FRepeatCellMajor;
    FHoverMinor = FRepeatCellMinor;
    if (level == 1)
      RunCommand(true);
    else
      ChooseSubEntry();
    RefreshHighlights(3, 0);
    ExecuteAtTarget();
  }
}

void TZarn_Fight::UpdateSide2Units() {
  if (Zarn().FScriptRunning) return;
  const bool goals =
      (FGoalMinor[1] != 0 && FGoalMajor[1] != 0) || (FGoalMinor[2] != 0 && FGoalMajor[2] != 0);
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) {
    Human& u = FSide2Units[i];
    if (!u.Active || u.Dead) continue;
    if (!u.ActionDone) {
      StepAlongPath(2, i);
      WalkStep(2, i);
      LeapStep(2, i);
    }
    if (ArriveIfThere(u)) {
      if (goals) EvaluateOutcome();
      FSide2Moved = 1;
    }
    if (!u.ActionDone) continue;
    CheckUnitEscape(i);
    // The stage controller's own AI pause byte is set by no message the
    // protocol describes, so the battle's own pause is the one tested.
    if (!qel_Commute || !qel_Commute->FConnected || FSpecialMap || FAIPaused) continue;
    // With many units each one acts less often.
    if (RandInt(FSide2Count) >= 40) continue;
    if (u.Status[3] != 0 || u.Status[6] != 0 || u.Status[9] != 0) continue;
    if (Between(u.Kind, 44009, 44013) || Between(u.Kind, 44019, 44021)) continue;
    if ((u.Kind == 60236 || u.Kind == 60237) && u.Life < 2) continue;
    if (FBattleType == 19 && (u.HeroStateA == 1 || u.HeroStateB == 1 || u.HeroStateC == 1)) break;
    TActGate gate{i};
    RunUnitAI(i, gate);
    FaceNearestEnemy(i, gate);
  }
}

void TZarn_Fight::FaceNearestEnemy(int n) {
  TActGate gate{n};
  FaceNearestEnemy(n, gate);
}

void TZarn_Fight::FaceNearestEnemy(int n, TActGate& gate) {
  if (!FNpcAiHere || n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (In(u.Kind, {42102, 38179, 44001, 44002, 44008}) || Between(u.Kind, 47001, 49999)) return;
  if (u.Side == 0 || u.Hurt != 0 || u.ActionState == 1 || !GateOpen(gate)) return;
  if (u.TargetKind != 1 && u.TargetKind != 2) return;
  int f = u.TargetIndex;
  if (f >= kBattleMergedSlots) f = -1;
  const bool look = FTimers[4].ElapsedMs() > 1500 && !Zarn().FScriptRunning;
  const int total = std::min(FSide1Count + FSide2Count, kBattleMergedSlots);
  for (int k = 0; k < total && look; ++k) {
    const Human& c = FAllUnits[k];
    if (!c.Active || c.Dead || c.Side == u.Side) continue;
    const int d = GridDistance(c.CellMajor, c.CellMinor, u.CellMajor, u.CellMinor);
    if (d > 10) continue;
    if (f < 0 ||
        d < GridDistance(FAllUnits[f].CellMajor, FAllUnits[f].CellMinor, u.CellMajor, u.CellMinor))
      f = k;
  }
  if (f < 0) return;
  u.Direction =
      GetBattleDirection(FAllUnits[f].PixelX, FAllUnits[f].PixelY, u.Direction, u.PixelX, u.PixelY);
}

void TZarn_Fight::OnCaptureResult(int result, int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (!Between(u.Kind, 40116, 40122)) return;
  if (result == 14) {
    PostNoticeUtf8("拥有马的数量己达上限,无法再捕捉");
    return;
  }
  if (result != 13) return;
  u.Fleeing = 1;
  u.Escaped = 0;
  int best = 99;
  for (int m = 0; m <= FGridSize; ++m)
    for (int c = 0; c <= FGridSize; ++c) {
      const AreaCell& a = Area(m, c);
      if (!a.InArea || a.StartMark != 1) continue;
      const int d = GridDistance(m, c, u.CellMajor, u.CellMinor);
      if (d < best) {
        best = d;
        u.FleeMajor = m;
        u.FleeMinor = c;
      }
    }
}
