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
#include "world/rules/battle_rules_host.h"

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
  // The fields the move and range fields read and write for many cells every
  // AI step come first. The presence counters of the sides are kept by the
  // battle state one plane a side (TZarn_Fight::Presence): inside the record
  // they made every cell hundreds of bytes long, and a move field touched a
  // fresh cache line for each of its cells.
  uint16_t MoveSteps = 0;
  uint16_t AttackSteps = 0;
  uint16_t PresenceTotal = 0;
  uint16_t PresenceOthers = 0;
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

// One NPC group of the battle set: Count units of NpcId, named after map
// object NameIndex or GroupName.
struct NpcGroup {
  uint16_t NpcId = 0;
  uint16_t NameIndex = 0;
  ShortString<20> GroupName;
  uint8_t Spare = 0;
  uint8_t Count = 0;
};

// A place where a unit fell, for the view's remains.
struct FallenEntry {
  uint8_t Minor = 0, Major = 0, BodyClass = 0, Seed = 0;
};

// The 32-byte AI parameter record of a side-2 unit ("rol\Beh.mrg"). The
// first 13 bytes are the parameters the decisions read; the rest is kept
// as the behaviour archive gave it.
struct UnitAIRecord {
  uint8_t Bytes[32] = {};
  // How far the unit looks for a target (the search's starting distance).
  uint8_t& Sight() { return Bytes[0]; }
  // Nonzero: the unit wanders when it has no target.
  uint8_t& Roams() { return Bytes[1]; }
  // Grid distance up to which it attacks from where it stands.
  uint8_t& AttackReach() { return Bytes[2]; }
  // The action of an attack (2..6); 0: a plain attack or an art at random.
  uint8_t& DefaultAction() { return Bytes[3]; }
  uint8_t& Stationary() { return Bytes[4]; }
  uint8_t& HoldAttack() { return Bytes[5]; }
  // Zero: the unit never keeps a target.
  uint8_t& Engages() { return Bytes[8]; }
  // 0 attacks freely, 1 only once hurt, anything else never.
  uint8_t& AttackRule() { return Bytes[9]; }
  // A target farther than this is dropped.
  uint8_t& Leash() { return Bytes[10]; }
  uint8_t& Held() { return Bytes[11]; }
  uint8_t& Percent() { return Bytes[12]; }
  uint8_t Sight() const { return Bytes[0]; }
  uint8_t Roams() const { return Bytes[1]; }
  uint8_t AttackReach() const { return Bytes[2]; }
  uint8_t DefaultAction() const { return Bytes[3]; }
  uint8_t Stationary() const { return Bytes[4]; }
  uint8_t HoldAttack() const { return Bytes[5]; }
  uint8_t Engages() const { return Bytes[8]; }
  uint8_t AttackRule() const { return Bytes[9]; }
  uint8_t Leash() const { return Bytes[10]; }
  uint8_t Held() const { return Bytes[11]; }
};
constexpr int kAIParameterBytes = 13;

// A fixed structure of the battle field made from a scene battle element
// (kinds 100..299): it blocks the cells of its rectangle and, in battle
// type 8, can be attacked. The rectangle's far corner is (Major, Minor).
struct BattleObject {
  uint8_t Present = 0;
  int32_t ObjectID = 0;  // 200,000,000 + index x 100,000 + NpcID
  uint16_t NpcID = 0;
  int32_t NpcRow = 0;
  int32_t ElementKind = 0;
  int32_t AnchorDX = 0, AnchorDY = 0;
  int32_t Major = 0, Minor = 0;
  int32_t SpanMinor = 0, SpanMajor = 0;
  uint8_t State = 0;  // 0 intact, 1 damaged, 2 destroyed
  int32_t ObjectLife = 0;
  uint8_t RangeMarked = 0, AreaMarked = 0;
  uint8_t ObjectSide = 0;
};
constexpr int kBattleObjectSlots = 256;

// The mercenary hold of command 21's last entry: set, and the held unit.
struct TNpcCtrl {
  uint8_t Hold = 0;
  uint8_t HeldUnit = 0;
};

// What a boss of kinds 60720..60723 goes for: the unit kind of its record.
// The server keeps the score of each unit kind the boss faces in seven
// slots (kind, amount); TopKind is the kind with the highest amount.
struct BossTarget {
  int32_t Keys[7] = {};
  int32_t Amounts[7] = {};
  int32_t TopKind = 0;
};

// A kind and a name (the last ownerless enemy that died).
struct AddNpcRd {
  int32_t Kind = 0;
  ShortString<20> Name;
};

// One entry of a command button's list: an art (or, for button 17, a mode
// of the art in entry 1) and the own level in it.
struct WugonRd {
  int32_t ArtId = 0;
  int16_t Level = 0;
};

constexpr int kCommandArtSlots = 17;   // entries 1..16; entry 0 a spare
constexpr int kCommandMenuLevels = 7;  // levels 1..6

// One battle command button. FCurrentCommand uses the same record for the
// command being chosen: Enabled is then "the menu is open", Highlighted[1]
// the selected button and Chosen[1] the command in effect.
struct TableStructure {
  uint8_t Enabled = 0;
  uint8_t Spare = 0;
  uint8_t MenuLevel = 0;
  int32_t X = 0;
  int32_t Y = 0;
  ShortString<20> Caption;
  TGTime* Timer = nullptr;  // owned by the battle state
  uint8_t TimerStarted = 0;
  int32_t ListOffsetX = 0, ListOffsetY = 0;
  uint8_t Highlighted[kCommandMenuLevels] = {};
  uint8_t Chosen[kCommandMenuLevels] = {};
  uint8_t Flashing = 0;
  uint8_t LastLevel = 0, LastKind = 0, LastChoice = 0;
  uint8_t RepeatPending = 0, RepeatHeld = 0;
  uint8_t ArtCount = 0;
  WugonRd Arts[kCommandArtSlots];
};

// One entry of the speech script of the story battles.
struct SpeechEntry {
  uint16_t SpeakerID = 0;  // 0 end of script, 65535 the first active unit
  int32_t TextID = 0;
  uint8_t Spare[2] = {};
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
  // Display counters: floating texts, the damage trail, the art name and
  // the effect frames (each step counter 0 while idle).
  ShortString<34> FloatText1, FloatText2, FloatText3, FloatText4, FloatText5;
  int32_t FloatText1X = 0, FloatText1Y = 0;
  int32_t FloatText2X = 0, FloatText2Y = 0;
  int32_t FloatText3X = 0, FloatText3Y = 0;
  int32_t FloatText5Y = 0;
  uint8_t FloatText1Step = 0, FloatText2Step = 0, FloatText3Step = 0, FloatText4Step = 0,
          FloatText5Step = 0;
  uint8_t DamageStep = 0;
  uint8_t Hurt = 0;
  int32_t LastDamage = 0;
  int32_t DamageTrail[31] = {};
  uint8_t HitPose = 0;
  ShortString<30> ArtName;
  uint8_t ArtNameStep = 0;
  int32_t ArtNameX = 0, ArtNameY = 0;
  uint8_t EffectFrame1 = 0, EffectFrame2 = 0, EffectFrame3 = 0, EffectFrame4 = 0;
  int32_t AuraFrame = 0;
  uint8_t AuraKind = 0;
  uint16_t OverlayKind = 0;
  int32_t OverlayLeft = 0;
  uint8_t OverlayFrame = 0;
  int32_t OverlayValue = 0;
  uint8_t FlashFrame = 0;
  int32_t FlashValue = 0;
  uint8_t Dead = 0;
  uint8_t ActionState = 0;
  uint8_t OrderKind = 0;
  int32_t FormationId = 0;
  // Formation membership: the art id followed, whether the unit stands in
  // a complete formation, the counted members of its side, and the art
  // number per art slot.
  int32_t FormationArt = 0;
  uint8_t FormationComplete = 0;
  uint8_t FormationStrength = 0;
  std::array<uint16_t, 12> SlotArts{};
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
  // The server's action start came while the unit still played the first
  // half of an action it began itself: the second half follows the wait
  // at once.
  uint8_t SecondHalfDue = 0;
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
  // The AI's targeting: the unit's priority as a target on some maps, and
  // (kinds 60236, 60237) the unit no longer follows its owner.
  int32_t TargetPriority = 0;
  uint8_t OwnerFree = 0;
  // What the activity message marks on the unit: marks 1..4, the three
  // values of marks 3 and 4, the two hits with their values, and one more
  // byte.
  std::array<uint8_t, 4> ServerMarks{};
  uint16_t MarkWord1 = 0, MarkWord2 = 0;
  int32_t MarkValue = 0;
  uint8_t HitFlag = 0, HitFlag2 = 0;
  int32_t HitValue = 0, HitValue2 = 0;
  uint8_t MarkExtra = 0;
  uint8_t BodyPose = 0;
  uint8_t AIOff = 0;
  uint8_t TransformIndex = 0;
  uint8_t Leaping = 0;
  // The planned path, stored backwards: entry 0 the destination (minor,
  // major, spare).
  uint8_t Waypoints[8][3] = {};
  uint8_t WaypointCount = 0;
  uint8_t WaypointIndex = 0;
  // The hidden weapon, ammunition or item set aside for the action.
  uint16_t AmmoItem = 0;
  uint8_t AmmoClass = 0;
  uint16_t AmmoIndex = 0;
  uint16_t AmmoValue = 0;
  uint8_t AmmoGrade = 0;
  uint8_t AmmoCount = 0;
  // The ammunition of the last executed action (the order sender reads it).
  uint16_t LastAmmo = 0;
  // The light-foot leap: its pixel length and the picture's lift.
  int32_t LeapDistance = 0;
  int32_t LeapHeight = 0;
  // The action code whose art name is shown; the second short blink.
  int32_t ShownArtCode = 0;
  uint8_t BlinkB = 0;
  // The unit's five-cell mark: its art id (0 none), the server's three
  // flag bytes, and the cells it was laid on (Laid 0: the entry covers no
  // cell).
  int32_t FiveCellArt = 0;
  uint8_t FiveCellFlags[3] = {};
  struct TFiveCellEntry {
    uint8_t Minor = 0, Major = 0;
    int32_t Laid = 0;
  };
  TFiveCellEntry FiveCellEntries[5];
  // State bytes of side-2 units in the hero battles.
  uint8_t HeroStateA = 0, HeroStateB = 0, HeroStateC = 0;
  // The unit switch and mark groups the server's unit messages set.
  TUnitRuleState RuleState;
  // The status show over the unit: the first and second status codes and
  // the inner-art code the server last announced; the show clears them
  // when it ends.
  uint8_t StatusShow1 = 0, StatusShow2 = 0, InnerArtShow = 0;
  // What the event battles set on a unit: its event value, its status kind
  // and flag, and its title with the title's place on the screen.
  int32_t EventValue = 0;
  uint8_t EventStatusKind = 0;
  int32_t EventStatusFlag = 0;
  uint8_t TitleShown = 0;
  ShortString<30> Title;
  int32_t TitleX = 0, TitleY = 0;
  // The event battles' poison countdown (two timers), the two effects the
  // server switches on (A with one value, B with two), and the hero mark
  // of the team-hero battles.
  int32_t PoisonTimer = 0;
  int16_t PoisonTimer2 = 0;
  uint8_t EffectAOn = 0;
  int16_t EffectAValue = 0;
  uint8_t EffectBOn = 0;
  int16_t EffectBValue1 = 0, EffectBValue2 = 0;
  uint8_t HeroMarked = 0;
  // The event battles' life updates: the unit was healed, its life changed,
  // and (side 2) a boss whose AI the server's life message made ready.
  uint8_t Healed = 0, LifeChanged = 0, AIReady = 0;
  // The team hero battle's status effects on the unit, flags 1..74 (0 is
  // unused), which the view marks over it.
  uint8_t EffectFlags[75] = {};
};

static_assert(std::is_trivially_copyable_v<Human>, "units are copied as whole records");
static_assert(std::is_trivially_copyable_v<BattleCell>, "the grid is one plain block");
