#include "world/map_view/gush_items.h"

#include <cmath>
#include <cstdlib>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "world/ground/ground_items.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

THobb_GushItemMrg* qel_GushItemMrg = nullptr;

namespace {
const long double kPi = 3.14159265358979323846264338327950288L;
constexpr uint32_t kStepMs = 50;
constexpr int32_t kPictureHalf = 18;  // the 36 x 36 map picture
constexpr size_t kRecordSize = 9;

bool BattleRuns() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

int32_t Nearest(long double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}
}  // namespace

THobb_GushItem::THobb_GushItem(uint16_t code)
    : Tqel_MapObject(TMapObjectClass::GushItem), ItemCode(code), Active(true) {}

void THobb_GushItem::Launch(const TGushRandom& random) {
  Z = 0;
  PrevX = X;
  PrevY = Y;
  PrevZ = 0;
  StartX = X;
  StartY = Y;
  Speed = 50;
  const long double dx = static_cast<long double>(TargetX) - X;
  const long double dy = static_cast<long double>(TargetY) - Y;
  Distance = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
  LaunchTick = LastStep = qel_NowTime;
  // Too close to fly: it lands at once. The slot is live whether it is new
  // or reused, so the landing is never lost.
  Active = true;
  if (Distance < 5) {
    Arrived = true;
    return;
  }
  Speed = 50 + static_cast<int32_t>(random(static_cast<uint32_t>(Distance)));
  Half = Nearest(static_cast<long double>(Distance) / 2);
  Peak = -50 - static_cast<int32_t>(random(100));
  HeightCoef = -(static_cast<double>(Half) * Half) / Peak;
  DirX = 0;
  DirY = kPi / 2;
  Slope = 0;
  Angle = kPi / 2;
  if (TargetX < X) DirX = kPi;
  if (TargetY > Y) DirY = 3 * kPi / 2;
  if (TargetX != X) {
    const long double rise = static_cast<long double>(StartY) - TargetY;
    Slope = rise / std::abs(static_cast<long double>(TargetX) - StartX);
    Angle = std::atan(rise / (static_cast<long double>(TargetX) - StartX));
  }
}

void THobb_GushItem::Step() {
  if (qel_NowTime - LastStep < kStepMs) return;
  LastStep = qel_NowTime;
  if (Arrived) return;
  if (X == TargetX && Y == TargetY) {
    Arrived = true;
    return;
  }
  const long double d =
      std::trunc(static_cast<long double>(Speed) * (qel_NowTime - LaunchTick) / 1000);
  const long double cosDirX = std::cos(DirX), sinDirY = std::sin(DirY), cosAngle = std::cos(Angle);
  const int32_t dx = Nearest(cosDirX * d * cosAngle);
  int32_t dy;
  if (Nearest(cosAngle) == 0)  // steep: straight along y
    dy = Nearest(sinDirY * d);
  else  // the last factor slows the rise and fall a little at both ends
    dy = Nearest(cosAngle * d * Slope * std::cos((d / Distance * 2 - 1) * kPi / 8));
  const long double fromMiddle = d - Half;
  const auto z = static_cast<int32_t>(std::trunc(fromMiddle * fromMiddle / HeightCoef + Peak));
  PrevX = X;
  PrevY = Y;
  PrevZ = Z;
  X = StartX + dx;
  Y = StartY - dy;
  Z = z;
  if (cosDirX * (TargetX - X) < 0 || sinDirY * (Y - TargetY) < 0) {  // passed the target
    X = TargetX;
    Y = TargetY;
    Z = 0;
    Arrived = true;
  }
}

void THobb_GushItem::Draw(int32_t viewX, int32_t viewY) {
  if (!Active || Arrived || !qel_ItemPicDB) return;
  if (!BattleRuns()) {
    const int32_t x = X - viewX - kPictureHalf, y = Y - viewY - kPictureHalf;
    qel_ItemPicDB->DrawMapItemShadow(x, y, ItemCode, 1);
    qel_ItemPicDB->DrawMapItem(-1, -1, x, y + Z, ItemCode);
  } else {
    qel_ItemPicDB->DrawMapItemShadow(X + viewX, Y + viewY, ItemCode, 1);
    qel_ItemPicDB->DrawMapItem(-1, -1, X + viewX, Y + Z + viewY, ItemCode);
  }
}

THobb_GushItemMrg::THobb_GushItemMrg() : Random([](uint32_t n) { return wire::Random(n); }) {}

THobb_GushItemMrg::~THobb_GushItemMrg() {
  ClearAll();
}

void THobb_GushItemMrg::ShowBoxNpc(bool visible, int32_t x, int32_t y) {
  if (!qel_NPCManager) return;
  for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
    Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
    if (!npc || npc->FCode != kBoxNpcCode) continue;
    if (visible) {
      npc->FX = x;
      npc->FY = y;
    }
    npc->SetVisible(visible);
    return;
  }
}

void THobb_GushItemMrg::Burst(const std::string& body) {
  TNetMsgReader r(body);
  const uint8_t boxMode = r.ReadByte();
  const int32_t burstX = r.ReadWord();
  const int32_t burstY = r.ReadWord();
  BoxMode = boxMode;
  if (BoxMode == 1) ShowBoxNpc(true, burstX, burstY);
  if (BattleRuns()) return;  // nothing flies during a battle
  // The server sends whole records; a cut-off last one is dropped.
  while (r.Remaining() >= kRecordSize) {
    const uint16_t code = r.ReadWord();
    const uint16_t value = r.ReadWord();
    const uint8_t grade = r.ReadByte();
    const int32_t targetX = r.ReadWord();
    const int32_t targetY = r.ReadWord();
    int32_t slot = -1;
    for (int32_t i = 0; i < Count; ++i)
      if (!Items[static_cast<size_t>(i)] || !Items[static_cast<size_t>(i)]->Active) {
        slot = i;
        break;
      }
    if (slot < 0) {
      if (Count >= kMaxItems) break;
      slot = Count++;
      Items[static_cast<size_t>(slot)] = std::make_unique<THobb_GushItem>(code);
    } else if (!Items[static_cast<size_t>(slot)]) {
      Items[static_cast<size_t>(slot)] = std::make_unique<THobb_GushItem>(code);
    }
    THobb_GushItem& item = *Items[static_cast<size_t>(slot)];
    item.ItemCode = code;
    item.ItemValue = value;
    item.ItemGrade = grade;
    item.TargetX = targetX;
    item.TargetY = targetY;
    item.X = burstX;
    item.Y = burstY;
    item.Arrived = false;
    item.Launch(Random);
  }
}

bool THobb_GushItemMrg::Step() {
  bool allIdle = true;
  for (int32_t i = 0; i < Count; ++i) {
    THobb_GushItem* item = Items[static_cast<size_t>(i)].get();
    if (!item || !item->Active) continue;
    allIdle = false;
    item->Step();
    if (!item->Arrived) continue;
    if (!BattleRuns() && qel_GdItemManager)
      qel_GdItemManager->AddGroundItem(item->ItemCode, static_cast<int16_t>(item->ItemValue),
                                       static_cast<uint16_t>(item->TargetX),
                                       static_cast<uint16_t>(item->TargetY), item->ItemGrade);
    Release(i);
  }
  if (allIdle && BoxMode == 1) ShowBoxNpc(false, 0, 0);
  return allIdle;
}

void THobb_GushItemMrg::FillDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const int kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  int32_t margin, bottom;
  if (kind == 0) {
    margin = 14;
    bottom = 554;
  } else if (kind == 1 || kind == 6 || kind == 8) {
    margin = 18;
    bottom = 558;
  } else {
    return;
  }
  const int32_t left = viewX - margin, top = viewY - margin;
  const int32_t right = viewX + 800 + margin, lower = viewY + bottom;
  for (int32_t i = 0; i < Count; ++i) {
    THobb_GushItem* item = Items[static_cast<size_t>(i)].get();
    if (!item || !item->Active) continue;
    if (item->X >= left && item->X < right && item->Y >= top && item->Y < lower)
      qel_MapCtrl->AddDrawItem(item, 0, item->X, item->Y);
  }
}

int32_t THobb_GushItemMrg::FindItem(uint16_t code, uint16_t value, int32_t x, int32_t y,
                                    uint8_t grade) const {
  for (int32_t i = 0; i < Count; ++i) {
    const THobb_GushItem* item = Items[static_cast<size_t>(i)].get();
    if (item && item->Active && item->ItemCode == code && item->ItemValue == value &&
        item->TargetX == x && item->TargetY == y && item->ItemGrade == grade)
      return i;
  }
  return -1;
}

void THobb_GushItemMrg::RemoveItem(uint16_t code, uint16_t value, int32_t x, int32_t y,
                                   uint8_t grade) {
  const int32_t slot = FindItem(code, value, x, y, grade);
  if (slot >= 0) Release(slot);
}

void THobb_GushItemMrg::Release(int32_t slot) {
  if (slot < 0 || slot >= Count || !Items[static_cast<size_t>(slot)]) return;
  Items[static_cast<size_t>(slot)]->Active = false;
}

void THobb_GushItemMrg::ClearAll() {
  for (auto& item : Items) item.reset();
  Count = 0;
}

THobb_GushItemMrg& THobb_GushItemMrg::EnsureGlobal() {
  if (!qel_GushItemMrg) qel_GushItemMrg = new THobb_GushItemMrg();
  return *qel_GushItemMrg;
}

void THobb_GushItemMrg::FreeGlobal() {
  THobb_GushItemMrg* mrg = qel_GushItemMrg;
  qel_GushItemMrg = nullptr;
  delete mrg;
}

void THobb_GushItemMrg::StepGlobal() {
  if (qel_GushItemMrg && qel_GushItemMrg->Step()) FreeGlobal();
}
