#include "features/sea/ammu_manager.h"

#include <cmath>
#include <exception>

#include "features/sea/sea_shot.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_AmmuManager* qel_AmmuManager = nullptr;

namespace {

using TSpeedRow = std::array<int32_t, 31>;

// Fills row[from..] with first, first + step, ... for count values.
int Run(TSpeedRow& row, int from, int32_t first, int32_t step, int count) {
  for (int i = 0; i < count; ++i) row[static_cast<size_t>(from + i)] = first + step * i;
  return from + count;
}

int List(TSpeedRow& row, int from, std::initializer_list<int32_t> values) {
  for (int32_t v : values) row[static_cast<size_t>(from++)] = v;
  return from;
}

const std::array<TSpeedRow, 12>& ThrowSpeeds() {
  static const std::array<TSpeedRow, 12> table = [] {
    std::array<TSpeedRow, 12> t{};
    Run(t[0], 0, 840, 2, 31);
    List(t[1], Run(t[1], 0, 680, 10, 23), {913, 926, 939, 952, 965, 978, 991, 1020});
    List(t[2], 0, {600, 625, 650, 675, 690, 720, 745, 775, 790, 805, 820, 830, 837, 843, 849, 855,
                   861, 867, 873, 879, 885, 891, 897, 903, 909, 915, 921, 927, 942, 957, 972});
    t[3] = t[2];
    List(t[4], Run(t[4], List(t[4], 0, {600, 620, 640, 660, 680}), 695, 15, 25), {1075});
    List(t[5], Run(t[5], 0, 600, 15, 14),
         {815, 830, 845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1035, 1060, 1100, 1120, 1140});
    Run(t[6], 0, 540, 8, 31);
    Run(t[7], Run(t[7], List(t[7], 0, {600, 610, 620}), 635, 15, 17), 890, 20, 11);
    List(t[8], Run(t[8], List(t[8], Run(t[8], 0, 580, 15, 11), {750, 770, 790, 810}), 825, 15, 12),
         {1005, 1025, 1045, 1065});
    List(t[9], Run(t[9], 0, 580, 15, 30), {1020});
    List(t[10], Run(t[10], Run(t[10], 0, 620, 15, 14), 825, 10, 10),
         {930, 945, 960, 975, 990, 1005, 1020});
    Run(t[11], 0, 740, 10, 31);
    return t;
  }();
  return table;
}

// One field of three characters, spaces trimmed, as 0..65535.
bool ReadField(const std::string& text, uint16_t& out) {
  size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  if (a == b) return false;
  uint32_t v = 0;
  for (size_t i = a; i < b; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  if (v > 65535) return false;
  out = static_cast<uint16_t>(v);
  return true;
}

}  // namespace

int32_t ThrowSpeed(int sector, int32_t elevation) {
  if (sector < 0 || sector > 11 || elevation < 15 || elevation > 45) return 0;
  return ThrowSpeeds()[static_cast<size_t>(sector)][static_cast<size_t>(elevation - 15)];
}

bool ParseSnowTable(const std::string& bytes, TSnowTable& table) {
  if (bytes.size() % kSnowRecordSize != 0 || bytes.size() / kSnowRecordSize > kSnowHeadings)
    return false;
  TSnowTable read{};
  for (size_t r = 0; r < bytes.size() / kSnowRecordSize; ++r) {
    const char* rec = bytes.data() + r * kSnowRecordSize;
    // The record's own text: its length byte, then at most 123 characters.
    const size_t length = std::min<size_t>(static_cast<uint8_t>(rec[0]), kSnowRecordSize - 1);
    const std::string text(rec + 1, length);
    for (size_t k = 0; k < 31; ++k) {
      const size_t at = 4 * k;
      if (at >= text.size()) return false;
      if (!ReadField(text.substr(at, 3), read[r][k])) return false;
    }
  }
  table = read;
  return true;
}

TMorv_AmmuManager::TMorv_AmmuManager() { BuildNegSinTable(); }

TMorv_AmmuManager::~TMorv_AmmuManager() {
  if (qel_AmmuManager == this) qel_AmmuManager = nullptr;
}

bool TMorv_AmmuManager::LoadSnowTable() {
  const std::string path = plat::ResolvePath(qel_SharePath + "dat\\snowlen.dat");
  if (!plat::FileExists(path)) return true;
  std::string bytes;
  if (!plat::ReadWholeFile(path, bytes)) return false;
  if (!ParseSnowTable(bytes, FSnowTable)) {
    WriteErrorLogLine("shot manager: dat\\snowlen.dat is damaged");
    return false;
  }
  return true;
}

int TMorv_AmmuManager::FindFreeShotSlot() const {
  for (int i = 0; i < kAmmuShotSlots; ++i)
    if (!FShots[static_cast<size_t>(i)]) return i;
  return -1;
}

int TMorv_AmmuManager::FindFreeFireSlot() const {
  for (int i = 0; i < kAmmuEffectSlots; ++i)
    if (!FFires[static_cast<size_t>(i)]) return i;
  return -1;
}

TMorv_Ammunition* TMorv_AmmuManager::GetShot(int slot) const {
  return slot >= 0 && slot < kAmmuShotSlots ? FShots[static_cast<size_t>(slot)].get() : nullptr;
}

TMorv_AmmuFire* TMorv_AmmuManager::GetFire(int slot) const {
  return slot >= 0 && slot < kAmmuEffectSlots ? FFires[static_cast<size_t>(slot)].get() : nullptr;
}

int TMorv_AmmuManager::AddShot(int32_t serial, uint8_t kind, int32_t elevation, int32_t x0,
                               int32_t y0, int32_t x1, int32_t y1, bool ownShot, bool fromNpc,
                               uint8_t gunClass, uint8_t reportKind) {
  const int slot = FindFreeShotSlot();
  if (slot < 0) return -1;
  auto shot = std::make_unique<TMorv_Ammunition>();
  if (!shot->Create(kind, elevation, x0, y0, x1, y1, gunClass)) return -1;
  shot->FSerial = serial;
  shot->FState = kShotBallistic;
  shot->FOwnShot = ownShot;
  shot->FFromNpc = fromNpc;
  shot->FReportKind = reportKind;
  FShots[static_cast<size_t>(slot)] = std::move(shot);
  ++FShotCount;
  if (slot >= FShotHighWater) FShotHighWater = slot + 1;
  return slot;
}

void TMorv_AmmuManager::AddLobShot(int32_t serial, uint8_t kind, int32_t elevation, int32_t x0,
                                   int32_t y0, int32_t x1, int32_t y1, bool ownShot, bool fromNpc,
                                   uint8_t gunClass) {
  const int slot = AddShot(serial, kind, elevation, x0, y0, x1, y1, ownShot, fromNpc, gunClass, 0);
  if (slot >= 0) FShots[static_cast<size_t>(slot)]->FState = kShotLobbed;
}

int TMorv_AmmuManager::AddFire(int32_t serial, uint8_t kind, int32_t x, int32_t y, int32_t manId,
                               uint8_t) {
  const int slot = FindFreeFireSlot();
  if (slot < 0) return -1;
  auto fire = std::make_unique<TMorv_AmmuFire>();
  if (!fire->Create(kind)) return -1;
  fire->FSerial = serial;
  if (manId == 0) {
    fire->FX = x;
    fire->FY = y;
  } else {
    fire->FAttachedSlot = qel_Mans ? qel_Mans->IndexOfMan(manId) : -1;
    if (fire->FAttachedSlot >= 0) {
      fire->FX = x;
      fire->FY = y;
    }
  }
  FFires[static_cast<size_t>(slot)] = std::move(fire);
  ++FEffectCount;
  if (slot >= FEffectHighWater) FEffectHighWater = slot + 1;
  FEffectsPresent = true;
  return slot;
}

void TMorv_AmmuManager::RemoveShots(int32_t serial) {
  int top = -1;
  for (int i = 0; i < FShotHighWater; ++i) {
    auto& s = FShots[static_cast<size_t>(i)];
    if (s && s->FSerial == serial) {
      s.reset();
      --FShotCount;
    }
    if (s) top = i;
  }
  if (top >= 0) FShotHighWater = top + 1;
}

void TMorv_AmmuManager::RemoveFires(int32_t serial) {
  int top = -1;
  for (int i = 0; i < FEffectHighWater; ++i) {
    auto& f = FFires[static_cast<size_t>(i)];
    if (f && f->FSerial == serial) {
      f.reset();
      --FEffectCount;
    }
    if (f) top = i;
  }
  if (top >= 0) FEffectHighWater = top + 1;
}

std::string TMorv_AmmuManager::GetManIdAt(int32_t x, int32_t y) const {
  int32_t found = 0;
  if (qel_Mans) {
    // The men on the screen, in slot order (at most 255), the first whose
    // body point lies in the box round the point; not the nearest.
    const int32_t vx = sea::ViewX(), vy = sea::ViewY();
    int seen = 0;
    for (int i = 0; i < qel_Mans->FManCount && seen < 255 && found == 0; ++i) {
      const Tqel_Man* man = qel_Mans->GetMan(i);
      if (!man || man->FRoleID == 0) continue;
      const int32_t mx = man->GetX(), my = man->GetY();
      if (mx < vx || mx >= vx + 800 || my < vy || my >= vy + 600) continue;
      ++seen;
      const int32_t px = mx + 5, py = my - 40;
      if (px >= x - 100 && px <= x + 100 && py >= y - 100 && py <= y + 100) found = man->FRoleID;
    }
  }
  std::string out;
  lebytes::PutI32(out, found);
  return out;
}

int32_t TMorv_AmmuManager::ChooseThrowElevation(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
  const uint8_t d = GetDir8(x0, y0, x1, y1);
  if (d == 0) {
    y0 -= 50;
  } else if (d <= 3) {
    x0 -= 30;
    y0 -= 25;
  } else if (d == 4) {
    y0 += 10;
  } else {
    x0 += 30;
    y0 -= 25;
  }
  const double dx = static_cast<double>(x0) - x1, dy = static_cast<double>(y0) - y1;
  const double dist = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  const auto& row = FSnowTable[GetHeadingTo(d, x0, y0, x1, y1) % kSnowHeadings];
  int32_t result = -1;
  for (int i = 0; i < 30; ++i)
    if (row[static_cast<size_t>(i)] <= dist && dist < row[static_cast<size_t>(i + 1)]) {
      result = i + 15;
      break;
    }
  if (dist >= row[30]) result = 45;
  else if (dist < row[0]) result = 15;
  return result;
}

bool TMorv_AmmuManager::HandleSnowThrow(const std::string& body) {
  if (body.size() < 10) return false;
  const int32_t thrower = lebytes::I32(lebytes::Bytes(body), 0);
  if (thrower < 0) return false;
  const uint16_t serial = lebytes::U16(lebytes::Bytes(body), 4);
  const int32_t tx = lebytes::U16(lebytes::Bytes(body), 6), ty = lebytes::U16(lebytes::Bytes(body), 8);
  const bool own = thrower != 0 && thrower == sea::OwnId();
  // The own snowball leaves the bag as soon as it is thrown.
  if (own && qel_Role1) qel_Role1->RemoveItem(58107, 0, 200, 0);
  Tqel_Man* man = sea::ManById(thrower);
  if (!man) return false;
  // The thrower turns to the target and plays his throw. The men keep no
  // action lock of their own, so every thrower in view plays it.
  man->TurnAndAct(tx, ty);
  const int32_t x0 = man->GetX() - 5, y0 = man->GetY() - 40;
  const int32_t a = ChooseThrowElevation(x0, y0, tx, ty);
  if (a < 15 || a > 45) return false;
  return AddShot(serial, 11, a, x0, y0, tx, ty, false, false, 4, own ? 1 : 0) >= 0;
}

bool TMorv_AmmuManager::HandleSnowHit(const std::string& body) {
  if (body.size() < 10) return false;
  const uint16_t serial = lebytes::U16(lebytes::Bytes(body), 0);
  const uint16_t wx = lebytes::U16(lebytes::Bytes(body), 2), wy = lebytes::U16(lebytes::Bytes(body), 4);
  const int32_t hit = lebytes::I32(lebytes::Bytes(body), 6);
  if (wx < 30000 || wy < 30000 || hit < 0) return false;
  const int32_t x = wx - 30000, y = wy - 30000;
  if (hit == 0) return AddFire(serial, 11, x - 50, y - 50, 0, 0) >= 0;
  return AddFire(serial, 12, x - 30, y - 30, hit, 0) >= 0;
}

void TMorv_AmmuManager::TickShots() {
  for (int i = 0; i < FShotHighWater; ++i) {
    TMorv_Ammunition* s = FShots[static_cast<size_t>(i)].get();
    if (!s) continue;
    bool landed = false;
    try {
      landed = s->Tick();
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("shot manager: shot: ") + e.what());
      landed = true;
    }
    // A landed snowball goes with every other of its serial; the lobbed
    // balls stay landed in their slots until the manager goes.
    if (landed && (s->FKind == 11 || s->FKind == 12)) RemoveShots(s->FSerial);
  }
}

void TMorv_AmmuManager::DrawShots() const {
  for (int i = 0; i < FShotHighWater; ++i)
    if (const TMorv_Ammunition* s = GetShot(i)) s->Draw();
}

void TMorv_AmmuManager::DrawFires(int32_t viewLeft, int32_t viewTop) {
  bool any = false;
  for (int i = 0; i < FEffectHighWater; ++i)
    if (TMorv_AmmuFire* f = GetFire(i)) {
      any = true;
      f->DrawOnScreen(viewLeft, viewTop);
    }
  if (!any) FEffectsPresent = false;
}

void TMorv_AmmuManager::DrawFiresIfAny(int32_t viewLeft, int32_t viewTop) {
  if (FEffectsPresent) DrawFires(viewLeft, viewTop);
}

TMorv_AmmuManager* EnsureAmmuManager() {
  if (qel_AmmuManager) return qel_AmmuManager;
  auto m = std::make_unique<TMorv_AmmuManager>();
  if (!m->LoadSnowTable()) return nullptr;
  qel_AmmuManager = m.release();
  return qel_AmmuManager;
}

void FreeAmmuManager() {
  TMorv_AmmuManager* m = qel_AmmuManager;
  qel_AmmuManager = nullptr;
  delete m;
}

void HandleSnowMessage(uint8_t sub, const std::string& rest) {
  TMorv_AmmuManager* m = EnsureAmmuManager();
  if (!m) return;
  if (sub == 160)
    m->HandleSnowThrow(rest);
  else if (sub == 161)
    m->HandleSnowHit(rest);
}
