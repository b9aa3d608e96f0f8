// A sprite entry from outside data, read as the composer reads one direction
// of it and every frame expanded (full and three-quarter size, with the dye
// and checker the first bytes pick) and drawn. A bad entry must be refused;
// nothing may be read or written outside a buffer.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/dye_tables.h"
#include "graphics/sprites/sprite_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    BuildDyeTables();
    return true;
  }();
  (void)ready;
  static Tdravmem8bit expander;
  if (expander.CapacityWidth == 0) expander.SetCapacity(kMaxSpriteFrameSide, kMaxSpriteFrameSide);
  static Tqel_PlainPic target(64, 48);
  static std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> frameTable;

  if (size < 3) return 0;
  const int32_t direction = data[0] & 7;
  const int32_t maxFrames =
      (data[0] & 8) ? kMaxCreatureFramesPerDirection : kMaxPlayerFramesPerDirection;
  const int32_t checker = (data[0] >> 4) & 3;  // 2 and 3 must be refused
  const int32_t dye = data[1] % 44;            // 41..43 must be refused
  const int32_t x = data[2] - 128;
  TMemoryEntrySource entry(std::string(reinterpret_cast<const char*>(data) + 3, size - 3));
  SpriteDirectionData out;
  if (!ReadSpriteDirection(entry, direction, maxFrames, frameTable, out)) return 0;
  if (out.FrameCount < 1 || out.FrameCount > maxFrames) __builtin_trap();
  int64_t total = 0;
  for (int32_t k = 0; k < out.FrameCount; ++k) {
    const SpriteFrameRecord& f = out.Frames[k];
    if (out.FrameOffsets[k] != total) __builtin_trap();
    total += int64_t{f.Width} * f.Height;
    const uint8_t* pixels = out.Pixels.get() + out.FrameOffsets[k];
    expander.ExpandFrame(x, f.OffsetY, checker, f.Width, f.Height, pixels, out.Palette.data(), dye);
    expander.DrawTo(x + f.OffsetX, f.OffsetY, nullptr, Keying::On, target);
    expander.ExpandFrameSmall(x, f.OffsetY, checker, f.Width, f.Height, pixels, out.Palette.data(),
                              dye);
    expander.DrawTo(x + f.OffsetX, f.OffsetY, nullptr, Keying::Off, target);
  }
  if (total != out.ByteSize) __builtin_trap();
  return 0;
}
