// Message 183's pet sub-codes and the stable list (172 sub-code 8) in any
// order and form, through the stage's dispatcher, with the status window
// open and painted now and then, and the stable window when it is up: a bad
// body may only end its step with the client's range error; the active
// pet's index stays in 0..5, names stay within their 10 bytes, the
// window's food list within its room, and the stable's horses within four.
// The pet's purchase, trade, bag, errands and money come too, with the errand window
// reopened on them: its item count stays within its grid, the load
// never goes below nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/pets/horse_form.h"
#include "features/pets/pet_errand_form.h"
#include "features/pets/pet_form.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "platform/surface.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kPetSubCodes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24,
                                    25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39};
constexpr size_t kPetSubCount = sizeof(kPetSubCodes);

void CheckPets(const Tqel_Role& role, const Tzuvy_PetForm& form) {
  if (role.FPetIndex > 5) std::abort();
  for (int k = 1; k <= 5; ++k)
    if (role.FPets[static_cast<size_t>(k)].Name.Text().size() > 10) std::abort();
  if (form.FFoodCount < 0 || form.FFoodCount > Tzuvy_PetForm::kFoodRoom) std::abort();
  if (form.FPortrait.Frame > 7) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_pet_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  mans->AddMan(1001);
  plat::Surface back(800, 600);
  plat::Surface* backBefore = qel_BackSurface;
  qel_BackSurface = &back;
  auto form = std::make_unique<Tzuvy_PetForm>();
  form->SetVisible(true);
  auto errand = std::make_unique<Tdosk_PetLifeSkillForm>();
  Tqel_MenuHandler menu;
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. The selector past the
  // sub-codes paints the windows a moment later; the one after it is the
  // stable list.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kPetSubCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 1024;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kPetSubCount) {
      qel_NowTime += 120;
      form->PaintAndHitTest(menu);
      if (qel_HorseForm) qel_HorseForm->PaintAndHitTest(menu);
      // The errand window reads the pet's bag and money as they stand.
      errand->Open();
      errand->PaintAndHitTest(menu);
      if (errand->FPetItemCount < 0 || errand->FPetItemCount > 3 * Tdosk_PetLifeSkillForm::kRows)
        std::abort();
      if (stage.PetLoad < 0) std::abort();
    } else if (selector == kPetSubCount + 1) {
      try {
        stage.DispatchMessage(172, std::string(1, '\x08') + bytes);
      } catch (const EQelError&) {
      }
      if (qel_HorseForm &&
          (qel_HorseForm->FCount < 0 || qel_HorseForm->FCount > kStableRoom ||
           qel_HorseForm->FIndex < 0 || qel_HorseForm->FIndex > qel_HorseForm->FHighest))
        std::abort();
    } else {
      try {
        stage.DispatchMessage(183,
                              std::string(1, static_cast<char>(kPetSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
    }
    if (qel_Role1) CheckPets(*qel_Role1, *form);
  }
  form.reset();
  errand.reset();
  FreeHorseForm();
  qel_BackSurface = backBefore;
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
