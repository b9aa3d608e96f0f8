#include "scene/effects/effect_guards.h"

#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace effects {

bool OwnIsStaff(bool fight) {
  const int32_t id = qel_Role1 ? qel_Role1->FRoleId : 0;
  if (id == 0) return false;
  return qel_EventRoleIds.IsStaff(id) || (fight && id == qel_EventRoleIds.FightStaffId);
}

bool OwnIsMerchant() {
  const Tqel_Man* own = OwnMan();
  return own && IsMerchantFigure(own->GetBodyFigure());
}

bool OwnInParty() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr;
}

bool OwnIsPartyMember() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr && !own->FIsLeader;
}

bool OwnIsPartyLeader() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr && own->FIsLeader;
}

}  // namespace effects
