// Reads arbitrary bytes as a cursor file (either format) and walks the
// animation clock over what it got.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const plat::CursorAnimation a = plat::ParseCursorFile(bytes);
    for (uint32_t t : {0u, 17u, 1000u, 99999u}) {
      const int frame = plat::FrameAtTime(a.Steps, t);
      if (frame < 0 || static_cast<size_t>(frame) >= a.Frames.size()) __builtin_trap();
    }
    for (const plat::CursorFrame& f : a.Frames)
      if (f.Argb.size() != static_cast<size_t>(f.Width) * f.Height) __builtin_trap();
  } catch (const plat::ECursorFileError&) {
  }
  return 0;
}
