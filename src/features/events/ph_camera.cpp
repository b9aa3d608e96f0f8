#include "features/events/ph_camera.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "battle/battle_records.h"
#include "battle/zarn_fight.h"
#include "features/events/stamp_mask.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/string_utils.h"
#include "gui/client_registry.h"
#include "gui/screenshot.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

DOSK_PhCamera* DOSK_PhCamera1 = nullptr;

namespace {

using namespace stampmask;

constexpr int kMapStamp = 1, kBattleStamp = 2;
constexpr uint8_t kWorldScene = 0, kElementScene = 1, kBattleScene = 2;
constexpr int32_t kViewHalfWidth = 400, kViewHalfHeight = 300;
constexpr size_t kMostInView = 250;
constexpr int32_t kNpcIdBase = 100000000;

void PutInt(std::string& buffer, size_t record, size_t field, uint32_t value) {
  const size_t at = record * kRecordBytes + 4 * field;
  for (int i = 0; i < 4; ++i) buffer[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

void PutText(std::string& buffer, size_t record, const std::string& text) {
  const std::string cut = text.substr(0, kTextBytes);
  const size_t at = record * kRecordBytes + 12;
  buffer[at] = static_cast<char>(cut.size());
  const std::string masked = MaskText(cut);
  buffer.replace(at + 1, masked.size(), masked);
}

// A record of id, x, y and name, all masked.
void PutEntry(std::string& buffer, size_t record, const TStampEntry& e, int32_t r,
              bool simplified) {
  PutInt(buffer, record, kFieldA, MaskInt(e.Id, r, kFieldA));
  PutInt(buffer, record, kFieldB, MaskInt(e.X, r, kFieldB));
  PutInt(buffer, record, kFieldC, MaskInt(e.Y, r, kFieldC));
  PutText(buffer, record, simplified ? Big5ToGB(e.Name) : e.Name);
}

Tqel_Man* StampOwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

}  // namespace

std::string DOSK_PhCamera::StampPath(const std::string& shotPath) {
  const size_t slash = shotPath.find_last_of("/\\");
  const size_t part = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = shotPath.find('.', part);
  return (dot == std::string::npos ? shotPath : shotPath.substr(0, dot)) + ".psf";
}

std::string DOSK_PhCamera::StampBytes(const TStampView& v) {
  const bool battle = v.SceneKind == kBattleScene && v.Kind == kBattleStamp;
  const bool map = v.SceneKind == kWorldScene || (v.SceneKind == kElementScene && v.Kind == kMapStamp);
  // Neither a map nor a battle (a mini-game, a special scene): an empty file.
  if (!battle && !map) return std::string();
  const int32_t r = v.Random;
  std::string b(kFileBytes, '\0');
  PutInt(b, 0, kFieldA, MaskRandom(r));
  PutInt(b, 0, kFieldB, MaskInt(v.Kind, r, kFieldB));
  PutInt(b, 0, kFieldC, static_cast<uint32_t>(v.Simplified ? kSimplifiedMarker : kTraditionalMarker));
  PutText(b, 0, v.TimeText);
  PutText(b, 1, v.ServerAddress);
  PutText(b, 2, v.LocalAddress);
  PutInt(b, 3, kFieldA, MaskInt(v.Map, r, kFieldA));
  PutInt(b, 3, kFieldB, MaskInt(v.PixelX, r, kFieldB));
  PutInt(b, 3, kFieldC, MaskInt(v.PixelY, r, kFieldC));
  PutText(b, 3, v.ServerName);
  PutEntry(b, 4, v.Own, r, v.Simplified);
  size_t next = kFirstEntryRecord;
  for (const TStampEntry& e : v.Entries) {
    if (battle && e.Id == v.Own.Id) {
      PutEntry(b, 4, e, r, v.Simplified);
      continue;
    }
    if (next >= kRecords) break;  // the buffer ends with record 255
    PutEntry(b, next++, e, r, v.Simplified);
  }
  return b;
}

std::vector<TStampEntry> DOSK_PhCamera::CollectInView() {
  std::vector<TStampEntry> out;
  const Tqel_Man* own = StampOwnMan();
  if (!own || !qel_Mans) return out;
  const int32_t camX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t camY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const auto near = [own](int32_t x, int32_t y) {
    return std::abs(x - own->FX) <= kViewHalfWidth && std::abs(y - own->FY) <= kViewHalfHeight;
  };
  for (int i = 0; i < qel_Mans->FManCount && out.size() < kMostInView; ++i) {
    const Tqel_Man* m = qel_Mans->GetMan(i);
    if (!m || m == own || m->FHidden || m->NowMap != own->NowMap || !near(m->FX, m->FY)) continue;
    out.push_back({m->FRoleID, m->FX - camX, m->FY - camY, m->GetName()});
  }
  for (int32_t i = 0; qel_NPCManager && i < qel_NPCManager->FCount && out.size() < kMostInView; ++i) {
    const Tqel_NPC* n = qel_NPCManager->NpcAt(i);
    if (!n || !n->FVisible || !near(n->FX, n->FY)) continue;
    out.push_back({n->FNpcNo + kNpcIdBase, n->FX - camX, n->FY - camY, n->FName.substr(0, kTextBytes)});
  }
  return out;
}

void DOSK_PhCamera::WriteStamp(const std::string& shotPath, int kind, int64_t captureTime) {
  TStampView v;
  v.Random = std::rand() % kRandomValues;
  v.Kind = kind;
  v.SceneKind = qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : kWorldScene;
  v.Simplified = IsSimplifiedChinese(false);
  v.TimeText = DateTimeToGBStr(captureTime);
  if (qel_Commute) qel_Commute->GetRemoteAddress(v.ServerAddress);
  v.LocalAddress = GetLocalIPAddress();
  if (qel_Players) v.ServerName = qel_Players->FServerName;
  if (const Tqel_Man* own = StampOwnMan()) {
    const int32_t camX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
    const int32_t camY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
    v.Map = own->NowMap;
    // The place in world pixels: the map's own pixels plus the scene's origin.
    v.PixelX = own->FX + (qel_SceneCtrl ? qel_SceneCtrl->FMapOriginX : 0);
    v.PixelY = own->FY + (qel_SceneCtrl ? qel_SceneCtrl->FMapOriginY : 0);
    v.Own = {qel_Role1 ? qel_Role1->FRoleId : own->FRoleID, own->FX - camX, own->FY - camY,
             own->GetName()};
  }
  if (v.SceneKind == kBattleScene && kind == kBattleStamp && ZarnFight) {
    TZarn_Fight& f = *ZarnFight;
    f.MergeUnitLists();
    // Only the entries this merge wrote: those past them are copies of an
    // earlier merge, of units that may have left the battle since.
    const int side2 =
        std::min<int>({f.FSide2Count, kBattleUnitSlots, kBattleMergedSlots - f.FSide1Count});
    const int merged = std::min<int>(f.FSide1Count + std::max(side2, 0), kBattleMergedSlots);
    for (int i = 0; i < merged; ++i) {
      const Human& u = f.FAllUnits[i];
      if (!u.Active) continue;
      v.Entries.push_back({u.ID, u.CellMinor, u.CellMajor, u.ShortName.Text()});
    }
  } else {
    v.Entries = CollectInView();
  }
  const std::string path = StampPath(shotPath);
  // Only logged when it fails, so the writer thread saves it.
  plat::WriteWholeFileSoon(path, StampBytes(v),
                           [path] { WriteErrorLogLine("screenshot stamp: cannot write " + path); });
}

void RegisterPhCamera(TClientRegistry&) {
  ScreenshotStampWriter() = [](const std::string& stampPath, int kind, int64_t captureTime) {
    std::unique_ptr<DOSK_PhCamera> camera(new DOSK_PhCamera());
    DOSK_PhCamera1 = camera.get();
    camera->WriteStamp(stampPath, kind, captureTime);
    DOSK_PhCamera1 = nullptr;
  };
}
