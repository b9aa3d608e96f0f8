// The scene registers its routes and windows here.
#include "gui/client_registry.h"

void RegisterScene(TClientRegistry&) {}
