// The sea registers its routes and windows here. The fixed view of the
// ground plane is installed for the world's movers (leaps, the pair flight)
// at the same time, since the world cannot reach up to the sea.
#include "features/sea/sea_view.h"
#include "gui/client_registry.h"

void RegisterSea(TClientRegistry&) {
  qel_GroundView = &SeaGroundView();
}
