// The life-skill area's small windows: what registers them and the hooks
// through which the lower layers open and refresh them.
#include "features/lifeskills/lifeskills_registration.h"
#include "features/lifeskills/practice_chooser.h"
#include "features/lifeskills/repair_box.h"
#include "features/lifeskills/skill_removal_form.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/items/item_use.h"

void RegisterLifeSkillWindows(TClientRegistry& registry) {
  // The password dialog sent the removal: the hidden removal window goes.
  SkillRemovalSent = [] {
    TLorn_DelSKillForm* form = Lorn_DelSKillForm;
    if (!form) return;
    Lorn_DelSKillForm = nullptr;
    if (qel_MenuHandler)
      qel_MenuHandler->QueueFree(form);
    else
      delete form;
  };
  SkillRemovalAnswered = [] { RefreshSkillRemovalForm(); };
  ItemUseWorld().OpenRepairBox = &OpenRepairBox;
  CommandWindows().OpenPracticeChooser = &OpenPracticeChooser;
  registry.AddWindowClass("TB_PracticeSKillForm", [] { return new TB_PracticeSKillForm(); });
  registry.AddWindowClass("Tdosk_RepairBox", [] { return new Tdosk_RepairBox(); });
  registry.AddWindowClass("TLorn_DelSKillForm", [] { return new TLorn_DelSKillForm(); });
  registry.AddWindowClass("Tquov_PickSkillPtForm", [] { return new Tquov_PickSkillPtForm(); });
}
