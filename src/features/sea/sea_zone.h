#pragma once
// The sea headquarters on map 9857 as boats see and fight it: the
// facilities an organisation arranged (banner, two sluice gates, forts,
// batteries, mines), the hexagon mark round the banner, the damage numbers
// that rise over a struck facility, the gates' water that opens or closes
// the channel for the own boat, and the server's zone messages (194/1 and
// 188/82..90). The boat manager owns one zone; each load rebuilds its
// facilities and mark whole from the zone data.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/sea/sea_polygon.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/map_object.h"

class TMorv_AmmuManager;
class TMorv_AmmuFire;
class TMorv_BoatManager;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

constexpr uint16_t kSeaZoneMap = 9857;
constexpr int kSeaZoneFacilitySlots = 1000;
constexpr size_t kSeaZoneRecordSize = 9;

enum TSeaZoneKind : uint8_t {
  kZoneBanner = 10,
  kZoneGate = 20,
  kZoneFort = 30,
  kZoneBattery = 40,
  kZoneBigMine = 50,
  kZoneSmallMine = 60,
};

// One facility as the server exchanges it: kind u8, x u16, y u16, hit
// points i32, little-endian, 9 bytes.
struct TSeaZoneRecord {
  uint8_t Kind = 0;
  uint16_t X = 0, Y = 0;
  int32_t Hp = 0;
};
// The record at the offset; false when fewer than 9 bytes remain there.
bool ReadSeaZoneRecord(const std::string& data, size_t at, TSeaZoneRecord& out);
std::string SeaZoneRecordBytes(const TSeaZoneRecord& record);

// The gates' places and hit areas, and the hexagon round the banner.
constexpr int32_t kGate1X = 5344, kGate1Y = 5584;
constexpr int32_t kGate2X = 4816, kGate2Y = 5966;
const TSeaPolygon& GateHitArea(int gate);  // gate 1 or 2
const TSeaPolygon& SeaZoneMarkArea();

// The damage number over a facility: up to six digits that jump up one
// after the other from the right, drawn for two seconds after their first
// frame.
struct TVOLM_SingleNumJump {
  int32_t X = 0, Y = 0;  // anchor, map pixels
  uint8_t Digit = 0;
  int32_t Step = 0;  // 0..21, into the rise table
};

class TVOLM_HitNumJump {
 public:
  // Values outside 0..999999 are shown as the nearest end: the display has
  // six digit cells.
  void Show(int32_t value, int32_t x, int32_t y);
  // Draws one frame of the rising digits (the first call starts the two
  // seconds); nothing once finished.
  void Tick(int32_t viewLeft, int32_t viewTop, const Tqel_Mem8bit* digits);
  static int32_t Rise(int32_t step);

  int32_t FValue = 0;
  bool FFinished = true;
  uint32_t FStartTime = 0;
  uint8_t FDigitCount = 0;
  std::array<TVOLM_SingleNumJump, 6> FDigits{};
};

class Tquov_SeaZoneEqu : public Tqel_MapObject {
 public:
  Tquov_SeaZoneEqu();
  ~Tquov_SeaZoneEqu() override;

  // Maximum hit points, name, sprite and number display of the kind; an
  // unknown kind sets nothing.
  void SetKind(uint8_t kind);
  void BuildGateRegion(int gate);
  void Tick();
  void Draw(int32_t viewLeft, int32_t viewTop) override;
  void Click() override { RequestEnter(); }
  // Asks to take the own boat into this fort (158/67); nothing unless the
  // own boat can go in.
  void RequestEnter();
  // The sprite a facility of the kind shows at the hit points; kinds that
  // keep their picture return current.
  static int32_t UpdateSprite(uint8_t kind, int32_t hp, int32_t current);

  int16_t FNumber = 0;
  std::string FName;
  int32_t FSprite = 0;
  int32_t FMaxHp = 0;
  std::unique_ptr<TMorv_AmmuManager> FShots;
  std::array<std::unique_ptr<TMorv_AmmuFire>, 2> FEffects;  // muzzle, impact
  uint8_t FFrame = 0;
  int32_t FFrameInterval = 250;
  uint32_t FLastFrameTime = 0;
  int FGate = 0;  // 1 or 2 for a sluice gate with its hit area
  TSeaZoneRecord FRecord;
  uint16_t FLastTargetX = 0, FLastTargetY = 0;
  std::unique_ptr<TVOLM_HitNumJump> FNumbers;
};

class Tquov_SeaZoneMark {
 public:
  bool Contains(int32_t x, int32_t y) const { return SeaZoneMarkArea().Contains(x, y); }
  TVOLM_HitNumJump FNumbers;
};

// The facilities of the boat manager and their mark.
class TSeaZone {
 public:
  TSeaZone();
  ~TSeaZone();
  TSeaZone(const TSeaZone&) = delete;
  TSeaZone& operator=(const TSeaZone&) = delete;

  // Rebuilds the list from zone data (u16 count, then 9-byte records);
  // nothing for a count of 0. Records past the 1000th and a short record
  // at the end are dropped.
  void Load(const std::string& data, uint8_t ownSide);
  int32_t Count() const { return FCount; }
  // 0-based place; nullptr outside the list.
  Tquov_SeaZoneEqu* Facility(int32_t index) const;
  Tquov_SeaZoneMark* Mark() const { return FMark.get(); }
  bool Loaded() const { return FLoaded; }

  void FireFacilityAt(int32_t index, uint16_t tx, uint16_t ty);
  void AddFacilityEffect(int32_t index, uint8_t kind, int slot, int32_t x, int32_t y);
  void Tick();
  void AddToDrawList(int32_t viewLeft, int32_t viewTop);
  // The facilities' shots and effects, and the mark's damage number.
  void DrawEffects(int32_t viewLeft, int32_t viewTop);
  // The captain's ship shows a gate open while a boat is in its passage.
  void ShowGatesOpen(bool gate1Open, bool gate2Open);
  const Tqel_Mem8bit* DigitPicture();

 private:
  std::array<std::unique_ptr<Tquov_SeaZoneEqu>, kSeaZoneFacilitySlots> FFacilities;
  int32_t FCount = 0;
  std::unique_ptr<Tquov_SeaZoneMark> FMark;
  bool FLoaded = false;
  // "613" of "pic\FlashPic02.mrg", loaded once for every number display.
  Tqel_Mem8bit FDigits;
  bool FDigitsTried = false;
};

// Sets the gate's block of the zone map's boat-blocking bitmap to the
// state's pattern: 0 destroyed, 1 closed, 2 open. The gate is 1 at gate 1's
// place, else 2.
void SetGateWater(uint8_t state, int32_t x, int32_t y);
// Whether the state's pattern blocks the tile at (column, row) of a gate's
// 12 x 11 block.
bool GateWaterBlocked(uint8_t state, int32_t column, int32_t row);

// The zone data of the last 194/1, kept for the loads that follow a side
// change or a boat list on 9857.
const std::string& StoredSeaZoneData();
void KeepSeaZoneData(const std::string& data);
// Rebuilds the boat manager's facilities from the data; nothing without a
// manager or with a count of 0.
void LoadSeaZoneFacilities(const std::string& data);

void HandleSeaZoneMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleSeaWarFlag(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleSeaHQMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSeaZone(TClientRegistry& registry);
