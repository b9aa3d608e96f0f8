// The player's two aids: the little ghost's window with its messages, and
// the assistant panel.
#include "features/assistant/little_ghost_messages.h"
#include "gui/client_registry.h"

void RegisterAssistant(TClientRegistry& registry) {
  RegisterLittleGhost(registry);
}
