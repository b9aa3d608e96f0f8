// The lantern message: another player (or the own role) released a sky
// lantern nearby, and every client shows it rising from that spot.
#include <string>

#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/air_lights.h"
#include "world/vehicles/carts.h"

namespace {

// A fixed text field ends at its first zero byte.
std::string UpToZero(const std::string& field) {
  return field.substr(0, field.find('\0'));
}

std::string Trimmed(const std::string& text) {
  const std::string t = UpToZero(text);
  const size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

// An owner in view who rides a coach releases the lantern where the coach
// is, on the map the coach drives.
void LendCartPlace(int32_t owner, uint16_t& map, int32_t& x, int32_t& y) {
  if (!qel_Mans || !qel_CartManager) return;
  int index = 0;
  if (!qel_Mans->FindManSlot(owner, index)) return;
  const Tqel_Man* man = qel_Mans->GetMan(index);
  if (!man || man->FCartID == 0) return;
  const TMorv_Cart* cart = qel_CartManager->GetCart(qel_CartManager->IndexOfCart(man->FCartID));
  if (!cart) return;
  if (qel_Mans->MyRole) map = qel_Mans->MyRole->NowMap;
  x = cart->FX;
  y = cart->FY;
}

}  // namespace

void HandleLanternMessage(TNetMsgReader& body) {
  // Every fixed field is read before anything changes: a short body ends
  // the message with nothing added.
  const uint16_t item = body.ReadWord();
  uint16_t map = body.ReadWord();
  const int32_t owner = body.ReadInt32();
  int32_t x = body.ReadInt32();
  int32_t y = body.ReadInt32();
  const std::string caption = UpToZero(body.ReadBytes(8));
  const std::string sentName = Trimmed(body.ReadRest());
  const int listed = qel_Players ? qel_Players->IndexOfPlayer(owner) : -1;
  const Tqel_Player* player = listed >= 0 ? qel_Players->GetPlayer(listed) : nullptr;
  const std::string name = player ? player->GetDisplayName() : sentName;
  LendCartPlace(owner, map, x, y);
  Tzuvy_AirLightManager::EnsureGlobal().AddLantern(name, item, caption, y, x, qel_NowTime, map);
}
