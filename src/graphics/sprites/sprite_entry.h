#pragma once
// Reading one direction of a sprite entry: the palette, the frame records and
// the direction's frames unpacked to palette indices in one block. Every
// field is checked against the entry and the slot limits before it is used;
// an entry that breaks them is refused as a whole.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/sprites/sprite_types.h"

class TEntrySource;
class Tqel_MrgFile;

struct SpriteDirectionData {
  int32_t FrameCount = 0;  // frames of the direction
  std::array<SpriteFrameRecord, kMaxCreatureFramesPerDirection> Frames{};
  std::array<int32_t, kMaxCreatureFramesPerDirection> FrameOffsets{};  // into Pixels
  std::unique_ptr<uint8_t[]> Pixels;
  int32_t ByteSize = 0;
  std::array<uint16_t, 256> Palette{};
};

// Reads direction (0..7) of the entry into out. frameTable receives the
// entry's frame records (the composer's scratch table). Refuses (false, out
// unspecified) an entry that is too short for what it declares, has fewer
// than 8 or more than 201 frame records or more than maxFramesPerDirection
// frames a direction, a frame wider or higher than 700 pixels, or packed data
// ends that run backwards or past the entry. A frame whose packed bytes
// unpack to fewer pixels than its size leaves the rest transparent (index 0);
// bytes beyond its size are never written.
bool ReadSpriteDirection(TEntrySource& entry, int32_t direction, int32_t maxFramesPerDirection,
                         std::array<SpriteFrameRecord, kMaxSpriteFrameRecords>& frameTable,
                         SpriteDirectionData& out);
// The same for entry index of an open archive.
bool ReadSpriteDirection(Tqel_MrgFile& archive, int32_t index, int32_t direction,
                         int32_t maxFramesPerDirection,
                         std::array<SpriteFrameRecord, kMaxSpriteFrameRecords>& frameTable,
                         SpriteDirectionData& out);

// Moves what was read into a cache slot (Frames, Pixels, FramePixels,
// FrameCount, ByteSize).
template <int MaxFrames>
void StoreSpriteDirection(SpriteDirectionData& data, SpriteDirectionFrames<MaxFrames>& slot) {
  slot.FrameCount = data.FrameCount;
  slot.ByteSize = data.ByteSize;
  slot.Pixels = std::move(data.Pixels);
  slot.Serial = NextSpriteSerial();
  for (int k = 0; k < MaxFrames; ++k) {
    if (k < data.FrameCount) {
      slot.Frames[k] = data.Frames[k];
      slot.FramePixels[k] = slot.Pixels.get() + data.FrameOffsets[k];
    } else {
      slot.Frames[k] = SpriteFrameRecord{};
      slot.FramePixels[k] = nullptr;
    }
  }
}
