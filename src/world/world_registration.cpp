// The own role's data messages.
#include <array>
#include <cstdint>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/ground/ground_messages.h"
#include "world/lists/confession_board.h"
#include "world/man/man_messages.h"
#include "world/map_view/map_fireworks.h"
#include "world/npcs/hunter_messages.h"
#include "world/path/walk_messages.h"
#include "world/role/role.h"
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
// Message 50 sub-code 43: the points of the five resistances, a byte each;
// nothing is stored from a body that ends early.
void HandleResistPoints(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  std::array<uint8_t, 5> points{};
  for (uint8_t& p : points) p = body.ReadByte();
  if (qel_Role1) qel_Role1->FResistPoints = points;
}
// Message 50 sub-code 44: the resistance points the role may still give.
void HandleFreeResistPoints(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t left = body.ReadWord();
  if (qel_Role1) qel_Role1->FFreePoints = left;
}
// Message 172 sub-code 50: the role's entertainment coins, the currency of
// the card tables and of the coin exchange. The count comes signed and is
// kept as sent; a body that ends early changes nothing.
void HandlePlayCoins(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t coins = body.ReadInt32();
  if (qel_Role1) qel_Role1->FPlayCoins = static_cast<uint32_t>(coins);
}
}  // namespace

void RegisterWorld(TClientRegistry& registry) {
  registry.AddRoute(29, &HandleMessage29, "HandleMessage29");
  registry.AddRoute(159, &HandleMessage159, "HandleMessage159");
  registry.AddSubRoute(50, 43, 43, &HandleResistPoints, "ResistPoints");
  registry.AddSubRoute(50, 44, 44, &HandleFreeResistPoints, "HandleFreeResistPoints");
  registry.AddSubRoute(172, 50, 50, &HandlePlayCoins, "PlayCoins");
  registry.AddSubRoute(189, 63, 63, &HandleConfessionBoardMessage, "ConfessionBoard");
  RegisterManMessages(registry);
  RegisterWalkMessages(registry);
  RegisterGroundMessages(registry);
  RegisterMonsterMessages(registry);
  RegisterRoleItemMessages(registry);
  RegisterCartMessages(registry);
  RegisterFireworksMessages(registry);
}
