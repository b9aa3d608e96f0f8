#include "world/role/siege_grid.h"

TSiegeGrid qel_SiegeGrid;
