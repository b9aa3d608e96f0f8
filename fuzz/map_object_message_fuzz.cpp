// Message 185 with sub-code 41 (an object the server adds to the map) in any
// form, through the stage's dispatcher into the sample town's object list:
// a bad body may only end its step with the client's range error and adds
// nothing; an added object takes one free slot and one item-source entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_map_object_message_fuzz");
  static const bool written = [] {
    sampledata::WriteElementScenes(qel_SharePath);
    sampledata::WriteEventPack(qel_SharePath);
    return true;
  }();
  (void)written;
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(1000);
  qel_Mans->MyRole->NowMap = 3300;
  scene.EnterScene(3300);
  const int32_t before = Pelk_ObjArray->FCount;
  const size_t sources = Pelk_Event->FItemSources.size();
  try {
    stage.DispatchMessage(
        185, std::string(1, char(41)) + std::string(reinterpret_cast<const char*>(data), size));
  } catch (const EQelError&) {
  }
  const int32_t added = Pelk_ObjArray->FCount - before;
  if (added != 0 && added != 1) std::abort();
  if (Pelk_Event->FItemSources.size() != sources + static_cast<size_t>(added)) std::abort();
  if (added == 1 && Pelk_ObjArray->Slot(before).FName.size() > 20) std::abort();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
