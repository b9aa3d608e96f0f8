// The server's cell marks, the ring of places where units fell, the look-ups
// of units by id or kind, and the turning of a unit toward another that a
// message names.
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn_fight.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/qel_util.h"
#include "net/battle_wire.h"

int TZarn_Fight::FindCellMark(int list, int minor, int major) const {
  if (list < 1 || list > 3) return -1;
  const TCellMark* marks = FMarkLists[list - 1];
  for (int i = 0; i < FMarkCount[list - 1] && i < kMarksPerList; ++i)
    if (marks[i].Used && marks[i].Minor == minor && marks[i].Major == major) return i;
  return -1;
}

void TZarn_Fight::SetCellMark(int minor, int major, int list, int value, bool remove) {
  if (list < 1 || list > 3) return;
  TCellMark* marks = FMarkLists[list - 1];
  int32_t& count = FMarkCount[list - 1];
  if (remove) {
    const int k = FindCellMark(list, minor, major);
    if (k < 0) return;
    marks[k] = marks[count - 1];
    marks[count - 1] = TCellMark{};
    --count;
    return;
  }
  if (count >= kMarksPerList) {
    // The lists hold 100 marks; a further one would be written past them.
    WriteRepeatedErrorLogLine(
        "battle cell mark", "battle cell mark refused: list " + std::to_string(list) + " is full");
    return;
  }
  marks[count] = TCellMark{1, static_cast<int32_t>(static_cast<uint16_t>(value)), minor, major};
  ++count;
}

void TZarn_Fight::RecordUnitTrail(int table, int n) {
  if ((table != 1 && table != 2) || n < 0 || n >= kBattleUnitSlots) return;
  const Human& u = table == 1 ? FSide1Units[n] : FSide2Units[n];
  if (!u.Dead) return;
  FFallenRing[FFallenPos] =
      FallenEntry{u.CellMinor, u.CellMajor, u.BodyClass,
                  static_cast<uint8_t>((u.CellMinor + u.CellMajor + u.Direction) % 256)};
  FFallenPos = FFallenPos >= 30 ? 0 : static_cast<uint8_t>(FFallenPos + 1);
}

int TZarn_Fight::FindSide1UnitByID(int32_t id) const {
  for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i)
    if (FSide1Units[i].Active && FSide1Units[i].ID == id) return i;
  return -1;
}

int TZarn_Fight::FindMergedUnitByID(int32_t id) const {
  if (id == 0) return -1;
  for (int i = 0; i < FUnitCount && i < kBattleMergedSlots; ++i)
    if (FAllUnits[i].Active && FAllUnits[i].ID == id) return i;
  return -1;
}

int TZarn_Fight::FindUnitByKind(int32_t kind) const {
  for (int i = 0; i < FUnitCount && i < kBattleMergedSlots; ++i) {
    const Human& u = FAllUnits[i];
    if (u.Active && !u.Dead && !u.Hidden && u.Kind == kind) return i;
  }
  return -1;
}

bool TZarn_Fight::UsesCharacterLook(int n) const {
  if (n < 0 || n >= kBattleMergedSlots) return false;
  const Human& u = FAllUnits[n];
  if (u.Dead) return false;
  if (u.ID == battlerole::RoleId()) return true;
  return u.Hidden || u.LookMode != 1;
}

void TZarn_Fight::TurnTowardUnit(int table, int state, int n, const std::string& text) {
  if (state != 11 || n < 0 || n >= kBattleUnitSlots) return;
  // The id is packed in characters 6..9; a shorter text names no unit.
  if (text.size() < 9) return;
  const int32_t id = UnpackInt32At(text, 6);
  Human* units = table == 0 ? FSide1Units : FSide2Units;
  const int count = table == 0 ? FSide1Count : FSide2Count;
  if (table != 0 && table != 1) return;
  Human& turner = units[n];
  for (int i = 0; i < count && i < kBattleUnitSlots; ++i) {
    const Human& other = units[i];
    if (!other.Active || other.ID != id) continue;
    turner.Direction = GetBattleDirection(other.PixelX, other.PixelY, turner.Direction,
                                          turner.PixelX, turner.PixelY);
    break;
  }
  if (table == 0 && n == 0) SendBattleOrder(battlewire::kOrderFacing, 0, 0);
  if (table == 1 && FNpcAiHere) SendBattleOrder(battlewire::kOrderFacing, 1, 0);
}
