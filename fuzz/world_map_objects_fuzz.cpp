// The object picture table from outside data: "pic\Comt2.Pos" and
// "Pic\S02.pak" (the first two bytes give the length of the first), read
// when the drawer is made, then every entry drawn and picked on a small map
// whose layers name the table's picture numbers.
#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "platform/le_bytes.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/world_map/pelk_draw.h"

namespace {

class AimedHost : public TWorldMapHost {
 public:
  int32_t OwnMap() const override { return map; }
  void MousePoint(int32_t& x, int32_t& y) const override { x = y = 30; }
  bool FindWorkSpot(int32_t x, int32_t, int32_t, bool& present) const override {
    present = (x & 1) != 0;
    return true;
  }
  uint8_t SlotStage(int32_t slot) const override { return static_cast<uint8_t>(slot * 7); }
  uint16_t SlotTool(int32_t slot) const override { return static_cast<uint16_t>(44200 + slot); }
  void SetCursorShape(int32_t) override {}
  int32_t map = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string& folder = fuzzscratch::Folder("qel_world_map_objects", {"pic", "dat"});
  qel_SharePath = folder;
  const size_t split = std::min<size_t>(size - 2, data[0] | (data[1] << 8));
  const std::string pos(reinterpret_cast<const char*>(data) + 2, split);
  const std::string pak(reinterpret_cast<const char*>(data) + 2 + split, size - 2 - split);
  fuzzscratch::WriteFile(folder + "pic/Comt2.Pos", pos);
  fuzzscratch::WriteFile(folder + "pic/S02.pak", pak);
  static const bool archives = [&] {
    const std::string pic = sampledata::Mem8bitEntryBytes(
        40, 30, 0, 0, {0, 0xF800},
        sampledata::PackIndexRows(std::vector<uint8_t>(1200, 1), 40, 30));
    fuzzscratch::WriteFile(folder + "pic/Pelk_Com.mrg",
                           sampledata::BuildMrg({{"a", pic}, {"KTree", pic}, {"DropStone", pic}}));
    return true;
  }();
  (void)archives;

  // A 4 x 4 map whose layers name the first numbers of the index file.
  std::string raw = {4, 0, 4, 0, char(128), char(128)};
  raw += std::string(80, '\0');
  for (int layer = 0; layer < 4; ++layer) {
    std::string records;
    int32_t n = 0;
    for (size_t r = 0; r + 8 <= pos.size() && n < 24; r += 8, ++n) {
      lebytes::PutI32(records, lebytes::I32(lebytes::Bytes(pos), r));
      lebytes::PutI32(records, n % 4);
      lebytes::PutI32(records, (n / 4 + layer) % 4);
    }
    lebytes::PutI32(raw, n);
    raw += records;
  }
  raw += std::string(8 + 347281, '\0');
  fuzzscratch::WriteFile(folder + "pic/MapMrg5.mrg",
                         sampledata::BuildMrg({{"3000", sampledata::LzssEncode(raw)}}));

  TPelk_Draw d;
  auto host = std::make_unique<AimedHost>();
  AimedHost& h = *host;
  d.FHost = std::move(host);
  Tqel_PlainPic frame(200, 200);
  d.FTarget = &frame;
  d.SetObjectCacheBudget(size & 0xFFFF);
  d.LoadMap("3000");
  std::vector<int32_t> standing;
  for (int pass = 0; pass < 3; ++pass) {
    h.map = pass == 1 ? 9501 : 3000;
    d.FToolAim = pass == 0;
    d.FChildAim = pass == 2;
    d.DrawMap(0, 0, standing);
    for (size_t i = 0; i < standing.size(); ++i)
      d.DrawStandingObject(0, 0, standing[i], static_cast<int32_t>(i));
    d.DrawUpperObjects(0, 0);
    d.DrawTopObjects(0, 0);
  }
  return 0;
}
