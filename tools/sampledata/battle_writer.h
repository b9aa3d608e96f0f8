#pragma once
// Writer of the battle's data: the shared random table
// "FightDat\RandomTab.Dat", the battle areas "rol\Sce.mrg" (battle map ->
// layout and area), the battle layouts in "dat\WSG11.dat", the behaviour
// records "rol\Beh.mrg" of the two battle sets, and the effect archive
// "pic\KongFu7.mrg" with the units' effect picture "014".
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/item_files.h"

namespace sampledata {

// The sample battle: battle map 330001 (the town, area 1) is fought on
// layout "g3300b", area 0.
inline constexpr int32_t kSampleBattleMap = 330001;
inline constexpr const char* kSampleBattleLayout = "g3300b";
// The area's corner in the layout, its cell count and its field size.
inline constexpr int16_t kSampleAreaX1 = 200, kSampleAreaY1 = 300;
inline constexpr int32_t kSampleFieldW = 1100, kSampleFieldH = 700;
inline constexpr int kSampleAreaCells = 48;

// The battle command buttons of the sample defaults: columns at the right
// of the field, rows 48 pixels apart from the top, so that the
// 24-pixel circles the clicks hit do not overlap. A button's click centre
// is (X + 24, Y + 24).
inline constexpr int32_t kSampleButtonColumns[4] = {520, 614, 708, 410};
inline constexpr int32_t kSampleButtonTop = 30;
inline constexpr int32_t kSampleButtonRow = 48;
// Buttons 30..34 in one row along the top left.
inline constexpr int32_t kSampleTopRowLeft = 30, kSampleTopRowStep = 64, kSampleTopRowY = 15;

// A button layout file: 8-byte records (x, y).
std::string ButtonLayoutBytes(const std::vector<std::pair<int32_t, int32_t>>& records);
// The 35 records of "FightDat\BtDefine.dat".
std::vector<std::pair<int32_t, int32_t>> SampleButtonDefaults();
// "dat\KFName.dat": a u16 count, 35-byte records (i32 id, length, 30 bytes).
std::string ArtNameTableBytes(const std::vector<std::pair<int32_t, std::string>>& names);
// Every art name of the sample set's "dat\KFName.dat" (UTF-8 here).
std::vector<std::pair<int32_t, std::string>> SampleBattleArtNames();

// 65,536 bytes, row-major 256 x 256, from a fixed generator.
std::string RandomTableBytes();
// The 12-byte "rol\Sce.mrg" entry: name length, name (10 bytes), area.
std::string BattleAreaEntryBytes(const std::string& layout, uint8_t area);
// The one-area layout of the sample battle: the town's ground and a
// diamond of cells inside the field, start cells of side 1 in the middle of
// its left half, clear of the chat log, and of side 2 on the middle of its
// right edge (cell centres x = 310 and 886, y = 242 .. 466 at view origin
// 0), two rocks between.
SceneSpec SampleBattleLayout();
// Whether a cell of the sample area is in the field, and its start side
// (0 none).
bool SampleAreaCellIn(int major, int minor);
int SampleAreaStartSide(int major, int minor);
// The rocks of the sample area (obstacles, terrain 99).
bool SampleAreaRock(int major, int minor);
// The highest cell index the client's grid uses on the sample field.
inline constexpr int kSampleGridSize = kSampleFieldH / 16;
// The 32-byte behaviour records of the sample battle set (four units).
std::string SampleBehaviourBytes();
// A palette picture of `frames` frames of 32 x 32 (the effect "014").
std::string EffectPictureBytes(int frames);

// The arts of the normal attacks (the action code div 100 of each weapon
// class's blow and of the bare hand's), named in the art name table.
inline constexpr int32_t kSampleNormalAttacks[] = {8001, 8002, 8003, 8004, 8005, 8007, 8012};

// The battle items of the item table: a medicine (kind 18), a thrown weapon
// (kind 6, area radius 1 in byte 163), the personal guard and the exit
// token (kind 38) and a placed spirit (kind 30). The sample role carries the
// medicine and the thrown weapon.
inline constexpr uint16_t kSampleBattleMedicine = 32201;
inline constexpr uint16_t kSampleHiddenWeapon = 16001;
inline constexpr uint8_t kSampleHiddenWeaponArea = 1;
std::vector<ItemSpec> SampleBattleItems();

// A headquarters battle's cell file ("dat\Bomb<n>.dat" for the bomb race,
// "dat\NpcRace<n>.dat" for the NPC race, n the battle map mod 9600): 3000
// records of 4 bytes (piece kind, cell x, cell y, a spare byte), 12,000
// bytes, the pieces first and the rest zero.
struct SampleHqPiece {
  uint8_t Kind = 0, X = 0, Y = 0;
};
inline constexpr size_t kHqCellFileBytes = 12000;
std::string HqCellFileBytes(const std::vector<SampleHqPiece>& pieces);
// The pieces of the sample files "dat\Bomb1.dat" and "dat\NpcRace1.dat".
std::vector<SampleHqPiece> SampleBombPieces();
std::vector<SampleHqPiece> SampleRacePieces();

// A "rol\Merk.mrg" entry, named by a battle map: two 26-byte background
// records. Byte 16 of the first is the ground's side flag; the client reads
// nothing else of them, and the sample puts the background's layout name
// (at most 16 bytes, zero-padded) in front of each record.
inline constexpr size_t kBattleBackRecordSize = 26;
std::string BattleBackEntryBytes(const std::string& first, const std::string& second,
                                 uint8_t sideFlag);
// The sample's entries: the town's battle map (side flag 0) and a second
// map of the same ground fought from the other side (flag 1).
inline constexpr int32_t kSampleSideBattleMap = 330002;

// The fort: battle map 990200 (battle kind 8) is fought on layout "g9902b",
// area 0, a field of 1200 x 1200 pixels over the town's ground, wide enough
// for the structures the client places on it. Its battle elements (layer 3)
// are the fort's structures, named by the map and their kind: walls 101..106
// (the client gives them their rectangles), the gate 107, a banner 201 and
// two towers 203 and 205, each drawn so that its anchor point lies on the
// cell given here; their pictures are in "pic\Scene3.mrg".
inline constexpr int32_t kSampleFortMap = 990200;
inline constexpr const char* kSampleFortLayout = "g9902b";
inline constexpr int16_t kSampleFortAreaX1 = 250, kSampleFortAreaY1 = 50;
inline constexpr int32_t kSampleFortFieldW = 1200, kSampleFortFieldH = 1200;
inline constexpr int kSampleFortAreaCells = 76;
// Each element with the cell its anchor lies on, its frame, and the
// structure the client makes of it: the far corner of its cells is the
// anchor cell here, with these extents along major and minor, and its NPC.
struct SampleFortElement {
  int Kind = 0;
  int Major = 0, Minor = 0;
  uint16_t Width = 0, Height = 0;
  int SpanMajor = 1, SpanMinor = 1;
  uint16_t Npc = 0;
};
std::vector<SampleFortElement> SampleFortElements();
// A cell one of the standing structures covers.
bool SampleFortStructureCell(int major, int minor);
inline constexpr int kSampleFortGridSize = kSampleFortFieldH / 16;
// Cells of the fort's field (the cell centres as on the sample field: x =
// W/2 - 48 + 48 (minor - major), y = -H/2 + 16 + 16 (major + minor)), and
// its start cells: side 1 above the structures, with the banner in sight
// to their left, side 2 on the right edge.
bool SampleFortCellIn(int major, int minor);
int SampleFortStartSide(int major, int minor);
SceneSpec SampleFortLayout();
// The siege of the sample headquarters ground 9602 (battle kind 5) is fought
// on layout "g9602b": the fort's field and cells without its structures,
// since the headquarters' own buildings stand on it.
inline constexpr int32_t kSampleSiegeMap = 9602;
inline constexpr const char* kSampleSiegeLayout = "g9602b";
SceneSpec SampleSiegeLayout();
// The NPCs of the fort's structures (the gate 50021, towers 50022, banner
// 50023, walls 50024) and their life.
inline constexpr int32_t kSampleFortStructureLife = 3000;

// A battle set's rules ("FightDat\Bat<map>.dat", the format of
// foundation/tables/battle_set_rules.h): one record for each area with
// rules of its own.
struct SampleRuleEntry {
  uint8_t Type = 0;
  int32_t A = 0, B = 0;
};
struct SampleAreaRules {
  uint8_t Area = 0;
  uint8_t Mode = 0;
  std::vector<SampleRuleEntry> List1, List2;
};
std::string BattleSetRulesBytes(const std::vector<SampleAreaRules>& areas);
// The timed battle: battle map 330003, a third area of the town fought on
// the sample battle's layout, whose rules give the own side the battle
// (list 2) once it has held out for the time limit; its other areas keep
// the defaults.
inline constexpr int32_t kSampleTimedBattleMap = 330003;
inline constexpr int32_t kSampleBattleTimeLimit = 6;  // seconds
std::vector<SampleAreaRules> SampleTownBattleRules();

void WriteBattleData(const std::string& root);

}  // namespace sampledata
