// The scene registers its routes and windows here.
#include "gui/client_registry.h"
#include "scene/events/event_messages.h"
#include "scene/scene_messages.h"

void RegisterScene(TClientRegistry& registry) {
  RegisterSceneMessages(registry);
  RegisterEventMessages(registry);
}
