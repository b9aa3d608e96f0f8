// On the way from the player's command to the server: the hero battles'
// target check and mini-map command, the shortest time between two orders
// of the same action, the report of the NPC units when a battle starts, and
// the special cells of the battle maps as the rules ask them.
#include "battle/battle_hero.h"

#include "battle/battle_own_role.h"
#include "battle/battle_special_cells.h"
#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/util/frame_clock.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"
#include "world/rules/kongfu_timing.h"

TBattleHeroHud* qel_BattleHeroHud = nullptr;

bool HeroHudTakesCommands(int battleType) {
  return battleType == 19 && qel_BattleHeroHud != nullptr;
}

bool IsHeroHudKey(uint16_t key) {
  switch (key) {
    case 'A': case 'B': case 'D': case 'F': case 'G': case 'I': case 'O': case 'S': case 'W':
      return true;
    default:
      return false;
  }
}

bool TZarn_Fight::HeroTargetAllowed(int major, int minor) const {
  if (!qel_BattleHeroHud) return true;
  const TBattleHeroHud& hud = *qel_BattleHeroHud;
  const int s = hud.SelectedSlot();
  const int h = hud.CurrentHero();
  const Human& own = FSide1Units[0];
  const bool self = major == own.CellMajor && minor == own.CellMinor;
  // A skill never used (last use 0) is not cooling: the clock counts from
  // the program's start, so its first seconds would otherwise hold back
  // every skill with a cooling time.
  if (hud.SlotState(s) == 2 && hud.SlotLastUse(s) != 0 &&
      static_cast<int64_t>(qel_NowTime) - hud.SlotLastUse(s) < int64_t{hud.SlotCooling(s)} * 1000)
    return false;
  const int32_t a = own.ActionCode;
  switch (hud.HeroKind(h)) {
    case 1:
      if (s == 2 && self) {
        PostNoticeUtf8("不能对自己施展");
        return false;
      }
      return true;
    case 3:
    case 4:
      if (self && a == (hud.HeroKind(h) == 3 ? 408901 : 409101)) {
        PostNoticeUtf8("请点选「小地图」");
        return false;
      }
      return true;
    case 13:
      return !(self && (a == 413101 || a == 413301));
    case 14:
      return !(self && (a == 413501 || a == 413601));
    case 15:
      return !(self && a == 413901);
    default:
      return true;
  }
}

int TZarn_Fight::MiniMapRegion(int dx, int dy) {
  // Twelve rows by dy (top rows have the high values), two columns by dx.
  static constexpr struct {
    int MaxDy, Value;
  } kRows[] = {{13, 23}, {25, 21}, {37, 19}, {50, 17},  {63, 15},  {75, 13},
               {87, 11}, {100, 9}, {113, 7}, {125, 5}, {137, 3}, {190, 1}};
  // A point above the first row counts to it, one below the last to that.
  int value = 1;
  for (const auto& r : kRows)
    if (dy <= r.MaxDy) {
      value = r.Value;
      break;
    }
  return dx > 30 ? value + 1 : value;
}

void TZarn_Fight::HeroMiniMapCommand(int dx, int dy, int /*art*/) {
  const int region = MiniMapRegion(dx, dy);
  if (FBattleType != 19 || !qel_BattleHeroHud) return;
  TBattleHeroHud& hud = *qel_BattleHeroHud;
  const Human& own = FSide1Units[0];
  if (const uint8_t f = hud.MiniMapRequest(); f != 0) {
    std::string body{static_cast<char>(0xD1), static_cast<char>(0x06), static_cast<char>(f)};
    lebytes::PutU16(body, hud.HeroItemNumber(hud.CurrentHero(), f));
    lebytes::PutI32(body, battlerole::RoleId());
    battlerole::SendRaw(body);
    hud.ClearMiniMapRequest();
  }
  std::string move{static_cast<char>(0xD1), static_cast<char>(0x07)};
  lebytes::PutI32(move, own.ID);
  lebytes::PutU16(move, static_cast<uint16_t>(own.ActionCode / 100));
  for (int i = 0; i < 2; ++i) {
    lebytes::PutU16(move, own.CellMajor);
    lebytes::PutU16(move, own.CellMinor);
  }
  battlerole::SendRaw(move);
  std::string spot{static_cast<char>(0xD1), static_cast<char>(0x0E)};
  spot.push_back(static_cast<char>(4 * region - RandInt(4)));
  battlerole::SendRaw(spot);
}

int32_t TZarn_Fight::ActionInterval() {
  const Human& own = FSide1Units[0];
  if (FLastPlayedAction != own.ActionCode) return 0;
  const bool knows = KnowsKongfu3004();
  int32_t a = knows ? GetSpeedStep(own.ArtLevel) : 10;
  if (IsFixedTimeKongfu(own.ActionCode)) a = 0;
  const int32_t t = GetActionDuration(own.ActionCode, a);
  FActionTime = t;
  return knows || a == 0 ? t + 500 / (11 - a) : t + 500;
}

std::string TZarn_Fight::SendNpcReport(uint8_t code, int /*modulus*/) {
  std::string body;
  int n = 0;
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) n += FSide2Units[i].Active ? 1 : 0;
  body.push_back(static_cast<char>(n));
  body.push_back(static_cast<char>(Zarn().PickCheckByte(static_cast<uint64_t>(n))));
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) {
    const Human& u = FSide2Units[i];
    if (!u.Active) continue;
    lebytes::PutI32(body, u.ID);
    body.push_back(static_cast<char>(u.Side));
    body.push_back(static_cast<char>(u.DestMajor));
    body.push_back(static_cast<char>(u.DestMinor));
    body.push_back(static_cast<char>(
        battlewire::NpcReportUnitCheck(u.ID, u.Side, u.DestMajor, u.DestMinor, u.NameIndex)));
    lebytes::PutU16(body, u.NameIndex);
  }
  std::string payload;
  lebytes::PutU32(payload, battlewire::ByteSum(body));
  payload += body;
  if (qel_MsgSender) qel_MsgSender->SendCodeWithData(code, payload);
  return payload;
}

// --- special cells

bool TZarn_Fight::GateStands(int slot, int32_t kind) const {
  if (slot < 0 || slot >= kBattleSpecialSlots) return false;
  const int32_t index = Zarn().FSpecialSlots[static_cast<size_t>(slot)];
  if (index < 0 || index >= FSide2Count || index >= kBattleUnitSlots) return false;
  const Human& u = FSide2Units[index];
  return u.Active && u.Life > 0 && u.Kind == kind;
}

bool TZarn_Fight::IsHallCell(int major, int minor) const {
  return FBattleType == 5 && specialcells::IsHallCell(FBattleMap, major, minor);
}

bool TZarn_Fight::IsPortalOrExitCell(int major, int minor, int battleType, int which) const {
  return (battleType == 28 || battleType == 29) &&
         specialcells::IsPortalOrExitPair(FBattleMap, which, major, minor);
}

bool TZarn_Fight::IsHeroMoveBarredCell(int major, int minor) const {
  return specialcells::IsHeroMoveBarredCell(
      battlerole::SceneMap(), major, minor, FSide1Units[0].CellMajor,
      [this](int slot, int32_t kind) { return GateStands(slot, kind); });
}

bool TZarn_Fight::IsNpcBarredAt(int major, int minor) const {
  const int32_t map = FBattleMap;
  switch (FBattleType) {
    case 5:
      return specialcells::IsHallCell(map, major, minor);
    case 14:
      return specialcells::IsNpcBarredCell(map, major, minor) ||
             specialcells::IsNpcBarredCellB(map, major, minor);
    case 19:
      return specialcells::IsHeroNpcBarredCell(
          battlerole::SceneMap(), major, minor,
          [this](int slot, int32_t kind) { return GateStands(slot, kind); });
    case 26:
      return specialcells::IsGateLineCell(map, major, minor);
    default:
      return false;
  }
}

int TZarn_Fight::SpecialCellMarker(int major, int minor) const {
  switch (FBattleType) {
    case 23:
    case 24:
    case 31:
      if (specialcells::IsPortalCell(FBattleMap, major, minor)) return 1;
      if (specialcells::IsExitCell(FBattleMap, major, minor)) return 2;
      return 0;
    case 25:
      return specialcells::IsPortalCellB(FBattleMap, major, minor) ? 1 : 0;
    case 28:
    case 29:
      if (IsPortalOrExitCell(major, minor, FBattleType, 1)) return 1;
      if (IsPortalOrExitCell(major, minor, FBattleType, 2)) return 2;
      return 0;
    case 19:
      return specialcells::IsHeroPortalCell(battlerole::SceneMap(), major, minor) ? 1 : 0;
    default:
      return 0;
  }
}

bool TZarn_Fight::HasSpecialMarkers() const {
  return FBattleType == 19 || (FBattleType >= 23 && FBattleType <= 25) || FBattleType == 28 ||
         FBattleType == 29 || FBattleType == 31;
}
