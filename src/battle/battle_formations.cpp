// The formation command and the five-cell marks. Four formation arts are
// marks rather than patterns: each lays five cells around its unit in a
// fixed shape, and each cell counts the marks of each kind that cover it.
// The own unit asks for a mark with order 236 and the mark byte; the
// server's answer lays it.
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

using battleutil::Between;

namespace {

constexpr uint8_t kFiveCellMarkByte = 0x01;

// The nine formation arts: art id, members, slots A and B, family; index 0
// stands for every other art.
struct TFormationArt {
  int32_t Id;
  int Members, SlotA, SlotB, Family;
};
constexpr TFormationArt kFormationArts[10] = {
    {0, 0, 10, 10, 0},       {101901, 3, 3, 3, 10},   {111301, 7, 2, 11, 11},
    {230601, 7, 2, 11, 23},  {261501, 7, 4, 11, 26},  {190701, 5, 2, 2, 19},
    {121201, 4, 2, 11, 12},  {361101, 3, 11, 11, 36}, {212301, 3, 2, 2, 21},
    {223301, 5, 11, 11, 22},
};

// The 5 x 5 patterns as one bit a cell, bit row * 5 + column; the leader
// stands at (2, 2).
constexpr uint32_t PatternBits(std::initializer_list<std::pair<int, int>> cells) {
  uint32_t bits = 0;
  for (const auto& [row, column] : cells) bits |= 1u << (row * 5 + column);
  return bits;
}
constexpr uint32_t kPatterns[10] = {
    0,
    PatternBits({{1, 1}, {1, 3}, {2, 2}}),
    PatternBits({{2, 0}, {2, 2}, {2, 4}, {3, 1}, {3, 3}, {4, 0}, {4, 4}}),
    PatternBits({{0, 2}, {1, 0}, {1, 4}, {2, 2}, {3, 0}, {3, 4}, {4, 2}}),
    PatternBits({{1, 1}, {1, 3}, {2, 0}, {2, 2}, {2, 4}, {3, 1}, {3, 3}}),
    PatternBits({{2, 2}, {3, 1}, {3, 3}, {4, 0}, {4, 4}}),
    PatternBits({{2, 2}, {3, 1}, {3, 3}, {4, 2}}),
    PatternBits({{2, 2}, {3, 1}, {3, 3}}),
    PatternBits({{2, 2}, {3, 1}, {3, 3}}),
    PatternBits({{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}}),
};

int FormationIndex(int32_t art) {
  for (int i = 1; i < 10; ++i)
    if (kFormationArts[i].Id == art) return i;
  return 0;
}

constexpr uint8_t kClearSlot = 10;

void ClearFormationCell(BattleCell& c) {
  c.FormationMark = 0;
  c.FormationSide = 0;
  c.FormationID = 0;
  c.FormationMembers = 0;
  c.FormationFamily = 0;
  c.FormationSlotA = kClearSlot;
  c.FormationSlotB = kClearSlot;
}

// The five cells of each kind as (dMinor, dMajor) from the unit's cell.
constexpr int kMarkShapes[4][5][2] = {
    {{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}},
    {{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}},
    {{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}},
    {{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}},
};

// Order 236's payload: the value and its check byte.
std::string FormationPayload(int32_t value) {
  std::string payload;
  lebytes::PutI32(payload, value);
  payload.push_back(
      static_cast<char>(Zarn().PickCheckByte(static_cast<uint64_t>(static_cast<uint32_t>(value)))));
  return payload;
}

}  // namespace

void TZarn_Fight::SendFormationOrder() {
  if (qel_MsgSender)
    qel_MsgSender->SendCodeWithData(battlewire::kOrderFormationId,
                                    FormationPayload(FSide1Units[0].FormationId));
}

void TZarn_Fight::SendFiveCellRequest(int32_t value) {
  if (!qel_MsgSender) return;
  std::string payload = FormationPayload(value);
  payload.push_back(static_cast<char>(kFiveCellMarkByte));
  qel_MsgSender->SendCodeWithData(battlewire::kOrderFormationId, payload);
}

void TZarn_Fight::ChooseFormation() {
  Human& own = FSide1Units[0];
  const TableStructure& b = FCommands[16];
  const int slot = b.ArtCount < kCommandArtSlots ? b.ArtCount : kCommandArtSlots - 1;
  const int32_t art = b.Arts[slot].ArtId;
  const int32_t wanted = art * 100 + 1;
  if (FiveCellMarkKind(wanted) != 0) {
    if (own.FormationId != 0) {
      own.FormationId = 0;
      SendFormationOrder();
    }
    if (own.FiveCellArt == wanted) {
      SendFiveCellRequest(0);
      return;
    }
    if (own.FiveCellArt != 0) SendFiveCellRequest(0);
    SendFiveCellRequest(wanted);
    own.Gauge = 0;
    EndCommand(true);
    return;
  }
  if (own.FiveCellArt != 0) SendFiveCellRequest(0);
  SendBattleOrder(battlewire::kOrderFacing, 0, 0);
  if (own.FormationId != 0 && own.FormationId != wanted) {
    own.FormationId = 0;
    SendFormationOrder();
  }
  own.FormationId = wanted;
  SendFormationOrder();
  own.Gauge = 0;
  EndCommand(true);
}

void TZarn_Fight::PlaceFiveCellFormation(int n, int kind) {
  if (n < 0 || n >= kBattleUnitSlots || kind < 1 || kind > 4) return;
  Human& u = FSide1Units[n];
  for (int i = 0; i < 5; ++i) {
    const int minor = u.CellMinor + kMarkShapes[kind - 1][i][0];
    const int major = u.CellMajor + kMarkShapes[kind - 1][i][1];
    // An entry off the field covers no cell; it is not counted down later.
    if (!AreaIndexValid(major, minor)) continue;
    ++Cell(major, minor).FiveCellCount[kind];
    Human::TFiveCellEntry& e = u.FiveCellEntries[i];
    e.Minor = static_cast<uint8_t>(minor);
    e.Major = static_cast<uint8_t>(major);
    e.Laid = 1;
  }
}

void TZarn_Fight::RemoveFiveCellFormation(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide1Units[n];
  if (u.FiveCellArt < FiveCellMarkId(1) || u.FiveCellArt > FiveCellMarkId(4)) return;
  const int kind = u.FiveCellArt / 100 - kFiveCellArtBase;
  u.FiveCellArt = 0;
  for (uint8_t& f : u.FiveCellFlags) f = 0;
  for (Human::TFiveCellEntry& e : u.FiveCellEntries) {
    int32_t& count = Cell(e.Major, e.Minor).FiveCellCount[kind];
    if (e.Laid && count > 0) --count;
    e = Human::TFiveCellEntry{};
  }
}

int TZarn_Fight::GetFormationMembers(int32_t art) {
  return kFormationArts[FormationIndex(art)].Members;
}

int TZarn_Fight::GetFormationSlotA(int32_t art) {
  return kFormationArts[FormationIndex(art)].SlotA;
}

int TZarn_Fight::GetFormationSlotB(int32_t art) {
  return kFormationArts[FormationIndex(art)].SlotB;
}

int TZarn_Fight::GetFormationFamily(int32_t art) {
  return kFormationArts[FormationIndex(art)].Family;
}

int TZarn_Fight::WeaponClassToSlot(int weaponClass) {
  switch (weaponClass) {
    case 12:
      return 2;
    case 13:
      return 4;
    case 15:
      return 3;
    case 0:
    case 18:
      return 11;
    default:
      return 0;
  }
}

int TZarn_Fight::SlotToWeaponClass(int slot) {
  switch (slot) {
    case 2:
      return 12;
    case 3:
      return 15;
    case 4:
      return 13;
    case 11:
      return 0;
    default:
      return 20;
  }
}

int TZarn_Fight::SlotToWeaponClassAlt(int slot) {
  return slot == 11 ? 18 : SlotToWeaponClass(slot);
}

bool TZarn_Fight::IsFormationCell(int major, int minor, int n) const {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const Human& u = FSide1Units[n];
  if (GridDistance(major, minor, u.CellMajor, u.CellMinor) > 4 ||
      std::abs(major - u.CellMajor) >= 3 || std::abs(minor - u.CellMinor) >= 3)
    return false;
  const int dM = major - u.CellMajor + 2, dN = minor - u.CellMinor + 2;
  int row = 0, column = 0;
  switch (u.Direction) {
    case 0:
    case 1:
      row = dN;
      column = dM;
      break;
    case 2:
    case 3:
      row = 4 - dM;
      column = dN;
      break;
    case 4:
    case 5:
      row = 4 - dN;
      column = 4 - dM;
      break;
    case 6:
    case 7:
      row = dM;
      column = dN;
      break;
    default:
      return false;
  }
  return (kPatterns[FormationIndex(u.FormationId)] >> (row * 5 + column)) & 1u;
}

void TZarn_Fight::PlaceFormationCell(int major, int minor, int n) {
  if (n < 0 || n >= kBattleUnitSlots || !AreaIndexValid(major, minor)) return;
  const Human& u = FSide1Units[n];
  if (!Area(major, minor).InArea || !u.Active || u.Dead) return;
  BattleCell& c = Cell(major, minor);
  if (u.FormationId == 0 || !IsFormationCell(major, minor, n)) {
    if (u.FormationId != 0 && u.FormationId == c.FormationID) return;
    if (c.FormationSide != u.Side) return;
    ClearFormationCell(c);
    return;
  }
  const bool blocked = c.MoveSteps >= 99 && (Between(c.CellType, 2, 7) || c.CellType == 9);
  if (c.FormationMark || blocked) {
    FFormationShort = 1;
    return;
  }
  const TFormationArt& a = kFormationArts[FormationIndex(u.FormationId)];
  c.FormationMark = 1;
  c.FormationSide = u.Side;
  c.FormationID = u.FormationId;
  c.FormationMembers = static_cast<uint8_t>(a.Members);
  c.FormationFamily = static_cast<int16_t>(a.Family);
  c.FormationSlotA = static_cast<uint8_t>(a.SlotA);
  c.FormationSlotB = static_cast<uint8_t>(a.SlotB);
  FFormationShown = 1;
}

void TZarn_Fight::UpdateFormations() {
  Human& own = FSide1Units[0];
  // The own unit's arts come from the own role at every recount.
  own.SlotArts[0] = 0;
  for (int s : {2, 3, 4}) own.SlotArts[static_cast<size_t>(s)] = battlerole::EquippedArt(s);
  const uint16_t eleventh = battlerole::EquippedArt(11);
  own.SlotArts[11] = eleventh == 3800 ? 2307 : eleventh;
  own.FormationArt = battlerole::EquippedArt(10) * 100 + 1;

  std::array<int, kBattleSides> count{};
  const int units = std::min<int>(FSide1Count, kBattleUnitSlots);
  for (int j = 0; j < units; ++j) {
    Human& u = FSide1Units[j];
    uint16_t weapon = 0;
    if (!battlerole::ManWeapon(u.ID, weapon)) continue;
    const int w = WeaponClass(weapon);
    if (!u.Active || u.Dead) continue;
    const BattleCell& c = Cell(u.CellMajor, u.CellMinor);
    if (!c.FormationMark || c.FormationSide != u.Side || u.FormationArt == 0 ||
        u.FormationArt != c.FormationID)
      continue;
    const uint16_t slotArt = u.SlotArts[static_cast<size_t>(WeaponClassToSlot(w))];
    if (slotArt == 0 || slotArt / 100 != c.FormationFamily) continue;
    const int v = j == 0 ? WeaponClass(battlerole::WeaponCode()) : w;
    // Two units on one cell are both left out.
    bool shared = false;
    for (int k = 0; k < units && !shared; ++k)
      shared = k != j && FSide1Units[k].CellMajor == u.CellMajor &&
               FSide1Units[k].CellMinor == u.CellMinor;
    if (shared) continue;
    if (v == SlotToWeaponClass(c.FormationSlotA) || v == SlotToWeaponClass(c.FormationSlotB) ||
        v == SlotToWeaponClassAlt(c.FormationSlotA) || v == SlotToWeaponClassAlt(c.FormationSlotB))
      if (u.Side < kBattleSides) ++count[u.Side];
  }
  const uint8_t was = own.FormationComplete;
  for (int k = 0; k < units; ++k) {
    Human& u = FSide1Units[k];
    u.FormationStrength = static_cast<uint8_t>(u.Side < kBattleSides ? count[u.Side] : 0);
    const BattleCell& c = Cell(u.CellMajor, u.CellMinor);
    u.FormationComplete = c.FormationMembers != 0 && c.FormationSide == u.Side &&
                          c.FormationMembers == u.FormationStrength;
    if (k == 0 && was == 0 && u.FormationComplete && u.FormationId != 0)
      SendBattleOrder(battlewire::kOrderFormation, 0, 0);
  }
  if (was == 1 && own.FormationComplete == 0) {
    SendBattleOrder(battlewire::kOrderFormation, 0, 0);
    if (own.ActionState == 0 && (FActiveCommand == 3 || FActiveCommand == 27) && IsGaugeFull())
      CancelCommand();
  }
}

void TZarn_Fight::RefreshFormationMarks() {
  // Every leader's pattern is laid again where its units now stand, then
  // the members are counted.
  const int units = std::min<int>(FSide1Count, kBattleUnitSlots);
  for (int i = 0; i < units; ++i)
    if (FSide1Units[i].FormationId != 0) RefreshHighlights(4, i);
  UpdateFormations();
}

void TZarn_Fight::CancelFormation(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide1Units[n];
  auto dropMembership = [&](Human& m) {
    const int32_t cellFormation = Cell(m.CellMajor, m.CellMinor).FormationID;
    m.FormationStrength = 0;
    m.FormationArt = 0;
    for (int slot : {GetFormationSlotA(cellFormation), GetFormationSlotB(cellFormation)})
      if (slot >= 0 && slot < static_cast<int>(m.SlotArts.size()))
        m.SlotArts[static_cast<size_t>(slot)] = 0;
    m.FormationComplete = 0;
  };
  u.FormationId = 0;
  dropMembership(u);
  FFormationShort = 0;
  FFormationShown = 0;
  RefreshHighlights(4, n);
  const int units = std::min<int>(FSide1Count, kBattleUnitSlots);
  for (int i = 0; i < units; ++i) {
    Human& m = FSide1Units[i];
    if (m.Side != u.Side) continue;
    dropMembership(m);
    if (i == 0) SendBattleOrder(battlewire::kOrderFormation, 0, 0);
  }
  const Human& own = FSide1Units[0];
  if (u.Side == own.Side && own.ActionState == 0 && (FActiveCommand == 3 || FActiveCommand == 27) &&
      IsGaugeFull())
    CancelCommand();
}

void TZarn_Fight::CancelOwnFormation() {
  Human& own = FSide1Units[0];
  if (own.FormationId == 0) return;
  own.FormationId = 0;
  RefreshHighlights(4, 0);
  SendFormationOrder();
}

void TZarn_Fight::ApplyFormationArt(int32_t art) {
  Human& own = FSide1Units[0];
  if (!own.FormationComplete) return;
  const int32_t c = Cell(own.CellMajor, own.CellMinor).FormationID;
  const int family = GetFormationFamily(c);
  if (family == art / 100 || (art == 3800 && family == 23)) art = c / 100;
  own.ActionCode = art * 100 + 1;
  own.ArtLevel = battlerole::KongfuLevel(art);
}
