#include "world/growth_service.h"

TGrowthService* qel_GrowthService = nullptr;
