// The neutral host of the world-map drawer: what exists of the game around
// it is asked directly (the scene's kind and map, the window manager's
// mouse, the cursor, the clock).
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "world/world_services.h"

int32_t TWorldMapHost::SceneKind() const {
  return qel_SceneCtrl ? int32_t{qel_SceneCtrl->FSceneKind} : int32_t{kSceneKindWorld};
}

int32_t TWorldMapHost::OwnMap() const {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

void TWorldMapHost::MousePoint(int32_t& x, int32_t& y) const {
  if (qel_MenuHandler) {
    x = qel_MenuHandler->MouseX;
    y = qel_MenuHandler->MouseY;
  } else {
    x = y = -1000000;
  }
}

// Without the game stage's work-spot holder every spot counts as present
// and no slot is planted.
bool TWorldMapHost::FindWorkSpot(int32_t x, int32_t y, int32_t kind, bool& present) const {
  present = true;
  if (!qel_PelkWork) return true;
  const int32_t spot = qel_PelkWork->FindSpot(x, y, kind);
  if (spot < 0) return false;
  present = qel_PelkWork->SpotStocked(kind, spot);
  return true;
}

uint8_t TWorldMapHost::SlotStage(int32_t slot) const {
  const WorkSlot* s = qel_PelkWork ? qel_PelkWork->Slot(slot) : nullptr;
  return s ? s->Stage : 0;
}

uint16_t TWorldMapHost::SlotTool(int32_t slot) const {
  const WorkSlot* s = qel_PelkWork ? qel_PelkWork->Slot(slot) : nullptr;
  return s ? s->Tool : 0;
}

int32_t TWorldMapHost::ChildAimValue() const {
  return -1;
}

void TWorldMapHost::SetCursorShape(int32_t shape) {
  if (qel_Cursor) qel_Cursor->Apply(shape);
}

uint32_t TWorldMapHost::NowMs() const {
  return plat::TickMs();
}
