// The growth features register their routes and windows here.
#include "gui/client_registry.h"

void RegisterGrowth(TClientRegistry&) {}
