#include "world/man/city_kids.h"

#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "world/lists/world_helpers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

TMorv_KidManager* qel_Kids = nullptr;

namespace {

constexpr uint8_t kKidNameBytes = 16;
constexpr int kKidLastWaypoint = kChildRoutePoints - 1;

bool IsCityRowCode(uint16_t code) {
  return KidRowOfCityMap(code) >= 0;
}

// Cities whose kids walk a row of points rather than routes.
bool WalksRow(int32_t city) {
  return city >= 13 && city != 98;
}

const std::vector<TCityPoint>& KidRow(int row) {
  static const std::vector<TCityPoint> kNone;
  return qel_ChildRoute ? qel_ChildRoute->CityRow(row) : kNone;
}

uint16_t KidCoord(int32_t v) {
  return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 0xFFFF));
}

}  // namespace

TKidRecord ReadKidRecord(const uint8_t* p) {
  TKidRecord r;
  r.Id = lebytes::I32(p, 0);
  r.Look = p[4];
  r.Face = p[5];
  for (size_t k = 0; k < 3; ++k) r.Worn[k] = lebytes::U16(p, 6 + 2 * k);
  r.Name.assign(reinterpret_cast<const char*>(p + 13), std::min<uint8_t>(p[12], kKidNameBytes));
  r.State = p[29];
  r.RouteCode = lebytes::U16(p, 30);
  r.Seconds = p[32];
  r.Sprite = lebytes::U16(p, 33);
  return r;
}

int KidRowOfCity(int32_t city) {
  switch (city) {
    case 13:
      return 1;
    case 28:
      return 2;
    case 33:
      return 3;
    case 81:
      return 4;
    case 107:
      return 0;
    default:
      return -1;
  }
}

int KidRowOfCityMap(uint16_t cityMap) {
  switch (cityMap) {
    case 1300:
      return 1;
    case 2800:
      return 2;
    case 3300:
      return 3;
    case 8100:
      return 4;
    case 10701:
      return 0;
    default:
      return -1;
  }
}

TMorv_KidManager::TMorv_KidManager() : FKids(kMaxKids) {}

TMorv_KidManager::~TMorv_KidManager() {
  if (qel_Kids == this) qel_Kids = nullptr;
}

int TMorv_KidManager::IndexOfKid(int32_t childId) const {
  if (childId == 0) return -1;
  for (int i = 0; i < FKidCount; ++i)
    if (FKids[static_cast<size_t>(i)].Id == childId) return i;
  return -1;
}

int TMorv_KidManager::SlotFor(int32_t childId) {
  const int found = IndexOfKid(childId);
  if (found >= 0) return found;
  for (int i = 0; i < FKidCount; ++i)
    if (FKids[static_cast<size_t>(i)].Id == 0) return i;
  // A full table drops the newcomer.
  if (FKidCount >= kMaxKids) return -1;
  return FKidCount++;
}

template <class Record>
TKidEntry* TMorv_KidManager::StoreLook(const Record& rec, int& index) {
  index = SlotFor(rec.Id);
  if (index < 0) return nullptr;
  TKidEntry& k = FKids[static_cast<size_t>(index)];
  k.Id = rec.Id;
  k.Look = rec.Look;
  k.Face = rec.Face;
  k.Worn = rec.Worn;
  k.Name = rec.Name;
  k.State = rec.State;
  return &k;
}

int TMorv_KidManager::StoreKid(const TKidRecord& rec) {
  int i = -1;
  if (TKidEntry* k = StoreLook(rec, i)) {
    k->RouteCode = rec.RouteCode;
    k->Seconds = rec.Seconds;
    k->Sprite = rec.Sprite;
    k->Time = qel_NowTime;
  }
  return i;
}

int TMorv_KidManager::StoreKidFromChild(const TChildRecord& rec) {
  int i = -1;
  if (TKidEntry* k = StoreLook(rec, i)) {
    k->WorkTool = rec.WorkTool;
    k->WorkSlot = rec.WorkSlot;
    k->X = rec.X;
    k->Y = rec.Y;
  }
  return i;
}

void TMorv_KidManager::RemoveKid(int32_t childId) {
  const int i = IndexOfKid(childId);
  if (i < 0) return;
  FKids[static_cast<size_t>(i)] = TKidEntry{};
  while (FKidCount > 0 && FKids[static_cast<size_t>(FKidCount - 1)].Id == 0) --FKidCount;
}

void TMorv_KidManager::SetKidState(int32_t childId, uint8_t state) {
  const int i = IndexOfKid(childId);
  if (i >= 0) FKids[static_cast<size_t>(i)].State = state;
}

int TMorv_KidManager::GetKidAsChildRecord(int32_t childId, TChildRecord& out) const {
  const int i = IndexOfKid(childId);
  if (i < 0) return -1;
  const TKidEntry& k = FKids[static_cast<size_t>(i)];
  out = TChildRecord{};
  out.Id = k.Id;
  out.Look = k.Look;
  out.Face = k.Face;
  out.Worn = k.Worn;
  out.Name = k.Name;
  out.State = k.State;
  out.WorkTool = k.WorkTool;
  out.WorkSlot = k.WorkSlot;
  out.X = k.X;
  out.Y = k.Y;
  return i;
}

bool TMorv_KidManager::CityRowOnMap(int row) const {
  const int32_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  for (const TCityPoint& p : KidRow(row))
    if (p.MapNo == map) return true;
  return false;
}

void TMorv_KidManager::ReadKidList(const std::string& body) {
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  const int32_t city = CurrentCityNumber();
  for (size_t at = 0; at + kKidRecordSize <= body.size(); at += kKidRecordSize) {
    const TKidRecord rec = ReadKidRecord(p + at);
    if (qel_Players)
      if (Tqel_Player* pl =
              qel_Players->GetPlayer(qel_Players->IndexOfPlayer(RoleIdOfChild(rec.Id))))
        pl->FChildFlag = 1;
    const int index = StoreKid(rec);
    const bool here = rec.RouteCode / 100 == city;
    const int slot = qel_Children ? qel_Children->IndexOfChild(rec.Id) : -1;
    TMorv_ChildMan* c = qel_Children ? qel_Children->GetChild(slot) : nullptr;
    if (!c) {
      if (here && index >= 0) ShowKidInCity(index, city);
      continue;
    }
    if (qel_ChildRoute) c->FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(rec.RouteCode));
    c->FState = rec.State;
    if (rec.Sprite != 0) {
      c->FAsNpc = 1;
      c->FNpcSprite = rec.Sprite;
    }
    // Here: it vanishes from beside its parent and reappears at its route's
    // start; elsewhere it only vanishes.
    qel_Children->StartEffect(slot, here ? kChildEffectRestartRoute : kChildEffectVanish);
  }
}

void TMorv_KidManager::ShowKidInCity(int index, int32_t city) {
  if (!qel_Children || index < 0 || index >= FKidCount) return;
  const TKidEntry& k = FKids[static_cast<size_t>(index)];
  if (k.Id == 0 || qel_Children->IndexOfChild(k.Id) >= 0) return;
  const int row = KidRowOfCity(city);
  // A clock behind the stored time shows nothing yet.
  if (static_cast<int32_t>(qel_NowTime - k.Time) < 0) return;
  const uint32_t t = std::min<uint32_t>(255, k.Seconds + (qel_NowTime - k.Time) / 1000);
  uint8_t found = 0, at = 0;
  if (qel_ChildRoute) {
    if (IsCityRowCode(k.RouteCode))
      qel_ChildRoute->FindCityPointAt(static_cast<uint8_t>(std::max(row, 0)),
                                      static_cast<uint8_t>(t), found, at);
    else
      qel_ChildRoute->FindRoutePointAt(static_cast<int16_t>(k.RouteCode), static_cast<uint8_t>(t),
                                       found, at);
  }
  if (!found || (row != -1 && !CityRowOnMap(row))) return;
  TChildRecord rec;
  GetKidAsChildRecord(k.Id, rec);
  const uint16_t code = k.RouteCode;
  const int slot = qel_Children->AddOrUpdateChild(rec);
  TMorv_ChildMan* c = qel_Children->GetChild(slot);
  if (!c) return;
  if (WalksRow(city)) {
    const std::vector<TCityPoint>& points = KidRow(row);
    if (static_cast<size_t>(at) + 1 < points.size()) {
      c->FCityRow = static_cast<uint8_t>(row);
      c->FStep = static_cast<int8_t>(at);
      c->JumpToCityPoint();
    } else {
      // Its walk is over: it stays hidden on the row's last point.
      if (!points.empty()) {
        c->PlaceAt(points.back().X, points.back().Y, c->FDirection);
        c->FMapId = static_cast<uint16_t>(points.back().MapNo);
      }
      c->FShown = 0;
      c->FAction = kChildStanding;
    }
    return;
  }
  if (qel_ChildRoute) c->FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(code));
  if (at < kKidLastWaypoint - 1) {
    c->StartRouteAt(at);
  } else {
    c->PlaceAt(c->FRoute.Points[kKidLastWaypoint].X, c->FRoute.Points[kKidLastWaypoint].Y,
               c->FDirection);
  }
}

void TMorv_KidManager::ShowCityKids() {
  const int32_t city = CurrentCityNumber();
  for (int i = 0; i < FKidCount; ++i) {
    const TKidEntry& k = FKids[static_cast<size_t>(i)];
    if (k.Id != 0 && (k.State == kChildCityWalkA || k.State == kChildCityWalkB) &&
        k.RouteCode / 100 == city)
      ShowKidInCity(i, city);
  }
}

void TMorv_KidManager::MoveKid(int32_t childId, uint16_t code) {
  const int index = IndexOfKid(childId);
  if (index >= 0) {
    TKidEntry& k = FKids[static_cast<size_t>(index)];
    k.RouteCode = code;
    k.Seconds = 0;
    k.Time = qel_NowTime;
  }
  if (!qel_Children) return;
  const int32_t city = CurrentCityNumber();
  int slot = qel_Children->IndexOfChild(childId);
  if (code / 100 != city) {
    // Sent to walk elsewhere: it leaves this map.
    if (TMorv_ChildMan* c = qel_Children->GetChild(slot)) {
      c->FState = kChildWithParent;
      qel_Children->RemoveChild(childId);
    }
    return;
  }
  if (slot < 0) {
    const int row = KidRowOfCity(city);
    if (index < 0 || (row >= 0 && !CityRowOnMap(row))) return;
    TChildRecord rec;
    GetKidAsChildRecord(childId, rec);
    slot = qel_Children->AddOrUpdateChild(rec);
  }
  StartKidWalk(slot, city, code);
}

void TMorv_KidManager::StartKidWalk(int slot, int32_t city, uint16_t code) {
  TMorv_ChildMan* c = qel_Children ? qel_Children->GetChild(slot) : nullptr;
  if (!c) return;
  if (city < 13 || city == 98) {
    if (qel_ChildRoute) c->FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(code));
    c->RestartRoute();
    return;
  }
  const int row = KidRowOfCity(city);
  if (row < 0) return;
  c->FCityRow = static_cast<uint8_t>(row);
  c->FStep = 0;
  c->JumpToCityPoint();
}

void TMorv_KidManager::ShowKidOfPlayer(int32_t roleId, int manIndex) {
  if (!qel_Players || !qel_Mans || !qel_Children) return;
  const Tqel_Player* pl = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  if (!pl || pl->FChildFlag == 0) return;
  const int32_t childId = ChildIdOfRole(roleId);
  const int index = IndexOfKid(childId);
  if (index < 0 || FKids[static_cast<size_t>(index)].State != kChildWithParent) return;
  if (manIndex == -1) manIndex = qel_Mans->IndexOfMan(roleId);
  const Tqel_Man* man = qel_Mans->GetMan(manIndex);
  if (!man) return;
  TKidEntry& k = FKids[static_cast<size_t>(index)];
  k.X = KidCoord(man->FX);
  k.Y = KidCoord(man->FY);
  TChildRecord rec;
  GetKidAsChildRecord(childId, rec);
  qel_Children->AddOrUpdateChild(rec);
  if (man->FCartID != 0) {
    qel_Children->PlaceChildBehindMan(manIndex, -1);
  } else if (man->FBoatID != 0) {
    qel_Children->SetChildOnBoat(roleId, 1);
    qel_Children->SetChildBoatPosition(roleId, man->FX, man->FY);
  }
}

void TMorv_KidManager::ExpireKids() {
  for (int i = 0; i < FKidCount; ++i) {
    const TKidEntry& k = FKids[static_cast<size_t>(i)];
    if (k.Id != 0 && (k.State == kChildCityWalkA || k.State == kChildCityWalkB) &&
        qel_NowTime - k.Time > kKidLifeMs)
      RemoveKid(k.Id);
  }
}
