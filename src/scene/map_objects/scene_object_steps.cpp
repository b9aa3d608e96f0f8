// The scene's steps that belong to the map objects: loading them on entry,
// the event cursor over an object under the mouse, and the events of the
// objects the own man stands on.
#include <algorithm>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {
constexpr int kCursorEventSpot = 4;
}  // namespace

bool Tqel_SceneCtrl::LoadMapObjects(uint16_t map) {
  return FObjArray && FObjArray->LoadMapObjects(map);
}

void Tqel_SceneCtrl::EventSpotUnderMouse() {
  if (!Pelk_Event || !qel_Cursor) return;
  const Tqel_Man* own = OwnMan();
  if (!own) return;
  int32_t viewX = 0, viewY = 0;
  ViewOrigin(viewX, viewY);
  const int32_t mouseX = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  const int32_t mouseY = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  std::vector<int32_t> slots;
  const int32_t found =
      Pelk_Event->ObjectsAt(own->GetX(), own->GetY(), mouseX + viewX, mouseY + viewY, slots);
  const bool hovered = qel_MenuHandler && qel_MenuHandler->Hovered != nullptr;
  // The role in transit between scenes points at nothing until the new
  // scene is ready.
  const bool inTransit = qel_Role1 && qel_Role1->FSceneReadyByte != 0;
  if (found == -1 || hovered || inTransit) {
    if (qel_Cursor->Kind == kCursorEventSpot) qel_Cursor->SetKind(0);
  } else if (qel_Cursor->Kind == 0) {
    qel_Cursor->SetKind(kCursorEventSpot);
  }
}

void Tqel_SceneCtrl::WalkInEvents() {
  if (!Pelk_Event || !FObjArray) return;
  const Tqel_Man* own = OwnMan();
  if (!own) return;
  std::vector<int32_t> slots;
  Pelk_Event->ObjectsAt(own->GetX(), own->GetY(), -1, -1, slots);
  // An event or conditional object that ran waits until the man has stepped
  // off it: standing still on an NPC's spot must not repeat its talk for
  // ever. Gathering spots and item sources keep their own pace.
  std::vector<int32_t>& touched = FObjArray->FTouched;
  touched.erase(std::remove_if(touched.begin(), touched.end(),
                               [&](int32_t s) {
                                 return std::find(slots.begin(), slots.end(), s) == slots.end();
                               }),
                touched.end());
  if (FEffectBusy || (qel_Role1 && qel_Role1->FGetOnCartID != 0)) return;
  if (qel_Cursor && qel_Cursor->Locked) return;
  for (int32_t slot : slots) {
    if (std::find(touched.begin(), touched.end(), slot) != touched.end()) continue;
    TPelk_Object& object = FObjArray->Slot(slot);
    if (!Pelk_Event->Happen(slot, &object)) continue;
    if (object.FObjType == kObjectEvent || object.FObjType == kObjectConditional)
      touched.push_back(slot);
    break;
  }
}
