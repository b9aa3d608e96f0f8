#pragma once
// The records of the sprite composer: the frame record of a sprite entry, the
// three kinds of cache slot, the part palette record and the item-look entry.
//
// A sprite entry (role archives, little-endian):
//   0                 int32 N, the number of frame records
//   4                 palette: 256 RGB565 colours
//   516               N frame records of 12 bytes
//   516 + 12N         the frames' LZSS blocks one after another
// Frames are grouped by direction: N div 8 frames per direction.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/util/short_string.h"

constexpr int32_t kSpriteEntryHeaderSize = 4 + 512;
constexpr int32_t kSpriteFrameRecordSize = 12;
// The limits of what the composer keeps: FrameTable holds 201 records, a
// player slot 15 frames of a direction and a creature slot 20; the expander
// holds one frame of up to 700x700 pixels.
constexpr int32_t kMaxSpriteFrameRecords = 201;
constexpr int32_t kMaxPlayerFramesPerDirection = 15;
constexpr int32_t kMaxCreatureFramesPerDirection = 20;
constexpr int32_t kMaxSpriteFrameSide = 700;
constexpr int32_t kSpriteDirections = 8;

// A new serial for a sprite cache slot that was just filled; never 0, which
// marks frames that are not kept as runs.
uint64_t NextSpriteSerial();

struct SpriteFrameRecord {
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  int32_t DataEnd = 0;  // end of the frame's packed bytes, from the packed data's start
};

// The frames of one direction of one entry, unpacked to palette indices.
// FramePixels point into Pixels, so moving a slot keeps them valid.
template <int MaxFrames>
struct SpriteDirectionFrames {
  std::array<SpriteFrameRecord, MaxFrames> Frames{};
  std::unique_ptr<uint8_t[]> Pixels;
  std::array<const uint8_t*, MaxFrames> FramePixels{};
  int32_t FrameCount = 0;  // frames per direction of the entry
  int32_t ByteSize = 0;
  // Given anew each time the slot is filled (NextSpriteSerial); 0 for a slot
  // never filled from an archive. Expanded frames are kept under it.
  uint64_t Serial = 0;
};

struct BodySpriteSlot : SpriteDirectionFrames<kMaxPlayerFramesPerDirection> {
  uint8_t Figure = 0;  // 0 marks a free slot
  uint8_t Action = 0;
  uint8_t Direction = 0;
  uint8_t Shadow = 0;
  std::array<uint16_t, 256> Palette{};
  bool Used() const { return Figure != 0; }
};

struct PartSpriteSlot : SpriteDirectionFrames<kMaxPlayerFramesPerDirection> {
  uint8_t Figure = 0;  // 0 marks a free slot
  uint8_t Action = 0;
  uint8_t Direction = 0;
  ShortString<4> PartCode;
  int32_t PaletteRecord = 0;  // index into Tmainrole::PartPalettes
  bool Used() const { return Figure != 0; }
};

struct CreatureSpriteSlot : SpriteDirectionFrames<kMaxCreatureFramesPerDirection> {
  int32_t Sprite = 0;  // 0 marks a free slot
  uint8_t Action = 0;
  uint8_t Direction = 0;
  std::array<uint16_t, 256> Palette{};
  bool Used() const { return Sprite != 0; }
};

// One record of the role\*.pal files: a 6-character name (the figure's
// palette prefix and a 4-character part code) and six palettes.
constexpr int32_t kPartPaletteRecordSize = 3079;
constexpr int32_t kMaxPartPaletteRecords = 561;
constexpr int32_t kPartPaletteVariants = 6;

struct PartPaletteRecord {
  ShortString<6> Name;
  std::array<std::array<uint16_t, 256>, kPartPaletteVariants> Palettes{};
};

// The look codes of one item: four characters of part code and two decimal
// digits of palette variant, upper case; empty when the item has no look of
// its own for that gender.
struct ItemLookEntry {
  ShortString<6> FemaleCode;
  ShortString<6> MaleCode;
};
