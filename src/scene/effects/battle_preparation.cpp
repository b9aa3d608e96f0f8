// The battle request of a map event's fight: the ground the player stands
// on (by scene kind, with the sea and arena maps' own grounds), the sides,
// and, for a war with its own battle map, the side flag read from the
// battle map's background records.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "net/qel_msg_sender.h"
#include "platform/fs.h"
#include "scene/battle_request.h"
#include "scene/effects/effect_host.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "scene/world_map/pelk_draw.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint32_t kSeedLimit = 113465536;
constexpr const char* kBackArchive = "rol\\Merk.mrg";
constexpr uint8_t kMonsterObject = 3;

bool IsSeaMap(uint16_t map) {
  return map / 100 == 98;
}

}  // namespace

bool ReadBattleBacks(const std::string& bytes, TBattleBackRecords& backs) {
  if (bytes.size() < 2 * kBattleBackRecordBytes) return false;
  std::memcpy(backs[0].data(), bytes.data(), kBattleBackRecordBytes);
  std::memcpy(backs[1].data(), bytes.data() + kBattleBackRecordBytes, kBattleBackRecordBytes);
  return true;
}

void Tqel_SceneCtrl::FillBattleGround(TBattleRequestBlock& s) {
  const Tqel_Man* own = OwnMan();
  switch (FSceneKind) {
    case kSceneKindWorld:
      s.Params[3] = 4;
      // Without a world drawer the map number stands for the ground.
      s.Map = FMapNo;
      if (qel_PelkDraw && own) {
        qel_PelkDraw->ComputeBattleGround(static_cast<uint16_t>(own->GetX()),
                                          static_cast<uint16_t>(own->GetY()), own->FDir);
        s.Map = qel_PelkDraw->FBattleGround;
      }
      break;
    case kSceneKindElement:
      s.Params[3] = 1;
      s.Map = static_cast<uint32_t>(
          (qel_SceneHandle && own ? qel_SceneHandle->NearestBattleArea(own->GetX(), own->GetY())
                                  : 0) +
          FMapNo * 100);
      break;
    case kSceneKindHeadquarters:
      s.Params[3] = 5;
      s.Map = FMapNo;
      break;
    default:
      break;
  }
}

TBattleRequestBlock Tqel_SceneCtrl::PrepareBattleRequest(uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                                                         uint8_t e) {
  TBattleRequestBlock s;
  s.Params[0] = a;
  s.Params[1] = b;
  s.Params[2] = c;
  FillBattleGround(s);
  const bool skipOverride = FMapNo == 9851 || (FMapNo == 9852 && !EffectHost().BoatManagerExists());
  if (!skipOverride && (FMapNo == 1801 || IsSeaMap(FMapNo))) {
    s.Params[3] = 8;
    const uint8_t boat = EffectHost().OwnBoatState();
    s.Map = IsSeaMap(FMapNo) && (boat == 1 || boat == 2) ? 990300 : 990200;
  }
  s.Params[4] = d;
  s.Kind = e;
  s.Seed = static_cast<uint32_t>(std::rand()) % kSeedLimit;
  return s;
}

void Tqel_SceneCtrl::StartEventBattle(int32_t eventNo, int32_t objectIndex) {
  uint8_t k = 0;
  if (Pelk_ObjArray && objectIndex >= 0 &&
      static_cast<size_t>(objectIndex) < Pelk_ObjArray->FSlots.size())
    k = Pelk_ObjArray->Slot(objectIndex).FObjType;
  TBattleRequestBlock s = PrepareBattleRequest(1, k == kMonsterObject ? 2 : 0, 1, 0, 0);
  // The war record of the effect; an effect number the script does not hold
  // has none.
  TPelk_War war;
  if (Pelk_Event && eventNo >= 0 && eventNo < Pelk_Event->EffectTable.Count)
    war = Pelk_Event->EffectTable.Items[static_cast<size_t>(eventNo)].FWar;
  // The war's own battle map is its second number, its side flag the
  // second flag byte.
  const bool ownMap = war.FWarB != 0;
  if (!ownMap) {
    const bool sideFlag = war.FWarByte2 != 0;
    s.Params[4] = sideFlag ? 1 : 0;
    s.Kind = sideFlag ? 3 : 0;
  }
  FWarMapBattle = ownMap;
  if (ownMap) {
    s.Params[3] = 3;
    s.Map = static_cast<uint32_t>(war.FWarB);
  }
  if (s.Params[3] == 3) {
    s.Params[4] = 0;
    s.Kind = 1;
    LoadBattleBackNames(qel_SharePath + "\\rol\\" + std::to_string(s.Map) + ".xxx");
    const uint8_t side = static_cast<uint8_t>(FBattleBacks[0][16]);
    s.Params[4] = side;
    if (side == 1) s.Kind = 3;
  }
  s.Target = k == kMonsterObject ? static_cast<uint32_t>(EffectHost().SelectedMonsterId()) : 0;
  SendPreparedBattle(s, 0, static_cast<uint16_t>(eventNo));
}

void Tqel_SceneCtrl::LoadBattleBackNames(const std::string& path) {
  FResourceFolder = qel_SharePath;
  const size_t slash = path.find_last_of('\\');
  const size_t dot = path.find_last_of('.');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  const std::string name =
      dot == std::string::npos || dot < from ? path.substr(from) : path.substr(from, dot - from);
  try {
    if (!plat::FileExists(plat::ResolvePath(qel_SharePath + kBackArchive))) return;
    Tqel_MrgFile archive(kBackArchive);
    const int32_t index = archive.IndexOf(name);
    if (index < 0) return;
    const int32_t size = archive.EntrySize(index);
    std::string bytes(static_cast<size_t>(std::max(size, 0)), '\0');
    if (size > 0) archive.ReadEntry(index, bytes.data());
    if (!ReadBattleBacks(bytes, FBattleBacks))
      WriteErrorLogLine("battle backgrounds " + name + ": entry too short");
  } catch (const std::exception& e) {
    WriteErrorLogLine("battle backgrounds " + name + ": " + e.what());
  }
}
