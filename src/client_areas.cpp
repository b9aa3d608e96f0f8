// The program's areas, in a fixed order: each adds its message routes and
// window classes through its own Register function. A new area adds one
// line here; a new handler or window only touches its own area.
#include "gui/client_registry.h"

void RegisterAllAreas(TClientRegistry& registry) {
  const struct {
    const char* name;
    void (*add)(TClientRegistry&);
  } areas[] = {
      {"gui", &RegisterGui},
      {"world", &RegisterWorld},
      {"scene", &RegisterScene},
      {"windows", &RegisterWindows},
      {"app", &RegisterApp},
      {"battle", &RegisterBattle},
      {"features/events", &RegisterEvents},
      {"features/growth", &RegisterGrowth},
      {"features/crafting", &RegisterCrafting},
      {"features/economy", &RegisterEconomy},
      {"features/sea", &RegisterSea},
      {"features/social", &RegisterSocial},
      {"features/lifeskills", &RegisterLifeSkills},
      {"features/tablegames", &RegisterTableGames},
      {"features/minigames", &RegisterMiniGames},
      {"features/housing", &RegisterHousing},
      {"features/gmtools", &RegisterGmTools},
      {"features/herobattle", &RegisterHeroBattle},
      {"features/assistant", &RegisterAssistant},
      {"features/pets", &RegisterPets},
      {"handlers", &RegisterHandlers},
  };
  for (const auto& area : areas) {
    registry.BeginArea(area.name);
    area.add(registry);
  }
}
