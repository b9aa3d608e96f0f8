// The scene messages (8 the own man enters a map, 113 a man placed, 51 the
// game clock) in any order and form, through the stage's dispatcher into
// scene entry and the clock, against the sample world's town and inn, with
// scene ticks between them: a bad body may only end its step with the
// client's range error; the calendar stays within its ranges, the light is a
// level the tables give, and the view stays on the loaded map (a map smaller
// than the screen, or none, centred on it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "sampledata/element_scene_writer.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

bool ViewAxisOnMap(int32_t view, int32_t mapSize, int32_t screen) {
  if (mapSize == 0 && view == 0) return true;  // no map entered yet
  if (mapSize < screen) return view == -((screen - mapSize) / 2);
  return view >= 0 && view <= mapSize - screen;
}

void CheckScene(const Tqel_SceneCtrl& scene) {
  if (scene.FMonth > 11 || scene.FDay > 29 || scene.FPeriod > 11 || scene.FPhase > 7) std::abort();
  // The light levels of the periods, their blends, the flash and neutral.
  if (scene.FAmbient < 22 || scene.FAmbient > 78) std::abort();
  if (scene.FSceneKind > kSceneKindSeaZoneEdit) std::abort();
  // The view never shows outside the map it was given: a map at least as
  // large as the screen fills it, a smaller one (an empty map too, when the
  // named map cannot be loaded) is shown centred, so its origin is negative.
  if (qel_MapCtrl) {
    if (!ViewAxisOnMap(qel_MapCtrl->FViewX, qel_MapCtrl->FMapWidth, 800)) std::abort();
    if (!ViewAxisOnMap(qel_MapCtrl->FViewY, qel_MapCtrl->FMapHeight, 600)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_scene_messages_fuzz");
  static const bool written = [] {
    sampledata::WriteElementScenes(qel_SharePath);
    return true;
  }();
  (void)written;
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(1000);
  static constexpr int kCodes[] = {8, 113, 51};
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selector 3 runs a second of scene ticks.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 4;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == 3) {
      for (int f = 0; f < 50; ++f) {
        qel_NowTime += 20;
        scene.Tick();
      }
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], body);
      } catch (const EQelError&) {
      }
    }
    CheckScene(scene);
  }
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
