// The scene's part of a battle the server started: the server's own battles
// (headquarters sieges and races with their cell files and seats) and the
// wars of the map's event script (rewards, opponents, follow-up events).
#include <algorithm>
#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/npc_table.h"
#include "net/qel_msg_sender.h"
#include "platform/fs.h"
#include "scene/effects/effect_guards.h"
#include "scene/effects/effect_host.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint32_t kNpcTargetBase = 100000000;
constexpr int32_t kHqSeats = 12;

bool IsArenaMap(int32_t map) {
  return map >= 5601 && map <= 5708;
}

// A war option value stored in a field of `bits`: values that do not fit
// are clamped and logged, never wrapped.
int32_t Fit(int32_t value, int bits, const char* what) {
  const int32_t top = (1 << bits) - 1;
  if (value >= 0 && value <= top) return value;
  WriteRepeatedErrorLogLine("battle preparation war option",
                            std::string("battle preparation: war option ") + what + " " +
                                std::to_string(value) + " does not fit; clamped");
  return std::clamp(value, 0, top);
}

std::string Name20(const std::string& name) {
  return name.substr(0, 20);
}

}  // namespace

std::vector<THqPiece> ReadHqCellFile(const std::string& bytes) {
  std::vector<THqPiece> pieces;
  const size_t records =
      std::min<size_t>(bytes.size(), kHqCellRecords * kHqCellRecordBytes) / kHqCellRecordBytes;
  for (size_t i = 0; i < records; ++i) {
    const auto at = i * kHqCellRecordBytes;
    THqPiece p;
    p.Kind = static_cast<uint8_t>(bytes[at]);
    p.X = static_cast<uint8_t>(bytes[at + 1]);
    p.Y = static_cast<uint8_t>(bytes[at + 2]);
    if (p.Kind == 0) continue;
    // A piece off the battle grid has no cell: it is left out.
    if (p.X >= kBattleGridSide || p.Y >= kBattleGridSide) continue;
    pieces.push_back(p);
  }
  return pieces;
}

void Tqel_SceneCtrl::PrepareServerBattle(const TBattleStartValues& v) {
  FBattlePrep = TBattlePrepState();
  FBattlePrep.Start = v;
  TBattlePrepState& s = FBattlePrep;
  const Tqel_Man* own = OwnMan();
  const int32_t ownId = own ? own->FRoleID : 0;
  const int32_t map = v.BattleMap;
  if (v.BattleKind == 13 && map >= 999901 && map <= 999903) {
    s.Start.BattleMap = 9600 + (map - 999900);
    s.Start.OpponentId = ownId;
    EffectHost().LoadHeadquartersMap(s.Start.BattleMap, {});
  } else if (v.BattleKind == 13 && map == 13600) {
    s.Start.BattleMap = 136;
  } else if (v.BattleKind == 11 || v.BattleKind == 15 ||
             (v.BattleKind == 12 && map >= 999901 && map <= 999903)) {
    static constexpr int32_t kFrom[][2] = {{999901, 9601}, {999911, 9601}, {999902, 9602},
                                           {999912, 9602}, {999903, 9603}, {999913, 9603},
                                           {999914, 9604}, {999915, 9605}};
    for (const auto& [from, to] : kFrom)
      if (map == from) s.Start.BattleMap = to;
    s.Start.OpponentId = ownId;
    s.CellFile = std::string(v.BattleKind == 15 ? "dat\\Bomb" : "dat\\NpcRace") +
                 std::to_string(s.Start.BattleMap % 9600) + ".dat";
    std::string bytes;
    if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + s.CellFile), bytes))
      s.Pieces = ReadHqCellFile(bytes);
    EffectHost().LoadHeadquartersMap(s.Start.BattleMap, s.Pieces);
    for (int seat = 1; seat <= kHqSeats; ++seat) {
      int32_t id = 0;
      uint16_t col = 0, row = 0;
      if (!EffectHost().HeadquartersSeat(seat, id, col, row) || id == 0) continue;
      if (col >= kBattleGridSide || row >= kBattleGridSide) {
        WriteRepeatedErrorLogLine(
            "battle preparation seat",
            "battle preparation: seat " + std::to_string(seat) + " off the grid");
        continue;
      }
      s.SeatCells[row * kBattleGridSide + col] = id;
      if (seat > 1) s.MultiSeat = true;
    }
  }
  s.Rewards[0].Ready = 1;
  s.Rewards[1].Ready = 1;
  s.Rewards[0].RewardByte = v.RewardByte;
  const uint8_t type = v.BattleType;
  if (type != 5 && type != 6 && type != 8 && (v.SideMode == 0 || v.SideMode == 2)) {
    TBattleOpponent o;
    // The id the battle requests name an NPC target by: the base added in
    // 32 unsigned bits, as they add it, so a server's id near the top of the
    // range wraps the same way instead of overflowing.
    o.Id = static_cast<int32_t>(static_cast<uint32_t>(v.OpponentId) + kNpcTargetBase);
    o.Kind = v.OpponentId % 100000;
    o.ObjectIndex = v.WarIndex;
    if (v.WarIndex != 0) {
      if (Pelk_ObjArray && v.WarIndex > 0 &&
          static_cast<size_t>(v.WarIndex) < Pelk_ObjArray->FSlots.size())
        o.Name = Name20(Pelk_ObjArray->Slot(v.WarIndex).FName);
    } else if (const NpcRecord* npc = FindNpc(static_cast<uint16_t>(o.Kind))) {
      o.Name = Name20(npc->Name());
    }
    o.Bytes[0] = 0;
    o.Bytes[1] = 1;
    s.Opponents.push_back(o);
    s.OpponentCount = 1;
    s.OpponentTotal = 1;
  }
  s.Start.EndValue = v.EndValue;
}

bool Tqel_SceneCtrl::PrepareEventBattle(const TBattleStartValues& v) {
  TPelk_EventPack* pack = Pelk_Event;
  if (!pack || v.WarIndex < 0 || v.WarIndex >= kMaxWarIndex ||
      v.WarIndex >= pack->EffectTable.Count) {
    WriteRepeatedErrorLogLine(
        "battle preparation war",
        "battle preparation: war " + std::to_string(v.WarIndex) + " is not in the map's script");
    return false;
  }
  const TPelk_War& w = pack->EffectTable.Items[static_cast<size_t>(v.WarIndex)].FWar;
  FBattlePrep = TBattlePrepState();
  FBattlePrep.Start = v;
  TBattlePrepState& s = FBattlePrep;
  s.Start.Flag = v.Flag == 1 ? 1 : 0;
  TBattleReward& first = s.Rewards[0];
  first.Ready = 1;
  for (const TPelk_WarEntry& e : w.FList15a) {
    if (e.A == 1) first.ItemWord = static_cast<uint16_t>(e.B);
    if (e.A == 2) first.ItemValueWord = static_cast<uint16_t>(Fit(e.C, 16, "item value"));
  }
  TBattleReward& second = s.Rewards[1];
  second.Ready = 1;
  for (const TPelk_WarEntry& e : w.FList15b) {
    switch (e.A) {
      case 1:
        second.KindWord = static_cast<uint16_t>(e.B);
        break;
      case 2:
        second.Grade = static_cast<uint8_t>(Fit(e.C, 8, "grade"));
        break;
      case 3:
        second.CountWord = static_cast<uint16_t>(Fit(e.C, 16, "count"));
        break;
      case 4:
        second.Extra[0] = static_cast<uint8_t>(Fit(e.D, 8, "extra"));
        second.Extra[1] = static_cast<uint8_t>(Fit(e.E, 8, "extra"));
        break;
      case 5:
        second.ValueWord = static_cast<uint16_t>(e.B);
        second.Value = e.C;
        break;
      default:
        break;
    }
  }
  first.RewardByte = v.RewardByte;
  const uint8_t kind = v.BattleKind;
  if (kind == 1 || kind == 4 || kind == 8 || kind == 12) {
    s.WarBytes[0] = w.FWarByte1;
    s.WarBytes[1] = w.FWarByte2 == 1 ? w.FWarByte3 : 0;
    if (v.SideMode == 0 || v.SideMode == 2) {
      const Tqel_Man* own = OwnMan();
      const bool solo = !own || !own->FGroup || own->FGroup->FMemberCount == 0;
      const bool soloLow = EffectHost().RoleLevel() <= 500 && solo;
      for (const TPelk_Side& side : w.FSides) {
        TBattleOpponent o;
        o.Kind = side.A;
        o.Name = Name20(side.Name);
        o.Bytes[0] = side.B;
        o.Bytes[1] = side.C;
        o.Count = side.D;
        s.Opponents.push_back(o);
        s.OpponentTotal += side.D;
      }
      s.OpponentCount = static_cast<int32_t>(w.FSides.size());
      if (soloLow) {
        s.OpponentCount = std::min(s.OpponentCount, 1);
        s.Opponents.resize(static_cast<size_t>(s.OpponentCount));
        for (TBattleOpponent& o : s.Opponents) o.Count = 1;
        s.OpponentTotal = 1;
      }
    }
  }
  s.Start.EndValue = v.EndValue;

  // The follow-up events of the war.
  const bool arena = IsArenaMap(v.BattleMap);
  const uint8_t type = v.BattleType;
  if ((type == 5 || type == 6 || type == 8) && !arena) {
    pack->FWinEvent = -1;
    pack->FLoseEvent = -1;
    pack->FWaitResult = false;
    return true;
  }
  pack->FWinEvent = w.FWarNext1;
  pack->FLoseEvent = w.FWarNext2;
  if (effects::OwnIsPartyMember()) {
    pack->FWaitResult = false;
    return true;
  }
  if ((w.FWarNext1 == -1 && w.FWarNext2 == -1) || (type == 6 && arena)) {
    pack->FWaitResult = false;
    if (qel_MsgSender) qel_MsgSender->SendPlayerOptionOn(5);
  } else {
    pack->FWaitResult = true;
    if (qel_MsgSender) qel_MsgSender->SendPlayerOption(5, 2);
  }
  return true;
}

void Tqel_SceneCtrl::SetBattleParams() {
  const TBattlePrepState& s = FBattlePrep;
  TBattleParams p;
  p.GroupMode = s.Start.SideMode;
  for (const TBattleOpponent& o : s.Opponents) {
    // A kind beyond the NPC table's ids names no NPC: its group is left out.
    if (o.Kind < 0 || o.Kind > 0xFFFF) {
      WriteRepeatedErrorLogLine(
          "battle parameters opponent",
          "battle parameters: opponent kind " + std::to_string(o.Kind) + " is no NPC id; left out");
      continue;
    }
    TBattleNpcGroup g;
    g.NpcId = static_cast<uint16_t>(o.Kind);
    g.NameIndex = o.ObjectIndex > 0 && o.ObjectIndex < kMaxWarIndex
                      ? static_cast<uint16_t>(o.ObjectIndex)
                      : uint16_t{0};
    g.GroupName = Name20(o.Name);
    g.Spare = o.Bytes[0];
    g.Count = o.Count;
    p.NpcCount += g.Count;
    p.Groups.push_back(g);
  }
  const std::string file = BattleSetFileName(s.Start.BattleMap);
  std::string bytes;
  // Most battle areas have no rules of their own: no file keeps the
  // defaults.
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + file), bytes)) {
    std::string problem;
    ReadBattleSetRules(bytes, s.Start.BattleMap % 100, p.Rules, problem);
    if (!problem.empty())
      WriteRepeatedErrorLogLine("battle set rules", "battle set " + file + ": " + problem);
  }
  FBattleParams = p;
  if (qel_BattleStateService) qel_BattleStateService->SetBattleParams(FBattleParams);
}
