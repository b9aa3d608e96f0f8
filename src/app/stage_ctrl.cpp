#include "app/stage_ctrl.h"

Tqel_StageCtrl* qel_StageCtrl = nullptr;
