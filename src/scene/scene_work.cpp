// The scene's share of life-skill work: the work-spot holder made with the
// controller, the work steps and slot growth of the world work, and the tool
// cursor that shows whether the held tool can work the spot under the mouse.
#include "gui/cursor/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"

namespace {

// Work-slot maps, where the slots grow every frame.
constexpr uint16_t kFirstSlotMap = 9500;
constexpr uint16_t kLastSlotMap = 9599;

// Farm plots take ploughs and seeds; the other spots their own tools.
bool ToolSuitsSpot(int32_t spotKind, int32_t tool) {
  if (spotKind < kWorkChop || spotKind > kWorkFarm) return false;
  const int32_t k = TPelk_Work::ToolWorkKind(tool);
  return spotKind == kWorkFarm ? k == kWorkFarm || k == kWorkPlough : k == spotKind;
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
  if (FWork->WorksOwnField()) {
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
    if (qel_Cursor->Kind == cursor_kind::kToolOverSpot) qel_Cursor->SetKind(cursor_kind::kTool);
    return;
  }
  if (qel_Cursor->Kind == cursor_kind::kTool && ToolSuitsSpot(spot, qel_Role1->FToolCode))
    qel_Cursor->SetKind(cursor_kind::kToolOverSpot);
}
