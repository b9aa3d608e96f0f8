#include "features/sea/sea_world.h"

#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace sea {

Tqel_Man* OwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

int32_t OwnId() {
  if (qel_Role1 && qel_Role1->FRoleId != 0) return qel_Role1->FRoleId;
  const Tqel_Man* own = OwnMan();
  return own ? own->FRoleID : 0;
}

Tqel_Man* ManById(int32_t id) {
  if (!qel_Mans || id == 0) return nullptr;
  const int i = qel_Mans->IndexOfMan(id);
  return i >= 0 ? qel_Mans->GetMan(i) : nullptr;
}

uint16_t CurrentMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

uint8_t SceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

int32_t ViewX() {
  return qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
}

int32_t ViewY() {
  return qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
}

bool IsWaterAt(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return true;
  return qel_MapDrawer && qel_MapDrawer->IsWaterAt(x, y);
}

std::string PlayerName(int32_t id) {
  if (!qel_Players) return std::string();
  const int i = qel_Players->IndexOfPlayer(id);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  return p ? p->GetName() : std::string();
}

bool IsListedPlayer(int32_t id) {
  return qel_Players && qel_Players->IndexOfPlayer(id) >= 0;
}

int32_t RoleBoatId() {
  return qel_Role1 ? qel_Role1->FBoatId : 0;
}

void SetRoleAndOwnBoatId(int32_t id) {
  if (qel_Role1) qel_Role1->FBoatId = id;
  if (Tqel_Man* own = OwnMan()) own->FBoatID = id;
}

void SendShip(uint8_t sub, const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendShipRequest(sub, payload);
}

}  // namespace sea

namespace sea {
void SetControlBarVisible(bool visible) {
  if (qel_ControlForm) qel_ControlForm->SetVisible(visible);
}
}  // namespace sea

namespace sea {
bool IsBlockedCell(int32_t col, int32_t row) {
  return qel_MapDrawer && qel_MapDrawer->IsBlockedCell(col, row);
}
}  // namespace sea
