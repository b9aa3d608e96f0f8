#include "features/sea/boat_manager.h"

#include <cmath>
#include <exception>

#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_deck.h"
#include "features/sea/sea_world.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"

TMorv_BoatManager* qel_BoatManager = nullptr;

namespace {

const char* const kFirePictureNames[11] = {"AFire1", "AFire2", "BFire1", "BFire2",
                                           "CFire1", "CFire2", "DFire1", "DFire2",
                                           "DFire3", "DFire4", "DFire5"};

// The maximum hit points of an NPC boat by kind 1..6.
constexpr uint16_t kNpcMaxHp[7] = {0, 500, 1000, 1500, 2000, 2500, 3000};

bool InRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// One boat's update that fails is dropped; the loop goes on with the next.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("boat manager: ") + what + ": " + e.what());
  }
}

void AppendId(std::string& out, int32_t id) {
  lebytes::PutI32(out, id);
}

}  // namespace

TMorv_BoatManager::TMorv_BoatManager() {
  LoadShipItems();
  LoadServerShips();
  LoadFirePictures();
  OpenShipArchives();
}

TMorv_BoatManager::~TMorv_BoatManager() {
  FOwnBoat = nullptr;
  if (qel_BoatManager == this) qel_BoatManager = nullptr;
}

void TMorv_BoatManager::LoadShipItems() {
  FShipItems = LoadShipItemFile();
}

void TMorv_BoatManager::LoadServerShips() {
  FServerShips = LoadServerShipFile();
  FServerShipCount = static_cast<int32_t>(FServerShips.size());
}

void TMorv_BoatManager::LoadFirePictures() {
  // The archive is only read: a missing one must not be created empty.
  const std::string path = qel_SharePath + "pic\\BWFire.mrg";
  if (!plat::FileExists(plat::ResolvePath(path))) return;
  try {
    Tqel_MrgFile archive(path);
    for (size_t i = 0; i < FFirePics.size(); ++i) {
      const int32_t entry = archive.IndexOf(kFirePictureNames[i]);
      if (entry < 0) continue;
      FFirePics[i].LoadFromMrg(archive, entry);
      FFirePics[i].SetKeyColor(0);
      FFirePics[i].SetTransparent(true);
    }
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("boat manager: pic\\BWFire.mrg: ") + e.what());
  }
}

void TMorv_BoatManager::OpenShipArchives() {
  // The effects' two archives stay open while the manager lives; a missing
  // one must not be created empty.
  const auto open = [](const char* file) -> std::unique_ptr<Tqel_MrgFile> {
    const std::string path = qel_SharePath + file;
    if (!plat::FileExists(plat::ResolvePath(path))) return nullptr;
    try {
      return std::make_unique<Tqel_MrgFile>(path);
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("boat manager: ") + file + ": " + e.what());
      return nullptr;
    }
  };
  FShipArchive = open("pic\\MorvShip.mrg");
  FSecondArchive = open("pic\\MorvShip01.mrg");
  if (!FShipArchive) return;
  for (size_t i = 0; i < FRainFrames.size(); ++i)
    LoadKeyedPicture(*FShipArchive, ("rain0" + std::to_string(i + 1)).c_str(), FRainFrames[i]);
}

const Tqel_PlainPic* TMorv_BoatManager::GlowPicture(int group, int frame) const {
  if (group < 1 || group > 3 || frame < 1 || frame > 2) return nullptr;
  const Tqel_PlainPic& p = FFirePics[static_cast<size_t>((group - 1) * 2 + frame - 1)];
  return p.FPixels ? &p : nullptr;
}

int TMorv_BoatManager::IndexOfServerShip(int32_t id) const {
  for (size_t i = 0; i < FServerShips.size(); ++i)
    if (FServerShips[i].Id == id) return static_cast<int>(i);
  return -1;
}

int TMorv_BoatManager::FindFreeBoatSlot() const {
  for (int i = 0; i < kBoatSlots; ++i)
    if (!FBoats[static_cast<size_t>(i)]) return i;
  return -1;
}

int TMorv_BoatManager::FindFreeNpcSlot() const {
  for (int i = 0; i < kNpcBoatSlots; ++i)
    if (!FNpcBoats[static_cast<size_t>(i)]) return i;
  return -1;
}

int TMorv_BoatManager::IndexOfBoat(int32_t id) const {
  const auto it = FBoatSlotOf.find(id);
  return it == FBoatSlotOf.end() ? -1 : it->second;
}

int TMorv_BoatManager::IndexOfNpcBoat(int32_t id) const {
  const auto it = FNpcSlotOf.find(id);
  return it == FNpcSlotOf.end() ? -1 : it->second;
}

TMorv_Boat* TMorv_BoatManager::GetBoat(int slot) const {
  return slot >= 0 && slot < kBoatSlots ? FBoats[static_cast<size_t>(slot)].get() : nullptr;
}

TMorv_NpcBoat* TMorv_BoatManager::GetNpcBoat(int slot) const {
  return slot >= 0 && slot < kNpcBoatSlots ? FNpcBoats[static_cast<size_t>(slot)].get() : nullptr;
}

bool TMorv_BoatManager::IsOwnBoatMoving() const {
  return FOwnBoat && (FOwnBoat->FVelocityX != 0 || FOwnBoat->FVelocityY != 0);
}

std::string TMorv_BoatManager::ListIdsNear(int32_t x, int32_t y) const {
  std::string out;
  for (int i = 0; i < FBoatHighWater; ++i) {
    const TMorv_Boat* b = GetBoat(i);
    if (b && b->FId != FOwnBoatId && InRect(b->FX, b->FY, x - 500, y - 400, x + 500, y + 400))
      AppendId(out, b->FId);
  }
  for (int i = 0; i < FNpcHighWater; ++i) {
    const TMorv_NpcBoat* b = GetNpcBoat(i);
    if (b && InRect(b->FX, b->FY, x - 500, y - 400, x + 500, y + 400)) AppendId(out, b->FId);
  }
  return out;
}

std::string TMorv_BoatManager::ListPlayerBoatIdsNear(int32_t x, int32_t y) const {
  std::string out;
  for (int i = 0; i < FBoatHighWater; ++i) {
    const TMorv_Boat* b = GetBoat(i);
    if (b && InRect(b->FX, b->FY, x - 500, y - 400, x + 500, y + 400)) AppendId(out, b->FId);
  }
  return out;
}

bool TMorv_BoatManager::IsNearView(int32_t x, int32_t y) const {
  const int32_t vx = sea::ViewX(), vy = sea::ViewY();
  return InRect(x, y, vx - 800, vy - 600, vx + 1200, vy + 600);
}

// --- boats

int TMorv_BoatManager::AddBoat(int32_t id, uint8_t kind, const std::string& name, int32_t x,
                               int32_t y, uint16_t hp, uint16_t maxHp) {
  int slot = IndexOfBoat(id);
  if (TMorv_Boat* known = GetBoat(slot)) {
    if (id == FOwnBoatId) {
      FOwnBoat = known;
      known->FHp = hp;
      known->FMaxHp = maxHp;
    } else if (Tqel_Man* man = sea::ManById(id)) {
      man->FBoatID = id;
    }
    return slot;
  }
  std::unique_ptr<TMorv_Boat> boat(TMorv_Boat::Create(kind));
  if (!boat) return -1;
  slot = FindFreeBoatSlot();
  if (slot < 0) return -1;
  if (slot == FBoatHighWater) ++FBoatHighWater;
  boat->FId = id;
  boat->FName = name;
  boat->FX = boat->FDestX = x;
  boat->FY = boat->FDestY = y;
  boat->FShown = 1;
  boat->FHp = hp;
  boat->FMaxHp = maxHp;
  UpdateBoatPicture(*boat, hp, maxHp);
  TMorv_Boat* raw = boat.get();
  FBoats[static_cast<size_t>(slot)] = std::move(boat);
  FBoatSlotOf[id] = slot;
  if (Tqel_Man* man = sea::ManById(id)) man->FBoatID = id;
  if (id == FOwnBoatId) FOwnBoat = raw;
  return slot;
}

int TMorv_BoatManager::AddNpcBoat(int32_t id, uint16_t hp, int32_t x, int32_t y,
                                  int32_t targetId) {
  // Only ids above the NPC base name NPC boats: any other would share its
  // id with a player boat, and replacing it would free that boat.
  if (id <= kNpcBoatIdBase) return -1;
  const int kind = static_cast<int>(static_cast<uint32_t>(id) % 10);
  std::unique_ptr<TMorv_NpcBoat> boat(TMorv_NpcBoat::Create(kind));
  if (!boat) return -1;
  // The same id twice would leave two boats behind one id; the later list
  // replaces the earlier boat.
  if (IndexOfNpcBoat(id) >= 0) RemoveBoat(id);
  const int slot = FindFreeNpcSlot();
  if (slot < 0) return -1;
  if (slot == FNpcHighWater) ++FNpcHighWater;
  const int ship = IndexOfServerShip(id);
  const ServerShipRecord* record = ship >= 0 ? &FServerShips[static_cast<size_t>(ship)] : nullptr;
  boat->FId = id;
  boat->FName = record ? record->Name : std::string();
  boat->FX = x;
  boat->FY = y;
  boat->FShown = 1;
  boat->FHp = hp;
  boat->FMaxHp = kNpcMaxHp[kind];
  boat->FSizeClass = static_cast<uint8_t>((kind + 1) / 2);
  const int32_t homeX = record ? record->HomeX : x, homeY = record ? record->HomeY : y;
  boat->FZoneRect = ClampedSeaRect(homeX, homeY, 850, 600);
  boat->FNearRect = ClampedSeaRect(x, y, 250, 200);
  boat->BuildPatrolAreas();
  boat->FMotion = targetId != 0 ? 1 : 0;
  boat->FTargetId = targetId;
  UpdateNpcBoatPicture(*boat, hp, boat->FMaxHp);
  FNpcBoats[static_cast<size_t>(slot)] = std::move(boat);
  FNpcSlotOf[id] = slot;
  return slot;
}

int TMorv_BoatManager::AddNpcBoatAtHome(int32_t id) {
  const int ship = IndexOfServerShip(id);
  const ServerShipRecord* record = ship >= 0 ? &FServerShips[static_cast<size_t>(ship)] : nullptr;
  const int kind = static_cast<int>(static_cast<uint32_t>(id) % 10);
  const uint16_t maxHp = kind >= 1 && kind <= 6 ? kNpcMaxHp[kind] : 0;
  return AddNpcBoat(id, maxHp, record ? record->HomeX : 0, record ? record->HomeY : 0, 0);
}

void TMorv_BoatManager::FreeBoatSlot(int slot) {
  std::unique_ptr<TMorv_Boat>& b = FBoats[static_cast<size_t>(slot)];
  if (!b) return;
  if (FOwnBoat == b.get()) FOwnBoat = nullptr;
  FBoatSlotOf.erase(b->FId);
  b.reset();
}

void TMorv_BoatManager::FreeNpcSlot(int slot) {
  std::unique_ptr<TMorv_NpcBoat>& b = FNpcBoats[static_cast<size_t>(slot)];
  if (!b) return;
  FNpcSlotOf.erase(b->FId);
  b.reset();
}

void TMorv_BoatManager::LowerBoatHighWater() {
  while (FBoatHighWater > 0 && !FBoats[static_cast<size_t>(FBoatHighWater - 1)]) --FBoatHighWater;
}

void TMorv_BoatManager::LowerNpcHighWater() {
  while (FNpcHighWater > 0 && !FNpcBoats[static_cast<size_t>(FNpcHighWater - 1)]) --FNpcHighWater;
}

void TMorv_BoatManager::RemoveBoat(int32_t id) {
  const int slot = IndexOfBoat(id);
  if (slot >= 0) {
    FreeBoatSlot(slot);
    LowerBoatHighWater();
    return;
  }
  const int npc = IndexOfNpcBoat(id);
  if (npc < 0) return;
  FreeNpcSlot(npc);
  LowerNpcHighWater();
}

void TMorv_BoatManager::ClearBoats() {
  const int32_t roleBoat = sea::RoleBoatId();
  const int keep = roleBoat != 0 ? IndexOfBoat(roleBoat) : -1;
  for (int i = 0; i < FBoatHighWater; ++i)
    if (i != keep) FreeBoatSlot(i);
  if (roleBoat != 0) {
    FOwnBoat = GetBoat(keep);
    FDistanceSailed = 0;
    if (FOnDeck) LeaveDeck();
  }
  for (int i = 0; i < FNpcHighWater; ++i) FreeNpcSlot(i);
  FNpcHighWater = 0;
}

void TMorv_BoatManager::MoveBoat(const TBoatMove& m) {
  const uint32_t now = qel_NowTime;
  if (m.Id > kNpcBoatIdBase) {
    TMorv_NpcBoat* b = GetNpcBoat(IndexOfNpcBoat(m.Id));
    if (!b || b->FMotion == kBoatSunk) return;
    b->FVelocityX = m.VelocityX;
    b->FVelocityY = m.VelocityY;
    b->FX = m.X;
    b->FY = m.Y;
    b->FCourseX = m.CourseX;
    b->FCourseY = m.CourseY;
    b->FMotion = kBoatMoving;
    b->FLastMoveTime = now;
    b->FFacing = m.Facing;
    return;
  }
  TMorv_Boat* b = BoatById(m.Id);
  if (!b || b->FMotion == kBoatSunk) return;
  b->FVelocityX = m.VelocityX;
  b->FVelocityY = m.VelocityY;
  b->FX = b->FDestX = m.X;
  b->FY = b->FDestY = m.Y;
  b->FCourseX = m.CourseX;
  b->FCourseY = m.CourseY;
  b->FMotion = kBoatMoving;
  b->FLastMoveTime = now;
  // A facing byte outside 0..7 would index past the direction tables.
  b->FFacing = m.Facing <= 7 ? m.Facing : b->FFacing;
  if (b == FOwnBoat && qel_CtrlBoat) {
    static constexpr uint8_t kFrames[8] = {1, 8, 7, 6, 5, 4, 3, 2};
    qel_CtrlBoat->FShipFacingFrame = kFrames[b->FFacing];
  }
  if (m.CourseX != 0 && m.CourseY != 0)
    b->FHeading = GetHeadingTo(b->FFacing, m.X, m.Y, m.CourseX, m.CourseY);
}

void TMorv_BoatManager::SetBoatHp(int32_t id, uint16_t hp) {
  if (TMorv_Boat* b = BoatById(id)) {
    b->FHp = hp;
    UpdateBoatPicture(*b, hp, b->FMaxHp);
    if (id == FOwnBoatId && qel_CtrlBoat) qel_CtrlBoat->FDurability = hp;
    return;
  }
  if (TMorv_NpcBoat* n = GetNpcBoat(IndexOfNpcBoat(id))) {
    n->FHp = hp;
    UpdateNpcBoatPicture(*n, hp, n->FMaxHp);
  }
}

void TMorv_BoatManager::SetBoatMotion(int32_t id, uint8_t value) {
  const uint8_t state = value == 1 ? kBoatMoving : kBoatIdle;
  if (TMorv_Boat* b = BoatById(id))
    b->FMotion = state;
  else if (TMorv_NpcBoat* n = GetNpcBoat(IndexOfNpcBoat(id)))
    n->FMotion = state;
}

void TMorv_BoatManager::SinkBoat(int32_t id, int32_t x, int32_t y) {
  const uint32_t now = qel_NowTime;
  if (TMorv_Boat* b = BoatById(id)) {
    b->FX = x;
    b->FY = y + 70;
    b->FFrame = 0;
    b->FFrameCount = 1;
    b->FMotion = kBoatSunk;
    b->FLastMoveTime = now;
    UpdateBoatPicture(*b, 65535, b->FMaxHp);
    ReleaseNpcChaser(id);
    return;
  }
  if (TMorv_NpcBoat* n = GetNpcBoat(IndexOfNpcBoat(id))) {
    n->FX = x;
    n->FY = y + 70;
    n->FFrame = 0;
    n->FFrameCount = 1;
    n->FMotion = kBoatSunk;
    n->FLastMoveTime = n->FSinkTime = now;
    UpdateNpcBoatPicture(*n, 65535, n->FMaxHp);
  }
}

void TMorv_BoatManager::SetNpcBoatTarget(int32_t npcId, int32_t targetId) {
  TMorv_NpcBoat* n = GetNpcBoat(IndexOfNpcBoat(npcId));
  if (!n || n->FMotion == kBoatSunk) return;
  n->FTargetId = targetId;
  n->FMotion = kBoatMoving;
}

namespace {

constexpr int32_t kWreck = 41095, kWreckLarge = 41094;

bool IsWreck(int32_t picture) {
  return picture == kWreck || picture == kWreckLarge;
}

// The picture by hit points; false when the kind keeps its own (kind 7).
bool BoatPictureFor(uint8_t kind, uint16_t hp, uint16_t maxHp, int32_t& picture, bool& damaged) {
  damaged = false;
  if (hp == 65535) {
    if ((kind >= 1 && kind <= 4) || kind == 8) picture = kWreck;
    else if (kind == 5 || kind == 6) picture = kWreckLarge;
    else return false;
    return true;
  }
  const float ratio = static_cast<float>(hp) / static_cast<float>(maxHp);
  // Compared with 0.3 in double precision: exactly 30 % (0.3f lies just
  // above it) still counts as intact.
  damaged = !(static_cast<double>(ratio) > 0.3);
  static constexpr int32_t kIntact[9] = {0, 20601, 20602, 20603, 20604, 20605, 20606, 0, 20601};
  static constexpr int32_t kDamaged[9] = {0, 20609, 20609, 20608, 20608, 20607, 20607, 0, 20609};
  if (kind == 0 || kind > 8 || kind == 7) return false;
  picture = damaged ? kDamaged[kind] : kIntact[kind];
  return true;
}

}  // namespace

void TMorv_BoatManager::UpdateBoatPicture(TMorv_Boat& boat, uint16_t hp, uint16_t maxHp) {
  if (IsWreck(boat.FPicture) || maxHp == 0) return;
  bool damaged = false;
  int32_t picture = boat.FPicture;
  const bool changes = BoatPictureFor(boat.FKind, hp, maxHp, picture, damaged);
  if (hp == 65535) {
    boat.FFacing = 0;
    boat.FFrame = 0;
    boat.FFrameCount = 0;
    if (changes) boat.FPicture = picture;
    return;
  }
  if (changes) boat.FPicture = picture;
  if (boat.FId != FOwnBoatId) return;
  if (damaged) {
    FOwnBoatBurning = true;
    // On deck the fire breaks out at once.
    if (FOnDeck && !FDeckFlamesCreated) CreateBoatFires();
  } else {
    if (FOwnBoatBurning) FreeBoatFires();
    FOwnBoatBurning = false;
    FDeckFlamesCreated = false;
  }
}

void TMorv_BoatManager::UpdateNpcBoatPicture(TMorv_NpcBoat& boat, uint16_t hp, uint16_t maxHp) {
  if (IsWreck(boat.FPicture) || maxHp == 0) return;
  bool damaged = false;
  int32_t picture = boat.FPicture;
  const bool changes = BoatPictureFor(boat.FKind, hp, maxHp, picture, damaged);
  if (hp == 65535) {
    boat.FFacing = 0;
    boat.FFrame = 0;
    boat.FFrameCount = 0;
  }
  if (changes) boat.FPicture = picture;
}

void TMorv_BoatManager::PlaceOwnBoatAtRole() {
  Tqel_Man* own = sea::OwnMan();
  TMorv_Boat* b = BoatById(sea::RoleBoatId());
  if (b && own) {
    b->FMotion = kBoatMoving;
    b->FX = b->FDestX = own->GetX();
    b->FY = b->FDestY = own->GetY();
  }
  if (own) own->FBoatID = FOwnBoatId;
  FSeaAreaName = GetSeaAreaName(sea::CurrentMap());
  // A gun loaded on the last map is not ready on this one.
  if (qel_CtrlBoat) qel_CtrlBoat->FGunBusy = false;
}

void TMorv_BoatManager::SteerOwnBoat(int32_t x, int32_t y) {
  if (!FOwnBoat || FOwnBoatId != sea::OwnId()) return;
  FOwnBoat->SteerTo(x, y);
  if (!qel_CtrlBoat) return;
  qel_CtrlBoat->FSteerRequestPending = false;
  if (FDistanceSailed >= 800) return;
  const double dx = static_cast<double>(x) - qel_CtrlBoat->FLastSteerX;
  const double dy = static_cast<double>(y) - qel_CtrlBoat->FLastSteerY;
  const double step = std::sqrt(dx * dx + dy * dy);
  qel_CtrlBoat->FLastSteerX = x;
  qel_CtrlBoat->FLastSteerY = y;
  if (!std::isfinite(step)) return;
  FDistanceSailed = static_cast<float>(std::min(800.0, double{FDistanceSailed} + step));
}

void TMorv_BoatManager::ClearCrewBoatIds() {
  if (!qel_CtrlBoat) return;
  for (int s = 1; s <= 7; ++s)
    if (Tqel_Man* man = sea::ManById(qel_CtrlBoat->FCrew[static_cast<size_t>(s)].Id))
      man->FBoatID = 0;
}

void TMorv_BoatManager::LeaveBoat() {
  if (FOnDeck) LeaveDeck();
  FSailing = false;
  if (qel_CtrlBoat) {
    ClearCrewBoatIds();
    TMorv_CtrlBoat::ClosePanel();
  }
  RemoveBoat(FOwnBoatId);
  FOwnBoatId = 0;
  FOwnBoat = nullptr;
  sea::SetRoleAndOwnBoatId(0);
}

void TMorv_BoatManager::SendDeckWalk(int32_t x, int32_t y) {
  std::string body;
  lebytes::PutU16(body, static_cast<uint16_t>(x));
  lebytes::PutU16(body, static_cast<uint16_t>(y));
  sea::SendShip(46, body);
}

void TMorv_BoatManager::OnSetSailAnswer(bool ok) {
  if (!ok) return sea::SendShip(18, std::string(1, '\x02'));
  if (qel_CtrlBoat) {
    const std::string posts = qel_CtrlBoat->BuildCaptainPosts();
    if (!posts.empty()) sea::SendShip(15, posts);
  }
  sea::SendShip(18, std::string(1, '\x01'));
}

// --- per frame

void TMorv_BoatManager::Tick() {
  for (int i = 0; i < FBoatHighWater; ++i)
    if (TMorv_Boat* b = GetBoat(i)) Guarded("boat", [b] { b->Tick(); });
  TickShots();
  for (int i = 0; i < FNpcHighWater; ++i) {
    TMorv_NpcBoat* n = GetNpcBoat(i);
    if (!n) continue;
    if (n->FGone) {
      RemoveBoat(n->FId);
      continue;
    }
    Guarded("NPC boat", [n] { n->Tick(); });
  }
  FZone->Tick();
  if (FHitEffectsActive) {
    for (int i = 0; i < FAmmuFireHighWater; ++i) {
      auto& f = FAmmuFires[static_cast<size_t>(i)];
      if (f && f->FDone) f.reset();
    }
  }
  TickShakeAndRain();
  if (FOnDeck) TickDeckExit();
  const uint32_t now = qel_NowTime;
  if (FOwnBoat && sea::RoleBoatId() != 0 && FOwnBoatId == sea::OwnId() && FOwnBoat->FKind != 7 &&
      now - FLastZoneCheckTime > 4000) {
    CheckNpcZones();
    MarkTargetsInZone();
    FLastZoneCheckTime = now;
  }
}

template <class FBoat, class FNpc>
void TMorv_BoatManager::ForBoatsInView(int32_t viewX, int32_t viewY, FBoat onBoat,
                                       FNpc onNpc) const {
  const int32_t l = viewX - 150, t = viewY, r = viewX + 950, btm = viewY + 740;
  for (int i = 0; i < FBoatHighWater; ++i) {
    TMorv_Boat* b = GetBoat(i);
    if (b && b->FShown && InRect(b->FX, b->FY, l, t, r, btm)) onBoat(*b);
  }
  for (int i = 0; i < FNpcHighWater; ++i) {
    TMorv_NpcBoat* n = GetNpcBoat(i);
    if (n && InRect(n->FX, n->FY, l, t, r, btm)) onNpc(*n);
  }
}

void TMorv_BoatManager::AddBoatsToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  ForBoatsInView(
      viewX, viewY, [](TMorv_Boat& b) { qel_MapCtrl->AddDrawItem(&b, 0, b.FX, b.FY); },
      [](TMorv_NpcBoat& n) { qel_MapCtrl->AddDrawItem(&n, 0, n.FX, n.FY); });
  if (sea::CurrentMap() == kSeaZoneMap) FZone->AddToDrawList(viewX, viewY);
}

void TMorv_BoatManager::SetBoatSides(int32_t id, uint8_t side) {
  if (TMorv_Boat* b = BoatById(id)) b->FSide = side;
}

void TMorv_BoatManager::SetBoatsInFort(int32_t id, uint8_t value) {
  TMorv_Boat* b = BoatById(id);
  if (!b) return;
  if (value == 1) b->FInFort = 1;
  else if (value == 2) b->FInFort = 0;
}

void TMorv_BoatManager::DrawBoatNames(int32_t viewX, int32_t viewY) {
  ForBoatsInView(
      viewX, viewY, [=](TMorv_Boat& b) { b.DrawName(viewX, viewY); },
      [=](TMorv_NpcBoat& n) { n.DrawName(viewX, viewY); });
}

TMorv_BoatManager& EnsureBoatManager() {
  if (!qel_BoatManager) qel_BoatManager = new TMorv_BoatManager();
  return *qel_BoatManager;
}

void FreeBoatManager() {
  TMorv_BoatManager* m = qel_BoatManager;
  qel_BoatManager = nullptr;
  delete m;
}
