// Q-pets and horses: the pet windows, the stable, the messages they show,
// and the command panel's door to the pet status window.
#include "features/pets/horse_form.h"
#include "features/pets/horse_name_form.h"
#include "features/pets/pet_form.h"
#include "features/pets/pet_messages.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_skill_form.h"
#include "gui/client_registry.h"
#include "windows/command/command_form.h"
#include "world/man/followers.h"

void RegisterPets(TClientRegistry& registry) {
  RegisterPetMessages(registry);
  RegisterHorseMessages(registry);
  registry.AddWindowClass("Tzuvy_PetForm", [] { return new Tzuvy_PetForm(); });
  registry.AddWindowClass("Tzuvy_PetPointForm", [] { return new Tzuvy_PetPointForm(); });
  registry.AddWindowClass("Tquov_PetSkillForm", [] { return new Tquov_PetSkillForm(); });
  registry.AddWindowClass("Tqel_HorseForm", [] { return new Tqel_HorseForm(); });
  registry.AddWindowClass("Tqel_HorseNameForm", [] { return new Tqel_HorseNameForm(); });
  CommandWindows().OpenPetWindow = &OpenPetFormCommand;
  qel_OpenHorseMenu = &OpenHorseMenu;
  registry.AddGameStageEnd([] {
    FreePetForm();
    FreePetSkillForm();
    FreePetPointForm();
    FreeHorseForm();
    FreeHorseNameForm();
  });
}
