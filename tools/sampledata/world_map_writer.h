#pragma once
// Writer of the world tile maps and everything they draw with: the map
// entries of "pic\MapMrg5.mrg" (LZSS-packed WorldMapData), the water bitmaps
// of "dat\SeaBK.mrg", the ground textures ("pic\Pelk_J5.mrg",
// "pic\Pelk_J4.mrg", "pic\Pelk_J.mrg"), the transition mask, coast and
// mountain sheets and spot pictures ("pic\Pelk_Com.mrg", "pic\Pelk_Com5.mrg"),
// the tool pictures ("pic\workpic2.mrg"), the object picture table
// ("pic\Comt2.Pos" with "Pic\S02.pak") and the object pictures.
//
// The sample world is map "3000": 80 x 60 tiles of meadow with a road and a
// paved square, a lake with coasts, a mountain ridge in the north, woods,
// work-spot trees and stones, a hut, a gate over the road and a flag.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct WorldMapRecord {
  int32_t picture = 0, tileX = 0, tileY = 0;
};

// A world map as the client holds it; cells x-major, five bytes each.
struct WorldMapData {
  int32_t w = 0, h = 0;
  int32_t stepX = 0, stepY = 0;  // scroll steps (stored plus 128)
  std::vector<uint8_t> cells;    // 5 x w x h
  std::array<std::vector<WorldMapRecord>, 4> layers;
  std::vector<uint8_t> walk;   // 347281 bytes, bit set = blocked
  std::vector<uint8_t> water;  // 38400 bytes, bit set = water

  WorldMapData() = default;
  WorldMapData(int32_t width, int32_t height);
  uint8_t* Cell(int32_t tx, int32_t ty) { return &cells[(size_t(tx) * h + ty) * 5]; }
  void SetBlocked(int32_t sx, int32_t sy, bool blocked = true);
  void SetWater(int32_t tx, int32_t ty, bool water = true);
};

// The unpacked entry, field by field as the layout table gives it.
std::string WorldMapEntryBytes(const WorldMapData& map);
// The same packed as an archive entry (LZSS with magic and size header).
std::string PackedWorldMapEntry(const WorldMapData& map);

// One object picture: its number, file name (the entry name is the part
// before the first "."), size, anchor and animation.
struct ObjectPictureDef {
  int32_t number = 0;
  std::string file;
  int32_t width = 0, height = 0;
  int16_t anchorX = 0, anchorY = 0;
  uint8_t frames = 255;
  int8_t delay = 0;
};
// One ObjectPictureRecord of "Pic\S02.pak".
std::string ObjectPictureRecordBytes(const ObjectPictureDef& def);
// "pic\Comt2.Pos" and "Pic\S02.pak" for the definitions, in order.
void ObjectTableFiles(const std::vector<ObjectPictureDef>& defs, std::string& positions,
                      std::string& records);

// Pictures (RGB565 pixels, 0 transparent) turned into palette picture
// entries; more than 255 colours are reduced by dropping low bits.
std::string PaletteEntry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels,
                         int32_t frameWidth = 0, int32_t frameHeight = 0);
// A 480 x 384 ground texture as a JPEG entry; every name of the ground kind
// table gets a look of its own (grass, dirt, cobbles, road, water phases).
std::string GroundTextureJpeg(const std::string& name);
// The transition mask "Mask3": 4 variants x 8 neighbour rows of 48 pixels,
// white where the neighbour's ground shows and black where the cell's own.
std::string TransitionMaskEntry();
std::string CoastSheetEntry();
std::string MountainSheetEntry();

// The coast values the sample uses, by the side(s) of the water cell that
// touch land.
enum class Shore { N, S, W, E, NW, NE, SW, SE, NandW, NandE, SandW, SandE };
uint8_t CoastValue(Shore shore);

// The sample world map "3000".
WorldMapData SampleWorldMap();
// The tile row of the middle of the sample world's west-east road at tile
// column tileX.
int32_t SampleWorldRoadRow(int32_t tileX);
std::vector<ObjectPictureDef> SampleObjectPictures();

// Writes every world-map file under root (ending with '/').
void WriteWorldMapFiles(const std::string& root);

}  // namespace sampledata
