// A palette picture entry from outside data: loading raises (and leaves the
// picture empty) or loads a picture whose every pixel lies in its buffer.
#include <cstdint>
#include <string>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_Mem8bit pic;
  TMemoryEntrySource entry(std::string(reinterpret_cast<const char*>(data), size));
  try {
    pic.LoadFromEntry(entry);
  } catch (const EQelError&) {
    if (pic.FPixels != nullptr) __builtin_trap();
    return 0;
  }
  static Tqel_PlainPic target(64, 48);
  if (pic.FAllocated && pic.FFrameWidth > 0 && pic.FFrameHeight > 0 &&
      pic.FFrameWidth <= pic.FWidth && pic.FFrameHeight <= pic.FHeight)
    target.DrawRect(0, 0, pic, TRect{0, 0, pic.FFrameWidth, pic.FFrameHeight}, Keying::On);
  else if (pic.FAllocated)
    target.Draw(0, 0, pic, Keying::On);
  return 0;
}
