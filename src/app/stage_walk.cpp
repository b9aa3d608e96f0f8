// The stage's part of walking: a click on the ground, as the window
// manager's routing passes it (map pixels, x + y even), becomes a walk of
// the own man by the scene kind.
#include "app/stage_ctrl.h"
#include "gui/qel_input_rules.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/housing_service.h"
#include "world/sea_service.h"

bool Tqel_StageCtrl::RacePlaceFlag() const {
  // The horse race's runners and start messages (169) set the flag.
  return qel_Role1 && qel_Role1->FRaceJoined != 0;
}

void Tqel_StageCtrl::WalkTo(int32_t x, int32_t y) {
  if (qel_Mans == nullptr || qel_Mans->MyRole == nullptr) return;
  // The race place of map 6457 takes clicks only while the role may use it.
  if (qel_Mans->MyRole->NowMap == qel_input::kRaceScene && !RacePlaceFlag()) return;
  qel_Mans->WalkToClickOnMap(x, y);
}

void Tqel_StageCtrl::ElementSceneWalk(int32_t x, int32_t y) {
  if (qel_Mans) qel_Mans->WalkToClickInScene(x, y);
}

void Tqel_StageCtrl::LayoutWalk(int32_t x, int32_t y) {
  if (qel_Mans) qel_Mans->WalkToPointOnDiamond(x, y);
}

// A click on a land map's lot chooses the lot instead of walking there.
bool Tqel_StageCtrl::HomeHandlePress(TShiftState, int32_t x, int32_t y) {
  return qel_HousingService && qel_HousingService->ClickLandMap(x, y);
}

bool Tqel_StageCtrl::OnBoat() const {
  return qel_Role1 && qel_Role1->FBoatId != 0;
}

bool Tqel_StageCtrl::HasBoatManager() const {
  return qel_SeaService && qel_SeaService->ManagerExists();
}

// A ground click at sea steers the own boat; on the ship's deck the own man
// walks there instead.
void Tqel_StageCtrl::BoatSailTo(int32_t x, int32_t y) {
  if (qel_SeaService && qel_SeaService->SteerOwnBoat(x, y)) return;
  if (qel_Mans) qel_Mans->SailToClick(x, y);
}

void Tqel_StageCtrl::StopOwnWalking() {
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
}
