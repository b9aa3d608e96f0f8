// A scene entry from outside data: the bytes are stored as scene "3300" of
// "dat\WSG.dat" and loaded through LoadScene, then drawn along a few cameras
// and asked the cell queries. A bad entry must leave the previous scene whole
// and nothing may raise out of a load or a draw.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/element_scene/lorn_scene.h"

namespace {

const std::string& Folder() {
  static const std::string& folder = [&]() -> const std::string& {
    const std::string& dir = fuzzscratch::Folder("qel_element_scene_fuzz", {"pic", "dat"});
    // Element pictures the entries may name, and a small good scene to load
    // before each entry.
    std::vector<uint8_t> idx(64, 1);
    const std::string pic = sampledata::Mem8bitEntryBytes(8, 8, 8, 4, {0, 0x7BEF},
                                                          sampledata::PackIndexRows(idx, 8, 8));
    sampledata::WriteMrg(dir + "pic/Scene2.mrg", {{"a", pic}, {"330006", pic}, {"21031", pic}});
    return dir;
  }();
  return folder;
}

int32_t Word(const std::string& s, size_t at) {
  return at + 1 < s.size() ? static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8)
                           : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qel_SharePath = Folder();
  const std::string entry(reinterpret_cast<const char*>(data), size);
  sampledata::SceneSpec good;
  good.groundName = "none";
  good.width = good.height = 400;
  good.rows = good.cols = 20;
  sampledata::WriteMrg(qel_SharePath + "dat/WSG.dat",
                       {{"3300", entry}, {"0001", sampledata::SceneEntryBytes(good)}});
  auto scene = std::make_unique<TLorn_SceneHandle>();
  scene->LoadScene("1");
  scene->LoadScene("3300");
  if (scene->FSceneName != "3300" &&
      (scene->FSceneName != "0001" || scene->FRows != 20 || scene->FCols != 20))
    std::abort();  // a refused entry changed the scene
  if (scene->FRows > kSceneMaxRows || scene->FCols > kSceneMaxCols ||
      scene->FAreaCount > kSceneMaxAreas)
    std::abort();
  for (int32_t layer = 2; layer <= 5; ++layer)
    if (scene->LayerCount(layer) > kSceneMaxLayerCount) std::abort();
  const int32_t camX = Word(entry, 51) - 400, camY = Word(entry, 53) - 300;
  for (int32_t step = 0; step < 3; ++step) {
    TPTarray list;
    int32_t count = 0;
    scene->DrawGround(camX + step * 70, camY, count, list);
    for (int32_t i = 0; i < count; ++i)
      scene->DrawElement(camX + step * 70, camY, list[static_cast<size_t>(i)].Index,
                         static_cast<uint8_t>(i % 9), static_cast<uint8_t>(i % 11));
    scene->DrawTopLayers(camX + step * 70, camY);
  }
  int32_t x = Word(entry, 55) * 7, y = Word(entry, 57) * 5;
  scene->FindFreeSpot(x, y);
  scene->NearestBattleArea(x, y);
  scene->MarkFootprint(41380, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  scene->IsBlocked(y / 20, x / 20);
  return 0;
}
