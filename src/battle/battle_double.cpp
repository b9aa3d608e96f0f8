// The player's double in auto mode: a side-2 unit of kind 38179 owned by
// the player, linked to its owner's side-1 unit and standing on its cell.
// The AI plays it; its moves carry the own unit along, and when it leaves
// the own unit takes over its place, facing and gauge. Other players'
// doubles are linked the same way but never shown.
#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_own_role.h"
#include "battle/zarn_fight.h"

using namespace battleai;

namespace {

// Where a unit's figure is drawn on its cell.
void DrawOnOwnCell(const TZarn_Fight& f, Human& u) {
  u.DrawX = f.FigureX(u.CellMajor, u.CellMinor);
  u.DrawY = f.FigureY(u.CellMajor, u.CellMinor);
}

}  // namespace

void TZarn_Fight::LinkUnitToOwner(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& d = FSide2Units[n];
  if (d.Kind != kDoubleKind) return;
  Human& own = FSide1Units[0];
  for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i) {
    Human& o = FSide1Units[i];
    if (o.Kind != d.OwnerID) continue;
    d.ZoneObject = i;
    o.LinkedUnit = n;
    // The double stands where its owner stands; its presence goes along.
    if (d.Placed) RemovePresence(1, d.CellMajor, d.CellMinor, d.Side, d.BodyShape);
    PlaceUnitOnCell(d, o.CellMajor, o.CellMinor, true);
    AddPresence(1, d.CellMajor, d.CellMinor, d.Side, d.BodyShape);
    break;
  }
  if (d.OwnerID == own.ID) {
    d.MoveRange = own.MoveRange;
    d.Speed = own.Speed;
    own.Hidden = 1;
  } else {
    d.Hidden = 1;
  }
}

void TZarn_Fight::MoveLinkedUnit(int i) {
  if (i < 0 || i >= kBattleUnitSlots) return;
  const Human& o = FSide1Units[i];
  if (o.LinkedUnit < 0 || o.LinkedUnit >= kBattleUnitSlots) return;
  Human& d = FSide2Units[o.LinkedUnit];
  if (d.Kind != kDoubleKind) return;
  d.CellMajor = o.CellMajor;
  d.CellMinor = o.CellMinor;
  d.Direction = o.Direction;
  DrawOnOwnCell(*this, d);
  d.ActionState = 1;
  d.ActionDone = 0;
}

void TZarn_Fight::SyncOwnUnit(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& d = FSide2Units[n];
  Human& own = FSide1Units[0];
  if (d.OwnerID == own.ID) {
    d.Hidden = 1;
    own.Hidden = 0;
    own.Gauge = d.Gauge;
    own.CellMajor = d.CellMajor;
    own.CellMinor = d.CellMinor;
    own.Direction = d.Direction;
    own.PixelX = d.PixelX;
    own.PixelY = d.PixelY;
    DrawOnOwnCell(*this, own);
    AddPresence(1, own.CellMajor, own.CellMinor, own.Side, 0);
  }
  if (d.ZoneObject >= 0 && d.ZoneObject < kBattleUnitSlots)
    FSide1Units[d.ZoneObject].LinkedUnit = -1;
  d.ZoneObject = -1;
  d.OwnerID = 0;
}

void TZarn_Fight::PlaceOwnOnDouble(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  const Human& d = FSide2Units[n];
  Human& own = FSide1Units[0];
  own.CellMajor = d.CellMajor;
  own.CellMinor = d.CellMinor;
  own.Direction = d.Direction;
  DrawOnOwnCell(*this, own);
  own.PixelX = own.DrawX;
  own.PixelY = own.DrawY;
}

void TZarn_Fight::CancelAutoMode() {
  const Human& own = FSide1Units[0];
  if (own.Status[kStatusConfusion] != 0 || !FAutoMode) return;
  if (own.LinkedUnit < 0 || own.LinkedUnit >= kBattleUnitSlots) return;
  if (FSide2Units[own.LinkedUnit].Kind != kDoubleKind) return;
  FAutoMode = 0;
  PostNoticeUtf8("自动功能取消");
}
