// The battle objects: fixed structures of the field made from the battle
// layout's elements of kinds 100..299 (gates, towers, walls). They block
// their cells; in battle type 8 they have a side and a life, the attack
// highlights mark the enemy ones, and the siege engines' AI aims at them.
#include <algorithm>
#include <charconv>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/npc_table.h"
#include "scene/element_scene/lorn_scene.h"

using battleutil::Between;

namespace {

constexpr int kObjectBattleType = 8;
constexpr int kBlockedTerrain = 99, kOpenTerrain = 1;
constexpr int32_t kObjectIdBase = 200000000, kObjectIdStride = 100000;

// The far corner and extents of a building of kinds 100..199 on the maps
// that have them; the gate (107) of map 990000 stands at major 20 or 40 by
// the half of the field its element is in, elsewhere on its own cell.
struct TObjectPlace {
  int32_t Map;
  int Kind;
  int Major, Minor;  // -1: the element's own cell
  int MajorExtent, MinorExtent;
};
constexpr TObjectPlace kObjectPlaces[] = {
    {990000, 101, 33, 31, 2, 3}, {990000, 102, 33, 36, 1, 3}, {990000, 103, 34, 41, 2, 2},
    {990000, 104, 23, 31, 1, 3}, {990000, 105, 23, 36, 1, 3}, {990000, 106, 23, 39, 2, 2},
    {990000, 107, 20, 32, 3, 2}, {990100, 104, 25, 29, 1, 3}, {990100, 105, 25, 34, 1, 3},
    {990100, 106, 25, 37, 2, 2}, {990100, 107, -1, -1, 3, 2}, {990200, 101, 44, 44, 2, 3},
    {990200, 102, 44, 49, 2, 3}, {990200, 103, 45, 54, 2, 3}, {990200, 104, 54, 44, 1, 3},
    {990200, 105, 54, 48, 1, 3}, {990200, 106, 54, 52, 2, 2}, {990200, 107, -1, -1, 3, 2},
};

uint16_t ObjectNpcId(int kind) {
  if (kind == 203 || kind == 205) return 50022;
  if (kind == 201) return 50023;
  if (Between(kind, 101, 106)) return 50024;
  if (kind == 107) return 50021;
  return 0;
}

// Calls fn(major, minor) for the grid cells of an object's rectangle.
template <typename Fn>
void ForObjectCells(const BattleObject& o, Fn fn) {
  const int m0 = std::max(o.Major - o.SpanMajor + 1, 0), m1 = std::min(o.Major, kBattleCellMax);
  const int n0 = std::max(o.Minor - o.SpanMinor + 1, 0), n1 = std::min(o.Minor, kBattleCellMax);
  for (int m = m0; m <= m1; ++m)
    for (int n = n0; n <= n1; ++n) fn(m, n);
}

bool Covers(const BattleObject& o, int major, int minor) {
  return major > o.Major - o.SpanMajor && major <= o.Major && minor > o.Minor - o.SpanMinor &&
         minor <= o.Minor;
}

}  // namespace

int TZarn::BattleElementCount() const {
  const TLorn_SceneHandle* scene = Layout();
  return scene ? std::min<int>(scene->LayerCount(3), kSceneLayerSlots) : 0;
}

bool TZarn::GetBattleElement(int index, TBattleElement& out) const {
  const TLorn_SceneHandle* scene = Layout();
  if (!scene || index < 0 || index >= BattleElementCount()) return false;
  const TElmHandle* e = scene->Element(3, index);
  if (!e) return false;
  // The field's pixel (0, 0) lies 50 pixels up and left of the area corner.
  out.X = e->FX - FGroundX + 50;
  out.Y = e->FY - FGroundY + 50;
  int32_t number = 0;
  const char* begin = e->FName.data();
  const auto [end, err] = std::from_chars(begin, begin + e->FName.size(), number);
  out.Kind = err == std::errc{} && end == begin + e->FName.size() ? number % 1000 : 0;
  out.Width = e->FFrameWidth;
  out.Height = e->FFrameHeight;
  return true;
}

void TZarn_Fight::BuildBattleObjects() {
  for (BattleObject& o : FBattleObjects) o = BattleObject{};
  FObject107Down = 0;
  FObjectCount = std::min(Zarn().BattleElementCount(), kBattleObjectSlots);
  for (int i = 0; i < FObjectCount; ++i) {
    TZarn::TBattleElement e;
    if (!Zarn().GetBattleElement(i, e) || e.Kind < 100 || e.Kind > 299) continue;
    BattleObject& o = FBattleObjects[i];
    const int k = e.Kind;
    o.Present = 1;
    o.ElementKind = k;
    const int32_t w = e.Width, h = e.Height;
    o.AnchorDX = k == 201 ? w / 2 : k == 107 ? w / 2 - 10 : (w - 12) / 2;
    o.AnchorDY = k == 201 ? h - 23 : k == 205 ? h - 35 : k == 107 ? h - 43 : h - 15;
    int major = 0, minor = 0;
    TZarn::ScreenToCell(major, minor, FFieldWidth, FFieldHeight, FViewX, FViewY,
                        FViewX + e.X + o.AnchorDX, FViewY + e.Y + o.AnchorDY);
    o.Major = major;
    o.Minor = minor;
    o.NpcID = ObjectNpcId(k);
    o.ObjectID = o.NpcID + i * kObjectIdStride + kObjectIdBase;
    o.NpcRow = NpcIndexById[o.NpcID];
    if (k >= 200) {
      MarkObjectCells(i, o.Major, o.Minor, 1, 1);
      continue;
    }
    for (const TObjectPlace& p : kObjectPlaces) {
      if (p.Map != FBattleMap || p.Kind != k) continue;
      int m = p.Major, n = p.Minor;
      if (m < 0) {
        m = o.Major;
        n = o.Minor;
      } else if (FBattleMap == 990000 && k == 107 && o.Major >= 27) {
        m = 40;
      }
      MarkObjectCells(i, m, n, p.MinorExtent, p.MajorExtent);
      break;
    }
  }
}

void TZarn_Fight::MarkObjectCells(int index, int major, int minor, int minorExtent,
                                  int majorExtent) {
  if (index < 0 || index >= kBattleObjectSlots) return;
  BattleObject& o = FBattleObjects[index];
  o.Major = major;
  o.Minor = minor;
  o.SpanMinor = minorExtent;
  o.SpanMajor = majorExtent;
  if (o.State == 2) return;
  // Only the grid's cells are blocked, whatever the extents.
  ForObjectCells(o, [&](int m, int n) { Area(m, n).Terrain = kBlockedTerrain; });
}

int TZarn_Fight::FindObjectAt(int major, int minor) const {
  if (FBattleType != kObjectBattleType) return -1;
  int found = -1;
  for (int i = 0; i < FObjectCount && i < kBattleObjectSlots; ++i)
    if (FBattleObjects[i].Present && Covers(FBattleObjects[i], major, minor)) found = i;
  return found;
}

void TZarn_Fight::MarkBattleObjectInRange(int major, int minor) {
  if (FBattleType != kObjectBattleType || !CellIndexValid(major, minor)) return;
  const Human& own = FSide1Units[0];
  if ((FActiveCommand == 2 || FActiveCommand == 3 || FActiveCommand == 27) &&
      own.ActionState == 0) {
    const int i = Cell(major, minor).AttackMark ? FindObjectAt(major, minor) : -1;
    if (i != -1 && FBattleObjects[i].ObjectSide != own.Side) FBattleObjects[i].RangeMarked = 1;
    return;
  }
  for (BattleObject& o : FBattleObjects) o.RangeMarked = 0;
}

void TZarn_Fight::MarkBattleObjectInArea(int major, int minor) {
  if (FBattleType != kObjectBattleType || !CellIndexValid(major, minor)) return;
  const int i = Cell(major, minor).AreaMark ? FindObjectAt(major, minor) : -1;
  if (i != -1 && FBattleObjects[i].ObjectSide != FSide1Units[0].Side)
    FBattleObjects[i].AreaMarked = 1;
}

void TZarn_Fight::ClearBattleObjectAreaMarks() {
  if (FBattleType != kObjectBattleType) return;
  for (BattleObject& o : FBattleObjects) o.AreaMarked = 0;
}

int TZarn_Fight::ObjectIndexOfId(int32_t id) const {
  const int64_t index =
      (static_cast<int64_t>(static_cast<uint32_t>(id)) % kObjectIdBase) / kObjectIdStride;
  return index < kBattleObjectSlots && index < FObjectCount ? static_cast<int>(index) : -1;
}

void TZarn_Fight::ReportBattleObject(int index, uint8_t side, int32_t life) {
  if (index < 0 || index >= kBattleObjectSlots) return;
  BattleObject& o = FBattleObjects[index];
  o.Present = 1;
  o.ObjectSide = side;
  o.ObjectLife = life;
  o.State = life <= 0 ? 2 : 0;
}

void TZarn_Fight::SetBattleObjectLife(int index, int32_t life) {
  if (index < 0 || index >= kBattleObjectSlots) return;
  BattleObject& o = FBattleObjects[index];
  const bool wasDown = o.State == 2;
  o.ObjectLife = life;
  const int32_t maxLife =
      NpcTable[static_cast<size_t>(std::clamp(o.NpcRow, 0, kNpcMaxIndex))].Value37;
  if (life <= 0)
    o.State = 2;
  else if (life <= maxLife / 2)
    o.State = 1;
  if (o.State != 2 || wasDown) return;
  if (o.ElementKind == 107) {
    FObject107Down = 1;
  } else if (Between(o.ElementKind, 100, 199)) {
    // The fallen building's cells are open ground again.
    ForObjectCells(o, [&](int m, int n) { Area(m, n).Terrain = kOpenTerrain; });
  }
}

int TZarn_Fight::ChooseObjectTarget(int n, int& d) {
  if (n < 0 || n >= kBattleUnitSlots) return -1;
  Human& u = FSide2Units[n];
  int best = u.AI.Sight();
  int choice =
      battleutil::NearestWithin(std::min<int>(FObjectCount, kBattleObjectSlots), best, [&](int i) {
        const BattleObject& o = FBattleObjects[i];
        if (!o.Present || o.State == 2 || o.ObjectSide == u.Side) return -1;
        return GridDistance(u.CellMajor, u.CellMinor, o.Major, o.Minor);
      });
  d = best;
  const bool objectTarget =
      u.TargetIndex >= 0 && u.TargetIndex < kBattleObjectSlots && u.TargetKind == 4;
  if (choice == -1 && objectTarget && FBattleObjects[u.TargetIndex].Present &&
      FBattleObjects[u.TargetIndex].State != 2 && RandInt(9) > 0)
    choice = u.TargetIndex;
  if (objectTarget && FBattleObjects[u.TargetIndex].State == 2) {
    u.TargetIndex = -1;
    choice = -1;
  }
  if (u.AI.Engages() == 0 || u.AI.Leash() < d) choice = -1;
  if (choice != -1) u.TargetKind = 4;
  return choice;
}
