#include "graphics/sprites/sprite_entry.h"

#include <vector>

#include "platform/le_bytes.h"
#include "graphics/archive/lzss.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/entry_source.h"
#include "platform/errors.h"

namespace {

SpriteFrameRecord ParseFrameRecord(const uint8_t* p) {
  SpriteFrameRecord r;
  r.OffsetX = static_cast<int16_t>(lebytes::U16(p, 0));
  r.OffsetY = static_cast<int16_t>(lebytes::U16(p, 2));
  r.Width = lebytes::U16(p, 4);
  r.Height = lebytes::U16(p, 6);
  r.DataEnd = lebytes::I32(p, 8);
  return r;
}

bool ReadChecked(TEntrySource& entry, int32_t direction, int32_t maxFramesPerDirection,
                 std::array<SpriteFrameRecord, kMaxSpriteFrameRecords>& frameTable,
                 SpriteDirectionData& out) {
  const int64_t size = entry.Size();
  if (direction < 0 || direction >= kSpriteDirections || size < kSpriteEntryHeaderSize)
    return false;

  uint8_t head[kSpriteEntryHeaderSize];
  entry.ReadAt(head, kSpriteEntryHeaderSize, 0);
  const int32_t n = lebytes::I32(head, 0);
  if (n < kSpriteDirections || n > kMaxSpriteFrameRecords) return false;
  const int32_t perDirection = n / kSpriteDirections;
  if (perDirection > maxFramesPerDirection) return false;
  const int64_t packedStart = kSpriteEntryHeaderSize + int64_t{kSpriteFrameRecordSize} * n;
  if (packedStart > size) return false;
  const int64_t packedSize = size - packedStart;
  for (int i = 0; i < 256; ++i) out.Palette[i] = lebytes::U16(head, 4 + 2 * i);

  uint8_t records[kSpriteFrameRecordSize * kMaxSpriteFrameRecords];
  entry.ReadNext(records, kSpriteFrameRecordSize * n);
  for (int32_t j = 0; j < n; ++j)
    frameTable[j] = ParseFrameRecord(records + kSpriteFrameRecordSize * j);

  const int32_t first = direction * perDirection;
  const int32_t start = first == 0 ? 0 : frameTable[first - 1].DataEnd;
  if (start < 0 || start > packedSize) return false;
  int64_t pixels = 0;
  int32_t previousEnd = start;
  for (int32_t k = 0; k < perDirection; ++k) {
    const SpriteFrameRecord& f = frameTable[first + k];
    if (f.Width > kMaxSpriteFrameSide || f.Height > kMaxSpriteFrameSide) return false;
    if (f.DataEnd < previousEnd || f.DataEnd > packedSize) return false;
    previousEnd = f.DataEnd;
    pixels += int64_t{f.Width} * f.Height;
  }
  const int32_t end = previousEnd;

  std::vector<uint8_t> packed(static_cast<size_t>(end - start));
  if (!packed.empty())
    entry.ReadAt(packed.data(), end - start, static_cast<int32_t>(packedStart + start));

  // Value-initialised: what a short block does not unpack stays transparent.
  out.Pixels = std::make_unique<uint8_t[]>(static_cast<size_t>(pixels));
  out.ByteSize = static_cast<int32_t>(pixels);
  out.FrameCount = perDirection;
  int32_t in = 0;
  int32_t at = 0;
  for (int32_t k = 0; k < perDirection; ++k) {
    const SpriteFrameRecord& f = frameTable[first + k];
    const int32_t length = f.DataEnd - (start + in);
    const int32_t capacity = int32_t{f.Width} * f.Height;
    out.Frames[k] = f;
    out.FrameOffsets[k] = at;
    if (length > 0 && capacity > 0)
      LzssDecode(length, packed.data() + in, out.Pixels.get() + at, capacity);
    in += length;
    at += capacity;
  }
  return true;
}

}  // namespace

bool ReadSpriteDirection(TEntrySource& entry, int32_t direction, int32_t maxFramesPerDirection,
                         std::array<SpriteFrameRecord, kMaxSpriteFrameRecords>& frameTable,
                         SpriteDirectionData& out) {
  if (maxFramesPerDirection > kMaxCreatureFramesPerDirection) return false;
  try {
    return ReadChecked(entry, direction, maxFramesPerDirection, frameTable, out);
  } catch (const EQelError&) {
    // The archive's file ends before the entry does: the same as a bad entry.
    return false;
  }
}

bool ReadSpriteDirection(Tqel_MrgFile& archive, int32_t index, int32_t direction,
                         int32_t maxFramesPerDirection,
                         std::array<SpriteFrameRecord, kMaxSpriteFrameRecords>& frameTable,
                         SpriteDirectionData& out) {
  if (!archive.EntryInFile(index)) return false;
  TMrgEntrySource entry(archive, index);
  return ReadSpriteDirection(entry, direction, maxFramesPerDirection, frameTable, out);
}
