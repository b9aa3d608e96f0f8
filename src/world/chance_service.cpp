#include "world/chance_service.h"

TChanceGameService* qel_ChanceGameService = nullptr;
