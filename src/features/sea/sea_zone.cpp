#include "features/sea/sea_zone.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "app/shell/game_set.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_effects.h"
#include "features/sea/sea_world.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sound/sound_form.h"
#include "graphics/sprites/mainrole.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"

namespace {

struct TZoneKindInfo {
  uint8_t Kind;
  const char* Name;
  int32_t MaxHp;
  int32_t Sprite;
  bool Numbers;
};
constexpr TZoneKindInfo kZoneKinds[] = {
    {kZoneBanner, "总坛标志", 50000, 0, false},     {kZoneGate, "水闸门", 10000, 41195, true},
    {kZoneFort, "炮台碉堡", 5000, 41201, true},     {kZoneBattery, "炮台", 2000, 41200, true},
    {kZoneBigMine, "大水雷", 0, 41193, false},      {kZoneSmallMine, "小水雷", 0, 41194, false},
};

constexpr int32_t kZoneRise[22] = {0, 0, 0, 0, 0, 5, 15, 25, 35, 45, 50, 45, 35, 25, 15, 5, 10, 20, 25, 20, 10, 0};
constexpr uint32_t kNumbersShownMs = 2000;
constexpr uint8_t kOptionPictureDigits = 95;

// A run of blocked tiles in a gate's 12 x 11 block: rows and columns
// inclusive.
struct TGateTileRun {
  uint8_t State, RowFirst, RowLast, ColFirst, ColLast;
};
constexpr TGateTileRun kGateWater[] = {
    {0, 1, 1, 1, 1},   {0, 2, 4, 0, 2},   {0, 5, 5, 1, 2},   {0, 7, 9, 9, 11},
    {1, 0, 0, 0, 1},   {1, 1, 2, 0, 3},   {1, 3, 3, 0, 4},   {1, 4, 4, 0, 6},
    {1, 5, 5, 2, 10},  {1, 6, 6, 4, 11},  {1, 7, 7, 6, 11},  {1, 8, 8, 7, 11},
    {1, 9, 9, 9, 11},  {2, 0, 0, 0, 2},   {2, 1, 3, 0, 4},   {2, 4, 4, 0, 4},
    {2, 4, 4, 10, 11}, {2, 5, 5, 1, 3},   {2, 5, 5, 10, 11}, {2, 6, 6, 10, 11},
    {2, 7, 9, 9, 11},
};
constexpr int32_t kGateBlockColumns = 12, kGateBlockRows = 11;

std::string StoredZoneData;

TMorv_Boat* ZoneOwnBoat() {
  return qel_BoatManager ? qel_BoatManager->FOwnBoat : nullptr;
}

uint8_t ZoneOwnSide() {
  const TMorv_Boat* own = ZoneOwnBoat();
  return own ? own->FSide : 0;
}

// The own boat on the defending side (0, 1) may pass a whole gate.
uint8_t GateStateForSide(uint8_t side) {
  return side < 2 ? 2 : 1;
}

void ZoneSound(const char* sound) {
  PlaySoundEffect(sound, true);
}

}  // namespace

// --- records

bool ReadSeaZoneRecord(const std::string& data, size_t at, TSeaZoneRecord& out) {
  if (at > data.size() || data.size() - at < kSeaZoneRecordSize) return false;
  const auto* p = lebytes::Bytes(data);
  out.Kind = p[at];
  out.X = lebytes::U16(p, at + 1);
  out.Y = lebytes::U16(p, at + 3);
  out.Hp = lebytes::I32(p, at + 5);
  return true;
}

std::string SeaZoneRecordBytes(const TSeaZoneRecord& r) {
  std::string s(kSeaZoneRecordSize, '\0');
  s[0] = static_cast<char>(r.Kind);
  s[1] = static_cast<char>(r.X & 0xFF);
  s[2] = static_cast<char>(r.X >> 8);
  s[3] = static_cast<char>(r.Y & 0xFF);
  s[4] = static_cast<char>(r.Y >> 8);
  const auto hp = static_cast<uint32_t>(r.Hp);
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(5 + i)] = static_cast<char>((hp >> (8 * i)) & 0xFF);
  return s;
}

const TSeaPolygon& GateHitArea(int gate) {
  static const TSeaPolygon one({{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}});
  static const TSeaPolygon two({{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}});
  return gate == 1 ? one : two;
}

const TSeaPolygon& SeaZoneMarkArea() {
  static const TSeaPolygon hexagon(
      {{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}});
  return hexagon;
}

// --- rising numbers

int32_t TVOLM_HitNumJump::Rise(int32_t step) {
  return kZoneRise[std::clamp(step, 0, 21)];
}

void TVOLM_HitNumJump::Show(int32_t value, int32_t x, int32_t y) {
  value = std::clamp(value, 0, 999999);
  FValue = value;
  FFinished = false;
  FStartTime = 0;
  FDigitCount = static_cast<uint8_t>(std::to_string(value).size());
  for (int b = 0; b < 6; ++b) {
    TVOLM_SingleNumJump& d = FDigits[static_cast<size_t>(b)];
    d.X = x + 60 - 15 * b;
    d.Y = y;
    d.Digit = static_cast<uint8_t>(value % 10);
    d.Step = b;
    value /= 10;
  }
}

void TVOLM_HitNumJump::Tick(int32_t viewLeft, int32_t viewTop, const Tqel_Mem8bit* digits) {
  if (FFinished) return;
  const uint32_t now = qel_NowTime;
  if (FStartTime == 0) {
    // A clock that reads 0 would start the display again at every frame.
    FStartTime = now == 0 ? 1 : now;
  } else if (now - FStartTime > kNumbersShownMs) {
    FFinished = true;
    return;
  }
  const bool pictures = digits && digits->FPixels && qel_GameSet &&
                        qel_GameSet->Option(kOptionPictureDigits) != 0;
  for (int b = FDigitCount - 1; b >= 0; --b) {
    TVOLM_SingleNumJump& d = FDigits[static_cast<size_t>(b)];
    const int32_t x = d.X - viewLeft, y = d.Y - viewTop - Rise(d.Step);
    if (pictures) {
      const TRect cell{0, 30 + 15 * d.Digit, 15, 45 + 15 * d.Digit};
      DrawSourceRect(qel_FrameBuffer, x, y, *digits, cell, Keying::On);
    } else if (qel_Chinese) {
      qel_Chinese->DrawTextToPic(x, y, 0, 0xF800, 0, 468, 15, std::string(1, char('0' + d.Digit)),
                                 qel_FrameBuffer, true);
    }
    if (d.Step < 21) ++d.Step;
  }
}

// --- one facility

Tquov_SeaZoneEqu::Tquov_SeaZoneEqu() : Tqel_MapObject(TMapObjectClass::SeaFacility) {}
Tquov_SeaZoneEqu::~Tquov_SeaZoneEqu() = default;

void Tquov_SeaZoneEqu::SetKind(uint8_t kind) {
  FRecord.Kind = kind;
  // A zone load names up to 1000 facilities: each kind's name is converted
  // once.
  static const std::array<std::string, std::size(kZoneKinds)> names = [] {
    std::array<std::string, std::size(kZoneKinds)> gbk;
    for (size_t i = 0; i < gbk.size(); ++i) gbk[i] = plat::Utf8ToGbk(kZoneKinds[i].Name);
    return gbk;
  }();
  for (size_t i = 0; i < std::size(kZoneKinds); ++i) {
    const TZoneKindInfo& k = kZoneKinds[i];
    if (k.Kind != kind) continue;
    FMaxHp = k.MaxHp;
    FName = names[i];
    FSprite = k.Sprite;
    if (k.Numbers) FNumbers = std::make_unique<TVOLM_HitNumJump>();
    return;
  }
}

void Tquov_SeaZoneEqu::BuildGateRegion(int gate) {
  if (gate == 1 || gate == 2) FGate = gate;
}

void Tquov_SeaZoneEqu::Tick() {
  const uint32_t now = qel_NowTime;
  if (now - FLastFrameTime > static_cast<uint32_t>(FFrameInterval)) {
    FFrame = static_cast<uint8_t>(FFrame >= 7 ? 0 : FFrame + 1);
    FLastFrameTime = now;
  }
}

void Tquov_SeaZoneEqu::Draw(int32_t viewLeft, int32_t viewTop) {
  const bool mine = FSprite == 41193 || FSprite == 41194;
  if (mine && ZoneOwnSide() == 2) return;
  if (sea::SceneKind() != 0) return;
  if (FSprite != 0 && qel_MainRole)
    qel_MainRole->DrawNpc(FRecord.X - viewLeft, FRecord.Y - viewTop, this, FSprite, mine ? 1 : 3, 0,
                          FFrame, qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
  if (FRecord.Kind != kZoneBigMine && FRecord.Kind != kZoneSmallMine && FNumbers &&
      !FNumbers->FFinished)
    FNumbers->Tick(viewLeft, viewTop, qel_BoatManager ? qel_BoatManager->Zone().DigitPicture() : nullptr);
}

void Tquov_SeaZoneEqu::RequestEnter() {
  TMorv_Boat* own = ZoneOwnBoat();
  if (!own || own->FHp == 0 || own->FKind == 8 || FRecord.Kind != kZoneFort || own->FSide >= 2 ||
      own->FInFort != 0)
    return;
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub67(sea::OwnId(), static_cast<uint16_t>(FNumber));
  own->FFortAsked = static_cast<uint16_t>(FNumber);
}

int32_t Tquov_SeaZoneEqu::UpdateSprite(uint8_t kind, int32_t hp, int32_t current) {
  switch (kind) {
    case kZoneGate:
      return hp >= 7000 ? 41195 : hp > 0 ? 41197 : 41199;
    case kZoneFort:
      return hp >= 4000 ? 41201 : hp > 0 ? 41202 : 41203;
    case kZoneBattery:
      return hp <= 0 ? 0 : current;
    case kZoneBigMine:
    case kZoneSmallMine:
      return hp == 0 ? 0 : current;
    default:
      return current;
  }
}

// --- the zone

TSeaZone::TSeaZone() = default;
TSeaZone::~TSeaZone() = default;

Tquov_SeaZoneEqu* TSeaZone::Facility(int32_t index) const {
  return index >= 0 && index < FCount ? FFacilities[static_cast<size_t>(index)].get() : nullptr;
}

void TSeaZone::Load(const std::string& data, uint8_t ownSide) {
  if (data.size() < 2) return;
  const uint16_t count = lebytes::U16(lebytes::Bytes(data), 0);
  if (count == 0) return;
  // The window manager forgets a hovered facility as it goes: each old one
  // as its place is filled again, the places past the new list after them.
  // Replacing them one by one lets each freed facility's memory serve the
  // next one.
  FCount = 0;
  const int32_t wanted = std::min<int32_t>(count, kSeaZoneFacilitySlots);
  TSeaZoneRecord r;
  for (int32_t i = 0; i < wanted; ++i) {
    if (!ReadSeaZoneRecord(data, 2 + kSeaZoneRecordSize * static_cast<size_t>(i), r)) break;
    auto f = std::make_unique<Tquov_SeaZoneEqu>();
    f->FRecord = r;
    f->SetKind(r.Kind);
    f->FNumber = static_cast<int16_t>(i + 1);
    if (r.Kind == kZoneGate && (r.X == kGate1X || r.X == kGate2X)) {
      f->BuildGateRegion(r.X == kGate1X ? 1 : 2);
      SetGateWater(GateStateForSide(ownSide), r.X, r.Y);
    }
    FFacilities[static_cast<size_t>(i)] = std::move(f);
    ++FCount;
  }
  for (size_t i = static_cast<size_t>(FCount); i < FFacilities.size(); ++i) FFacilities[i].reset();
  FMark = std::make_unique<Tquov_SeaZoneMark>();
  FLoaded = true;
}

void TSeaZone::AddFacilityEffect(int32_t index, uint8_t kind, int slot, int32_t x, int32_t y) {
  Tquov_SeaZoneEqu* f = Facility(index);
  if (!f || slot < 0 || slot > 1) return;
  auto effect = std::make_unique<TMorv_AmmuFire>();
  effect->Create(kind);
  effect->FX = x;
  effect->FY = y;
  effect->FAttachedSlot = -1;
  effect->FFacilityRow = index;
  effect->FDone = false;
  f->FEffects[static_cast<size_t>(slot)] = std::move(effect);
  if (qel_BoatManager) qel_BoatManager->FHitEffectsActive = true;
}

void TSeaZone::FireFacilityAt(int32_t index, uint16_t tx, uint16_t ty) {
  Tquov_SeaZoneEqu* f = Facility(index);
  if (!f || f->FRecord.Kind != kZoneBattery) return;
  if (!f->FShots) f->FShots = std::make_unique<TMorv_AmmuManager>();
  const int32_t x = f->FRecord.X, y = f->FRecord.Y;
  f->FShots->AddLobShot(1, 13, 45, x, y - 100, tx, ty, true, false, 5);
  f->FLastTargetX = tx;
  f->FLastTargetY = ty;
  AddFacilityEffect(index, 1, 0, x - 15, y - 110);
  ZoneSound("Ammu09");
}

void TSeaZone::Tick() {
  for (int32_t i = 0; i < FCount; ++i) {
    Tquov_SeaZoneEqu* f = FFacilities[static_cast<size_t>(i)].get();
    if (!f) continue;
    // One facility's failing update is logged and dropped; the others go on.
    try {
      f->Tick();
      if (f->FShots) f->FShots->TickShots();
      for (auto& e : f->FEffects)
        if (e && e->FDone) e.reset();
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("sea zone: facility: ") + e.what());
    }
  }
}

void TSeaZone::AddToDrawList(int32_t viewLeft, int32_t viewTop) {
  if (!qel_MapCtrl) return;
  for (int32_t i = 0; i < FCount; ++i) {
    Tquov_SeaZoneEqu* f = FFacilities[static_cast<size_t>(i)].get();
    if (!f) continue;
    const int32_t x = f->FRecord.X, y = f->FRecord.Y;
    // The same band of the view as the boats take.
    if (x < viewLeft - 150 || x >= viewLeft + 950 || y < viewTop || y >= viewTop + 740) continue;
    qel_MapCtrl->AddDrawItem(f, 0, x, y);
  }
}

void TSeaZone::DrawEffects(int32_t viewLeft, int32_t viewTop) {
  for (int32_t i = 0; i < FCount; ++i) {
    Tquov_SeaZoneEqu* f = FFacilities[static_cast<size_t>(i)].get();
    if (!f) continue;
    for (auto& e : f->FEffects)
      if (e && !e->FDone) e->DrawToFrame(viewLeft, viewTop);
    if (f->FShots) {
      f->FShots->DrawShots();
      f->FShots->DrawFiresIfAny(viewLeft, viewTop);
    }
  }
  if (FMark && !FMark->FNumbers.FFinished) FMark->FNumbers.Tick(viewLeft, viewTop, DigitPicture());
}

void TSeaZone::ShowGatesOpen(bool gate1Open, bool gate2Open) {
  if (!FLoaded) return;
  for (int32_t i = 0; i < FCount; ++i) {
    Tquov_SeaZoneEqu* f = FFacilities[static_cast<size_t>(i)].get();
    if (!f || (f->FRecord.X != kGate1X && f->FRecord.X != kGate2X)) continue;
    const bool open = f->FRecord.X == kGate1X ? gate1Open : gate2Open;
    if (open && (f->FSprite == 41195 || f->FSprite == 41197)) ++f->FSprite;
    else if (!open && (f->FSprite == 41196 || f->FSprite == 41198)) --f->FSprite;
  }
}

const Tqel_Mem8bit* TSeaZone::DigitPicture() {
  if (!FDigitsTried) {
    FDigitsTried = true;
    LoadPalettePicture("pic\\FlashPic02.mrg", "613", FDigits);
    FDigits.SetTransparent(true);
    FDigits.SetKeyColor(0);
  }
  return FDigits.FPixels ? &FDigits : nullptr;
}

// --- the gates' water

bool GateWaterBlocked(uint8_t state, int32_t column, int32_t row) {
  for (const TGateTileRun& r : kGateWater)
    if (r.State == state && row >= r.RowFirst && row <= r.RowLast && column >= r.ColFirst &&
        column <= r.ColLast)
      return true;
  return false;
}

void SetGateWater(uint8_t state, int32_t x, int32_t y) {
  if (!qel_MapDrawer) return;
  const bool first = x == kGate1X && y == kGate1Y;
  const int32_t left = first ? 105 : 94, top = first ? 109 : 117;
  for (int32_t row = 0; row < kGateBlockRows; ++row)
    for (int32_t col = 0; col < kGateBlockColumns; ++col)
      qel_MapDrawer->SetBoatBlockedTile(left + col, top + row, GateWaterBlocked(state, col, row));
}

// --- loading

const std::string& StoredSeaZoneData() {
  return StoredZoneData;
}

void KeepSeaZoneData(const std::string& data) {
  StoredZoneData = data;
}

void LoadSeaZoneFacilities(const std::string& data) {
  if (!qel_BoatManager) return;
  qel_BoatManager->Zone().Load(data, ZoneOwnSide());
}
