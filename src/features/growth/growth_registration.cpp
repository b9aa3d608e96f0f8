#include "features/growth/high_level_skill.h"
#include "features/growth/wugon_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"

void RegisterGrowth(TClientRegistry& registry) {
  registry.AddWindowClass("Tqel_WugonForm", [] { return new Tqel_WugonForm(); });
  // The martial-arts window lives with the game stage: made hidden and
  // handed to the window manager when the stage's managers are made, taken
  // back and freed with them.
  SetSceneObjectMaker("Tqel_WugonForm", [] {
    auto* form = new Tqel_WugonForm();
    qel_WugonForm1 = form;
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(form);
    return std::shared_ptr<void>(form, [](void* p) {
      auto* f = static_cast<Tqel_WugonForm*>(p);
      if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(f);
      delete f;
    });
  });
  // The advanced life skills live with the world managers of the game stage.
  SetSceneObjectMaker("Tquov_HighLevelSkill", [] {
    auto skill = std::make_shared<Tquov_HighLevelSkill>();
    qel_HighLevelSkill = skill.get();
    return std::shared_ptr<void>(skill.get(), [skill](void*) mutable {
      if (qel_HighLevelSkill == skill.get()) qel_HighLevelSkill = nullptr;
      skill.reset();
    });
  });
}
