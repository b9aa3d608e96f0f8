// A raw picture entry from outside data: loading raises or loads, and a
// loaded picture can be drawn without touching memory outside either buffer.
#include <cstdint>
#include <string>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_PlainPic pic;
  TMemoryEntrySource entry(std::string(reinterpret_cast<const char*>(data), size));
  try {
    pic.LoadFromEntry(entry);
  } catch (const EQelError&) {
    return 0;
  }
  if (!pic.FAllocated) return 0;
  static Tqel_PlainPic target(64, 48);
  pic.SetTransparent(true);
  target.Draw(-3, 5, pic, Keying::On);
  target.DrawAlpha(10, -2, pic, 100, Keying::On);
  target.DrawChecker(1, 1, pic);
  return 0;
}
