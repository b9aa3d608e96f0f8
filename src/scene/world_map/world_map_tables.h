#pragma once
// The fixed tables of the world tile map: the ground kinds with their
// textures, the archives the map and its pictures come from, the object
// picture numbering, the spot and tool pictures and the blocked-start
// relocation points. The drawer, the sample data and the tests all read them
// from here, so the archive names and table rows live in one place.
#include <array>
#include <cstdint>

namespace worldmap {

constexpr int32_t kTile = 48;     // pixels per tile side
constexpr int32_t kSubCell = 16;  // pixels per walk sub-cell side
constexpr int32_t kMaxW = 640;    // tiles
constexpr int32_t kMaxH = 480;
constexpr int32_t kCellBytes = 5;
constexpr int32_t kLayerCount = 4;
constexpr int32_t kMaxLayerRecords = 3600;
// Walk bitmap: 241 byte-columns of 1441 rows, most significant bit first.
constexpr int32_t kWalkColumns = 241;
constexpr int32_t kWalkRows = 1441;
constexpr int32_t kWalkBytes = kWalkColumns * kWalkRows;  // 347281
// Water bitmap: 80 byte-columns of 480 rows, least significant bit first.
constexpr int32_t kWaterRows = 480;
constexpr int32_t kWaterBytes = 80 * kWaterRows;  // 38400
constexpr int32_t kReservedBytes = 8;             // after the four layers

// Ground textures: 10 x 8 tiles of 48 pixels.
constexpr int32_t kTextureW = 480;
constexpr int32_t kTextureH = 384;
constexpr int32_t kTextureSlots = 35;

struct GroundKind {
  uint8_t code;
  uint8_t slot;
  const char* texture;
};
// Row number = priority: a higher row is painted over a lower one at a border.
extern const std::array<GroundKind, kTextureSlots> kGroundKinds;

// Priority of a kind code, -1 for a code not in the table.
int32_t KindIndex(int32_t code);
// Texture slot of a kind code, -1 for a code not in the table.
int32_t KindSlot(int32_t code);
// The kind shown in water phase 0..2 (80 -> 80/84/88, 90 -> 90/92/94,
// 98 -> 98/99/100); any other kind shows itself.
int32_t PhaseKind(int32_t code, int32_t phase);
bool IsAnimatedWater(int32_t code);
// Kinds whose texture scrolls on maze-road maps.
bool IsScrollingKind(int32_t code);

// Archives, newest first where several are searched.
extern const std::array<const char*, 11> kMapArchives;     // pic\MapMrg15.mrg .. MapMrg5
extern const std::array<const char*, 2> kWaterArchives;    // dat\SeaBK1.mrg, dat\SeaBK.mrg
extern const std::array<const char*, 2> kTextureArchives;  // pic\Pelk_J5.mrg, pic\Pelk_J4.mrg
extern const std::array<const char*, 11> kObjectArchives;  // pic\Pelk_Com12.mrg .. Pelk_Com
constexpr const char* kDefaultTextureArchive = "pic\\Pelk_J.mrg";
constexpr const char* kDefaultTextureEntry = "Dirt1";
constexpr const char* kComArchive = "pic\\Pelk_Com.mrg";
constexpr const char* kCom4Archive = "pic\\Pelk_Com4.mrg";
constexpr const char* kCom5Archive = "pic\\Pelk_Com5.mrg";
constexpr const char* kToolArchive = "pic\\workpic2.mrg";
constexpr const char* kObjectIndexFile = "pic\\Comt2.Pos";
constexpr const char* kObjectRecordFile = "Pic\\S02.pak";
constexpr const char* kSpecialWaterFile = "dat\\9857.sbk";
constexpr const char* kMaskEntry = "Mask3";

// The object picture record in Pic\S02.pak: fixed head, then two skipped
// per-cell byte blocks whose sizes follow from the width and height.
constexpr int32_t kObjectRecordHead = 124;
constexpr int32_t kObjectTableSize = 3600;

// Table index of an object picture number, -1 for numbers outside the
// numbering.
int32_t ObjectIndexOf(int32_t pictureNumber);

// Spot pictures (slots 0..13 of 18) and tool pictures (slots 0..27).
constexpr int32_t kSpotSlots = 18;
extern const std::array<const char*, 14> kSpotPictureNames;
extern const std::array<const char*, 28> kToolPictureNames;
// The spot picture slots the decorations use by name.
constexpr int32_t kSpotDropStone = 0, kSpotFruit = 6, kSpotMayn = 7, kSpotMy = 8, kSpotRice = 9,
                  kSpotVegetable = 10, kSpotMa = 11, kSpotKTree = 12, kSpotKSTree = 13;

// The picture shown for a tool item in a work slot: a spot picture slot or a
// tool picture slot.
struct ToolPicture {
  enum class Sheet { Spot, Tool } sheet;
  int32_t slot;
};
ToolPicture ToolPictureOf(uint16_t itemCode);
bool IsWorkSpotToolItem(uint16_t itemCode);

// Picked spot kind of an object picture number: 1 trees 3545..3549, 2 fishing
// places 3558..3571, 3 stones 3555..3557, 4 farm 3544, -1 none.
int32_t SpotKindOfPicture(int32_t pictureNumber);

// Relocation tables of maps 1000 .. 6000: 5 rows x 6 columns of zones, one
// point each (tile units).
struct TilePoint {
  int16_t x, y;
};
using RelocationTable = std::array<std::array<TilePoint, 6>, 5>;
extern const std::array<RelocationTable, 6> kRelocationTables;

}  // namespace worldmap
