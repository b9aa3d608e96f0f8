#include "world/housing_service.h"

THousingService* qel_HousingService = nullptr;
