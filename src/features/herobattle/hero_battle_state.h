#pragma once
// The team hero battle (battle mode 19): its participants, the hero and
// skill-note tables read from two data files, the constant tables of the
// heroes, and the maps the mode is played on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/util/short_string.h"

class TNetMsgReader;
class Tqel_StageCtrl;

// One status entry of a participant, shown as an icon by the panel.
struct TDotaEffectRec {
  uint8_t FKind = 0;   // 1 skill effect, 2 item effect, 3 other effect
  uint16_t FCode = 0;  // skill id or item code
  uint8_t FIndex = 0;  // the battle's effect flag 1..74
};

// One of a hero's six item slots.
struct TDotaItemSlot {
  uint16_t FItem = 0;  // 0 = empty
  uint8_t FCount = 0;  // count or charges; 200 marks a special entry
};

// One participant of the battle.
struct TDotaPlayerRec {
  // The status block.
  uint8_t FLevel = 0;
  uint8_t FHero = 0;  // 1..51 into DotaHeroTable; 0 none
  uint8_t FTeam = 0;
  uint8_t FRadius = 0;
  uint16_t FSpeedValue = 0;
  uint16_t FDamageMin = 0, FDamageMax = 0;
  uint16_t FArmour = 0;
  uint16_t FStrength = 0, FAgility = 0, FWisdom = 0;
  // 0 none, 1..59999 a bonus, 60000 and above a malus of (value - 60000).
  uint16_t FDamageBonus = 0, FArmourBonus = 0, FStrengthBonus = 0, FAgilityBonus = 0,
           FWisdomBonus = 0;
  int32_t FExp = 0, FExpNext = 0;
  int32_t FGold = 0;
  std::array<uint8_t, 4> FSkillLevels{};  // skills 1..4 at 0..3
  uint8_t FAllAbility = 0;
  uint8_t FSkillPoints = 0;
  // The vitals block.
  int32_t FQi = 0, FQiMax = 0;
  int32_t FInnerPower = 0, FInnerPowerMax = 0;
  // The position block.
  uint16_t FCellMajor = 0, FCellMinor = 0;
  std::array<TDotaEffectRec, 12> FEffects{};
  std::array<TDotaItemSlot, 6> FItems{};
  int32_t FPlayerId = 0;  // 0 = free slot
};

// The blocks the server sends into a participant's record, and their sizes.
constexpr size_t kDotaStatusBlock = 48;
constexpr size_t kDotaVitalsBlock = 16;
constexpr size_t kDotaPositionBlock = 8;
constexpr size_t kDotaEffectsBlock = 72;
constexpr size_t kDotaItemsBlock = 18;
// Each reader clears its fields and fills them from the block; a body
// shorter than the block raises (the message's handling ends there).
void ReadDotaStatusBlock(TNetMsgReader& body, TDotaPlayerRec& rec);
void ReadDotaVitalsBlock(TNetMsgReader& body, TDotaPlayerRec& rec);
void ReadDotaPositionBlock(TNetMsgReader& body, TDotaPlayerRec& rec);
void ReadDotaEffectsBlock(TNetMsgReader& body, TDotaPlayerRec& rec);
void ReadDotaItemsBlock(TNetMsgReader& body, TDotaPlayerRec& rec);

constexpr int kDotaPlayerSlots = 14;
// Slots 1..14 at 0..13: slots 1..7 team 1 and 8..14 team 2 when the server
// sends the list by teams.
extern std::array<TDotaPlayerRec, kDotaPlayerSlots> DotaPlayers;
// Participant slot s (1..14); null outside that range.
TDotaPlayerRec* DotaPlayer(int slot);
// The first slot (1..14) holding the id; 0 when none does (id 0 never
// matches).
int DotaSlotOf(int32_t playerId);
void ClearDotaPlayers();

// One level of a hero skill (72 bytes in the file).
struct TDotaSkillLevelRec {
  int32_t FSkillId = 0;
  ShortString<18> FName;
  uint8_t FKind = 0;  // 1 passive, 2 active
  uint16_t FInnerPowerCost = 0;
  uint8_t FSpare = 0;  // copied by the panel, never used
  uint8_t FRange = 0;
  uint16_t FCooldown = 0;  // seconds
  uint8_t FRequiredLevel = 0;
  uint8_t FTargetKind = 0;
  int32_t FValue = 0;
  int32_t FCastParam = 0;
};
struct TDotaSkillRec {
  std::array<TDotaSkillLevelRec, 5> FLevels{};  // levels 1..5 at 0..4
};
// One hero (1,473 bytes in the file).
struct TDotaHeroRec {
  uint8_t FMainAttribute = 0;  // 1, 2 or 3
  std::array<TDotaSkillRec, 4> FSkills{};
  ShortString<16> FName;
  uint8_t FAttackRange = 0;
};

constexpr int kDotaHeroCount = 51;
constexpr size_t kDotaSkillLevelBytes = 72;
constexpr size_t kDotaSkillBytes = 5 * kDotaSkillLevelBytes;
constexpr size_t kDotaHeroBytes = 1473;
constexpr size_t kDotaHeroFileBytes = kDotaHeroCount * kDotaHeroBytes;  // 75,123
constexpr int kDotaNoteCount = 1020;
constexpr size_t kDotaNoteBytes = 101;
constexpr size_t kDotaNoteFileBytes = kDotaNoteCount * kDotaNoteBytes;  // 103,020

extern std::array<TDotaHeroRec, kDotaHeroCount> DotaHeroTable;  // heroes 1..51 at 0..50
extern std::array<ShortString<100>, kDotaNoteCount> DotaNoteTable;

// Hero h (1..51); null outside that range.
const TDotaHeroRec* DotaHero(int hero);
// Level `level` (1..5) of skill `skill` (1..4) of hero h; null when any of
// them is out of range.
const TDotaSkillLevelRec* DotaSkillLevel(int hero, int skill, int level);
// The description line of a level of a hero's skill; empty out of range.
std::string DotaNote(int hero, int skill, int level);

// Whole tables from a file's bytes; false (and the table cleared) for a
// file shorter than the table. Every name's length byte is held to its
// field.
bool ParseDotaHeroTable(const std::string& bytes, std::array<TDotaHeroRec, kDotaHeroCount>& table);
bool ParseDotaNoteTable(const std::string& bytes,
                        std::array<ShortString<100>, kDotaNoteCount>& table);
// Reads "dat\Dota.dat" and then "dat\Dota_Note.DAT" under the game folder.
// A missing hero file leaves both tables as they were; a short file leaves
// its table empty and raises EInOutError, which ends the message that asked
// for the load; either writes a line to the error log.
void LoadDotaTables();

// The heroes' names (0 "随机英雄", 1..51 the heroes), GBK.
std::string DotaHeroName(int hero);
// The NPC kind of a hero's statue on the hero-choice maps, and the figure
// of its battle unit; 0 outside 1..51.
int32_t DotaHeroNpcKind(int hero);
int32_t DotaHeroFigure(int hero);

// The maps of the mode.
bool IsDotaStructureMap(uint16_t map);  // 17001..17003
bool IsDotaStatueMap(uint16_t map);     // a hero choice hides the hero's statue
bool IsDotaFieldMap(uint16_t map);      // 17011..17090
bool IsDotaReentryMap(uint16_t map);    // re-entry uses map x 100

// The map groups that choose the panel's pictures and texts.
enum class TDotaGroup : uint8_t { None, A, B, C, D };
TDotaGroup DotaGroupOf(uint16_t map);
// The skill id base of a group (4078, 4130, 4146, 4246); 0 for none.
int32_t DotaIdBase(TDotaGroup group);

// The own man's role id and map.
int32_t DotaOwnId();
uint16_t DotaOwnMap();

// Enters the battle scene of a battle map (map number x 100 + area) as a
// battle start of kind 19 from the server would.
void EnterHeroBattle(Tqel_StageCtrl& stage, int32_t battleMap);

// Opens the battle's shop (made with the shop kind when there is none,
// shown modal); false when it cannot open. The events area, which owns the
// shop, installs it; unset, the shop cells open nothing.
extern std::function<bool(uint8_t kind)> DotaShopOpener;
// Follows a change of one of the own hero's item slots (its contents before
// and after) into the open shop's grid of the hero's items; the events area
// installs it with the shop.
extern std::function<void(const TDotaItemSlot& before, const TDotaItemSlot& after)>
    DotaShopSlotChanged;
