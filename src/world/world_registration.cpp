// The own role's data messages.
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/ground/ground_messages.h"
#include "world/man/man_messages.h"
#include "world/npcs/hunter_messages.h"
#include "world/path/walk_messages.h"
#include "world/role/role_data_messages.h"
#include "world/role/role_item_messages.h"
#include "world/vehicles/cart_messages.h"

namespace {
// Code 29: role data of a man or of the own role.
void HandleMessage29(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HandleRoleDataMessage(body.ReadRest());
}
// Code 159: the own role's second data block.
void HandleMessage159(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HandleRoleRefreshMessage(body.ReadRest());
}
}  // namespace

void RegisterWorld(TClientRegistry& registry) {
  registry.AddRoute(29, &HandleMessage29, "HandleMessage29");
  registry.AddRoute(159, &HandleMessage159, "HandleMessage159");
  RegisterManMessages(registry);
  RegisterWalkMessages(registry);
  RegisterGroundMessages(registry);
  RegisterMonsterMessages(registry);
  RegisterRoleItemMessages(registry);
  RegisterCartMessages(registry);
}
