// The scene's share of life-skill work: the work-spot holder made with the
// controller, the work steps and slot growth of the world work, and the tool
// cursor that shows whether the held tool can work the spot under the mouse.
#include "gui/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"

namespace {

// Work-slot maps, where the slots grow every frame.
constexpr uint16_t kFirstSlotMap = 9500;
constexpr uint16_t kLastSlotMap = 9599;
// Over a spot the work cursor shows whether the tool suits it.
constexpr int kToolCannotWork = 20;
constexpr int kToolCanWork = 21;

bool ToolSuitsSpot(int32_t spotKind, int32_t tool) {
  const int32_t k = TPelk_Work::ToolWorkKind(tool);
  switch (spotKind) {
    case kWorkChop:
    case kWorkFish:
    case kWorkMine:
      return k == spotKind;
    case kWorkFarm:
      // Ploughs and every item the map draws in a slot (the seeds).
      return k == kWorkPlough || (tool > 0 && tool <= 0xFFFF &&
                                  worldmap::IsWorkSpotToolItem(static_cast<uint16_t>(tool)));
    default:
      return false;
  }
}

}  // namespace

void Tqel_SceneCtrl::CreateWorkSpots() {
  FWork = std::make_unique<TPelk_Work>();
  qel_PelkWork = FWork.get();
  FWorkSlot = std::make_unique<ServiceSlot<TWorkSpotService>>(qel_WorkSpotService, FWork.get());
}

void Tqel_SceneCtrl::FreeWorkSpots() {
  FWorkSlot.reset();
  if (qel_PelkWork == FWork.get()) qel_PelkWork = nullptr;
  FWork.reset();
}

void Tqel_SceneCtrl::TickWork() {
  if (!FWork || !qel_Role1 || qel_Role1->FWorkState != kWorkStateWorking) return;
  Tqel_Role& role = *qel_Role1;
  if (FWork->FOwnField != 0) {
    // The role's own field: only its plot grows under the plough.
    FWork->FWorkState = kWorkFarm;
    FWork->TickOwnSlot(role.FToolCode, role.FToolValue, role.FToolGrade);
    return;
  }
  FWork->TickWork(role.FToolCode, role.FToolValue, role.FToolGrade);
}

void Tqel_SceneCtrl::AdvanceSlotTimers() {
  if (FWork && FMapNo >= kFirstSlotMap && FMapNo <= kLastSlotMap) FWork->AdvanceSlotTimers();
}

void Tqel_SceneCtrl::UpdateToolCursor() {
  if (!qel_Cursor || !qel_Role1) return;
  const int32_t spot =
      FSceneKind == kSceneKindWorld && qel_PelkDraw ? qel_PelkDraw->FPickedSpot : -1;
  if (spot == -1) {
    if (qel_Cursor->Kind == kToolCanWork) qel_Cursor->SetKind(kToolCannotWork);
    return;
  }
  if (qel_Cursor->Kind == kToolCannotWork && ToolSuitsSpot(spot, qel_Role1->FToolCode))
    qel_Cursor->SetKind(kToolCanWork);
}
