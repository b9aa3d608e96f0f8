// Message 125 (the server's verdict on an event) in any form, through the
// stage's dispatcher against the sample town's loaded script, after the own
// man asked about the notice board or not: a bad body may only end its step
// with the client's range error; the queue holds only effects of the loaded
// script, its two lists stay the same length, and ticks run them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "sample_town.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_event_verdict_fuzz");
  fuzzsupport::WriteSampleTownOnce();
  Tqel_SceneCtrl scene;
  fuzzsupport::EnterSampleTown(scene);
  // The first byte: whether the board was asked about first.
  if (data[0] & 1) Pelk_Event->Happen(2, &Pelk_ObjArray->Slot(2));
  try {
    stage.DispatchMessage(125, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  } catch (const EQelError&) {
  }
  for (const TPelk_Effect& e : scene.FEffectQueue)
    if (e.FIndex < 0 || e.FIndex >= Pelk_Event->EffectTable.Count) std::abort();
  if (scene.FEffectQueue.size() != scene.FEffectObjects.size() ||
      static_cast<int32_t>(scene.FEffectQueue.size()) != scene.FEffectCount)
    std::abort();
  for (int f = 0; f < 4; ++f) {
    qel_NowTime += 20;
    scene.Tick();
  }
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
