// Q-pets: the pet windows, the pet messages they show, and the command
// panel's door to the status window.
#include "features/pets/pet_form.h"
#include "features/pets/pet_messages.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_skill_form.h"
#include "gui/client_registry.h"
#include "windows/command/command_form.h"

void RegisterPets(TClientRegistry& registry) {
  RegisterPetMessages(registry);
  registry.AddWindowClass("Tzuvy_PetForm", [] { return new Tzuvy_PetForm(); });
  registry.AddWindowClass("Tzuvy_PetPointForm", [] { return new Tzuvy_PetPointForm(); });
  registry.AddWindowClass("Tquov_PetSkillForm", [] { return new Tquov_PetSkillForm(); });
  CommandWindows().OpenPetWindow = &OpenPetFormCommand;
  registry.AddGameStageEnd([] {
    FreePetForm();
    FreePetSkillForm();
    FreePetPointForm();
  });
}
