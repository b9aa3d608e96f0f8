// A JPEG entry from outside data: the decoder refuses it or decodes a
// rectangle into a buffer of exactly the rectangle's size.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/archive/jpeg_entry.h"
#include "graphics/pictures/qel_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TIJL_JpgToBmp jpg;
  jpg.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!jpg.FReady) return 0;
  // A tile that may reach past the picture's edges, and the whole picture
  // when it is small.
  const TRect tile{jpg.FWidth / 2, jpg.FHeight / 2, jpg.FWidth / 2 + 64, jpg.FHeight / 2 + 64};
  std::vector<uint8_t> buffer(static_cast<size_t>(64) * 64 * jpg.FChannels);
  jpg.DecodeRect(buffer.data(), tile);
  if (jpg.FReady && static_cast<int64_t>(jpg.FWidth) * jpg.FHeight <= 256 * 256) {
    Tqel_PlainPic pic;
    jpg.DecodeRectToPic(pic, TRect{0, 0, jpg.FWidth, jpg.FHeight});
  }
  return 0;
}
