// Water bitmaps from outside data: the same bytes as the map's water entry
// in "dat\SeaBK.mrg" (a whole archive when the first byte is odd) and as the
// sea-zone editor's "dat\9857.sbk". At most 38400 bytes may land in the
// bitmap, whatever the length.
#include <cstdint>
#include <string>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "scene/world_map/pelk_draw.h"

namespace {

// The smallest whole map: 1 x 1 tile, empty layers and walk bitmap.
std::string TinyMap() {
  std::string raw = {1, 0, 1, 0, char(128), char(128), 0, 0, 0, 0, 0};
  raw += std::string(16 + 8 + 347281, '\0');
  return sampledata::LzssEncode(raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string& folder = fuzzscratch::Folder("qel_world_map_water", {"pic", "dat"});
  qel_SharePath = folder;
  static const std::string map = TinyMap();
  fuzzscratch::WriteFile(folder + "pic/MapMrg5.mrg",
                         sampledata::BuildMrg({{"3000", map}, {"9857", map}}));
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzzscratch::WriteFile(folder + "dat/SeaBK.mrg",
                         (data[0] & 1) ? bytes : sampledata::BuildMrg({{"3000", bytes}}));
  fuzzscratch::WriteFile(folder + "dat/9857.sbk", bytes);

  static TPelk_Draw* drawer = new TPelk_Draw();
  drawer->LoadMap("3000");
  drawer->LoadMap("9857");
  drawer->LoadSpecialWater();
  for (int32_t t = -2; t < 700; t += 13) drawer->IsWaterAt(t * 48, (t % 500) * 48);
  return 0;
}
