// World map entries from outside data, through LoadMap and a few frames of
// drawing. The first byte chooses the form: bit 0 stores the rest as the
// packed entry itself (headers, sizes and LZSS items all arbitrary); without
// it the rest is packed by the sample encoder so that the map layout is
// reached; bit 1 appends the reserved bytes and an empty walk bitmap, so that
// short inputs make whole maps. A load must succeed or refuse whole, and
// nothing may be read or written outside the map's arrays.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "scene/world_map/pelk_draw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string& folder = fuzzscratch::Folder("qel_world_map_entry", {"pic", "dat"});
  qel_SharePath = folder;
  const uint8_t mode = data[0];
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (mode & 2) rest += std::string(8 + 347281, '\0');
  const std::string entry = (mode & 1) ? rest : sampledata::LzssEncode(rest);
  fuzzscratch::WriteFile(folder + "pic/MapMrg5.mrg",
                         sampledata::BuildMrg({{"3000", entry}, {"9130", entry}}));

  static TPelk_Draw* drawer = [] {
    auto* d = new TPelk_Draw();
    static Tqel_PlainPic frame(160, 120);
    d->FTarget = &frame;
    return d;
  }();
  TPelk_Draw& d = *drawer;
  d.LoadMap((mode & 4) ? "9130" : "3000");
  std::vector<int32_t> standing;
  const int32_t vx = (mode >> 3) * 37, vy = (mode >> 5) * 53;
  for (int frame = 0; frame < 3; ++frame) {
    d.DrawMap(vx + frame * 50, vy + frame * 20, standing);
    for (size_t i = 0; i < standing.size() && i < 50; ++i)
      d.DrawStandingObject(vx, vy, standing[i], static_cast<int32_t>(i));
    d.DrawUpperObjects(vx, vy);
    d.DrawTopObjects(vx, vy);
  }
  d.ComputeBattleGround(static_cast<uint16_t>(vx), static_cast<uint16_t>(vy), mode & 7);
  for (int32_t s = -1; s < 40; s += 7) {
    d.IsBlockedCell(s, s * 2);
    d.IsWaterAt(s * 48, s * 24);
    d.SetWalkBit(s * 16, s * 8, (s & 1) != 0);
  }
  return 0;
}
