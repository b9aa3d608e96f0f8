// Message 149, the party's places, in any length and content, through the
// stage's dispatcher into the world map, which then paints frames on several
// pages: the list never holds more than ten entries, and every place, on
// any map and at any position, gets its marker point without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/surface.h"
#include "scene/scene_ctrl.h"
#include "windows/map/world_map_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_party_places_fuzz");
  static plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  static Tqel_MenuHandler windows;
  if (!qel_MenuHandler) qel_MenuHandler = &windows;
  BuildMapForm();
  // The first two bytes choose the own map; the rest is the message body.
  if (size >= 2 && qel_Mans && qel_Mans->MyRole) {
    qel_Mans->MyRole->NowMap = static_cast<uint16_t>(data[0] | data[1] << 8);
    scene.FSceneKind = data[0] % 3 == 0 ? kSceneKindWorld : kSceneKindElement;
    data += 2;
    size -= 2;
  }
  stage.DispatchMessage(149, std::string(reinterpret_cast<const char*>(data), size));
  if (!qel_MapForm || qel_MapForm->FPartyPlaceCount > TPelk_MapForm::kMaxPartyPlaces) std::abort();
  qel_MapForm->SetVisible(true);
  Tqel_MenuHandler& manager = *qel_MenuHandler;
  for (int page = 0; page < 6; ++page) {
    qel_NowTime += 20;
    manager.PaintAll();
    qel_MapForm->PageRight();
    if (page == 3) qel_MapForm->PageUp();
  }
  FreeMapForm();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  qel_BackSurface = nullptr;
  return 0;
}
