#pragma once
// The plain records of the battle state: the area cell and the battle cell of
// the grid, the unit record Human, and the small records the tables hold.
// Human keeps fixed-capacity strings and non-owning references (the unit
// tables own the timers and pictures), so whole records are copied with a
// plain assignment and the per-tick rules never allocate.
#include <array>
#include <cstdint>
#include <type_traits>

#include "foundation/util/short_string.h"

class TGTime;
class KTime;
class TKImage;

// Index ranges of the tables.
constexpr int kBattleUnitSlots = 250;    // each unit table
constexpr int kBattleMergedSlots = 500;  // FAllUnits
constexpr int kBattleSides = 255;        // sides 0..254
constexpr int kBattleCellMax = 250;      // cells 0..250 (plus the border row -1)
constexpr int kBattleAreaCells = 251;
constexpr int kBattleGridStride = 252;  // -1..250
constexpr int kBattleCommandSlots = 35;
constexpr int kBattleStatusCount = 27;

// One cell of the battle area as the scene's area gives it.
struct AreaCell {
  uint8_t InArea = 0;
  uint8_t Deploy = 0;     // deployment zone of side 1 or 2, 0 none
  uint8_t StartMark = 0;  // 1: a start cell
  uint8_t Terrain = 0;    // cost of entering; 99 or more is an obstacle
};

// One cell of the grid.
struct BattleCell {
  uint8_t MoveMark = 0;
  uint8_t AttackMark = 0;
  uint8_t AreaMark = 0;
  uint8_t FormationMark = 0;
  int32_t FormationID = 0;
  uint8_t FormationSide = 0;
  uint8_t FormationMembers = 0;
  int16_t FormationFamily = 0;
  uint8_t FormationSlotA = 0;
  uint8_t FormationSlotB = 0;
  uint16_t Presence[kBattleSides] = {};
  uint16_t PresenceTotal = 0;
  uint16_t PresenceOthers = 0;
  uint16_t MoveSteps = 0;
  uint16_t AttackSteps = 0;
  int32_t ScreenX = 0;
  int32_t ScreenY = 0;
  uint8_t OnScreen = 0;
  int32_t BaseX = 0;
  int32_t BaseY = 0;
  uint8_t CellVariant = 0;
  uint8_t CellType = 0;
  uint16_t SpawnKind = 0;
  uint8_t SpawnSide = 0;
  uint16_t GroundItem = 0;
  uint16_t GroundItemSide = 0;
  uint8_t TokenBytes[2] = {};
  uint8_t GroundItemPicture = 0;
  int32_t FiveCellCount[5] = {};  // kinds 1..4
};

// The 32-byte AI parameter record of a side-2 unit ("rol\Beh.mrg").
struct UnitAIRecord {
  uint8_t Bytes[32] = {};
};

// A kind and a name (the last ownerless enemy that died).
struct AddNpcRd {
  int32_t Kind = 0;
  ShortString<20> Name;
};

// One battle command button.
struct TableStructure {
  uint8_t Kind = 0;
  uint8_t Enabled = 0;
  uint8_t Highlighted[2] = {};
  uint8_t Chosen[2] = {};
  TGTime* Timer = nullptr;  // owned by the battle state
  ShortString<20> Caption;
};

// One battle unit.
struct Human {
  uint8_t ActionGranted = 0;
  uint8_t Active = 0;
  int32_t Kind = 0;
  int32_t ID = 0;
  int32_t Life = 0;
  int32_t MaxLife = 0;
  int32_t OwnerID = 0;
  int32_t ZoneObject = -1;
  ShortString<20> ShortName;
  uint8_t Side = 0;
  uint8_t OwnSideSaved = 0;
  uint16_t OrgId = 0;
  int32_t LinkedUnit = -1;
  // Display counters of the floating texts and the art name.
  int32_t FloatStep[5] = {};
  int32_t FloatValue[5] = {};
  int32_t DamageStep = 0;
  uint8_t Hurt = 0;
  int32_t LastDamage = 0;
  ShortString<20> ArtName;
  int32_t ArtNameStep = 0;
  uint8_t Dead = 0;
  uint8_t ActionState = 0;
  uint8_t OrderKind = 0;
  int32_t FormationId = 0;
  uint16_t NameIndex = 0;
  uint8_t SourceIndex = 0;
  uint8_t SourceTable = 0;
  int32_t PixelX = 0;
  int32_t PixelY = 0;
  uint8_t ActionFrame = 0;
  uint8_t Direction = 0;
  uint8_t ActionMinor = 0, ActionMajor = 0;
  uint8_t TargetMinor = 0, TargetMajor = 0;
  uint8_t AimMinor = 0, AimMajor = 0;
  int32_t NpcIndex = 0;
  uint8_t DeploySlot = 0;
  uint8_t Placed = 0;
  uint8_t CellMinor = 0;
  uint8_t CellMajor = 0;
  int32_t DrawX = 0, DrawY = 0;
  uint8_t DestMinor = 0, DestMajor = 0;
  int32_t StandX = 0, StandY = 0;
  uint8_t SavedMajor = 0, SavedMinor = 0;
  uint8_t ActionDone = 0;
  uint8_t Gauge = 0;  // 0..35
  uint8_t UnderMouse = 0, AreaHit = 0;
  int32_t ActionCounter = 0;
  int32_t TargetIndex = -1;
  uint8_t TargetKind = 0;
  uint8_t MoveRange = 0;
  uint8_t QinggongRange = 0;
  uint8_t ActionPhase = 0;
  int32_t ActionCode = 0;
  uint16_t ArtLevel = 0;
  uint8_t ArtSlot = 0;
  uint8_t AIPreset = 0;
  UnitAIRecord AI;
  KTime* ReloadPeriod = nullptr;  // owned by the battle state
  uint8_t GunReady = 0;
  uint8_t LookMode = 0;  // 1: not drawn with the world character's look
  uint8_t Hidden = 0;
  uint16_t Weapon = 0;
  ShortString<40> UnitText;
  uint8_t SectPoints = 0;
  KTime* EffectPeriod = nullptr;  // owned by the battle state
  uint8_t QiGathering = 0;
  TKImage* EffectPicture = nullptr;  // owned by the battle state
  TGTime* Timer = nullptr;           // owned by the battle state
  uint8_t ArtClass = 0, ArtShape = 0;
  int32_t RangeShape = 0;
  uint8_t AttackRange = 0, AreaRadius = 0;
  int32_t InnerPower = 0;
  int32_t SlowSource = 0;
  int16_t Status[kBattleStatusCount + 1] = {};  // 1..27
  int32_t Speed = 0;
  int32_t GaugeCarry = 0;
  uint8_t RestrictMode = 0;
  int32_t Money = 0;
  uint8_t BodyShape = 0, SizeCode = 0, BodyClass = 0;
  uint8_t ExtentMajor = 0, ExtentMinor = 0;
  uint8_t Fleeing = 0, Escaped = 0;
  int32_t FleeMajor = 0, FleeMinor = 0;
  uint16_t Figure1 = 0, Figure2 = 0;
  int32_t GoalX = 0, GoalY = 0;
  uint8_t HoldsTally = 0;
  uint8_t BodyPose = 0;
  uint8_t AIOff = 0;
  uint8_t TransformIndex = 0;
};

static_assert(std::is_trivially_copyable_v<Human>, "units are copied as whole records");
static_assert(std::is_trivially_copyable_v<BattleCell>, "the grid is one plain block");
