#include "world/role/guardian_gods.h"

TGuardianGods qel_GuardianGods;
