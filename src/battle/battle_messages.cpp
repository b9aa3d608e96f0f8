#include "battle/battle_messages.h"

#include <array>
#include <cstring>
#include <string>

#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_shows.h"
#include "foundation/files/program_logs.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

using namespace battlewire;

namespace {

constexpr int32_t kEffectSeconds = 1;
// A cell's diamond centre from its point, and how far over the feet a life
// change starts to float.
constexpr int32_t kFloatTextCentreX = 48, kFloatTextCentreY = 16, kFloatTextRise = 140;

// A message's fields, read whole before anything is applied.
struct TFields {
  std::array<int64_t, 16> Value{};
  std::string Name;
  int64_t operator[](size_t i) const { return Value[i]; }
};

void ReadFields(const TLayout& layout, TNetMsgReader& body, TFields& out) {
  size_t i = 0;
  for (const TFieldSpec& f : layout.Fields) {
    switch (f.Type) {
      case TField::U8:
        out.Value[i] = body.ReadByte();
        break;
      case TField::U16:
        out.Value[i] = body.ReadWord();
        break;
      case TField::I32:
        out.Value[i] = body.ReadInt32();
        break;
      case TField::Name: {
        const std::string raw = body.ReadBytes(kNameBytes);
        const size_t len = std::min<size_t>(static_cast<uint8_t>(raw[0]), kNameBytes - 1);
        out.Name = raw.substr(1, len);
        break;
      }
    }
    ++i;
  }
}

bool Drop(int code, const char* why, int64_t value) {
  WriteRepeatedErrorLogLine(
      "battle message dropped",
      "battle message " + std::to_string(code) + " dropped: " + why + " " + std::to_string(value));
  return false;
}

bool UnitOk(int code, int64_t index) {
  return (index >= 0 && index < kBattleUnitSlots) || Drop(code, "unit index", index);
}
bool TableOk(int code, int64_t table) {
  return table == 1 || table == 2 || Drop(code, "unit table", table);
}
bool CellOk(int code, int64_t major, int64_t minor) {
  return (major >= 0 && major <= kBattleCellMax && minor >= 0 && minor <= kBattleCellMax) ||
         Drop(code, "cell", major * 1000 + minor);
}
bool SideOk(int code, int64_t side) {
  return (side >= 0 && side < kBattleSides) || Drop(code, "side", side);
}

Human& UnitOf(TZarn_Fight& f, int64_t table, int64_t index) {
  return table == 1 ? f.FSide1Units[index] : f.FSide2Units[index];
}

// A unit's count of its table covers the highest active slot.
void CountUnit(TZarn_Fight& f, int64_t table, int64_t index) {
  uint8_t& count = table == 1 ? f.FSide1Count : f.FSide2Count;
  if (index + 1 > count) count = static_cast<uint8_t>(index + 1);
}

// Moves a unit to a cell: presence follows it at once. A living unit that
// stands on the field walks there from where it is, along the path the
// planner lays (the per-tick update steps it); one that stands nowhere yet
// is put there.
void MoveUnit(TZarn_Fight& f, int table, int index, int major, int minor) {
  Human& u = UnitOf(f, table, index);
  const int fromMajor = u.CellMajor, fromMinor = u.CellMinor;
  const bool walks = u.Placed && !u.Dead && (fromMajor != major || fromMinor != minor);
  const int32_t x = u.PixelX, y = u.PixelY;
  if (u.Placed) f.RemovePresence(1, fromMajor, fromMinor, u.Side, u.BodyShape);
  u.SavedMajor = u.CellMajor;
  u.SavedMinor = u.CellMinor;
  if (walks) {
    // A plan left unfinished leaves the index alone: from 0 the unit then
    // walks straight to the cell.
    u.WaypointIndex = 0;
    f.PlanPath(0, major, minor, fromMajor, fromMinor, table, index);
  }
  f.PlaceUnitOnCell(u, major, minor, table == 2);
  f.AddPresence(1, major, minor, u.Side, u.BodyShape);
  u.ActionState = 0;
  u.ActionDone = 1;
  if (walks) {
    // The cell's figure point stays the walk's end.
    u.PixelX = x;
    u.PixelY = y;
    u.ActionState = 1;
    u.ActionDone = 0;
  }
}

void ApplyUnitData(TZarn_Fight& f, const TFields& v) {
  const int64_t table = v[0], index = v[1];
  Human& u = UnitOf(f, table, index);
  if (u.Placed) f.RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  u.Active = 1;
  u.Dead = 0;
  u.ID = static_cast<int32_t>(v[2]);
  if (table == 1) f.FSide1Ids.Changed();
  u.Kind = static_cast<int32_t>(v[3]);
  u.Side = static_cast<uint8_t>(v[4]);
  u.Life = static_cast<int32_t>(v[5]);
  u.MaxLife = static_cast<int32_t>(v[6]);
  u.Speed = static_cast<int32_t>(v[7]);
  u.CellMajor = static_cast<uint8_t>(v[8]);
  u.CellMinor = static_cast<uint8_t>(v[9]);
  u.LookMode = static_cast<uint8_t>(v[10]);
  u.DeploySlot = static_cast<uint8_t>(v[11]);
  u.ShortName.Assign(v.Name);
  u.MoveRange = static_cast<uint8_t>(v[13]);
  u.OwnerID = static_cast<int32_t>(v[14]);
  // An NPC's row in the NPC table: what its AI reads.
  if (table == 2) u.NpcIndex = NpcIndexById[static_cast<uint32_t>(u.Kind) & 0xFFFFu];
  // Its size in the NPC table, as the battle's own set-up takes it: the
  // body a click or a blow finds it by, and the cells it holds.
  if (table == 2) {
    u.SizeCode = u.NpcIndex > 0 ? NpcTable[static_cast<size_t>(u.NpcIndex)].Value54 : 0;
    u.BodyClass = static_cast<uint8_t>(u.SizeCode % 10);
    u.BodyShape = static_cast<uint8_t>(u.SizeCode / 10);
  }
  // The cells a large body covers around the one it stands on.
  if (table == 2) f.SetUnitReach(static_cast<int>(index));
  u.Placed = 0;
  f.NoteSide(u.Side);
  CountUnit(f, table, index);
  // Every player's unit gets the effect picture its actions show.
  if (table == 1) f.EffectPictureOf(static_cast<int>(index));
  // Before the field is laid out the unit builder places it; after, at once.
  Zarn().PlaceUnit(static_cast<int>(table), static_cast<int>(index));
  if (table == 2) {
    f.RefreshUnitAI(static_cast<int>(index));
    f.LinkUnitToOwner(static_cast<int>(index));
  }
  f.MergeUnitLists();
}

// A unit's life change floats over its head for the player to read: the
// blow's damage, or what a medicine or a rest gave back. The text's point
// is a field point (the view adds its origin), 140 pixels over the feet.
void FloatOverHead(Human& u, const std::string& text) {
  if (!u.Placed) return;
  u.FloatText1.Assign(text);
  u.FloatText1X = u.PixelX + TZarn_Fight::kFigureOffsetX + kFloatTextCentreX;
  u.FloatText1Y = u.PixelY + TZarn_Fight::kFigureOffsetY + kFloatTextCentreY - kFloatTextRise;
  u.FloatText1Step = 1;
}

void FloatLifeChange(Human& u, int32_t change) {
  if (change != 0) FloatOverHead(u, (change > 0 ? "+" : "") + std::to_string(change));
}

void ApplyLeave(TZarn_Fight& f, int64_t table, int64_t index) {
  Human& u = UnitOf(f, table, index);
  // A double hands its place back to its owner before its slot is cleared.
  if (table == 2 && u.Kind == 38179) f.SyncOwnUnit(static_cast<int>(index));
  if (u.Placed) f.RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  TDOSK_PureShow::ForgetUnit(u.ID);
  TGTime* timer = u.Timer;
  KTime* effect = u.EffectPeriod;
  KTime* reload = u.ReloadPeriod;
  TKImage* picture = u.EffectPicture;
  u = Human{};
  // The slot keeps the objects its table owns.
  u.Timer = timer;
  u.EffectPeriod = effect;
  u.ReloadPeriod = reload;
  u.EffectPicture = picture;
  uint8_t& count = table == 1 ? f.FSide1Count : f.FSide2Count;
  const Human* units = table == 1 ? f.FSide1Units : f.FSide2Units;
  while (count > 0 && !units[count - 1].Active) --count;
  f.MergeUnitLists();
}

}  // namespace

void HandleBattleMessage(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  ApplyBattleMessage(code, body);
}

void ApplyBattleMessage(int code, TNetMsgReader& body) {
  if (code < 0 || code > 255) return;
  const TLayout* layout = MessageLayout(static_cast<uint8_t>(code));
  if (!layout) return;
  TFields v;
  ReadFields(*layout, body, v);
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  switch (code) {
    case kGrant:
      f.FSide1Units[0].ActionGranted = v[0] != 0 ? 1 : 0;
      break;
    case kCellMark:
      if (v[0] < 1 || v[0] > 3) {
        Drop(code, "mark list", v[0]);
        break;
      }
      if (!CellOk(code, v[2], v[1])) break;
      f.SetCellMark(static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[0]),
                    static_cast<int>(v[3]), v[4] != 0);
      break;
    case kSide1Move:
    case kSide2Move: {
      const int table = code == kSide1Move ? 1 : 2;
      if (!UnitOk(code, v[0]) || !CellOk(code, v[1], v[2])) break;
      if (!UnitOf(f, table, v[0]).Active) {
        Drop(code, "inactive unit", v[0]);
        break;
      }
      MoveUnit(f, table, static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
      if (table == 1) f.MoveLinkedUnit(static_cast<int>(v[0]));
      f.MergeUnitLists();
      break;
    }
    case kUnitData:
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1]) || !SideOk(code, v[4]) ||
          !CellOk(code, v[8], v[9]))
        break;
      ApplyUnitData(f, v);
      break;
    case kActionStart: {
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1]) || !CellOk(code, v[3], v[4])) break;
      Human& u = UnitOf(f, v[0], v[1]);
      u.ActionCode = static_cast<int32_t>(v[2]);
      u.TargetMajor = u.AimMajor = static_cast<uint8_t>(v[3]);
      u.TargetMinor = u.AimMinor = static_cast<uint8_t>(v[4]);
      // A unit at rest starts its action; one waiting for its hit (phase 2)
      // plays the second half; one still in the first half of an action it
      // began itself plays the second half once that half is over.
      if (u.ActionPhase == 0) {
        u.ActionPhase = 1;
        u.ActionCounter = 0;
        u.SecondHalfDue = 0;
        if (u.ActionState == 0) u.ActionState = 2;
      } else if (u.ActionPhase == 2) {
        u.ActionPhase = 3;
        u.ActionCounter = 0;
      } else if (u.ActionPhase == 1) {
        u.SecondHalfDue = 1;
      }
      if (v[0] == 1) {
        // The effect picture plays for a second from the start.
        if (u.EffectPicture)
          std::memset(u.EffectPicture->Bounds, 0, sizeof u.EffectPicture->Bounds);
        KTime& period = f.EffectPeriodOf(static_cast<int>(v[1]));
        period.FFrame = 0;
        period.BeginInterval(kEffectSeconds);
      }
      break;
    }
    case kLife: {
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1])) break;
      Human& u = UnitOf(f, v[0], v[1]);
      const auto life = static_cast<int32_t>(v[2]);
      // Both lives come from the server: their difference is held to the
      // 32-bit range.
      const int32_t change = SatSub32(life, u.Life);
      if (life < u.Life) {
        u.Hurt = 1;
        u.LastDamage = SatSub32(u.Life, life);
      }
      FloatLifeChange(u, change);
      u.Life = life;
      if (v[0] == 2) {
        f.RefreshUnitAI(static_cast<int>(v[1]));
        // A core structure's gauge follows its unit's life; a boss at a
        // fifth of its life turns to flight.
        f.UpdateStructureGauge(static_cast<int>(v[1]), life);
        f.EnrageBoss(static_cast<int>(v[1]));
      }
      if (u.Life <= 0 && !u.Dead) {
        f.MarkUnitDead(static_cast<int>(v[1]), static_cast<int>(v[0]));
        f.RecordUnitTrail(static_cast<int>(v[0]), static_cast<int>(v[1]));
      }
      f.MergeUnitLists();
      break;
    }
    case kGroundItem: {
      if (!CellOk(code, v[0], v[1])) break;
      const int major = static_cast<int>(v[0]), minor = static_cast<int>(v[1]);
      BattleCell& c = f.Cell(major, minor);
      // The zone battles' markers and tokens follow the items put on and
      // taken from cells.
      if (v[2] == 0) f.OnGroundItemTaken(major, minor);
      c.GroundItem = static_cast<uint16_t>(v[2]);
      c.GroundItemSide = c.GroundItem != 0 ? static_cast<uint16_t>(v[3]) : 0;
      c.GroundItemPicture = c.GroundItem != 0 ? static_cast<uint8_t>(v[4]) : 0;
      // The token's state bytes go with its item.
      if (c.GroundItem == 0) c.TokenBytes[0] = c.TokenBytes[1] = 0;
      if (v[2] != 0) f.OnGroundItemPlaced(major, minor);
      break;
    }
    case kUnitLeaves:
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1])) break;
      ApplyLeave(f, v[0], v[1]);
      break;
    case kMiss: {
      // A blow that found its unit gone aside: the word floats where a
      // damage figure would, so the player sees the blow did land nothing.
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1])) break;
      Human& u = UnitOf(f, v[0], v[1]);
      if (!u.Active || u.Dead) {
        Drop(code, "no living unit", v[1]);
        break;
      }
      FloatOverHead(u, "Miss");
      break;
    }
    case kObjectReport:
    case kObjectLife: {
      // In a zone battle the headquarters objects carry these ids.
      if (code == kObjectLife && f.IsZoneBattle()) {
        const int z = f.ZoneObjectOfId(static_cast<int32_t>(v[0]));
        if (z >= 0) {
          f.SetZoneObjectPoints(z, static_cast<int32_t>(v[1]));
          break;
        }
      }
      const int i = f.ObjectIndexOfId(static_cast<int32_t>(v[0]));
      if (i < 0) {
        Drop(code, "object id", v[0]);
        break;
      }
      if (code == kObjectReport)
        f.ReportBattleObject(i, static_cast<uint8_t>(v[1]), static_cast<int32_t>(v[2]));
      else
        f.SetBattleObjectLife(i, static_cast<int32_t>(v[1]));
      break;
    }
    case kFiveCellMark: {
      if (!UnitOk(code, v[0])) break;
      if (v[1] > 4) {
        Drop(code, "mark kind", v[1]);
        break;
      }
      const int n = static_cast<int>(v[0]);
      // A mark moved or replaced is taken down before the new one is laid.
      f.RemoveFiveCellFormation(n);
      if (v[1] == 0) break;
      Human& u = f.FSide1Units[n];
      u.FiveCellArt = TZarn_Fight::FiveCellMarkId(static_cast<int>(v[1]));
      for (int i = 0; i < 3; ++i) u.FiveCellFlags[i] = static_cast<uint8_t>(v[2 + i]);
      if (u.FiveCellFlags[2] == 0) f.PlaceFiveCellFormation(n, static_cast<int>(v[1]));
      break;
    }
    case kFormation: {
      if (!UnitOk(code, v[0])) break;
      const int n = static_cast<int>(v[0]);
      const auto id = static_cast<int32_t>(v[1]);
      if (id == 0) {
        f.CancelFormation(n);
        break;
      }
      // The server placed the formation: its cells are laid where the
      // leader stands; the own leader learns whether there was room.
      f.FSide1Units[n].FormationId = id;
      f.FFormationShort = 0;
      f.FFormationShown = 0;
      f.RefreshHighlights(4, n);
      f.CheckFormationCount();
      if (n != 0) break;
      if (f.FFormationShort) {
        PostNoticeUtf8("空间不足,布阵失败");
        f.FSide1Units[0].FormationId = 0;
        f.RefreshHighlights(4, 0);
        f.SendFormationOrder();
      } else {
        PostNoticeUtf8("布阵成功");
      }
      break;
    }
    case kAiHost:
      f.FNpcAiHere = v[0] != 0 ? 1 : 0;
      break;
    case kPreset: {
      const auto id = static_cast<int32_t>(v[0]);
      const int64_t slot = (static_cast<int64_t>(static_cast<uint32_t>(id)) % 100000000) / 100000;
      if (!UnitOk(code, slot)) break;
      Human& u = f.FSide2Units[slot];
      if (u.ID != id) {
        Drop(code, "unit id", id);
        break;
      }
      u.AIPreset = static_cast<uint8_t>(v[1]);
      f.RefreshUnitAI(static_cast<int>(slot));
      break;
    }
    case kBattleOver:
      Zarn().FResult = static_cast<uint8_t>(v[0]);
      Zarn().FOver = true;
      break;
    case kStatusShow: {
      if (!TableOk(code, v[0]) || !UnitOk(code, v[1])) break;
      Human& u = UnitOf(f, v[0], v[1]);
      u.StatusShow1 = static_cast<uint8_t>(v[2]);
      u.StatusShow2 = static_cast<uint8_t>(v[3]);
      u.InnerArtShow = static_cast<uint8_t>(v[4]);
      break;
    }
    case kComboLight:
      StartCooperateLight(static_cast<int>(v[0]));
      break;
    default:
      break;
  }
}

void TZarn_Fight::SendHeldOrder() {
  if (FHeldOrder.empty() || static_cast<int32_t>(qel_NowTime - FHeldOrderDue) < 0) return;
  FLastOwnActionAt = qel_NowTime;
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(FHeldOrder);
  FHeldOrder.clear();
}

std::string SendBattleOrder(uint8_t code, uint8_t flag, int index) {
  if (!ZarnFight || !qel_MsgSender) return std::string();
  const TLayout* layout = OrderLayout(code);
  if (!layout) return std::string();
  if (index < 0 || index >= kBattleUnitSlots) {
    WriteRepeatedErrorLogLine(
        "battle order refused",
        "battle order " + std::to_string(code) + " refused: unit index " + std::to_string(index));
    return std::string();
  }
  TZarn_Fight& f = *ZarnFight;
  const Human& u = flag == 1 ? f.FSide2Units[index] : f.FSide1Units[index];
  std::string fields;
  uint64_t sum = 0;
  auto u8 = [&](uint8_t v) {
    lebytes::PutU8(fields, v);
    sum += v;
  };
  auto u16 = [&](uint16_t v) {
    lebytes::PutU16(fields, v);
    sum += v;
  };
  auto i32 = [&](int32_t v) {
    const auto w = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) fields.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
    sum += w;
  };
  switch (code) {
    case kOrderOwnMove:
    case kOrderNpcMove:
    case kOrderStartCell:
    case kOrderPickUp:
      u8(u.DestMajor);
      u8(u.DestMinor);
      break;
    case kOrderSideChange:
      u8(u.Side);
      break;
    case kOrderAction:
      i32(u.ActionCode);
      u16(u.ArtLevel);
      u8(u.ActionMajor);
      u8(u.ActionMinor);
      u8(u.TargetMajor);
      u8(u.TargetMinor);
      break;
    case kOrderRequested:
      u8(u.OrderKind);
      break;
    case kOrderOutcomeAlone:
    case kOrderOutcome:
      u16(f.FResultCode);
      break;
    case kOrderFormation:
      // 1: the unit's formation became complete; 0: it broke or ended.
      u8(u.FormationComplete);
      break;
    default:
      break;
  }
  const auto sequence = static_cast<uint32_t>(++f.FOrderSequence);
  const std::string order = BuildOrder(qel_MsgSender->KeySchedule(), code, sequence, flag,
                                       static_cast<uint8_t>(index), fields, sum);
  if (flag == 0 && index == 0) f.FSide1Units[0].ActionGranted = 0;
  if (code == kOrderAction && flag == 0 && index == 0) {
    // The same action ordered again before its animation and pause are
    // over waits until they are; the battle's tick sends it then.
    const int32_t interval = f.ActionInterval();
    if (f.FOwnActionSent && interval > 0 &&
        static_cast<int64_t>(qel_NowTime - f.FLastOwnActionAt) < interval) {
      f.FHeldOrder = order;
      f.FHeldOrderDue = f.FLastOwnActionAt + static_cast<uint32_t>(interval);
      return order;
    }
    f.FOwnActionSent = true;
    f.FLastOwnActionAt = qel_NowTime;
  }
  qel_MsgSender->SendPrebuilt(order);
  return order;
}
