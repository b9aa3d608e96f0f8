#include "net/qel_commute.h"
#include "world/role/role.h"

void Tqel_Role::OnRememberPlaceConfirmed(bool ok, int32_t tag) {
  if (!ok) {
    FMemorySlot = 0;
    return;
  }
  if (tag == 1 && qel_Commute) qel_Commute->Send(std::string("\x99\x1F\x00", 3));
}

bool Tqel_Role::CanTakeThirdRebirth() const {
  // SEAM: the three art sets and their level thresholds come with the
  // role's rules; until then the server alone decides.
  return true;
}
