#include "world/sea_service.h"

TSeaService* qel_SeaService = nullptr;
