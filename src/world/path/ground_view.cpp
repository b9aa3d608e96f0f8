#include "world/path/ground_view.h"

TGroundView* qel_GroundView = nullptr;
