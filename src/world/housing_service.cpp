#include "world/housing_service.h"

#include "world/role/role.h"

THousingService* qel_HousingService = nullptr;

bool IsIceTalismanQualified() {
  if (!qel_Role1 || qel_Role1->GetFactionId() != 36) return false;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if ((k.KongfuId == 3607 || k.KongfuId == 3616) && k.Level >= 50) return true;
  return false;
}
