#include "net/qel_commute.h"
#include "world/role/role.h"
#include "world/rules/art_learning.h"

void Tqel_Role::OnRememberPlaceConfirmed(bool ok, int32_t tag) {
  if (!ok) {
    FMemorySlot = 0;
    return;
  }
  if (tag == 1 && qel_Commute) qel_Commute->Send(std::string("\x99\x1F\x00", 3));
}

// The rebirth's own rule: the arts the role has mastered.
bool Tqel_Role::CanTakeThirdRebirth() const {
  return HasThirdTurnMastery();
}
