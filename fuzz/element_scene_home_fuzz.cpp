// Home layout lists from outside data: the first byte is n, the rest the
// list's 32-bit values. Whatever the list, only slots that exist are touched
// and the scene still draws.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "platform/le_bytes.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/element_scene/lorn_scene.h"

namespace {

TLorn_SceneHandle& Scene() {
  static std::unique_ptr<TLorn_SceneHandle> scene = [] {
    const std::string& dir = fuzzscratch::Folder("qel_element_home_fuzz", {"pic", "dat"});
    qel_SharePath = dir;
    std::vector<uint8_t> idx(64, 1);
    const std::string pic = sampledata::Mem8bitEntryBytes(8, 8, 8, 8, {0, 0x7BEF},
                                                          sampledata::PackIndexRows(idx, 8, 8));
    sampledata::WriteMrg(dir + "pic/Scene2.mrg",
                         {{"2100608", pic}, {"2200607", pic}, {"home", pic}});
    sampledata::SceneSpec home;
    home.groundName = "21000";
    home.width = 2000;
    home.height = 1500;
    home.rows = 75;
    home.cols = 100;
    for (int32_t i = 0; i < 200; ++i) {
      sampledata::SceneElementSpec e;
      e.name = "home";
      e.x = static_cast<uint16_t>(i * 9);
      e.y = static_cast<uint16_t>(i * 7);
      e.frameWidth = e.frameHeight = 8;
      home.layers[1].push_back(e);
    }
    sampledata::WriteMrg(dir + "dat/WSG.dat", {{"21000", sampledata::SceneEntryBytes(home)}});
    auto s = std::make_unique<TLorn_SceneHandle>();
    s->LoadScene("21000");
    return s;
  }();
  return *scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TLorn_SceneHandle& scene = Scene();
  if (size < 1) return 0;
  std::vector<int32_t> values;
  for (size_t at = 1; at + 4 <= size; at += 4) values.push_back(lebytes::I32(data, at));
  scene.ApplyHomeLayout(values, data[0]);
  for (int32_t i = 0; i < kSceneLayerSlots; ++i) {
    const TElmHandle* e = scene.Element(3, i);
    if (e->FState != kElmStateReset && e->FState != kElmStateLaidOut &&
        e->FState != kElmStateHidden)
      std::abort();
  }
  TPTarray list;
  int32_t count = 0;
  scene.DrawGround(0, 0, count, list);
  for (int32_t i = 0; i < count; ++i)
    scene.DrawElement(0, 0, list[static_cast<size_t>(i)].Index, 0, 0);
  return 0;
}
