// Q-pets and horses: the pet windows, the stable, the messages they show,
// and the command panel's door to the pet status window.
#include "features/pets/horse_form.h"
#include "features/pets/horse_messages.h"
#include "features/pets/pet_errand_form.h"
#include "features/pets/horse_name_form.h"
#include "features/pets/pet_bank_form.h"
#include "features/pets/pet_form.h"
#include "features/pets/pet_messages.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_shop_form.h"
#include "features/pets/pet_skill_choice_form.h"
#include "features/pets/pet_skill_form.h"
#include "features/pets/pet_trade_form.h"
#include "app/messages/game_messages.h"
#include "features/pets/pets_in_view.h"
#include "features/pets/pet_remarks.h"
#include "gui/client_registry.h"
#include "world/rules/rules_host.h"
#include "windows/command/command_form.h"
#include "world/man/followers.h"

void RegisterPets(TClientRegistry& registry) {
  RegisterPetMessages(registry);
  RegisterHorseMessages(registry);
  RegisterPetErrandMessages(registry);
  RegisterPetTradeMessages(registry);
  RegisterPetsInView(registry);
  RegisterHorseFamily(registry);
  RegisterPetRemarks(registry);
  // The item rules ask whether the open pet bank holds an item.
  RulesWorld().PetBankHolds = [](uint16_t code) {
    if (!dosk_PetBankForm1) return false;
    for (const auto& column : dosk_PetBankForm1->FPlaces)
      for (const TPetBankEntry& e : column)
        if (e.Code == code) return true;
    return false;
  };
  registry.AddWindowClass("Tzuvy_PetForm", [] { return new Tzuvy_PetForm(); });
  registry.AddWindowClass("Tzuvy_PetPointForm", [] { return new Tzuvy_PetPointForm(); });
  registry.AddWindowClass("Tquov_PetSkillForm", [] { return new Tquov_PetSkillForm(); });
  registry.AddWindowClass("Tqel_HorseForm", [] { return new Tqel_HorseForm(); });
  registry.AddWindowClass("Tqel_HorseNameForm", [] { return new Tqel_HorseNameForm(); });
  registry.AddWindowClass("Tdosk_PetLifeSkillForm", [] { return new Tdosk_PetLifeSkillForm(); });
  registry.AddWindowClass("Tquov_SearchFriPop", [] { return new Tquov_SearchFriPop(nullptr); });
  registry.AddWindowClass("Tquov_SelSkillForm", [] { return new Tquov_SelSkillForm(); });
  registry.AddWindowClass("Tdosk_PetBankForm", [] { return new Tdosk_PetBankForm(); });
  registry.AddWindowClass("Tdosk_InputEditForm", [] { return new Tdosk_InputEditForm(); });
  registry.AddWindowClass("Tzuvy_PetStoreForm", [] { return new Tzuvy_PetStoreForm(); });
  registry.AddWindowClass("Tzuvy_PetListForm", [] { return new Tzuvy_PetListForm(); });
  registry.AddWindowClass("Tzuvy_PetTradeForm", [] { return new Tzuvy_PetTradeForm(); });
  registry.AddWindowClass("Tzuvy_ItemSelectForm", [] { return new Tzuvy_ItemSelectForm(); });
  CommandWindows().OpenPetWindow = &OpenPetFormCommand;
  CommandWindows().OpenPetStore = &OpenPetStoreForm;
  qel_OpenHorseMenu = &OpenHorseMenu;
  RefreshPetWindow = [] {
    if (zuvy_PetForm1) zuvy_PetForm1->RefreshFoodList();
  };
  registry.AddGameStageEnd([] {
    FreePetForm();
    FreePetSkillForm();
    FreePetErrandForm();
    FreePetSkillChoice();
    FreePetBankForm();
    FreePetShopForms();
    FreePetTradeForms();
    FreePetPointForm();
    FreeHorseForm();
    FreeHorseNameForm();
  });
}
