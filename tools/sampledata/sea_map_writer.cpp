#include "sampledata/sea_map_writer.h"

#include <cmath>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/mrg_writer.h"

namespace sampledata {

namespace {

constexpr uint8_t kGrass = 44, kDirt = 4, kWater = 80;

}  // namespace

bool SampleSeaLand(int32_t x, int32_t y) {
  // The coast wanders a little; the harbour's sea entry (tile 27, 101)
  // lies a few tiles off it.
  const int32_t coast = 20 + static_cast<int32_t>(std::lround(2 * std::sin(y / 7.0)));
  if (x < coast) return true;
  const double dx = (x - 70) / 6.0, dy = (y - 88) / 4.0;
  return dx * dx + dy * dy < 1;
}

WorldMapData SampleSeaMap() {
  WorldMapData m(267, 200);
  m.stepX = 1;
  m.stepY = 0;
  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = 0; y < m.h; ++y) {
      uint8_t* c = m.Cell(x, y);
      if (SampleSeaLand(x, y)) {
        const bool shore = !SampleSeaLand(x + 1, y) || !SampleSeaLand(x - 1, y) ||
                           !SampleSeaLand(x, y + 1) || !SampleSeaLand(x, y - 1);
        c[0] = shore ? kDirt : kGrass;
        m.SetWater(x, y);
      } else {
        c[0] = kWater;
        const bool w = x > 0 && SampleSeaLand(x - 1, y), e = SampleSeaLand(x + 1, y);
        const bool n = y > 0 && SampleSeaLand(x, y - 1), s = SampleSeaLand(x, y + 1);
        if (n && w) c[4] = CoastValue(Shore::NandW);
        else if (n && e) c[4] = CoastValue(Shore::NandE);
        else if (s && w) c[4] = CoastValue(Shore::SandW);
        else if (s && e) c[4] = CoastValue(Shore::SandE);
        else if (n) c[4] = CoastValue(Shore::N);
        else if (s) c[4] = CoastValue(Shore::S);
        else if (w) c[4] = CoastValue(Shore::W);
        else if (e) c[4] = CoastValue(Shore::E);
      }
      c[1] = static_cast<uint8_t>((x * 7 + y * 3) % 4);
    }
  return m;
}

SampleScript SampleSeaScript() {
  SampleScript s;
  s.effects = {NpcService(SampleSeaRainSpot::kService)};
  s.events = {{"squall", 1, {}, {0}}};
  return s;
}

std::vector<SampleMapObject> SampleSeaObjects() {
  using R = SampleSeaRainSpot;
  SampleMapObject o;
  o.slot = R::kSlot;
  o.cellX = R::kCellX;
  o.cellY = R::kCellY;
  o.id = 1;
  o.name = plat::Utf8ToGbk("风雨区");
  o.width = R::kWidth;
  o.height = R::kHeight;
  o.events = {0};
  return {o};
}

void WriteSeaMaps(const std::string& root) {
  std::filesystem::create_directories(plat::ResolvePath(root + "pic"));
  std::filesystem::create_directories(plat::ResolvePath(root + "dat"));
  const WorldMapData map = SampleSeaMap();
  const std::string water(reinterpret_cast<const char*>(map.water.data()), map.water.size());
  AddToMrg(root + "pic/MapMrg12.mrg", {{"9804", PackedWorldMapEntry(map)}});
  AddToMrg(root + "dat/SeaBK1.mrg", {{"9804", water}});
  // The sea maps' coast sheet.
  AddToMrg(root + "pic/Pelk_Com4.mrg", {{"Coast2", CoastSheetEntry()}});
}

}  // namespace sampledata
